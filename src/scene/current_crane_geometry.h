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
#include <functional>

namespace veltrano {

// The source of the lift view's values the current crane is posed with. The
// lift view sits above the scene, so the shell installs it; without it the
// boom angle snaps, the hook is the lift view's first choice and there is no
// matting.
void SetLiftViewPoseSource(std::function<LiftViewPoseValues()> source);

// What the selected crane is posed with now: the crane data, the view, the
// preferences, the installed lift view's values, the site's pedestal height
// and the program's tip offset.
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

// Makes RefreshCraneGeometry (the chart lookups' and the capacity check's
// re-pose) pose the current crane, so that no capacity is rated at a radius an
// earlier pose left behind. Installed with the core scene services.
void InstallCraneGeometryRefresher();

} // namespace veltrano
