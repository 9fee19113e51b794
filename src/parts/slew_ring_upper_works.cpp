/*
 * Draws the upper works of a slew-ring crane part by part, in sequences where later parts cover
 * earlier ones on the canvas. The block-shaped parts come in three forms, CAD boxes, side faces in
 * elevation and filled outlines in plan, and CAD is tested first because the view mode alone does
 * not rule it out. The sequence methods at the end call the parts in the order for one kind of
 * drawing. Results that parts report go through Keep into one shared status, and a failure does
 * not stop the sequence. Line parts that widen the pen set it back to 1 for the next part.
 */
#include "parts/slew_ring_upper_works.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/discs.h"
#include "parts/slew_ring.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 At(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

// Refuses zero, negative, NaN and infinite sizes, so a part without usable sizes is left out.
bool Positive(float v) {
    return v > 0.0f && std::isfinite(v);
}

} // namespace

void SlewRingUpperWorks::Keep(Status s) {
    if (status.ok() && !s.ok()) status = std::move(s);
}

bool SlewRingUpperWorks::OnCad() const {
    return IsCadTarget(&t);
}

bool SlewRingUpperWorks::InElevation() const {
    return !OnCad() && view == kElevationView;
}

// Carrier and swing are summed because the upper works turn by both. The elevation sequences
// compare the result with 90, and one of them also with 78.5, to order their parts.
float SlewRingUpperWorks::Folded() const {
    return FoldAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
}

namespace {

// A helper bound by references to one drawing, so it must not outlive the object it was made from.
// Its lines and side faces report nothing back; its quads and CAD boxes pass their result to Keep.
struct Pen {
    SlewRingUpperWorks& s;
    const LatticeCranePoints& q;

    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(s.t, s.view, a, b, colour); }
    void Width(float width) { SetPartWidth(s.t, width); }
    // Counts from 1 while the table's slots count from 0: U(8) is slot 7.
    Point4 U(int n) const { return TablePoint(q.UpperWorksPage, n - 1); }
    // The counterweight's outline corners that are not in the upper-works
    // table, by their place along the outline (2, 4, 6, 8).
    const Point4& O(int n) const { return CounterweightSideCornerPage(q, n / 2); }
    // Three side faces of a block whose four footprint corners go round it at
    // alternating heights; the face between the third and fourth corner is
    // never seen first.
    template <std::size_t N> void Faces(const std::array<Point4, N>& p, std::size_t i) {
        // Two neighbouring corners at different heights span one face. Elements i to i + 3 are
        // read, so the array must hold four points from i on.
        PartFilledBox(s.t, p[i], p[i + 1], s.crane);
        PartFilledBox(s.t, p[i + 1], p[i + 2], s.crane);
        PartFilledBox(s.t, p[i + 3], p[i], s.crane);
    }
    void Quad(const Point4& a, const Point4& b, const Point4& c, const Point4& d) {
        s.Keep(PartFilledQuad(s.t, s.w, a, b, c, d, s.crane));
    }
    template <std::size_t N> void QuadOf(const std::array<Point4, N>& p, std::size_t i) {
        Quad(p[i], p[i + 1], p[i + 2], p[i + 3]);
    }
    // An upright box from four footprint corners: corners 1 and 4 of its
    // first face at height h1, 2 and 3 at h2; of its second face at h1b and
    // h2b. Every corner's height comes from the heights given, so each face
    // is level whatever height the footprint points have.
    void Box(const Point4& q1, const Point4& q2, const Point4& q3, const Point4& q4, float h1,
             float h1b, float h2, float h2b) {
        // Corner 4 is passed before corner 3, so that the edges 1-2 and 4-3 run the same way on
        // both faces.
        s.Keep(CadAddBox(&s.t, At(q1, h1), At(q2, h2), At(q4, h1), At(q3, h2), At(q1, h1b),
                         At(q2, h2b), At(q4, h1b), At(q3, h2b), s.crane));
    }
    // Heights from corners 2 and 4, then 1 and 3.
    template <std::size_t N> void BoxOf(const std::array<Point4, N>& p, std::size_t i) {
        // Corner heights of 5, 2, 5, 2 put the first face at 2 and the second at 5.
        Box(p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 1].y, p[i].y, p[i + 3].y, p[i + 2].y);
    }
    // Heights from corners 1 and 3, then 2 and 4.
    template <std::size_t N> void LevelBoxOf(const std::array<Point4, N>& p) {
        // Expects the opposite alternation to BoxOf: heights of 2, 5, 2, 5 put the first face at 2
        // and the second at 5.
        Box(p[0], p[1], p[2], p[3], p[0].y, p[1].y, p[2].y, p[3].y);
    }
    // The mast's members in the order of the plan (the ropes or rear lines
    // first) or of the side view and the CAD document (the legs first).
    void MastMembers(Rgb colour, bool ropesFirst) {
        auto ropes = [&] {
            // Variant 332 gets a single line between the two hoist blocks here; its lines from the
            // blocks to the anchors are drawn in MastLines.
            if (s.variant == 332) {
                Line(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage, colour);
            } else {
                Line(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage, colour);
                Line(q.MastTopRightPage, q.BoomHoistAnchorRightPage, colour);
            }
        };
        if (ropesFirst) ropes();
        Line(q.MastFootLeftPage, q.MastTopLeftPage, colour);
        Line(q.MastFootRightPage, q.MastTopRightPage, colour);
        Line(q.MastTopLeftPage, q.MastTopRightPage, colour);
        if (!ropesFirst) ropes();
    }
};

