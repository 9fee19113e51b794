#include "../cranedata/crane_data_fixture.h"
#include "charts/outrigger_loads.h"
#include "charts/outrigger_overlay.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/pad_load_table.h"
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <vector>

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

OutriggerTable SampleTable() {
    return test::PadLoadTable("Pad loads", "Full extension");
}

} // namespace

TEST(OutriggerFileName, NameForms) {
    ResetCraneDataState();
    craneChoice() = CraneChoice{};
    craneChoice().CraneTypeCode = 126;
    struct Case {
        float boom, jib, angle;
        const char* want;
    };
    const Case cases[] = {
        {71.95f, 0, 20, "X_71_9_0_0.orl"},        {72.25f, 0, 0, "X_72_2_0_0.orl"},
        {100, 0, 33, "X_100_0_0_0.orl"},          {100, 60.5f, 20, "X_100_0_60_20.orl"},
        {100, 60.9f, 20.5f, "X_100_0_60_20.orl"}, {100, 60, 21.5f, "X_100_0_60_22.orl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(BuildOutriggerFileName(craneChoice(), "X", c.boom, c.jib, c.angle), c.want);
    }
}

TEST(OutriggerFileName, LuffingAnglesSnapToTheExtremes) {
    ResetCraneDataState();
    craneChoice() = CraneChoice{};
    craneChoice().CraneTypeCode = 129;
    craneChoice().BoomAngleMin = 40;
    craneChoice().BoomAngleMax = 80;
    struct Case {
        float angle;
        const char* want;
    };
    const Case cases[] = {{40, "L_100_0_60_40.orl"},    {80, "L_100_0_60_80.orl"},
                          {59.9f, "L_100_0_60_40.orl"}, {60, "L_100_0_60_80.orl"},
                          {30, "L_100_0_60_40.orl"},    {85, "L_100_0_60_80.orl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(BuildOutriggerFileName(craneChoice(), "L", 100, 60, c.angle), c.want);
    }
}

TEST(OutriggerTableFile, WriteAndReadBackAndRefuseBadRows) {
    const OutriggerTable t = SampleTable();
    auto back = ParseOutriggerTable(WriteOutriggerTable(t), "T.orl");
    ASSERT_TRUE(back) << back.error().description;
    EXPECT_EQ(*back, t);
    auto blanks = ParseOutriggerTable("T\r\nS\r\n20 0 0 1 2 3 4\r\n", "T.orl");
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->Rows.size(), 1u);
    EXPECT_FALSE(ParseOutriggerTable("T\r\nS\r\n20,0,0,1,2,3\r\n", "T.orl"));
    EXPECT_FALSE(ParseOutriggerTable("T\r\nS\r\n20,0,x,1,2,3,4\r\n", "T.orl"));
    EXPECT_FALSE(ParseOutriggerTable("T\r\nS\r\n20,-5,0,1,2,3,4\r\n", "T.orl"));
}

TEST(OutriggerComputation, SwingsSidesRadiiAndLoads) {
    const OutriggerTable t = SampleTable();
    struct Case {
        const char* name;
        float radius, swing, gross;
        bool pair;
        int tabSwing; // the rows' swing
        float rowRadius;
        bool other;
        bool warning;
    };
    const Case cases[] = {
        {"swing 0", 20, 0, 10000, true, 0, 20, false, false},
        {"swing 22.5", 20, 22.5f, 10000, true, 45, 20, false, false},
        {"swing 180", 20, 180, 10000, true, 180, 20, false, false},
        {"swing 200", 20, 200, 10000, true, 180, 20, true, false},
        {"swing -10", 20, -10, 10000, true, 0, 20, true, false},
        {"swing 400", 20, 400, 10000, true, 45, 20, false, false},
        {"swing 600", 20, 600, 10000, true, 135, 20, true, false},
        {"swing -200", 20, -200, 10000, true, 180, 20, false, false},
        {"radius between", 25, 0, 10000, true, 0, 30, false, false},
        {"radius beyond", 31, 0, 10000, false, 0, 0, false, true},
        {"above the reference", 20, 0, 12000, true, 0, 20, false, true},
        {"below the reference", 20, 0, 5000, true, 0, 20, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = ComputePadLoads(t, c.radius, c.swing, c.gross);
        EXPECT_EQ(v.PairFound, c.pair);
        EXPECT_EQ(!v.Warning.empty(), c.warning);
        if (!c.pair) {
            EXPECT_EQ(v.Warning, "No entry exists for the given load radius");
            continue;
        }
        EXPECT_EQ(v.LoadedRow.Swing, c.tabSwing);
        EXPECT_EQ(v.EmptyRow.Swing, c.tabSwing);
        EXPECT_EQ(v.EmptyRow.HookLoad, 0);
        EXPECT_EQ(v.LoadedRow.HookLoad, 10);
        EXPECT_EQ(v.LoadedRow.Radius, c.rowRadius);
        EXPECT_EQ(v.OtherSide, c.other);
        const float base = c.rowRadius + c.tabSwing / 45.0f;
        for (int pad = 0; pad < 4; ++pad) {
            const int tab = c.other ? (pad ^ 1) : pad;
            const float loaded = base + tab;
            const float want = loaded / 2 + (loaded - loaded / 2) * (c.gross / 1000) / 10;
            EXPECT_NEAR(v.Loads[pad], want, 1e-4) << pad;
        }
        if (c.warning) {
            EXPECT_EQ(v.Warning, "The given load weight exceeds the rated load");
        }
    }
}

TEST(OutriggerComputation, APairIsOneEmptyAndOneLoadedRow) {
    // Two loaded rows at the swing: no pair.
    OutriggerTable t{
        "T", "S", {{20, 10, 0, {1, 2, 3, 4}}, {20, 12, 0, {1, 2, 3, 4}}, {30, 0, 0, {1, 1, 1, 1}}}};
    EXPECT_FALSE(ComputePadLoads(t, 20, 0, 1000).PairFound);
    // Empty-hook row after the loaded one: a pair.
    t.Rows[1].HookLoad = 0;
    const auto v = ComputePadLoads(t, 20, 0, 0);
    EXPECT_TRUE(v.PairFound);
    EXPECT_EQ(v.Loads[0], 1);
    // Only one row for the swing at the first radius.
    OutriggerTable one{"T", "S", {{20, 10, 0, {1, 2, 3, 4}}, {30, 0, 0, {1, 1, 1, 1}}}};
    EXPECT_FALSE(ComputePadLoads(one, 20, 0, 1000).PairFound);
}

class OutriggerLoadsTest : public CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        root = dataDir / "PXJ_Outriggers";
        fs::create_directories(root / "deep" / "b");
        craneChoice().CraneTypeCode = 126;
        craneChoice().CurrentChartFile = "X.bin";
        craneChoice().BoomLength = 100;
        capacityState().DataColumnLetter = "a";
        pose().LoadRadius = 20;
        pose().SwingAngle = 0;
        SelectedCraneRecord().LoadWeight = 10000;
    }
    // The scene update's computation: the selected crane's lift.
    static OutriggerLoadsView Update() {
        return UpdateOutriggerLoads(
            SelectedCraneRecord(),
            GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
            PadLoadSettingsOf(prefs(), craneData(), app()));
    }
    static const std::array<std::string, 4>& PadTexts() {
        return SelectedCraneRecord().PadLoads.Texts;
    }
    static std::optional<OutriggerOverlay> PlanOverlay() {
        return CurrentOutriggerOverlay(SelectedCraneRecord(), PadTexts(), view(),
                                       sceneWindowFlags().OutriggerLoadsInPlan);
    }
    fs::path root;
};

