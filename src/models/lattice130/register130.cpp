#include "models/lattice130/model130.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// A tower too short to lean over the counterweight, stood upright.
std::string Warnings130(const CraneTypeContext& c) {
    return MastUprightWarning130(*c.Model);
}

} // namespace

void RegisterCraneType130() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CrawlerSuperlift, true, PartTestRule::Lattice130);
    t.ExtendedDimensionCounts = {175, 189};
    RegisterLatticeCraneType(kCraneType130, t, &BuildModel130, &PoseModel130, &DrawCrane130,
                             &Warnings130);
}

} // namespace veltrano
