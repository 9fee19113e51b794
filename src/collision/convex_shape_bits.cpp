// A shape compared with another bit for bit, and written as the bytes of a
// key that tell two shapes apart exactly when the comparison does.
#include "collision/clearance_kernel.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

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

namespace {

// Writes the bytes of `v` at `at` and moves past them.
template <class T> void Put(char*& at, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(at, &v, sizeof v);
    at += sizeof v;
}

// The count, then the elements (as AppendList writes them).
template <class T> void PutList(char*& at, const std::vector<T>& v) {
    Put(at, v.size());
    if (!v.empty()) std::memcpy(at, v.data(), v.size() * sizeof(T));
    at += v.size() * sizeof(T);
}

} // namespace

void ConvexShape::AppendBits(std::string& out) const {
    // The bytes are counted first and written in one go into room taken at
    // once: the same bytes as appending each value in turn.
    std::size_t bytes = sizeof kind_ + sizeof dimension_ + sizeof measurable_ +
                        sizeof(std::size_t) + vertices_.size() * sizeof(Vec3) +
                        sizeof(std::size_t) + sizeof(std::size_t) +
                        edges_.size() * sizeof(edges_[0]) + 7 * sizeof(Vec3) + 4 * sizeof(double);
    for (const Face& f : faces_)
        bytes += sizeof(std::size_t) + f.loop.size() * sizeof(int) + sizeof(Vec3) + sizeof(double);
    const std::size_t start = out.size();
    out.resize(start + bytes);
    char* at = out.data() + start;
    Put(at, kind_);
    Put(at, dimension_);
    Put(at, measurable_);
    PutList(at, vertices_);
    Put(at, faces_.size());
    for (const Face& f : faces_) {
        PutList(at, f.loop);
        Put(at, f.normal);
        Put(at, f.offset);
    }
    PutList(at, edges_);
    for (const Vec3& v : {axisA_, axisB_, axisDir_, crossU_, crossV_, lower_, upper_})
        Put(at, v);
    for (double d : {radius_, radiusV_, tolerance_, allowance_})
        Put(at, d);
}

} // namespace veltrano
