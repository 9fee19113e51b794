#include "models/lattice136_139/model136.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// Outrigger values of the configuration the carrier could not use.
std::string Warnings136(const CraneTypeContext& c) {
    return Crane136CornerValueWarning(*c.Lift);
}

} // namespace

void RegisterCraneType136() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::LatticeCarrier, false, PartTestRule::LatticeCarrier);
    RegisterLatticeCraneType(kCraneType136, t, &BuildModel136, &PoseModel136, &DrawCrane136,
                             &Warnings136);
}

} // namespace veltrano
