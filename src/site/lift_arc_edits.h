#pragma once
// Editing the swing arcs of a crane: a new arc where the boom points, the
// counterweight's tail swing, a tower crane's jib reach, removing one, and
// the radius typed in the display unit.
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

// Removes arc `index` (0-based); false when there is none.
bool RemoveLiftArc(std::vector<LiftArc>& arcs, int index);

// A radius typed in the display unit (metres when metric), in feet; nothing
// for an empty or non-numeric entry or a negative radius.
std::optional<float> ArcRadiusFromEntry(const std::string& entry, bool metric);
// Sets the radius, and the first label too when it showed the old radius.
void SetArcRadius(LiftArc& arc, float radiusFeet);

} // namespace veltrano
