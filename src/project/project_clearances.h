#pragma once
// The clearances of a lift project's cranes, measured from the document
// handed in: its cranes on the site, in turn, through the steps given.
#include "collision/collision_check.h"
#include "project/lift_context.h"
#include "project/lift_project.h"

#include <span>
#include <vector>

namespace veltrano {

// MeasureClearances over the project's cranes; reads nothing else of the
// project, nor anything of the program's.
ClearanceResults MeasureClearances(const LiftProject& project, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured = {});

// What the cranes of lift contexts are measured with besides their
// contexts: the collision values (clearance, object margin, colours), the
// units of the labels, the lift view's line-width factor, the target
// colliding parts and clearance lines are drawn on (none draws nothing) and
// whether the objects' bounds pre-filter the measuring (the results are the
// same either way).
struct ClearanceSettings {
    CollisionValues Collision;
    bool Metric = false;
    float LineWidthFactor = 1;
    DrawingTarget* Target = nullptr;
    bool UsePrefilter = true;
    CanvasFont LabelFont{}; // the clearance labels'
};

// The program's clearance settings, on the lift view's target `liftView`.
ClearanceSettings ProgramClearanceSettings(DrawingTarget* liftView);

// The program's values a redraw's check of `project` reads besides its
// steps: the collision values, the project's cranes, the units, whether
// warnings sound and the labels' font.
ClearanceCheckValues ProgramClearanceCheckValues(const LiftProject& project);

// Plays the collision warning the user chose, when it is a WAV file.
void PlayCollisionWarning();

// The contexts of every crane of `project`, crane 1 first.
std::vector<LiftContext> CraneContextsOf(LiftProject& project, const LiftSettings& settings);

// The steps of each crane's pass from its context (crane i is cranes[i - 1],
// all of one project): the crane posed with its own crane data and its
// context's settings as selecting it poses it, its hoist point chosen and its
// load hung as the lift view does; then its drawn parts, hoist lines and load
// measured against its context's site, with the solids of check.Cache
// brought up to the site once a crane. No crane is selected and no
// preference is read or changed: the lacing is drawn on the drawing's own
// target. A context that names no crane fails its steps.
CollisionCheckSteps ContextCollisionCheckSteps(std::span<const LiftContext> cranes,
                                               const ClearanceSettings& settings,
                                               ClearanceCheck& check);

// Measures the cranes of `cranes` (those of one project, crane 1 first;
// `currentCrane` the project's current one) in check.State with their
// context steps, drawing their clearance lines on settings.Target as the
// redraw's check does, and returns their clearances (MeasureClearances).
// Writes the cranes' records (their pose, model state, hoist point and
// load's place, as posing them does) and check.State, nothing else.
ClearanceResults MeasureClearances(std::span<const LiftContext> cranes, int currentCrane,
                                   const ClearanceSettings& settings, ClearanceCheck& check);

// The steps of the open project's cranes, each from its context
// (ProgramLiftSettings, ProgramClearanceSettings on the lift view's target
// `liftView`), measuring in check.State with the solids of check.Cache;
// `usePrefilter` false measures every object (the results are the same).
// The steps hold the contexts; no crane is selected.
CollisionCheckSteps ProgramCollisionCheckSteps(DrawingTarget* liftView, ClearanceCheck& check,
                                               bool usePrefilter = true);

// The whole check of a redraw (CheckCollisions) on the program's values and
// the open project's cranes, through `steps` or the open project's own.
bool CheckCollisions(DrawingTarget* liftView, const CollisionCheckSteps& steps,
                     ClearanceCheck& check);
bool CheckCollisions(DrawingTarget* liftView, ClearanceCheck& check);

// The clearance check of a lift-view redraw (CheckCollisions on the
// program's values, through `steps`), its results kept in the open project
// `project`, which then announces ProjectPart::Clearances to the windows
// that show them. Returns false, announcing nothing, when checking is off.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView,
                            const CollisionCheckSteps& steps);
// The same with each crane of the project measured from its context
// (ProgramLiftSettings, ProgramClearanceSettings): no crane is selected.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView);

} // namespace veltrano
