#pragma once
// What the lift view's clearance check finds and keeps from one redraw to
// the next, apart from how it measures (collision/collision_check.h): the
// lift project holds one, so this stays light to include.
#include "collision/clearance_texts.h"
#include "collision/collision_state.h"
#include "collision/site_measure.h"

#include <string>
#include <vector>

namespace veltrano {

// What the last check found, per crane (1-based; element 0 holds nothing),
// with the notes the panel shows: objects left out and cranes that could not
// be checked.
struct ClearanceResults {
    std::vector<CraneClearanceResult> Cranes{CraneClearanceResult{}};
    bool Collided = false;
    // Two or more cranes were measured against each other without a failure.
    bool CranesCompared = false;
    std::vector<std::string> Notes;
    // The object notices the measurements named, at most the last 20: the
    // next check carries them on until the site names no bad object.
    std::vector<std::string> ObjectNotes;
    const CraneClearanceResult& Crane(int i) const;
};

// What the lift view's clearance check keeps from one redraw to the next:
// the results of the last check, which the clearance panel shows and whose
// object notes the next check carries on, and the state it measured in: the
// clearance lines it drew, which the printed page draws again, and the
// objects it has named as left out; and the site objects' solids as it last
// built them, which only speed the next check up.
struct ClearanceCheck {
    ClearanceResults Results;
    CollisionState State;
    SiteSolidCache Cache;
};

} // namespace veltrano
