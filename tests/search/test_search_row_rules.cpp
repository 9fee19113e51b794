// The search's row rules on small hand-written charts: the boom-length
// transfer on main-boom rows, rows beyond reach, the capacity of the
// governing row at an exact setup and the exact setup under a ceiling, one
// jib on a crane without a luffing jib, the rounding of a row's pose points,
// near-level jib lines, and capacities shown in tonnes.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "search/column_grid.h"
#include "search/crane_search.h"
#include "search/rejection_tests.h"
#include "search/result_list.h"
#include "settings/length_format.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class RowRules : public ::testing::Test {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("veltrano-search-row-rules-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A configuration of `type` whose offsets are all 0; greatest boom angle 82.
    void Config(std::int16_t type) {
        CraneConfigFile c;
        c.Title = "Rule crane";
        c.TypeCode = type;
        c.BoomLengths = {"Boom Lengths", {100}};
        c.Dimensions.resize(240);
        c.Dimensions[34].Value = 82;
        ASSERT_TRUE(WriteFileAtomic(dir / "R.cfg", WriteCraneConfig(c)).ok());
    }
    // One chart (heel 4 ft forward, 6 ft up) with the code given, or, when
    // the code is empty, a chart without a code and that transfer.
    void Chart(std::vector<ChartRow> rows, const std::string& code, float transfer = 0) {
        ChartFile c;
        c.Description = "Rule chart";
        c.WorkingArea = "360 Deg";
        c.ConfigFile = "R.cfg";
        if (code.empty()) {
            c.CodeLength = 0;
            c.TransitionValue = transfer;
        } else {
            c.ConfigCode = code;
        }
        c.HeelDistance = 4;
        c.HeelHeight = 6;
        c.Rows = std::move(rows);
        ASSERT_TRUE(WriteFileAtomic(dir / "R_01.bin", WriteChart(c)).ok());
        ASSERT_TRUE(WriteFileAtomic(dir / "R.lst", WriteChartIndex({"R_01.bin"})).ok());
        ASSERT_TRUE(WriteFileAtomic(dir / "master.lst", "").ok());
    }
    SearchJob Job(float gross) {
        SearchJob sj;
        sj.DataFolder = dir.string();
        sj.Cranes = {"R.cfg"};
        LiftedJob& j = sj.Job;
        j.NumObstructions = 1;
        j.ObstructionX = {0, 0};
        j.ObstructionY = {0, 0};
        j.LiftDepth = 20;
        j.LoadHeight = 5;
        j.LoadCylinderRadius = 2;
        j.SetupDistance = 5;
        j.LoadType = loadtype::Box;
        j.LoadWeight = j.GrossLoadWeight = gross;
        return sj;
    }
    static SearchOutcome Run(const SearchJob& sj) {
        SearchRunOptions o;
        o.Threads = 1;
        return RunCraneSearch(sj, o);
    }
};

// The transfer of a chart without a code lengthens the boom of a main-boom
// row; its boom angle is the plain boom's for the longer boom, so the hook
// hangs at the row's radius, not beyond it.
TEST_F(RowRules, AMainBoomRowOfAChartWithATransferIsPosedAsAPlainBoom) {
    Config(126);
    struct Case {
        float transfer, radius;
    };
    for (const Case c : {Case{5, 29}, Case{0, 29}, Case{3.5f, 60}}) {
        SCOPED_TRACE(std::to_string(c.transfer) + " ft transfer, " + std::to_string(c.radius));
        Chart({{100, c.radius, 0, 0, 0, 521800, 1}, {100, c.radius + 2, 0, 0, 0, 473100, 1}}, "",
              c.transfer);
        const SearchOutcome o = Run(Job(400000));
        ASSERT_EQ(o.Rows.size(), 1u);
        const auto& v = o.Rows[0].Values;
        // Boom 100 + transfer from a heel 4 ft out: cos b = (R - 4) / (100 + T).
        const double b = std::acos((c.radius - 4.0) / (100.0 + c.transfer)) / kDeg;
        EXPECT_NEAR(v[2], b, 1e-3);
        EXPECT_EQ(v[6], c.radius);
        EXPECT_FLOAT_EQ(v[5] * 400000, 521800);
        // The boom tip over the load: 20 ft beyond the face, the crane 20 ft
        // back from the load less the heel.
        const double tipX = -v[8] + 4 + (100 + c.transfer) * std::cos(b * kDeg);
        EXPECT_NEAR(tipX, 20, 0.01);
        EXPECT_NEAR(v[7], std::round((6 + (100 + c.transfer) * std::sin(b * kDeg)) * 10) / 10,
                    0.051);
    }
}

