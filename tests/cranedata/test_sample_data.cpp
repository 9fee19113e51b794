#include "crane_data_fixture.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/parse_cache.h"

#include <algorithm>

using namespace veltrano;
using veltrano::test::CraneDataTest;

TEST_F(CraneDataTest, SampleFolderLoadsEveryConfigurationAndChartWithoutAMessage) {
    WriteSample();
    auto& cd = craneData();
    auto& own = selectedCraneData();
    CraneChoice& choice = craneChoice();
    cd.CraneListReady = true;
    BuildCraneList();
    ASSERT_GE(cd.CraneList.size(), 2u);
    for (std::size_t i = 1; i < cd.CraneList.size(); ++i) {
        choice.CurrentCraneFile = cd.CraneList[i].ConfigFile;
        SCOPED_TRACE(choice.CurrentCraneFile);
        EXPECT_TRUE(cd.CraneList[i].UsesChartIndex);
        ASSERT_TRUE(LoadCraneFile());
        for (const auto& chart : ReadConfigChartList(choice.CurrentCraneFile)) {
            LoadChartFile(chart, true);
            EXPECT_GT(own.ChartBoomLengths.size(), 1u) << chart;
        }
    }
    EXPECT_EQ(MessagesShown(), 0) << LastMessage();
    EXPECT_TRUE(fs::exists(dataDir / "README.txt"));
}

TEST(SampleData, CapacitiesFallWithRadiusInEveryColumn) {
    for (const auto& crane : sample::AllSampleCranes())
        for (const auto& chart : crane.Charts) {
            SCOPED_TRACE(chart.FileName);
            const auto& rows = chart.Chart.Rows;
            ASSERT_GT(rows.size(), 100u);
            int columns = 0;
            for (std::size_t k = 1; k < rows.size(); ++k) {
                const auto& a = rows[k - 1];
                const auto& b = rows[k];
                columns = std::max(columns, static_cast<int>(b.DataColumn));
                EXPECT_GT(b.Capacity, 0);
                // A luffing-jib chart is tabulated by boom angle: the radius
                // grows with the luffing-jib angle at each boom angle.
                if (a.BoomLength == b.BoomLength && a.DataColumn == b.DataColumn &&
                    a.BoomAngle == b.BoomAngle) {
                    EXPECT_LT(a.Radius, b.Radius);
                    EXPECT_GE(a.Capacity, b.Capacity);
                }
            }
            // The lattice crawlers' main booms have two counterweight columns.
            if (crane.Lattice && chart.FileName.find("_MAIN") != std::string::npos) {
                EXPECT_EQ(columns, 2);
            }
        }
    // A longer boom never lifts more at the same radius.
    for (float r : {20.0f, 60.0f, 150.0f})
        for (float boom = 50; boom <= 300; boom += 10)
            EXPECT_LE(sample::SampleCrawlerCapacity(boom, r, 1),
                      sample::SampleCrawlerCapacity(boom - 10, r, 1))
                << boom << " ft at " << r << " ft";
}

TEST_F(CraneDataTest, BuildTreeSampleFolderMatchesTheGenerator) {
    // The folder the build writes (scripts/run.sh points the program at it).
#ifdef VELTRANO_BUILD_SAMPLE_DATA
    const char* dir = VELTRANO_BUILD_SAMPLE_DATA;
#else
    const char* dir = std::getenv("VELTRANO_SAMPLE_DATA");
    if (!dir) GTEST_SKIP() << "no sample data folder given";
#endif
    const auto crane = sample::LatticeCrawler126();
    auto bytes = ReadFileBytes(fs::path(dir) / crane.ConfigFileName);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, WriteCraneConfig(crane.Config));
}

