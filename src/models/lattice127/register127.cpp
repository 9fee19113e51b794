#include "models/lattice127/model127.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// A tower too short to lean over the counterweight, stood upright.
std::string Warnings127(const CraneTypeContext& c) {
    return MastUprightWarning(*c.Model);
}

} // namespace

void RegisterCraneType127() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CrawlerSuperlift, false, PartTestRule::Lattice127);
    t.ExtendedDimensionCounts = {175, 189};
    t.ExtendedFixedJibSheaves = true;
    RegisterLatticeCraneType(kCraneType127, t, &BuildModel127, &PoseModel127, &DrawCrane127,
                             &Warnings127);
}

} // namespace veltrano
