/*
 * Drives ConfigurationMatcher through its click handlers and checks ticks, labels, marked items,
 * the Next state and the collected charts. Records come either from the sample crane file or
 * straight from a test, and must be in place with their column flags before OpenLists builds the
 * lists. The matcher works on the shared crane choice, crane data, preferences and search
 * settings, so the tests set up and check those objects directly. Most tests run in feet and in
 * metres, with values converted the way the lists show them. The last test covers when prepared
 * records are kept and when they are rebuilt for other units.
 */
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/wizard_records.h"
#include "library/chart_owners.h"
#include "library/config_index.h"
#include "library/config_index_file.h"
#include "library/config_matching.h"
#include "library/config_window.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "util/number_format.h"

#include <cmath>

using namespace veltrano;
using veltrano::test::CraneDataTest;
namespace cl = veltrano::configlist;

namespace {

// The pick scripts run once in feet and once in metres.
class ConfigMatchingTest : public CraneDataTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base fixture goes first, then the units, because records and lists are built from
    // LengthFactor. MetricUnits and LengthFactor must agree: 1 with 0.3048, 0 with 1.0.
    void SetUp() override {
        CraneDataTest::SetUp();
        ClearChartOwnerCache();
        prefs().MetricUnits = GetParam() ? 1 : 0;
        prefs().LengthFactor = GetParam() ? 0.3048 : 1.0;
        // The event callback doubles as a counter, which lets a test prove that a click caused no
        // new evaluation.
        m.ProcessPendingEvents = [this] { ++evaluations; };
        m.WorkOn(craneChoice(), selectedCraneData(), prefs(), programValues().search);
    }
    void TearDown() override { ClearChartOwnerCache(); }

    // A length in feet as the lists show it.
    static float U(float feet) {
        // Rounds exactly like the lists, since items are found by float equality. In metres 120 ft
        // is 36.576 and becomes 36.58; in feet it stays 120.
        return RoundAsShown(static_cast<double>(feet) * prefs().LengthFactor);
    }
    // Converts a shown value back, rounding included: 36.58 m gives about 120.013 ft, not 120.
    // Expectations on stored lengths therefore use Feet(U(x)) and not x.
    static float Feet(float shown) { return static_cast<float>(shown / prefs().LengthFactor); }

    // The order matters: the crane file is loaded before the column flags are derived from it, and
    // the records are read before the lists are opened. A failed ASSERT here leaves only this
    // helper; the calling test runs on.
    void OpenSample() {
        WriteSample();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        ASSERT_TRUE(LoadCraneFile());
        SetWizardColumnFlags(craneChoice(), selectedCraneData());
        ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
        m.OpenLists();
    }
    // Records given in feet, shown in the current units.
    void OpenRecords(std::int16_t type, const std::vector<WizardRecord>& feet, bool offset,
                     bool tower, bool offsetIsLength = false) {
        auto& w = craneChoice().Configurations;
        craneChoice().CraneTypeCode = type;
        w.WizardHasJibOffsetColumn = offset;
        w.WizardHasTowerColumn = tower;
        w.JibOffsetIsLength = offsetIsLength;
        // Index 0 is a placeholder and real records start at 1. Starting from a single empty entry
        // also drops the records of an earlier call in the same test.
        w.WizardRecords.assign(1, {});
        // The jib offset is an angle and keeps its number in both units, unless offsetIsLength
        // says the column holds lengths; then it is converted like the others.
        for (const auto& r : feet)
            w.WizardRecords.push_back({U(r.BoomLength), U(r.JibLength),
                                       offsetIsLength ? U(r.JibOffset) : r.JibOffset,
                                       U(r.TowerLength), r.ChartFile});
        m.OpenLists();
    }
    // The value must be in shown units, such as U(120), because the item is looked up by its
    // value. A missing item fails here before kNone can reach ItemClick as an index.
    void Pick(int list, float value) {
        const int item = m.ItemOfValue(list, value);
        ASSERT_NE(item, ConfigurationMatcher::kNone) << "no item " << value << " in list " << list;
        m.ItemClick(list, item);
    }
    // Values come in list order, which is ascending, so tests can compare them with a sorted
    // vector.
    std::vector<float> Marked(int list) const {
        std::vector<float> out;
        for (int i : m.MarkedItems(list))
            out.push_back(m.Lists[list].Items[i].Value);
        return out;
    }
    // Skips the placeholder at index 0. The list must hold at least that entry, or begin() + 1
    // would be past the end.
    std::vector<std::string> Charts() const {
        const auto& l = craneChoice().Configurations.ChartFileList;
        return {l.begin() + 1, l.end()};
    }
    bool Ticked(int list) const { return m.Lists[list].Checked; }
    const std::string& Label(int list) const { return m.Lists[list].Label; }
    // Text as the labels show it, with at least one decimal: "120.0", where the list item itself
    // reads "120".
    std::string Shown(float feet) const { return FormatNumber(U(feet), "##0.0#"); }

