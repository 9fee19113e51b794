#include "models/lattice140/model140.h"

namespace veltrano {

void RegisterCraneType140() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType140;
    p.Setup = &BuildModel140;
    p.Kinematics = &PoseModel140;
    p.Draw = &DrawCrane140;
    RegisterCraneType(p);
}

} // namespace veltrano
