#include "models/tower300/model300.h"

namespace veltrano {

void RegisterCraneType300() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType300;
    p.Setup = &BuildModel300;
    p.Kinematics = &PoseModel300;
    // Drawn by its own drawer once the tower's part drawers exist; until then
    // the hook, the load and the lift values are shown without the tower.
    p.Draw = nullptr;
    RegisterCraneType(p);
}

} // namespace veltrano
