#pragma once
// What the crane road keeps of a tower crane's configuration choice: the
// chosen base, the base files found for the configuration and the mast-section
// lengths read with it. Lives for the whole run; never stored in job files.
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct TowerState {
    // Number n of the chosen base file (".tw" + n); 0 = the standard base of
    // the configuration file, no base file.
    std::int16_t TowerBaseIndex = 0;
    // The configuration file the base was chosen for: a base applies to that
    // configuration only, never to another tower loaded later (a search, a
    // project's crane).
    std::string TowerBaseConfigFile;
    // Base files found by the last ListTowerBaseFiles.
    std::int16_t TowerBaseCount = 0;
    // Entry n: description and list flag of base file n (entry 0 unused). A
    // flag of 0 offers the base in the base list; any other value keeps it out.
    std::vector<std::string> TowerBaseDescriptions{std::string()};
    std::vector<std::int16_t> TowerBaseHiddenFlags{0};
    // The configuration the base list was made for.
    std::string TowerBaseListConfigFile;
    // Mast-section lengths of the section file in file order, feet; exactly
    // one entry of 0 when none was read.
    std::vector<float> TowerSectionLengths{0.0f};
    // The values after the lengths in the section file; nothing reads them.
    std::vector<float> TowerSectionExtraValues;
};

TowerState& towerState();
void ResetTowerState();
// Called by the crane library before it opens the tower configuration: the
// base choice and base list start afresh for the crane just chosen.
void ResetTowerData();

} // namespace veltrano
