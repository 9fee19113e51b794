#include "models/lattice131/model131.h"

namespace veltrano {

namespace {

// The set-up's messages, one a line.
std::string Warnings131(const CraneTypeContext& c) {
    return OneMessageALine(Crane131Warnings(*c.Model));
}

} // namespace

void RegisterCraneType131() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType131;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .LuffingJib = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .LuffingHeadJibOnLuffingTip = true,
                .AdjustTool = AdjustToolRule::LatticeLuffingJib,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::Lattice131,
                .Extent = ExtentRule::CounterweightRing,
                .SearchKeys = SearchKeyRule::LatticeLuffingJib,
                .SidePanelShiftA = 38,
                .SidePanelShiftB = 30,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({6}, {5})};
    p.Setup = &BuildModel131;
    p.Kinematics = &PoseModel131;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane131;
    p.Warnings = &Warnings131;
    RegisterCraneType(p);
}

} // namespace veltrano