// A radius beyond what the boom and jib reach at the chart's angles is not
// listed: it is counted on its own, and the reachable row still is listed.
TEST_F(RowRules, RowsBeyondReachAreRejected) {
    struct Case {
        const char* name;
        std::int16_t type;
        std::string code;
        ChartRow farRow, nearRow;
        double boomAngle, jibOffset; // of the near row, by hand
    };
    // Luffing jib at 80 degrees: the jib tip reaches at most 4 + 100 cos 80 +
    // 40 = 61.4 ft; 50 ft needs the jib at acos((46 - 100 cos 80) / 40) above
    // level. Off the main boom: at most 104 ft; 60 ft needs acos(56 / 100).
    const double cosJib = (46 - 100 * std::cos(80 * kDeg)) / 40;
    const Case cases[] = {
        {"luffing jib by boom angle",
         129,
         "L=1",
         {100, 85.5f, 80, 40, 10, 20000, 1},
         {100, 50, 80, 40, 10, 20000, 1},
         80,
         80 - std::acos(cosJib) / kDeg},
        {"lift off the main boom",
         126,
         "X=1",
         {100, 110, 0, 30, 15, 20000, 1},
         {100, 60, 0, 30, 15, 20000, 1},
         std::acos(56.0 / 100) / kDeg,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config(c.type);
        Chart({c.farRow, c.nearRow}, c.code);
        const SearchOutcome o = Run(Job(10000));
        EXPECT_EQ(o.BeyondReachRows, 1);
        ASSERT_EQ(o.Rows.size(), 1u);
        const auto& v = o.Rows[0].Values;
        EXPECT_EQ(v[0], 2);
        EXPECT_EQ(v[6], c.nearRow.Radius);
        EXPECT_NEAR(v[2], c.boomAngle, 1e-3);
        EXPECT_NEAR(v[4], c.jibOffset, 1e-3);
    }
}

// With an exact setup every row is posed at the setup's radius, and listed
// with what the chart rates there: the nearest row at or beyond it.
TEST_F(RowRules, AnExactSetupListsTheGoverningCapacityOfItsRadius) {
    Config(126);
    // A farther row that rates more (another counterweight, say) than the
    // one at the setup's radius of 30 ft.
    Chart({{100, 30, 0, 0, 0, 20000, 1}, {100, 40, 0, 0, 0, 30000, 1}}, "E=5");
    struct Case {
        float gross;
        std::size_t rows;
        float capacity;
        long long unrated;
    };
    for (const Case c : {Case{15000, 1, 20000, 0}, Case{25000, 0, 0, 1}}) {
        SCOPED_TRACE(c.gross);
        SearchJob sj = Job(c.gross);
        sj.Job.ExactSetupDistance = true;
        sj.Job.SetupDistance = 10;
        const SearchOutcome o = Run(sj);
        ASSERT_EQ(o.Rows.size(), c.rows);
        EXPECT_EQ(o.UnratedRows, c.unrated);
        if (c.rows == 0) continue;
        EXPECT_EQ(o.Rows[0].Values[6], 30);
        EXPECT_FLOAT_EQ(o.Rows[0].Values[5] * c.gross, c.capacity);
    }
}

// Under a ceiling an exact setup whose radius stands more than 4 ft beyond
// the depth to the load is rejected for the ceiling (reason 1).
TEST_F(RowRules, AnExactSetupUnderACeilingNeedsTheLoadWithin4FtOfItsDepth) {
    Config(126);
    Chart({{100, 30, 0, 0, 0, 20000, 1}, {100, 40, 0, 0, 0, 20000, 1}}, "E=5");
    struct Case {
        float offset, ceiling;
        std::size_t rows;
        long long reason1;
        float shortfall;
    };
    // Offset 20: radius sqrt(30^2 + 20^2) = 36.06, 12.06 ft beyond the depth
    // of 20 + 4, 2.06 ft more than the setup distance of 10.
    const Case cases[] = {{20, 200, 0, 1, static_cast<float>(std::hypot(30, 20) - 34)},
                          {0, 200, 1, 0, 999},
                          {20, 0, 1, 0, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " ft offset, ceiling " + std::to_string(c.ceiling));
        SearchJob sj = Job(15000);
        sj.Job.ExactSetupDistance = true;
        sj.Job.SetupDistance = 10;
        sj.Job.LiftOffset = c.offset;
        sj.Job.CeilingHeight = c.ceiling;
        const SearchOutcome o = Run(sj);
        EXPECT_EQ(o.Rows.size(), c.rows);
        EXPECT_EQ(o.Discards.Counts[0], c.reason1);
        EXPECT_NEAR(o.Discards.MinExcess[0], c.shortfall, 1e-3);
    }
}

// The chart's own jib length J on a crane without a luffing jib is the row's
// jib: one jib is posed, and the listed tip height is that jib's. On a
// luffing-jib crane, or with another length, J is a fixed jib on the jib.
TEST_F(RowRules, TheChartsJibLengthIsTheRowsJibWithoutALuffingJib) {
    struct Case {
        std::int16_t type;
        float J;
        int kind;
    };
    const Case cases[] = {{126, 40, 3}, {136, 40, 3}, {126, 20, 5}, {129, 40, 5}, {126, -20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " J " + std::to_string(c.J));
        ChartPoseValues cp;
        cp.TypeCode = c.type;
        cp.J = c.J;
        cp.HeelDistance = 4;
        cp.HeelHeight = 6;
        cp.Keys[17] = 82;
        const ChartRow row{100, 50, 0, 40, 15, 20000, 1};
        EXPECT_EQ(BoomKindFor(cp, row), c.kind);
        JobSpecification j;
        j.LiftDepth = 20;
        RowPose p;
        float shortfall = 0;
        ASSERT_EQ(PoseChartRow(cp, j, row, p, shortfall), PoseResult::Posed);
        EXPECT_EQ(p.Kind, c.kind);
        EXPECT_EQ(p.FixedJib, c.kind == 5);
        if (c.kind != 3) continue;
        // One 40 ft jib 15 degrees below a 100 ft boom, tip at 50 ft.
        const double hx = 100 + 40 * std::cos(15 * kDeg), hy = -40 * std::sin(15 * kDeg);
        const double b = std::acos(46 / std::hypot(hx, hy)) - std::atan2(hy, hx);
        EXPECT_NEAR(p.BoomAngle, b, 1e-5);
        EXPECT_NEAR(p.Highest, 6 + 100 * std::sin(b) + 40 * std::sin(b - 15 * kDeg), 1e-3);
        EXPECT_NEAR(p.P3.x + p.SetupDistance, 50, 0.01);
    }
}

// Each point of a row's pose is a float worked out from the float point
// before it, in every build: the head point from the boom tip as stored, and
// a jib of no length ends where it starts (a tip a float step off its foot
// would be measured as a level line through the head, across the load).
TEST(RowRulesPose, EachPointIsWorkedOutFromTheFloatPointBeforeIt) {
    struct Case {
        const char* name;
        std::int16_t X;
        float jibLength;
        int kind;
    };
    const Case cases[] = {
        {"plain boom", 0, 0, 0}, {"off the main boom, no jib", 1, 0, 2}, {"jib", 0, 40, 3}};
    for (const Case& c : cases) {
        ChartPoseValues cp;
        cp.TypeCode = 126;
        cp.X = c.X;
        cp.HeelDistance = 4.3f;
        cp.HeelHeight = 6.7f;
        cp.Keys[2] = 3.1f; // head sheave beyond the boom tip
        cp.Keys[3] = 2.9f; // jib foot beyond it
        cp.Keys[17] = 82;
        JobSpecification j;
        j.LiftDepth = 20;
        j.LiftOffset = 13.7f;
        for (int k = 0; k < 40; ++k) {
            const float radius = 30.0f + 2.37f * static_cast<float>(k);
            SCOPED_TRACE(std::string(c.name) + ", radius " + std::to_string(radius));
            const ChartRow row{170.0f + static_cast<float>(k % 7), radius, 0, c.jibLength,
                               c.jibLength > 0 ? 15.0f : 0.0f,     20000,  1};
            RowPose p;
            float shortfall = 0;
            ASSERT_EQ(PoseChartRow(cp, j, row, p, shortfall), PoseResult::Posed);
            ASSERT_EQ(p.Kind, c.kind);
            const double cb = std::cos(p.BoomAngle), sb = std::sin(p.BoomAngle);
            const double cs = std::cos(p.Slew), ss = std::sin(p.Slew);
            const double along = c.kind == 0 ? cp.Keys[2] : cp.Keys[3];
            const Vec3f head{static_cast<float>(static_cast<double>(p.P1.x) + along * (sb * cs)),
                             static_cast<float>(static_cast<double>(p.P1.y) + along * -cb),
                             static_cast<float>(static_cast<double>(p.P1.z) + along * (sb * ss))};
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P2.x), std::bit_cast<std::uint32_t>(head.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P2.y), std::bit_cast<std::uint32_t>(head.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P2.z), std::bit_cast<std::uint32_t>(head.z));
            if (c.kind != 2) continue;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P3.x), std::bit_cast<std::uint32_t>(p.P2.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P3.y), std::bit_cast<std::uint32_t>(p.P2.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.P3.z), std::bit_cast<std::uint32_t>(p.P2.z));
        }
    }
}

