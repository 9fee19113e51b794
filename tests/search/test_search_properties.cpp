// What every listed search result must hold, over a generated library and a
// table of jobs: posed as the search poses it, the hook hangs at the listed
// radius; the capacity check rates that very lift at no less than the listed
// capacity and at no less than the load; and the list is the same on any
// number of threads.
#include "charts/capacity_check.h"
#include "crane_library.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "models/builtin_crane_types.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/crane_type_registry.h"
#include "search/crane_search.h"
#include "search/rejection_tests.h"
#include "search/search_fixtures.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

struct ReadChart {
    ChartFile chart;
    CraneConfigFile config;
    ConfigurationValues code;
    float transfer = 0;
};

// The chart and its configuration as the files hold them.
const ReadChart& Load(std::map<std::string, ReadChart>& cache, const fs::path& dir,
                      const std::string& chartFile, const std::string& configFile) {
    auto it = cache.find(chartFile);
    if (it != cache.end()) return it->second;
    ReadChart rc;
    auto bytes = ReadFileBytes(dir / chartFile);
    EXPECT_TRUE(bytes.ok());
    auto chart = ParseChart(*bytes, chartFile);
    EXPECT_TRUE(chart.ok());
    rc.chart = *chart;
    auto cfgBytes = ReadFileBytes(dir / configFile);
    EXPECT_TRUE(cfgBytes.ok());
    auto cfg = ParseCraneConfig(*cfgBytes, configFile);
    EXPECT_TRUE(cfg.ok());
    rc.config = *cfg;
    if (rc.chart.CodeLength > 0) {
        EXPECT_TRUE(ParseConfigurationValues(rc.chart.ConfigCode, rc.code).ok());
        rc.transfer = rc.code.L > 0 ? rc.code.K : rc.code.T;
    } else {
        rc.transfer = rc.chart.TransitionValue;
    }
    return cache.emplace(chartFile, std::move(rc)).first->second;
}

// Where the hook hangs in a pose: off the main boom head for a boom, and for
// a lift off the main boom with X above 0; else at the jib's (or the fixed
// jib's) tip.
Vec3f HookOf(const RowPose& p, const ChartPoseValues& c) {
    if (p.Kind == 0 || (p.Kind <= 2 && c.X > 0)) {
        const double g = c.Keys[2], b = p.BoomAngle, s = p.Slew;
        return {static_cast<float>(p.P1.x + g * std::sin(b) * std::cos(s)),
                static_cast<float>(p.P1.y - g * std::cos(b)),
                static_cast<float>(p.P1.z + g * std::sin(b) * std::sin(s))};
    }
    return p.Kind == 5 ? p.P4 : p.P3;
}

// The capacity check's rating of a lift, on the program's values: the
// chart, the crane type and code, and the lift's boom, jib, offset, boom
// angle, radius and load.
struct CheckRating {
    bool rated = false;
    float chartCapacity = 0;
};

CheckRating RateWithTheCheck(const fs::path& dir, const std::string& chartFile, const ReadChart& rc,
                             const SearchResultRow& row, float gross) {
    auto& cd = craneData();
    auto& own = selectedCraneData();
    CraneChoice& choice = craneChoice();
    cd.DataDir = dir.string();
    choice.CurrentChartFile = chartFile;
    choice.CraneTypeCode = rc.config.TypeCode;
    own.ConfigurationParameters = rc.chart.CodeLength > 0 ? rc.code : ConfigurationValues{};
    own.UseNextHigherBoomLength = false;
    const bool luffingJib = IsLuffingJibType(rc.config.TypeCode) && rc.config.TypeCode != 300;
    choice.BoomLength = row.Values[1];
    choice.LuffingJibLength = luffingJib ? row.Values[3] : 0;
    choice.LuffingOffset = luffingJib ? row.Values[4] : 0;
    choice.FixedJibLength = luffingJib ? 0 : row.Values[3];
    choice.FixedJibOffset = luffingJib ? 0 : row.Values[4];
    pose().LoadRadius = row.Values[6];
    pose().BoomAngle = row.Values[2];
    test::SetSelectedCraneLoadWeight(gross);
    auto& cap = capacityState();
    cap.CapacityCheckHeld = 0;
    cap.LockedDataColumn = "-";
    cap.DataColumnValue = -1;
    attachedJib().AttachedJibOn = false;
    capacityStripWindow().CapacityWindowOpen = 1;
    liftProject().Rigging.UseRiggingWeights = false;
    const CapacityStripView& v = check_capacity(liftProject());
    return {v.Rated, v.ChartCapacity};
}

