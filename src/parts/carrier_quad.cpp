#include "parts/carrier_quad.h"

#include "parts/part_pen.h"
#include "scene/primitives.h"

#include <algorithm>
#include <array>

namespace veltrano {

namespace {

// The black edges of the box seen from the side: the top and bottom edges
// from the first and last of the four upright edges Q1 (x2, y2, z1), Q2 (x2,
// y1, z2), Q3 (x1, y2, z2), Q4 (x1, y1, z1), and the upright edges but the
// one farthest back (the largest page z; of equal ones the first).
void ElevationEdges(DrawingTarget& t, const std::array<Point4, 4>& Q) {
    const double top = Q[0].y, bottom = Q[3].y;
    for (std::size_t k = 1; k < 4; ++k)
        t.Line(Q[0].x, top, Q[k].x, top, kBlack);
    for (std::size_t k = 0; k < 3; ++k)
        t.Line(Q[3].x, bottom, Q[k].x, bottom, kBlack);
    std::size_t hidden = 0;
    for (std::size_t k = 1; k < 4; ++k)
        if (Q[k].z > Q[hidden].z) hidden = k;
    for (std::size_t k = 0; k < 4; ++k)
        if (k != hidden) t.Line(Q[k].x, top, Q[k].x, bottom, kBlack);
}

} // namespace

Status DrawCarrierQuad(const CraneTypeContext& c, DrawingTarget& t, bool printLike, const Point4& a,
                       const Point4& b, Rgb colour, bool outline) {
    if (!c.Model) return NotPosedError();
    const Matrix4& m = c.Model->Matrices.CarrierMatrix();
    auto page = [&](float x, float y, float z) {
        return TransformToPage(m, {x, y, z, 1.0f}, c.Origin);
    };
    // Corners 1-4 at a's height, 5-8 at b's, each four going round the box
    // as the CAD box takes them (first, second, fourth, third).
    std::array<Point4, 8> k{};
    std::size_t n = 0;
    for (float y : {a.y, b.y})
        for (float x : {a.x, b.x})
            for (float z : {a.z, b.z})
                k[n++] = page(x, y, z);
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        return CadAddBox(&t, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], colour);
    }
    t.DrawWidth = 1.0f;
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    const bool elevation = c.ViewMode == kElevationViewMode;
    const Status s =
        PartFilledSolid(t, c.ViewMode, w, k, colour, outline && !elevation ? 1.0f : 0.0f, kBlack);
    if (!s || !outline || !elevation) return s;
    const std::array<Point4, 4> Q = {page(b.x, b.y, a.z), page(b.x, a.y, b.z), page(a.x, b.y, b.z),
                                     page(a.x, a.y, a.z)};
    const auto [lo, hi] = std::minmax({Q[0].x, Q[1].x, Q[2].x, Q[3].x});
    if (Q[0].y == Q[3].y || lo == hi) return s; // a box of no side has no edges to show
    ElevationEdges(t, Q);
    return s;
}

} // namespace veltrano
