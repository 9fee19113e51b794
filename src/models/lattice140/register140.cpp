#include "models/lattice140/model140.h"

namespace veltrano {

namespace {

// A mast that could not lean over the counterweight, or outrigger values
// the carrier could not use.
std::string Warnings140(const CraneTypeContext& c) {
    return Crane140Warning(*c.Model, *c.Lift);
}

} // namespace

void RegisterCraneType140() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType140;
    p.Traits = {.Lattice = true,
                .Carrier = true,
                .CarrierBlock = 200,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeFixedLength,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .CounterweightRadiusParameters = true,
                .PartTest = PartTestRule::Lattice140,
                .Extent = ExtentRule::CarrierSuperlift,
                .SearchKeys = SearchKeyRule::LatticeFixedJib,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4, 6, 10, 18}, {5})};
    p.Setup = &BuildModel140;
    p.Kinematics = &PoseModel140;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane140;
    p.Warnings = &Warnings140;
    RegisterCraneType(p);
}

} // namespace veltrano
