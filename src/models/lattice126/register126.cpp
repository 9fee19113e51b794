#include "models/lattice126/model126.h"

namespace veltrano {

void RegisterCraneType126() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType126;
    p.Traits = {.Lattice = true,
                .Crawler = true,
                .ChordWidth = ChordWidthRule::LatticeThird,
                .AdjustTool = AdjustToolRule::LatticeFixedLength,
                .FixedJibOffsetParameter = true,
                .JibStrutParameter = true,
                .PartTest = PartTestRule::Lattice126,
                .Extent = ExtentRule::CrawlerTracks,
                .SearchKeys = SearchKeyRule::LatticeFixedJib,
                .SidePanelShiftA = -56,
                .SidePanelShiftB = -66,
                .SearchRear = {.Body = true},
                .ParamBoxes = ListParamBoxes({4, 6}, {5})};
    p.Setup = &BuildModel126;
    p.Kinematics = &PoseModel126;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane126;
    RegisterCraneType(p);
}

} // namespace veltrano
