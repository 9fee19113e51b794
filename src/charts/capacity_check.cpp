#include "charts/capacity_check.h"

#include "charts/chart_rating.h"
#include "cranedata/chart_loader.h"
#include "scene/crane_type_registry.h"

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
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "platform/file_checks.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/chart_header.h"
#include "text/program_texts.h"
#include "util/number_format.h"
#include "util/text_concat.h"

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

// The strip window's: the selected crane's last rating.
CapacityStripView g_strip;

// Grouped by thousands as the other windows write numbers ("31,100.0").
constexpr const char* kNumber = "#,##0.0#";
constexpr const char* kWhole = "##0";

// The strip shows the same numbers redraw after redraw: the texts of the
// last few are kept, with the pattern and separators they were written with.
std::string Num(double v, const char* pattern = kNumber) {
    struct Shown {
        std::uint64_t bits;
        const char* pattern;
        std::string text;
    };
    thread_local std::vector<Shown> shown;
    thread_local std::uint64_t shownInLocale = 0;
    if (const std::uint64_t locale = NumberLocaleChanges(); locale != shownInLocale) {
        shown.clear();
        shownInLocale = locale;
    }
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (const Shown& s : shown)
        if (s.bits == bits && s.pattern == pattern) return s.text;
    std::string text = FormatNumber(v, pattern);
    if (shown.size() >= 16) shown.erase(shown.begin());
    shown.push_back({bits, pattern, text});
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
    if (cell == 8) v.Cells[10] = '-';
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
    v.Message = FillText(ProgramText(ProgramTextId::LiftNotRated), {why});
    return v;
}

// The chart could not be read: clear what the strip showed, so that no
// earlier rating stays on it, and put the reason in the strip for whoever
// shows it. Nothing is held: the next redraw tries again.
void FailRead(CapacityStripView& v, const std::string& chartName, const std::string& detail) {
    v = CapacityStripView{};
    v.FailedRead = true;
    PaintChartCells(v, StripColour::White);
    for (int k = 0; k < 5; ++k)
        v.CellColours[k] = StripColour::White;
    v.Tall = true;
    v.MessageKind = StripMessage::Error;
    v.Message = InvalidChartMessage(chartName);
    v.MessageDetail = detail;
}

// Answers about a file of a data folder, kept for the check round they were
// found in (platform/file_checks.h): while the files are watched and no new
// round has started, nothing on disk that they depend on has changed, so a
// redraw reads them instead of asking the folder again. The answers for a
// few files are kept, so that cranes rated in turn each find their own.
template <class Answer> class RoundAnswers {
public:
    // The kept answer for `name` in `dir`, or null.
    const Answer* Find(const std::string& dir, const std::string& name) {
        for (Kept& k : kept_)
            if (FileCheckHolds(k.round) && k.name == name && k.dir == dir) return &k.answer;
        return nullptr;
    }
    // Keeps `answer`, found in `round` (read before the files were looked at,
    // so that a change while they were is checked again).
    void Keep(const std::string& dir, const std::string& name, std::uint64_t round, Answer answer) {
        if (!FilesWatched()) return;
        Kept* slot = nullptr;
        for (Kept& k : kept_)
            if (k.name == name && k.dir == dir) slot = &k;
        if (!slot) {
            // The answer kept longest makes room.
            if (kept_.size() >= kFiles) kept_.erase(kept_.begin());
            slot = &kept_.emplace_back();
            slot->dir = dir;
            slot->name = name;
        }
        slot->round = round;
        slot->answer = std::move(answer);
    }
    template <class Work> Answer Get(const std::string& dir, const std::string& name, Work work) {
        if (const Answer* kept = Find(dir, name)) return *kept;
        const std::uint64_t round = FileCheckRound();
        Answer answer = work();
        Keep(dir, name, round, answer);
        return answer;
    }

private:
    static constexpr std::size_t kFiles = 4;
    struct Kept {
        std::string dir, name;
        std::uint64_t round = 0;
        Answer answer{};
    };
    std::vector<Kept> kept_;
};

