#pragma once
// What the user chose for one crane: its configuration file and load chart,
// the type and description they give, and the lift values it is set up with
// (lengths, offsets, the limits the configuration allows, the hook height,
// the hook, a tower's base) and its configuration records.
// Each crane on the site holds its own in its record; craneChoice() is the
// selected crane's, read through the reader the scene installs with the open
// project's cranes (as attachedJib() is). What the files give for that choice
// (the lists, the dimensions, the loaded chart) is the crane's CraneData
// (cranedata/crane_data.h), kept with the choice in its record and read again
// on a selection. Lengths in feet, angles in degrees.
#include "cranedata/wizard_records.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct CraneChoice {
    std::string CurrentCraneFile; // the configuration file
    std::string CurrentChartFile; // the load chart
    std::int16_t CraneTypeCode = 0;
    std::string CurrentCraneDescription;
    float FixedJibLength = 0, BoomLength = 0, LuffingJibLength = 0;
    float FixedJibOffset = 0;
    float MinBoomLength = 0, MaxBoomLength = 0;
    float BoomAngleMin = 0, BoomAngleMax = 0;
    float LuffingOffsetMin = 0, LuffingOffsetMax = 0;
    float LuffingOffset = 0;
    float HookHeight = 0;
    // The hook size chosen in the lift view; above 0 it replaces the hook
    // dimension of every configuration loaded.
    float HookRadiusOverride = 0;
    // The hook the crane lifts with, chosen in the lift view: -1 the block
    // hook, 0 the overhaul ball (read through IsBlockHook).
    std::int16_t HookBlock = -1;
    // The tower base chosen in the tower configuration (base file ".tw" + n;
    // 0 the standard base of the configuration file, no base file) and the
    // configuration file it was chosen for: a base applies to that
    // configuration only, never to another tower loaded later.
    std::int16_t TowerBaseIndex = 0;
    std::string TowerBaseConfigFile;
    // The valid configurations of its configuration file that the
    // configuration window offers, and the charts of the one chosen.
    ConfigurationRecords Configurations;
    bool operator==(const CraneChoice&) const = default;
};

// The selected crane's choice.
CraneChoice& craneChoice();

// Installs the reader craneChoice() reads the selected crane's through.
void SetSelectedCraneChoiceReader(CraneChoice& (*reader)());

} // namespace veltrano
