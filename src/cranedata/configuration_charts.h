#pragma once
// The valid configurations of the current crane collected from its charts,
// for a crane whose wizard file is missing.
#include "cranedata/data_messages.h"

#include <string>

namespace veltrano {

// Rebuilds WizardRecords from every ".bin" chart of the data folder that
// belongs to CurrentCraneFile; reports "No crane configuration selected" when
// there is none, and each chart that cannot be read. Shows nothing.
[[nodiscard]] DataReport FindChartsForConfigurationReported();
void FindChartsForConfiguration(); // told
// Adds the distinct combinations of one chart when it belongs to the
// configuration: 1 when it does (or cannot be read, which is reported), 0
// when it belongs to another, -1 when the chart is not there.
Reported<int> MatchChartToWizardRecordsReported(const std::string& chartFile,
                                                const std::string& configFile);
int MatchChartToWizardRecords(const std::string& chartFile, const std::string& configFile); // told
// Appends one record, each number rounded to two decimals as shown.
void AddWizardRecord(float boomLength, float jibLength, float jibOffset, float towerLength,
                     const std::string& chartFile);

} // namespace veltrano