    ConfigurationMatcher m;
    int evaluations = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Units, ConfigMatchingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metres" : "Feet"; });

TEST_P(ConfigMatchingTest, ListsHoldTheDistinctValuesInAscendingOrder) {
    OpenSample();
    // The 27 values from 40 to 300 are 10 ft apart, so item 8 is 40 + 8 * 10 = 120.
    ASSERT_EQ(m.Lists[cl::Boom].Items.size(), 27u);
    EXPECT_EQ(m.Lists[cl::Boom].Items.front().Value, U(40));
    EXPECT_EQ(m.Lists[cl::Boom].Items.back().Value, U(300));
    EXPECT_EQ(m.Lists[cl::Boom].Items[8].Text, GetParam() ? "36.58" : "120");
    ASSERT_EQ(m.Lists[cl::Jib].Items.size(), 3u);
    EXPECT_EQ(m.Lists[cl::Jib].Items[1].Value, U(40));
    ASSERT_EQ(m.Lists[cl::JibOffset].Items.size(), 3u);
    EXPECT_EQ(m.Lists[cl::JibOffset].Items[2].Value, 15.0f); // degrees in either unit
    EXPECT_TRUE(m.Lists[cl::Tower].Items.empty());
    EXPECT_FALSE(m.Lists[cl::Tower].Visible);
    // Nothing picked on a fresh crane: nothing is evaluated, Next stays off.
    EXPECT_FALSE(m.NextEnabled);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Ticked(k));
    EXPECT_EQ(evaluations, 0);
}

TEST_P(ConfigMatchingTest, ABoomPickedFirstTakesTheShortestJibAsItsDefault) {
    OpenSample();
    // A leftover offset, so that the check for 0 below proves the pick cleared it.
    craneChoice().FixedJibOffset = 15;
    Pick(cl::Boom, U(120));
    EXPECT_TRUE(Ticked(cl::Boom));
    EXPECT_EQ(Label(cl::Boom), Shown(120));
    // The stored boom length is in feet but comes from the rounded list value, so in metres it is
    // about 120.013.
    EXPECT_EQ(craneChoice().BoomLength, Feet(U(120)));
    // The default jib length 0 stands in the label, its box unticked again.
    EXPECT_FALSE(Ticked(cl::Jib));
    EXPECT_EQ(Label(cl::Jib), "0.0");
    EXPECT_EQ(Label(cl::JibOffset), "0.0");
    EXPECT_EQ(craneChoice().FixedJibOffset, 0.0f);
    // The offset shows a default in its label yet does not count as picked, so it must not narrow
    // later picks.
    EXPECT_FALSE(m.Lists[cl::JibOffset].PickedValue);
    // Every jib that goes with 120 is offered; the default makes it complete.
    EXPECT_EQ(Marked(cl::Jib), (std::vector<float>{0, U(40), U(60)}));
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"LC150_MAIN.bin"}));
}

