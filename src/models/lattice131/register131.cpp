/*
 * Enters crane type 131 in the registry with its traits and its set-up, kinematics, drawing and
 * warning functions.
 */
#include "models/lattice131/model131.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// The set-up's messages, one a line.
std::string Warnings131(const CraneTypeContext& c) {
    // The list is empty while GeometryValid is false, so messages need a successful set-up first.
    return OneMessageALine(Crane131Warnings(*c.Model));
}

} // namespace

void RegisterCraneType131() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CounterweightRing, true, PartTestRule::Lattice131);
    // Matches PoseModel131, which composes the fixed jib's frame on the luffing jib's tip frame.
    t.LuffingHeadJibOnLuffingTip = true;
    t.SidePanelShiftA = 38;
    t.SidePanelShiftB = 30;
    RegisterLatticeCraneType(kCraneType131, t, &BuildModel131, &PoseModel131, &DrawCrane131,
                             &Warnings131);
}

} // namespace veltrano
