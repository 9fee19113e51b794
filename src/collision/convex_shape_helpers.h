#pragma once
// Small helpers the convex-shape measurements and the hull build share.
#include "collision/clearance_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace veltrano::shape_helpers {

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Coordinates beyond this are taken for damage: nothing is measured.
inline constexpr double kFarthest = 1e100;

inline Vec3 Normalized(Vec3 a) {
    const double l = Length(a);
    return l > 0 ? (1.0 / l) * a : Vec3{};
}

// A plane basis (u, v) with u x v = n.
inline void PlaneBasis(Vec3 n, Vec3& u, Vec3& v) {
    const Vec3 helper = std::fabs(n.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Normalized(Cross(helper, n));
    v = Cross(n, u);
}

// The first of the n points farthest from o.
inline std::size_t FarthestFrom(const Vec3* pts, std::size_t n, Vec3 o) {
    std::size_t best = 0;
    double far = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = Length(pts[i] - o);
        if (d > far) {
            far = d;
            best = i;
        }
    }
    return best;
}

// The tolerances of a point set whose bounds are `lo` and `hi`: `tol`
// relative to its extent, never below what rounding at its distance from the
// origin can make; a set within `thin` of a point, line or plane is kept as
// that.
struct SetTolerances {
    double tol = 0;
    double thin = 0;
};
inline SetTolerances TolerancesOf(Vec3 lo, Vec3 hi) {
    const double ext = Length(hi - lo);
    const double mag = std::max(Length(lo), Length(hi));
    const double rounding = 1e-14 * std::max(mag, ext);
    return {std::max(1e-10 * ext, rounding), std::max(1e-7 * ext, 100 * rounding)};
}

} // namespace veltrano::shape_helpers
