#include "cranedata/chart_lists.h"

#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/wizard_records.h"
#include "geometry/crane_pose.h"
#include "settings/program_values.h"
#include "text/chart_header.h"
#include "util/number_format.h"
#include "util/number_text.h"

namespace veltrano {

namespace {

bool CurrentUsesChartIndex() {
    const auto& cd = craneData();
    const int k = cd.CurrentCraneListIndex;
    return k >= 0 && k < static_cast<int>(cd.CraneList.size()) && cd.CraneList[k].UsesChartIndex;
}

// A configuration that works from a chart index needs a chart file chosen.
bool RefuseWithoutChart(DataReport& report) {
    if (IsNonBinChart() && CurrentUsesChartIndex()) {
        report.Add(SlotText(1147, "No chart selected"));
        return true;
    }
    return false;
}

float StepIn(const std::vector<float>& list, float current, int direction) {
    const std::size_t n = list.size() - 1;
    if (n < 1) return 0;
    if (direction == -1) {
        for (std::size_t k = 1; k <= n; ++k)
            if (list[k] > current || k == n) return list[k];
    } else {
        for (std::size_t k = n; k >= 1; --k)
            if (list[k] < current || k == 1) return list[k];
    }
    return 0;
}

} // namespace

Reported<bool> ChartHasAngleListReported() {
    Reported<bool> out;
    if (RefuseWithoutChart(out.Report)) return out;
    out.Report.Append(
        LoadChartFileReported(craneChoice().CurrentChartFile, ChartOrientation::Unturned));
    out.Value = selectedCraneData().ChartBoomAngles.size() > 2;
    return out;
}

Reported<bool> ChartHasBoomLengthListReported(bool loadOnHook) {
    Reported<bool> out;
    if (RefuseWithoutChart(out.Report)) return out;
    auto& cd = selectedCraneData();
    out.Report.Append(
        LoadChartFileReported(craneChoice().CurrentChartFile, ChartOrientation::Unturned));
    if (cd.ChartBoomLengths.size() > 2) {
        out.Value = true;
    } else if (craneChoice().FixedJibLength > 0 && !loadOnHook) {
        // The configuration's list stands in; its element 0 holds the count.
        cd.ChartBoomLengths = cd.BoomLengthList;
        out.Value = true;
    }
    return out;
}

bool IsChartBoomLength(float boomLength) {
    return IsChartBoomLength(selectedCraneData(), boomLength);
}

bool IsChartBoomLength(const CraneData& data, float boomLength) {
    // Element 0 is a count or a placeholder, never a boom length.
    const auto& list = data.ChartBoomLengths;
    for (std::size_t k = 1; k < list.size(); ++k)
        if (EqualAtDisplayPrecision(list[k], boomLength)) return true;
    return false;
}

float StepBoomAngle(int direction) {
    return StepBoomAngle(pose(), direction);
}

Reported<float> StepBoomAngleReported(const CranePose& from, int direction) {
    Reported<float> out;
    if (RefuseWithoutChart(out.Report)) return out;
    out.Report.Append(
        LoadChartFileReported(craneChoice().CurrentChartFile, ChartOrientation::Unturned));
    // Read after the chart is loaded, which may turn the selected crane.
    out.Value = StepIn(selectedCraneData().ChartBoomAngles, from.BoomAngle, direction);
    return out;
}

float StepBoomLength(int direction) {
    return StepBoomLength(craneChoice(), direction);
}

Reported<float> StepBoomLengthReported(const CraneChoice& from, int direction) {
    Reported<float> out;
    if (RefuseWithoutChart(out.Report)) return out;
    auto& cd = selectedCraneData();
    const CraneChoice& choice = craneChoice();
    if (HasCcgFile(choice.CurrentCraneFile) && !CurrentUsesChartIndex())
        LoadListsFromConfiguration(choice.CurrentCraneFile);
    else
        out.Report.Append(
            LoadChartFileReported(choice.CurrentChartFile, ChartOrientation::Unturned));
    out.Value = StepIn(cd.ChartBoomLengths, from.BoomLength, direction);
    return out;
}

DataReport ListConfigurationChartsReported(const std::vector<std::string>& charts) {
    DataReport report;
    auto& cd = craneData();
    cd.ResultRows.assign(1, {});
    cd.ResultRowCount = 0;
    for (std::size_t k = 1; k < charts.size(); ++k) {
        const std::string& name = charts[k];
        if (name.empty() || !DataFilePresent(name)) continue;
        auto bytes = ReadDataFileBytes(name);
        Result<ChartHeader> header =
            bytes ? ParseChartHeader(*bytes, name) : Result<ChartHeader>(bytes.error());
        if (!header) {
            report.Add(SlotText(329, "One of the crane configuration files") +
                           SlotText(328, " is not valid; chart selection may not be possible "
                                         "without this file.  Please make sure that the file "
                                         "exists in the current Kestrand Veltrano directory, "
                                         "and try to start Kestrand Veltrano again.  If this "
                                         "error persists, you may need to reinstall "
                                         "the Kestrand Veltrano package.  "
                                         "Please call Veltrano technical support at "
                                         "1-(800) 555-0197 x7731 for assistance."),
                       header.error().description);
            return report;
        }
        if (!EqualsNoCase(header->ConfigFile, craneChoice().CurrentCraneFile)) continue;
        cd.ResultRows.push_back(
            {ChartLineToShow(*header, "SelectAppropriateLoadCharts"), name, header->ConfigFile});
        ++cd.ResultRowCount;
    }
    return report;
}

} // namespace veltrano