std::string Describe(const SearchResultRow& r) {
    std::string s = r.Texts[1];
    for (float v : r.Values)
        s += Concat({" ", std::to_string(v)});
    return s;
}

class SearchProperties : public ::testing::Test {
protected:
    // In memory when the system has a memory file system: the library is
    // thousands of files, each written and synced as the program writes.
    static fs::path Folder() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("veltrano-search-properties-" + std::to_string(::getpid()));
    }
    static fs::path Library() {
        const fs::path dir = Folder();
        if (!fs::exists(dir / "master.lst")) {
            sample::LibraryShape shape;
            shape.Configurations = 320;
            shape.MinRows = 20;
            shape.MaxRows = 60;
            EXPECT_TRUE(sample::GenerateCraneLibrary(dir, shape, 20261218).ok());
        }
        return dir;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(Folder(), ec);
    }
    test::TestEnv env;
    // The check rates each row at the radius the search listed it at.
    test::HandGivenRadius handGivenRadius;
};

// Light and heavy loads, near and far, high and low, with obstructions, a
// ceiling, a rear obstruction, and exact and least setup distances.
std::vector<test::NamedJob> PropertyJobs(const fs::path& dir) {
    std::vector<test::NamedJob> jobs;
    const SearchJob base = test::LibraryJob(dir);
    auto add = [&](const char* name, auto change) {
        SearchJob sj = base;
        change(sj.Job);
        jobs.push_back({name, sj});
    };
    add("light and near", [](LiftedJob& j) {
        j.GrossLoadWeight = j.LoadWeight = 2500;
        j.LiftDepth = 8;
        j.SetupDistance = 4;
    });
    add("heavy and far", [](LiftedJob& j) {
        j.GrossLoadWeight = j.LoadWeight = 60000;
        j.LiftDepth = 55;
    });
    add("high load", [](LiftedJob& j) {
        j.LoadElevation = 45;
        j.LoadHeight = 12;
    });
    add("obstructions", [](LiftedJob& j) {
        j.NumObstructions = 2;
        j.ObstructionX = {0, 8, 6};
        j.ObstructionY = {0, 30, 55};
        j.LiftDepth = 30;
    });
    add("ceiling", [](LiftedJob& j) {
        j.CeilingHeight = 110;
        j.CeilingClearance = 5;
    });
    add("rear obstruction", [](LiftedJob& j) {
        j.RearObstructionDistance = 24;
        j.RearClearance = 3;
    });
    add("exact setup", [](LiftedJob& j) {
        j.ExactSetupDistance = true;
        j.SetupDistance = 25;
    });
    add("exact setup under a ceiling, offset", [](LiftedJob& j) {
        j.ExactSetupDistance = true;
        j.SetupDistance = 20;
        j.LiftOffset = 12;
        j.CeilingHeight = 160;
    });
    add("least setup with an offset", [](LiftedJob& j) {
        j.SetupDistance = 0;
        j.LiftOffset = 15;
        j.GrossLoadWeight = j.LoadWeight = 8000;
    });
    return jobs;
}

