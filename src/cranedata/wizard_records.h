#pragma once
// The valid configurations of the current crane that the configuration
// window offers: one record per combination of boom length, jib length, jib
// offset and tower length that a load chart exists for.
#include <string>
#include <vector>

namespace veltrano {

struct WizardRecord {
    float BoomLength = 0;
    float JibLength = 0;   // fixed jib length; the luffing-jib length for luffing-jib kinds
    float JibOffset = 0;   // an angle, or a length when JibOffsetIsLength
    float TowerLength = 0; // mast length, or the tower height of the extra-list kinds
    std::string ChartFile; // empty for records made from the length lists
    bool operator==(const WizardRecord&) const = default;
};

struct WizardState {
    // Element 0 is an empty record; the records proper are 1..n. Display
    // units once read, built from the length lists or written; feet while
    // the chart scan fills them for the writer.
    std::vector<WizardRecord> WizardRecords{WizardRecord{}};
    bool WizardHasJibOffsetColumn = true;
    bool WizardHasTowerColumn = false;
    bool JibOffsetIsLength = false;
    // The crane file the configuration window built these records for; empty
    // at start. Opening the same crane again reuses them.
    std::string RecordsCraneFile;

    // The chart files of the records matching the configuration chosen in the
    // configuration window, in record order, repeats included. Element 0
    // holds no chart; the charts are 1..size()-1.
    std::vector<std::string> ChartFileList{std::string()};
    // Set around a change a window makes to one of its own check boxes, so
    // that the box's change handling does not take it for the user's.
    bool SuppressControlEvents = false;
};

WizardState& wizardState();
void ResetWizardState();

// The number of records (the list's upper bound).
inline int WizardRecordCount() {
    return static_cast<int>(wizardState().WizardRecords.size()) - 1;
}

} // namespace veltrano
