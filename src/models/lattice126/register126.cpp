#include "models/lattice126/model126.h"
#include "models/lattice_registration.h"

namespace veltrano {

void RegisterCraneType126() {
    CraneTypeTraits t =
        LatticeCraneTraits(ExtentRule::CrawlerTracks, false, PartTestRule::Lattice126);
    t.SidePanelShiftA = -56;
    t.SidePanelShiftB = -66;
    RegisterLatticeCraneType(kCraneType126, t, &BuildModel126, &PoseModel126, &DrawCrane126);
}

} // namespace veltrano
