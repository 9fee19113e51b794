/*
 * Searches the charts of the requested cranes for rows that can make the lift, and returns the
 * best ones with discard counts and errors. Gather turns the cranes' index files into one list of
 * chart names, OracleSearch hands these to FindOptimalCapacity one by one, and Sort orders the
 * rows they leave. A single State runs through it all: the configuration that MakeCurrent loads
 * stays there until a chart names another, so charts have to be worked through one after another.
 * A chart that fails leaves an error entry and the search goes on.
 */
#include "search/search_oracle.h"

#include "charts/chart_rating.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/text_items.h"
#include "geometry/angles.h"
#include "models/builtin_crane_types.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "search/rejection_tests.h"
#include "search/tower_reach.h"
#include "search/tower_row_pose.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano::oracle {

namespace {

// The search's program-wide values, in one place.
struct State {
    // Not owned. It has to be set before Gather or FindOptimalCapacity runs, as both dereference
    // it.
    const SearchJob* job = nullptr;
    std::filesystem::path dir;
    // the result table and the discard statistics
    std::vector<SearchResultRow> ResultRows;
    DiscardStatistics Discards;
    std::vector<SearchError> Errors;
    // Names in index order, crane by crane. A chart named twice is kept twice and so evaluated
    // twice.
    std::vector<std::string> ChartFileList;
    // the current configuration
    std::string SearchLoadedCraneFile;
    std::int16_t CraneTypeCode = 0;
    std::vector<float> LoadedDimensions;
    // Derived from the type code and the dimensions, so MakeCurrent replaces all three together.
    SearchKeyDimensionArray Keys{};
    ConfigurationValues ConfigurationParameters;
    // what the search leaves
    SearchEndState End;
    int ChartsEvaluated = 0, SkippedBase = 0;
    long long Unposable = 0, BeyondReach = 0, Unrated = 0;
    // Set only by the restart in Gather, not by the rebuild made when master.lst is absent.
    bool Rebuilt = false;
};

// A plain name found in the folder by listing it.
std::optional<std::filesystem::path> Find(const State& s, const std::string& name) {
    if (!IsPlainDataFileName(name)) return std::nullopt;
    auto p = FindPathNoCase(s.dir, name);
    // With an error code the check answers false instead of throwing, so a directory or an
    // unreadable entry counts as not found.
    std::error_code ec;
    if (!p || !std::filesystem::is_regular_file(*p, ec)) return std::nullopt;
    return p;
}

// ---- gathering -------------------------------------------------------------------

bool HadIndex(const State& s, const std::string& cfg) {
    // Entry 0 is never looked at. The first later entry with the same name, ignoring case,
    // decides.
    for (std::size_t i = 1; i < s.job->CraneList.size(); ++i)
        if (!cfg.empty() && ToLowerAscii(s.job->CraneList[i].ConfigFile) == ToLowerAscii(cfg))
            return s.job->CraneList[i].HasChartIndex;
    return false;
}

// Fills ChartFileList from the .lst file of each crane, in the order of the job's cranes. If a
// crane that had an index has no list now, the index is rebuilt once and gathering starts again;
// otherwise a crane without a list is passed over with no error.
void Gather(State& s) {
    if (!Find(s, "master.lst"))
        if (auto r = RebuildChartIndexIn(s.dir); !r)
            s.Errors.push_back({"master.lst", r.error().description});
restart:
    s.ChartFileList.clear();
    // Kept apart from s.Errors because a restart reads the same lists again. Jumping back destroys
    // this vector, so a bad list is reported once and not twice.
    std::vector<SearchError> listErrors;
    for (const std::string& crane : s.job->Cranes) {
        const std::string lst = TextBefore(crane, ".cfg") + ".lst";
        auto path = Find(s, lst);
        if (path && ToLowerAscii(path->filename().string()) == ToLowerAscii(lst)) {
            auto text = ReadTextFile(*path);
            if (!text) {
                listErrors.push_back({lst, text.error().description});
                continue;
            }
            TextItemReader in(std::move(text).value(), lst);
            std::string item;
            while (!in.atEnd()) {
                if (!in.readItem(item, "chart file name")) {
                    listErrors.push_back({lst, in.error().description});
                    // Names read before the error stay in ChartFileList; only the rest of this
                    // list is given up.
                    break;
                }
                if (item.empty()) continue;
                if (!IsPlainDataFileName(item)) {
                    listErrors.push_back(
                        {lst, "The chart index names \"" + item +
                                  "\", which is not a file of the crane data folder; it was "
                                  "not opened."});
                    continue;
                }
                s.ChartFileList.push_back(item);
            }
        } else if (HadIndex(s, crane) && !s.Rebuilt) {
            if (auto m = Find(s, "master.lst")) std::filesystem::remove(*m);
            if (auto r = RebuildChartIndexIn(s.dir); !r)
                s.Errors.push_back({"master.lst", r.error().description});
            // Set even if the rebuild failed, or a list that is still absent would send the loop
            // back to restart without end.
            s.Rebuilt = true;
            goto restart;
        }
    }
    s.Errors.insert(s.Errors.end(), listErrors.begin(), listErrors.end());
}

// ---- one chart -------------------------------------------------------------------

bool MakeCurrent(State& s, const std::string& name, std::string& why) {
    // Forgotten before anything can fail. After a failure the type, dimensions and keys still
    // belong to the previous crane, and the empty name makes the next chart that names a file load
    // it instead of using them.
    s.SearchLoadedCraneFile.clear();
    s.End.ConfigurationFile = std::string();
    if (!IsPlainDataFileName(name)) {
        why = "The chart names the configuration file \"" + name +
              "\", which is not a file of the crane data folder; it was not opened.";
        return false;
    }
    auto path = Find(s, name);
    if (!path) {
        why = "The configuration file " + name +
              " named by the chart is not in the crane data folder.";
        return false;
    }
    auto bytes = ReadFileBytes(*path);
    if (!bytes) {
        why = bytes.error().description;
        return false;
    }
    auto cfg = ParseCraneConfig(*bytes, name);
    if (!cfg) {
        why = cfg.error().description;
        return false;
    }
    if (!cfg->KnownType) {
        why = "The configuration file " + name + " has the unknown crane type " +
              std::to_string(cfg->TypeCode) + ".";
        return false;
    }
    s.CraneTypeCode = cfg->TypeCode;
    // Element 0 holds the number of dimensions and the values start at index 1: three dimensions
    // a, b, c are stored as {3, a, b, c}.
    s.LoadedDimensions.assign(1, static_cast<float>(cfg->Dimensions.size()));
    for (const auto& e : cfg->Dimensions)
        s.LoadedDimensions.push_back(e.Value);
    s.Keys = SearchKeyDimensionsFor(s.CraneTypeCode, s.LoadedDimensions);
    s.SearchLoadedCraneFile = name;
    s.End.ConfigurationFile = name;
    return true;
}

// Tells from the chart's text whether the settings leave it out. The crane type picks the flags,
// so the chart's own configuration has to be current. The caller passes title and working area
// joined, so words in the title count too. Flags 0 and 1 concern single rows and are applied in
// the row loop.
bool Ignored(const State& s, const std::string& workingArea) {
    const auto& f = s.job->Settings.IgnoreChartFlags;
    const std::string a = ToLowerAscii(workingArea);
    auto has = [&](const char* t) { return a.find(t) != std::string::npos; };
    if (IsCrawlerType(s.CraneTypeCode)) {
        if (f[7] && has("retracted crawlers")) return true;
        if (f[8] && has("extended crawlers")) return true;
        return false;
    }
    if (f[2] && (has("tires") || has("pick"))) return true;
    // The leading blank keeps "100% out" and "50% out" from matching as 0%. An area that starts
    // with the figure still has one, since the joined text puts " - " before it: "TC90 - 0% out"
    // matches.
    if (f[3] && (has(" 0% out") || has(" 0%  out"))) return true;
    if (f[4] && (has(" 50% out") || has(" 50%  out"))) return true;
    if (f[5] && (has(" 75% out") || has(" 75%  out"))) return true;
    if (f[6] && (has(" 100% out") || has(" 100%  out"))) return true;
    return false;
}

// The best row so far of one chart, or of one jib length in it when ResultGrouping is 2.
// Candidates outlive the offset passes, so a row at a later offset competes with those kept
// earlier.
struct Candidate {
    std::string Description; // "" while it holds no row
    bool HasJibKey = false;
    float JibLength = 0;
    SearchResultRow Row;
    float Capacity = 0, Setup = 0;
};

// Compares jib lengths rounded to four decimals: 30.00001 and 30 both give 300000 and share a
// candidate, while 30.001 gives 300010 and gets its own.
bool SameFormattedJib(float a, float b) {
    return std::llround(static_cast<double>(a) * 10000.0) ==
           std::llround(static_cast<double>(b) * 10000.0);
}

// Goes over the chart once, or once per jib offset from P to Q when Q is above 0, and keeps the
// best row of each candidate. Rows reach ResultRows only after the last pass, so an error return
// on a later pass also drops what earlier passes had taken.
void FindOptimalCapacity(State& s, const std::string& chartFile) {
    const SearchJob& sj = *s.job;
    const LiftedJob& job = sj.Job;
    const SearchSettings& set = sj.Settings;
    std::vector<Candidate> cands(1);
    float best = 0;
    bool firstPass = true, taken = false;
    float stepped = 0;
    std::string title, area;
    for (;;) {
        float lastTaken = 0;
        auto path = Find(s, chartFile);
        if (!path) {
            s.Errors.push_back({chartFile, IsPlainDataFileName(chartFile)
                                               ? "The chart file is not in the crane data folder."
                                               : "The chart name is not a file of the crane data "
                                                 "folder; it was not opened."});
            return;
        }
        auto bytes = ReadFileBytes(*path);
        if (!bytes) {
            s.Errors.push_back({chartFile, bytes.error().description});
            return;
        }
        auto parsed = ParseChart(*bytes, chartFile);
        if (!parsed) {
            s.Errors.push_back({chartFile, parsed.error().description});
            return;
        }
        const ChartFile& chart = *parsed;
        title = chart.Description;
        area = chart.WorkingArea;
        s.End.WorkingArea = title + " - " + area;
        // This has to come before Ignored, which chooses its flags by the crane type loaded here.
        if (chart.ConfigFile != s.SearchLoadedCraneFile) {
            std::string why;
            if (!MakeCurrent(s, chart.ConfigFile, why)) {
                s.Errors.push_back({chartFile, why});
                return;
            }
        }
        if (Ignored(s, *s.End.WorkingArea)) return;
        const float required = s.Keys[1] + job.BoomClearance;
        float transfer = 0;
        if (chart.CodeLength > 0) {
            if (Status st = ParseConfigurationValues(chart.ConfigCode, s.ConfigurationParameters);
                !st) {
                // Stored here too, because this return skips the assignment further down.
                s.End.ConfigurationParameters = s.ConfigurationParameters;
                s.Errors.push_back({chartFile, st.error().description});
                return;
            }
            transfer = s.ConfigurationParameters.L > 0 ? s.ConfigurationParameters.K
                                                       : s.ConfigurationParameters.T;
        } else {
            // Without a configuration code the values are reset, or those of the previous chart
            // would still steer the offset passes and the pedestal check.
            s.ConfigurationParameters = ConfigurationValues{};
            transfer = chart.TransitionValue;
        }
        const ConfigurationValues& p = s.ConfigurationParameters;
        s.End.ConfigurationParameters = p;
        // With P 5, Q 30 and an increment of 10 the passes use 5, 15, 25 and then 30, because 35
        // would overshoot. With CheckOnlyLimits at 1, or an increment not above 0, they use just 5
        // and 30.
        if (p.Q > 0) {
            if (firstPass) {
                stepped = p.P;
                firstPass = false;
            } else if (set.CheckOnlyLimits == 1) {
                stepped = p.Q;
            } else if (!(set.OffsetIncrement > 0) || stepped + set.OffsetIncrement > p.Q) {
                stepped = p.Q;
            } else {
                stepped = stepped + set.OffsetIncrement;
            }
        }
        float heelHeight = chart.HeelHeight;
        // A chart with S above 0 needs a pedestal, whose height then takes the place of the
        // matting in the heel height. Without one the chart is counted as skipped, not reported as
        // an error.
        if (p.S > 0) {
            if (!(job.PedestalHeight > 0)) {
                ++s.SkippedBase;
                return;
            }
            heelHeight = heelHeight + job.PedestalHeight;
        } else {
            heelHeight = heelHeight + job.MattingDistance;
        }
        ChartPoseValues cp;
        cp.TypeCode = s.CraneTypeCode;
        cp.Transfer = transfer;
        cp.A = p.A;
        cp.J = p.J;
        cp.F = p.F;
        cp.X = p.X;
        cp.L = p.L;
        cp.HeelDistance = chart.HeelDistance;
        cp.HeelHeight = heelHeight;
        cp.Keys = s.Keys;
        // A copy, so that LoadedDimensions stays as loaded: the next chart may name the same
        // configuration file and would not load it again.
        std::vector<float> dims = s.LoadedDimensions;
        PatchSuperliftDimensions(s.CraneTypeCode, p, dims);
        ExtentInputs ei;
        ei.TypeCode = s.CraneTypeCode;
        ei.Dimensions = &dims;
        ei.Parameters = p;
        ei.WorkingArea = area;
        ei.Tower = sj.TowerPose;
        const CraneExtents extents = ExtentValuesFor(ei);
        RiggedLoadCorners rigged;
        // For other load types the corners keep their default values. The job's own height,
        // elevation and depth replace those in the sketch inputs.
        if (job.LoadType == loadtype::Custom) {
            RiggedLoadSketchInputs in = sj.RiggedLoad;
            in.LoadHeight = job.LoadHeight;
            in.LoadElevation = job.LoadElevation;
            in.LiftDepth = job.LiftDepth;
            rigged = RiggedLoadClearanceCorners(in);
        }
        // The context points at locals of this pass, so they have to live until the last row is
        // tested. The next pass builds them anew.
        RowTestContext tc;
        tc.Job = &job;
        tc.Chart = &cp;
        tc.RequiredClearance = required;
        tc.Rigged = &rigged;
        tc.Extents = &extents;
        tc.WorkingAreaCode = WorkingAreaCode(p, area);
        tc.ConfigFile = &chart.ConfigFile;
        tc.OptimizeRearClearance = set.OptimizeRearClearance;

        std::size_t slot = 0;
        for (std::size_t i = 0; i < chart.Rows.size(); ++i) {
            ChartRow r = chart.Rows[i];
            if (set.IgnoreChartFlags[0] && r.JibLength > 0) continue;
            if (set.IgnoreChartFlags[1] && r.JibLength == 0) continue;
            // Only the copy is changed. A step of 0 leaves the row's listed offset in place, so a
            // range starting at P 0 first tests the offsets as listed.
            if (stepped > 0) r.JibOffset = stepped;
            // The slot is chosen before the row is tested, so a jib length whose rows all fail
            // still holds a candidate; its empty Description keeps it out of the results. The
            // first length uses slot 0, which exists from the start.
            if (set.ResultGrouping == 2) {
                bool found = false;
                for (std::size_t k = 0; k < cands.size() && !found; ++k)
                    if (cands[k].HasJibKey && SameFormattedJib(cands[k].JibLength, r.JibLength)) {
                        slot = k;
                        found = true;
                    }
                if (!found) {
                    if (!cands[0].HasJibKey) {
                        slot = 0;
                    } else {
                        cands.push_back(Candidate{});
                        slot = cands.size() - 1;
                    }
                    cands[slot].HasJibKey = true;
                    cands[slot].JibLength = r.JibLength;
                }
            }
            if (job.RearObstructionDistance > 0) {
                const float room = job.RearObstructionDistance - job.RearClearance;
                // With an obstruction at 40, a clearance of 5, a depth of 10 and a heel distance
                // of 4, the limit is 35 + 10 + 4 = 49: radius 50 is dropped, 49 stays. These drops
                // appear in no statistic.
                if (job.LiftOffset == 0) {
                    if (room + job.LiftDepth + chart.HeelDistance < r.Radius) continue;
                } else {
                    // With a sideways offset the heel distance and the radius are scaled by the
                    // cosine, while depth and room count in full. At a cosine of 1 this equals the
                    // test above.
                    const double sp = DirectionAngle(room + job.LiftDepth, job.LiftOffset);
                    if (chart.HeelDistance * std::cos(sp) + job.LiftDepth + room <
                        std::cos(sp) * r.Radius)
                        continue;
                }
            }
            const float d = job.SetupDistance + job.LiftDepth;
            // The shortest radius that reaches the load: setup 30, depth 10 and offset 30 need
            // sqrt(40² + 30²) = 50, so a row at 45 is dropped before the costlier posing.
            const float needed = std::sqrt(d * d + job.LiftOffset * job.LiftOffset);
            if (needed > r.Radius) continue;
            if (set.SearchChartPercentage == 1.0f) {
                if (!(r.Capacity >= job.GrossLoadWeight)) continue;
            } else {
                // At 0.75 a row listing 12,000 offers 9,000 and fails a load of 10,000. The
                // negated comparison also drops a capacity that is not a number.
                const float usable = r.Capacity * set.SearchChartPercentage;
                if (!(usable >= job.GrossLoadWeight)) continue;
            }
            RowPose pose;
            float shortfall = 0;
            const PoseResult pr = PoseChartRow(cp, job, r, pose, shortfall);
            // Recorded even if the row is rejected afterwards, so End keeps the distance of the
            // last row that decided one.
            if (pose.SetupDecided) s.End.CurrentSetupDistance = pose.SetupDistance;
            if (pr == PoseResult::NoPlanRoom) {
                s.Discards.Count(23, shortfall);
                continue;
            }
            // A tower row posed where its trolley cannot hang the hook (the
            // row's jib at the pose's offset) cannot be posed as listed.
            const bool towerOutOfReach =
                pr == PoseResult::Posed && s.CraneTypeCode == kTowerCraneTypeCode &&
                !TowerReaches(dims, r.JibLength, pose.JibOffset, pose.Radius);
            if (pr == PoseResult::BeyondReach || towerOutOfReach) {
                ++s.BeyondReach;
                continue;
            }
            if (pr != PoseResult::Posed) {
                ++s.Unposable;
                continue;
            }
            // A tower is tested as it stands: mast upright, hook under the
            // trolley.
            if (s.CraneTypeCode == kTowerCraneTypeCode)
                PoseTowerRow(dims, r.BoomLength, r.JibLength, job.MattingDistance, pose);
            const Rejection rj = RunRejectionTests(tc, pose);
            if (rj.Reason != 0) {
                s.Discards.Count(rj.Reason, rj.Shortfall);
                continue;
            }
            // Dropped with reason 0: the row goes without being counted.
            if (rj.Dropped) continue;
            // What the capacity check rates the posed lift at, no more than
            // the row's own capacity, asked only of a row that could be kept.
            Candidate& c = cands[slot];
            if (!(r.Capacity > c.Capacity ||
                  (r.Capacity == c.Capacity && pose.SetupDistance < c.Setup)))
                continue;
            // The lengths come from the chart's row, but offset, angle and radius from the pose,
            // since the posed lift can differ from the listed one.
            const float rated = GoverningChartCapacity(
                chart, s.CraneTypeCode, chart.CodeLength > 0 ? &p : nullptr,
                chart.Rows[i].BoomLength, chart.Rows[i].JibLength, pose.JibOffset,
                static_cast<float>(RadToDeg(pose.BoomAngle)), pose.Radius);
            const float capacity = rated < r.Capacity ? rated : r.Capacity;
            // The load is checked again because the rating may lower the capacity: a row listing
            // 12,000 but rated 9,500 passed the first check and fails a load of 10,000 here.
            const bool covers = set.SearchChartPercentage == 1.0f
                                    ? capacity >= job.GrossLoadWeight
                                    : capacity * set.SearchChartPercentage >= job.GrossLoadWeight;
            if (!covers) {
                ++s.Unrated;
                continue;
            }
            // Compared again with the lowered capacity. Against a candidate at 11,000, a row
            // listing 12,000 passes the earlier test, but rated 10,500 it must not replace it.
            // Equal capacities go to the shorter setup distance.
            if (capacity > c.Capacity || (capacity == c.Capacity && pose.SetupDistance < c.Setup)) {
                taken = true;
                c.Description = "taken";
                c.Capacity = capacity;
                c.Setup = pose.SetupDistance;
                c.Row.Texts = {std::string(), chartFile, chart.ConfigFile};
                c.Row.Values[0] = static_cast<float>(i + 1);
                c.Row.Values[1] = chart.Rows[i].BoomLength;
                c.Row.Values[2] = static_cast<float>(RadToDeg(pose.BoomAngle));
                c.Row.Values[3] = chart.Rows[i].JibLength;
                c.Row.Values[4] = pose.JibOffset;
                // The ratio Sort orders by: 12,500 for a load of 10,000 gives 1.25.
                c.Row.Values[5] = capacity / job.GrossLoadWeight;
                c.Row.Values[6] = pose.Radius;
                // Rounded to one decimal: 101.46 becomes 101.5.
                c.Row.Values[7] = static_cast<float>(std::round(pose.Highest * 10.0) / 10.0);
                c.Row.Values[8] = pose.SetupDistance;
                lastTaken = capacity;
            }
        }
        if (lastTaken > best) best = lastTaken;
        // firstPass is still true here only if Q is not above 0, which makes a single pass.
        // Otherwise the pass at Q is the last.
        if (firstPass || stepped >= p.Q) break;
    }
    if (!taken) return;
    const std::string display =
        title + " - " + (sj.TranslateHeader ? sj.TranslateHeader(area) : area);
    for (auto& c : cands)
        if (!c.Description.empty()) {
            c.Row.Texts[0] = display;
            s.ResultRows.push_back(c.Row);
        }
    // A chart that gave a row leaves its bare working area here; one that gave none leaves title
    // and area joined, and ChartDisplayName unchanged.
    s.End.WorkingArea = area;
    s.End.ChartDisplayName = display;
}

// Repeated selection of the greatest remaining capacity ratio.
void Sort(std::vector<SearchResultRow>& rows) {
    const std::size_t n = rows.size();
    if (n == 0) return;
    std::vector<float> work(n);
    for (std::size_t j = 0; j < n; ++j)
        work[j] = rows[j].Values[5];
    std::vector<SearchResultRow> sorted;
    for (std::size_t b = 0; b < n; ++b) {
        float bestRatio = -1000000.0f;
        std::size_t taken = 0;
        // The strict comparison takes the earliest of equal ratios, so ties keep chart order: 1.1,
        // 1.5, 1.5 comes out as rows 1, 2, 0.
        for (std::size_t j = 0; j < n; ++j)
            if (work[j] > bestRatio) {
                bestRatio = work[j];
                taken = j;
            }
        // Lies below the starting value of bestRatio, so a row already taken cannot be picked
        // again.
        work[taken] = -10000000.0f;
        sorted.push_back(rows[taken]);
    }
    rows = std::move(sorted);
}

} // namespace

