#include "models/lattice128/model128.h"

namespace veltrano {

void RegisterCraneType128() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType128;
    p.Setup = &BuildModel128;
    p.Kinematics = &PoseModel128;
    p.Draw = &DrawCrane128;
    RegisterCraneType(p);
}

} // namespace veltrano
