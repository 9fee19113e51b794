/*
 * Turns the page points of a lattice crane into the lines, filled faces and CAD boxes of its mast,
 * A-frame and rear boxes. The functions compute no pose: they read the points as they stand, so
 * the pose must have been written before. Lines go through one helper that hands the pen's view to
 * PartLine, which picks the projection or the CAD line. Line width is state shared through the
 * target: some functions set it and leave it at 1, the others draw with what the caller set. The
 * functions that return a Status carry on after a failure and report the first one.
 */
#include "parts/mast_rig.h"

#include "parts/part_pen.h"

namespace veltrano {

namespace {

// Point p at the height of q (x and z of p).
Point4 AtYOf(const Point4& p, const Point4& q) {
    return Point4{p.x, q.y, p.z, 1.0f};
}
Point4 AtY(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}
Point4 Up(const LatticeCranePoints& q, int slot) {
    return TablePoint(q.UpperWorksPage, slot);
}
void Line(const RigPen& pen, const Point4& a, const Point4& b, Rgb colour) {
    PartLine(pen.Target, pen.ViewMode, a, b, colour);
}

} // namespace

void DrawMastBackFrame(const RigPen& pen, const LatticeCranePoints& q) {
    // Back frame points: 0, 1 the tops, 2 to 5 the knees, 6 to 9 the feet;
    // -3 and -4 the mast's rear corners at its head end.
    static constexpr int kMembers[13][2] = {{0, 1},  {0, 2},  {0, 3}, {1, 4}, {1, 5},
                                            {1, -4}, {0, -3}, {2, 6}, {3, 7}, {4, 8},
                                            {5, 9},  {2, 3},  {4, 5}};
    // The first index of a pair is always a BackstayPage index. A negative second index is a
    // one-based RearFramePage number, since a plain 0 could not carry a sign: -3 gives entry 2 and
    // -4 gives entry 3.
    for (const auto& m : kMembers) {
        const Point4& to = m[1] < 0 ? q.RearFramePage[static_cast<std::size_t>(-m[1] - 1)]
                                    : q.BackstayPage[static_cast<std::size_t>(m[1])];
        Line(pen, q.BackstayPage[static_cast<std::size_t>(m[0])], to, pen.Crane);
    }
}

void DrawMastFootStruts(const RigPen& pen, const LatticeCranePoints& q) {
    const Point4 &foot1 = q.RearFramePinPage[2], &foot2 = q.RearFramePinPage[3];
    Line(pen, foot1, q.UpperNoseTopLeftPage, pen.Crane);
    Line(pen, foot2, q.UpperNoseTopRightPage, pen.Crane);
    const Point4 r3 = Up(q, TailBoxRearLowRight), r4 = Up(q, TailBoxRearHighLeft);
    // The two corners lie at different heights, so both struts end halfway between them: heights
    // 10 and 14 give 12. Each strut keeps the x and z of its own corner.
    const float m = r3.y + (r4.y - r3.y) / 2.0f;
    Line(pen, q.BoomFootPinRightPage, AtY(r3, m), pen.Crane);
    Line(pen, q.BoomFootPinLeftPage, AtY(r4, m), pen.Crane);
    Line(pen, q.BoomFootPinLeftPage, foot1, pen.Crane);
    Line(pen, q.BoomFootPinRightPage, foot2, pen.Crane);
}

void DrawBoomTies(const RigPen& pen, const LatticeCranePoints& q, std::int16_t modelVariant) {
    // Variant 332 does not return here: it goes on to the left and right ties as well, three lines
    // in all, where 333 gets two.
    if (modelVariant == 332)
        Line(pen, TablePoint(q.BoomPage, BoomHoistBlockCentre), Up(q, BoomHoistAnchorCentre),
             kBlack);
    if (modelVariant != 332 && modelVariant != 333) return;
    Line(pen, q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage, kBlack);
    Line(pen, q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage, kBlack);
}

void DrawAFrameMembers(const RigPen& pen, const LatticeCranePoints& q, Rgb colour) {
    Line(pen, q.MastFootLeftPage, q.MastTopLeftPage, colour);
    Line(pen, q.MastFootRightPage, q.MastTopRightPage, colour);
    Line(pen, q.MastTopLeftPage, q.MastTopRightPage, colour);
}

// The two closures exclude each other. With the bar, nothing joins the A-frame's tops to the
// anchors here.
void DrawAFrameClosure(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, Rgb colour) {
    if (tieBar) {
        Line(pen, q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, colour);
    } else {
        Line(pen, q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, colour);
        Line(pen, q.MastTopRightPage, q.BoomHoistAnchorRightPage, colour);
    }
}

// A post keeps the x and z of its foot, so it is upright in elevation and shrinks to a single
// point in plan.
void DrawAFramePosts(const RigPen& pen, const LatticeCranePoints& q) {
    const float y = q.UpperNoseTopLeftPage.y;
    Line(pen, q.MastFootLeftPage, AtY(q.MastFootLeftPage, y), pen.Crane);
    Line(pen, q.MastFootRightPage, AtY(q.MastFootRightPage, y), pen.Crane);
}

void DrawAFrame(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, float width,
                float postWidth) {
    SetPartWidth(pen.Target, width);
    DrawAFrameMembers(pen, q, pen.Crane);
    DrawAFrameClosure(pen, q, tieBar, pen.Crane);
    // The posts come last because they alone use the second width; members and closure share the
    // first.
    SetPartWidth(pen.Target, postWidth);
    DrawAFramePosts(pen, q);
    SetPartWidth(pen.Target, 1.0f);
}

// Both black passes finish before the first coloured one. Bordering line by line would let the
// black of a later member cut across the colour of an earlier one at the joints. The border shows
// only as far as borderWidth exceeds width. The posts are not part of this; a caller that wants
// them calls DrawAFramePosts itself.
void DrawAFrameBordered(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, float width,
                        float borderWidth) {
    SetPartWidth(pen.Target, borderWidth);
    DrawAFrameClosure(pen, q, tieBar, kBlack);
    DrawAFrameMembers(pen, q, kBlack);
    SetPartWidth(pen.Target, width);
    DrawAFrameClosure(pen, q, tieBar, pen.Crane);
    DrawAFrameMembers(pen, q, pen.Crane);
    SetPartWidth(pen.Target, 1.0f);
}

void DrawBoomRopesToMastHead(const RigPen& pen, const LatticeCranePoints& q, bool fromBlocks,
                             bool throughBackstay) {
    const Point4 &head0 = q.RearFramePinPage[0], &head1 = q.RearFramePinPage[1];
    // On this direct path fromBlocks is not looked at: the ropes start at the hoist blocks either
    // way.
    if (!throughBackstay) {
        Line(pen, q.BoomHoistBlockLeftPage, head0, kBlack);
        Line(pen, q.BoomHoistBlockRightPage, head1, kBlack);
        return;
    }
    const Point4 &stay0 = q.BackstayPage[0], &stay1 = q.BackstayPage[1];
    if (fromBlocks) {
        Line(pen, q.BoomHoistBlockLeftPage, stay0, kBlack);
        Line(pen, q.BoomHoistBlockRightPage, stay1, kBlack);
    } else {
        Line(pen, q.MastTopLeftPage, stay0, kBlack);
        Line(pen, q.MastTopRightPage, stay1, kBlack);
    }
    // Both starting choices share this second leg, so the rope bends at the backstay head instead
    // of running straight to the mast head.
    Line(pen, head0, stay0, kBlack);
    Line(pen, head1, stay1, kBlack);
}

void DrawRearBodyFaces(const RigPen& pen, const LatticeCranePoints& q) {
    const Point4 body[4] = {Up(q, TailBoxFrontLowLeft), Up(q, TailBoxFrontHighRight),
                            Up(q, TailBoxRearLowRight), Up(q, TailBoxRearHighLeft)};
    // The ring alternates low and high corners, so each neighbouring pair spans a face from bottom
    // to top. The remainder closes the ring: i = 3 pairs corner 3 with corner 0. Changing the
    // order so that two low corners meet would flatten a face to a line.
    for (int i = 0; i < 4; ++i)
        PartFilledBox(pen.Target, body[i], body[(i + 1) % 4], pen.Crane);
}

void DrawTailBoxFaces(const RigPen& pen, const LatticeCranePoints& q) {
    // Consecutive points of the ring are diagonal corners of one face: the
    // long sides, the ends and the four chamfers between them.
    const Point4 ring[8] = {
        CounterweightSideCornerPage(q, 4),      Up(q, CounterweightFrontFaceLowLeft),
        Up(q, CounterweightFrontFaceHighRight), CounterweightSideCornerPage(q, 1),
        CounterweightSideCornerPage(q, 2),      Up(q, CounterweightRearFaceLowRight),
        Up(q, CounterweightRearFaceHighLeft),   CounterweightSideCornerPage(q, 3)};
    // Low and high alternate here too, from corner 4 (high) round to corner 3 (low), and i = 7
    // joins those two as the last face.
    for (int i = 0; i < 8; ++i)
        PartFilledBox(pen.Target, ring[i], ring[(i + 1) % 8], pen.Crane);
}

Status DrawRearBoxTops(const RigPen& pen, const WindowValues& w, const LatticeCranePoints& q) {
    Status first{};
    auto take = [&first](Status s) {
        // Keeps the first error and ignores later ones, so one failed quadrilateral does not stop
        // the rest from being drawn.
        if (first && !s) first = std::move(s);
    };
    DrawingTarget& t = pen.Target;
    const Point4 c11 = Up(q, CounterweightFrontFaceHighRight),
                 c12 = Up(q, CounterweightRearFaceLowRight),
                 c13 = Up(q, CounterweightRearFaceHighLeft),
                 c14 = Up(q, CounterweightFrontFaceLowLeft);
    // The three tail pieces share the edges c11-c12 and c13-c14, so they join without a gap. Each
    // list of corners walks round its outline; swapping two neighbours would cross the sides.
    take(PartFilledQuad(t, w, c11, CounterweightSideCornerPage(q, 1),
                        CounterweightSideCornerPage(q, 2), c12, pen.Crane));
    take(PartFilledQuad(t, w, c11, c12, c13, c14, pen.Crane));
    take(PartFilledQuad(t, w, c13, CounterweightSideCornerPage(q, 3),
                        CounterweightSideCornerPage(q, 4), c14, pen.Crane));
    take(PartFilledQuad(t, w, Up(q, TailBoxRearHighLeft), Up(q, TailBoxFrontLowLeft),
                        Up(q, TailBoxFrontHighRight), Up(q, TailBoxRearLowRight), pen.Crane));
    return first;
}

Status AddRearBoxesCad(const RigPen& pen, const LatticeCranePoints& q) {
    Status first{};
    auto box = [&](const Point4& c1, const Point4& c2, const Point4& c3, const Point4& c4,
                   const Point4& c5, const Point4& c6, const Point4& c7, const Point4& c8) {
        Status s = CadAddBox(&pen.Target, c1, c2, c3, c4, c5, c6, c7, c8, pen.Crane);
        if (first && !s) first = std::move(s);
    };
    const Point4 r7 = Up(q, TailBoxFrontLowLeft), r8 = Up(q, TailBoxFrontHighRight),
                 r9 = Up(q, TailBoxRearLowRight), r10 = Up(q, TailBoxRearHighLeft);
    // Four plan corners at the height of slot 7, then the same four at the height of slot 8.
    // Within each four the last two are swapped against the ring order (7, 8, 10, 9), and both
    // fours must keep the same order for the corners to pair up.
    box(AtY(r7, r7.y), AtY(r8, r7.y), AtY(r10, r7.y), AtY(r9, r7.y), AtY(r7, r8.y), AtY(r8, r8.y),
        AtY(r10, r8.y), AtY(r9, r8.y));
    // Only the body box above takes the caller's width; the tail boxes follow at 1, which also
    // stays in force afterwards.
    SetPartWidth(pen.Target, 1.0f);
    const Point4 c11 = Up(q, CounterweightFrontFaceHighRight),
                 c12 = Up(q, CounterweightRearFaceLowRight),
                 c13 = Up(q, CounterweightRearFaceHighLeft),
                 c14 = Up(q, CounterweightFrontFaceLowLeft);
    const Point4 &p1 = CounterweightSideCornerPage(q, 1), &p2 = CounterweightSideCornerPage(q, 2),
                 &p3 = CounterweightSideCornerPage(q, 3), &p4 = CounterweightSideCornerPage(q, 4);
    // Each plan corner appears twice, once at its own height and once at a height borrowed from a
    // corner of the other level. Here the first four are high and the last four low: p2 is high
    // itself and comes back at the height of p3.
    box(p2, AtYOf(c12, c13), AtYOf(p3, p2), c13, AtYOf(p2, p3), c12, p3, AtYOf(c13, c12));
    // This block is listed the other way up, low corners first: p1 is low itself and returns at
    // the height of p4.
    box(AtYOf(c11, c14), p1, c14, AtYOf(p4, p1), c11, AtYOf(p1, p4), AtYOf(c14, c11), p4);
    // The middle block between the side corners, high level first again.
    box(AtYOf(p1, p2), AtYOf(p2, p4), AtYOf(p4, p2), AtYOf(p3, p4), p1, AtYOf(p2, p3),
        AtYOf(p4, p1), p3);
    return first;
}

Status AddHouseAndTailBlocksCad(const RigPen& pen, const LatticeCranePoints& q) {
    Status first{};
    auto box = [&](const Point4& q0, const Point4& q1, const Point4& q2, const Point4& q3,
                   float firstLevel, float secondLevel) {
        // Callers give the corners in ring order; the swap of q3 and q2 happens here, for both
        // levels alike. Only x and z of the corners count, as the two levels replace their
        // heights.
        Status s =
            CadAddBox(&pen.Target, AtY(q0, firstLevel), AtY(q1, firstLevel), AtY(q3, firstLevel),
                      AtY(q2, firstLevel), AtY(q0, secondLevel), AtY(q1, secondLevel),
                      AtY(q3, secondLevel), AtY(q2, secondLevel), pen.Crane);
        if (first && !s) first = std::move(s);
    };
    box(Up(q, 7), Up(q, 8), Up(q, 9), Up(q, 10), Up(q, 7).y, Up(q, 8).y);
    // One pair of heights serves all three tail blocks, so their tops and bottoms lie level
    // whatever the heights of the single corners.
    const float cwLow = q.CounterweightSideRearLowLeftPage.y;
    const float cwHigh = q.CounterweightSideRearHighRightPage.y;
    box(q.CounterweightSideRearHighRightPage, Up(q, 12), Up(q, 13),
        q.CounterweightSideRearLowLeftPage, cwHigh, cwLow);
    box(Up(q, 11), q.CounterweightSideFrontLowRightPage, q.CounterweightSideFrontHighLeftPage,
        Up(q, 14), cwLow, cwHigh);
    box(q.CounterweightSideFrontLowRightPage, q.CounterweightSideRearHighRightPage,
        q.CounterweightSideRearLowLeftPage, q.CounterweightSideFrontHighLeftPage, cwHigh, cwLow);
    return first;
}

} // namespace veltrano