TEST_F(SearchProperties, EveryListedRowIsPosedAtItsRadiusAndRatedByTheCheck) {
    const fs::path dir = Library();
    std::map<std::string, ReadChart> charts;
    long long listed = 0;
    std::map<int, long long> kinds;
    for (const auto& [name, sj] : PropertyJobs(dir)) {
        SCOPED_TRACE(name);
        SearchRunOptions one;
        one.Threads = 1;
        const SearchOutcome want = RunCraneSearch(sj, one);
        ASSERT_EQ(want.Status, SearchStatus::Completed);
        EXPECT_FALSE(want.Rows.empty());
        for (int n : {2, 8}) {
            SCOPED_TRACE("threads " + std::to_string(n));
            SearchRunOptions opt;
            opt.Threads = n;
            EXPECT_EQ(RunCraneSearch(sj, opt), want);
        }
        const LiftedJob& job = sj.Job;
        for (const SearchResultRow& row : want.Rows) {
            SCOPED_TRACE(Describe(row));
            ++listed;
            const ReadChart& rc = Load(charts, dir, row.Texts[1], row.Texts[2]);
            // The row posed as the search poses it.
            ChartPoseValues cp;
            cp.TypeCode = rc.config.TypeCode;
            cp.Transfer = rc.transfer;
            cp.A = rc.code.A;
            cp.J = rc.code.J;
            cp.F = rc.code.F;
            cp.X = rc.code.X;
            cp.L = rc.code.L;
            cp.HeelDistance = rc.chart.HeelDistance;
            cp.HeelHeight =
                rc.chart.HeelHeight + (rc.code.S > 0 ? job.PedestalHeight : job.MattingDistance);
            std::vector<float> dims{static_cast<float>(rc.config.Dimensions.size())};
            for (const auto& e : rc.config.Dimensions)
                dims.push_back(e.Value);
            cp.Keys = SearchKeyDimensionsFor(cp.TypeCode, dims);
            ChartRow r = rc.chart.Rows.at(static_cast<std::size_t>(row.Values[0]) - 1);
            if (rc.code.Q > 0) r.JibOffset = row.Values[4];
            RowPose p;
            float shortfall = 0;
            ASSERT_EQ(PoseChartRow(cp, job, r, p, shortfall), PoseResult::Posed);
            // A tower is listed standing, its mast upright, as the lift
            // view poses it.
            const bool tower = cp.TypeCode == kTowerCraneTypeCode;
            EXPECT_EQ(tower ? 90.0f : static_cast<float>(RadToDeg(p.BoomAngle)), row.Values[2]);
            EXPECT_EQ(p.JibOffset, row.Values[4]);
            EXPECT_EQ(p.SetupDistance, row.Values[8]);
            ++kinds[p.Kind];
            // The hook over the load, at the listed radius from the slewing
            // centre (x = -setup distance, z = 0).
            const Vec3f hook = HookOf(p, cp);
            const double reach = std::hypot(hook.x + p.SetupDistance, hook.z);
            EXPECT_NEAR(reach, row.Values[6], 0.01) << "boom kind " << p.Kind;
            EXPECT_NEAR(hook.x, job.LiftDepth, 0.01);
            EXPECT_NEAR(hook.z, job.LiftOffset, 0.01);
            // The capacity check's rating of the same lift.
            const float capacity = row.Values[5] * job.GrossLoadWeight;
            const CheckRating rating =
                RateWithTheCheck(dir, row.Texts[1], rc, row, job.GrossLoadWeight);
            EXPECT_TRUE(rating.rated);
            EXPECT_LE(capacity, rating.chartCapacity * (1 + 1e-6f));
            EXPECT_LE(job.GrossLoadWeight, rating.chartCapacity);
        }
    }
    // The library and jobs list rows of every boom kind it has (lifts off a
    // luffing configuration's main boom, kind 1, it has none of).
    EXPECT_GT(listed, 5000);
    for (int k : {0, 2, 3, 4, 5})
        EXPECT_GT(kinds[k], 100) << "boom kind " << k;
}

} // namespace
} // namespace veltrano
