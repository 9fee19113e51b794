#include "models/lattice130/model130.h"

namespace veltrano {

namespace {

// A tower too short to lean over the counterweight, stood upright.
std::string Warnings130(const CraneTypeContext& c) {
    return MastUprightWarning130(*c.Model);
}

} // namespace

void RegisterCraneType130() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType130;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .LuffingJib = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeLuffingJib,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .CounterweightRadiusParameters = true,
                .PartTest = PartTestRule::Lattice130,
                .Extent = ExtentRule::CrawlerSuperlift,
                .ExtendedDimensionCounts = {175, 189},
                .SearchKeys = SearchKeyRule::LatticeLuffingJib,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({4, 6, 10, 18}, {5})};
    p.Setup = &BuildModel130;
    p.Kinematics = &PoseModel130;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane130;
    p.Warnings = &Warnings130;
    RegisterCraneType(p);
}

} // namespace veltrano
