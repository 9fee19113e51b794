/*
 * Draws the upper works of a telescopic carrier crane part by part from page points held in the
 * crane's model. DrawTeleSuperstructure gets a sequence of letters from TeleUpperWorksOrder and
 * runs the drawer behind each, so that sequence decides what covers what on a canvas. The part
 * drawers here check for a pose first and then branch on the target: CAD receives boxes and 3-D
 * lines, a canvas filled boxes, polygons and plain lines. DrawTeleBoomFaces is not part of that
 * sequence.
 */
#include "collision/swing/tele_superstructure.h"

#include "collision/swing/carrier_order.h"
#include "collision/swing/tele_lattice_jib.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"

namespace veltrano {

namespace {

// Keeps x and z and replaces the height, so one stored corner can serve both the top and the
// bottom of a box.
Point4 At(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

// Which of the seven section boxes are drawn: the base always; sections 1 to
// 3 unless `longEnough` is false; 4 to 6 by the section count.
bool SectionShown(int set, int count, bool longEnough) {
    if (set == 0) return true;
    if (set <= 3) return longEnough;
    // A count of 4 shows section 4 and leaves out 5 and 6.
    return count >= set;
}

Rgb SectionColour(const CraneTypeContext& c, int set) {
    return set == 0 ? static_cast<Rgb>(c.TelescopicCraneColor) : kTeleSectionGrey;
}

bool BoomAtLeastRetracted(const CraneTypeContext& c) {
    const std::vector<float>& dv = *c.DimensionVector;
    // Entry 125 exists from a vector size of 126 on. A shorter vector counts as not long enough
    // rather than as an error.
    return dv.size() > 125 && c.Lift->BoomLength >= dv[125];
}

// The first failure of the parts, kept while the rest are drawn.
struct FirstFailure {
    Status first;
    void Take(Status s) {
        // Later failures are dropped, so the caller learns of the earliest one in drawing order.
        if (first && !s) first = std::move(s);
    }
};

} // namespace

int TeleSectionCount(const CraneTypeContext& c) {
    int n = 0;
    // Extensions of 8, 8, 8, 8, 0 and 0 count as 4; a crane with none set still gets 3 from the
    // floor below.
    for (float e : c.Model->Telescoping.SectionExtensions)
        if (e != 0.0f) ++n;
    return n < 3 ? 3 : n;
}

Status DrawTeleUpperDeck(const CraneTypeContext& c, DrawingTarget& t) {
    if (!CranePosed(c)) return NotPosedError();
    const auto& P = c.Model->Telescopic.UpperWorksPoints.Page;
    // The corner numbers in the tables below start at 1, the array at 0.
    auto p = [&](int k) -> const Point4& { return P[static_cast<std::size_t>(k - 1)]; };
    const Rgb colour = c.TelescopicCraneColor;
    // Corners 3 and 2 supply the two levels for all eight corners; the heights stored in the
    // others are not used.
    const float top = p(3).y, bottom = p(2).y;
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        const int quads[3][4] = {{1, 5, 2, 6}, {1, 2, 4, 3}, {3, 7, 4, 8}};
        Status s;
        // A row names the corners of one box, used at the top level and again at the bottom. After
        // a failed box the remaining ones are skipped.
        for (const auto& q : quads)
            if (s)
                s = CadAddBox(&t, At(p(q[0]), top), At(p(q[1]), top), At(p(q[2]), top),
                              At(p(q[3]), top), At(p(q[0]), bottom), At(p(q[1]), bottom),
                              At(p(q[2]), bottom), At(p(q[3]), bottom), colour);
        return s;
    }
    t.DrawWidth = 1.0f;
    // Each pair starts at the corner where the last one ended, and the final pair returns to 6, so
    // the walls close round the deck.
    const int pairs[8][2] = {{6, 5}, {5, 4}, {4, 1}, {1, 8}, {8, 7}, {7, 2}, {2, 3}, {3, 6}};
    for (const auto& q : pairs)
        PartFilledBox(t, At(p(q[0]), top), At(p(q[1]), bottom), colour);
    return Status{};
}

Status DrawTeleLiftCylinder(const CraneTypeContext& c, DrawingTarget& t) {
    if (!CranePosed(c)) return NotPosedError();
    const Result<float> e85 = ScaledEntry(c, 85);
    if (!e85) return e85.error();
    const float width = AtLeastOne(c.LineWidthFactor * *e85);
    const auto& L = c.Model->Telescopic.LuffCylinderPoints.Page;
    const Rgb colour = c.TelescopicCraneColor;
    if (IsCadTarget(&t)) {
        SetCadLineWidth(width);
        // The result is held back so that the CAD line width returns to 1 even when the line
        // fails.
        const Status s = DrawLine3D(&t, c.ViewMode, L[0], L[1], colour);
        SetCadLineWidth(1.0f);
        return s;
    }
    t.DrawWidth = width;
    t.Line(L[0].x, L[0].y, L[1].x, L[1].y, colour);
    t.DrawWidth = 1.0f;
    return Status{};
}

Status DrawTeleSideBox(const CraneTypeContext& c, DrawingTarget& t) {
    if (!CranePosed(c)) return NotPosedError();
    const auto& B = c.Model->Telescopic.SideBoxPoints.Page;
    const Rgb colour = c.TelescopicCraneColor;
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        // Corners 0 and 1 carry the two levels of the box. The canvas branch instead uses the
        // points with their own heights.
        const float lo = B[0].y, hi = B[1].y;
        return CadAddBox(&t, At(B[0], lo), At(B[1], lo), At(B[3], lo), At(B[2], lo), At(B[0], hi),
                         At(B[1], hi), At(B[3], hi), At(B[2], hi), colour);
    }
    t.DrawWidth = 1.0f;
    // The remainder closes the ring: k = 3 pairs corner 3 with corner 0.
    for (std::size_t k = 0; k < 4; ++k)
        PartFilledBox(t, B[k], B[(k + 1) % 4], colour);
    return Status{};
}

