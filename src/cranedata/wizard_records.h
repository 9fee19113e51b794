#pragma once
// The valid configurations of a crane that the configuration window offers:
// one record per combination of boom length, jib length, jib offset and tower
// length that a load chart exists for.
#include <cstdint>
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

// One crane's configuration records and the charts of the configuration
// chosen among them. Each crane keeps its own in its choice (CraneChoice);
// they are read from or built for its configuration file, so they are not
// part of what a crane record is compared by.
struct ConfigurationRecords {
    // Element 0 is an empty record; the records proper are 1..n. Display
    // units once read, built from the length lists or written; feet while
    // the chart scan fills them for the writer.
    std::vector<WizardRecord> WizardRecords{WizardRecord{}};
    bool WizardHasJibOffsetColumn = true;
    bool WizardHasTowerColumn = false;
    bool JibOffsetIsLength = false;
    // The crane file the configuration window built these records for, and
    // the units (MetricUnits) they were built in; empty at start. Opening the
    // same crane again in the same units reuses them.
    std::string RecordsCraneFile;
    std::int16_t RecordsMetricUnits = 0;

    // The chart files of the records matching the configuration chosen in the
    // configuration window, in record order, repeats included. Element 0
    // holds no chart; the charts are 1..size()-1.
    std::vector<std::string> ChartFileList{std::string()};

    bool operator==(const ConfigurationRecords&) const { return true; }
};

// The number of records (the list's upper bound).
inline int WizardRecordCount(const ConfigurationRecords& r) {
    return static_cast<int>(r.WizardRecords.size()) - 1;
}

} // namespace veltrano
