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
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "cranedata/dimension_patches.h"

namespace veltrano {

// The Status still reaches the caller after the messages are told, so telling the user does not
// replace checking the result.
Status LoadCraneFile() {
    return Told(LoadCraneFileReported());
}

Status ReadCraneAscFile() {
    return Told(ReadCraneAscFileReported());
}

// The title comes back through the parameter and is filled by the inner call; only the type code
// passes through Told.
std::int16_t ReadCraneTitleAndType(const std::string& configFile, std::string& title) {
    return Told(ReadCraneTitleAndTypeReported(configFile, title));
}

std::string ReadCraneTitle(const std::string& configFile) {
    return Told(ReadCraneTitleReported(configFile));
}

// There is no value to hand back, so the report goes straight to TellDataReport instead of through
// Told.
void StoreCornerValues(const CraneFileParts& crane, bool reload) {
    TellDataReport(StoreCornerValuesReported(crane, reload));
}

// The trailing report argument selects the overload that does the calculation; without it this
// function would call itself. The value is held in a local because the report is complete only
// after the calculation, and the messages are told before the return.
float ComputeCraneExtent(const ExtentCrane& crane, ExtentUse use, std::string& configFile,
                         float& room, std::int16_t& mode, float& baseExtent, bool useMode) {
    DataReport report;
    const float value =
        ComputeCraneExtent(crane, use, configFile, room, mode, baseExtent, useMode, report);
    TellDataReport(report);
    return value;
}

float ComputeCraneExtent(ExtentUse use, std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode) {
    DataReport report;
    // The call must finish before TellDataReport runs, since it fills the report as it goes.
    const float value =
        ComputeCraneExtent(use, configFile, room, mode, baseExtent, useMode, report);
    TellDataReport(report);
    return value;
}

void LoadChartFile(const std::string& chartFile, ChartOrientation orientation) {
    TellDataReport(LoadChartFileReported(chartFile, orientation));
}

// A bool as second argument selects this overload and a ChartOrientation the one above; each
// forwards to the reader taking the same type.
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

// The const on crane covers only the struct of references, not the record behind them, and folder
// and rigging are passed on writable, so a lookup is not bound to leave any of them unchanged.
float ChartCapacity(const CraneFileParts& crane, CraneDataState& folder, bool deductOnly,
                    RiggingState& rigging) {
    return Told(ChartCapacityReported(crane, folder, deductOnly, rigging));
}

// The crane data is const here, and the chart and the lift values come as arguments, so a caller
// can ask about a lift other than the current one.
float LowestChartRadius(const CraneData& data, const std::string& chartFile, float boomLength,
                        float boomAngle, float jibLength, float jibOffset) {
    return Told(
        LowestChartRadiusReported(data, chartFile, boomLength, boomAngle, jibLength, jibOffset));
}

void FindChartsForConfiguration() {
    TellDataReport(FindChartsForConfigurationReported());
}

int MatchChartToWizardRecords(const ChartRecordsTarget& target, const std::string& chartFile,
                              const std::string& configFile) {
    return Told(MatchChartToWizardRecordsReported(target, chartFile, configFile));
}

// Even this yes-or-no question can show messages; code that must stay silent calls the Reported
// form and deals with the report itself.
bool ChartHasAngleList(const CraneFileParts& crane, const CraneFileSources& sources) {
    return Told(ChartHasAngleListReported(crane, sources));
}

bool ChartHasBoomLengthList(const CraneFileParts& crane, const CraneFileSources& sources,
                            bool loadOnHook) {
    return Told(ChartHasBoomLengthListReported(crane, sources, loadOnHook));
}

// The step starts from the pose in `from`, which is passed apart from crane.Pose and can be a
// different one.
float StepBoomAngle(const CraneFileParts& crane, const CraneFileSources& sources,
                    const CranePose& from, int direction) {
    return Told(StepBoomAngleReported(crane, sources, from, direction));
}

// As with the angle, the starting choice is an argument of its own, separate from crane.Choice.
float StepBoomLength(const CraneFileParts& crane, const CraneFileSources& sources,
                     const CraneChoice& from, int direction) {
    return Told(StepBoomLengthReported(crane, sources, from, direction));
}

void ListConfigurationCharts(const std::vector<std::string>& charts) {
    TellDataReport(ListConfigurationChartsReported(charts));
}

// The lists go into the data given, which need not be the selected crane's, and the user hears of
// problems only after the reader has returned.
void LoadBoomComponentLists(CraneData& data, const std::string& componentFile) {
    TellDataReport(LoadBoomComponentListsReported(data, componentFile));
}

} // namespace veltrano
