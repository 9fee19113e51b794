#pragma once
// Finding what a crane drawer sent to a recording target: the lines between
// two page points and the filled boxes between two corners.
#include "geometry/matrix4.h"
#include "scene/recording_target.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace veltrano::test {

// Index of the first line from `from` on between the two page points (either
// way round), in the colour when one is given, or -1. Elevation compares the
// points' (x, y), plan their (x, z).
inline int LineIndex(const RecordingTarget& target, bool elevation, const Point4& a,
                     const Point4& b, std::optional<Rgb> colour = {}, int from = 0) {
    auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
    const double ay = elevation ? a.y : a.z, by = elevation ? b.y : b.z;
    for (std::size_t i = static_cast<std::size_t>(from); i < target.primitives.size(); ++i) {
        const RecordedPrimitive& p = target.primitives[i];
        if (p.kind != PrimitiveKind::Line || (colour && p.colour != *colour)) continue;
        const bool fwd =
            near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
        const bool back =
            near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
        if (fwd || back) return static_cast<int>(i);
    }
    return -1;
}

inline int LineCount(const RecordingTarget& target, bool elevation, const Point4& a,
                     const Point4& b, std::optional<Rgb> colour = {}) {
    int n = 0;
    for (int i = LineIndex(target, elevation, a, b, colour); i >= 0;
         i = LineIndex(target, elevation, a, b, colour, i + 1))
        ++n;
    return n;
}

// Index of the first filled box in the colour between the (x, y) of two page
// points, or -1.
inline int FilledBoxIndex(const RecordingTarget& target, const Point4& a, const Point4& b,
                          Rgb colour) {
    for (std::size_t i = 0; i < target.primitives.size(); ++i) {
        const RecordedPrimitive& p = target.primitives[i];
        if (p.kind == PrimitiveKind::Box && p.filled && p.colour == colour &&
            std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
            std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01)
            return static_cast<int>(i);
    }
    return -1;
}

// The filled boxes of the colour whose top edge lies at page y, in drawing
// order: index and page x of the centre.
inline std::vector<std::pair<int, double>> FilledBoxesAtTop(const RecordingTarget& target,
                                                            Rgb colour, double y) {
    std::vector<std::pair<int, double>> out;
    for (std::size_t n = 0; n < target.primitives.size(); ++n) {
        const RecordedPrimitive& p = target.primitives[n];
        if (p.kind == PrimitiveKind::Box && p.filled && p.colour == colour &&
            std::fabs(p.ys[0] - y) < 0.01)
            out.emplace_back(static_cast<int>(n), (p.xs[0] + p.xs[1]) / 2.0);
    }
    return out;
}

// How many primitives of the kind were drawn in the colour.
inline int PrimitiveCount(const RecordingTarget& target, PrimitiveKind kind, Rgb colour) {
    int n = 0;
    for (const RecordedPrimitive& p : target.primitives)
        n += p.kind == kind && p.colour == colour;
    return n;
}

} // namespace veltrano::test