TEST(SampleData, ThreeCrawlerSizesEachWithMainBoomAndJibCharts) {
    const auto cranes = sample::AllSampleCranes();
    ASSERT_GE(cranes.size(), 3u);
    std::vector<float> longestBooms;
    int crawlers126 = 0;
    for (const auto& crane : cranes) {
        SCOPED_TRACE(crane.ConfigFileName);
        const bool lattice = crane.Config.TypeCode == 126 || crane.Config.TypeCode == 127 ||
                             crane.Config.TypeCode == 136 || crane.Config.TypeCode == 139 ||
                             crane.Config.TypeCode == 140 || crane.Config.TypeCode == 141;
        // The chart grid ends a crane's name at its first "-".
        const std::string model = crane.ConfigFileName.substr(0, crane.ConfigFileName.size() - 4);
        EXPECT_EQ(model.find('-'), std::string::npos);
        EXPECT_EQ(crane.Description.rfind(model + " ", 0), 0u);
        int mainCharts = 0, jibCharts = 0;
        for (const auto& chart : crane.Charts) {
            EXPECT_EQ(chart.Chart.Description.find('-'), std::string::npos) << chart.FileName;
            EXPECT_EQ(chart.Chart.Description.rfind(model + " ", 0), 0u) << chart.FileName;
            (chart.Chart.Rows.front().JibLength > 0 ? jibCharts : mainCharts) += 1;
        }
        // The tower crane's charts are one a jib length, its entries its own.
        if (crane.Config.TypeCode == 300) continue;
        EXPECT_GE(jibCharts, 2);
        // The outline width (entry 36 of the lattice types, 35 of type 226) is
        // one the model set-up keeps as it is.
        EXPECT_GE(crane.Config.Dimensions[lattice ? 35 : 34].Value, 0.5f);
        // The crawler with a mast has a main-boom chart per counterweight.
        if (crane.Config.TypeCode == 127) {
            EXPECT_EQ(mainCharts, 2);
            EXPECT_EQ(crane.Config.Dimensions.size(), 189u);
            EXPECT_FALSE(crane.Config.TowerLengths.Values.empty());
            continue;
        }
        // The carrier has main-boom charts on outriggers fully and half out
        // and one read through the telescoping index.
        // The lattice truck crane: fully out, half out, over the front with
        // the outriggers retracted, and on tyres.
        if (crane.Config.TypeCode == 136) {
            EXPECT_EQ(mainCharts, 4);
            EXPECT_EQ(crane.Config.Dimensions.size(), 178u);
            continue;
        }
        // The lattice truck crane with a luffing jib: the main boom lifted
        // off the boom head on outriggers, and on tyres.
        if (crane.Config.TypeCode == 139) {
            EXPECT_EQ(mainCharts, 2);
            EXPECT_GE(jibCharts, 7);
            EXPECT_EQ(crane.Config.Dimensions.size(), 178u);
            continue;
        }
        // The truck crane with a mast: with the wagon at W, at Y, at W on
        // outriggers three quarters out, without the wagon, and on tyres.
        if (crane.Config.TypeCode == 140) {
            EXPECT_EQ(mainCharts, 5);
            EXPECT_EQ(crane.Config.Dimensions.size(), 278u);
            EXPECT_FALSE(crane.Config.TowerLengths.Values.empty());
            continue;
        }
        // The truck crane with a luffing jib and superlift: the main boom
        // lifted off the boom head, the main boom alone on outriggers fully
        // and half out, and on tyres.
        if (crane.Config.TypeCode == 141) {
            EXPECT_EQ(mainCharts, 4);
            EXPECT_GE(jibCharts, 6);
            EXPECT_EQ(crane.Config.Dimensions.size(), 278u);
            EXPECT_FALSE(crane.Config.TowerLengths.Values.empty());
            EXPECT_LE(crane.Description.size(), 60u);
            continue;
        }
        if (crane.Config.TypeCode == 221) {
            EXPECT_EQ(mainCharts, 3);
            EXPECT_EQ(crane.Config.Dimensions.size(), 160u);
            continue;
        }
        // The large carriers: telescoped evenly and through the telescoping
        // index, every entry to the sixth section's.
        if (crane.Config.TypeCode == 224 || crane.Config.TypeCode == 225) {
            EXPECT_EQ(mainCharts, 2);
            EXPECT_EQ(crane.Config.Dimensions.size(), 203u);
            continue;
        }
        EXPECT_EQ(mainCharts, 1);
        if (crane.Config.TypeCode == 126) {
            ++crawlers126;
            longestBooms.push_back(crane.Config.BoomLengths.Values.back());
        }
    }
    EXPECT_EQ(crawlers126, 3);
    // Three sizes: the longest booms differ from class to class.
    std::sort(longestBooms.begin(), longestBooms.end());
    EXPECT_EQ(std::adjacent_find(longestBooms.begin(), longestBooms.end()), longestBooms.end());
}
