#include "models/telescopic_carrier/model224_225.h"

namespace veltrano {

void RegisterCraneTypes224And225() {
    CraneTypeProcedures p;
    p.CraneTypeCode = kCraneType224;
    p.Setup = &BuildModel224;
    p.Kinematics = &PoseModel224;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane224;
    RegisterCraneType(p);
    p.CraneTypeCode = kCraneType225;
    p.Setup = &BuildModel225;
    p.Kinematics = &PoseModel225;
    p.KinematicsSetsUp = true;
    p.Draw = &DrawCrane225;
    RegisterCraneType(p);
}

} // namespace veltrano
