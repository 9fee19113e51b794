#include "site/scene_items.h"

#include "scene/scene_hooks.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"

namespace veltrano {

void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                        std::int16_t craneSlot, std::int32_t singleObject, Rgb highlightColor) {
    SiteDrawRequest r;
    r.target = target;
    r.beforeCrane = beforeCrane;
    r.printLike = printLike;
    r.keepContents = noClear;
    r.craneSlot = craneSlot;
    r.singleObject = singleObject;
    r.highlightColor = highlightColor;
    DrawJobsiteObjects(r);
}

void InstallSiteSceneServices() {
    sceneServices().DrawJobsiteObjects = [](DrawingTarget* target, bool beforeCrane, bool printLike,
                                            bool noClear, std::int32_t single, Rgb highlight,
                                            std::int16_t craneSlot) {
        DrawJobsiteObjects(target, beforeCrane, printLike, noClear, craneSlot, single, highlight);
    };
    InstallSceneOrderServices();
}

} // namespace veltrano
