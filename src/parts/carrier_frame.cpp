/*
 * Draws the carrier's frame from twelve model points, which are first moved to the page with the
 * carrier matrix. A CAD target then gets faces and two lines, the elevation gets filled faces with
 * edges over them, and the plan gets edges followed by one or two quads. The hide and far-edge
 * flags affect the elevation alone. The crane must be posed beforehand, since both the points and
 * the matrix come from its model.
 */
#include "parts/carrier_frame.h"

#include "geometry/angles.h"
#include "parts/carrier_quad.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"

#include <utility>

namespace veltrano {

Status DrawCarrierFrame(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                        bool printLike, WindowValues& w, Rgb colour,
                        const std::array<Point4, 4>& top, const CarrierFrameFlags& f) {
    if (!c.Model) return NotPosedError();
    // K[1]..K[12]: the model points on the page.
    std::array<Point4, 13> K{};
    // A reference, so the loop writes w = 1 into the crane's own points; without it the matrix's
    // translation would not apply in full.
    std::array<Point4, 12>& model = c.Model->CarrierFrameModelPoints;
    const Matrix4& m = c.Model->Matrices.CarrierMatrix();
    for (std::size_t n = 0; n < 12; ++n) {
        model[n].w = 1.0f;
        // Numbers shift by one: K[1] is model[0] and K[12] is model[11].
        K[n + 1] = TransformToPage(m, model[n], c.Origin);
    }
    // A top without any extent in x means there is no frame, which counts as success. The test
    // precedes the width lookup, so a missing entry is no error then.
    if (top[0].x == top[1].x && top[1].x == top[2].x && top[2].x == top[3].x) return Status{};
    const CraneTypeTraits& type = CraneTraitsOf(c.CraneTypeCode);
    const bool carrierLattice = type.Carrier && type.Lattice;
    const Result<float> entry = ScaledEntry(c, carrierLattice ? 36 : 35);
    if (!entry) return entry.error();
    const float width = AtLeastOne(c.LineWidthFactor * *entry);

    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        Status s = CadAddFace(&t, K[5], K[3], K[4], K[6], colour, true, false);
        if (s) s = CadAddFace(&t, K[5], K[3], K[10], K[12], colour, false, false);
        if (s) s = CadAddFace(&t, K[4], K[11], K[9], K[2], colour, false, false);
        if (s) s = CadAddFace(&t, K[1], K[8], K[9], K[2], colour, false, false);
        if (s) s = CadAddFace(&t, K[3], K[4], K[11], K[10], colour, false, false);
        if (s) s = CadAddFace(&t, K[12], K[10], K[11], K[7], colour, false, true);
        if (s) s = CadAddLine(&t, K[12], K[8], colour);
        if (s) s = CadAddLine(&t, K[5], K[1], colour);
        return s;
    }
    using Edge = std::pair<int, int>;
    auto lines = [&](std::initializer_list<Edge> edges) {
        for (const Edge& e : edges) {
            const Point4& a = K[static_cast<std::size_t>(e.first)];
            const Point4& b = K[static_cast<std::size_t>(e.second)];
            t.Line(a.x, ViewY(viewMode, a), b.x, ViewY(viewMode, b), colour);
        }
    };
    auto fill = [&](int a, int b, int d, int e) {
        return PartPolygon4(t, w, viewMode, K[static_cast<std::size_t>(a)],
                            K[static_cast<std::size_t>(b)], K[static_cast<std::size_t>(d)],
                            K[static_cast<std::size_t>(e)], colour, false);
    };
    Status s;
    if (viewMode == kElevationViewMode) {
        SetupDrawingScale(&t, printLike, w);
        t.DrawWidth = 1.0f;
        if (!f.HideOuter && !f.FarEdgesOnly) s = fill(5, 3, 4, 6);
        if (s && !f.HideInner && !f.FarEdgesOnly) s = fill(12, 10, 11, 7);
        // Joins the outer and inner faces, so hiding either drops it. It is the one face still
        // filled with FarEdgesOnly.
        if (s && !f.HideOuter && !f.HideInner) s = fill(10, 12, 5, 3);
        if (!s) return s;
        // Set after the fills, so that the edges get the full width and lie on top.
        t.DrawWidth = width;
        if (!f.FarEdgesOnly && !f.HideOuter)
            lines({{2, 4}, {1, 5}, {2, 1}, {5, 3}, {5, 6}, {3, 4}});
        if (!f.FarEdgesOnly && !f.HideInner)
            lines({{9, 11}, {12, 8}, {12, 10}, {9, 8}, {12, 7}, {10, 11}});
        if (!f.FarEdgesOnly && !f.HideInner && !f.HideOuter)
            lines({{12, 5}, {10, 3}, {9, 2}, {1, 8}});
        // Does not look at the hide flags: these seven edges appear even when a side is hidden.
        if (f.FarEdgesOnly) lines({{1, 5}, {5, 3}, {12, 8}, {12, 10}, {12, 5}, {10, 3}, {1, 8}});
    } else {
        t.DrawWidth = width;
        lines({{2, 1}, {9, 8}, {1, 5}, {8, 12}, {5, 12}, {1, 8}, {2, 9}});
        // Takes the model points, not the page ones: model[8] and model[0] are K[9] and K[1].
        s = DrawCarrierQuad(c, t, printLike, model[8], model[0], colour, false);
        if (s && model[4].x > model[9].x)
            s = DrawCarrierQuad(c, t, printLike, model[4], model[9], colour, false);
    }
    t.DrawWidth = 1.0f;
    return s;
}

} // namespace veltrano