Status DrawTeleBoomSections(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                            const WindowValues& w) {
    (void)printLike;
    if (!CranePosed(c)) return NotPosedError();
    const TelescopicCranePoints& g = c.Model->Telescopic;
    const int count = TeleSectionCount(c);
    if (IsCadTarget(&t)) {
        Status s;
        for (int set = 0; set <= 6 && s; ++set) {
            // CAD ignores the boom length: sections 0 to 3 are always attempted, and a count of 5
            // leaves out just section 6.
            if (set > 3 && count < set) continue;
            const auto& p = g.SectionBoxes[static_cast<std::size_t>(set)].Page;
            s = CadAddBox(&t, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                          SectionColour(c, set));
        }
        return s;
    }
    // The folded heading picks the faces. At 120 both flags are true, giving side face 2-4-8-6 and
    // face 3-4-8-7; at -30 both are false, giving 1-3-7-5 and 1-2-6-5. The limits are uneven: 90
    // sets farSide, -90 does not.
    const float A = WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
    const bool farSide = A >= 90.0f || A < -90.0f;
    const bool bottom = A >= 0.0f;
    const bool longEnough = BoomAtLeastRetracted(c);
    Status s;
    for (int k = 0; k <= 6 && s; ++k) {
        // Runs from the base outwards for headings of 0 and above, and from section 6 back to the
        // base below 0, so the base is then painted last.
        const int set = bottom ? k : 6 - k;
        if (!SectionShown(set, count, longEnough)) continue;
        const auto& p = g.SectionBoxes[static_cast<std::size_t>(set)].Page;
        auto q = [&](int n) -> const Point4& { return p[static_cast<std::size_t>(n - 1)]; };
        const Rgb colour = SectionColour(c, set);
        s = farSide ? PartPolygon4(t, w, kElevationViewMode, q(2), q(4), q(8), q(6), colour, true)
                    : PartPolygon4(t, w, kElevationViewMode, q(1), q(3), q(7), q(5), colour, true);
        if (s)
            s = bottom
                    ? PartPolygon4(t, w, kElevationViewMode, q(3), q(4), q(8), q(7), colour, true)
                    : PartPolygon4(t, w, kElevationViewMode, q(1), q(2), q(6), q(5), colour, true);
    }
    return s;
}

