// A tower crane's listed search row, made current and posed as the lift view
// poses it, clears what the search read it to clear: the search's highest
// point is no lower than the drawn tower's, its hook no higher, and the
// clearance it reads between the tower and a load or obstruction corner no
// wider.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "models/builtin_crane_types.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/crane_type_registry.h"
#include "scene/current_crane_geometry.h"
#include "scene/scene_state.h"
#include "search/chart_evaluation.h"
#include "search/crane_search.h"
#include "search/rejection_tests.h"
#include "search/result_view.h"
#include "search/search_fixtures.h"
#include "search/search_results.h"
#include "search/tower_folder_test.h"
#include "search/tower_row_pose.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "crane_library.h"
#include "project/project_scene.h"
#include "sample_data.h"
#include "support/search_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kNoise = 0.01f;

// A point of the elevation plane of the search: x along the depth from the
// first obstruction's face, y up from the ground.
struct Elevation {
    float x = 0, y = 0;
};

struct Segment {
    Elevation a, b;
};

// The corners the search tests a row against: the load's near top corner and
// the near top corner of each obstruction before the load's far side.
std::vector<Elevation> TestedCorners(const JobSpecification& job, double slew) {
    std::vector<Elevation> corners;
    const float cosS = static_cast<float>(std::cos(slew));
    const float loadTop = job.LoadElevation + job.LoadHeight;
    corners.push_back({job.LiftDepth - job.LoadCylinderRadius * cosS, loadTop});
    float x0 = 0;
    const int n = std::min({static_cast<int>(job.NumObstructions),
                            static_cast<int>(job.ObstructionX.size()) - 1,
                            static_cast<int>(job.ObstructionY.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        if (x0 < job.LiftDepth + job.LoadCylinderRadius)
            corners.push_back({x0, job.ObstructionY[i]});
        x0 += job.ObstructionX[i];
    }
    return corners;
}

float ClearanceFrom(const std::vector<Segment>& lines, const Elevation& c) {
    float least = 1e9f;
    for (const Segment& s : lines) {
        bool falling = false;
        least = std::min(least,
                         SegmentClearance({s.a.x, s.a.y, 0}, {s.b.x, s.b.y, 0}, c.x, c.y, falling));
    }
    return least;
}

// The search's view of a listed row: the row posed again as the search posed
// it.
RowPose SearchPoseOf(const SearchJob& sj, const SearchResultRow& listed) {
    const DataFolderIndex folder(sj.DataFolder);
    ChartPlanner planner(sj, folder);
    const PlannedChart pc = planner.Plan(listed.Texts[1]);
    EXPECT_TRUE(pc.Chart && pc.Config && !pc.Error);
    RowPose pose;
    if (!pc.Chart || !pc.Config) return pose;
    const ChartPoseValues cp = PoseValuesFor(pc, sj.Job);
    ChartRow row = pc.Chart->Rows[static_cast<std::size_t>(listed.Values[0]) - 1];
    row.JibOffset = listed.Values[4];
    std::vector<float> dims = pc.Config->Dimensions;
    float shortfall = 0;
    EXPECT_EQ(PoseSearchRow(cp, dims, sj.Job, row, pose, shortfall), PoseResult::Posed);
    return pose;
}

// The tower as the lift view poses it, in the search's elevation plane: its
// highest drawn part, the hook (the hoist point under the trolley), and the
// mast's face toward the load and the jib's bottom chords as lines.
struct DrawnTower {
    float Highest = 0, Hook = 0, Radius = 0;
    std::vector<Segment> Lines;
};

DrawnTower DrawnTowerOf(float setupDistance, double slew) {
    CraneLiftValues lift;
    CraneTypeContext ctx = CurrentCraneTypeContext(lift);
    EXPECT_TRUE(ComputeCraneGeometry(ctx).ok());
    const TowerModel& tw = ctx.Model->Tower;
    const TowerPointSet& p = tw.Page;
    const double DS = ctx.DrawingScale;
    const PageOrigin& o = ctx.Origin;
    const CranePose& ps = *ctx.Pose;
    const Point4 axis = tw.MastAxisPoint;
    const Point4 hoist = ctx.Model->HoistPoint;
    double ux = hoist.x - axis.x, uz = hoist.z - axis.z;
    const double un = std::hypot(ux, uz);
    ux /= un;
    uz /= un;
    const double cs = std::cos(slew);
    auto at = [&](const Point4& q) {
        const double out = ((q.x - axis.x) * ux + (q.z - axis.z) * uz) * DS;
        const double up =
            (static_cast<double>(q.y) - o.y) * DS - ps.CranePositionY + lift.MattingThickness;
        return Elevation{static_cast<float>(-setupDistance + out * cs), static_cast<float>(up)};
    };
    DrawnTower d;
    d.Radius = ps.LoadRadius;
    d.Hook = at(hoist).y;
    d.Highest = -1e9f;
    auto high = [&](const auto& points, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i <= to; ++i)
            d.Highest = std::max(d.Highest, at(points[i]).y);
    };
    high(p.MastCorner, 1, 8);
    high(p.SlewingSectionCorner, 1, 8);
    high(p.TowerHeadCorner, 1, 8);
    high(p.TowerHeadTop, 1, 6);
    high(p.JibChordEnd, 1, 8);
    high(p.CounterJibTieAnchor, 1, 2);
    if (lift.LuffingJibLength > 0) {
        high(p.OuterJibChordEnd, 1, 8);
        high(p.JibStrut, 1, 4);
    }
    // The mast's face toward the load, from its foot to its top.
    auto nearer = [&](std::size_t i, std::size_t j) {
        const Elevation a = at(p.MastCorner[i]), b = at(p.MastCorner[j]);
        return a.x > b.x ? a : b;
    };
    const Elevation foot =
        std::max({nearer(1, 2), nearer(3, 4)},
                 [](const Elevation& a, const Elevation& b) { return a.x < b.x; });
    const Elevation top =
        std::max({nearer(5, 6), nearer(7, 8)},
                 [](const Elevation& a, const Elevation& b) { return a.x < b.x; });
    d.Lines.push_back({foot, top});
    d.Lines.push_back({at(p.JibChordEnd[4]), at(p.JibChordEnd[8])});
    if (lift.LuffingJibLength > 0)
        d.Lines.push_back({at(p.OuterJibChordEnd[4]), at(p.OuterJibChordEnd[8])});
    return d;
}

std::vector<Segment> SearchLines(const RowPose& p) {
    std::vector<Segment> lines{{{p.P0.x, p.P0.y}, {p.P1.x, p.P1.y}}};
    if (p.FixedJib) lines.push_back({{p.P1.x, p.P1.y}, {p.P2.x, p.P2.y}});
    if (p.Segments >= 2) lines.push_back({{p.P2.x, p.P2.y}, {p.P3.x, p.P3.y}});
    if (p.Segments == 3) lines.push_back({{p.P3.x, p.P3.y}, {p.P4.x, p.P4.y}});
    return lines;
}

std::string Num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", static_cast<double>(v));
    return b;
}

