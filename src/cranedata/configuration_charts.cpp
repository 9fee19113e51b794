/*
 * Rebuilds the wizard records of a crane by going through the charts in the data folder.
 * FindChartsForConfigurationReported lists the files, resets the records and hands each chart to
 * MatchChartToWizardRecordsReported, which skips charts of other configurations and adds the
 * distinct rows of the rest. The chart's code, where it has one, is read into the shared
 * ChartParameters and supplies the jib and tower lengths that the rows themselves do not carry.
 */
#include "cranedata/configuration_charts.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "cranedata/wizard_records.h"
#include "geometry/crane_type_traits.h"
#include "settings/preferences_state.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {
// Two decimals at most, as the records are shown.
float ShownValue(float v) {
    // The division turns hundredths back into units: 40.126 becomes 4013 and then 40.13.
    return static_cast<float>(DisplayUnits(v, 2) / 100.0);
}
} // namespace

void AddWizardRecord(float b, float g, float o, float t, const std::string& chart) {
    AddWizardRecord(craneChoice().Configurations.WizardRecords, b, g, o, t, chart);
}

void AddWizardRecord(std::vector<WizardRecord>& records, float b, float g, float o, float t,
                     const std::string& chart) {
    records.push_back({ShownValue(b), ShownValue(g), ShownValue(o), ShownValue(t), chart});
}

Reported<int> MatchChartToWizardRecordsReported(const ChartRecordsTarget& target,
                                                const std::string& chartFile,
                                                const std::string& configFile) {
    Reported<int> out;
    // Stays 1 on the error returns below, so only the report tells an unreadable chart from a
    // matching one.
    out.Value = 1;
    if (!DataFilePresent(chartFile)) {
        out.Value = -1;
        return out;
    }
    const CraneData& own = target.Crane.Data;
    CraneChoice& choice = target.Crane.Choice;
    ConfigurationValues& chartParameters = target.ChartParameters;
    auto& w = choice.Configurations;
    auto chart = CachedChart(chartFile);
    if (!chart) {
        out.Report.Add(SlotText(183, "Error number ") + std::to_string(chart.error().number) +
                           SlotText(184, " has occurred.  Please contact Kestrand Veltrano "
                                         "technical support at 1-(800) 555-0197 x7731 for help."),
                       chart.error().description);
        return out;
    }
    const ChartFile& c = **chart;
    if (ToLowerAscii(c.ConfigFile) != ToLowerAscii(configFile)) {
        out.Value = 0;
        return out;
    }
    // A chart without a code keeps both at 0 and leaves ChartParameters as they were before.
    float j = 0, t = 0;
    if (c.CodeLength > 0) {
        // Reading a code puts the crane's attached jib back while it is on.
        Status st = ParseConfigurationValues(c.ConfigCode, chartParameters);
        // Done before the status is checked, so a damaged code does not skip it.
        RestoreAttachedJib(target.Crane.Jib, choice, target.Crane.Data.ConfigurationParameters);
        if (!st) {
            out.Report.Add(SlotText(183, "Error number ") + std::to_string(st.error().number) +
                               SlotText(184, " has occurred."),
                           st.error().description);
            return out;
        }
        j = chartParameters.J > 0 ? chartParameters.J : 0;
        t = w.WizardHasTowerColumn ? chartParameters.M : 0;
    }
    const bool metric = target.Metric;
    const bool withOffset = w.WizardHasJibOffsetColumn;
    // Starting at 0 makes a leading row with boom and jib length 0 count as a duplicate, so it
    // adds no record; with an offset column its offset must be 0 too.
    float pb = 0, pg = 0, po = 0;
    for (const ChartRow& r : c.Rows) {
        const float b = r.BoomLength, g = r.JibLength;
        const float o = w.JibOffsetIsLength ? j : r.JibOffset;
        // This catches runs of equal rows, and the search below catches repeats further back. Boom
        // lengths 40, 40, 60, 40 with all else equal give two records: the second row equals the
        // last one added, and the fourth is found by the search.
        bool duplicate = b == pb && g == pg && (!withOffset || o == po);
        // The records before the last one added are searched.
        const auto& recs = w.WizardRecords;
        for (std::size_t k = 0; !duplicate && k + 1 < recs.size(); ++k) {
            const WizardRecord& rec = recs[k];
            // Duplicates count within one chart only; the same combination in another chart gets a
            // record of its own.
            if (rec.ChartFile != chartFile) continue;
            bool same;
            if (metric)
                same = EqualAtDisplayPrecision(rec.BoomLength, b) &&
                       EqualAtDisplayPrecision(rec.JibLength, g) &&
                       EqualAtDisplayPrecision(rec.TowerLength, t) &&
                       (!withOffset || rec.JibOffset == o);
            else
                same = rec.BoomLength == b && rec.JibLength == g && rec.TowerLength == t &&
                       (!withOffset || rec.JibOffset == o);
            duplicate = same;
        }
        if (duplicate) continue;
        pb = b;
        pg = g;
        po = o;
        if (CraneTraitsOf(choice.CraneTypeCode).Tower && withOffset) {
            // The row's own boom length is not stored here; one record is added for each entry of
            // the crane's boom length list from index 1 on.
            for (std::size_t k = 1; k < own.BoomLengthList.size(); ++k)
                AddWizardRecord(w.WizardRecords, own.BoomLengthList[k], o, g, t, chartFile);
        } else {
            AddWizardRecord(w.WizardRecords, b, g, o, t, chartFile);
        }
    }
    return out;
}

DataReport FindChartsForConfigurationReported() {
    return FindChartsForConfigurationReported(
        {SelectedCraneFileParts(), craneData().ChartParameters, prefs().MetricUnits == 1});
}

DataReport FindChartsForConfigurationReported(const ChartRecordsTarget& target) {
    DataReport report;
    CraneData& cd = target.Crane.Data;
    CraneChoice& choice = target.Crane.Choice;
    // Checked before the reset, so without a configuration the old records stay.
    if (choice.CurrentCraneFile.empty()) {
        report.Add(SlotText(1141, "No crane configuration selected"));
        return report;
    }
    ListDataFiles(cd, "*.bin");
    choice.Configurations.WizardRecords.assign(1, WizardRecord{});
    // Looping over a copy stays valid even if the crane's list is refilled while a chart is
    // examined.
    const auto files = cd.DataFileList;
    // A chart that fails only adds to the report, and the remaining charts are still examined.
    for (const auto& name : files)
        report.Append(
            MatchChartToWizardRecordsReported(target, name, choice.CurrentCraneFile).Report);
    return report;
}

} // namespace veltrano