Pen PenOf(SlewRingUpperWorks& s) {
    return Pen{s, s.c.Model->Lattice};
}

} // namespace

void SlewRingUpperWorks::SlewWheel(int n) {
    const LatticeModelScalars& k = c.Model->LatticeScalars;
    // A wheel without a diameter is no wheel.
    if (n < 1 || n > 4 || !Positive(k.RollerRadius) || !Positive(k.RollerHalfWidth)) return;
    const Point4& centre = c.Model->Lattice.RollersPage[static_cast<std::size_t>(n - 1)];
    // Odd wheels are turned 120 degrees one way from the carrier, even ones the other way: with
    // the carrier at 30, wheel 1 gets -90 and wheel 2 gets 150.
    const float angle = c.Pose->CarrierAngle + (n % 2 == 1 ? -120.0f : 120.0f);
    if (OnCad()) {
        // The CAD cylinder needs the whole plan angle and drawing units, so the swing is added and
        // the radius divided by the scale: 1.5 ft at scale 0.5 becomes 3. DrawDisc below takes
        // feet and receives the swing through DiscView, so adding it to the angle there would
        // count it twice.
        Keep(AddLevelCylinder(t, centre, wheelCadHalfLength, k.RollerRadius / c.DrawingScale,
                              kSlewWheelGrey, angle + c.Pose->SwingAngle));
        return;
    }
    const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
    Keep(DrawDisc(t, dv, centre, k.RollerRadius, k.RollerHalfWidth, printLike, w, kSlewWheelGrey,
                  angle, 0, false));
}

void SlewRingUpperWorks::Drum() {
    const LatticeModelScalars& k = c.Model->LatticeScalars;
    if (!Positive(k.DrumRadius) || !Positive(k.DrumHalfWidth)) return;
    const Point4& centre = c.Model->Lattice.DrumCentrePage;
    const float angle = c.Pose->CarrierAngle + 180.0f;
    if (OnCad()) {
        // Unlike a wheel's radius, the drum's sizes go to the CAD cylinder unscaled. For the disc
        // below, a radius of 4 units at scale 0.5 becomes 2 ft.
        Keep(AddLevelCylinder(t, centre, k.DrumHalfWidth, k.DrumRadius, kSlewRingDarkGrey,
                              angle + c.Pose->SwingAngle));
        return;
    }
    // The disc takes feet; the drum's sizes are drawing units.
    const auto ds = static_cast<float>(c.DrawingScale);
    const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
    Keep(DrawDisc(t, dv, centre, k.DrumRadius * ds, k.DrumHalfWidth * ds, printLike, w,
                  kSlewRingDarkGrey, angle, 0, false));
}

void SlewRingUpperWorks::RingStack() {
    const LatticeModelScalars& k = c.Model->LatticeScalars;
    // Filled by position, and the fields are all floats, so reordering SlewRingSizes would still
    // compile but mix up the sizes. The car body's inner radius serves as the post and the ring's
    // inner radius as the core.
    const SlewRingSizes sizes{k.CarBodyOuterRadius, k.CarBodyHeight, k.CarBodyInnerRadius,
                              k.RingOuterRadius,    k.RingThickness, k.RingInnerRadius};
    Keep(DrawSlewRingStack(t, view, c.Model->Lattice.BasePositionPage, sizes));
}

