#include "parts/lattice_boom.h"

#include "geometry/angles.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"
#include "scene/primitives.h"

#include <array>

namespace veltrano {

float LatticeBoomWidth(const CraneTypeContext& c) {
    return AtLeastOne(c.LineWidthFactor * c.Model->ScaledDimensions[36]);
}

Status DrawLatticeBoom(const CraneTypeContext& c, DrawingTarget& t) {
    return DrawLatticeBoom(c, t, nullptr);
}

Status DrawLatticeBoom(const CraneTypeContext& c, DrawingTarget& t, const BoomTipPins* tipPins) {
    if (!CranePosed(c)) return NotPosedError();
    const LatticeCranePoints& q = c.Model->Lattice;
    const Rgb colour = c.LatticeCraneColor;

    bool pinHead = false;
    if (c.CraneTypeCode == 129) {
        const std::vector<float>* d = c.DimensionVector;
        if (!d || d->size() <= 103)
            return AppError{9, "The crane's dimensions have no entry 103 for its boom head."};
        if ((*d)[103] != 0.0f) {
            if (!tipPins)
                return AppError{errnum::InvalidCall,
                                "The boom head of this crane is laced to its tip pins, which "
                                "were not given."};
            pinHead = true;
        }
    }

    const float width = LatticeBoomWidth(c);
    SetPartWidth(t, width);

    // C1..C8: chord corners, head end then foot end; T1..T4 the head end;
    // F1, F2 the foot pins. Index 0 of C is unused.
    std::array<Point4, 9> C{};
    for (int n = 1; n <= 8; ++n)
        C[static_cast<std::size_t>(n)] = TablePoint(q.BoomPage, n);
    const Point4 T1 = q.BoomHeadTopLeftPage, T2 = q.BoomHeadTopRightPage,
                 T3 = q.BoomHeadBottomLeftPage, T4 = q.BoomHeadBottomRightPage;
    const Point4 F1 = q.BoomFootPinLeftPage, F2 = q.BoomFootPinRightPage;

    struct Panel {
        Point4 a, b, c, d;
    };
    std::array<Panel, 12> panels = {{
        {T2, T1, C[2], C[1]},
        {T3, T4, C[3], C[4]},
        {T1, T3, C[1], C[3]},
        {T2, T4, C[2], C[4]},
        {C[6], C[5], F2, F1},
        {C[7], C[8], F1, F2},
        {C[5], C[7], F1, F1},
        {C[6], C[8], F2, F2},
        {C[6], C[5], C[2], C[1]},
        {C[7], C[8], C[3], C[4]},
        {C[5], C[7], C[1], C[3]},
        {C[6], C[8], C[2], C[4]},
    }};
    if (pinHead) {
        const Point4 P1 = tipPins->First, P2 = tipPins->Second;
        panels[0] = {P2, P1, C[2], C[1]};
        panels[1] = {P1, P2, C[3], C[4]};
        panels[2] = {P1, P1, C[1], C[3]};
        panels[3] = {P2, P2, C[2], C[4]};
    }
    for (const Panel& p : panels) {
        Status s = DrawPanelLacingSingles(&t, colour, p.a.x, p.a.y, p.a.z, p.b.x, p.b.y, p.b.z,
                                          p.c.x, p.c.y, p.c.z, p.d.x, p.d.y, p.d.z, false);
        if (!s) return s;
    }

    const bool cad = IsCadTarget(&t);
    SetPartWidth(t, width);
    struct Edge {
        Point4 a, b;
    };
    std::vector<Edge> lines = {
        {T1, T2},   {T2, T4},   {T4, T3},   {T3, T1},   // head end
        {T1, C[1]}, {T2, C[2]}, {T3, C[3]}, {T4, C[4]}, // head taper
    };
    if (cad) lines.push_back({F1, F2}); // the foot pin line, only in 3-D
    const std::array<Edge, 16> rest = {{
        {F1, C[5]},
        {F2, C[6]},
        {F1, C[7]},
        {F2, C[8]}, // foot taper
        {C[1], C[5]},
        {C[2], C[6]},
        {C[3], C[7]},
        {C[4], C[8]}, // chords
        {C[1], C[2]},
        {C[2], C[4]},
        {C[4], C[3]},
        {C[3], C[1]}, // head-end frame
        {C[5], C[6]},
        {C[6], C[8]},
        {C[8], C[7]},
        {C[7], C[5]}, // foot-end frame
    }};
    lines.insert(lines.end(), rest.begin(), rest.end());
    for (const Edge& e : lines) {
        if (cad) {
            Status s = DrawLine3D(&t, e.a, e.b, colour);
            if (!s) return s;
        } else {
            t.Line(e.a.x, ViewY(c.ViewMode, e.a), e.b.x, ViewY(c.ViewMode, e.b), colour);
        }
    }
    if (!cad) t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
