// A shape compared with another bit for bit, and written as the bytes of a
// key that tell two shapes apart exactly when the comparison does.
#include "collision/clearance_kernel.h"

#include "collision/key_bytes.h"

#include <bit>
#include <cstdint>

namespace veltrano {

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBits(const Vec3& a, const Vec3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

} // namespace

bool ConvexShape::SameAs(const ConvexShape& o) const {
    if (kind_ != o.kind_ || dimension_ != o.dimension_ || measurable_ != o.measurable_ ||
        vertices_.size() != o.vertices_.size() || faces_.size() != o.faces_.size() ||
        edges_ != o.edges_)
        return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        if (!SameBits(vertices_[i], o.vertices_[i])) return false;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const Face &f = faces_[i], &g = o.faces_[i];
        if (f.loop != g.loop || !SameBits(f.normal, g.normal) || !SameBits(f.offset, g.offset))
            return false;
    }
    return SameBits(axisA_, o.axisA_) && SameBits(axisB_, o.axisB_) &&
           SameBits(axisDir_, o.axisDir_) && SameBits(crossU_, o.crossU_) &&
           SameBits(crossV_, o.crossV_) && SameBits(radius_, o.radius_) &&
           SameBits(radiusV_, o.radiusV_) && SameBits(lower_, o.lower_) &&
           SameBits(upper_, o.upper_) && SameBits(tolerance_, o.tolerance_) &&
           SameBits(allowance_, o.allowance_);
}

// Every member below is written; a member added to the shape must be added
// here and to SameAs.
static_assert(sizeof(ConvexShape) == 2 * sizeof(double) + 3 * 3 * sizeof(std::size_t) +
                                         5 * sizeof(Vec3) + 2 * sizeof(double) + 2 * sizeof(Vec3) +
                                         2 * sizeof(double),
              "a new member of ConvexShape must be written by AppendBits");

void ConvexShape::AppendBits(std::string& out) const {
    AppendBytes(out, kind_);
    AppendBytes(out, dimension_);
    AppendBytes(out, measurable_);
    AppendList(out, vertices_);
    AppendBytes(out, faces_.size());
    for (const Face& f : faces_) {
        AppendList(out, f.loop);
        AppendBytes(out, f.normal);
        AppendBytes(out, f.offset);
    }
    AppendList(out, edges_);
    for (const Vec3& v : {axisA_, axisB_, axisDir_, crossU_, crossV_, lower_, upper_})
        AppendBytes(out, v);
    for (double d : {radius_, radiusV_, tolerance_, allowance_})
        AppendBytes(out, d);
}

} // namespace veltrano
