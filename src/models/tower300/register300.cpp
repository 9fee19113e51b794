#include "models/tower300/model300.h"

#include "models/tower300/draw300.h"

namespace veltrano {

void RegisterCraneType300() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType300;
    p.Setup = &BuildModel300;
    p.Kinematics = &PoseModel300;
    p.Draw = &DrawCrane300;
    RegisterCraneType(p);
}

} // namespace veltrano
