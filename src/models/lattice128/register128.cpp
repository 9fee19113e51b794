#include "models/lattice128/model128.h"

namespace veltrano {

namespace {

// The set-up's messages, one a line.
std::string Warnings128(const CraneTypeContext& c) {
    return OneMessageALine(Crane128Warnings(*c.Model));
}

} // namespace

void RegisterCraneType128() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType128;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .FixedJibBracedFromBoomHead = true,
                .HoistsFromLuffingJibHead = true,
                .AdjustTool = AdjustToolRule::LatticeFixedLength,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::Lattice128,
                .Extent = ExtentRule::CounterweightRing,
                .SearchKeys = SearchKeyRule::Lattice128,
                .SidePanelShiftA = 27,
                .SidePanelShiftB = 22,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({6}, {5})};
    p.Setup = &BuildModel128;
    p.Kinematics = &PoseModel128;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane128;
    p.Warnings = &Warnings128;
    RegisterCraneType(p);
}

} // namespace veltrano
