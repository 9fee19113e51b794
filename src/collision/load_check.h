#pragma once
// The plain load on the hook (a box or an upright cylinder) measured against
// the site objects as the solid the lift view draws, wherever it hangs or was
// set down and at any site rotation.
#include "collision/part_solid.h"

namespace veltrano {

// Lowers DistLoadToObject with its ends. A colliding load is outlined in the
// part colour; the objects it comes within the clearance of in the object
// colour. Not checked (with the reason) when the load is hidden or has a
// size that is 0, negative or not a number. A rigged load is measured part
// by part (CheckRiggedLoadCollisions).
CheckResult CheckLoadCollisions(CollisionState& s, const MeasureInputs& in,
                                const PartLoadInputs& load, const SiteObjectsState& objects,
                                SiteSolidCache& cache);

// Keeps the plain load that hangs from crane `crane` among that crane's part
// solids, so the other cranes are measured against it; nothing with one
// crane, a hidden load or a rigged one.
void KeepLoadWithCrane(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                       int crane);

} // namespace veltrano
