#include "models/lattice129/model129.h"

namespace veltrano {

void RegisterCraneType129() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType129;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .LuffingJib = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .BoomHeadLacedByEntry103 = true,
                .AdjustTool = AdjustToolRule::LatticeLuffingJib,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::Lattice129,
                .Extent = ExtentRule::CrawlerTracks,
                .ExtendedDimensionCounts = {114, 0},
                .SearchKeys = SearchKeyRule::LatticeLuffingJib,
                .SidePanelShiftA = -26,
                .SidePanelShiftB = -30,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.JibStrut = true, .JibStrutFromJib = true, .Body = true},
                .ParamBoxes = ListParamBoxes({4, 6}, {5})};
    p.Setup = &BuildModel129;
    p.Kinematics = &PoseModel129;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane129;
    RegisterCraneType(p);
}

} // namespace veltrano
