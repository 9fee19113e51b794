#include "print/report_fields.h"

#include "cranedata/crane_choice.h"

#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace veltrano {

namespace {

constexpr double kTonnesPerPound = 0.0004536;
constexpr double kMetresPerFoot = 0.3048;

int MostDecimals(const char* pattern) {
    const std::string p(pattern);
    const auto dot = p.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(p.size() - dot - 1);
}

// v moved to a whole number of the pattern's last digit place. The values
// are single precision: a guard of a few float steps keeps a value that is
// on a place in its binary form (85% held as 85.0000024) on that place.
double ToPlace(double v, int decimals, bool up) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    const double guard = std::abs(scaled) * 2e-7 + 1e-9;
    const double moved =
        up ? std::ceil(scaled - guard) : std::trunc(scaled + (scaled < 0 ? -guard : guard));
    return moved / scale;
}

std::string Label(int slot) {
    return UIText(slot);
}

std::string LengthText(float feet, bool metric) {
    return metric ? FormatNumber(feet * kMetresPerFoot, "##0.0") + UIText(5)
                  : FormatNumber(feet, "##0.0") + UIText(4);
}

// A load weight: raised at the digits shown.
std::string WeightText(float pounds, bool metric) {
    return metric ? FormatLoad(pounds * kTonnesPerPound, "##0.0#") + UIText(14)
                  : FormatLoad(pounds, "###,##0.0") + UIText(13);
}

// A rigging value as it is: rounded to the digits shown.
std::string RiggingText(float pounds, bool metric) {
    return metric ? FormatNumber(pounds * kTonnesPerPound, "##0.0#") + UIText(14)
                  : FormatNumber(pounds, "###,##0.0") + UIText(13);
}

} // namespace

std::string FormatCapacity(double value, const char* pattern) {
    if (!std::isfinite(value)) return FormatNumber(0, pattern);
    double v = ToPlace(value, MostDecimals(pattern), false);
    if (v > value) v = value; // never above the value itself
    return FormatNumber(v, pattern);
}

std::string FormatLoad(double value, const char* pattern) {
    if (!std::isfinite(value)) return FormatNumber(0, pattern);
    return FormatNumber(ToPlace(value, MostDecimals(pattern), true), pattern);
}

