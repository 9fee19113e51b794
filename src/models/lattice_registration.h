#pragma once
// What the lattice crane types register alike: the traits their stand and
// their jib give them, and the entry of their procedures. Each type adds what
// is its own to the traits before it registers.
#include "scene/crane_type_registry.h"

#include <cstdint>

namespace veltrano {

// The traits of a lattice type on `stand` (its extent rule: crawler tracks, a
// crawler with superlift, a counterweight ring, a carrier of block 100 or a
// carrier of block 200 with superlift), with a luffing jib or a fixed jib,
// whose parts the clearance check measures by `partTest`: the chords a third
// of entry 36 wide; the configuration parameters F and N from the dimensions,
// W and Y too on a superlift stand, and the dialog's boxes of its stand; the
// adjust tool's rule and the search keys of its jib; the body behind the boom
// foot tested against the rear obstruction; and a luffing jib's offset
// setting the crane up again.
CraneTypeTraits LatticeCraneTraits(ExtentRule stand, bool luffingJib, PartTestRule partTest);

// Enters a lattice type whose kinematics opens with its set-up; `warnings`
// may be null.
void RegisterLatticeCraneType(std::int16_t craneTypeCode, const CraneTypeTraits& traits,
                              CraneModelProcedure setup, CraneModelProcedure kinematics,
                              CraneDrawProcedure draw, CraneWarningsProcedure warnings = nullptr);

} // namespace veltrano