TEST_F(OutriggerLoadsTest, FoundInTheFolderTreeAndByColumnLetter) {
    ASSERT_TRUE(
        WriteFileAtomic(root / "deep" / "X_100_0_0_0.orl", WriteOutriggerTable(SampleTable())));
    OutriggerTable b = SampleTable();
    for (auto& r : b.Rows)
        for (auto& p : r.Pads)
            p *= 2;
    ASSERT_TRUE(WriteFileAtomic(root / "deep" / "b" / "X_100_0_0_0.orl", WriteOutriggerTable(b)));
    EXPECT_TRUE(FindOutriggerFile(SelectedCraneRecord(), "X.bin", 100, 0, 0,
                                  PadLoadSettingsOf(prefs(), craneData(), app())));
    EXPECT_FALSE(FindOutriggerFile(SelectedCraneRecord(), "X.bin", 110, 0, 0,
                                   PadLoadSettingsOf(prefs(), craneData(), app())));
    const auto v = Update();
    ASSERT_TRUE(v.PairFound);
    EXPECT_EQ(PadTexts()[0], "20.0");
    EXPECT_EQ(capacityState().CapacityChartRow, 0);
    capacityState().DataColumnLetter = "b";
    Update();
    EXPECT_EQ(PadTexts()[0], "40.0");
    capacityState().DataColumnLetter = "z";
    Update();
    EXPECT_EQ(PadTexts()[0], "20.0");
    // No diagnostic file unless asked, and then in the user data folder.
    EXPECT_FALSE(fs::exists(ProgramFolder() / "outrigger_test.txt"));
    EXPECT_FALSE(fs::exists(UserDataFolder() / "outrigger_test.txt"));
    app().OutriggerDiagnostics = true;
    Update();
    EXPECT_TRUE(fs::exists(UserDataFolder() / "outrigger_test.txt"));
    EXPECT_FALSE(fs::exists(ProgramFolder() / "outrigger_test.txt"));
}

