#include "site/scene_items.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/hook_load.h"
#include "scene/primitives.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"

namespace veltrano {

namespace {

void DrawHookThenLoad(DrawingTarget* target, bool printLike) {
    WindowValues w;
    SetupDrawingScale(target, printLike, w);
    const Rgb hook = IsLatticeType(craneData().CraneTypeCode) ? prefs().LatticeCraneColor
                                                              : prefs().TelescopicCraneColor;
    if (auto& hookAndLines = sceneServices().DrawHookAndLines)
        hookAndLines(target, view().ViewMode, hook);
    bool drawn = false;
    (void)DrawLoad(target, printLike, w, false, drawn);
}

} // namespace

void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool,
                        std::int16_t) {
    // With several cranes, and in plan, the scene update draws each crane's
    // hook and load itself.
    if (!target || view().ViewMode != kElevationView || scene().CraneCount != 1) return;
    const CranePose& p = pose();
    const float a =
        WrapAngle360(static_cast<float>(view().JobsiteRotation) - p.CarrierAngle - p.SwingAngle);
    // Hanging on the far side of the crane: painted first and covered by the
    // boom; on the near side: painted over the crane.
    const bool farSide = a < 180.0f;
    if (beforeCrane == farSide) DrawHookThenLoad(target, printLike);
}

void InstallSiteSceneServices() {
    sceneServices().DrawJobsiteObjects = [](DrawingTarget* target, bool beforeCrane, bool printLike,
                                            bool noClear, std::int16_t craneNumber) {
        DrawJobsiteObjects(target, beforeCrane, printLike, noClear, craneNumber);
    };
}

} // namespace veltrano
