#pragma once
// The site-object pass of the scene update. The site's own objects are not
// drawn yet; what the pass does draw is the hook and the load of a single
// crane in elevation, which the scene order keeps as items of their own so
// that they are painted at their depth against the crane.
#include "scene/drawing_target.h"

#include <cstdint>

namespace veltrano {

// `beforeCrane`: the call made before crane `craneNumber` is drawn;
// otherwise the call after the last crane.
void DrawJobsiteObjects(DrawingTarget* target, bool beforeCrane, bool printLike, bool noClear,
                        std::int16_t craneNumber);

// Installs the pass into the scene services; again after every reset.
void InstallSiteSceneServices();

} // namespace veltrano
