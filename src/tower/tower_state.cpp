#include "tower/tower_state.h"

namespace veltrano {

static TowerState g_tower;

TowerState& towerState() {
    return g_tower;
}
void ResetTowerState() {
    g_tower = TowerState{};
}
void ResetTowerData() {
    g_tower.TowerWorkingArray.assign(1, 0);
}

} // namespace veltrano
