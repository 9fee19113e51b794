// The outrigger-load chart checks on a small data folder: the data-column
// letters of repeated chart rows, the hook-load lookup at a chart radius, and
// both checks' logs for agreeing, differing and missing tables and for the
// charts they leave out.
#include "../cranedata/crane_data_fixture.h"
#include "charts/orl_chart_tests.h"
#include "charts/outrigger_loads.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_data_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

#include <fstream>
#include <sstream>

using namespace veltrano;
using veltrano::test::Chart;
using veltrano::test::CraneDataTest;
using veltrano::test::R;

namespace {

std::vector<std::string> LogLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

OutriggerTable Table(std::vector<OutriggerRow> rows) {
    return OutriggerTable{"Title", "Subtitle", std::move(rows)};
}

} // namespace

TEST(OrlChartTests, LettersOfRepeatedRows) {
    struct Case {
        int earlier; // rows before the current one with the same configuration
        const char* want;
    };
    const Case cases[] = {{0, ""}, {1, "b"}, {2, "c"}, {12, "m"}, {13, ""}, {20, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlier);
        std::vector<ChartRow> rows{R(90, 20, 5000)}; // another boom: never counted
        for (int k = 0; k <= c.earlier; ++k)
            rows.push_back(R(100, 20, 1000.0f * k));
        EXPECT_EQ(CountMatchingChartRows(rows), c.want);
    }
    EXPECT_EQ(CountMatchingChartRows({}), "");
}

TEST(OrlChartTests, HookLoadAtTheChartRadius) {
    // Empty-hook and loaded rows per radius, in either order.
    const OutriggerTable t = Table({{10, 0, 0, {1, 1, 1, 1}},
                                    {10, 20, 0, {5, 5, 5, 5}},
                                    {15, 18, 0, {5, 5, 5, 5}},
                                    {15, 0, 0, {1, 1, 1, 1}},
                                    {30, 8, 0, {3, 3, 3, 3}}});
    struct Case {
        float radius;
        float load, found;
    };
    const Case cases[] = {
        {10, 20000, 10},    // the loaded row second
        {10.4f, 20000, 10}, // within half a foot below
        {15, 0, 15},        // the empty-hook row last: nothing to compare
        {12, -1, 15},       // the first row beyond is more than 1 away
        {30, -1, 30},       // the last row at its radius... and nothing after it
        {40, -1, 30},       // beyond the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        const OrlHookLoad h = OrlHookLoadAt(t, c.radius);
        EXPECT_EQ(h.radiusFound, c.found);
        if (c.radius == 30) {
            // A single row at the radius: it is read whole and compared.
            EXPECT_EQ(h.load, 8000);
            continue;
        }
        EXPECT_EQ(h.load, c.load);
    }
    // The table row at the radius is the last one there and the next lies
    // more than 1 ft away: no comparison.
    const OutriggerTable gap = Table({{20, 10, 0, {1, 1, 1, 1}}, {25, 0, 0, {1, 1, 1, 1}}});
    EXPECT_EQ(OrlHookLoadAt(gap, 20).load, -1);
}

class OrlChecksTest : public CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        orl = dataDir / "PXJ_Outriggers";
        fs::create_directories(orl / "b");
    }
    void WriteChart(const std::string& name, const std::string& description,
                    const std::string& area, std::vector<ChartRow> rows) {
        ChartFile c = Chart(std::move(rows));
        c.Description = description;
        c.WorkingArea = area;
        Write(name, veltrano::WriteChart(c));
    }
    void WriteTable(const fs::path& path, std::vector<OutriggerRow> rows) {
        ASSERT_TRUE(WriteFileAtomic(path, WriteOutriggerTable(Table(std::move(rows)))));
    }
    // The logs go to the user's folder for the data folder, never into it.
    std::vector<std::string> Log(const char* name) const {
        EXPECT_FALSE(fs::exists(dataDir / name)) << name;
        return LogLines(DataFolderUserCopies(dataDir) / name);
    }
    fs::path orl;
};

