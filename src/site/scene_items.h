#pragma once
// The site-object pass of the scene update, installed into the scene
// services: the site drawer (site/site_drawer.h) and the scene orders.
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

// `beforeCrane`: the call made before the crane at place `craneSlot`;
// otherwise the call after the last crane.
void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                        std::int16_t craneSlot, std::int32_t singleObject = 0,
                        Rgb highlightColor = 0);

// Installs the pass into the scene services; again after every reset.
void InstallSiteSceneServices();

} // namespace veltrano
