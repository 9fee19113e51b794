#include "models/lattice127/model127.h"

namespace veltrano {

namespace {

// A tower too short to lean over the counterweight, stood upright.
std::string Warnings127(const CraneTypeContext& c) {
    return MastUprightWarning(*c.Model);
}

} // namespace

void RegisterCraneType127() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType127;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeFixedLength,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .CounterweightRadiusParameters = true,
                .PartTest = PartTestRule::Lattice127,
                .Extent = ExtentRule::CrawlerSuperlift,
                .ExtendedDimensionCounts = {175, 189},
                .SearchKeys = SearchKeyRule::LatticeFixedJib,
                .ExtendedFixedJibSheaves = true,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({4, 6, 10, 18}, {5})};
    p.Setup = &BuildModel127;
    p.Kinematics = &PoseModel127;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane127;
    p.Warnings = &Warnings127;
    RegisterCraneType(p);
}

} // namespace veltrano