void SlewRingUpperWorks::LowerWorksPlates() {
    if (OnCad() || view == kElevationView) return;
    const LatticeCranePoints& q = c.Model->Lattice;
    Keep(DrawLowerWorksPlates(t, w, printLike, c.Model->Matrices.CarrierMatrix(), c.Origin,
                              q.BasePositionPage, q.CrawlerTrackCorners));
}

void SlewRingUpperWorks::RearBlocks(bool centreFirst) {
    Pen p = PenOf(*this);
    const LatticeCranePoints& q = p.q;
    auto block = [&](const auto& points, std::size_t first) {
        if (OnCad())
            p.BoxOf(points, first);
        else if (view == kElevationView)
            p.Faces(points, first);
        else
            p.QuadOf(points, first);
    };
    // SideBoxesPage holds two boxes of four corners, starting at 0 and 4. The two orders are exact
    // reverses, so the flag decides which block covers which.
    if (centreFirst) {
        block(q.RearBoxPage, 0);
        block(q.SideBoxesPage, 4);
        block(q.SideBoxesPage, 0);
    } else {
        block(q.SideBoxesPage, 0);
        block(q.SideBoxesPage, 4);
        block(q.RearBoxPage, 0);
    }
}

void SlewRingUpperWorks::UpperWorksBlock() {
    Pen p = PenOf(*this);
    const auto& b = p.q.CornerBoxPage;
    if (OnCad())
        p.LevelBoxOf(b);
    else if (view == kElevationView)
        p.Faces(b, 0);
    else
        p.QuadOf(b, 0);
}

void SlewRingUpperWorks::FrontPlate() {
    Pen p = PenOf(*this);
    const auto& f = p.q.ChamferedBoxPage;
    if (OnCad()) {
        // The full-width box; its cut corners are too small to show in 3-D.
        p.LevelBoxOf(f);
    } else if (view == kElevationView) {
        p.Faces(f, 0);
    } else {
        // Three quads joined along the edges 5-6 and 4-7 make up the eight-cornered outline 0, 1,
        // 6, 7, 2, 3, 4, 5.
        p.Quad(f[0], f[1], f[6], f[5]);
        p.Quad(f[3], f[2], f[7], f[4]);
        p.Quad(f[5], f[6], f[7], f[4]);
    }
}

// The flag matters in elevation only: CAD adds the rear body first and plan draws the
// counterweight first, whatever is passed.
void SlewRingUpperWorks::RearBodyAndCounterweight(bool counterweightFirst) {
    Pen p = PenOf(*this);
    if (OnCad()) {
        const Point4 r1 = p.U(8), r2 = p.U(9), r3 = p.U(10), r4 = p.U(11);
        p.Box(r1, r2, r3, r4, r1.y, r2.y, r3.y, r4.y);
        // The counterweight in three boxes along its length: rear, front,
        // middle.
        const Point4 o1 = p.U(12), o3 = p.U(13), o5 = p.U(14), o7 = p.U(15);
        // The heights are named corner by corner because no single helper fits all three boxes;
        // only the last one follows the pattern of BoxOf.
        p.Box(p.O(4), o3, o5, p.O(6), p.O(4).y, p.O(6).y, o5.y, o3.y);
        p.Box(o1, p.O(2), p.O(8), o7, o7.y, o1.y, p.O(2).y, p.O(8).y);
        p.Box(p.O(2), p.O(4), p.O(6), p.O(8), p.O(4).y, p.O(2).y, p.O(8).y, p.O(6).y);
        return;
    }
    if (view == kElevationView) {
        auto rearBody = [&] {
            const Point4 ring[4] = {p.U(8), p.U(9), p.U(10), p.U(11)};
            for (int i = 0; i < 4; ++i)
                PartFilledBox(t, ring[i], ring[(i + 1) % 4], crane);
        };
        auto counterweight = [&] {
            const Point4 ring[8] = {p.O(8), p.U(15), p.U(12), p.O(2),
                                    p.O(4), p.U(13), p.U(14), p.O(6)};
            // The corners go round the outline, so each face joins two neighbours; the modulo
            // closes the ring from O(6) back to O(8).
            for (int i = 0; i < 8; ++i)
                PartFilledBox(t, ring[i], ring[(i + 1) % 8], crane);
        };
        if (counterweightFirst) {
            counterweight();
            rearBody();
        } else {
            rearBody();
            counterweight();
        }
        return;
    }
    // Plan: the counterweight across its width, then the rear body.
    p.Quad(p.U(12), p.O(2), p.O(4), p.U(13));
    p.Quad(p.U(12), p.U(13), p.U(14), p.U(15));
    p.Quad(p.U(14), p.O(6), p.O(8), p.U(15));
    p.Quad(p.U(11), p.U(8), p.U(9), p.U(10));
}