TEST_F(OutriggerLoadsTest, LoadsOfAnEarlierLiftAreNeverLeftShown) {
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", WriteOutriggerTable(SampleTable())));
    Update();
    ASSERT_FALSE(PadTexts()[0].empty());
    // Another configuration without a table.
    craneChoice().BoomLength = 120;
    const auto none = Update();
    EXPECT_FALSE(none.TableFound);
    for (const auto& s : PadTexts())
        EXPECT_TRUE(s.empty());
    // Beyond the table's radii.
    craneChoice().BoomLength = 100;
    pose().LoadRadius = 50;
    Update();
    EXPECT_TRUE(PadTexts()[0].empty());
    EXPECT_EQ(capacityState().CapacityChartRow, -1);
    // A broken table: the message, and no loads.
    pose().LoadRadius = 20;
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", "T\r\nS\r\n20,0,0,1\r\n"));
    const auto bad = Update();
    EXPECT_TRUE(bad.ReadFailed);
    EXPECT_TRUE(PadTexts()[0].empty());
    EXPECT_EQ(MessagesShown(), 1);
}

TEST_F(OutriggerLoadsTest, EachCraneKeepsItsOwnPadLoads) {
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", WriteOutriggerTable(SampleTable())));
    ASSERT_TRUE(SetCraneCount(2));
    Crane& a = scene().CranesOnSite[1];
    Crane& b = scene().CranesOnSite[2];
    static_cast<CraneChoice&>(b) = a;
    static_cast<CranePose&>(b) = a;
    b.LoadRadius = 30;
    const auto va = UpdateOutriggerLoads(a, 10000, PadLoadSettingsOf(prefs(), craneData(), app()));
    const auto vb = UpdateOutriggerLoads(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(va.PairFound);
    ASSERT_TRUE(vb.PairFound);
    // Each result and each record holds its own crane's loads.
    EXPECT_EQ(va.PadTexts[0], "20.0");
    EXPECT_EQ(vb.PadTexts[0], "30.0");
    EXPECT_EQ(a.PadLoads.Texts, va.PadTexts);
    EXPECT_EQ(b.PadLoads.Texts, vb.PadTexts);
    // The other crane's configuration has no table: its loads go, the first
    // crane's stay.
    b.BoomLength = 120;
    EXPECT_FALSE(
        UpdateOutriggerLoads(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app())).TableFound);
    for (const auto& t : b.PadLoads.Texts)
        EXPECT_TRUE(t.empty());
    EXPECT_EQ(a.PadLoads.Texts[0], "20.0");
    // The selected crane's are the ones printed.
    SelectCrane(1);
    EXPECT_EQ(PadTexts()[0], "20.0");
}

