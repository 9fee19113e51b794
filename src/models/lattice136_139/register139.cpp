#include "models/lattice136_139/model139.h"

#include "models/lattice136_139/model136.h"

namespace veltrano {

namespace {

// Outrigger values of the configuration the carrier could not use.
std::string Warnings139(const CraneTypeContext& c) {
    return Crane136CornerValueWarning(*c.Lift);
}

} // namespace

void RegisterCraneType139() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType139;
    p.Traits = {.Lattice = true,
                .Carrier = true,
                .CarrierBlock = 100,
                .LuffingJib = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeLuffingJib,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::Lattice139,
                .PartOptionFromEntry81 = true,
                .Extent = ExtentRule::LatticeCarrier,
                .SearchKeys = SearchKeyRule::LatticeLuffingJib,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.JibStrut = true, .JibStrutFromJib = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4, 6}, {5})};
    p.Setup = &BuildModel139;
    p.Kinematics = &PoseModel139;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane139;
    p.Warnings = &Warnings139;
    RegisterCraneType(p);
}

} // namespace veltrano
