#include "models/lattice140/model140.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// A mast that could not lean over the counterweight, or outrigger values
// the carrier could not use.
std::string Warnings140(const CraneTypeContext& c) {
    return Crane140Warning(*c.Model, *c.Lift);
}

} // namespace

void RegisterCraneType140() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CarrierSuperlift, false, PartTestRule::Lattice140);
    RegisterLatticeCraneType(kCraneType140, t, &BuildModel140, &PoseModel140, &DrawCrane140,
                             &Warnings140);
}

} // namespace veltrano
