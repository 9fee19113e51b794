#pragma once
// The site-object drawer: paints the job site's objects into one target in
// the current view, back to front along the scene order (elevation) or the
// plan order, with the load and the hook of a single crane at their own
// places among them. The scene update calls it once before each crane (in
// plan only before the first) and once after the last one; the collision
// display calls it to redraw one object alone in a highlight colour.
#include "scene/drawing_target.h"
#include "scene/scene_state.h"
#include "scene/text_layout.h"
#include "site/site_objects.h"

#include <cstdint>
#include <functional>

namespace veltrano {

struct CraneTypeContext;
struct PreferencesState;
struct PrintFontState;
struct SceneOrder;
struct ViewState;

// Draws the hook and hoist lines of the crane posed in the context.
using SiteHookDrawer = std::function<void(const CraneTypeContext& crane, DrawingTarget&,
                                          std::int16_t viewMode, Rgb colour)>;

// What a site drawing reads besides the site, its cranes and their order:
// the view it draws in, the info-box font of texts without a font of their
// own, the crane colours of a hook drawn without its own context, the
// target's line-width factor, the drawer of the hook (none: no hook is
// drawn) and what long labels are broken into lines by.
struct SiteDrawValues {
    const ViewState& view;
    const PrintFontState& fonts;
    const PreferencesState& preferences;
    float lineWidthFactor = 1.0f;
    const SiteHookDrawer* hookDrawer = nullptr;
    LabelWrapMeasures labelMeasures{};
};

struct SiteDrawRequest {
    DrawingTarget* target = nullptr;
    // The call made before the crane at place `craneSlot` of the crane order;
    // otherwise the call after the last crane.
    bool beforeCrane = false;
    bool printLike = false;
    // The target is not cleared by this call.
    bool keepContents = false;
    // Above 0: only this object is drawn, edged in `highlightColor`.
    std::int32_t singleObject = 0;
    Rgb highlightColor = 0;
    std::int16_t craneSlot = 1;
    // The selected crane posed from its own context, whose hook (and crane
    // colour) the call draws among the objects; null: the selected crane
    // through the program's hook drawer, in the preferences' colour.
    const CraneTypeContext* hookCrane = nullptr;
};

// What one call drew: how many objects, and before which slot of the order
// it drew the load and the hook (0: not drawn by this call).
struct SiteDrawReport {
    std::int32_t objectsDrawn = 0;
    std::int32_t loadAtSlot = 0;
    std::int32_t hookAtSlot = 0;
};

// Draws the objects of `site` with the cranes `cranes` on it, back to front
// by `order`: the load and the hook are those of their selected crane.
// Never fails to its caller: a step that fails leaves its piece undrawn and
// drawing goes on.
SiteDrawReport DrawJobsiteObjects(SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                                  const SiteDrawValues& values, const SiteDrawRequest& request);

// The role-2 measure of the crane's distance from the site origin along X
// takes the crane position: from 0 to the crane and its caption the length.
// The scene update does it once per scene for the current crane.
void UpdateSetupDimensions(SiteObjectsState& site, float cranePositionX);

// The red that marks selected objects.
inline constexpr Rgb kSelectionColor = RgbColor(255, 0, 0);

} // namespace veltrano
