// A tower crane's search result made current: the trolley stands where the
// hook reaches the radius the result lists.
#include "charts/capacity_check.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "models/builtin_crane_types.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/result_view.h"
#include "search/search_fixtures.h"
#include "search/search_results.h"
#include "search/tower_folder_test.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "text/chart_header.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "crane_library.h"
#include "project/project_scene.h"
#include "sample_data.h"
#include "support/search_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace veltrano {
namespace {

// A light load 20 ft beyond an obstruction 10 ft out: every tower chart's
// rows out to the jib's tip lift it.
// The sample lift with no ceiling and a lighter load.
void SetLightTowerLift(float setupDistance) {
    test::SetSampleCrawlerLift(0);
    auto& j = jobSpec();
    test::SetSelectedCraneLoadWeight(2000);
    j.SetupDistance = setupDistance;
}

struct TowerRows {
    int rows = 0;    // tower rows made current
    int reached = 0; // posed at their listed radius
};

// Each tower row made current for the lift view. A row whose radius the
// trolley reaches is posed there, the trolley inside its range and not held
// at an end of it; with `listedCapacity` (the chart's capacity at a jib
// length and radius) it is rated by the row the result lists, never by more.
// A row it does not reach keeps the trolley at the jib's tip, the hook short
// of the radius.
TowerRows ExpectTowerRowsPosedAtTheirRadius(const SearchOutcome& out,
                                            float (*listedCapacity)(float, float) = nullptr) {
    TowerRows seen;
    RiggingState rigging;
    for (const SearchResultRow& row : out.Rows) {
        SCOPED_TRACE(row.Texts[0] + " " + row.Texts[1] + " at " + std::to_string(row.Values[6]));
        dataMessages().LastMessage.clear();
        scene().CraneWarningsTold.clear();
        const ResultViewOutcome o =
            MakeResultCurrent(row, false, SelectedCraneRecord(), jobSpec(), siteObjects(), rigging,
                              liftProject().Search, liftProject().LiftView,
                              liftProject().Cranes.LiftView, ProjectSceneUpdate(liftProject()));
        EXPECT_TRUE(o.status.ok()) << o.status.error().description;
        if (!o.status.ok() || craneChoice().CraneTypeCode != kTowerCraneTypeCode) continue;
        ++seen.rows;
        // Nothing on the way posed the tower with a trolley it does not have.
        EXPECT_EQ(dataMessages().LastMessage.find("trolley"), std::string::npos)
            << dataMessages().LastMessage;
        const TowerModel& tw = craneModel().Tower;
        EXPECT_FALSE(GreaterAtDisplayPrecision(pose().LoadRadius, row.Values[6]));
        if (pose().TrolleyDistance >= tw.TrolleyDistanceMax && pose().LoadRadius < row.Values[6])
            continue;
        ++seen.reached;
        EXPECT_NEAR(pose().LoadRadius, row.Values[6], 0.01);
        EXPECT_FALSE(tw.TrolleyDistanceClamped) << "asked " << tw.TrolleyDistanceAsked;
        EXPECT_GE(pose().TrolleyDistance, tw.TrolleyDistanceMin);
        EXPECT_LE(pose().TrolleyDistance, tw.TrolleyDistanceMax);
        const CapacityStripView& v = check_capacity(liftProject(), rigging);
        EXPECT_LE(v.RatedCapacity, v.ChartCapacity);
        // The lift view rates the lift as listed: the load is covered, and
        // the capacity listed is no more than the chart gives the posed tower.
        EXPECT_TRUE(v.Rated) << v.Message;
        EXPECT_GE(v.RatedCapacity,
                  GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging));
        EXPECT_LE(row.Values[5] *
                      GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                  v.ChartCapacity * (1 + 1e-6f));
        if (!listedCapacity) continue;
        EXPECT_LE(v.ChartCapacity, listedCapacity(craneChoice().FixedJibLength, row.Values[6]));
    }
    return seen;
}

using TowerResultView = test::TowerFolderTest;

TEST_F(TowerResultView, EverySampleTowerResultIsPosedAtItsListedRadius) {
    const auto folder = env.root() / "data";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    UseFolder(folder);
    programValues().search.SearchCraneList = {"", "TC50.cfg"};
    for (const float setup : {10.0f, 60.0f, 130.0f}) {
        SCOPED_TRACE("setup distance " + std::to_string(setup));
        SetLightTowerLift(setup);
        const SearchOutcome out =
            RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        ASSERT_FALSE(out.Rows.empty());
        const TowerRows seen = ExpectTowerRowsPosedAtTheirRadius(out, &sample::SampleTowerCapacity);
        // Every row is a tower's, and every one is reached.
        EXPECT_EQ(seen.rows, static_cast<int>(out.Rows.size()));
        EXPECT_EQ(seen.reached, seen.rows);
    }
}

// The results in German: a tower crane's row names its jib as the tower's
// boom, a mobile crane's row its chart's words, no English crane word left.
TEST_F(TowerResultView, ResultRowsReadInTheInterfaceLanguage) {
    const auto folder = env.root() / "data";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    UseFolder(folder);
    for (int n = 0; n < 7; ++n) {
        const std::string file = "German" + std::to_string(n) + ".hdr";
        std::ifstream in(test::SourceDir() / "resources" / "Language" / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        env.writeProgramFile("Language/" + file, bytes.str());
    }
    texts().UILanguage = lang::German;
    LoadTranslationFiles();
    programValues().search.SearchCraneList = {"", "TC50.cfg", "LT110.cfg"};
    SetLightTowerLift(60.0f);
    const SearchOutcome out = RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
    std::set<std::string> lines;
    for (const SearchResultRow& row : out.Rows)
        lines.insert(row.Texts[0]);
    ASSERT_FALSE(lines.empty());
    bool tower = false;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("Jib"), std::string::npos);
        EXPECT_EQ(line.find("Boom"), std::string::npos);
        EXPECT_EQ(line.find("Deg"), std::string::npos);
        if (line.rfind("TC50 ", 0) == 0) {
            tower = true;
            EXPECT_EQ(line.rfind("TC50 Ausleger ", 0), 0u);
            EXPECT_EQ(line.find("Spitze"), std::string::npos);
        }
    }
    EXPECT_TRUE(tower);
    texts().UILanguage = lang::English;
    ResetHeaderTranslationState();
}

TEST_F(TowerResultView, TheGeneratedLibrarysTowerResultsArePosedAtTheirListedRadius) {
    const auto folder = UseGeneratedLibrary();
    int reached = 0;
    for (auto [jobName, sj] : test::OracleJobs(folder)) {
        SCOPED_TRACE(jobName);
        sj.Job.LoadWeight = sj.Job.GrossLoadWeight = 1000;
        jobSpec() = sj.Job;
        const SearchOutcome out = RunCraneSearch(sj);
        ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
        const TowerRows seen = ExpectTowerRowsPosedAtTheirRadius(out);
        // The search lists no tower row the trolley cannot bring to its
        // radius: every one stands there, rated by no more than the chart.
        EXPECT_EQ(seen.reached, seen.rows);
        reached += seen.reached;
    }
    EXPECT_GT(reached, 0);
}

} // namespace
} // namespace veltrano