TEST_P(ConfigMatchingTest, PickingAJibNarrowsAndChoosesTheOnlyOffset) {
    OpenSample();
    Pick(cl::Boom, U(120));
    Pick(cl::Jib, U(40));
    EXPECT_TRUE(Ticked(cl::Jib));
    EXPECT_EQ(craneChoice().FixedJibLength, Feet(U(40)));
    // Only 5 degrees goes with 120 and 40: chosen, its box left unticked.
    EXPECT_EQ(Label(cl::JibOffset), "5.0");
    EXPECT_FALSE(Ticked(cl::JibOffset));
    EXPECT_EQ(craneChoice().FixedJibOffset, 5.0f);
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"LC150_JIB40_05.bin"}));
    // The largest marked boom length of the jib is scrolled into view.
    Pick(cl::Boom, U(200));
    // 200 is within the 100 to 250 ft that the 40 ft jib goes with, so the jib, its offset and the
    // chart all stay.
    EXPECT_EQ(Charts(), (std::vector<std::string>{"LC150_JIB40_05.bin"}));
    EXPECT_TRUE(m.NextEnabled);
}

TEST_P(ConfigMatchingTest, APickThatCombinesWithNothingIsRefused) {
    OpenSample();
    Pick(cl::Boom, U(120));
    Pick(cl::Jib, U(40));
    // A refused pick must leave the charts of the last complete selection in place.
    const auto before = Charts();
    Pick(cl::Boom, U(50)); // the jib charts start at 100
    EXPECT_FALSE(Ticked(cl::Boom));
    EXPECT_EQ(Label(cl::Boom), Shown(50)); // the refused value stays in its label
    EXPECT_EQ(m.Lists[cl::Boom].Items[m.ItemOfValue(cl::Boom, U(50))].SmallIcon, kIconUnmarked);
    EXPECT_FALSE(m.NextEnabled);
    EXPECT_EQ(Charts(), before);
    // The booms the jib goes with are offered.
    auto booms = Marked(cl::Boom);
    // 100 to 250 ft in steps of 10 makes 16 booms. The list scrolls to the largest of them.
    ASSERT_EQ(booms.size(), 16u);
    EXPECT_EQ(booms.front(), U(100));
    EXPECT_EQ(m.Lists[cl::Boom].ScrolledTo, m.ItemOfValue(cl::Boom, U(250)));
}

TEST_P(ConfigMatchingTest, ThePickedItemClickedAgainChangesNothing) {
    OpenSample();
    Pick(cl::Boom, U(120));
    const int seen = evaluations;
    // Set to false by hand: a fresh evaluation of this complete selection would turn it on again,
    // so it staying off shows that the click was ignored.
    m.NextEnabled = false;
    Pick(cl::Boom, U(120));
    EXPECT_EQ(evaluations, seen);
    EXPECT_FALSE(m.NextEnabled);
}

TEST_P(ConfigMatchingTest, ABoxTickedByHandIsTakenBackAndTheListDeselected) {
    OpenSample();
    Pick(cl::Boom, U(120));
    Pick(cl::Jib, U(40));
    // The handler is called with the box state as it was before the click. Ticking by hand names
    // no value, so the tick is not kept.
    m.chkSelected_UserClick(cl::JibOffset); // unticked: the user ticks it
    EXPECT_FALSE(Ticked(cl::JibOffset));
    // Evaluated without the offset: it is chosen again as the only one left.
    EXPECT_EQ(Label(cl::JibOffset), "5.0");
    EXPECT_TRUE(m.NextEnabled);

    m.chkSelected_UserClick(cl::Jib); // the user unticks the jib
    EXPECT_FALSE(Ticked(cl::Jib));
    EXPECT_FALSE(m.Lists[cl::Jib].PickedValue);
    // With the jib released, the boom of 120 alone decides which jibs are marked, as right after
    // the first pick.
    EXPECT_EQ(Marked(cl::Jib), (std::vector<float>{0, U(40), U(60)}));
    m.chkSelected_UserClick(cl::Boom);
    EXPECT_FALSE(Ticked(cl::Boom));
    EXPECT_FALSE(m.NextEnabled); // nothing selected any more
}

