#include "cranedata/crane_types.h"

#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"

namespace veltrano {

namespace {
bool In(std::int16_t t, int lo, int hi) {
    return t >= lo && t <= hi;
}
} // namespace

bool IsKnownCraneType(std::int16_t t) {
    return In(t, 101, 113) || In(t, 126, 131) || t == 136 || In(t, 139, 141) || In(t, 201, 204) ||
           t == 221 || In(t, 223, 226) || t == 229 || t == 300;
}

bool IsLatticeType(std::int16_t t) {
    return In(t, 101, 113) || In(t, 126, 131) || t == 136 || In(t, 139, 141) || t == 300;
}

bool IsTelescopicType(std::int16_t t) {
    return In(t, 201, 204) || t == 221 || In(t, 223, 226) || t == 229;
}

bool IsCrawlerType(std::int16_t t) {
    return In(t, 101, 103) || t == 105 || t == 106 || In(t, 109, 113) || In(t, 126, 131) ||
           t == 226 || t == 229;
}

bool PosesByWorkingBoomLength(std::int16_t t) {
    return t == 221 || In(t, 223, 226) || t == 229;
}

bool IsLuffingJibType(std::int16_t t) {
    switch (t) {
    case 109:
    case 129:
    case 130:
    case 131:
    case 139:
    case 141:
    case 203:
    case 223:
    case 225:
    case 229:
    case 300:
        return true;
    default:
        return false;
    }
}

bool HasTowerLengthList(std::int16_t t) {
    switch (t) {
    case 103:
    case 112:
    case 127:
    case 130:
    case 140:
    case 141:
        return true;
    default:
        return false;
    }
}

bool HasExtraConfigList(std::int16_t t) {
    return t == 108 || t == 110 || t == 113;
}

CraneFileLayout LayoutOfType(std::int16_t t) {
    if (!IsKnownCraneType(t)) return CraneFileLayout::Unknown;
    if (IsLuffingJibType(t))
        return HasTowerLengthList(t) ? CraneFileLayout::LuffingTowerList : CraneFileLayout::Luffing;
    if (HasTowerLengthList(t)) return CraneFileLayout::TowerList;
    if (HasExtraConfigList(t)) return CraneFileLayout::ExtraList;
    return CraneFileLayout::Plain;
}

bool IsRoughTerrainModel(std::int16_t t) {
    if (t == 202 || t == 204) return true;
    if (t != 221 && !In(t, 223, 225)) return false;
    const std::vector<float>& scaled = craneModel().ScaledDimensions;
    const std::vector<float>& dims = selectedCraneData().DimensionVector;
    const bool scaled140 = scaled.size() > 140 && scaled[140] != 0.0f;
    const bool noDim36 = dims.size() <= 36 || dims[36] == 0.0f;
    return scaled140 || noDim36;
}

} // namespace veltrano
