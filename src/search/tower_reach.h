#pragma once
// Whether a tower crane (type 300) can hang its hook at a search row's
// radius as the lift view poses it: the mast upright, the row's jib at its
// offset from the tower head and the trolley run along the jib within its
// range. A row the trolley cannot bring to its radius cannot be posed as
// listed, and the search rejects it as beyond reach.
#include "search/rejection_tests.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// The radii the hook hangs at from the mast axis, feet, with the trolley at
// either end of its range along a jib of `jibLength` at `jibOffset` degrees
// (measured from upright, as the tower's pose reads its jib offset). Min is
// 0 when the hook passes over the mast axis on the way.
struct TowerReach {
    double Min = 0, Max = 0;
};
TowerReach TowerReachOf(const std::vector<float>& dimensions, float jibLength, float jibOffset);

// True when the tower reaches `radius`: within TowerReachOf's range.
bool TowerReaches(const std::vector<float>& dimensions, float jibLength, float jibOffset,
                  float radius);
// The same for the range worked out beforehand.
bool TowerReachHolds(const TowerReach& reach, float radius);

// A row's pose result for the search: a tower row posed by the search's
// geometry whose radius the tower itself cannot reach (its listed jib and
// the pose's jib offset) is BeyondReach; any other result, and every row of
// another crane type, is returned as it is.
PoseResult TowerReachChecked(std::int16_t typeCode, const std::vector<float>& dimensions,
                             float jibLength, const RowPose& pose, PoseResult posed);
// The same where the chart already knows whether its type is a tower.
PoseResult TowerReachCheckedWhen(bool tower, const std::vector<float>& dimensions, float jibLength,
                                 const RowPose& pose, PoseResult posed);

} // namespace veltrano
