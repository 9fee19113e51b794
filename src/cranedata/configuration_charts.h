#pragma once
// The valid configurations of the current crane collected from its charts,
// for a crane whose wizard file is missing.
#include <string>

namespace veltrano {

// Rebuilds WizardRecords from every ".bin" chart of the data folder that
// belongs to CurrentCraneFile; says "No crane configuration selected" when
// there is none.
void FindChartsForConfiguration();
// Adds the distinct combinations of one chart when it belongs to the
// configuration: 1 when it does, 0 when it belongs to another, -1 when the
// chart is not there.
int MatchChartToWizardRecords(const std::string& chartFile, const std::string& configFile);
// Appends one record, each number rounded to two decimals as shown.
void AddWizardRecord(float boomLength, float jibLength, float jibOffset, float towerLength,
                     const std::string& chartFile);

} // namespace veltrano
