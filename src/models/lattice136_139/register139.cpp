#include "models/lattice136_139/model139.h"

namespace veltrano {

void RegisterCraneType139() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType139;
    p.Setup = &BuildModel139;
    p.Kinematics = &PoseModel139;
    p.Draw = &DrawCrane139;
    RegisterCraneType(p);
}

} // namespace veltrano
