#pragma once
// Rigged-load parts on their cranes' hooks. Between scene updates the parts
// rest in load coordinates (feet, the hook point of their crane at the
// origin, Y up, not turned); a scene update places them on the hook, in site
// coordinates, before it draws and checks clearances, and takes them back
// after. Taking back restores the resting values exactly, so that no number
// of scene updates moves a part, and a save between updates stores them at
// rest.
#include "geometry/view_state.h"
#include "loads/rigged/rigged_load_site.h"

namespace veltrano {

// The hook point of a crane in site feet: its hoist-line point (drawing
// units) from the view's origin, times the drawing scale, at the hook
// height, turned with the job site.
struct RiggedLoadHookPoint {
    double x = 0, y = 0, z = 0;
};
RiggedLoadHookPoint HookPointOf(const RiggedLoadCraneHook& crane, const ViewState& view);
// The turn of a crane's load: its own angle while the load keeps its turn,
// else the carrier's, the swing's and its own together.
double LoadTurnOf(const RiggedLoadCraneHook& crane);

// remove false places every rigged-load part on the hook of its crane (an
// owner of 0 hangs from crane 1; a part of a crane not on the site stays
// where it is), turns it with its crane's load and paints a load body in
// its crane's load colour; remove true takes the parts placed back to
// their resting values, the colour kept. A second placing before taking
// back, or taking back what was not placed, does nothing.
void PlaceRiggedLoadOnHook(bool remove, RiggedLoadSite& site, const ViewState& view);
void PlaceRiggedLoadOnHook(bool remove);

// True between placing and taking back.
bool RiggedLoadPlacedOnHook();
// Forgets what was placed (a new job site).
void ResetRiggedLoadPlacement();

} // namespace veltrano
