/*
 * Draws the upper works of a lattice crane from page points already held in the model, so nothing
 * is positioned here beyond recombining coordinates. Each of the two functions refuses an unposed
 * crane, then branches into a CAD path that adds solids or faces and a canvas path that differs
 * between elevation and the other view. Steps are chained on the Status, so the first failure
 * skips the remaining shapes and is what the caller gets back.
 */
#include "parts/upper_works.h"

#include "geometry/angles.h"
#include "parts/lattice_boom.h"
#include "parts/part_pen.h"

#include <array>
#include <utility>

namespace veltrano {

Status DrawLatticeUpperWorks(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                             bool printLike, const WindowValues& w, Rgb colour) {
    (void)printLike;
    if (!CranePosed(c)) return NotPosedError();
    const auto& A = c.Model->Lattice.UpperPrismAPage;
    const auto& B = c.Model->Lattice.UpperPrismBPage;
    const float width = LatticeBoomWidth(c);
    // Points with the same index in A and B face each other across the prism. Points 2 to 5 form a
    // closed quad on each face; the side between points 1 and 2 gets no face, only the two lines
    // added below.
    if (IsCadTarget(&t)) {
        Status s = CadAddFace(&t, B[2], B[3], B[4], B[5], colour, true, false);
        if (s) s = CadAddFace(&t, A[2], A[3], A[4], A[5], colour, false, false);
        if (s) s = CadAddFace(&t, A[3], A[4], B[4], B[3], colour, false, false);
        if (s) s = CadAddFace(&t, A[4], A[5], B[5], B[4], colour, false, false);
        if (s) s = CadAddFace(&t, A[2], A[3], B[3], B[2], colour, false, true);
        if (s) s = CadAddFace(&t, A[0], A[5], B[5], B[0], colour, true, true);
        if (s) s = CadAddFace(&t, A[0], A[1], B[1], B[0], colour, true, true);
        // Leaving here keeps the CAD line width untouched; past this point it is reset even when a
        // line fails.
        if (!s) return s;
        SetCadLineWidth(width);
        s = CadAddLine(&t, A[1], A[2], colour);
        if (s) s = CadAddLine(&t, B[1], B[2], colour);
        SetCadLineWidth(1.0f);
        return s;
    }
    using Edge = std::pair<const Point4*, const Point4*>;
    // Edges are pointers into the model's point arrays and are used only during the call. ViewY
    // picks the vertical coordinate for the view, so one helper serves both branches.
    auto lines = [&](std::initializer_list<Edge> edges) {
        t.DrawWidth = width;
        for (const Edge& e : edges)
            t.Line(e.first->x, ViewY(viewMode, *e.first), e.second->x, ViewY(viewMode, *e.second),
                   colour);
        t.DrawWidth = 1.0f;
    };
    Status s;
    if (viewMode == kElevationViewMode) {
        s = PartPolygon4(t, w, viewMode, A[2], A[3], A[4], A[5], colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, B[2], B[3], B[4], B[5], colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, A[4], A[5], B[5], B[4], colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, A[2], A[3], B[3], B[2], colour, false);
        if (!s) return s;
        // Twenty edges: seven on each face, including the chord from 5 to 2 that closes the quad,
        // and six joining the faces. They follow the fills so that the fills don't paint over
        // them.
        lines({{&A[0], &A[5]}, {&B[0], &B[5]}, {&A[1], &A[2]}, {&B[1], &B[2]}, {&A[0], &B[0]},
               {&A[1], &B[1]}, {&A[0], &A[1]}, {&B[0], &B[1]}, {&A[2], &A[3]}, {&A[3], &A[4]},
               {&A[4], &A[5]}, {&A[5], &A[2]}, {&B[2], &B[3]}, {&B[3], &B[4]}, {&B[4], &B[5]},
               {&B[5], &B[2]}, {&A[2], &B[2]}, {&A[3], &B[3]}, {&A[4], &B[4]}, {&A[5], &B[5]}});
    } else {
        s = PartPolygon4(t, w, viewMode, A[0], A[1], B[1], B[0], colour, false);
        if (!s) return s;
        lines({{&A[0], &A[1]},
               {&B[0], &B[1]},
               {&A[1], &A[2]},
               {&B[1], &B[2]},
               {&A[2], &B[2]},
               {&A[1], &B[1]},
               {&A[0], &B[0]}});
    }
    t.DrawWidth = 1.0f;
    return Status{};
}

Status DrawLatticeUpperFrame(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                             bool printLike, const WindowValues& w, Rgb colour) {
    (void)printLike;
    if (!CranePosed(c)) return NotPosedError();
    const LatticeCranePoints& q = c.Model->Lattice;
    const Point4 F1 = TablePoint(q.UpperWorksPage, 1), F2 = TablePoint(q.UpperWorksPage, 2),
                 F3 = TablePoint(q.UpperWorksPage, 3), F4 = TablePoint(q.UpperWorksPage, 4);
    // The wedge's top: Q1 and Q3 the raised front edge, Q2 and Q4 where it
    // meets the frame's top behind it.
    const Point4 Q1 = q.UpperNoseTopRightPage, Q2 = q.UpperNoseBaseLeftPage,
                 Q3 = q.UpperNoseTopLeftPage, Q4 = q.UpperNoseBaseRightPage;
    // x and z of a, y of b.
    auto xzy = [](const Point4& a, const Point4& b) { return Point4{a.x, b.y, a.z, 1.0f}; };
    const Rgb lineColour = c.LatticeCraneColor;
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        // F1 and F3 set the height of the first four corners, F2 and F4 that of the last four.
        Status s = CadAddBox(&t, F1, xzy(F2, F1), xzy(F4, F3), F3, xzy(F1, F2), F2, F4, xzy(F3, F4),
                             lineColour);
        // The wedge is a box too: its first four corners are the frame's end face at F1 and F4,
        // the last four the nose points in matching order.
        if (s) s = CadAddBox(&t, xzy(F4, F3), F1, F4, xzy(F1, F2), Q1, Q3, Q4, Q2, lineColour);
        return s;
    }
    t.DrawWidth = 1.0f;
    if (viewMode == kElevationViewMode) {
        t.Line(F1.x, F1.y, F2.x, F2.y, lineColour);
        t.Line(F2.x, F2.y, F3.x, F3.y, lineColour);
        t.Line(F3.x, F3.y, F4.x, F4.y, lineColour);
        // The wedge's two sides, then its front, then its top.
        Status s = PartPolygon4(t, w, viewMode, F1, Q3, Q2, xzy(F1, Q2), colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, F4, Q4, Q1, xzy(F4, Q1), colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, F1, xzy(F4, F1), Q1, Q3, colour, false);
        if (s) s = PartPolygon4(t, w, viewMode, Q1, Q4, Q2, Q3, colour, false);
        return s;
    }
    // From above, frame and wedge merge into one quad, from the raised front edge back to F2 and
    // F3.
    return PartPolygon4(t, w, viewMode, Q1, F3, F2, Q3, colour, false);
}

} // namespace veltrano
