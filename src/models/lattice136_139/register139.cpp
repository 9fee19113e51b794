/*
 * Registers crane type 139 with its traits and its build, pose and draw functions; its warning
 * text comes from type 136's check of the corner values.
 */
#include "models/lattice136_139/model139.h"

#include "models/lattice136_139/model136.h"
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

// Outrigger values of the configuration the carrier could not use.
std::string Warnings139(const CraneTypeContext& c) {
    return Crane136CornerValueWarning(*c.Lift);
}

} // namespace

void RegisterCraneType139() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::LatticeCarrier, true, PartTestRule::Lattice139);
    t.PartOptionFromEntry81 = true;
    // Assigning the whole struct resets the members not named here to their defaults.
    t.SearchRear = {.JibStrut = true, .JibStrutFromJib = true};
    RegisterLatticeCraneType(kCraneType139, t, &BuildModel139, &PoseModel139, &DrawCrane139,
                             &Warnings139);
}

} // namespace veltrano
