#pragma once
// What the crane road keeps of a tower crane's configuration choice.
#include <cstdint>
#include <vector>

namespace veltrano {

struct TowerState {
    std::int16_t TowerBaseIndex = 0; // 0 = the standard base, no base file
    float TrolleyDistance = 0;       // hoist point along the jib, feet
    std::vector<std::int16_t> TowerWorkingArray{0};
};

TowerState& towerState();
void ResetTowerState();
// The tower's working array back to the single element 0.
void ResetTowerData();

} // namespace veltrano
