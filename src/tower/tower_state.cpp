/*
 * Holds the single TowerState that towerState() hands out by reference; ResetTowerData renews the
 * base choice and base list but leaves the section lengths alone.
 */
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
    g_tower.TowerBaseIndex = 0;
    g_tower.TowerBaseConfigFile.clear();
    g_tower.TowerBaseCount = 0;
    g_tower.TowerBaseDescriptions.assign(1, std::string());
    g_tower.TowerBaseHiddenFlags.assign(1, 0);
    g_tower.TowerBaseListConfigFile.clear();
}

} // namespace veltrano
