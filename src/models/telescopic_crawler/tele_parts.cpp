/*
 * Draws the cab and deck, the counterweight, the lines to the jib foot and the boom nose from page
 * points that were computed beforehand. Each drawer first checks that the crane is posed, since
 * the points mean nothing before that, and then picks its corners by view. The first three also
 * branch on the CAD target, which gets faces, boxes or 3-D lines instead of fills and pen strokes.
 * Failures come back as a Status at once, so whatever was drawn before one stays on the target.
 */
#include "models/telescopic_crawler/tele_parts.h"

#include "geometry/angles.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"

namespace veltrano {

namespace {

// Fills the polygon through four page points in the view, with no outline.
Status Fill4(DrawingTarget& t, const WindowValues& w, bool printLike, std::int16_t view,
             const Point4& a, const Point4& b, const Point4& c, const Point4& d, Rgb colour) {
    // The corners are joined in the order given, so callers must list them around the edge;
    // swapping two neighbours would give a crossed, bow-tie shape. ViewY supplies the vertical
    // coordinate for the view, so one call serves both elevation and plan.
    return FillPolygonGdi(&t, w,
                          Polygon4Points(a.x, ViewY(view, a), b.x, ViewY(view, b), c.x,
                                         ViewY(view, c), d.x, ViewY(view, d)),
                          printLike, colour, 0, false, kBlack);
}

// A copy of p at the height of q.
Point4 AtHeightOf(const Point4& p, const Point4& q) {
    return Point4{p.x, q.y, p.z, p.w};
}

} // namespace

Status DrawUpperWorks(const CraneTypeContext& c, DrawingTarget& t, std::int16_t view,
                      bool printLike, const WindowValues& w, Rgb colour) {
    if (!CranePosed(c)) return NotPosedError();
    const TelescopicCranePoints& g = c.Model->Telescopic;
    const auto& P = g.CabPoints.Page;
    auto cab = [&](int k) -> const Point4& { return P[static_cast<std::size_t>(k - 1)]; };
    const Result<float> outline = ScaledEntry(c, 35);
    if (!outline) return outline.error();
    // The floor keeps thin outlines visible: a factor of 2 and an entry of 0.3 give 0.6, which is
    // raised to 1.
    const float width = AtLeastOne(c.LineWidthFactor * *outline);

    if (IsCadTarget(&t)) {
        struct Face {
            int a, b, c, d;
            bool begin, end;
        };
        // The order matters because begin and end mark the blocks: the first face opens one that
        // the fifth closes, while the last two faces each form a block of their own.
        static constexpr Face kFaces[] = {
            {9, 10, 11, 12, true, false}, {3, 4, 5, 6, false, false}, {4, 5, 11, 10, false, false},
            {5, 6, 12, 11, false, false}, {3, 4, 10, 9, false, true}, {1, 6, 12, 7, true, true},
            {1, 2, 8, 7, true, true}};
        for (const Face& f : kFaces)
            if (Status s =
                    CadAddFace(&t, cab(f.a), cab(f.b), cab(f.c), cab(f.d), colour, f.begin, f.end);
                !s)
                return s;
        SetCadLineWidth(width);
        // The second line is tried only if the first succeeded, but the status is held back until
        // the CAD line width is 1 again, so a failed line does not leave the wide setting behind.
        Status s = CadAddLine(&t, cab(2), cab(3), colour);
        if (s) s = CadAddLine(&t, cab(8), cab(9), colour);
        SetCadLineWidth(1.0f);
        return s;
    }

    auto line = [&](int a, int b) { PartLine(t, view, cab(a), cab(b), colour); };
    Status s;
    if (view == kElevationViewMode) {
        static constexpr int kFills[4][4] = {
            {3, 4, 5, 6}, {9, 10, 11, 12}, {5, 6, 12, 11}, {3, 4, 10, 9}};
        for (const auto& f : kFills)
            if (!(s = Fill4(t, w, printLike, view, cab(f[0]), cab(f[1]), cab(f[2]), cab(f[3]),
                            colour)))
                return s;
        // The width is set after the fills, so a fill that fails returns with the caller's pen
        // untouched, and the outlines lie over the filled areas.
        t.DrawWidth = width;
        // Corner k + 6 is the counterpart of corner k on the other side. Each side has seven edges
        // (the ring 1 to 6 plus 6-3) and six more join the sides, 2 x 7 + 6 = 20.
        static constexpr int kLines[20][2] = {{1, 6},  {7, 12}, {2, 3},  {8, 9},   {1, 7},
                                              {2, 8},  {1, 2},  {7, 8},  {3, 4},   {4, 5},
                                              {5, 6},  {6, 3},  {9, 10}, {10, 11}, {11, 12},
                                              {12, 9}, {3, 9},  {4, 10}, {5, 11},  {6, 12}};
        for (const auto& l : kLines)
            line(l[0], l[1]);
    } else {
        const auto& U = g.UpperWorksPoints.Page;
        const auto& B = g.SideBoxPoints.Page;
        auto u = [&](int k) -> const Point4& { return U[static_cast<std::size_t>(k - 1)]; };
        // The first three fills share the edges 1-2 and 3-4, so together they cover the deck
        // without a gap.
        if (!(s = Fill4(t, w, printLike, view, u(1), u(5), u(6), u(2), colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, u(1), u(2), u(3), u(4), colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, u(3), u(7), u(8), u(4), colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, B[0], B[1], B[2], B[3], colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, cab(1), cab(2), cab(8), cab(7), colour))) return s;
        t.DrawWidth = width;
        // Only the cab is outlined in plan: four edges around the floor 1-2-8-7, and three that
        // carry on from 2-8 to 3-9. The deck and the side box stay plain fills.
        static constexpr int kLines[7][2] = {{1, 2}, {7, 8}, {2, 3}, {8, 9},
                                             {3, 9}, {2, 8}, {1, 7}};
        for (const auto& l : kLines)
            line(l[0], l[1]);
    }
    t.DrawWidth = 1.0f;
    return Status{};
}

Status DrawTeleCounterweight(const CraneTypeContext& c, DrawingTarget& t, std::int16_t view,
                             bool printLike, Rgb colour) {
    if (!CranePosed(c)) return NotPosedError();
    const TelescopicCranePoints& g = c.Model->Telescopic;
    const auto& Bk = g.CounterweightBlockPoints.Page;
    const auto& Cw = g.CounterweightPoints.Page;
    auto B = [&](int k) -> const Point4& { return Bk[static_cast<std::size_t>(k - 1)]; };
    auto C = [&](int k) -> const Point4& { return Cw[static_cast<std::size_t>(k - 1)]; };
    // The result is examined only after the block has been drawn, because the block does not
    // depend on it; a failed read therefore still leaves the block on the target.
    const Result<float> underside = ScaledEntry(c, 26);

    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        // Only corners 1 and 2 supply heights: with y = 2 at corner 1 and y = 5 at corner 2, the
        // first four box points lie at 2 and the last four at 5. Corners go in as 1, 2, 4, 3
        // within each level, the order used for both boxes.
        auto box = [&](auto corner) {
            const Point4 &a = corner(1), &b = corner(2), &cc = corner(3), &d = corner(4);
            return CadAddBox(&t, AtHeightOf(a, a), AtHeightOf(b, a), AtHeightOf(d, a),
                             AtHeightOf(cc, a), AtHeightOf(a, b), AtHeightOf(b, b),
                             AtHeightOf(d, b), AtHeightOf(cc, b), colour);
        };
        if (Status s = box(B); !s) return s;
        if (!underside) return underside.error();
        if (*underside == 0.0f) return Status{};
        if (Status s = box(C); !s) return s;
        // The joining piece takes its corners from both boxes. Three of them exist in neither
        // point group at the needed height, so they are made by giving one corner the height of
        // another.
        return CadAddBox(&t, C(7), AtHeightOf(B(3), B(4)), AtHeightOf(C(2), C(1)), C(6), C(8), B(4),
                         C(1), AtHeightOf(C(5), C(6)), colour);
    }