// A jib line a float step below level is tested as the level line it nearly
// is: a corner just above it, beyond its tip, fails as it does against the
// line a step above level. A real droop is measured to its tip.
TEST(RowRulesClearance, ANearlyLevelJibLineIsMeasuredAsALine) {
    const Vec3f foot{0, 50, 0};
    struct Case {
        const char* name;
        float tipY;
        bool fails;
    };
    const Case cases[] = {
        {"a float step above level", std::nextafter(50.0f, 100.0f), true},
        {"level", 50, true},
        {"a float step below level", std::nextafter(50.0f, 0.0f), true},
        {"drooping", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool falling = false;
        const float d = SegmentClearance(foot, Vec3f{60, c.tipY, 0}, 75, 50.5f, falling);
        EXPECT_EQ(d <= 0, c.fails) << d;
    }
}

// Capacities in tonnes use the exact factor and are cut, never rounded up,
// at the shown decimals.
TEST(RowRulesTonnes, ACapacityInTonnesNeverShowsAboveItsPounds) {
    struct Case {
        double pounds;
        const char* pattern;
        const char* shown;
    };
    // 10,000 lb = 4.5359 t; 12,500 lb = 5.6699 t; 521,800 lb = 236.6845 t (the
    // factor 0.0004536 would give 4.536, 5.67 and 236.688).
    const Case cases[] = {{10000, "##0.0#", "4.53"},
                          {12500, "#####0.0#", "5.66"},
                          {521800, "#####0.0#", "236.68"},
                          {220462.26, "##0.0#", "99.99"},
                          {0, "##0.0#", "0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pounds);
        EXPECT_EQ(FormatCapacityInTonnes(c.pounds, c.pattern), c.shown);
    }
    test::TestEnv env;
    EXPECT_EQ(GridCapacityCell(52.18f, 1, 10000, true), "236.68");
    SearchResultRow r;
    r.Values[5] = 1.0f;
    EXPECT_EQ(LabelsForRow(r, 10000, 0.3048, true, false).ChartCapacity, "4.53");
}

} // namespace
} // namespace veltrano
