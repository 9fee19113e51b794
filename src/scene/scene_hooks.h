#pragma once
// What the scene update asks of the areas drawn with it and of the windows
// that show it. Each service is installed by its area or window when that is
// built; one not installed is skipped, so a scene update with no target, or
// with only the core loaded, never reaches a window. The flags are the
// windows' own switches that the scene reads.
#include "scene/drawing_target.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veltrano {

struct Crane;
struct CraneTypeContext;
struct JobSpecification;
struct SceneDrawing;
struct SceneOrder;
struct SceneState;
struct SiteDrawRequest;
struct SiteObjectsState;

// The current crane's values that an area above the scene keeps in its own
// struct, carried between that struct and a crane's record: into the record
// when the current crane is stored (StoreCraneState), out of it when a crane
// is selected or a record's values are applied.
struct CraneValuesCarrier {
    // Copies the area's values into `record` (toRecord) or from it.
    std::function<void(Crane& record, bool toRecord)> Carry;
    // After a selected crane's values have arrived, before its files are
    // read: what the area works out again from them. May be left empty.
    std::function<void()> Selected;
};

struct SceneServices {
    // ---- job-site scene model
    // Each is handed the project drawn: its site, its cranes (posed last from
    // their own records) and the depth order it draws by.
    // Builds the elevation depth order of the site objects and the cranes
    // (and the cranes' PlanCraneOrder) into `order`.
    std::function<void(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                       DrawingTarget*)>
        BuildSceneOrder;
    // Orders the cranes and the site objects for the plan view.
    std::function<void(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order)>
        BuildPlanOrder;
    // The site objects before the crane at a place of the crane order, or
    // after the last one, as the request says.
    std::function<void(SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                       const SiteDrawRequest& request)>
        DrawJobsiteObjects;
    // Redraws the job-site rotation dialog's preview.
    std::function<void()> ShowRotatePreview;
    // ---- shared crane-part drawing
    // The hook and hoist lines of the crane posed in `crane`.
    std::function<void(const CraneTypeContext& crane, DrawingTarget&, std::int16_t viewMode,
                       Rgb colour)>
        DrawHookAndLines;
    // ---- cranes on the site
    // One carrier an area that keeps current-crane values of its own (the
    // job); none installed, those values stay where they are.
    std::vector<CraneValuesCarrier> CraneValuesCarriers;
    // ---- lift view
    // Crane `craneIndex` of `cranes` drawn, posed and selected among them.
    std::function<void(SceneState& cranes, std::int16_t craneIndex)> AutoSetLiftArcAngles;
    std::function<void()> ShowSectionLabels;
    // The lift view's tip-height and load-radius readouts, already formatted.
    std::function<void(const std::string& tipHeight, const std::string& loadRadius)>
        ShowLiftReadouts;
    // The lift view's c_just_erased flag.
    std::function<void()> MarkJustErased;
    // ---- loads and rigging
    // Hangs the rigged loads of the cranes drawn on their hooks among the
    // objects of their site, or takes them back after the cranes.
    std::function<void(SiteObjectsState& site, SceneState& cranes, JobSpecification& job,
                       bool afterCranes)>
        DrawRiggedLoad;
    // ---- capacity, outrigger loads, collisions
    std::function<void()> CheckCapacity;
    std::function<void()> UpdateOutriggerLoads;
    // Prints the pad loads of the last outrigger computation on the picture.
    std::function<void(DrawingTarget*)> PrintOutriggerLoads;
    // The clearance check, drawing on the lift view's own target.
    std::function<void(DrawingTarget*)> CheckCollisions;
    // ---- 3-D view
    std::function<void()> ClearCadView;
    std::function<void()> ShowCadView;
    // ---- the screen's mouse pointer: 11 hourglass, 0 default
    std::function<void(int)> SetMousePointer;
};

struct SceneWindowFlags {
    bool RotateDialogOpen = false;
    std::int16_t OutriggerWindowOpen = 0; // -1 while the outrigger-load window is open
    bool OutriggerLoadsInPlan = false;
    std::int16_t OriginAtCrane = 0;        // 1: Options > Origin > Crane
    std::int32_t SiteObjectUpperBound = 0; // upper bound of the site objects
};

SceneServices& sceneServices();
SceneWindowFlags& sceneWindowFlags();
void ResetSceneServices();

} // namespace veltrano
