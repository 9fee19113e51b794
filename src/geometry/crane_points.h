#pragma once
// The crane point table: every crane type writes the same part into the same
// group. Set-ups write model points (w = 1), kinematics page points.
#include "geometry/matrix4.h"

#include <array>
#include <cstdint>

namespace veltrano {

// A group kept as three parallel arrays: entry n is (X[n], Y[n], Z[n]).
template <std::size_t N> struct PointGroupXYZ {
    std::array<float, N> X{};
    std::array<float, N> Y{};
    std::array<float, N> Z{};
};

inline constexpr int kSectionTipPairs = 7; // base section and sections 1..6

struct CranePoints {
    Point4 CraneCentrePagePoint;
    // Ten corners of the box at the tip of the outermost extended section, in
    // the boom's frame until the kinematics moves them to the page.
    std::array<Point4, 10> HookBlockBoxModelPoints{};
    // Tip pairs of the base section (0) and of sections 1..6.
    std::array<std::array<Point4, 2>, kSectionTipPairs> SectionTipModelPoints{};
    // Four upper-works side panels, four corners each: the model points the
    // set-up writes and the page points the kinematics makes of them. Only the
    // panels in SidePanelsWritten belong to the crane posed (bit k-1 for
    // panel k); the others are not drawn.
    std::array<Point4, 16> SidePanelPoints{};
    std::array<Point4, 16> SidePanelPagePoints{};
    std::uint8_t SidePanelsWritten = 0;
    // The built-in crawler part; index 0 is point 1.
    std::array<Point4, 38> BuiltInPartVertices{};
    std::array<Point4, 2> BoomFootPinPagePoints{};
};

} // namespace veltrano