void SlewRingUpperWorks::Braces() {
    Pen p = PenOf(*this);
    const auto& f = p.q.DrumFramesPage;
    p.Width(W2);
    p.Line(f[0], f[2], crane);
    p.Line(f[1], f[3], crane);
    p.Line(f[4], f[6], crane);
    p.Line(f[5], f[7], crane);
    p.Width(1.0f);
}

void SlewRingUpperWorks::MastLines() {
    Pen p = PenOf(*this);
    const LatticeCranePoints& q = p.q;
    if (variant == 332) {
        // No width is set for these three lines, so they take the one the previous part left in
        // force.
        p.Line(TablePoint(q.BoomPage, BoomHoistBlockCentre),
               TablePoint(q.UpperWorksPage, BoomHoistAnchorCentre), kBlack);
        p.Line(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage, kBlack);
        p.Line(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage, kBlack);
    }
    if (!OnCad() && view != kElevationView) {
        // Black and wide under the coloured members, so that each shows a
        // black edge from above.
        p.Width(W3);
        p.MastMembers(kBlack, true);
        p.Width(W2);
        p.MastMembers(crane, true);
        p.Width(1.0f);
        return;
    }
    p.Width(W2);
    p.MastMembers(crane, false);
    // The posts under the mast's feet down to the upper works' front block.
    p.Width(W3);
    // At keeps x and z, so the posts are upright. From above they would shrink to points, and the
    // plan branch has returned before this.
    const float y = q.UpperNoseTopLeftPage.y;
    p.Line(q.MastFootLeftPage, At(q.MastFootLeftPage, y), crane);
    p.Line(q.MastFootRightPage, At(q.MastFootRightPage, y), crane);
    p.Width(1.0f);
}

void SlewRingUpperWorks::Hangers() {
    Pen p = PenOf(*this);
    const LatticeCranePoints& q = p.q;
    // Both hangers end at this one height straight above or below their pins, so they too have no
    // extent in plan, and the plan sequence does not call this method.
    const float y = q.RearBoxPage[1].y;
    p.Width(W2);
    p.Line(q.RearFramePinPage[0], At(q.RearFramePinPage[0], y), crane);
    p.Line(q.RearFramePinPage[1], At(q.RearFramePinPage[1], y), crane);
    p.Width(1.0f);
}

void SlewRingUpperWorks::UpperFrameLegs() {
    Pen p = PenOf(*this);
    const LatticeCranePoints& q = p.q;
    p.Width(W2);
    // The two legs start at separate prism corners and meet in one point, slot 3 of the
    // upper-works table.
    p.Line(q.UpperPrismAPage[3], p.U(4), crane);
    p.Line(q.UpperPrismAPage[4], p.U(4), crane);
    p.Width(1.0f);
}

void SlewRingUpperWorks::FrontPlateTies() {
    Pen p = PenOf(*this);
    const LatticeCranePoints& q = p.q;
    const auto& f = q.ChamferedBoxPage;
    p.Width(W2);
    // Both ties end at the height of the plate's near edge on the first side.
    p.Line(q.UpperNoseTopLeftPage, Point4{f[7].x, f[6].y, f[7].z, 1.0f}, crane);
    p.Line(q.UpperNoseTopRightPage, f[6], crane);
    p.Width(1.0f);
}

void SlewRingUpperWorks::Crawlers() {
    Keep(DrawCrawlers(c, t, view, printLike, w, crane));
}

