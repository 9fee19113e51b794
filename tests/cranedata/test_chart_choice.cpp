// The chart picker's rows of the current configuration: every chart of both
// list files whose header names the configuration, telescopic list first; a
// missing list or chart is reported by name and keeps the rows found before.
#include "cranedata/chart_choice.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace veltrano;

namespace {

class ChartChoice : public ::testing::Test {
protected:
    test::TestEnv env;
    std::filesystem::path folder = env.root() / "cranedata";
    void SetUp() override {
        SetLabelsToEnglish();
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        ClearParseCaches();
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = "lc150.CFG"; // compared without regard to case
    }
    void TearDown() override { ClearParseCaches(); }
};

TEST_F(ChartChoice, ListsOnlyTheCurrentConfigurationsCharts) {
    ASSERT_TRUE(select_loadcharts(craneData(), craneChoice()));
    const CraneDataState& d = craneData();
    ASSERT_GT(d.ResultRowCount, 0);
    ASSERT_EQ(int(d.ResultRows.size()), d.ResultRowCount + 1);
    for (int i = 1; i <= d.ResultRowCount; ++i) {
        SCOPED_TRACE(d.ResultRows[i][1]);
        EXPECT_EQ(d.ResultRows[i][2], "LC150.cfg");
        EXPECT_NE(d.ResultRows[i][0].find(" - "), std::string::npos);
    }
    EXPECT_TRUE(env.dialogs().shown.empty());
    // A second call reads no chart again.
    const auto reads = ParseCacheCounters().fileReads;
    ASSERT_TRUE(select_loadcharts(craneData(), craneChoice()));
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
}

TEST_F(ChartChoice, MissingListOrChartIsReportedByName) {
    std::filesystem::remove(folder / "lattice.cfg");
    EXPECT_FALSE(select_loadcharts(craneData(), craneChoice()));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(
        env.dialogs().shown[0].prompt.rfind("The configuration file lattice.cfg is not valid", 0),
        0u);
    // The sample's type-126 crane is a lattice crane: no rows before the failure.
    EXPECT_EQ(craneData().ResultRowCount, 0);

    std::filesystem::remove(folder / "telescop.cfg");
    env.dialogs().shown.clear();
    EXPECT_FALSE(select_loadcharts(craneData(), craneChoice()));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("telescop.cfg"), std::string::npos);
}

} // namespace