TEST_F(OrlChecksTest, CapacityCheckLogsProblemsOncePerFile) {
    // A family chart: three radii on a 100 ft boom, the table agreeing within
    // 1 lb at 20 ft, off by 1.01 lb at 30 ft and by 500 lb at 40 ft.
    WriteChart("PXA.bin", "PXJ 50t", "360 Deg",
               {R(100, 20, 20000), R(100, 30, 15000), R(100, 40, 10000), R(100, 40, 9000)});
    WriteTable(orl / "PXA_100_0_0_0.orl", {{20, 0, 0, {1, 1, 1, 1}},
                                           {20, 20.001f, 0, {2, 2, 2, 2}},
                                           {30, 0, 0, {1, 1, 1, 1}},
                                           {30, 15.00101f, 0, {2, 2, 2, 2}},
                                           {40, 0, 0, {1, 1, 1, 1}},
                                           {40, 10.5f, 0, {2, 2, 2, 2}}});
    // The second row at 40 ft is data column b: its table is in "b".
    WriteTable(orl / "b" / "PXA_100_0_0_0.orl",
               {{40, 0, 0, {1, 1, 1, 1}}, {40, 9.5f, 0, {2, 2, 2, 2}}});
    // Charts the check leaves out or finds nothing for.
    WriteChart("OTHER.bin", "Other family", "360 Deg", {R(100, 20, 1)});
    WriteChart("PXF.bin", "PXJ 50t", "Over Front", {R(100, 20, 1)});
    WriteChart("PXN.bin", "PXJ 50t", "360 Deg", {R(120, 20, 1)});
    WriteChart("PXU.BIN", "PXJ 50t", "360 Deg", {R(100, 20, 1)});
    Write("BROKEN.bin", "xx");
    capacityState().DataColumnLetter = "q";

    auto r =
        RunOrlCapacityCheck(SelectedCraneRecord(), PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(r) << r.error().description;
    EXPECT_EQ(r->candidates, 5); // not PXU.BIN
    EXPECT_EQ(r->charts, 2);     // PXA and PXN
    EXPECT_EQ(r->problemRows, 3);
    EXPECT_EQ(capacityState().DataColumnLetter, "q"); // left as it was

    const auto l1 = Log(kOrlCapLog1);
    ASSERT_EQ(l1.size(), 2u);
    EXPECT_EQ(l1[0], "-- TEST STARTED -- List of problem BIN files.");
    EXPECT_EQ(l1[1], "4,4,3,PXA.bin,360 Deg");
    const auto l2 = Log(kOrlCapLog2);
    ASSERT_EQ(l2.size(), 2u); // the first problem row only
    EXPECT_EQ(l2[1], "a\\PXA_100_0_0_0.orl,15001.01,15000,30,30,100,0,0");
    const auto l3 = Log(kOrlCapLog3);
    ASSERT_EQ(l3.size(), 3u);
    EXPECT_NE(l3[1].find("BROKEN.bin,(not readable"), std::string::npos);
    EXPECT_EQ(l3[2], "PXN.bin,360 Deg");
    const auto l4 = Log(kOrlCapLog4);
    ASSERT_EQ(l4.size(), 3u);
    EXPECT_EQ(l4[1], "a\\PXA_100_0_0_0.orl");
    EXPECT_EQ(l4[2], "b\\PXA_100_0_0_0.orl");
}

TEST_F(OrlChecksTest, AllChartsCheckListsMissingTablesAndMetricNames) {
    // 71.9 ft comes back from 21.92 m as 71.91...: the same table name.
    // 33.33 ft comes back from 10.16 m as 33.333...: the same too; a jib of
    // 60.99 ft from 18.59 m as 60.99 ft.
    WriteChart("PXA.bin", "PXJ 50t", "Over Front",
               {R(71.9f, 20, 1), R(71.9f, 30, 1), R(100, 20, 1), R(71.9f, 40, 1)});
    WriteTable(orl / "PXA_71_9_0_0.orl", {{20, 0, 0, {1, 1, 1, 1}}});
    WriteChart("PXR.bin", "PXJ 50t", "Over Rear", {R(100, 20, 1)});
    auto r =
        RunAllOrlChartsCheck(SelectedCraneRecord(), PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(r) << r.error().description;
    EXPECT_EQ(r->charts, 1);
    const auto english = Log(kOrlEnglishLog);
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0], "-TEST STARTED-  English");
    EXPECT_EQ(english[1], "PXA_100_0_0_0.orl       Over Front");
    const auto metric = Log(kOrlMetricLog);
    ASSERT_EQ(metric.size(), 2u);
    EXPECT_EQ(metric[1], "PXA_100_0_0_0.orl       Over Front");
    const auto diff = Log(kOrlDifferencesLog);
    ASSERT_EQ(diff.size(), 2u);
    EXPECT_EQ(diff[0], "-TEST STARTED-  ");
    EXPECT_EQ(diff[1], "English                --      Metric");
}

TEST_F(OrlChecksTest, AllChartsCheckNamesDifferencesFromMetres) {
    // 10.04 ft is 3.06 m, which comes back as 10.039... ft: "10_0" both ways;
    // 10.96 ft is 3.34 m = 10.958 ft: "11_0" against "10_9"? The name rounds
    // to a tenth, so only lengths near a twentieth differ.
    std::vector<ChartRow> rows;
    for (float boom : {10.04f, 10.96f, 50.25f, 50.35f, 33.95f})
        rows.push_back(R(boom, 20, 1));
    WriteChart("PXD.bin", "PXJ", "360 Deg", rows);
    auto r =
        RunAllOrlChartsCheck(SelectedCraneRecord(), PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(r);
    const auto diff = Log(kOrlDifferencesLog);
    EXPECT_EQ(static_cast<int>(diff.size()) - 2, r->differences);
    for (std::size_t k = 2; k < diff.size(); ++k)
        EXPECT_NE(diff[k].find("  --  "), std::string::npos);
    EXPECT_EQ(r->missing, 10); // no tables at all: each row twice
}