TEST_F(OutriggerLoadsTest, ShownLoadsLeaveTheCraneAsItIsAndTellNothing) {
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", WriteOutriggerTable(SampleTable())));
    ASSERT_TRUE(SetCraneCount(2));
    Crane& a = scene().CranesOnSite[1];
    Crane& b = scene().CranesOnSite[2];
    static_cast<CraneChoice&>(b) = a;
    static_cast<CranePose&>(b) = a;
    b.LoadRadius = 25;
    b.SwingAngle = 90;
    a.CapacityChartRow = b.CapacityChartRow = 3;
    // What a window shows of crane b: its loads, nothing kept.
    const Crane before = b;
    const auto shown = OutriggerLoadsOf(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(shown.PairFound);
    EXPECT_EQ(shown.PadTexts[0], "32.0");
    EXPECT_TRUE(b.PadLoads.Texts[0].empty());
    EXPECT_EQ(b.CapacityChartRow, 3);
    // Kept: the same loads, and the governing row in b's own record, not
    // the selected crane's.
    const auto kept =
        UpdateOutriggerLoads(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app()));
    EXPECT_EQ(kept.PadTexts, shown.PadTexts);
    EXPECT_EQ(kept.FirstRowIndex, shown.FirstRowIndex);
    EXPECT_EQ(b.PadLoads.Texts, shown.PadTexts);
    EXPECT_EQ(b.CapacityChartRow, 14);
    EXPECT_EQ(a.CapacityChartRow, 3);
    EXPECT_EQ(static_cast<const CranePose&>(b), static_cast<const CranePose&>(before));
    // A broken table: the window's computation says why and tells nothing;
    // the kept one tells it once and leaves the governing row.
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", "T\r\nS\r\n20,0,0,1\r\n"));
    ResetOutriggerTableCache();
    const auto broken = OutriggerLoadsOf(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app()));
    EXPECT_TRUE(broken.ReadFailed);
    EXPECT_FALSE(broken.ReadError.empty());
    EXPECT_EQ(MessagesShown(), 0);
    EXPECT_TRUE(
        UpdateOutriggerLoads(b, 10000, PadLoadSettingsOf(prefs(), craneData(), app())).ReadFailed);
    EXPECT_EQ(MessagesShown(), 1);
    EXPECT_EQ(b.CapacityChartRow, 14);
    EXPECT_TRUE(b.PadLoads.Texts[0].empty());
}

TEST(OutriggerOverlay, TextsGoOutAlongEachPadsDiagonal) {
    const std::array<Point4, 4> pads{Point4{1000, 0, 2000, 1}, Point4{1000, 0, 1000, 1},
                                     Point4{0, 0, 2000, 1}, Point4{0, 0, 1000, 1}};
    const std::array<std::string, 4> texts{"FL", "FR", "RL", "RR"};
    struct Case {
        float rotation, carrier;
    };
    const Case cases[] = {{0, 0}, {0, 90}, {30, 0}, {0, 180}, {45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " / " << c.carrier);
        const OutriggerOverlay o = OutriggerOverlayOffsets(pads, c.rotation, c.carrier, texts);
        const double T = c.rotation - c.carrier;
        const int order[4] = {1, 0, 3, 2};
        const double d[4] = {-45, 45, -135, 135};
        for (int k = 0; k < 4; ++k) {
            const auto& t = o[k];
            EXPECT_EQ(t.pad, order[k]);
            EXPECT_EQ(t.text, texts[order[k]]);
            const double a = (T + d[k]) * 3.14159265358979323846 / 180.0;
            EXPECT_NEAR(t.x, pads[order[k]].x + 500 * std::cos(a) - 300, 1e-6);
            EXPECT_NEAR(t.y, pads[order[k]].z + 500 * std::sin(a) + 100, 1e-6);
        }
    }
    // Heading 0 with no site rotation: the front right text lies ahead of
    // and below its pad, the rear left one behind and above.
    const auto o = OutriggerOverlayOffsets(pads, 0, 0, texts);
    EXPECT_GT(o[0].x + 300, pads[1].x);
    EXPECT_LT(o[0].y - 100, pads[1].z);
    EXPECT_LT(o[3].x + 300, pads[2].x);
    EXPECT_GT(o[3].y - 100, pads[2].z);
}