TEST_P(ConfigMatchingTest, ASingleValueIsFixedOnEveryEvaluation) {
    // Jib and offset each have one distinct value, 0. Such a list is fixed and ticked without a
    // pick, unlike a default, whose box stays unticked.
    OpenRecords(126, {{100, 0, 0, 0, "a.bin"}, {120, 0, 0, 0, "b.bin"}}, true, false);
    EXPECT_TRUE(Ticked(cl::Jib));
    EXPECT_TRUE(Ticked(cl::JibOffset));
    EXPECT_EQ(Label(cl::Jib), "0.0");
    EXPECT_EQ(Marked(cl::Jib), (std::vector<float>{0}));
    // Two booms remain, so the selection is not complete yet.
    EXPECT_FALSE(m.NextEnabled);
    Pick(cl::Boom, U(120));
    EXPECT_TRUE(Ticked(cl::Jib));
    EXPECT_TRUE(Ticked(cl::JibOffset));
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"b.bin"}));
}

TEST_P(ConfigMatchingTest, ACompleteSelectionCollectsEveryMatchingChart) {
    OpenRecords(126,
                {{100, 0, 0, 0, "a.bin"},
                 {100, 0, 0, 0, "b.bin"},
                 {100, 0, 0, 0, "a.bin"},
                 {120, 0, 0, 0, "c.bin"}},
                true, false);
    Pick(cl::Boom, U(100));
    // Charts are collected in record order and repeats are kept; removing duplicates is a separate
    // step.
    EXPECT_EQ(Charts(), (std::vector<std::string>{"a.bin", "b.bin", "a.bin"}));
    EXPECT_TRUE(m.NextEnabled);
    Pick(cl::Boom, U(120));
    // The new selection replaces the collected charts instead of adding to them.
    EXPECT_EQ(Charts(), (std::vector<std::string>{"c.bin"}));
    RemoveDuplicateChartFiles(craneChoice().Configurations.ChartFileList);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"c.bin"}));
}

TEST_P(ConfigMatchingTest, AFirstPickWithoutTheDefaultJibIsRefusedThenAccepted) {
    // Jib 0 goes with 100 and 150, and 200 exists only with the 30 ft jib. The default jib
    // therefore rules out a first pick of 200.
    OpenRecords(126, {{100, 0, 0, 0, "a.bin"}, {150, 0, 0, 0, "a.bin"}, {200, 30, 5, 0, "j.bin"}},
                true, false);
    Pick(cl::Boom, U(200)); // the default jib 0 has no 200
    EXPECT_FALSE(Ticked(cl::Boom));
    EXPECT_EQ(Label(cl::Jib), "0.0");
    EXPECT_FALSE(m.NextEnabled);
    // The refused pick left the boom unticked, so clicking the same item counts as a new pick and
    // is evaluated.
    Pick(cl::Boom, U(200)); // the label now holds the default: no default applied
    EXPECT_TRUE(Ticked(cl::Boom));
    EXPECT_EQ(Marked(cl::Jib), (std::vector<float>{U(30)}));
    EXPECT_EQ(Label(cl::Jib), Shown(30)); // the only jib of 200, chosen
    EXPECT_EQ(Label(cl::JibOffset), "5.0");
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"j.bin"}));
    EXPECT_EQ(craneChoice().FixedJibLength, Feet(U(30)));
}

