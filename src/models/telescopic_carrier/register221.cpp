/*
 * Fills one record for crane type 221, its traits beside its set-up, pose and draw functions, and
 * passes it to RegisterCraneType once it is filled.
 */
#include "models/telescopic_carrier/model221.h"

namespace veltrano {

void RegisterCraneType221() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType221;
    // JibStrutAtEntry157 names the dimension entry into which BuildModel221 writes a positive jib
    // backstay length before scaling.
    p.Traits = {.Telescopic = true,
                .Carrier = true,
                .AdjustTool = AdjustToolRule::TelescopicFixedJib,
                .FixedJibOffsetParameter = true,
                .PartTest = PartTestRule::Telescopic,
                .TeleLatticeJib = TeleLatticeJibRule::Telescopic221,
                .Extent = ExtentRule::TelescopicCarrier,
                .JibStrutAtEntry157 = true,
                .SearchKeys = SearchKeyRule::TelescopicFixedJib,
                .Telescoping = TelescopingRule::FourSections,
                .SetUpByFixedJibOffset = true,
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4}, {0, 5, 15})};
    p.Setup = &BuildModel221;
    p.Kinematics = &PoseModel221;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane221;
    RegisterCraneType(p);
}

} // namespace veltrano
