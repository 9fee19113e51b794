#pragma once
// The points two segments may be nearest at, taken in one fixed order: the
// interior pair in closed form where the segments are not all but parallel,
// then each end against the other segment. Nearly parallel segments, whose
// closed form loses digits, still get the exact answer from one of their
// ends. Whoever takes the candidates keeps the first least of them.
#include "collision/clearance_kernel.h"

namespace veltrano::segment_pairs {

[[gnu::always_inline]] inline double Clamp01(double t) {
    if (!(t > 0)) return 0; // also NaN
    return t < 1 ? t : 1;
}

// Nearest point of segment a-b to p.
[[gnu::always_inline]] inline Vec3 NearestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const double l2 = Dot(ab, ab);
    if (l2 <= 0) return a;
    return a + Clamp01(Dot(p - a, ab) / l2) * ab;
}

// Calls consider(onFirst, onSecond) for each candidate pair of P0-P1 and
// Q0-Q1, in the order given.
template <class Consider>
[[gnu::always_inline]] inline void ForEachCandidate(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1,
                                                    Consider&& consider) {
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = Dot(d1, d1), e = Dot(d2, d2);
    if (a > 0 && e > 0) {
        const double b = Dot(d1, d2), c = Dot(d1, r), f = Dot(d2, r);
        const double denom = a * e - b * b;
        if (denom > 1e-12 * a * e) {
            double s = Clamp01((b * f - c * e) / denom);
            double t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
            consider(p0 + s * d1, q0 + t * d2);
        }
    }
    consider(p0, NearestOnSegment(p0, q0, q1));
    consider(p1, NearestOnSegment(p1, q0, q1));
    consider(NearestOnSegment(q0, p0, p1), q0);
    consider(NearestOnSegment(q1, p0, p1), q1);
}

} // namespace veltrano::segment_pairs
