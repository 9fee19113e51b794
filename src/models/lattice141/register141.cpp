#include "models/lattice141/model141.h"

namespace veltrano {

namespace {

// A mast that stood upright or lay level, or outrigger values the carrier
// could not use.
std::string Warnings141(const CraneTypeContext& c) {
    return Crane141Warning(*c.Model, *c.Lift);
}

} // namespace

void RegisterCraneType141() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType141;
    p.Traits = {.Lattice = true,
                .Carrier = true,
                .CarrierBlock = 200,
                .LuffingJib = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeLuffingJib,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .CounterweightRadiusParameters = true,
                .PartTest = PartTestRule::Lattice141,
                .Extent = ExtentRule::CarrierSuperlift,
                .SearchKeys = SearchKeyRule::LatticeLuffingJib,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4, 6, 10, 18}, {5})};
    p.Setup = &BuildModel141;
    p.Kinematics = &PoseModel141;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane141;
    p.Warnings = &Warnings141;
    RegisterCraneType(p);
}

} // namespace veltrano
