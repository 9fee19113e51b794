/*
 * Adjusts the shared lattice-crane traits and registers them with this type's build, pose and draw
 * functions.
 */
#include "models/lattice129/model129.h"
#include "models/lattice_registration.h"

namespace veltrano {

void RegisterCraneType129() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CrawlerTracks, true, PartTestRule::Lattice129);
    // The pose reads entry 103 too: non-zero turns the luffing strut about the boom-head pivot.
    t.BoomHeadLacedByEntry103 = true;
    t.ExtendedDimensionCounts = {114, 0};
    t.SidePanelShiftA = -26;
    t.SidePanelShiftB = -30;
    t.SearchRear = {.JibStrut = true, .JibStrutFromJib = true, .Body = true};
    RegisterLatticeCraneType(kCraneType129, t, &BuildModel129, &PoseModel129, &DrawCrane129);
}

} // namespace veltrano
