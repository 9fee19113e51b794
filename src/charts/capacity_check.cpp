#include "charts/capacity_check.h"

#include "charts/chart_rating.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/companion_loaders.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "geometry/boom_tip_geometry.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/chart_header.h"
#include "util/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

namespace veltrano {

namespace {

CapacityStripView g_strip;

// Everything a rating depends on. A held message stays only while these
// stay as they were: a held strip must never outlive the lift it was for.
struct RatingInputs {
    std::string Chart, LockedColumn;
    std::int32_t ColumnValue = 0;
    float Boom = 0, Jib = 0, Offset = 0, FixedJib = 0, Radius = 0, Angle = 0;
    float Load = 0, Gross = 0, Deduction = 0, Limit = 0;
    bool Rigging = false, NextHigher = false, JibOn = false;
    std::int16_t Mode = 0;
    std::array<long long, 4> ChartStamp{}; // inode, size, change times
    bool operator==(const RatingInputs&) const = default;
};
RatingInputs g_heldFor;

constexpr const char* kNumber = "##0.0#";

// The strip shows the same numbers redraw after redraw: the texts of the
// last few are kept, with the separators they were written with.
std::string Num(double v) {
    struct Shown {
        std::uint64_t bits;
        std::string decimal, group, text;
    };
    thread_local std::vector<Shown> shown;
    const NumberLocale& locale = numberLocale();
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (const Shown& s : shown)
        if (s.bits == bits && s.decimal == locale.decimal && s.group == locale.group) return s.text;
    std::string text = FormatNumber(v, kNumber, locale);
    if (shown.size() >= 16) shown.erase(shown.begin());
    shown.push_back({bits, locale.decimal, locale.group, text});
    return text;
}

bool LessOrEqualShown(float a, float b) {
    return EqualAtDisplayPrecision(a, b) || LessAtDisplayPrecision(a, b);
}

// Column number of a locked letter "a".."m"; 0 for "z" and anything else.
int LockedColumnIndex(const std::string& locked) {
    if (locked.size() == 1 && locked[0] >= 'a' && locked[0] <= 'm') return locked[0] - 'a' + 1;
    return 0;
}

void PaintChartCells(CapacityStripView& v, StripColour c) {
    for (int k = 5; k <= 10; ++k) {
        v.CellColours[k] = c;
        v.WhiteText[k] = false;
    }
}

void ShowError(CapacityStripView& v, const std::string& text, int cell) {
    v.Tall = true;
    v.Message = text;
    v.MessageKind = StripMessage::Error;
    PaintChartCells(v, StripColour::White);
    v.CellColours[cell] = StripColour::Red;
    v.WhiteText[cell] = true;
    v.MessageCell = cell;
    if (cell == 8) v.Cells[10] = "-";
}

void ShowWarning(CapacityStripView& v, const std::string& text) {
    v.Tall = true;
    v.Message = text;
    v.MessageKind = StripMessage::Warning;
    // A warning means the chart does not rate this lift: no cell stays green.
    PaintChartCells(v, StripColour::White);
    v.MessageCell = -1;
}

void ShowInfo(CapacityStripView& v, const std::string& text) {
    v.Tall = true;
    v.Message = text;
    v.MessageKind = StripMessage::Info;
}

// A strip that rates nothing, all white, with the reason as its error line.
CapacityStripView NotRated(const std::string& why) {
    CapacityStripView v;
    PaintChartCells(v, StripColour::White);
    for (int k = 0; k < 5; ++k)
        v.CellColours[k] = StripColour::White;
    v.Tall = true;
    v.MessageKind = StripMessage::Error;
    v.Message = "The lift is not rated: " + why;
    return v;
}

// The chart could not be read: say so and clear what the strip showed, so
// that no earlier rating stays on it. Nothing is held: the next redraw
// tries again.
void FailRead(CapacityStripView& v, const std::string& chartName, const std::string& detail) {
    v = CapacityStripView{};
    v.FailedRead = true;
    PaintChartCells(v, StripColour::White);
    for (int k = 0; k < 5; ++k)
        v.CellColours[k] = StripColour::White;
    v.Tall = true;
    v.MessageKind = StripMessage::Error;
    v.Message = InvalidChartMessage(chartName);
    ShowDataMessage(v.Message, detail);
}

RatingInputs CurrentInputs(const CranePose& pose, const JobSpecification& job, float jib,
                           float offset) {
    const auto& cd = craneData();
    const CraneChoice& choice = craneChoice();
    const auto& cap = capacityState();
    RatingInputs in;
    in.Chart = choice.CurrentChartFile;
    in.LockedColumn = cap.LockedDataColumn;
    in.ColumnValue = cap.DataColumnValue;
    in.Boom = choice.BoomLength;
    in.Jib = jib;
    in.Offset = offset;
    in.FixedJib = choice.FixedJibLength;
    in.Radius = pose.LoadRadius;
    in.Angle = pose.BoomAngle;
    in.Load = job.LoadWeight;
    in.Gross = job.GrossLoadWeight;
    in.Deduction = riggingState().RiggingWeights[rigging::AttachedJibDeduction];
    in.Limit = riggingState().RiggingWeights[rigging::SafetyFactor];
    in.Rigging = riggingState().UseRiggingWeights;
    in.NextHigher = cd.UseNextHigherBoomLength;
    in.JibOn = attachedJib().AttachedJibOn;
    in.Mode = cap.PercentageDisplayMode;
    // A chart rewritten on disk is another chart: the parse cache reads it
    // again, and so the check must rate again.
    in.ChartStamp = CachedFileStampAt(std::filesystem::path(cd.DataDir) / choice.CurrentChartFile);
    return in;
}

// What a redraw asks of the chart it rated last, kept with that chart: the
// boom length that rates a lift's boom, and the rows of that boom length, in
// file order. A redraw rates the same chart at the same boom again and again;
// another chart (a file read again is another chart) starts afresh.
class ChartAnswers {
public:
    float RatedBoom(const std::shared_ptr<const ChartFile>& chart, float boom, bool nextHigher) {
        Use(chart);
        for (const Rated& r : rated_)
            if (r.boom == boom && r.nextHigher == nextHigher) return r.target;
        const float target = RatedBoomLength(*chart, boom, nextHigher);
        if (rated_.size() >= 8) rated_.clear();
        rated_.push_back({boom, nextHigher, target});
        return target;
    }
    const std::vector<int>& RowsOfBoom(const std::shared_ptr<const ChartFile>& chart,
                                       float target) {
        Use(chart);
        if (!haveRows_ || !(rowsBoom_ == target)) {
            rows_.clear();
            const auto n = static_cast<int>(chart->Rows.size());
            for (int k = 0; k < n; ++k)
                if (target != 0 && ShownAlike(chart->Rows[k].BoomLength, target))
                    rows_.push_back(k);
            rowsBoom_ = target;
            haveRows_ = true;
        }
        return rows_;
    }

private:
    void Use(const std::shared_ptr<const ChartFile>& chart) {
        if (chart == chart_) return;
        chart_ = chart;
        rated_.clear();
        haveRows_ = false;
    }
    struct Rated {
        float boom;
        bool nextHigher;
        float target;
    };
    std::shared_ptr<const ChartFile> chart_;
    std::vector<Rated> rated_;
    bool haveRows_ = false;
    float rowsBoom_ = 0;
    std::vector<int> rows_;
};
ChartAnswers g_chartAnswers;

std::string PercentageText(float chosen, float gross) {
    const float d = ApplyRiggingDeduction(chosen, true);
    if (!(d > 0)) return "--";
    const float pct = gross / d * 100.0f;
    return FormatNumber(pct, "##0");
}

// The boom length whose rows rate the lift: the lift's own when the chart
// lists it; for a column-coded configuration the telescoping index's boom for
// the column code; else the next longer chart boom when allowed. The index's
// boom rates the lift only when it is not shorter than the lift's: a longer
// boom never lifts more, but a shorter boom's rows would rate it too high.
float TargetBoomLength(const std::shared_ptr<const ChartFile>& chart, float boomLength,
                       bool nextHigher, bool columnCoded) {
    if (const float own = g_chartAnswers.RatedBoom(chart, boomLength, false); own != 0) return own;
    if (columnCoded) {
        const float indexed = LoadTelescopingIndex();
        return indexed > 0 && LessOrEqualShown(boomLength, indexed) ? indexed : 0.0f;
    }
    return g_chartAnswers.RatedBoom(chart, boomLength, nextHigher);
}

// The jib offset the chart cell shows for a row. A telescopic crane with an
// adapter whose configuration asks for it (L) shows the jib angle that puts
// the jib tip at the row's radius, computed from the row; otherwise, and when
// that angle cannot be computed, the row's own offset. Shown only: the
// rating never uses it.
float ShownJibOffset(const ChartFile& chart, const ChartRow& row, const ConfigurationValues& params,
                     std::int16_t type) {
    if (!(params.A > 0 && IsTelescopicType(type) && params.L != 0)) return row.JibOffset;
    auto& cp = craneData().ChartParameters;
    cp.A = params.A;
    cp.L = params.L;
    const BoomTipOffsets none{};
    Result<float> angle = AppError{errnum::InvalidCall, ""};
    if (cp.J > 0)
        angle = JibAngleForRadiusWithOffset(chart.HeelDistance, row.BoomLength, row.Radius,
                                            row.BoomAngle, row.JibLength, cp.J, cp.F, none);
    else if (cp.J < 0)
        angle = JibAngleForRadiusWithOffset(chart.HeelDistance, row.BoomLength, row.Radius,
                                            row.BoomAngle, row.JibLength + cp.J, -cp.J, cp.F, none);
    else
        angle = JibAngleForRadius(chart.HeelDistance, params.A + row.BoomLength, row.Radius,
                                  row.BoomAngle, row.JibLength, none);
    if (!angle || !std::isfinite(*angle)) return row.JibOffset;
    return *angle;
}

struct JibBracket {
    bool on;
    explicit JibBracket(bool attached) : on(attached) {
        if (on) SuspendAttachedJib();
    }
    ~JibBracket() {
        if (on) RestoreAttachedJib();
    }
};

} // namespace

std::string RiggingValuesProblem() {
    return RiggingValuesProblem(jobSpec());
}

std::string RiggingValuesProblem(const JobSpecification& job) {
    const float limit = riggingState().RiggingWeights[rigging::SafetyFactor];
    if (std::isnan(job.LoadWeight) || job.LoadWeight < 0 || std::isnan(job.GrossLoadWeight) ||
        job.GrossLoadWeight < 0)
        return "The load weight cannot be negative. Correct it before the lift is rated.";
    if (riggingState().UseRiggingWeights || attachedJib().AttachedJibOn) {
        if (std::isnan(riggingState().RiggingWeights[rigging::AttachedJibDeduction]) ||
            riggingState().RiggingWeights[rigging::AttachedJibDeduction] < 0)
            return "The attached jib deduction cannot be negative. Correct the rigging values "
                   "before the lift is rated.";
    }
    if (riggingState().UseRiggingWeights) {
        for (int k = 0; k < 4; ++k)
            if (const float w = riggingState().RiggingWeights[k]; std::isnan(w) || w < 0)
                return "A rigging weight cannot be negative. Correct the rigging values before "
                       "the lift is rated.";
        if (std::isnan(limit) || limit < 0 || limit > 100)
            return "The % of chart capacity must lie between 0 and 100. Correct the rigging "
                   "values before the lift is rated.";
    }
    return {};
}

const CapacityStripView& capacityStrip() {
    return g_strip;
}

bool CapacityCheckForRedraw(bool drawsLift) {
    if (!drawsLift || capacityState().CapacityWindowOpen != 1) return false;
    check_capacity();
    return true;
}

void ResetCapacityStrip() {
    g_strip = CapacityStripView{};
    g_heldFor = RatingInputs{};
}

namespace {

// Rates into `v` (a fresh strip). True when a held message stands and none of
// the lift's inputs changed: then the strip last shown stays and `v` is left
// as it was.
bool RateInto(Crane& crane, const JobSpecification& job, CapacityStripView& v) {
    // The crane's chart and configuration are the current-crane values while
    // it is selected; another crane's are not loaded, and it is not rated.
    if (&crane != &SelectedCraneRecord()) {
        v = NotRated("the crane is not the one whose chart is loaded.");
        return false;
    }
    auto& cd = craneData();
    auto& cap = capacityState();
    const CranePose& pose = crane;
    JibBracket bracket(crane.AttachedJibOn);

    // The locked column.
    int lockedIndex = LockedColumnIndex(cap.LockedDataColumn);
    if (lockedIndex == 0) {
        if (cap.LockedDataColumn != "z") cap.LockedDataColumn = "-";
        cap.DataColumnLetter = "a";
    }
    // A crane that cannot be posed has no load radius of its own: the radius
    // in the pose belongs to an earlier crane or pose, so nothing is rated.
    if (const Status posed = RefreshCraneGeometry(); !posed) {
        v = NotRated(posed.error().description);
        return false;
    }

    const std::int16_t type = craneChoice().CraneTypeCode;
    const bool luffing = IsLuffingJibType(type);
    const bool luffingJib = luffing && type != 300;
    const float jib = luffingJib ? craneChoice().LuffingJibLength : craneChoice().FixedJibLength;
    const float offset = luffingJib ? craneChoice().LuffingOffset : craneChoice().FixedJibOffset;
    const ConfigurationValues params = cd.ConfigurationParameters; // as suspended

    const RatingInputs inputs = CurrentInputs(pose, job, jib, offset);
    if (cap.CapacityCheckHeld != 0) {
        if (inputs == g_heldFor) return true;
        // The lift, its load or the chart changed since the message: rate again.
        cap.CapacityCheckHeld = 0;
    }

    const std::string name = craneChoice().CurrentChartFile;
    if (!DataFilePresent(name)) {
        FailRead(v, name, "The chart is not in the crane data folder.");
        return false;
    }
    auto parsed = CachedChart(name);
    if (!parsed) {
        FailRead(v, name, parsed.error().description);
        return false;
    }
    const ChartFile& chart = **parsed;

    // The chart's header.
    std::string area = chart.WorkingArea;
    if (auto t = TranslateChartHeader(chart.WorkingArea, "check_capacity")) area = *t;
    v.Title = chart.Description + " - " + area;
    craneChoice().CurrentCraneFile = chart.ConfigFile;
    FindCurrentCraneIndex();
    float chartJib = 0, P = 0, Q = 0;
    if (chart.CodeLength > 0) {
        Status st = ParseConfigurationCode(chart.ConfigCode, cd.ChartParameters);
        // Reading a code puts an attached jib back: keep it out until the end.
        if (crane.AttachedJibOn) SuspendAttachedJib();
        if (!st) {
            FailRead(v, name, st.error().description);
            return false;
        }
        chartJib = cd.ChartParameters.J > 0 ? cd.ChartParameters.J : 0;
        if (cd.ChartParameters.l != 1) {
            P = cd.ChartParameters.P;
            Q = cd.ChartParameters.Q;
        }
    }

    ChartLiftMatch m =
        LiftMatchRules(type, params, chart.CodeLength > 0 ? &cd.ChartParameters : nullptr);
    const bool nextHigher = cd.UseNextHigherBoomLength || type == 300;
    m.target = TargetBoomLength(*parsed, craneChoice().BoomLength, nextHigher,
                                params.i > 0 && cap.DataColumnValue >= 0);
    m.jib = jib;
    m.offset = offset;
    m.boomAngle = pose.BoomAngle;
    m.loadRadius = pose.LoadRadius;
    m.locked = cap.LockedDataColumn;
    m.columnValue = cap.DataColumnValue;
    m.lockedIndex = lockedIndex;

    const ChartRowsRating e =
        RateChartRows(chart, m, &g_chartAnswers.RowsOfBoom(*parsed, m.target));
    if (e.tooMany) {
        FailRead(v, name,
                 "It lists more than " + std::to_string(kMaxCapacityCandidates) +
                     " capacities at one radius for the current boom.");
        return false;
    }

    // Governing row and column.
    const int shownRow = e.chosenRow >= 0 ? e.chosenRow : e.lastCandidateRow;
    if (e.columnChosen) {
        cap.CapacityChartRow = static_cast<std::int16_t>(e.chosenRow);
        if (m.locked == "-")
            cap.DataColumnLetter = std::string(1, static_cast<char>('a' + e.chosenPosition - 1));
    }
    v.ChartRow = e.columnChosen ? e.chosenRow : -1;
    v.ColumnLetter = cap.DataColumnLetter;
    v.ColumnChosenFreely = e.columnChosen && m.locked == "-";
    v.ChartCapacity = e.chosen;

    PaintChartCells(v, StripColour::White);
    v.CellColours[4] = StripColour::White;
    for (int k = 0; k < 4; ++k)
        v.CellColours[k] = StripColour::White;

    const double lf = prefs().LengthFactor;
    const double wf = prefs().WeightFactor;
    const std::string problem = RiggingValuesProblem(job);
    const float rated = ApplyRiggingDeduction(e.chosen, false);
    v.RatedCapacity = rated;
    bool capacityMessage = false;
    if (!problem.empty()) {
        ShowError(v, problem, 9);
        capacityMessage = true;
    } else if (e.columnChosen && rated >= job.GrossLoadWeight && rated > 0) {
        PaintChartCells(v, StripColour::Green);
        v.Rated = true;
    } else if (e.columnChosen && rated != 0) {
        ShowError(v, SlotText(894, "Load capacity exceeded."), 9);
        capacityMessage = true;
        v.Sound = StripSound::Capacity;
    } else {
        ShowError(v, SlotText(1311, "Invalid data column. Choose another value."), 10);
        capacityMessage = true;
    }

    // Crane cells. A chart's own jib length (code J) is a fixed jib: on a
    // luffing-jib crane one rigged on the luffing jib, so both are shown; on
    // any other crane it is the very jib matched, shown once.
    const bool jibOnLuffingJib = luffingJib && chartJib > 0;
    v.Cells[0] = Num(craneChoice().BoomLength * lf);
    v.Cells[1] = Num(jib * lf);
    if (jibOnLuffingJib) v.Cells[1] += " + " + Num(craneChoice().FixedJibLength * lf);
    v.Cells[2] = Num(offset);
    v.Cells[3] = m.byAngle ? Num(pose.BoomAngle) : Num(pose.LoadRadius * lf);
    v.Cells[4] = Num(job.GrossLoadWeight * wf);
    if (riggingState().UseRiggingWeights && job.LoadWeight != job.GrossLoadWeight) {
        v.CellColours[4] = StripColour::Yellow;
        v.Cells[4] += "*";
        v.ToolTips[4] = SlotText(1367, "Load weight includes rigging");
    }
    // Chart cells: the governing row.
    ChartRow shown;
    if (shownRow >= 0) shown = chart.Rows[shownRow];
    v.Cells[5] = Num(shown.BoomLength * lf);
    v.Cells[6] = Num(shown.JibLength * lf);
    if (jibOnLuffingJib) v.Cells[6] += " + " + Num(chartJib * lf);
    v.Cells[7] =
        Q > 0 ? Num(P) + " - " + Num(Q)
              : Num(shownRow >= 0 ? ShownJibOffset(chart, shown, params, type) : shown.JibOffset);
    v.Cells[8] = m.byAngle ? Num(shown.BoomAngle) : Num(shown.Radius * lf);
    // A capacity in tonnes is cut, never rounded up, at the shown decimals.
    v.Cells[9] =
        prefs().MetricUnits != 0 ? FormatCapacityInTonnes(rated, kNumber) : Num(rated * wf);
    const bool deducted =
        riggingState().UseRiggingWeights
            ? !(riggingState().RiggingWeights[rigging::AttachedJibDeduction] == 0 &&
                riggingState().RiggingWeights[rigging::SafetyFactor] == 100)
            : (crane.AttachedJibOn &&
               riggingState().RiggingWeights[rigging::AttachedJibDeduction] != 0);
    if (deducted) {
        v.Cells[9] += "*";
        v.ToolTips[9] = SlotText(1366, "Load chart capacity has been adjusted");
    }
    if (v.MessageCell != 10)
        v.Cells[10] = (params.i > 0 && cap.DataColumnValue > 0)
                          ? std::to_string(cap.DataColumnValue)
                          : cap.DataColumnLetter;
    if (v.MessageCell == 8) v.Cells[10] = "-";

    // Messages naming what the chart lacks; each holds.
    auto hold = [&] {
        cap.CapacityCheckHeld = 1;
        v.Rated = false;
    };
    bool held = true;
    if (!e.boomFound) {
        ShowError(
            v, SlotText(506, "The selected load chart does not contain the current boom length."),
            5);
        v.ShowNextHigherTick = true;
    } else if (!e.jibFound) {
        ShowError(v,
                  SlotText(507, "The selected load chart does not contain the current jib length."),
                  6);
    } else if (!e.offsetFound) {
        ShowError(v,
                  SlotText(508, "The selected load chart does not contain the current jib offset."),
                  7);
    } else if (!m.byAngle && e.accepted && GreaterAtDisplayPrecision(e.minRadius, m.loadRadius)) {
        // Closer in than the chart's smallest radius: the chart does not
        // rate the lift, whatever the capacity at that radius.
        ShowWarning(v, SlotText(1015, "The selected load chart's minimum radius is greater than "
                                      "the current load radius."));
        v.Sound = StripSound::LoadRadius;
    } else if (e.angleMissing) {
        ShowWarning(
            v, SlotText(958, "The selected load chart does not contain the current boom angle."));
        v.Sound = StripSound::None;
    } else if (!e.positionFound || !e.accepted) {
        // Beyond the chart's largest radius (or angle): an error, never a warning.
        ShowError(
            v,
            m.byAngle
                ? SlotText(958, "The selected load chart does not contain the current boom angle.")
                : SlotText(509,
                           "The selected load chart does not contain the current load radius."),
            8);
        v.Sound = StripSound::LoadRadius;
    } else {
        held = false;
    }
    if (held) {
        hold();
        if (v.MessageCell == 8) v.Cells[10] = "-";
    }

    // Percentage cell and line.
    const std::string pct = PercentageText(e.chosen, job.GrossLoadWeight);
    if (held || capacityMessage) {
        v.Percentage = cap.PercentageDisplayMode <= 0 ? std::string() : pct + "%";
    } else if (cap.PercentageDisplayMode <= 0) {
        v.Tall = false;
        v.Message.clear();
        v.MessageKind = StripMessage::None;
        v.Percentage.clear();
    } else {
        v.Percentage = pct + "%";
        if (cap.PercentageDisplayMode == 1) {
            std::string line = SlotText(1525, "% Chart Capacity: ") + pct;
            if (riggingState().UseRiggingWeights &&
                riggingState().RiggingWeights[rigging::AttachedJibDeduction] > 0)
                line += SlotText(1526,
                                 "%  (Includes Attached Jib Deduction - Limit currently set at ") +
                        FormatNumber(riggingState().RiggingWeights[rigging::SafetyFactor], "##0") +
                        "%)";
            else if (riggingState().UseRiggingWeights)
                line += SlotText(1527, "%  (Limit currently set at ") +
                        FormatNumber(riggingState().RiggingWeights[rigging::SafetyFactor], "##0") +
                        "%)";
            else
                line += "%";
            ShowInfo(v, line);
        } else {
            v.Tall = false;
            v.Message.clear();
            v.MessageKind = StripMessage::None;
        }
    }
    if (held) g_heldFor = CurrentInputs(pose, job, jib, offset);
    return false;
}
} // namespace

const CapacityStripView& check_capacity() {
    CapacityStripView v;
    if (RateInto(SelectedCraneRecord(), jobSpec(), v))
        g_strip.Held = true;
    else
        g_strip = v;
    return g_strip;
}

CapacityStripView CheckCapacity(Crane& crane, const JobSpecification& job) {
    CapacityStripView v;
    if (RateInto(crane, job, v)) {
        v = g_strip;
        v.Held = true;
    }
    return v;
}

} // namespace veltrano