// Every listed tower row of a search, made current and compared with the
// search's pose of it.
int CompareListedTowerRows(const SearchJob& sj, const SearchOutcome& out, const std::string& job) {
    int rows = 0;
    RiggingState rigging;
    for (const SearchResultRow& row : out.Rows) {
        const std::string name = job + " " + row.Texts[1] + " row " +
                                 std::to_string(static_cast<int>(row.Values[0])) + " mast " +
                                 Num(row.Values[1]) + " jib " + Num(row.Values[3]) + " offset " +
                                 Num(row.Values[4]) + " radius " + Num(row.Values[6]);
        SCOPED_TRACE(name);
        jobSpec() = sj.Job;
        const ResultViewOutcome o =
            MakeResultCurrent(row, false, SelectedCraneRecord(), jobSpec(), siteObjects(), rigging,
                              liftProject().Search, liftProject().LiftView,
                              liftProject().Cranes.LiftView, ProjectSceneUpdate(liftProject()));
        EXPECT_TRUE(o.status.ok()) << o.status.error().description;
        if (!o.status.ok() || craneChoice().CraneTypeCode != kTowerCraneTypeCode) continue;
        ++rows;
        const RowPose sp = SearchPoseOf(sj, row);
        const DrawnTower d = DrawnTowerOf(sp.SetupDistance, sp.Slew);
        EXPECT_NEAR(d.Radius, row.Values[6], 0.01);
        const std::string figures = name + ": search highest " + Num(sp.Highest) + " drawn " +
                                    Num(d.Highest) + ", search hook " + Num(sp.HookHeight) +
                                    " drawn " + Num(d.Hook);
        EXPECT_GE(sp.Highest, d.Highest - kNoise) << figures;
        EXPECT_LE(sp.HookHeight, d.Hook + kNoise) << figures;
        const std::vector<Segment> searchLines = SearchLines(sp);
        for (const Elevation& c : TestedCorners(sj.Job, sp.Slew)) {
            const float searchClear = ClearanceFrom(searchLines, c);
            const float drawnClear = ClearanceFrom(d.Lines, c);
            const std::string at = name + ": corner (" + Num(c.x) + ", " + Num(c.y) +
                                   ") search clearance " + Num(searchClear) + " drawn " +
                                   Num(drawnClear);
            EXPECT_LE(searchClear, drawnClear + kNoise) << at;
        }
    }
    return rows;
}

