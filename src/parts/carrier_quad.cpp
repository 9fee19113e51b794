#include "parts/carrier_quad.h"

#include "parts/part_pen.h"
#include "scene/primitives.h"

#include <array>

namespace veltrano {

Status DrawCarrierQuad(const CraneTypeContext& c, DrawingTarget& t, bool printLike, const Point4& a,
                       const Point4& b, Rgb colour, bool outline) {
    if (!c.Model) return NotPosedError();
    const Matrix4& m = c.Model->Matrices.CarrierMatrix();
    std::array<Point4, 8> k{};
    std::size_t n = 0;
    for (float y : {a.y, b.y})
        for (float x : {a.x, b.x})
            for (float z : {a.z, b.z})
                k[n++] = TransformToPage(m, {x, y, z, 1.0f}, c.Origin);
    if (IsCadTarget(&t))
        return CadAddBox(&t, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], colour);
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    return PartFilledSolid(t, c.ViewMode, w, k, colour, outline ? 1.0f : 0.0f, kBlack);
}

} // namespace veltrano
