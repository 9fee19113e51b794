#include "models/lattice136_139/model136.h"

namespace veltrano {

void RegisterCraneType136() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType136;
    p.Setup = &BuildModel136;
    p.Kinematics = &PoseModel136;
    p.Draw = &DrawCrane136;
    RegisterCraneType(p);
}

} // namespace veltrano
