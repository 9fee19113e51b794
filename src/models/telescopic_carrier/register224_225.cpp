/*
 * Registers two crane types in turn through one local record, which is filled and passed on for
 * type 224, then overwritten and passed on again for type 225.
 */
#include "models/telescopic_carrier/model224_225.h"

namespace veltrano {

void RegisterCraneTypes224And225() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType224;
    p.Traits = {.Telescopic = true,
                .Carrier = true,
                .AdjustTool = AdjustToolRule::TelescopicFixedJibAtZero,
                .FixedJibOffsetParameter = true,
                .PartTest = PartTestRule::Telescopic224,
                .TeleLatticeJib = TeleLatticeJibRule::Telescopic224,
                .Extent = ExtentRule::TelescopicCarrier,
                .SearchKeys = SearchKeyRule::TelescopicFixedJib,
                .Telescoping = TelescopingRule::SixSections,
                .FixedJibOnLuffingHeadSheaves = true,
                .SetUpByFixedJibOffset = true,
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4}, {5, 15})};
    // Shares its set-up code with BuildModel225, told apart by type code. Under 224 a fixed-jib
    // offset of 0 zeroes the luffing offset, which a range of P 10 to Q 60 then raises to 10.
    p.Setup = &BuildModel224;
    p.Kinematics = &PoseModel224;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane224;
    RegisterCraneType(p);
    p.CraneTypeCode = kCraneType225;
    // Assigning Traits whole returns those set for type 224 but not named here, such as
    // FixedJibOffsetParameter, to their defaults; setting members singly would carry them over.
    p.Traits = {.Telescopic = true,
                .Carrier = true,
                .LuffingJib = true,
                .AdjustTool = AdjustToolRule::TelescopicLuffingJibHeld,
                .JibFileGivesK = true,
                .PartTest = PartTestRule::Telescopic224,
                .TeleLatticeJib = TeleLatticeJibRule::Telescopic225,
                .Extent = ExtentRule::TelescopicCarrier,
                .SearchKeys = SearchKeyRule::Telescopic225,
                .Telescoping = TelescopingRule::SixSections,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.JibStrut = true, .SecondJibStrut = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4, 9}, {})};
    p.Setup = &BuildModel225;
    p.Kinematics = &PoseModel225;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane225;
    RegisterCraneType(p);
}

} // namespace veltrano