// The stamps of the charts rated, by data folder and chart name.
RoundAnswers<std::array<long long, 4>> g_chartStamps;

// The lift's inputs as they stand for the crane, its attached jib taken out.
CapacityRatingInputs InputsOf(const Crane& crane, const LiftedJob& job,
                              const CapacityCheckInputs& in, float jib, float offset) {
    const CraneChoice& choice = crane;
    const RiggingState& r = *in.Rigging;
    CapacityRatingInputs x;
    x.Chart = choice.CurrentChartFile;
    x.LockedColumn = crane.LockedDataColumn;
    x.ColumnValue = crane.DataColumnValue;
    x.Boom = choice.BoomLength;
    x.Jib = jib;
    x.Offset = offset;
    x.FixedJib = choice.FixedJibLength;
    x.Radius = crane.LoadRadius;
    x.Angle = crane.BoomAngle;
    x.Load = job.LoadWeight;
    x.Gross = job.GrossLoadWeight;
    x.Deduction = r.RiggingWeights[rigging::AttachedJibDeduction];
    x.Limit = r.RiggingWeights[rigging::SafetyFactor];
    x.Rigging = r.UseRiggingWeights;
    x.NextHigher = in.Data->UseNextHigherBoomLength;
    x.JibOn = crane.AttachedJibOn;
    x.Mode = in.PercentageDisplayMode;
    // A chart rewritten on disk is another chart: the parse cache reads it
    // again, and so the check must rate again.
    x.ChartStamp = g_chartStamps.Get(in.Folder->DataDir, choice.CurrentChartFile, [&] {
        return CachedFileStampAt(std::filesystem::path(in.Folder->DataDir) /
                                 choice.CurrentChartFile);
    });
    return x;
}

// What a redraw asks of a chart it rated, kept with that chart: its
// configuration code read into values, the boom length that rates a lift's
// boom, and the rows of that boom length, in file order. A redraw rates the
// same chart at the same boom again and again; the answers of a few charts
// are kept, so that cranes rated in turn each find their own chart's. Another
// chart (a file read again is another chart) starts afresh.
class ChartAnswers {
public:
    struct Code {
        Status parsed;
        ConfigurationValues values;
    };
    const Code& CodeOf(const std::shared_ptr<const ChartFile>& chart) {
        Answers& a = Use(chart);
        if (!a.haveCode) {
            a.code.parsed = ParseConfigurationValues(chart->ConfigCode, a.code.values);
            a.haveCode = true;
        }
        return a.code;
    }
    float RatedBoom(const std::shared_ptr<const ChartFile>& chart, float boom, bool nextHigher) {
        Answers& a = Use(chart);
        for (const Rated& r : a.rated)
            if (r.boom == boom && r.nextHigher == nextHigher) return r.target;
        const float target = RatedBoomLength(*chart, boom, nextHigher);
        if (a.rated.size() >= 8) a.rated.clear();
        a.rated.push_back({boom, nextHigher, target});
        return target;
    }
    const std::vector<int>& RowsOfBoom(const std::shared_ptr<const ChartFile>& chart,
                                       float target) {
        Answers& a = Use(chart);
        if (!a.haveRows || !(a.rowsBoom == target)) {
            a.rows.clear();
            const auto n = static_cast<int>(chart->Rows.size());
            for (int k = 0; k < n; ++k)
                if (target != 0 && ShownAlike(chart->Rows[k].BoomLength, target))
                    a.rows.push_back(k);
            a.rowsBoom = target;
            a.haveRows = true;
        }
        return a.rows;
    }

