#include "cranedata/chart_lookups.h"

#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "util/number_text.h"

namespace veltrano {

void ClampLuffingJibAngle() {
    auto& cd = craneData();
    const auto& p = cd.ConfigurationParameters;
    if (!(p.Q > 0)) return;
    cd.LuffingOffsetMin = p.P;
    cd.LuffingOffsetMax = p.Q;
    if (cd.LuffingOffset > p.Q) cd.LuffingOffset = p.Q;
    if (cd.LuffingOffset < p.P) cd.LuffingOffset = p.P;
}

int GetWorkingArea() {
    const auto& cd = craneData();
    if (cd.ConfigurationParameters.R != 0) return cd.ConfigurationParameters.R;
    const std::string t = ToLowerAscii(cd.WorkingArea);
    auto has = [&t](const char* s) { return t.find(s) != std::string::npos; };
    if (has("over front") || has("over end")) return 1;
    if (has("over rear")) return 2;
    if (has("side") && !has("rear")) return 3;
    if (has("side") && has("rear")) return 4;
    return 0;
}

void OrientCraneForChart() {
    auto& p = pose();
    switch (GetWorkingArea()) {
    case 1:
    case 5:
        if (p.CarrierAngle != 0) p.CarrierAngle = p.SwingAngle = 0;
        break;
    case 2:
    case 4:
        if (p.CarrierAngle != 180) p.CarrierAngle = p.SwingAngle = 180;
        break;
    case 3:
        if (p.CarrierAngle != 270) {
            p.CarrierAngle = 270;
            p.SwingAngle = 90;
        }
        break;
    default:
        break;
    }
}

} // namespace veltrano
