/*
 * Fills one procedure record for crane type 226, its traits together with its set-up, kinematics
 * and drawing functions, and hands it to the registry.
 */
#include "models/telescopic_crawler/model226.h"

namespace veltrano {

void RegisterCraneType226() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType226;
    p.Traits = {.Telescopic = true,
                .Crawler = true,
                .AdjustTool = AdjustToolRule::TelescopicFixedJibKept,
                .FixedJibOffsetParameter = true,
                .PartTest = PartTestRule::Telescopic,
                .Extent = ExtentRule::CrawlerTracks,
                .SearchKeys = SearchKeyRule::TelescopicFixedJib,
                .ParamBoxes = ListParamBoxes({0, 4}, {15})};
    p.Setup = &BuildModel226;
    p.Kinematics = &PoseModel226;
    // True because PoseModel226 itself runs BuildModel226, unless the set-up is kept, before it
    // reads the model.
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane226;
    RegisterCraneType(p);
}

} // namespace veltrano
