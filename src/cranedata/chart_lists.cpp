/*
 * Answers questions about the boom lengths and angles a crane's chart offers, steps to the
 * neighbouring value, and builds the chart picker's rows. The questions and steps first refuse a
 * configuration that needs a chart and has none, then have the chart loader fill ChartBoomLengths
 * and ChartBoomAngles in the crane's data, and read the answer from there. Those lists keep a
 * placeholder in element 0, so values start at 1 and a list of size 3 holds two of them. The
 * picker's rows are built from chart headers alone, without loading a chart into the crane.
 */
#include "cranedata/chart_lists.h"

#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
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

// An index outside the crane list, such as a negative one, counts as not using a chart index, as
// does a missing folder. Such a crane is therefore never refused for lack of a chart.
bool UsesChartIndex(const CraneFileSources& sources) {
    if (!sources.Folder) return false;
    const auto& list = sources.Folder->CraneList;
    const int k = sources.CraneListIndex;
    return k >= 0 && k < static_cast<int>(list.size()) && list[k].UsesChartIndex;
}

// A configuration that works from a chart index needs a chart file chosen.
bool RefuseWithoutChart(const CraneChoice& crane, const CraneFileSources& sources,
                        DataReport& report) {
    if (IsNonBinChart(crane) && UsesChartIndex(sources)) {
        report.Add(SlotText(1147, "No chart selected"));
        return true;
    }
    return false;
}

// Gives the nearest listed value beyond `current`, or the end value when there is none. With {0,
// 40, 50, 60} and current 50, direction -1 gives 60 and any other direction gives 40; from 60
// upward it stays 60. The values from element 1 on must be ascending for the first hit to be the
// nearest, and element 0 must be present, as its place is subtracted from the size.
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

Reported<bool> ChartHasAngleListReported(const CraneFileParts& crane,
                                         const CraneFileSources& sources) {
    Reported<bool> out;
    if (RefuseWithoutChart(crane.Choice, sources, out.Report)) return out;
    out.Report.Append(LoadChartFileReported(crane, sources, crane.Choice.CurrentChartFile,
                                            ChartOrientation::Unturned));
    // Size 3 is the placeholder and two angles. A chart that could not be read leaves the
    // placeholder alone, so the answer is then false and the report tells why.
    out.Value = crane.Data.ChartBoomAngles.size() > 2;
    return out;
}

// The answer can change the crane's data: where the configuration's lengths stand in, they replace
// ChartBoomLengths and are what later steps and membership tests see. Asking again with the same
// chart does not bring the chart's own list back, because the loader returns at once for a chart
// already loaded.
Reported<bool> ChartHasBoomLengthListReported(const CraneFileParts& crane,
                                              const CraneFileSources& sources, bool loadOnHook) {
    Reported<bool> out;
    if (RefuseWithoutChart(crane.Choice, sources, out.Report)) return out;
    CraneData& cd = crane.Data;
    out.Report.Append(LoadChartFileReported(crane, sources, crane.Choice.CurrentChartFile,
                                            ChartOrientation::Unturned));
    if (cd.ChartBoomLengths.size() > 2) {
        out.Value = true;
    } else if (crane.Choice.FixedJibLength > 0 && !loadOnHook) {
        // The configuration's list stands in; its element 0 holds the count.
        cd.ChartBoomLengths = cd.BoomLengthList;
        out.Value = true;
    }
    return out;
}

bool IsChartBoomLength(const CraneData& data, float boomLength) {
    // Element 0 is a count or a placeholder, never a boom length.
    const auto& list = data.ChartBoomLengths;
    // The comparison is at display precision because a length the user sees as equal may differ in
    // its last bits from the stored float.
    for (std::size_t k = 1; k < list.size(); ++k)
        if (EqualAtDisplayPrecision(list[k], boomLength)) return true;
    return false;
}

Reported<float> StepBoomAngleReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                      const CranePose& from, int direction) {
    Reported<float> out;
    if (RefuseWithoutChart(crane.Choice, sources, out.Report)) return out;
    out.Report.Append(LoadChartFileReported(crane, sources, crane.Choice.CurrentChartFile,
                                            ChartOrientation::Unturned));
    // Read after the chart is loaded, which may clamp the crane's boom angle.
    out.Value = StepIn(crane.Data.ChartBoomAngles, from.BoomAngle, direction);
    return out;
}

Reported<float> StepBoomLengthReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                       const CraneChoice& from, int direction) {
    Reported<float> out;
    if (RefuseWithoutChart(crane.Choice, sources, out.Report)) return out;
    const CraneChoice& choice = crane.Choice;
    // A crane with a configuration file and no chart index steps through the configuration's boom
    // lengths even when a chart is chosen. The others step through the lengths of the chart's
    // rows. StepBoomAngleReported makes no such distinction.
    if (HasCcgFile(choice.CurrentCraneFile) && !UsesChartIndex(sources))
        LoadListsFromConfiguration(crane);
    else
        out.Report.Append(LoadChartFileReported(crane, sources, choice.CurrentChartFile,
                                                ChartOrientation::Unturned));
    // `from` may be another choice than the crane's own. The step starts from its BoomLength,
    // while the list comes from `crane`.
    out.Value = StepIn(crane.Data.ChartBoomLengths, from.BoomLength, direction);
    return out;
}

DataReport ListConfigurationChartsReported(const std::vector<std::string>& charts) {
    DataReport report;
    auto& cd = craneData();
    // Row 0 is a blank placeholder that ResultRowCount leaves out, so ResultRows always has one
    // element more than the count. If one of three charts belongs to the configuration, there are
    // 2 elements and the count is 1.
    cd.ResultRows.assign(1, {});
    cd.ResultRowCount = 0;
    for (std::size_t k = 1; k < charts.size(); ++k) {
        const std::string& name = charts[k];
        // A listed chart whose file is absent is passed over without a message. One that is
        // present but cannot be read ends the list below, and the rows found before it stay.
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
        // File names are compared without regard to case, so a chart naming "ABC.CFG" belongs to a
        // crane using "abc.cfg".
        if (!EqualsNoCase(header->ConfigFile, craneChoice().CurrentCraneFile)) continue;
        cd.ResultRows.push_back(
            {ChartLineToShow(*header, "SelectAppropriateLoadCharts"), name, header->ConfigFile});
        ++cd.ResultRowCount;
    }
    return report;
}

} // namespace veltrano