TEST_P(ConfigMatchingTest, AFixedJibOfALuffingCraneIsKeptOnEveryPath) {
    // Luffing-jib crane with several fixed jibs: the offset list holds them.
    OpenRecords(
        129, {{100, 50, 20, 0, "c1.bin"}, {120, 60, 20, 0, "c2.bin"}, {100, 50, 30, 0, "c3.bin"}},
        true, false, true);
    // The offset list holds fixed jib lengths here, so the pick goes to FixedJibLength and the
    // offset angle becomes 0.
    Pick(cl::JibOffset, U(20));
    EXPECT_EQ(craneChoice().FixedJibLength, Feet(U(20)));
    EXPECT_EQ(craneChoice().FixedJibOffset, 0.0f);
    // Of the records with a fixed jib of 20, only c1.bin has a boom of 100, which settles the
    // luffing jib at 50.
    Pick(cl::Boom, U(100));
    // 50 is the only luffing jib left: chosen automatically, the fixed jib kept.
    EXPECT_EQ(Label(cl::Jib), Shown(50));
    EXPECT_EQ(craneChoice().LuffingJibLength, Feet(U(50)));
    EXPECT_EQ(craneChoice().FixedJibLength, Feet(U(20)));
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"c1.bin"}));

    // A single luffing jib, forced: the fixed jib chosen stays too.
    OpenRecords(129, {{100, 50, 20, 0, "c1.bin"}, {100, 50, 30, 0, "c3.bin"}}, true, false, true);
    // Both records share boom 100 and luffing jib 50, so this one pick completes the selection.
    // Fixing the luffing jib must not reset the fixed jib just chosen.
    Pick(cl::JibOffset, U(30));
    EXPECT_TRUE(Ticked(cl::Jib));
    EXPECT_EQ(craneChoice().FixedJibLength, Feet(U(30)));
    EXPECT_EQ(Charts(), (std::vector<std::string>{"c3.bin"}));

    // Without a fixed-jib list a luffing jib means no fixed jib.
    OpenRecords(129, {{100, 50, 0, 0, "l1.bin"}, {100, 60, 0, 0, "l2.bin"}}, false, false);
    // A nonzero leftover, so that the 0 expected below must come from the pick.
    craneChoice().FixedJibLength = 25;
    Pick(cl::Jib, U(60));
    EXPECT_EQ(craneChoice().FixedJibLength, 0.0f);
    EXPECT_EQ(craneChoice().LuffingJibLength, Feet(U(60)));
}

TEST_P(ConfigMatchingTest, TowerListsStoreTheMastOrTheTowerHeight) {
    OpenRecords(103, {{100, 0, 0, 50, "m1.bin"}, {100, 0, 0, 60, "m2.bin"}}, true, true);
    Pick(cl::Tower, U(60));
    // The crane type decides where a tower pick is stored: 103 writes MastLength, 108 writes
    // TowerHeight.
    EXPECT_EQ(selectedCraneData().MastLength, Feet(U(60)));
    // The other three lists have a single value each and are fixed, so the tower was the last open
    // choice.
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(Charts(), (std::vector<std::string>{"m2.bin"}));
    OpenRecords(108, {{100, 0, 0, 70, "t1.bin"}, {100, 0, 0, 80, "t2.bin"}}, true, true);
    Pick(cl::Tower, U(70));
    EXPECT_EQ(selectedCraneData().TowerHeight, Feet(U(70)));
}

TEST_P(ConfigMatchingTest, WithoutValidationEveryValueStaysSelectable) {
    OpenSample();
    programValues().search.ConfigValidation = false;
    // Marker contents: without validation no charts are collected, so this list must come through
    // unchanged, while the current chart file is cleared once the selection is complete.
    craneChoice().Configurations.ChartFileList = {"", "kept.bin"};
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    Pick(cl::Boom, U(50));
    EXPECT_TRUE(Ticked(cl::Boom));
    EXPECT_EQ(Marked(cl::JibOffset).size(), 3u); // unselected lists all marked
    // No default jib is applied in this mode. Next waits until boom, jib and offset have each been
    // picked.
    EXPECT_FALSE(m.NextEnabled);
    Pick(cl::Jib, U(60)); // 50 with the 60 jib exists in no chart: not refused
    EXPECT_TRUE(Ticked(cl::Jib));
    EXPECT_FALSE(m.NextEnabled);
    Pick(cl::JibOffset, 15);
    EXPECT_TRUE(m.NextEnabled);
    EXPECT_EQ(craneChoice().CurrentChartFile, "");
    EXPECT_EQ(Charts(), (std::vector<std::string>{"kept.bin"}));
}