TEST_F(OutriggerLoadsTest, PlanOverlayOnlyWithLoadsInPlanView) {
    ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl", WriteOutriggerTable(SampleTable())));
    auto& m = craneModel();
    m.GeometryValid = true;
    m.HasCarrier = true;
    for (int k = 0; k < 4; ++k)
        m.OutriggerRecords[k].BeamEndPage = Point4{100.0f * (k + 1), 0, 50.0f * (k + 1), 1};
    view().ViewMode = kPlanView;
    Update();
    EXPECT_FALSE(PlanOverlay().has_value()); // the overlay is off
    sceneWindowFlags().OutriggerLoadsInPlan = true;
    Update();
    ASSERT_TRUE(PlanOverlay().has_value());
    EXPECT_EQ((*PlanOverlay())[0].text, PadTexts()[1]);
    // Elevation: nothing printed.
    view().ViewMode = kElevationView;
    Update();
    EXPECT_FALSE(PlanOverlay().has_value());
    // Another configuration without a table: the overlay goes with the loads.
    view().ViewMode = kPlanView;
    Update();
    ASSERT_TRUE(PlanOverlay().has_value());
    craneChoice().BoomLength = 120;
    Update();
    EXPECT_FALSE(PlanOverlay().has_value());
    // A crane that could not be posed has no pads to print beside.
    craneChoice().BoomLength = 100;
    m.GeometryValid = false;
    Update();
    EXPECT_FALSE(PlanOverlay().has_value());
}

namespace {

// A table whose pads tell each row apart: at radius r, swing a and kind
// (empty hook or loaded with 20 kips), pad c carries
//   empty:  20 + a/45 + c + r/20
//   loaded: 40 + 3 a/45 + 2 c + r/10.
// Each block lists first the empty-hook row of swing `near`, then the loaded
// row of swing `at`, its empty-hook row, the loaded row of `near`, and then
// the other swings: a window that held both angles would pair the empty
// hook of one swing with the load of the other.
float EmptyPad(float r, int a, int c) {
    return 20.0f + a / 45.0f + c + r / 20.0f;
}
float LoadedPad(float r, int a, int c) {
    return 40.0f + 3.0f * a / 45.0f + 2.0f * c + r / 10.0f;
}
OutriggerTable EdgeTable(int at, int near) {
    OutriggerTable t{"Edges", "Swing windows", {}};
    auto row = [&](float r, int a, bool loaded) {
        OutriggerRow x{r, loaded ? 20.0f : 0.0f, a, {}};
        for (int c = 0; c < 4; ++c)
            x.Pads[c] = loaded ? LoadedPad(r, a, c) : EmptyPad(r, a, c);
        t.Rows.push_back(x);
    };
    for (float r : {20.0f, 30.0f}) {
        row(r, near, false);
        row(r, at, true);
        row(r, at, false);
        row(r, near, true);
        for (int a = 0; a <= 180; a += 45)
            if (a != at && a != near) {
                row(r, a, false);
                row(r, a, true);
            }
    }
    return t;
}

std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

} // namespace

