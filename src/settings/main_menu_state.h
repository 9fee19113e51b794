#pragma once
// Program-wide values that the main menu's start-up, its start screens and
// the outrigger folder settle.
#include <cstdint>
#include <string>

namespace veltrano {

struct MainMenuState {
    // The release notes are shown on the start screens; saved as "Show Release Notes".
    bool ShowReleaseNotes = false;
    // First line of "optimize.ini" in the data folder; kept for the run.
    std::int16_t OptimizeNumberValue = 0;
    // Root of the outrigger data folder, or the folder in which the last
    // requested outrigger-load file was found (ending in "/").
    std::string OutriggerDir;
    // "Ignore Data If Data Exists" (an item this edition hides).
    bool DontUseData = false;
};

MainMenuState& mainMenuState();
void ResetMainMenuState();

} // namespace veltrano