    WindowValues w;
    // This fills w, which every Fill4 call below needs, so it has to come before the view
    // branches.
    SetupDrawingScale(&t, printLike, w);
    Status s;
    if (view == kElevationViewMode) {
        // The modulo closes the ring: k = 1, 2, 3 pair with 2, 3, 4, and k = 4 gives 4 % 4 + 1 =
        // 1.
        for (int k = 1; k <= 4; ++k)
            PartFilledBox(t, B(k), B(k % 4 + 1), colour);
        if (!underside) return underside.error();
        if (*underside == 0.0f) return Status{};
        for (int k = 1; k <= 4; ++k)
            PartFilledBox(t, C(k), C(k % 4 + 1), colour);
        // These are the same borrowed-height corners that the CAD joining piece uses; a change to
        // one branch needs the same change in the other.
        const Point4 b3AtB4 = AtHeightOf(B(3), B(4));
        const Point4 c2AtC1 = AtHeightOf(C(2), C(1));
        if (!(s = Fill4(t, w, printLike, view, C(7), b3AtB4, C(6), c2AtC1, colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, B(4), b3AtB4, C(6), C(5), colour))) return s;
        if (!(s = Fill4(t, w, printLike, view, C(8), C(7), c2AtC1, C(1), colour))) return s;
        return Fill4(t, w, printLike, view, C(8), B(4), C(5), C(1), colour);
    }
    if (!(s = Fill4(t, w, printLike, view, B(1), B(2), B(3), B(4), colour))) return s;
    if (!underside) return underside.error();
    if (*underside == 0.0f) return Status{};
    if (!(s = Fill4(t, w, printLike, view, C(1), C(2), C(3), C(4), colour))) return s;
    return Fill4(t, w, printLike, view, C(8), C(7), C(6), C(5), colour);
}

