#pragma once
// The title block's report fields: the texts of items 1 to 20 of a title
// block's items rebuilt from a crane of a job, its load, the rigging values
// and the page scale, with the two marks the footnotes explain. The page's
// copy of the items is filled; the user's own title block items (their
// preferences) are never written.
#include "settings/preferences_state.h"

#include <array>
#include <string>

namespace veltrano {

struct CapacityStripView;
struct Crane;
struct CraneDataState;
struct LiftedJob;
struct RiggingState;
struct SceneState;

// The capacity printed on paper, rated exactly as the capacity strip rates
// the lift. A lift the strip cannot rate prints no number.
struct PrintedCapacity {
    bool Rated = false;
    std::string Reason;       // why it is not rated (the strip's message)
    float Capacity = 0;       // pounds: the rated capacity (deduction and limit applied)
    float ChartCapacity = 0;  // pounds: the chart row's capacity before any deduction
    float DeductedOnly = 0;   // pounds: with the attached-jib deduction, without the limit
    float LimitInForce = 100; // percent of chart capacity that applies to this lift
    // The chart row that rates the lift: radius, boom length, boom angle,
    // jib length, jib offset (feet, degrees); valid only when HasRow.
    bool HasRow = false;
    std::array<float, 5> Row{};
    // The configuration has no chart list, so the chart row is not shown.
    bool ChartValuesBlank = false;
    bool operator==(const PrintedCapacity&) const = default;
};

// Everything the fill reads, gathered from a job's crane by
// GatherReportValuesOf (or set by a test).
struct ReportValues {
    std::string OwnerName;
    int Month = 1, Day = 1, Year = 2000;
    std::string WorkingArea; // the current chart's working-area text
    std::string CraneDescription;
    int ViewMode = 1;
    int CraneCount = 1, CurrentCrane = 1;
    float PrinterScale = 10;
    bool Metric = false;
    double LengthFactor = 1.0;
    bool LuffingType = false;
    bool Tower = false; // a tower crane: its boom is the tower, its jib the tower's jib
    float LoadRadius = 0, BoomLength = 0, FixedJibLength = 0, FixedJibOffset = 0;
    float LuffingJibLength = 0, LuffingOffset = 0, HookHeight = 0, TipHeight = 0;
    float LoadWeight = 0, GrossLoadWeight = 0;
    bool UseRiggingWeights = false;
    std::array<float, 6> RiggingWeights{0, 0, 0, 0, 0, 100};
    PrintedCapacity Capacity;
};

struct ReportMarks {
    bool LoadWeightIncludesRigging = false; // item 12 carries "*"
    bool CapacityAdjusted = false;          // item 13 carries "*"
    bool operator==(const ReportMarks&) const = default;
};

using TitleBlockItemTable = std::array<TitleBlockItem, kTitleBlockItemCount + 1>;

// Rebuilds the texts of items 1 to 20 from the values; flags, orders and
// items 21 to 30 are left as they are.
ReportMarks FillReportFieldsFrom(const ReportValues& values, TitleBlockItemTable& items);

// What a page reads besides the job: the user's preferences (the owner,
// the units and the preferred printer scale), the view's mode and the scale
// the page is printed at when an entire drawing had to enlarge the printer
// scale to hold the whole lift (0: the job's printer scale).
struct ReportSettings {
    const PreferencesState* Preferences = nullptr;
    int ViewMode = 1;
    float PageScaleFeetPerInch = 0;
};

// The capacity paper prints for `crane`, from the strip the capacity check
// rated it with: the crane's choice and attached jib, the configuration
// list of the data folder the check read (`folder`), the job's load and the
// rigging.
PrintedCapacity RatePrintedCapacity(const CapacityStripView& strip, const Crane& crane,
                                    const CraneDataState& folder, const LiftedJob& job,
                                    const RiggingState& rigging);

// The values of `crane`, one of `cranes` (a job's cranes, whose printer
// scale the page shows unless the settings give the page's own), read from
// the crane's record as `rating` left it posed, with the job's load and the
// rigging. Reads nothing else and writes nothing.
ReportValues GatherReportValuesOf(const SceneState& cranes, const Crane& crane,
                                  const LiftedJob& job, const RiggingState& rigging,
                                  const PrintedCapacity& rating, const ReportSettings& settings);

// `items` (a title block's shown flags, order and own texts) with the texts
// of items 1 to 20 filled from the values; `marks`, when given, gets the
// marks of the fill.
TitleBlockItemTable FilledTitleBlockItems(const TitleBlockItemTable& items,
                                          const ReportValues& values, ReportMarks* marks = nullptr);

// Number texts of the page. Capacities are cut toward zero at the digits
// shown, so paper never rates a lift higher than its chart; load weights and
// load percentages are raised at the digits shown, so paper never shows a
// load lighter than it is.
std::string FormatCapacity(double value, const char* pattern);
std::string FormatLoad(double value, const char* pattern);

} // namespace veltrano
