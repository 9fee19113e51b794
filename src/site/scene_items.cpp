#include "site/scene_items.h"

#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"
#include "site/site_objects.h"

namespace veltrano {

void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                        std::int16_t craneSlot, std::int32_t singleObject, Rgb highlightColor) {
    DrawJobsiteObjects(SiteDrawRequest{.target = target,
                                       .beforeCrane = beforeCrane,
                                       .printLike = printLike,
                                       .keepContents = noClear,
                                       .singleObject = singleObject,
                                       .highlightColor = highlightColor,
                                       .craneSlot = craneSlot});
}

void InstallSiteSceneServices() {
    sceneServices().DrawJobsiteObjects = [](SiteObjectsState& site, SceneState& cranes,
                                            SceneOrder& order, const SiteDrawRequest& request) {
        (void)DrawJobsiteObjects(site, cranes, order, request);
    };
    InstallSceneOrderServices();
}

} // namespace veltrano