SearchOutcome OracleSearch(const SearchJob& job, const std::function<bool(int)>& cancelAfter) {
    SearchOutcome out;
    // Also refuses a weight that is not a number. The capacity ratio divides by this value.
    if (!(job.Job.GrossLoadWeight > 0)) {
        out.Status = SearchStatus::CompletedWithErrors;
        out.Errors.push_back({"", "The gross load weight must be above 0 to search for cranes."});
        return out;
    }
    State s;
    s.job = &job;
    s.dir = job.DataFolder;
    Gather(s);
    bool cancelled = false;
    for (std::size_t j = 0; j < s.ChartFileList.size(); ++j) {
        FindOptimalCapacity(s, s.ChartFileList[j]);
        // Charts that were skipped or failed count as well.
        ++s.ChartsEvaluated;
        // With three charts, true after the second stops the search, while true after the third is
        // ignored, since nothing is left to cancel and the rows can be sorted.
        if (cancelAfter && cancelAfter(static_cast<int>(j + 1)) && j + 1 < s.ChartFileList.size()) {
            cancelled = true;
            break;
        }
    }
    // After a cancel the rows stay in the order the charts gave them.
    if (!cancelled) Sort(s.ResultRows);
    out.Rows = s.ResultRows;
    out.Discards = s.Discards;
    out.Errors = s.Errors;
    out.State = s.End;
    // The whole gathered list, even after a cancel; ChartsEvaluated tells how many names from its
    // front were worked through.
    out.ChartFiles = s.ChartFileList;
    out.ChartsEvaluated = s.ChartsEvaluated;
    out.SkippedBaseCharts = s.SkippedBase;
    out.UnposableRows = s.Unposable;
    out.BeyondReachRows = s.BeyondReach;
    out.UnratedRows = s.Unrated;
    out.IndexRebuilt = s.Rebuilt;
    // A cancel outranks errors in the status; the errors themselves are still in out.Errors.
    out.Status = cancelled ? SearchStatus::Cancelled
                           : (out.Errors.empty() ? SearchStatus::Completed
                                                 : SearchStatus::CompletedWithErrors);
    return out;
}

} // namespace veltrano::oracle
