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

// A named group of N points: model points written by a set-up (w = 1, in the
// frame of the part that carries them) and page points by the kinematics.
// Index k - 1 holds point k.
template <std::size_t N> struct PointGroup {
    std::array<Point4, N> Model{};
    std::array<Point4, N> Page{};
};

// The head sheaves the hoist line runs over, written by every crane type's
// set-up (model) and kinematics (page) and read by the hoist-point choice, the
// hook and hoist-line drawing and the head-sheave drawers.
struct HoistSheavePoints {
    // Centres of sheaves 1 and 2 of the working head: the jib tip when a jib is
    // fitted, else the boom head.
    PointGroup<2> HeadSheavePoints;
    // Centres of the two sheaves of the main-boom head, placed only when a jib
    // is fitted.
    PointGroup<2> BoomHeadSheavePoints;
    // Where a single hoist line leaves sheave 2 of each head, one sheave radius
    // out along the boom's plan direction (page).
    Point4 HeadLinePoint;
    Point4 BoomHeadLinePoint;
};

struct CranePoints {
    Point4 CraneCentrePagePoint;
    // Ten corners of the box at the tip of the outermost extended section: in
    // the boom's frame as the set-up writes them, and on the page as the
    // kinematics moves them. Kept apart, so a set-up run on its own never
    // leaves model points where page points are read.
    std::array<Point4, 10> HookBlockBoxModelPoints{};
    std::array<Point4, 10> HookBlockBoxPagePoints{};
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
