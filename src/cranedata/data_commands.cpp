// The commands the windows and the older roads call: each runs its reader and
// tells the user what the read reported, in the order the reader found it.
// The readers themselves show nothing.
#include "cranedata/chart_lists.h"
#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/configuration_charts.h"
#include "cranedata/crane_extent.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/data_messages.h"
#include "cranedata/dimension_patches.h"

namespace veltrano {

Status LoadCraneFile() {
    return Told(LoadCraneFileReported());
}

Status ReadCraneAscFile() {
    return Told(ReadCraneAscFileReported());
}

std::int16_t ReadCraneTitleAndType(const std::string& configFile, std::string& title) {
    return Told(ReadCraneTitleAndTypeReported(configFile, title));
}

std::string ReadCraneTitle(const std::string& configFile) {
    return Told(ReadCraneTitleReported(configFile));
}

void StoreCornerValues(bool reload) {
    TellDataReport(StoreCornerValuesReported(reload));
}

float ComputeCraneExtent(ExtentUse use, std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode) {
    DataReport report;
    const float value =
        ComputeCraneExtent(use, configFile, room, mode, baseExtent, useMode, report);
    TellDataReport(report);
    return value;
}

void LoadChartFile(const std::string& chartFile, ChartOrientation orientation) {
    TellDataReport(LoadChartFileReported(chartFile, orientation));
}

void LoadChartFile(const std::string& chartFile, bool keepOrientation) {
    TellDataReport(LoadChartFileReported(chartFile, keepOrientation));
}

std::string ReadChartTitle(const std::string& chartFile) {
    return Told(ReadChartTitleReported(chartFile));
}

std::string ReadChartConfigName(const std::string& chartFile) {
    return Told(ReadChartConfigNameReported(chartFile));
}

std::string ReadChartConfigCode() {
    return Told(ReadChartConfigCodeReported());
}

float ChartCapacity(bool deductOnly, RiggingState& rigging) {
    return Told(ChartCapacityReported(deductOnly, rigging));
}

float LowestChartRadius(const std::string& chartFile, float boomLength, float boomAngle,
                        float jibLength, float jibOffset) {
    return Told(LowestChartRadiusReported(chartFile, boomLength, boomAngle, jibLength, jibOffset));
}

void ChooseDataColumn(bool applyToLift) {
    const bool chosen = Told(ChooseDataColumnReported());
    if (applyToLift && chosen) MakeChartBoomLengthWorking();
}

void FindChartsForConfiguration() {
    TellDataReport(FindChartsForConfigurationReported());
}

int MatchChartToWizardRecords(const std::string& chartFile, const std::string& configFile) {
    return Told(MatchChartToWizardRecordsReported(chartFile, configFile));
}

bool ChartHasAngleList() {
    return Told(ChartHasAngleListReported());
}

bool ChartHasBoomLengthList(bool loadOnHook) {
    return Told(ChartHasBoomLengthListReported(loadOnHook));
}

float StepBoomAngle(const CranePose& from, int direction) {
    return Told(StepBoomAngleReported(from, direction));
}

float StepBoomLength(const CraneChoice& from, int direction) {
    return Told(StepBoomLengthReported(from, direction));
}

void ListConfigurationCharts(const std::vector<std::string>& charts) {
    TellDataReport(ListConfigurationChartsReported(charts));
}

void LoadBoomComponentLists(const std::string& componentFile) {
    TellDataReport(LoadBoomComponentListsReported(componentFile));
}

} // namespace veltrano
