#pragma once
// The program's current crane as a crane-type context: its dimension vector,
// pose, model tables and view, with the lift values copied from the crane
// data, the lift view and the job specification. The values a set-up or
// kinematics writes back (boom-angle limits, the cleared jib offset, the
// capped hook height) are stored again by StoreLiftValues.
#include "cranedata/data_messages.h"
#include "scene/crane_pose_inputs.h"
#include "scene/crane_type_registry.h"

#include <cstdint>

namespace veltrano {

// What the selected crane is posed with now: the crane data, the view, the
// preferences, the lift view's values of the open project's cranes
// (SceneState::LiftView), the site's pedestal height and the program's tip
// offset.
CranePoseSources CurrentPoseSources();
// The selected crane's context, CraneTypeContextOf(its record,
// CurrentPoseSources()). `lift` receives the copied lift values and must
// outlive the context.
CraneTypeContext CurrentCraneTypeContext(CraneLiftValues& lift);
// StoreLiftValues(lift, the selected crane's record).
void StoreLiftValues(const CraneLiftValues& lift);

// Poses the selected crane: PoseCrane(its record, CurrentPoseSources()).
// Returns, in order, what its type's model found to tell while posing and
// the crane's warnings, each once: the same warnings of the same crane file
// are not reported again until others were. Shows nothing.
Reported<Status> ComputeCraneGeometryReported();
// The command: ComputeCraneGeometryReported, its messages told.
Status ComputeCraneGeometry();
// Draws the current crane, posed by the last ComputeCraneGeometry, with the
// drawer of its type and the line-width factor of the target being drawn;
// returns what the drawer found to tell, and shows nothing.
Reported<Status> DrawCraneByTypeReported(DrawingTarget& target, bool printLike);
// The command: DrawCraneByTypeReported, its messages told.
Status DrawCraneByType(DrawingTarget& target, bool printLike);

} // namespace veltrano
