#include "models/lattice127/model127.h"

namespace veltrano {

void RegisterCraneType127() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType127;
    p.Setup = &BuildModel127;
    p.Kinematics = &PoseModel127;
    p.Draw = &DrawCrane127;
    RegisterCraneType(p);
}

} // namespace veltrano