using TowerRowClearance = test::TowerFolderTest;

// The jobs of the table: open ground, a ceiling, obstructions near and far,
// a low and a tall load.
struct TowerJob {
    const char* name;
    float ceiling;
    std::vector<float> obstructionX, obstructionY;
    float liftDepth, loadHeight, setup;
};

const TowerJob kTowerJobs[] = {
    {"open", 0, {0, 10}, {0, 0}, 20, 8, 10},
    {"open far", 0, {0, 10}, {0, 0}, 60, 8, 40},
    {"ceiling", 90, {0, 10}, {0, 0}, 20, 8, 10},
    {"high ceiling", 230, {0, 10}, {0, 0}, 20, 8, 30},
    {"near obstruction", 0, {0, 6}, {0, 30}, 14, 8, 10},
    {"far obstruction", 0, {0, 8, 10}, {0, 25, 60}, 40, 8, 20},
    {"tall load", 0, {0, 10}, {0, 0}, 25, 40, 10},
    {"tall load, obstruction", 0, {0, 10}, {0, 45}, 25, 30, 15},
};

SearchJob TowerSearchJob(const TowerJob& t) {
    test::SetSampleCrawlerLift(t.ceiling);
    auto& j = jobSpec();
    test::SetSelectedCraneLoadWeight(2000);
    j.ObstructionX = t.obstructionX;
    j.ObstructionY = t.obstructionY;
    j.NumObstructions = static_cast<std::int16_t>(t.obstructionX.size() - 1);
    j.LiftDepth = t.liftDepth;
    j.LoadHeight = t.loadHeight;
    j.SetupDistance = t.setup;
    return CurrentSearchJob(test::OpenProjectSearchSources());
}

TEST_F(TowerRowClearance, EveryListedSampleTowerRowClearsAsTheTowerIsDrawn) {
    const auto folder = env.root() / "data";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    UseFolder(folder);
    programValues().search.SearchCraneList = {"", "TC50.cfg"};
    int rows = 0;
    for (const TowerJob& t : kTowerJobs) {
        SCOPED_TRACE(t.name);
        const SearchJob sj = TowerSearchJob(t);
        const SearchOutcome out = RunCraneSearch(sj);
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        rows += CompareListedTowerRows(sj, out, t.name);
    }
    EXPECT_GT(rows, 0);
}

TEST_F(TowerRowClearance, EveryListedGeneratedTowerRowClearsAsTheTowerIsDrawn) {
    const auto folder = UseGeneratedLibrary();
    int rows = 0;
    for (auto [jobName, sj] : test::OracleJobs(folder)) {
        SCOPED_TRACE(jobName);
        if (sj.Job.LoadType == loadtype::Custom) continue;
        sj.Job.LoadWeight = sj.Job.GrossLoadWeight = 1000;
        jobSpec() = sj.Job;
        const SearchOutcome out = RunCraneSearch(sj);
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        rows += CompareListedTowerRows(sj, out, jobName);
    }
    EXPECT_GT(rows, 0);
}

} // namespace
} // namespace veltrano
