#include "models/lattice136_139/model136.h"

namespace veltrano {

namespace {

// Outrigger values of the configuration the carrier could not use.
std::string Warnings136(const CraneTypeContext& c) {
    return Crane136CornerValueWarning(*c.Lift);
}

} // namespace

void RegisterCraneType136() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType136;
    p.Traits = {.Lattice = true,
                .Carrier = true,
                .CarrierBlock = 100,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeFixedLength,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::LatticeCarrier,
                .Extent = ExtentRule::LatticeCarrier,
                .SearchKeys = SearchKeyRule::LatticeFixedJib,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4, 6}, {5})};
    p.Setup = &BuildModel136;
    p.Kinematics = &PoseModel136;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane136;
    p.Warnings = &Warnings136;
    RegisterCraneType(p);
}

} // namespace veltrano