TEST_F(OutriggerLoadsTest, ASwingAtAWindowsEdgeTakesOneTabulatedAngle) {
    const float up = std::numeric_limits<float>::infinity();
    struct Case {
        float swing; // over the tabulated side
        int at;      // the one tabulated swing whose window holds it
        int near;    // its neighbour across the nearer edge
    };
    std::vector<Case> cases;
    // Every window edge: a step below takes the lower angle; the edge itself
    // and a step above take the upper one (the window is open below).
    for (int lower = 0; lower < 180; lower += 45) {
        const float edge = lower + 22.5f;
        const int upper = lower + 45;
        cases.push_back({std::nextafter(edge, 0.0f), lower, upper});
        cases.push_back({edge - 1e-4f, lower, upper});
        cases.push_back({edge, upper, lower});
        cases.push_back({std::nextafter(edge, up), upper, lower});
        cases.push_back({edge + 1e-4f, upper, lower});
    }
    // Every tabulated angle a step either way.
    for (int a = 0; a <= 180; a += 45) {
        const int neighbour = a == 180 ? 135 : a + 45;
        cases.push_back({std::nextafter(static_cast<float>(a), -up), a, neighbour});
        cases.push_back({std::nextafter(static_cast<float>(a), up), a, neighbour});
    }
    const float gross = 12345; // lb
    pose().LoadRadius = 25;    // between the radii: the 30 ft rows
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(root / "X_100_0_0_0.orl",
                                    WriteOutriggerTable(EdgeTable(c.at, c.near))));
        ResetOutriggerTableCache();
        // Over the tabulated side, and over the other side (the swing
        // negated), in feet and pounds and in metric.
        for (float swing : {c.swing, -c.swing})
            for (int metric : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << std::setprecision(9) << "swing " << swing << " takes " << c.at
                             << (metric ? " (metric)" : ""));
                prefs().MetricUnits = metric;
                pose().SwingAngle = swing;
                const auto v = OutriggerLoadsOf(SelectedCraneRecord(), gross,
                                                PadLoadSettingsOf(prefs(), craneData(), app()));
                ASSERT_TRUE(v.PairFound);
                EXPECT_EQ(v.EmptyRow.Swing, c.at);
                EXPECT_EQ(v.LoadedRow.Swing, c.at);
                EXPECT_EQ(v.EmptyRow.Radius, 30);
                EXPECT_EQ(v.LoadedRow.Radius, 30);
                // The tabulated side: directions 0 to 180 degrees; the other
                // side (here above 180, or from 0 down to above -180)
                // exchanges left and right.
                const bool other = swing > 180 || (swing < 0 && swing > -180);
                EXPECT_EQ(v.OtherSide, other);
                for (int pad = 0; pad < 4; ++pad) {
                    const int c2 = other ? (pad ^ 1) : pad;
                    const double E = EmptyPad(30, c.at, c2), L = LoadedPad(30, c.at, c2);
                    const double want = E + (L - E) * (gross / 1000.0) / 20.0;
                    EXPECT_NEAR(v.Loads[pad], want, 1e-4) << pad;
                    EXPECT_EQ(v.PadTexts[pad],
                              OneDecimal(metric ? want * 1000.0 * 0.0004536 : want))
                        << pad;
                }
            }
    }
    prefs().MetricUnits = 0;
}

