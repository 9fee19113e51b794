#include "models/lattice141/model141.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// A mast that stood upright or lay level, or outrigger values the carrier
// could not use.
std::string Warnings141(const CraneTypeContext& c) {
    return Crane141Warning(*c.Model, *c.Lift);
}

} // namespace

void RegisterCraneType141() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CarrierSuperlift, true, PartTestRule::Lattice141);
    // The lift view runs no separate set-up for a new luffing offset; the
    // pose opens with one.
    t.SetUpByLuffingOffset = false;
    RegisterLatticeCraneType(kCraneType141, t, &BuildModel141, &PoseModel141, &DrawCrane141,
                             &Warnings141);
}

} // namespace veltrano
