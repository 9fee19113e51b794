#include "site/scene_items.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "geometry/view_state.h"
#include "scene/hook_load.h"
#include "scene/primitives.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/scene_order.h"

namespace veltrano {

namespace {

void DrawHook(DrawingTarget* target, bool printLike) {
    WindowValues w;
    SetupDrawingScale(target, printLike, w);
    const Rgb hook = IsLatticeType(craneData().CraneTypeCode) ? prefs().LatticeCraneColor
                                                              : prefs().TelescopicCraneColor;
    if (auto& hookAndLines = sceneServices().DrawHookAndLines)
        hookAndLines(target, view().ViewMode, hook);
}

void DrawTheLoad(DrawingTarget* target, bool printLike) {
    WindowValues w;
    SetupDrawingScale(target, printLike, w);
    bool drawn = false;
    (void)DrawLoad(target, printLike, w, false, drawn);
}

} // namespace

void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool,
                        std::int16_t) {
    // With several cranes, and in plan, the scene update draws each crane's
    // hook and load itself.
    if (!target || view().ViewMode != kElevationView || scene().CraneCount != 1) return;
    // The elevation order says whether the hook and the load lie behind the
    // crane (painted first, covered by it) or in front of it; the two of them
    // in their own order.
    const SceneOrder& order = sceneOrder();
    const bool hookHere = (order.HookBeforeCrane != 0) == beforeCrane;
    const bool loadHere = (order.LoadBeforeCrane != 0) == beforeCrane;
    if (order.HookBeforeLoad) {
        if (hookHere) DrawHook(target, printLike);
        if (loadHere) DrawTheLoad(target, printLike);
    } else {
        if (loadHere) DrawTheLoad(target, printLike);
        if (hookHere) DrawHook(target, printLike);
    }
}

void InstallSiteSceneServices() {
    sceneServices().DrawJobsiteObjects = [](DrawingTarget* target, bool beforeCrane, bool printLike,
                                            bool noClear, std::int16_t craneNumber) {
        DrawJobsiteObjects(target, beforeCrane, printLike, noClear, craneNumber);
    };
    InstallSceneOrderServices();
}

} // namespace veltrano
