/*
 * Registers crane type 223, a telescopic carrier crane with a luffing jib, by filling one record
 * with traits and functions before the RegisterCraneType call.
 */
#include "models/telescopic_carrier/model223.h"

namespace veltrano {

void RegisterCraneType223() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType223;
    // No fixed-jib offset trait is named, although BuildModel223 accepts a fixed jib: it takes
    // that jib's length from J and its angle from F.
    p.Traits = {.Telescopic = true,
                .Carrier = true,
                .LuffingJib = true,
                .AdjustTool = AdjustToolRule::TelescopicLuffingJib,
                .PartTest = PartTestRule::Telescopic223,
                .TeleLatticeJib = TeleLatticeJibRule::Telescopic223,
                .Extent = ExtentRule::TelescopicCarrier,
                .SearchKeys = SearchKeyRule::TelescopicLuffingJib,
                .Telescoping = TelescopingRule::FourSections,
                .SetUpByLuffingOffset = true,
                .SearchRear = {.JibStrut = true},
                .ParamBoxes = ListParamBoxes({1, 2, 3, 4}, {})};
    p.Setup = &BuildModel223;
    p.Kinematics = &PoseModel223;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane223;
    RegisterCraneType(p);
}

} // namespace veltrano
