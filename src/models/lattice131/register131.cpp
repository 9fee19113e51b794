#include "models/lattice131/model131.h"

namespace veltrano {

void RegisterCraneType131() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType131;
    p.Setup = &BuildModel131;
    p.Kinematics = &PoseModel131;
    p.Draw = &DrawCrane131;
    RegisterCraneType(p);
}

} // namespace veltrano