Status DrawTipLines(const CraneTypeContext& c, DrawingTarget& t, std::int16_t view) {
    if (!CranePosed(c)) return NotPosedError();
    const TelescopicCranePoints& g = c.Model->Telescopic;
    const auto& s4 = g.TeleSectionPoints(4).Page;
    // Section 4 has collapsed when its four tip-end corners share one page x;
    // the lines then start at section 3.
    const bool collapsed = s4[0].x == s4[1].x && s4[2].x == s4[3].x && s4[1].x == s4[2].x;
    // The test above is an exact comparison of page x alone: 120, 120, 120, 120 switches to
    // section 3, while 120, 120, 120, 121 stays with section 4. Corner k of the chosen section is
    // then joined to corner k of the foot frame, so both groups must keep the same corner order.
    const auto& from = collapsed ? g.TeleSectionPoints(3).Page : s4;
    const auto& to = g.JibFootPoints.Page;
    const bool cad = IsCadTarget(&t);
    for (std::size_t k = 0; k < 4; ++k) {
        if (cad) {
            if (Status s = DrawLine3D(&t, view, from[k], to[k], kBlack); !s) return s;
        } else {
            PartLine(t, view, from[k], to[k], t.ForeColor);
        }
    }
    return Status{};
}

Status DrawBoomNose(const CraneTypeContext& c, DrawingTarget& t, Rgb colour) {
    if (!CranePosed(c)) return NotPosedError();
    const CraneModelState& m = *c.Model;
    const HoistSheavePoints& sh = m.Sheaves;
    // This one flag selects both the radius and the extra line, so with a jib the working-head
    // line is also drawn at the width taken from the main-boom head.
    const bool jib = MainHeadBelowJib(*c.Lift);
    const float radius = jib ? m.BoomHeadSheaves.Radius2 : m.HoistHeadSheaves.Radius2;
    // Dividing by the drawing scale turns the radius into pixels: radius 2, scale 0.5 and factor 1
    // give 2 / 0.5 x 1 x 1.5 = 6, while radius 0.1 gives 0.3 and is raised to 1.
    const float width =
        AtLeastOne(static_cast<float>(radius / c.DrawingScale * c.LineWidthFactor * 1.5));
    t.DrawWidth = width;
    auto across = [&](const PointGroup<2>& g) {
        t.Line(g.Page[0].x, g.Page[0].y, g.Page[1].x, g.Page[1].y, colour);
    };
    if (jib) across(sh.BoomHeadSheavePoints);
    across(sh.HeadSheavePoints);
    t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