ReportMarks FillReportFieldsFrom(const ReportValues& v, TitleBlockItemTable& items) {
    ReportMarks marks;
    const bool metric = v.Metric;
    auto set = [&items](int n, std::string text) { items[n].text = std::move(text); };

    set(1, v.OwnerName);
    set(2, FormatDate(v.Year, v.Month, v.Day));

    std::string cwt;
    const std::string area = ParseWorkingArea(v.WorkingArea);
    if (!area.empty()) cwt = TextBefore(area, "Cwt");
    set(3, Label(1107) + cwt);

    std::string description = v.CraneDescription;
    if (v.CraneCount < 2 || v.CurrentCrane < 2)
        description = Label(v.ViewMode == 1 ? 313 : 314) + description;
    set(4, description);

    if (metric)
        set(5, Label(1) + FormatNumber(v.PrinterScale * v.LengthFactor / 2.54, "##0.0") + Label(3));
    else
        set(5, Label(1) + FormatNumber(v.PrinterScale, "##0.0") + Label(2));

    set(6,
        Label(15) + FormatNumber(v.LoadRadius * v.LengthFactor, "##0.0") + UIText(metric ? 5 : 4));
    // A tower's boom length is its height, and its jib is not a luffing
    // jib: the rows name the tower and its jib, as the capacity strip does.
    set(7, (v.Tower ? ProgramText(ProgramTextId::TowerHeightItem) : Label(6)) +
               LengthText(v.BoomLength, metric));
    if (v.LuffingType) {
        set(8, (v.Tower ? ProgramText(ProgramTextId::TowerJibLengthItem) : Label(979)) + " :" +
                   LengthText(v.LuffingJibLength, metric));
        set(9, (v.Tower ? ProgramText(ProgramTextId::TowerJibAngleItem) : Label(980)) + " :" +
                   FormatNumber(v.LuffingOffset, "##0.0") + UIText(9));
    } else {
        set(8, Label(7) + LengthText(v.FixedJibLength, metric));
        set(9, Label(8) + FormatNumber(v.FixedJibOffset, "##0.0") + UIText(9));
    }
    set(10, Label(10) + LengthText(v.HookHeight, metric));
    set(11, Label(11) + LengthText(v.TipHeight, metric));

    std::string load = Label(12) + WeightText(v.GrossLoadWeight, metric);
    if (v.UseRiggingWeights && v.LoadWeight != v.GrossLoadWeight) {
        load = "*" + load;
        marks.LoadWeightIncludesRigging = true;
    }
    set(12, load);

    const PrintedCapacity& c = v.Capacity;
    std::string capacity = Label(174) + ": ";
    if (!c.Rated) {
        capacity += ProgramText(ProgramTextId::PrintNotRated);
        if (!c.Reason.empty()) capacity += " (" + c.Reason + ")";
    } else {
        capacity += metric ? FormatCapacity(c.Capacity * kTonnesPerPound, "##0.0#") + UIText(14)
                           : FormatCapacity(c.Capacity, "###,##0.0") + UIText(13);
        // Marked whenever paper shows another capacity than the chart's: an
        // attached jib is deducted even while rigging adjustments are off.
        if (c.Capacity != c.ChartCapacity) {
            capacity = "*" + capacity;
            marks.CapacityAdjusted = true;
        }
    }
    set(13, capacity);

    static constexpr int kRiggingSlots[] = {1349, 1350, 1351, 1352, 1353};
    for (int k = 0; k < 5; ++k)
        set(14 + k, Label(kRiggingSlots[k]) + ": " + RiggingText(v.RiggingWeights[k], metric));

    const std::string limit =
        WithPercent(FormatNumber(c.LimitInForce, "##0")) + " " + Label(1516) + ")";
    if (c.Rated && c.DeductedOnly > 0) {
        const float pct = v.GrossLoadWeight / c.DeductedOnly * 100.0f;
        set(19, Label(1354) + ": " + WithPercent(FormatLoad(pct, "##0")) + " (" + limit);
    } else {
        set(19, Label(1354) + ": " + WithPercent("--") + " (" + limit);
    }

    set(20,
        Label(1376) + (metric ? FormatLoad(v.LoadWeight * kTonnesPerPound, "###,##0.0") + UIText(14)
                              : FormatLoad(v.LoadWeight, "###,##0.0") + UIText(13)));
    return marks;
}

PrintedCapacity RatePrintedCapacity(const CapacityStripView& strip, const Crane& crane,
                                    const CraneDataState& folder, const LiftedJob& job,
                                    const RiggingState& rigging) {
    PrintedCapacity out;
    // A copy: the deduction writes a limit of 0 back as 100.
    RiggingState r = rigging;
    // The strip's own rating of the lift: paper rates as the strip does.
    out.ChartCapacity = strip.ChartCapacity;
    out.Capacity = strip.RatedCapacity;
    out.DeductedOnly = ApplyRiggingDeduction(strip.ChartCapacity, true, r, crane.AttachedJibOn);
    out.LimitInForce = r.UseRiggingWeights ? (r.RiggingWeights[rigging::SafetyFactor] == 0
                                                  ? 100.0f
                                                  : r.RiggingWeights[rigging::SafetyFactor])
                                           : 100.0f;
    const int index = folder.CurrentCraneListIndex;
    const bool noChartList = HasCcgFile(crane.CurrentCraneFile) && index > 0 &&
                             index < static_cast<int>(folder.CraneList.size()) &&
                             !folder.CraneList[index].HasChartIndex;
    out.ChartValuesBlank = noChartList;
    const std::string problem = RiggingValuesProblem(job, r, crane.AttachedJibOn);
    if (strip.FailedRead) {
        out.Reason = strip.Message.empty() ? ProgramText(ProgramTextId::PrintChartUnreadable)
                                           : strip.Message;
    } else if (!problem.empty()) {
        out.Reason = problem;
    } else if (noChartList) {
        out.Reason = ProgramText(ProgramTextId::PrintNoChartList);
    } else if (strip.ChartRow < 0) {
        out.Reason =
            strip.Message.empty() ? ProgramText(ProgramTextId::PrintNoChartRow) : strip.Message;
    } else if (!(strip.RatedCapacity > 0)) {
        out.Reason =
            strip.Message.empty() ? ProgramText(ProgramTextId::PrintNoCapacity) : strip.Message;
    } else {
        out.Rated = true;
        out.HasRow = true;
        // The governing row as the strip rated it.
        auto chart = CachedChart(crane.CurrentChartFile);
        if (chart && strip.ChartRow < static_cast<int>((*chart)->Rows.size())) {
            const ChartRow& row = (*chart)->Rows[strip.ChartRow];
            out.Row = {row.Radius, row.BoomLength, row.BoomAngle, row.JibLength, row.JibOffset};
        } else {
            out.HasRow = false;
        }
    }
    return out;
}