void SlewRingUpperWorks::UpperFrame() {
    Keep(DrawLatticeUpperFrame(c, t, view, printLike, w, crane));
}

void SlewRingUpperWorks::Prism() {
    Keep(DrawLatticeUpperWorks(c, t, view, printLike, w, crane));
}

void SlewRingUpperWorks::RearFrame() {
    Keep(DrawLatticeRearFrame(c, t));
    // Set here whatever width DrawLatticeRearFrame leaves, so that the next part starts at 1.
    SetPartWidth(t, 1.0f);
}

void SlewRingUpperWorks::FirstWheel() {
    // Picks the rear wheel that ElevationBackToFront paints before everything else; both elevation
    // sequences draw the other one of 3 and 4 late.
    SlewWheel(Folded() > 90.0f ? 3 : 4);
}

void SlewRingUpperWorks::ElevationBackToFront() {
    const bool far = Folded() > 90.0f;
    FirstWheel();
    RearBlocks(false);
    Hangers();
    Prism();
    UpperFrameLegs();
    MastLines();
    UpperFrame();
    RearBodyAndCounterweight(false);
    // The drum changes its place with the heading: up to 90 the block and the crawlers are painted
    // over it, above 90 it is painted over them.
    if (!far) Drum();
    UpperWorksBlock();
    Crawlers();
    if (far) Drum();
    Braces();
    RearFrame();
    SlewWheel(far ? 4 : 3);
    RingStack();
    // The wheel drawn after the plate appears in front of it. A folded angle of 40 gives the order
    // 4, 3, 1, plate, 2, and 120 gives 3, 4, 2, plate, 1.
    if (!far) {
        SlewWheel(1);
        FrontPlate();
        SlewWheel(2);
    } else {
        SlewWheel(2);
        FrontPlate();
        SlewWheel(1);
    }
}

// Broadly the reverse of ElevationBackToFront, with the front plate first and the rear blocks near
// the end. The wheel FirstWheel picks is not drawn here: at 120 the wheels come as 2, 1 and
// finally 4, without 3.
void SlewRingUpperWorks::ElevationFrontToBack() {
    const float f = Folded();
    const bool far = f > 90.0f;
    if (!far) {
        // Close to side-on the second front wheel stands behind the plate.
        SlewWheel(1);
        // This test and the one after the plate complement each other, so wheel 2 is drawn once:
        // at 80 the plate covers it, at 60 it covers the plate.
        if (f > 78.5f) SlewWheel(2);
        FrontPlate();
        if (f <= 78.5f) SlewWheel(2);
    } else {
        SlewWheel(2);
        FrontPlate();
        FrontPlateTies();
        SlewWheel(1);
    }
    RearFrame();
    Crawlers();
    RingStack();
    if (!far) Drum();
    UpperWorksBlock();
    UpperFrame();
    MastLines();
    Hangers();
    if (far) Drum();
    Braces();
    RearBodyAndCounterweight(true);
    UpperFrameLegs();
    Prism();
    RearBlocks(true);
    SlewWheel(far ? 4 : 3);
}

// Runs from the ground upward, as the view is from above: ring stack, plates and crawlers first,
// mast and rear frame last. Moving a low part later would paint it over what stands above it.
void SlewRingUpperWorks::PlanToRearFrame() {
    RingStack();
    LowerWorksPlates();
    Crawlers();
    for (int n : {3, 4, 1, 2})
        SlewWheel(n);
    Braces();
    RearBlocks(true);
    UpperWorksBlock();
    FrontPlate();
    Drum();
    UpperFrame();
    RearBodyAndCounterweight(true);
    Prism();
    MastLines();
    RearFrame();
}

// Here the order flags passed to the parts settle at most the order in which solids are added, and
// all four wheels are added whatever the heading. The legs flag leaves out the upper frame's legs
// and changes nothing else.
void SlewRingUpperWorks::CadToFrontPlate(bool legs) {
    for (int n : {3, 4, 1, 2})
        SlewWheel(n);
    RearBlocks(false);
    Hangers();
    Prism();
    if (legs) UpperFrameLegs();
    MastLines();
    UpperFrame();
    RearBodyAndCounterweight(false);
    Drum();
    UpperWorksBlock();
    Crawlers();
    Braces();
    RearFrame();
    RingStack();
    FrontPlate();
}

} // namespace veltrano
