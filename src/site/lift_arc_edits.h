#pragma once
// Editing the swing arcs of a crane: a new arc where the boom points, the
// counterweight's tail swing, a tower crane's jib reach, removing one, and
// the radius typed in the display unit.
#include "geometry/tower_points.h"
#include "scene/lift_arc.h"
#include "util/app_error.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// The plan direction the boom points in: 360 - (swing + carrier), degrees.
float BoomPlanDirection(float swingAngle, float carrierAngle);

// A new arc at the load radius, starting and ending where the boom points,
// black, 1 wide, labelled with its radius.
LiftArc NewLiftArc(float loadRadius, float swingAngle, float carrierAngle, float hookHeight);

// The half circle behind the crane at the tail-swing radius.
void SetArcAsCounterweight(LiftArc& arc, float radius, float swingAngle, float carrierAngle);
// The full circle of a tower crane's jib reach.
void SetArcAsMaxRadius(LiftArc& arc, float radius);

// A tower crane's jib reach in feet: the plan distance (x and z) from its
// slewing centre to the end of its jib, the outer section's when it has one
// (`outerJibLength` of 0.1 ft or more), as the last pose put them on the page,
// times the drawing scale. Nothing when the reach is not a finite number
// above 0 (an unposed model).
std::optional<float> TowerJibReach(const TowerModel& tower, float outerJibLength,
                                   double drawingScale);

// Removes arc `index` (0-based); false when there is none.
bool RemoveLiftArc(std::vector<LiftArc>& arcs, int index);

// A radius typed in the display unit (metres when metric), in feet; nothing
// for an empty or non-numeric entry or a negative radius.
std::optional<float> ArcRadiusFromEntry(const std::string& entry, bool metric);
// Sets the radius, and the first label too when it showed the old radius.
void SetArcRadius(LiftArc& arc, float radiusFeet);

} // namespace veltrano
