#pragma once
// How thick a line is taken to be, in the one place the drawings and the
// clearances read it from.
//
// The 3-D view draws every line (hoist lines and falls, lattice chords and
// lacing, the job site's line objects and lattice boxes) as a tube of
// kDrawnLineRadiusFeet, whatever the zoom or the line weight. A clearance
// reads the distance d between the nearest pieces as sqrt(d^2 - r^2) with r
// = kClearanceRuleRadiusFeet, and never wider than d less the drawn radius
// of each line of the pair, so that no figure is wider than the gap between
// the surfaces the 3-D view draws.

namespace veltrano {

inline constexpr double kDrawnLineRadiusFeet = 0.2;
inline constexpr float kClearanceRuleRadiusFeet = 0.5f;

} // namespace veltrano
