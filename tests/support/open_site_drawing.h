#pragma once
// The site drawer and the scene orders on the open project's site, cranes and
// depth order, in the program's view, info-box font, preferences and line
// widths, its hook drawn by the scene's drawer: as the lift view's scene
// update calls them.
#include "site/site_drawer.h"

namespace veltrano {

SiteDrawReport DrawOpenProjectSite(const SiteDrawRequest& request);
void BuildOpenProjectSceneOrder(DrawingTarget* target);
void BuildOpenProjectPlanOrder();

} // namespace veltrano