TEST_F(OutriggerLoadsTest, LT110PadLoadsAStepBelowAWindowsEdge) {
    // LT110 on its fully extended outriggers, boom 61 ft, no jib, radius
    // 30 ft, 31,000 lb, a swing one step below 22.5 degrees: the 0 degree
    // rows, not the 45 degree empty hook with the 0 degree load.
    craneChoice().CurrentChartFile = "LT110_360.bin";
    craneChoice().BoomLength = 61;
    OutriggerTable feet{"LT110 outrigger loads, 61 ft boom", "Test table", {}};
    feet.Rows = {{30, 0, 45, {15.2f, 22.4f, 26.5f, 33.7f}},
                 {30, 20, 0, {13.2f, 20.4f, 24.5f, 31.7f}},
                 {30, 0, 0, {10.2f, 17.4f, 21.5f, 28.7f}},
                 {30, 20, 45, {18.2f, 25.4f, 29.5f, 36.7f}},
                 {40, 0, 0, {1, 1, 1, 1}},
                 {40, 20, 0, {2, 2, 2, 2}}};
    ASSERT_TRUE(WriteFileAtomic(root / "LT110_360_61_0_0_0.orl", WriteOutriggerTable(feet)));
    pose().LoadRadius = 30;
    pose().SwingAngle = 22.499998f;
    ASSERT_EQ(pose().SwingAngle, std::nextafter(22.5f, 0.0f));
    const auto v = UpdateOutriggerLoads(SelectedCraneRecord(), 31000,
                                        PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(v.PairFound);
    // E + (L - E) x 31 / 20 of the 0 degree rows (the loaded one is row 1).
    const float want[4] = {14.85f, 22.05f, 26.15f, 33.35f};
    for (int pad = 0; pad < 4; ++pad)
        EXPECT_NEAR(v.Loads[pad], want[pad], 1e-4) << pad; // was 12.1, 19.3, 23.4, 30.6
    EXPECT_EQ(capacityState().CapacityChartRow, 1);

    // Metric, boom 55 ft, radius 18.16 ft (the 20 ft rows), 40,000 lb, a
    // swing one step below 112.5 degrees: the 90 degree rows.
    prefs().MetricUnits = 1;
    craneChoice().BoomLength = 55;
    OutriggerTable metric{"LT110 outrigger loads, 55 ft boom", "Test table", {}};
    metric.Rows = {{15, 0, 90, {1, 1, 1, 1}},
                   {15, 20, 90, {2, 2, 2, 2}},
                   {20, 0, 135, {50.7f, 14.3f, 49.5f, 66.7f}},
                   {20, 20, 90, {44.3f, 46.6f, 54.6f, 49.8f}},
                   {20, 0, 90, {30, 30, 30, 30}},
                   {20, 20, 135, {60, 20, 60, 80}}};
    ASSERT_TRUE(WriteFileAtomic(root / "LT110_360_55_0_0_0.orl", WriteOutriggerTable(metric)));
    pose().LoadRadius = 18.16f;
    pose().SwingAngle = std::nextafter(112.5f, 0.0f);
    const auto m = UpdateOutriggerLoads(SelectedCraneRecord(), 40000,
                                        PadLoadSettingsOf(prefs(), craneData(), app()));
    ASSERT_TRUE(m.PairFound);
    // 2 L - E of the 90 degree rows, x 1000 x 0.0004536 t: was 17.2, 35.8,
    // 27.1, 14.9 t (the rear right pad 16.7 t under).
    const std::array<std::string, 4> tonnes{"26.6", "28.7", "35.9", "31.6"};
    EXPECT_EQ(PadTexts(), tonnes);
    EXPECT_EQ(capacityState().CapacityChartRow, 3);
    prefs().MetricUnits = 0;
}

TEST(OutriggerComputation, BothRowsOfAPairAreOneRadiusAndOneSwing) {
    // Out of order: after the first radius's loaded row comes a nearer
    // radius's empty hook; it does not complete the pair.
    OutriggerTable t{"T", "S", {{30, 10, 0, {4, 4, 4, 4}}, {25, 0, 0, {1, 1, 1, 1}}}};
    EXPECT_FALSE(ComputePadLoads(t, 20, 0, 1000).PairFound);
    t.Rows.push_back({30, 0, 0, {2, 2, 2, 2}});
    const auto v = ComputePadLoads(t, 20, 0, 10000);
    ASSERT_TRUE(v.PairFound);
    EXPECT_EQ(v.EmptyRow.Radius, 30);
    EXPECT_EQ(v.Loads[0], 4);
    // Swings off the 45 degree steps, two inside one window: the empty hook
    // of the other swing does not complete the pair either.
    OutriggerTable s{"T", "S", {{20, 10, 10, {4, 4, 4, 4}}, {20, 0, 20, {1, 1, 1, 1}}}};
    EXPECT_FALSE(ComputePadLoads(s, 20, 15, 1000).PairFound);
    s.Rows.push_back({20, 0, 10, {2, 2, 2, 2}});
    const auto w = ComputePadLoads(s, 20, 15, 10000);
    ASSERT_TRUE(w.PairFound);
    EXPECT_EQ(w.EmptyRow.Swing, 10);
    EXPECT_EQ(w.Loads[0], 4);
}
