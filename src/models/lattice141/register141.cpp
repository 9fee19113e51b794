#include "models/lattice141/model141.h"

namespace veltrano {

void RegisterCraneType141() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType141;
    p.Setup = &BuildModel141;
    p.Kinematics = &PoseModel141;
    p.Draw = &DrawCrane141;
    RegisterCraneType(p);
}

} // namespace veltrano
