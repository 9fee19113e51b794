#pragma once
// The valid configurations of the current crane collected from its charts,
// for a crane whose wizard file is missing.
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"

#include <string>
#include <vector>

namespace veltrano {

struct ConfigurationValues;
struct WizardRecord;

// What collecting a configuration's records from its charts works on: the
// crane whose WizardRecords are rebuilt (its configuration, its lists and
// the data folder's file list of its data), the values of the chart being
// examined, and whether the records are compared in metric units.
struct ChartRecordsTarget {
    CraneFileParts Crane;
    ConfigurationValues& ChartParameters;
    bool Metric = false;
};
// Rebuilds WizardRecords from every ".bin" chart of the data folder that
// belongs to CurrentCraneFile; reports "No crane configuration selected" when
// there is none, and each chart that cannot be read. Shows nothing. Without
// a target, for the open project's selected crane, with the data folder's
// chart values and the user's units.
[[nodiscard]] DataReport FindChartsForConfigurationReported(const ChartRecordsTarget& target);
[[nodiscard]] DataReport FindChartsForConfigurationReported();
void FindChartsForConfiguration(); // told
// Adds the distinct combinations of one chart when it belongs to the
// configuration: 1 when it does (or cannot be read, which is reported), 0
// when it belongs to another, -1 when the chart is not there.
Reported<int> MatchChartToWizardRecordsReported(const ChartRecordsTarget& target,
                                                const std::string& chartFile,
                                                const std::string& configFile);
int MatchChartToWizardRecords(const ChartRecordsTarget& target, const std::string& chartFile,
                              const std::string& configFile); // told
// Appends one record, each number rounded to two decimals as shown: to the
// records given, or the selected crane's.
void AddWizardRecord(std::vector<WizardRecord>& records, float boomLength, float jibLength,
                     float jibOffset, float towerLength, const std::string& chartFile);
void AddWizardRecord(float boomLength, float jibLength, float jibOffset, float towerLength,
                     const std::string& chartFile);

} // namespace veltrano
