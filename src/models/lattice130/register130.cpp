#include "models/lattice130/model130.h"

namespace veltrano {

void RegisterCraneType130() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType130;
    p.Setup = &BuildModel130;
    p.Kinematics = &PoseModel130;
    p.Draw = &DrawCrane130;
    RegisterCraneType(p);
}

} // namespace veltrano