ReportValues GatherReportValuesOf(const SceneState& cranes, const Crane& crane,
                                  const LiftedJob& job, const RiggingState& rigging,
                                  const PrintedCapacity& rating, const ReportSettings& settings) {
    ReportValues v;
    static const PreferencesState kNoPreferences;
    const PreferencesState& p = settings.Preferences ? *settings.Preferences : kNoPreferences;
    v.OwnerName = p.OwnerName;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    v.Month = local.tm_mon + 1;
    v.Day = local.tm_mday;
    v.Year = local.tm_year + 1900;
    v.CraneDescription = crane.CurrentCraneDescription;
    v.ViewMode = settings.ViewMode;
    v.CraneCount = cranes.CraneCount;
    // The block is crane `crane`'s: its own place on the site when it is one
    // of the cranes' records, whichever crane is current meanwhile.
    v.CurrentCrane = cranes.CurrentCrane;
    for (std::size_t k = 1; k < cranes.CranesOnSite.size(); ++k)
        if (&cranes.CranesOnSite[k] == &crane) v.CurrentCrane = static_cast<int>(k);
    // The scale the page is printed at, which an entire drawing may have had
    // to enlarge to hold the whole lift; else the job's printer scale.
    v.PrinterScale = settings.PageScaleFeetPerInch > 0 ? settings.PageScaleFeetPerInch
                                                       : PrinterScaleOf(cranes, p);
    v.Metric = p.MetricUnits != 0;
    v.LengthFactor = p.LengthFactor;
    v.LuffingType = IsLuffingJibType(crane.CraneTypeCode);
    v.BoomLength = crane.BoomLength;
    v.FixedJibLength = crane.FixedJibLength;
    v.FixedJibOffset = crane.FixedJibOffset;
    v.LuffingJibLength = crane.LuffingJibLength;
    v.LuffingOffset = crane.LuffingOffset;
    v.HookHeight = crane.HookHeight;
    v.LoadWeight = job.LoadWeight;
    v.UseRiggingWeights = rigging.UseRiggingWeights;
    v.RiggingWeights = rigging.RiggingWeights;
    v.Capacity = rating;
    v.Tower = CraneTraitsOf(crane.CraneTypeCode).Tower;
    if (v.Tower) {
        // A tower's jib is the one its chart rates; the configuration keeps
        // it as the fixed jib, not as a luffing jib.
        const PrintedCapacity& c = v.Capacity;
        const bool chartRow = c.Rated && c.HasRow && !c.ChartValuesBlank;
        v.LuffingJibLength = chartRow                     ? c.Row[3]
                             : crane.LuffingJibLength > 0 ? crane.LuffingJibLength
                                                          : crane.FixedJibLength;
        v.LuffingOffset = chartRow ? c.Row[4] : crane.LuffingOffset;
    }
    // The rating posed the crane: its pose and its chart's text are read
    // after it.
    v.WorkingArea = crane.Data.WorkingArea;
    v.LoadRadius = crane.LoadRadius;
    v.TipHeight = crane.TipHeight;
    v.GrossLoadWeight = job.GrossLoadWeight;
    return v;
}

TitleBlockItemTable FilledTitleBlockItems(const TitleBlockItemTable& items,
                                          const ReportValues& values, ReportMarks* marks) {
    TitleBlockItemTable filled = items;
    const ReportMarks made = FillReportFieldsFrom(values, filled);
    if (marks) *marks = made;
    return filled;
}

} // namespace veltrano
