#include "site/scene_items.h"

#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"
#include "site/site_objects.h"

namespace veltrano {

namespace {

SiteDrawRequest SiteRequest(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                            std::int16_t craneSlot, std::int32_t singleObject, Rgb highlightColor) {
    SiteDrawRequest r;
    r.target = target;
    r.beforeCrane = beforeCrane;
    r.printLike = printLike;
    r.keepContents = noClear;
    r.craneSlot = craneSlot;
    r.singleObject = singleObject;
    r.highlightColor = highlightColor;
    return r;
}

} // namespace

void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                        std::int16_t craneSlot, std::int32_t singleObject, Rgb highlightColor) {
    DrawJobsiteObjects(SiteRequest(target, beforeCrane, printLike, noClear, craneSlot, singleObject,
                                   highlightColor));
}

void InstallSiteSceneServices() {
    sceneServices().DrawJobsiteObjects = [](SiteObjectsState& site, SceneState& cranes,
                                            SceneOrder& order, const SiteDrawRequest& request) {
        (void)DrawJobsiteObjects(site, cranes, order, request);
    };
    InstallSceneOrderServices();
}

} // namespace veltrano