    // The rating of the chart's rows for the lift `m`: the last one made is
    // kept, for a redraw of the same lift.
    const ChartRowsRating& RatingOf(const std::shared_ptr<const ChartFile>& chart,
                                    const ChartLiftMatch& m) {
        const std::vector<int>& rows = RowsOfBoom(chart, m.target);
        Answers& a = Use(chart);
        if (!a.haveRating || !SameLift(a.ratedLift, m)) {
            a.rating = RateChartRows(*chart, m, &rows);
            a.ratedLift = m;
            a.haveRating = true;
        }
        return a.rating;
    }

private:
    // Lifts alike to the bit: a rating of one is the rating of the other.
    static bool SameBits(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool SameLift(const ChartLiftMatch& a, const ChartLiftMatch& b) {
        return SameBits(a.target, b.target) && SameBits(a.jib, b.jib) &&
               SameBits(a.offset, b.offset) && SameBits(a.boomAngle, b.boomAngle) &&
               SameBits(a.loadRadius, b.loadRadius) && a.byAngle == b.byAngle &&
               a.offsetRange == b.offsetRange && SameBits(a.P, b.P) && SameBits(a.Q, b.Q) &&
               a.offsetWaived == b.offsetWaived && a.angleFree == b.angleFree &&
               a.locked == b.locked && a.columnValue == b.columnValue &&
               a.lockedIndex == b.lockedIndex;
    }
    struct Rated {
        float boom;
        bool nextHigher;
        float target;
    };
    struct Answers {
        std::shared_ptr<const ChartFile> chart;
        bool haveCode = false;
        Code code{};
        std::vector<Rated> rated{};
        bool haveRows = false;
        float rowsBoom = 0;
        std::vector<int> rows{};
        bool haveRating = false;
        ChartLiftMatch ratedLift{};
        ChartRowsRating rating{};
    };
    static constexpr std::size_t kCharts = 4;
    Answers& Use(const std::shared_ptr<const ChartFile>& chart) {
        if (last_ < answers_.size() && answers_[last_].chart == chart) return answers_[last_];
        for (std::size_t k = 0; k < answers_.size(); ++k)
            if (answers_[k].chart == chart) return answers_[last_ = k];
        // The chart kept longest makes room.
        if (answers_.size() >= kCharts) answers_.erase(answers_.begin());
        answers_.push_back(Answers{chart});
        last_ = answers_.size() - 1;
        return answers_.back();
    }
    std::vector<Answers> answers_;
    std::size_t last_ = 0;
};
ChartAnswers g_chartAnswers;

std::string PercentageText(float chosen, float gross, RiggingState& rigging, bool jibOn) {
    const float d = ApplyRiggingDeduction(chosen, true, rigging, jibOn);
    if (!(d > 0)) return "--";
    const float pct = gross / d * 100.0f;
    return Num(pct, kWhole);
}

// The boom length whose rows rate the lift: the lift's own when the chart
// lists it; for a column-coded configuration the telescoping index's boom for
// the crane's column code; else the next longer chart boom when allowed. The
// index's boom rates the lift only when it is not shorter than the lift's: a
// longer boom never lifts more, but a shorter boom's rows would rate it too
// high.
float TargetBoomLength(const std::shared_ptr<const ChartFile>& chart, const Crane& crane,
                       CraneData& data, bool nextHigher, bool columnCoded) {
    const float boomLength = crane.BoomLength;
    if (const float own = g_chartAnswers.RatedBoom(chart, boomLength, false); own != 0) return own;
    if (columnCoded) {
        const float indexed = LoadTelescopingIndex(crane, crane.DataColumnValue, data);
        return indexed > 0 && LessOrEqualShown(boomLength, indexed) ? indexed : 0.0f;
    }
    return g_chartAnswers.RatedBoom(chart, boomLength, nextHigher);
}

// The jib offset the chart cell shows for a row. A telescopic crane with an
// adapter whose configuration asks for it (L) shows the jib angle that puts
// the jib tip at the row's radius, computed from the row with the chart's
// fixed jib (its J and F), and the chart parameters kept in the crane data
// take the adapter's A and L; otherwise, and when that angle cannot be
// computed, the row's own offset. Shown only: the rating never uses it.
float ShownJibOffset(const ChartFile& chart, const ChartRow& row, const ConfigurationValues& params,
                     const ConfigurationValues& cp, std::int16_t type,
                     ConfigurationValues& chartParameters) {
    if (!(params.A > 0 && IsTelescopicType(type) && params.L != 0)) return row.JibOffset;
    chartParameters.A = params.A;
    chartParameters.L = params.L;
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

// The crane's attached jib taken out of its lift values and configuration for
// the rating, and put back however the rating ends.
struct JibBracket {
    Crane& crane;
    ConfigurationValues& configuration;
    bool on;
    JibBracket(Crane& c, ConfigurationValues& cfg)
        : crane(c), configuration(cfg), on(c.AttachedJibOn) {
        if (on) SuspendAttachedJib(crane, crane, configuration);
    }
    ~JibBracket() {
        if (on) RestoreAttachedJib(crane, crane, configuration);
    }
    JibBracket(const JibBracket&) = delete;
    JibBracket& operator=(const JibBracket&) = delete;
};

} // namespace

std::string RiggingValuesProblem(const LiftedJob& job, const RiggingState& r, bool attachedJibOn) {
    const float limit = r.RiggingWeights[rigging::SafetyFactor];
    if (std::isnan(job.LoadWeight) || job.LoadWeight < 0 || std::isnan(job.GrossLoadWeight) ||
        job.GrossLoadWeight < 0)
        return ProgramText(ProgramTextId::RatingLoadWeightNegative);
    if (r.UseRiggingWeights || attachedJibOn) {
        if (std::isnan(r.RiggingWeights[rigging::AttachedJibDeduction]) ||
            r.RiggingWeights[rigging::AttachedJibDeduction] < 0)
            return ProgramText(ProgramTextId::RatingJibDeductionNegative);
    }
    if (r.UseRiggingWeights) {
        for (int k = 0; k < 4; ++k)
            if (const float w = r.RiggingWeights[k]; std::isnan(w) || w < 0)
                return ProgramText(ProgramTextId::RatingRiggingWeightNegative);
        if (std::isnan(limit) || limit < 0 || limit > 100)
            return ProgramText(ProgramTextId::RatingChartPercentRange);
    }
    return {};
}

const CapacityStripView& capacityStrip() {
    return g_strip;
}

void ResetCapacityStrip() {
    g_strip = CapacityStripView{};
}

namespace {

// The chart a name finds in the data folder (null: no file of that name) and
// whether its configuration file is a tower crane's.
struct FoundChart {
    std::shared_ptr<const ChartFile> chart;
    bool tower = false;
};
RoundAnswers<FoundChart> g_foundCharts;

// The chart the crane names, as the folder holds it now; once its file is
// gone, the one the crane's files gave when they were read. Null, with the
// strip saying why, when there is none.
// `tower` tells whether the chart's configuration is a tower crane's (its
// description is shown as a tower crane's). `dir` is the data folder the
// chart is looked for in.
std::shared_ptr<const ChartFile> ChartToRate(CapacityStripView& v, const std::string& dir,
                                             const std::string& name, const CraneData& cd,
                                             bool& tower) {
    FoundChart found;
    if (const FoundChart* kept = g_foundCharts.Find(dir, name)) {
        found = *kept;
    } else {
        const std::uint64_t round = FileCheckRound();
        if (DataFilePresent(name)) {
            auto read = CachedChart(name);
            if (!read) {
                // Never kept: the next redraw reads the file again.
                FailRead(v, name, read.error().description);
                return nullptr;
            }
            found.chart = *read;
            found.tower = TowerCraneConfig(found.chart->ConfigFile);
        }
        g_foundCharts.Keep(dir, name, round, found);
    }
    if (found.chart) {
        // The crane's own data could not read this chart (its code, boom
        // lengths and limits are not in them): rows read now are not rated
        // against them. The crane's next drawing reads the chart again.
        if (cd.UnreadChart == name) {
            FailRead(v, name, ProgramText(ProgramTextId::ChartNotReadForCrane));
            v.FailedRead = false; // the crane's reading told the user already
            return nullptr;
        }
        tower = found.tower;
        return found.chart;
    }
    if (cd.LoadedChart && cd.LoadedChartName == name) {
        tower = TowerCraneConfig(cd.LoadedChart->ConfigFile);
        return cd.LoadedChart;
    }
    FailRead(v, name, ProgramText(ProgramTextId::ChartNotInDataFolder));
    return nullptr;
}

// A chart's own code values and what the strip reads from them.
struct ChartCodeValues {
    ConfigurationValues values;
    float jib = 0, P = 0, Q = 0;
};

// The chart's own code values, read once for each chart the parse cache
// gives; a chart without a code has none. The crane data keeps them for
// the readers after the check. False, with the strip saying why, when the
// code cannot be read.
bool ReadChartCode(CapacityStripView& v, const std::string& name,
                   const std::shared_ptr<const ChartFile>& chartFile, CraneDataState& folder,
                   ChartCodeValues& out) {
    if (chartFile->CodeLength <= 0) return true;
    const ChartAnswers::Code& code = g_chartAnswers.CodeOf(chartFile);
    folder.ChartParameters = code.values;
    if (!code.parsed) {
        FailRead(v, name, code.parsed.error().description);
        return false;
    }
    out.values = code.values;
    out.jib = out.values.J > 0 ? out.values.J : 0;
    if (out.values.l != 1) {
        out.P = out.values.P;
        out.Q = out.values.Q;
    }
    return true;
}

// Whether the rated capacity lifts the load; true when a message about
// the capacity or the rigging values stands.
bool ShowCapacityVerdict(CapacityStripView& v, const ChartRowsRating& e, const LiftedJob& job,
                         const std::string& problem, float rated) {
    if (!problem.empty()) {
        ShowError(v, problem, 9);
        return true;
    }
    if (e.columnChosen && rated >= job.GrossLoadWeight && rated > 0) {
        PaintChartCells(v, StripColour::Green);
        v.Rated = true;
        return false;
    }
    if (e.columnChosen && rated != 0) {
        ShowError(v, SlotText(894, "Load capacity exceeded."), 9);
        v.Sound = StripSound::Capacity;
        return true;
    }
    ShowError(v, SlotText(1311, "Invalid data column. Choose another value."), 10);
    return true;
}

// What the strip's cells read from the crane and from the chart.
struct StripCellInputs {
    const Crane& crane;
    const LiftedJob& job;
    const RiggingState& rig;
    const PreferencesState& pr;
    const ChartFile& chart;
    int shownRow;
    const ChartCodeValues& code;
    const ConfigurationValues& params;
    ConfigurationValues& folderChartParameters;
    bool byAngle, luffingJib;
    float jib, offset, rated;
};

void FillStripCells(CapacityStripView& v, const StripCellInputs& c) {
    const CraneChoice& choice = c.crane;
    const CranePose& pose = c.crane;
    const CapacityState& cap = c.crane;
    const RiggingState& rig = c.rig;
    const double lf = c.pr.LengthFactor;
    const double wf = c.pr.WeightFactor;
    // Crane cells. A chart's own jib length (code J) is a fixed jib: on a
    // luffing-jib crane one rigged on the luffing jib, so both are shown; on
    // any other crane it is the very jib matched, shown once.
    const bool jibOnLuffingJib = c.luffingJib && c.code.jib > 0;
    v.Cells[0] = Num(choice.BoomLength * lf);
    v.Cells[1] = Num(c.jib * lf);
    if (jibOnLuffingJib) v.Cells[1] += " + " + Num(choice.FixedJibLength * lf);
    v.Cells[2] = Num(c.offset);
    v.Cells[3] = c.byAngle ? Num(pose.BoomAngle) : Num(pose.LoadRadius * lf);
    v.Cells[4] = Num(c.job.GrossLoadWeight * wf);
    if (rig.UseRiggingWeights && c.job.LoadWeight != c.job.GrossLoadWeight) {
        v.CellColours[4] = StripColour::Yellow;
        v.Cells[4] += "*";
        v.ToolTips[4] = SlotText(1367, "Load weight includes rigging");
    }
    // Chart cells: the governing row.
    ChartRow shown;
    if (c.shownRow >= 0) shown = c.chart.Rows[c.shownRow];
    v.Cells[5] = Num(shown.BoomLength * lf);
    v.Cells[6] = Num(shown.JibLength * lf);
    if (jibOnLuffingJib) v.Cells[6] += " + " + Num(c.code.jib * lf);
    v.Cells[7] =
        c.code.Q > 0
            ? Num(c.code.P) + " - " + Num(c.code.Q)
            : Num(c.shownRow >= 0 ? ShownJibOffset(c.chart, shown, c.params, c.code.values,
                                                   choice.CraneTypeCode, c.folderChartParameters)
                                  : shown.JibOffset);
    v.Cells[8] = c.byAngle ? Num(shown.BoomAngle) : Num(shown.Radius * lf);
    // A capacity in tonnes is cut, never rounded up, at the shown decimals.
    v.Cells[9] =
        c.pr.MetricUnits != 0 ? FormatCapacityInTonnes(c.rated, kNumber) : Num(c.rated * wf);
    const bool deducted =
        rig.UseRiggingWeights
            ? !(rig.RiggingWeights[rigging::AttachedJibDeduction] == 0 &&
                rig.RiggingWeights[rigging::SafetyFactor] == 100)
            : (c.crane.AttachedJibOn && rig.RiggingWeights[rigging::AttachedJibDeduction] != 0);
    if (deducted) {
        v.Cells[9] += "*";
        v.ToolTips[9] = SlotText(1366, "Load chart capacity has been adjusted");
    }
    // Without a row at the crane's values the chart has nothing to show:
    // no row of zeros the chart does not hold.
    if (c.shownRow < 0) {
        for (int k = 5; k <= 9; ++k)
            v.Cells[static_cast<std::size_t>(k)].clear();
        v.ToolTips[9].clear();
    }
    if (v.MessageCell != 10)
        v.Cells[10] = (c.params.i > 0 && cap.DataColumnValue > 0)
                          ? std::to_string(cap.DataColumnValue)
                          : cap.DataColumnLetter;
    if (v.MessageCell == 8) v.Cells[10] = "-";
}

// Messages naming what the chart lacks; true when one stands (each holds).
bool ShowWhatChartLacks(CapacityStripView& v, const ChartRowsRating& e, const ChartLiftMatch& m) {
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
        return false;
    }
    return true;
}

// Percentage cell and line.
void ShowPercentage(CapacityStripView& v, float chosen, const LiftedJob& job, RiggingState& rig,
                    bool attachedJibOn, std::int16_t mode, bool messageStands) {
    const std::string pct = PercentageText(chosen, job.GrossLoadWeight, rig, attachedJibOn);
    if (messageStands) {
        v.Percentage = mode <= 0 ? std::string() : WithPercent(pct);
    } else if (mode <= 0) {
        v.Tall = false;
        v.Message.clear();
        v.MessageKind = StripMessage::None;
        v.Percentage.clear();
    } else {
        v.Percentage = WithPercent(pct);
        if (mode == 1) {
            // The texts after the percentage begin with its sign.
            std::string line = SlotText(1525, "% Chart Capacity: ") + pct + PercentGap();
            const std::string limit =
                WithPercent(Num(rig.RiggingWeights[rigging::SafetyFactor], kWhole)) + ")";
            if (rig.UseRiggingWeights && rig.RiggingWeights[rigging::AttachedJibDeduction] > 0)
                line += SlotText(1526,
                                 "%  (Includes Attached Jib Deduction - Limit currently set at ") +
                        limit;
            else if (rig.UseRiggingWeights)
                line += SlotText(1527, "%  (Limit currently set at ") + limit;
            else
                line += "%";
            ShowInfo(v, line);
        } else {
            v.Tall = false;
            v.Message.clear();
            v.MessageKind = StripMessage::None;
        }
    }
}

// Rates `crane` into `v` (a fresh strip). True when a held message stands and
// none of the lift's inputs changed: then `v` is the strip the message was
// shown with.
bool RateInto(Crane& crane, const LiftedJob& job, const CapacityCheckInputs& in,
              CapacityStripView& v, DataReport& poseReport) {
    CraneData& cd = *in.Data;
    CraneDataState& folder = *in.Folder;
    CapacityState& cap = crane;
    const CraneChoice& choice = crane;
    const CranePose& pose = crane;
    RiggingState& rig = *in.Rigging;
    const PreferencesState& pr = *in.Preferences;
    JibBracket bracket(crane, cd.ConfigurationParameters);

    // The locked column.
    int lockedIndex = LockedColumnIndex(cap.LockedDataColumn);
    if (lockedIndex == 0) {
        if (cap.LockedDataColumn != "z") cap.LockedDataColumn = "-";
        cap.DataColumnLetter = "a";
    }
    // A crane that cannot be posed has no load radius of its own: the radius
    // in the pose belongs to an earlier crane or pose, so nothing is rated.
    if (in.Pose) {
        Reported<Status> posed = in.Pose(crane);
        poseReport = std::move(posed.Report);
        if (!posed.Value) {
            v = NotRated(posed.Value.error().description);
            return false;
        }
    }

    const std::int16_t type = choice.CraneTypeCode;
    const bool luffingJib = CraneTraitsOf(type).LuffingJib;
    const float jib = luffingJib ? choice.LuffingJibLength : choice.FixedJibLength;
    const float offset = luffingJib ? choice.LuffingOffset : choice.FixedJibOffset;
    const ConfigurationValues params = cd.ConfigurationParameters; // as suspended

    if (cap.CapacityCheckHeld != 0) {
        if (cap.HeldRating && InputsOf(crane, job, in, jib, offset) == cap.HeldRating->For) {
            v = cap.HeldRating->Strip;
            return true;
        }
        // The lift, its load or the chart changed since the message: rate again.
        cap.CapacityCheckHeld = 0;
    }

    const std::string& name = choice.CurrentChartFile;
    bool tower = false;
    const std::shared_ptr<const ChartFile> chartFile =
        ChartToRate(v, folder.DataDir, name, cd, tower);
    if (!chartFile) return false;
    const ChartFile& chart = *chartFile;

    // The title: the chart's description, then its translated header, as
    // the lift view's bar names the chart.
    v.Title = ChartDescriptionToShow(chart.Description, tower) + " - " +
              ChartHeaderToShow(chart.WorkingArea, "check_capacity");
    crane.CurrentCraneFile = chart.ConfigFile;
    FindCraneListIndex(folder, chart.ConfigFile);
    ChartCodeValues code;
    if (!ReadChartCode(v, name, chartFile, folder, code)) return false;

    ChartLiftMatch m = LiftMatchRules(type, params, chart.CodeLength > 0 ? &code.values : nullptr);
    const bool nextHigher = cd.UseNextHigherBoomLength || CraneTraitsOf(type).Tower;
    m.target = TargetBoomLength(chartFile, crane, cd, nextHigher,
                                params.i > 0 && cap.DataColumnValue >= 0);
    m.jib = jib;
    m.offset = offset;
    m.boomAngle = pose.BoomAngle;
    m.loadRadius = pose.LoadRadius;
    m.locked = cap.LockedDataColumn;
    m.columnValue = cap.DataColumnValue;
    m.lockedIndex = lockedIndex;

    const ChartRowsRating e = g_chartAnswers.RatingOf(chartFile, m);
    if (e.tooMany) {
        FailRead(v, name,
                 FillText(ProgramText(ProgramTextId::ChartTooManyCapacities),
                          {std::to_string(kMaxCapacityCandidates)}));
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

    // The rigging values are checked as the user set them, before the
    // deduction writes a limit of 0 back as 100.
    const std::string problem = RiggingValuesProblem(job, rig, crane.AttachedJibOn);
    const float rated = ApplyRiggingDeduction(e.chosen, false, rig, crane.AttachedJibOn);
    v.RatedCapacity = rated;
    const bool capacityMessage = ShowCapacityVerdict(v, e, job, problem, rated);

    FillStripCells(v, StripCellInputs{crane, job, rig, pr, chart, shownRow, code, params,
                                      folder.ChartParameters, m.byAngle, luffingJib, jib, offset,
                                      rated});

    const bool held = ShowWhatChartLacks(v, e, m);
    if (held) {
        cap.CapacityCheckHeld = 1;
        v.Rated = false;
        if (v.MessageCell == 8) v.Cells[10] = "-";
    }

    ShowPercentage(v, e.chosen, job, rig, crane.AttachedJibOn, in.PercentageDisplayMode,
                   held || capacityMessage);
    // The inputs as they stand now (a limit of 0 was written back as 100).
    if (held)
        cap.HeldRating = std::make_shared<const CapacityHold>(
            CapacityHold{InputsOf(crane, job, in, jib, offset), v});
    return false;
}
} // namespace

const CapacityStripView& KeepCapacityStrip(CapacityStripView v) {
    g_strip = std::move(v);
    return g_strip;
}

void TellFailedRead(const CapacityStripView& v) {
    if (v.FailedRead) ShowDataMessage(v.Message, v.MessageDetail);
}

void TellStripReport(const CapacityStripView& v) {
    TellDataReport(v.PoseReport);
    TellFailedRead(v);
}

CapacityStripView CheckCapacity(Crane& crane, const LiftedJob& job,
                                const CapacityCheckInputs& inputs) {
    CapacityStripView v;
    DataReport posed;
    if (RateInto(crane, job, inputs, v, posed)) v.Held = true;
    v.PoseReport = std::move(posed);
    // The crane stands as the rating posed it.
    v.For = RatingInputsOf(crane, job, inputs);
    return v;
}

CapacityRatingInputs RatingInputsOf(Crane& crane, const LiftedJob& job,
                                    const CapacityCheckInputs& in) {
    JibBracket bracket(crane, in.Data->ConfigurationParameters);
    const bool luffingJib = CraneTraitsOf(crane.CraneTypeCode).LuffingJib;
    const CraneChoice& choice = crane;
    return InputsOf(crane, job, in, luffingJib ? choice.LuffingJibLength : choice.FixedJibLength,
                    luffingJib ? choice.LuffingOffset : choice.FixedJibOffset);
}

struct RatingWithoutTrace::Kept {
    CapacityState capacity;
    std::string configFile;
    ConfigurationValues chartParameters;
    int listIndex = 0;
    float limit = 0;
};

RatingWithoutTrace::RatingWithoutTrace(Crane& crane, CraneDataState& folder, RiggingState& rigging)
    : crane_(crane), folder_(folder), rigging_(rigging),
      kept_(std::make_unique<Kept>(Kept{crane, crane.CurrentCraneFile, folder.ChartParameters,
                                        folder.CurrentCraneListIndex,
                                        rigging.RiggingWeights[rigging::SafetyFactor]})) {
    crane_.CapacityCheckHeld = 0;
    crane_.HeldRating.reset();
}

RatingWithoutTrace::~RatingWithoutTrace() {
    static_cast<CapacityState&>(crane_) = kept_->capacity;
    crane_.CurrentCraneFile = kept_->configFile;
    folder_.ChartParameters = kept_->chartParameters;
    folder_.CurrentCraneListIndex = kept_->listIndex;
    rigging_.RiggingWeights[rigging::SafetyFactor] = kept_->limit;
}

} // namespace veltrano