Status DrawTeleBoomFaces(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                         const WindowValues& w) {
    (void)printLike;
    if (!CranePosed(c)) return NotPosedError();
    // Nothing to add on CAD, where DrawTeleBoomSections draws whole boxes.
    if (IsCadTarget(&t)) return Status{};
    const TelescopicCranePoints& g = c.Model->Telescopic;
    const int count = TeleSectionCount(c);
    const bool longEnough = BoomAtLeastRetracted(c);
    // These faces are not drawn in the elevation view; view mode 2 takes its place.
    const std::int16_t plan = c.ViewMode == kElevationViewMode ? 2 : c.ViewMode;
    Status s;
    // The first pass paints the bottom faces of all shown sections before the second lays the top
    // faces over them; one joint loop would let a later bottom face cover an earlier top.
    for (int pass = 0; pass < 2 && s; ++pass) {
        for (int set = 0; set <= 6 && s; ++set) {
            // The boom length limits the first pass only. For a short boom with a count of 3, pass
            // 0 paints the base alone and pass 1 paints sections 0 to 3.
            if (!SectionShown(set, count, pass == 1 || longEnough)) continue;
            const auto& p = g.SectionBoxes[static_cast<std::size_t>(set)].Page;
            auto q = [&](int n) -> const Point4& { return p[static_cast<std::size_t>(n - 1)]; };
            s = pass == 0
                    ? PartPolygon4(t, w, plan, q(3), q(4), q(8), q(7), SectionColour(c, set), true)
                    : PartPolygon4(t, w, plan, q(1), q(2), q(6), q(5), SectionColour(c, set), true);
        }
    }
    return s;
}

Status DrawTeleSuperstructure(CraneTypeContext& c, DrawingTarget& t,
                              const TeleLatticeJibPoints* teleJib, bool printLike,
                              WindowValues& w) {
    const Rgb colour = c.TelescopicCraneColor;
    const std::int16_t view = c.ViewMode;
    FirstFailure f;
    auto L = [&] { f.Take(DrawTeleLiftCylinder(c, t)); };
    const TeleLatticeJibPoints noJibHead{}; // the type-221 jib reads no record
    // The pointer selects the jib as well as supplying its points: null asks for the fixed jib.
    auto J = [&] {
        f.Take(DrawTeleLatticeJib(c, t, teleJib != nullptr, teleJib ? *teleJib : noJibHead));
    };
    auto S = [&] { f.Take(DrawTeleBoomSections(c, t, printLike, w)); };
    auto B = [&] { f.Take(DrawTeleBoom(c, t, view, colour)); };
    auto X = [&] { f.Take(DrawTeleSideBox(c, t)); };
    auto C = [&] { f.Take(DrawTeleCounterweight(c, t, view, printLike, colour)); };
    auto D = [&] { f.Take(DrawTeleUpperDeck(c, t)); };
    auto U = [&] { f.Take(DrawUpperWorks(c, t, view, printLike, w, colour)); };
    // The pose must be set on entry, because its angles are read here, ahead of the checks inside
    // the drawers.
    for (char part : TeleUpperWorksOrder(IsCadTarget(&t), c.Pose->SwingAngle, c.Pose->CarrierAngle))
        switch (part) {
        case 'L':
            L();
            break;
        case 'J':
            J();
            break;
        case 'S':
            S();
            break;
        case 'B':
            B();
            break;
        case 'X':
            X();
            break;
        case 'C':
            C();
            break;
        case 'D':
            D();
            break;
        // Any letter without a case of its own draws the upper works through U.
        default:
            U();
            break;
        }
    return f.first;
}

} // namespace veltrano
