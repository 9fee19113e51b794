#pragma once
// Which load charts of the crane data folder belong to a configuration: the
// charts whose header names the configuration file. Only the chart headers
// are read, and each header once per run while its file stays unchanged, so
// the check that a configuration index still agrees with the charts present
// costs a folder listing and a file-status call per chart.
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct ChartOwner {
    std::string ChartFile; // the name as the folder lists it
    std::filesystem::file_time_type Modified{};
};

// The ".bin" charts of DataDir whose header names the configuration file
// (case ignored), in folder-listing order. A chart whose header cannot be read
// belongs to no configuration.
std::vector<ChartOwner> ChartsNamingConfiguration(const std::string& configFile);

// Forgets every header read (tests, and a change of data folder).
void ClearChartOwnerCache();

} // namespace veltrano