TEST_P(ConfigMatchingTest, NoRecordsLeaveEverythingEmpty) {
    // With no records given, only the placeholder at index 0 remains, and it must not turn up as a
    // list value.
    OpenRecords(126, {}, true, false);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(m.Lists[k].Items.empty());
        EXPECT_FALSE(Ticked(k));
    }
    EXPECT_FALSE(m.NextEnabled);
}

TEST_P(ConfigMatchingTest, TheCurrentBoomLengthIsPreselected) {
    WriteSample();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    ASSERT_TRUE(LoadCraneFile());
    SetWizardColumnFlags(craneChoice(), selectedCraneData());
    ReadOrRebuildWizardFile(craneChoice(), prefs().LengthFactor, app().NoErrorTrapping);
    // Has to be set after the records are read and before OpenLists, which takes it as the
    // preselection. OpenSample would open the lists too early. The length is in feet in both runs,
    // and in metres it has to find the item 36.58.
    craneChoice().BoomLength = 120;
    m.OpenLists();
    EXPECT_TRUE(Ticked(cl::Boom));
    ASSERT_EQ(Marked(cl::Boom).size(), 1u);
    EXPECT_EQ(Marked(cl::Boom)[0], GetParam() ? 36.58f : 120.0f);
    EXPECT_EQ(Marked(cl::Jib), (std::vector<float>{0, U(40), U(60)}));
}

TEST(ConfigMatchingText, ItemsShowTheGeneralNumberForm) {
    struct Case {
        float v;
        const char* text;
    };
    // Negative zero must lose its sign, and 1234.56 gets no thousands separator, which std::stof
    // would stop at.
    const Case cases[] = {{120, "120"}, {12.5f, "12.5"}, {36.58f, "36.58"},
                          {0, "0"},     {-0.0f, "0"},    {1234.56f, "1234.56"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GeneralNumberText(c.v), c.text);
        EXPECT_EQ(std::stof(GeneralNumberText(c.v)), c.v); // reads back as the same float
    }
}

// Each crane keeps the records the configuration window built for it, so
// records built in other units must not be reused even when the change of
// units was already taken into account on another crane's opening.
TEST_F(CraneDataTest, ConfigurationRecordsAreReusedOnlyInTheUnitsTheyWereBuiltIn) {
    WriteSample();
    prefs().MetricUnits = 0;
    prefs().LengthFactor = 1.0;
    craneChoice().CurrentCraneFile = "LC150.cfg";
    PrepareConfigurationRecords({}, SelectedCraneFileParts(), prefs(), craneData(),
                                app().NoErrorTrapping);
    // A reference, so records rebuilt by the later calls are seen through it.
    auto& w = craneChoice().Configurations;
    ASSERT_GT(WizardRecordCount(w), 0);
    const float feet = w.WizardRecords[1].BoomLength;
    ASSERT_GT(feet, 0.0f);

    w.WizardRecords[1].BoomLength = -1; // marks the records kept
    PrepareConfigurationRecords({}, SelectedCraneFileParts(), prefs(), craneData(),
                                app().NoErrorTrapping);
    EXPECT_EQ(w.WizardRecords[1].BoomLength, -1) << "same crane, same units: kept";

    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    // With the flag off, the units stored with the records are what is left to show that they are
    // out of date.
    prefs().UnitsChanged = false;
    PrepareConfigurationRecords({}, SelectedCraneFileParts(), prefs(), craneData(),
                                app().NoErrorTrapping);
    // Neither the -1 marker nor the length in feet may survive: the records must be built anew and
    // rounded as the metric lists show them.
    EXPECT_EQ(w.WizardRecords[1].BoomLength, RoundAsShown(feet * 0.3048));
    EXPECT_EQ(w.RecordsMetricUnits, 1);
}
