#include "search/tower_reach.h"

#include "geometry/angles.h"
#include "models/tower300/model300.h"
#include "parts/tower_dims300.h"
#include "scene/crane_type_registry.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

TowerReach TowerReachOf(const std::vector<float>& dimensions, float jibLength, float jibOffset) {
    // No outer jib section: the search rates the jib alone.
    const TowerTrolleyRange range = TrolleyRange300(dimensions, jibLength, 0.0f);
    const auto entry = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return i < dimensions.size() ? static_cast<double>(dimensions[i]) : 0.0;
    };
    const Dims300 feet{entry};
    // The hoist point hangs the trolley's depth below the jib; the jib's
    // foot stands out from the mast axis. Out from the axis the hook lies
    // at sin(offset) per foot of trolley travel.
    const double off = DegToRad(static_cast<double>(jibOffset));
    const double s = std::sin(off);
    const double c = std::cos(off) * feet.TrolleyDepth() + feet.JibFootOut();
    const double tMin = range.Min, tMax = std::max(range.Min, range.Max);
    const double a = s * tMin + c, b = s * tMax + c;
    TowerReach r;
    r.Max = std::max(std::abs(a), std::abs(b));
    r.Min = (a < 0) != (b < 0) ? 0.0 : std::min(std::abs(a), std::abs(b));
    return r;
}

bool TowerReaches(const std::vector<float>& dimensions, float jibLength, float jibOffset,
                  float radius) {
    return TowerReachHolds(TowerReachOf(dimensions, jibLength, jibOffset), radius);
}

bool TowerReachHolds(const TowerReach& r, float radius) {
    // The trolley run stops a hair inside a radius it reaches, so a radius a
    // thousandth of a foot beyond the jib's end is held there, short of it:
    // rated at the shorter radius, never at a longer one. None is allowed
    // inside the least distance, where the hook would hang beyond the radius.
    constexpr double kBeyondEnd = 1e-3;
    const double R = radius;
    return R >= r.Min && R <= r.Max + kBeyondEnd;
}

PoseResult TowerReachChecked(std::int16_t typeCode, const std::vector<float>& dimensions,
                             float jibLength, const RowPose& pose, PoseResult posed) {
    return TowerReachCheckedWhen(CraneTraitsOf(typeCode).Tower, dimensions, jibLength, pose, posed);
}

PoseResult TowerReachCheckedWhen(bool tower, const std::vector<float>& dimensions, float jibLength,
                                 const RowPose& pose, PoseResult posed) {
    if (!tower || posed != PoseResult::Posed) return posed;
    return TowerReaches(dimensions, jibLength, pose.JibOffset, pose.Radius)
               ? posed
               : PoseResult::BeyondReach;
}

} // namespace veltrano
