#pragma once
// The cranes on one site measured against each other: every solid a crane's
// parts, hoist lines and load were measured as against every solid of every
// other crane, exactly, so two booms crossing read 0 whatever their width.
// Each pair's or each crane's nearest line is drawn and recorded; both parts
// of a colliding pair are drawn in the part colour.
#include "collision/collision_state.h"
#include "collision/site_measure.h"

#include <vector>

namespace veltrano {

struct CraneLineFlags {
    bool lines = true, text = true;
};

struct CraneToCraneInputs {
    int CraneCount = 1;
    std::vector<CraneLineFlags> Flags; // 1-based
    // False for a crane whose parts were not all measured: distances to it
    // would read wider than they are.
    std::vector<bool> Complete; // 1-based
    bool LinesToAllCranes = false;
    Rgb LineColour = 0;
    bool Metric = false;
};

struct CraneToCraneResult {
    bool collided = false;
    std::vector<float> nearest; // 1-based clearance to the nearest crane, feet
    std::vector<bool> known;    // 1-based: nearest is a true figure
};

// The solids kept for crane k: its parts, its recorded segments and its load.
std::vector<ConvexShape> CraneSolids(const CollisionState& s, int crane);

CraneToCraneResult CheckCraneToCrane(CollisionState& s, const MeasureInputs& in,
                                     const CraneToCraneInputs& c);

} // namespace veltrano
