/*
 * Registers type 128 by joining the shared lattice traits, adjusted for this type, with its
 * set-up, kinematics, drawer and warning text.
 */
#include "models/lattice128/model128.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// The set-up's messages, one a line.
std::string Warnings128(const CraneTypeContext& c) {
    // The context must hold a model; while its geometry is not valid, the list joined here is
    // empty.
    return OneMessageALine(Crane128Warnings(*c.Model));
}

} // namespace

void RegisterCraneType128() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CounterweightRing, false, PartTestRule::Lattice128);
    // These settings go on top of the shared lattice traits, so they must precede the registration
    // call.
    t.FixedJibBracedFromBoomHead = true;
    t.HoistsFromLuffingJibHead = true;
    t.SearchKeys = SearchKeyRule::Lattice128;
    t.SidePanelShiftA = 27;
    t.SidePanelShiftB = 22;
    RegisterLatticeCraneType(kCraneType128, t, &BuildModel128, &PoseModel128, &DrawCrane128,
                             &Warnings128);
}

} // namespace veltrano
