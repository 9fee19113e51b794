/*
 * Fills one procedure record for crane type 229, whose traits mark a luffing jib and its strut,
 * and hands it to the registry.
 */
#include "models/telescopic_crawler/model229.h"

namespace veltrano {

void RegisterCraneType229() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType229;
    p.Traits = {.Telescopic = true,
                .Crawler = true,
                .LuffingJib = true,
                .AdjustTool = AdjustToolRule::TelescopicLuffingJib,
                .FixedJibOffsetParameter = true,
                .PartTest = PartTestRule::Telescopic,
                .Extent = ExtentRule::CrawlerTracks,
                .SearchKeys = SearchKeyRule::TelescopicLuffingJib,
                .SearchRear = {.JibStrut = true},
                .ParamBoxes = ListParamBoxes({4, 9}, {0, 5, 15})};
    p.Setup = &BuildModel229;
    p.Kinematics = &PoseModel229;
    // PoseModel229 runs BuildModel229 itself or, on a kept set-up, only turns the jib again, so a
    // new luffing angle needs no separate set-up call.
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane229;
    RegisterCraneType(p);
}

} // namespace veltrano
