/*
 * Rates made-up lifts against small load charts written into a test data folder and reads back
 * what the capacity strip shows: its cell texts, colours, message, sound and the chart row chosen.
 * A test names a chart as current, puts boom, radius and load into the shared crane, pose and
 * project state, and then calls check_capacity, which reads that state rather than taking it as
 * arguments. What the check writes back is tested too: the row and column letter it chose, the
 * lock it falls back to, and the hold that keeps a message over redraws with nothing changed. The
 * state lives on between the checks of one test, so loops over cases mostly clear the hold first,
 * and the last test depends on the order of its cases.
 */
#include "../cranedata/crane_data_fixture.h"
#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/parse_cache.h"
#include "geometry/boom_tip_geometry.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/file_checks.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/current_crane_geometry.h"
#include "settings/preferences_state.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <fstream>
#include <functional>

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

using veltrano::test::Chart;
using veltrano::test::R;

// Booms 80, 100 and 120; radii 10, 15 and 20 at each.
ChartFile ThreeBooms() {
    // Capacity falls with both boom and radius, so a wrongly chosen row shows a wrong figure: boom
    // 80 at radius 10 carries 60000 - 8000 - 10000 = 42000, boom 120 at radius 20 only 28000.
    std::vector<ChartRow> rows;
    for (float boom : {80.0f, 100.0f, 120.0f})
        for (float radius : {10.0f, 15.0f, 20.0f})
            rows.push_back(R(boom, radius, 60000 - boom * 100 - radius * 1000));
    return Chart(rows);
}

} // namespace

// Holds the common starting point of the tests: a crane of type 126 with the strip's window open.
// SetChart and Lift may be called in either order, as long as both come before the check.
class CapacityCheckTest : public CraneDataTest {
protected:
    // These ratings take the load radius each test gives by hand; that the
    // check poses the crane first is tested on the sample crane.
    test::HandGivenRadius handGivenRadius;
    // The base class goes first, so nothing it sets up can overwrite the two values given after
    // it.
    void SetUp() override {
        CraneDataTest::SetUp();
        // Tests for another kind of crane replace this type themselves, before their check.
        craneChoice().CraneTypeCode = 126;
        // CapacityCheckForRedraw does nothing while this is 0; the redraw hook test turns it off
        // to show that.
        capacityStripWindow().CapacityWindowOpen = 1;
    }
    // Writing again under the same name replaces the chart's rows, which several tests use to
    // change a chart between two checks. A hold already set is left as it is.
    void SetChart(const ChartFile& c, const std::string& name = "C.bin") {
        Write(name, WriteChart(c));
        craneChoice().CurrentChartFile = name;
    }
    // The three values go to three places: the crane choice, the pose and the selected crane's
    // load. Boom and radius are not worked out from each other here. Rigging, jibs and boom angle
    // keep what an earlier step gave them.
    void Lift(float boom, float radius, float load) {
        craneChoice().BoomLength = boom;
        pose().LoadRadius = radius;
        test::SetSelectedCraneLoadWeight(load);
    }
    // Looks at the whole strip, so false means that not even a cell of the lift's own values is
    // green.
    static bool AnyGreen(const CapacityStripView& v) {
        for (auto c : v.CellColours)
            if (c == StripColour::Green) return true;
        return false;
    }
    // Cells 5 to 10 are the chart's side of the strip: boom, jib, offset, radius, capacity and
    // data column. The lift's own boom, jib, radius and weight stand in cells 0, 1, 3 and 4.
    static bool AllChartCellsGreen(const CapacityStripView& v) {
        for (int k = 5; k <= 10; ++k)
            if (v.CellColours[k] != StripColour::Green) return false;
        return true;
    }
};

// The row used is the nearest one at or beyond the lift's radius, never a nearer one with more
// capacity. A radius of 15.01 goes out to the row at 20 and its 30,000, so a load of 30,000 is
// rated and 30,001 is not.
TEST_F(CapacityCheckTest, RadiusAtJustAboveAndBeyondARow) {
    SetChart(Chart({R(100, 10, 50000), R(100, 15, 40000), R(100, 20, 30000)}));
    struct Case {
        const char* name;
        float radius, load;
        bool rated;
        int cell; // the red cell, -1 none
        std::string shownRadius, capacity;
        StripSound sound;
        bool held;
    };
    const Case cases[] = {
        {"at a row", 15, 40000, true, -1, "15.0", "40,000.0", StripSound::None, false},
        {"just above a row", 15.01f, 30000, true, -1, "20.0", "30,000.0", StripSound::None, false},
        {"just above, too heavy", 15.01f, 30001, false, 9, "20.0", "30,000.0", StripSound::Capacity,
         false},
        // No row stands at the radius: the chart cells stay empty, no zeros.
        {"beyond the last row", 20.5f, 100, false, 8, "", "", StripSound::LoadRadius, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the hold read at the end of the case was set by this case's own check.
        capacityState().CapacityCheckHeld = 0;
        Lift(100, c.radius, c.load);
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        // The six chart cells turn green together, and only for a rated lift.
        EXPECT_EQ(AllChartCellsGreen(v), c.rated);
        EXPECT_EQ(v.MessageCell, c.cell);
        EXPECT_EQ(v.Cells[8], c.shownRadius);
        EXPECT_EQ(v.Cells[9], c.capacity);
        EXPECT_EQ(v.Sound, c.sound);
        EXPECT_EQ(capacityState().CapacityCheckHeld, c.held ? 1 : 0);
    }
    // Beyond the chart: the load-radius error, never the minimum-radius warning.
    Lift(100, 20.5f, 100);
    // The last case left a hold for this very lift. Without clearing it the check would return the
    // held message instead of rating again.
    capacityState().CapacityCheckHeld = 0;
    const auto& v = check_capacity(liftProject());
    EXPECT_EQ(v.MessageKind, StripMessage::Error);
    EXPECT_EQ(v.Message, "The selected load chart does not contain the current load radius.");
    EXPECT_EQ(v.Cells[10], "-");
}

// A radius of 25 lies inside the innermost row, at 30, and the check warns instead of rating with
// that row. The load of 100 is far below 50,000, so the radius alone is the reason for the
// refusal.
TEST_F(CapacityCheckTest, BelowTheMinimumRadiusWarnsAndLeavesNoGreen) {
    SetChart(Chart({R(100, 30, 50000), R(100, 40, 40000)}));
    Lift(100, 25, 100);
    const auto& v = check_capacity(liftProject());
    EXPECT_EQ(v.MessageKind, StripMessage::Warning);
    EXPECT_EQ(v.Message,
              "The selected load chart's minimum radius is greater than the current load radius.");
    EXPECT_FALSE(v.Rated);
    EXPECT_FALSE(AnyGreen(v));
    EXPECT_EQ(v.Sound, StripSound::LoadRadius);
    EXPECT_EQ(capacityState().CapacityCheckHeld, 1);
}

// A boom of 90 between chart booms 80 and 100 is refused for type 126 unless the next-higher
// option is on, and is then rated as 100. Type 300 goes up to 100 without the option. Above the
// longest boom, 120, nothing helps: 130 is refused in both cases.
TEST_F(CapacityCheckTest, BoomLengthsTheChartLacks) {
    SetChart(ThreeBooms());
    struct Case {
        const char* name;
        std::int16_t type;
        float boom;
        bool nextHigher;
        bool rated;
        std::string shownBoom;
    };
    // A boom of 100.004 reads 100.0 on the strip and counts as the chart's 100, so a small
    // calculation remainder does not refuse the lift.
    const Case cases[] = {
        {"chart boom", 126, 100, false, true, "100.0"},
        {"at display precision", 126, 100.004f, false, true, "100.0"},
        {"between, option off", 126, 90, false, false, ""},
        {"between, option on", 126, 90, true, true, "100.0"},
        {"above the longest, option on", 126, 130, true, false, ""},
        {"tower crane between", 300, 90, false, true, "100.0"},
        {"tower crane above the longest", 300, 130, false, false, ""},
        {"below the shortest, option on", 126, 60, true, true, "80.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capacityState().CapacityCheckHeld = 0;
        craneChoice().CraneTypeCode = c.type;
        selectedCraneData().UseNextHigherBoomLength = c.nextHigher;
        selectedCraneData().ConfigurationParameters.X =
            1; // tower cranes: not matched on boom angle
        // Radius 12 goes to the rows at 15, which carry between 33,000 and 37,000, so a load of
        // 1000 leaves the boom length as the only thing that can refuse.
        Lift(c.boom, 12, 1000);
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        if (c.rated) {
            // Cell 5 holds the boom of the chart row, which may be longer than the lift's: a lift
            // at 90 shows 100.0 here.
            EXPECT_EQ(v.Cells[5], c.shownBoom);
        } else {
            // Never rated with a shorter boom's rows.
            EXPECT_EQ(v.MessageCell, 5);
            EXPECT_EQ(v.Message,
                      "The selected load chart does not contain the current boom length.");
            // The tick for the next-higher option is offered whenever the boom is missing, even
            // when the option is already on and could not help, as at 130.
            EXPECT_TRUE(v.ShowNextHigherTick);
            EXPECT_FALSE(AnyGreen(v));
            EXPECT_EQ(capacityState().CapacityCheckHeld, 1);
        }
    }
}

// Radius 12 leads to the three rows at 15, which are rows 1, 2 and 3 of the chart and become
// columns a, b and c in that order. The 90,000 of row 0 stands at radius 10, nearer than the lift,
// and must not be taken.
TEST_F(CapacityCheckTest, DataColumnsFreeLockedAndByCode) {
    SetChart(Chart({R(100, 10, 90000, 11), R(100, 15, 30000, 11), R(100, 15, 45000, 12),
                    R(100, 15, 40000, 13), R(100, 20, 20000, 11)}));
    struct Case {
        const char* name;
        // A dash leaves the choice to the check, a letter picks that candidate by its place, and z
        // picks the candidate whose column value equals the code. Other text counts as a dash.
        std::string lock;
        std::int32_t code;
        bool rated;
        float capacity;
        // Counted from 0 over the whole chart, not over the candidates, so column b is row 2 here.
        int row;
        std::string letter;
        int cell;
    };
    const Case cases[] = {
        {"free takes the largest", "-", -1, true, 45000, 2, "b", -1},
        {"locked a", "a", -1, true, 30000, 1, "a", -1},
        {"locked c", "c", -1, true, 40000, 3, "a", -1},
        {"locked e, only three", "e", -1, false, 0, -1, "a", 10},
        {"code 13", "z", 13, true, 40000, 3, "a", -1},
        {"code with no match", "z", 77, false, 0, -1, "a", 10},
        {"anything else is free", "Q", -1, true, 45000, 2, "b", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& cap = capacityState();
        cap.CapacityCheckHeld = 0;
        cap.LockedDataColumn = c.lock;
        cap.DataColumnValue = c.code;
        // Set to values known beforehand, so that a letter or row written by the check can be told
        // from one left by the previous case.
        cap.DataColumnLetter = "a";
        cap.CapacityChartRow = -1;
        Lift(100, 12, 1000);
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        EXPECT_EQ(v.ChartCapacity, c.capacity);
        EXPECT_EQ(v.ChartRow, c.row);
        EXPECT_EQ(v.MessageCell, c.cell);
        // A bad data column makes no sound, unlike a radius or a weight that is refused.
        EXPECT_EQ(v.Sound, StripSound::None);
        if (c.rated) {
            EXPECT_EQ(cap.CapacityChartRow, c.row);
            // Letters a to m are the ones treated as column locks here; z and the free choices
            // show the letter in cell 10 instead.
            if (c.lock != "z" && c.lock.size() == 1 && c.lock[0] >= 'a' && c.lock[0] <= 'm')
                EXPECT_EQ(cap.DataColumnLetter, "a"); // a lock leaves the letter as set
            else
                EXPECT_EQ(v.Cells[10], c.letter);
        } else {
            EXPECT_EQ(v.Message, "Invalid data column. Choose another value.");
            EXPECT_FALSE(AnyGreen(v));
            EXPECT_EQ(cap.CapacityCheckHeld, 0); // capacity messages do not hold
        }
    }
    // The last case locked the column to Q. The check has put the dash back, so a lock it does not
    // know does not stay in the state.
    EXPECT_EQ(capacityState().LockedDataColumn, "-");
}

// Both candidates carry 40,000, so capacity cannot decide and the later one, row 1, wins. Row,
// letter and cell 10 have to agree on it, or the strip would name a column other than the one it
// rated with.
TEST_F(CapacityCheckTest, FreeColumnTieGoesToTheLaterRowAndShowsItsColumn) {
    SetChart(Chart({R(100, 15, 40000, 1), R(100, 15, 40000, 2)}));
    Lift(100, 15, 1000);
    const auto& v = check_capacity(liftProject());
    EXPECT_TRUE(v.Rated);
    EXPECT_EQ(v.ChartRow, 1);
    EXPECT_EQ(capacityState().CapacityChartRow, 1);
    EXPECT_EQ(capacityState().DataColumnLetter, "b");
    EXPECT_TRUE(v.ColumnChosenFreely);
    EXPECT_EQ(v.Cells[10], "b");
}

// Eight rows at one boom and radius are one more candidate than the check accepts. It then rejects
// the whole chart file instead of choosing among the first seven.
TEST_F(CapacityCheckTest, TooManyCandidatesIsTheDataFileMessage) {
    std::vector<ChartRow> rows;
    for (int k = 1; k <= 8; ++k)
        rows.push_back(R(100, 15, 1000.0f * k, static_cast<float>(k)));
    SetChart(Chart(rows));
    // A load of 10 is below even the smallest capacity, 1000, so weight plays no part in the
    // refusal.
    Lift(100, 15, 10);
    const auto& v = check_capacity(liftProject());
    EXPECT_TRUE(v.FailedRead);
    EXPECT_FALSE(AnyGreen(v));
    EXPECT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("The Kestrand Veltrano data file C.bin is not valid"),
              std::string::npos);
    // A failed read sets no hold, so the corrected chart is rated by the next check with nothing
    // to clear in between.
    EXPECT_EQ(capacityState().CapacityCheckHeld, 0);
    // Seven are fine.
    rows.pop_back();
    SetChart(Chart(rows));
    EXPECT_TRUE(check_capacity(liftProject()).Rated);
}

TEST_F(CapacityCheckTest, FailedReadClearsAGreenStrip) {
    SetChart(Chart({R(100, 15, 40000)}));
    Lift(100, 15, 1000);
    // The strip has to be green first, otherwise there would be nothing for the failed read to
    // clear.
    ASSERT_TRUE(check_capacity(liftProject()).Rated);
    // The length of 4 is given because the text contains a zero byte, at which a plain string
    // would end. The literal is split so that the letters a and b, which are hex digits too, are
    // not read as part of the escape before them.
    Write("C.bin", std::string("\x05\x00"
                               "ab",
                               4)); // cut short
    const auto& v = check_capacity(liftProject());
    EXPECT_TRUE(v.FailedRead);
    EXPECT_FALSE(v.Rated);
    EXPECT_FALSE(AnyGreen(v));
    for (int k = 0; k < kStripCells; ++k)
        EXPECT_EQ(v.Cells[k], "") << k;
    EXPECT_EQ(MessagesShown(), 1);
    // A missing chart too, and nothing is held: the next redraw says it again.
    craneChoice().CurrentChartFile = "Missing.bin";
    // The second message counted below shows that a failure is reported on each check, not only on
    // the first.
    EXPECT_TRUE(check_capacity(liftProject()).FailedRead);
    EXPECT_EQ(MessagesShown(), 2);
}

// A hold belongs to the radius, load and chart it was set for. While they are unchanged the check
// returns the same message with Held set; once one of them changes, the lift is rated afresh.
TEST_F(CapacityCheckTest, AHoldNeverOutlivesTheLiftItWasFor) {
    SetChart(Chart({R(100, 10, 50000), R(100, 15, 40000)}));
    Lift(100, 30, 1000);
    const auto& v1 = check_capacity(liftProject());
    EXPECT_EQ(v1.MessageCell, 8);
    EXPECT_EQ(capacityState().CapacityCheckHeld, 1);
    // A redraw alone leaves the message.
    const auto& v2 = check_capacity(liftProject());
    EXPECT_TRUE(v2.Held);
    EXPECT_EQ(v2.MessageCell, 8);
    // The lift moves into the chart: rated again.
    pose().LoadRadius = 15;
    // No one resets the hold here: the check itself notices the new radius, rates the lift and
    // clears it.
    const auto& v3 = check_capacity(liftProject());
    EXPECT_FALSE(v3.Held);
    EXPECT_TRUE(v3.Rated);
    EXPECT_EQ(capacityState().CapacityCheckHeld, 0);

    // Held at the minimum radius; a heavier load is rated again, not frozen.
    Lift(100, 5, 1000);
    EXPECT_EQ(check_capacity(liftProject()).MessageKind, StripMessage::Warning);
    // A radius of 5 is still inside the first row, at 10, so the lift stays refused. Held being
    // false is what shows that the heavier load was looked at again.
    Lift(100, 5, 60000);
    EXPECT_FALSE(check_capacity(liftProject()).Held);

    // A chart rewritten under a hold is read again.
    Lift(100, 30, 1000);
    EXPECT_EQ(check_capacity(liftProject()).MessageCell, 8);
    // The file name stays C.bin, so comparing names would not notice the change. Radius 30 now
    // goes out to the row at 35, whose 4000 carries the load of 1000.
    SetChart(Chart({R(100, 10, 50000), R(100, 35, 4000)}));
    const auto& v4 = check_capacity(liftProject());
    EXPECT_FALSE(v4.Held);
    EXPECT_TRUE(v4.Rated);
    EXPECT_EQ(v4.Cells[8], "35.0");
}

// The deduction comes off before the limit is applied: (20,000 - 2000) x 90% = 16,200. A gross
// load of exactly 16,200 is rated and one pound more is not.
TEST_F(CapacityCheckTest, RiggingDeductionAndLimit) {
    SetChart(Chart({R(100, 15, 20000)}));
    struct Case {
        const char* name;
        bool rigging;
        float deduction, limit, load, gross;
        bool rated;
        std::string capacity, weight;
        bool weightYellow;
    };
    // With rigging off, a deduction of 3000 and a limit of 50 change nothing. The asterisk and the
    // yellow weight cell appear only where the rigging alters a figure, so rigging switched on
    // with nothing to take off shows plain numbers.
    const Case cases[] = {
        {"no rigging", false, 3000, 50, 15000, 15000, true, "20,000.0", "15,000.0", false},
        {"deduction and limit", true, 2000, 90, 15000, 16200, true, "16,200.0*", "16,200.0*", true},
        {"just over the limit", true, 2000, 90, 15000, 16201, false, "16,200.0*", "16,201.0*",
         true},
        {"nothing taken off", true, 0, 100, 15000, 15000, true, "20,000.0", "15,000.0", false},
        {"zero limit counts as 100", true, 0, 0, 15000, 15000, true, "20,000.0", "15,000.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capacityState().CapacityCheckHeld = 0;
        Lift(100, 15, c.load);
        liftProject().Rigging.UseRiggingWeights = c.rigging;
        // The crane lifts the gross load: its net load and the rigging's.
        liftProject().Rigging.RiggingWeights[rigging::RiggingBeam] = c.gross - c.load;
        liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = c.deduction;
        liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = c.limit;
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        EXPECT_EQ(v.Cells[9], c.capacity);
        EXPECT_EQ(v.Cells[4], c.weight);
        EXPECT_EQ(v.CellColours[4] == StripColour::Yellow, c.weightYellow);
        // This matters for the zero limit: the check replaces the stored 0 in the project's
        // rigging, so later readers do not find a limit of nothing.
        EXPECT_NE(liftProject().Rigging.RiggingWeights[rigging::SafetyFactor], 0);
    }
}

// Some of these values would otherwise raise the rating: a limit of 150 makes 30,000 out of
// 20,000, and a deduction of -5000 makes 25,000. The check refuses them instead of calculating
// with them.
TEST_F(CapacityCheckTest, RiggingValuesThatMakeNoSenseAreRefused) {
    SetChart(Chart({R(100, 15, 20000)}));
    struct Case {
        const char* name;
        float limit, deduction, weight, load;
    };
    const Case cases[] = {
        {"limit above 100", 150, 0, 0, 1000},
        {"negative limit", -10, 0, 0, 1000},
        {"negative deduction", 100, -5000, 0, 1000},
        {"negative rigging weight", 100, 0, -100, 1000},
        {"negative load", 100, 0, 0, -1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capacityState().CapacityCheckHeld = 0;
        Lift(100, 15, c.load);
        liftProject().Rigging.UseRiggingWeights = true;
        // Limit, deduction and weight are written anew in each case, so a case has just its one
        // bad value and nothing left from the case before.
        liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = c.limit;
        liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = c.deduction;
        liftProject().Rigging.RiggingWeights[0] = c.weight;
        const auto& v = check_capacity(liftProject());
        EXPECT_FALSE(v.Rated);
        EXPECT_FALSE(AnyGreen(v));
        EXPECT_EQ(v.MessageKind, StripMessage::Error);
        EXPECT_FALSE(v.Message.empty());
        // The expected text comes from the same function with the same values, so this tests that
        // the strip passes the reason on, not how it is worded.
        EXPECT_EQ(v.Message,
                  RiggingValuesProblem(
                      JobLiftedBy(jobSpec(), SelectedCraneRecord(), liftProject().Rigging),
                      liftProject().Rigging, attachedJib().AttachedJibOn));
    }
}

// An attached jib hangs on the boom but does not lift, so the main-boom row applies: 40,000 less
// the jib's 5000 is 35,000. The load of 36,000 lies between the two figures and is refused only if
// the deduction is made.
TEST_F(CapacityCheckTest, AttachedJibRatesTheMainBoomLessTheJibEvenWithoutRigging) {
    SetChart(Chart({R(100, 15, 40000), R(100, 15, 30000, 1, 30, 10)}));
    AttachedJibState& jib = attachedJib();
    auto& cd = selectedCraneData();
    jib.AttachedJibOn = true;
    // Jib length, jib offset and the configuration's A and T, in that order, as the checks further
    // down read them back.
    jib.AttachedJibValues = {30, 10, 2, 3};
    // Puts the jib into the crane choice and the configuration, the state in which the check has
    // to leave them again after rating without it.
    RestoreAttachedJib(attachedJib(), craneChoice(), selectedCraneData().ConfigurationParameters);
    liftProject().Rigging.UseRiggingWeights = false;
    liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 5000;
    Lift(100, 15, 36000);
    const auto& v = check_capacity(liftProject());
    EXPECT_EQ(v.ChartRow, 0); // the main-boom row
    EXPECT_EQ(v.RatedCapacity, 35000);
    EXPECT_FALSE(v.Rated);
    EXPECT_EQ(v.MessageCell, 9);
    EXPECT_EQ(v.Cells[9], "35,000.0*");
    // The jib is back afterwards.
    EXPECT_EQ(craneChoice().FixedJibLength, 30);
    EXPECT_EQ(craneChoice().FixedJibOffset, 10);
    EXPECT_EQ(cd.ConfigurationParameters.A, 2);
    EXPECT_EQ(cd.ConfigurationParameters.T, 3);
    EXPECT_EQ(cd.ConfigurationParameters.X, 1);
    // Exactly the reduced capacity, which still counts as rated.
    test::SetSelectedCraneLoadWeight(35000);
    EXPECT_TRUE(check_capacity(liftProject()).Rated);
    // Also after a failed read.
    craneChoice().CurrentChartFile = "Missing.bin";
    // The result is not looked at. What counts is that the jib is put back even when the check
    // gives up early on a missing chart.
    check_capacity(liftProject());
    EXPECT_EQ(craneChoice().FixedJibLength, 30);
    EXPECT_EQ(cd.ConfigurationParameters.X, 1);
}

// The row itself has offset 0, but the chart's range replaces it: offsets from 10 to 30 are
// accepted, both ends included, and cell 7 shows the range instead of one number. A wrong offset
// is reported in cell 7, a wrong jib length in cell 6.
TEST_F(CapacityCheckTest, JibLengthAndOffsetRange) {
    // The chart's P..Q is a range of offsets the rows hold for.
    SetChart(Chart({R(100, 15, 20000, 1, 40, 0)}, "P=10,Q=30"));
    craneChoice().FixedJibLength = 40;
    struct Case {
        const char* name;
        float jib, offset;
        bool rated;
        int cell;
    };
    const Case cases[] = {
        {"inside", 40, 20, true, -1}, {"at P", 40, 10, true, -1},
        {"at Q", 40, 30, true, -1},   {"above Q", 40, 35, false, 7},
        {"below P", 40, 5, false, 7}, {"other jib", 50, 20, false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capacityState().CapacityCheckHeld = 0;
        craneChoice().FixedJibLength = c.jib;
        craneChoice().FixedJibOffset = c.offset;
        Lift(100, 15, 1000);
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        EXPECT_EQ(v.MessageCell, c.cell);
        if (c.rated) {
            EXPECT_EQ(v.Cells[7], "10.0 - 30.0");
        }
    }
}

TEST_F(CapacityCheckTest, ZeroCapacityRowIsNotSkippedForAFartherRadius) {
    // Not rated at 15 ft: the 20 ft capacity must not stand in for it.
    SetChart(Chart({R(100, 15, 0), R(100, 20, 30000)}));
    // A load of 0 is not above a capacity of 0, so staying within the capacity is not enough to be
    // rated.
    Lift(100, 12, 0);
    const auto& v = check_capacity(liftProject());
    EXPECT_FALSE(v.Rated);
    EXPECT_FALSE(AnyGreen(v));
    EXPECT_EQ(v.Cells[8], "15.0");
}

// A load of 15,000 on a capacity of 20,000 gives 75%. Mode 0 shows nothing, mode 2 fills only the
// percentage, and mode 1 adds the message line as well.
TEST_F(CapacityCheckTest, PercentageCellAndLine) {
    SetChart(Chart({R(100, 15, 20000)}));
    Lift(100, 15, 15000);
    auto& window = capacityStripWindow();
    window.PercentageDisplayMode = 0;
    EXPECT_EQ(check_capacity(liftProject()).Percentage, "");
    EXPECT_FALSE(capacityStrip().Tall);
    window.PercentageDisplayMode = 2;
    EXPECT_EQ(check_capacity(liftProject()).Percentage, "75%");
    EXPECT_EQ(capacityStrip().MessageKind, StripMessage::None);
    window.PercentageDisplayMode = 1;
    const auto& v = check_capacity(liftProject());
    EXPECT_EQ(v.Percentage, "75%");
    EXPECT_EQ(v.MessageKind, StripMessage::Info);
    EXPECT_EQ(v.Message, "% Chart Capacity: 75%");
    // The percentage is taken from the reduced capacity: 20,000 - 5000 leaves 15,000, which the
    // load uses up fully.
    liftProject().Rigging.UseRiggingWeights = true;
    liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 5000;
    liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = 100;
    EXPECT_EQ(check_capacity(liftProject()).Message,
              "% Chart Capacity: 100%  (Includes Attached Jib Deduction - Limit currently set at "
              "100%)");
    // A deduction larger than the capacity leaves less than nothing to divide by, so dashes stand
    // in place of a percentage.
    liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 25000;
    EXPECT_EQ(check_capacity(liftProject()).Percentage, "--%");
}

TEST_F(CapacityCheckTest, LuffingChartWithoutTheBoomAngleWarns) {
    craneChoice().CraneTypeCode = 129;
    // The last three values of the row are the luffing jib length, its offset and the boom angle.
    // The lift below matches the first two, and only its angle of 75 differs from the row's 70.
    SetChart(Chart({R(100, 15, 20000, 1, 60, 40, 70)}));
    craneChoice().LuffingJibLength = 60;
    craneChoice().LuffingOffset = 40;
    pose().BoomAngle = 75;
    Lift(100, 15, 1000);
    const auto& v = check_capacity(liftProject());
    EXPECT_EQ(v.MessageKind, StripMessage::Warning);
    EXPECT_EQ(v.Message, "The selected load chart does not contain the current boom angle.");
    EXPECT_FALSE(AnyGreen(v));
    EXPECT_EQ(v.Sound, StripSound::None);
    // Cleared so that the second check tests the matching of the angle, not whether a hold notices
    // a changed angle.
    capacityState().CapacityCheckHeld = 0;
    pose().BoomAngle = 70;
    EXPECT_TRUE(check_capacity(liftProject()).Rated);
}

TEST_F(CapacityCheckTest, ChartsComeFromTheParseCache) {
    SetChart(Chart({R(100, 15, 20000)}));
    Lift(100, 15, 1000);
    check_capacity(liftProject());
    // Counted after the first check, which may have to read the file. The five that follow must
    // not read it again, since a redraw repeats the check with the chart unchanged.
    const auto before = ParseCacheCounters().fileReads;
    for (int k = 0; k < 5; ++k)
        check_capacity(liftProject());
    EXPECT_EQ(ParseCacheCounters().fileReads, before);
}

// The first argument tells whether a lift is drawn, and the window's state is the other condition.
// With either one missing the hook returns false.
TEST_F(CapacityCheckTest, RedrawHookRunsOnlyForALiftWithTheStripOpen) {
    SetChart(Chart({R(100, 15, 20000)}));
    Lift(100, 15, 1000);
    capacityStripWindow().CapacityWindowOpen = 1;
    EXPECT_FALSE(CapacityCheckForRedraw(false, liftProject()));
    // An empty first cell shows that the check did not run at all, not merely that its result was
    // withheld.
    EXPECT_TRUE(capacityStrip().Cells[0].empty());
    capacityStripWindow().CapacityWindowOpen = 0;
    EXPECT_FALSE(CapacityCheckForRedraw(true, liftProject()));
    capacityStripWindow().CapacityWindowOpen = 1;
    EXPECT_TRUE(CapacityCheckForRedraw(true, liftProject()));
    EXPECT_TRUE(capacityStrip().Rated);
}

// A column-coded configuration rates with the telescoping index's boom for
// its column code, and only when that boom is not shorter than the lift's.
TEST_F(CapacityCheckTest, TelescopingIndexBoomRatesOnlyALongerOrEqualBoom) {
    // With column code 2 the index goes up to boom 110, so a lift at 105 is rated with the chart's
    // 110 row and its 40,000. A lift at 115 is refused: falling back to a shorter boom would rate
    // it with rows that do not hold for it.
    auto& cd = selectedCraneData();
    SetChart(Chart({R(110, 15, 40000, 2), R(90, 15, 60000, 2)}));
    // The first number of an entry is its boom and the last its column code: code 1 has booms 90
    // and 100, code 2 has 100 and 110.
    Write("T.bci", WriteTelescopingIndex({{90, {0, 0, 0, 0, 0, 0}, 1},
                                          {100, {50, 0, 0, 0, 0, 0}, 1},
                                          {100, {50, 0, 0, 0, 0, 0}, 2},
                                          {110, {100, 0, 0, 0, 0, 0}, 2}}));
    cd.TeleSectionCount = 4;
    craneChoice().MinBoomLength = 40;
    craneChoice().MaxBoomLength = 120;
    // The z lock makes the check go by DataColumnValue, which each case sets. It is set once and
    // stays for the whole loop.
    capacityState().LockedDataColumn = "z";
    struct Case {
        const char* name;
        std::int16_t i;
        std::int32_t value;
        float boom;
        bool rated;
        float chartBoom; // the shown row's boom when rated
    };
    const Case cases[] = {
        {"in the code's range", 1, 2, 105, true, 110},
        {"at the code's longest boom", 1, 2, 110, true, 110},
        {"beyond the code's range", 1, 1, 95, false, 0}, // code 1 ends at 100: no 100 rows
        {"longer than the index boom", 1, 2, 115, false, 0},
        {"no column code", 0, 2, 105, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cd.ConfigurationParameters.i = c.i;
        capacityState().DataColumnValue = c.value;
        Lift(c.boom, 15, 1000);
        const auto& v = check_capacity(liftProject());
        EXPECT_EQ(v.Rated, c.rated);
        EXPECT_EQ(AnyGreen(v), c.rated);
        if (c.rated) {
            // The row at boom 90 carries 60,000, so 40,000 proves that the longer boom was used.
            EXPECT_EQ(v.ChartCapacity, 40000);
        }
    }
}

// A telescopic crane with an adapter whose configuration asks for it shows
// the jib angle computed from the shown row; the rating is the same.
TEST_F(CapacityCheckTest, ComputedJibOffsetIsShownOnly) {
    auto& cd = selectedCraneData();
    craneChoice().CraneTypeCode = 221;
    craneChoice().FixedJibLength = 30;
    craneChoice().FixedJibOffset = 10;
    // Boom 100, radius 60 and 20,000, then column 1, jib 30, offset 10 and boom angle 60. The
    // computed angle below is made from these and not from the offset of 10.
    ChartFile c = Chart({R(100, 60, 20000, 1, 30, 10, 60)});
    c.HeelDistance = 4;
    SetChart(c);
    Lift(100, 60, 1000);
    // Taken as a copy, because the same strip is worked out again below and compared with this
    // result.
    const auto plain = check_capacity(liftProject());
    EXPECT_TRUE(plain.Rated) << plain.Message;
    EXPECT_EQ(plain.Cells[7], "10.0");
    // These two parameters switch the computed angle on. Nothing else changes between the two
    // checks, so a difference in cell 7 can come only from them.
    cd.ConfigurationParameters.A = 5;
    cd.ConfigurationParameters.L = 1;
    const auto computed = check_capacity(liftProject());
    EXPECT_TRUE(computed.Rated);
    EXPECT_EQ(computed.ChartCapacity, plain.ChartCapacity);
    // The 105 is the row's boom of 100 and the 5 given in A; 4 is the chart's heel distance and 30
    // the jib.
    const auto want = JibAngleForRadius(4, 105, 60, 60, 30, BoomTipOffsets{});
    ASSERT_TRUE(want);
    EXPECT_EQ(computed.Cells[7], FormatNumber(*want, "##0.0#"));
    // If the computed angle happened to read 10.0, the comparison before would pass without any
    // calculation having been done.
    EXPECT_NE(computed.Cells[7], "10.0");
}

// With only a fixed jib the strip must read 40.0, not the same jib twice. With a luffing jib of
// 100 below it, both lengths appear, joined by a plus sign.
TEST_F(CapacityCheckTest, AFixedJibChartShowsItsJibOnceAndAJibOnALuffingJibBoth) {
    CraneChoice& choice = craneChoice();
    struct Case {
        const char* name;
        std::int16_t type;
        float luffingJib;
        std::string crane, chart; // the two jib cells
    };
    const Case cases[] = {
        {"fixed jib on the boom", 126, 0, "40.0", "40.0"},
        {"fixed jib on a luffing jib", 129, 100, "100.0 + 40.0", "100.0 + 40.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choice.CraneTypeCode = c.type;
        choice.FixedJibLength = 40;
        choice.FixedJibOffset = 5;
        choice.LuffingJibLength = c.luffingJib;
        choice.LuffingOffset = 0;
        pose().BoomAngle = 80;
        // The rows carry the luffing jib where there is one, and the fixed jib otherwise. The
        // chart's own J and F name the fixed jib in both cases.
        const float rowJib = c.luffingJib > 0 ? c.luffingJib : 40;
        SetChart(Chart({R(100, 20, 30000, 1, rowJib, 5, 80), R(100, 30, 20000, 1, rowJib, 5, 80)},
                       "J=40,F=5"));
        capacityState().CapacityCheckHeld = 0;
        Lift(100, 20, 1000);
        const auto& v = check_capacity(liftProject());
        EXPECT_TRUE(v.Rated) << v.Message;
        EXPECT_EQ(v.Cells[1], c.crane);
        EXPECT_EQ(v.Cells[6], c.chart);
    }
}

// A crane the check cannot pose (a truck crane whose dimension list ends
// short) has no load radius of its own: the strip rates nothing and says
// why, whatever radius an earlier pose left.
TEST_F(CapacityCheckTest, ACraneThatCannotBePosedIsNotRated) {
    // Gives up the radius set by hand, so the check has to pose the crane itself, which is the
    // step meant to fail here.
    handGivenRadius.PoseAgain();
    SetChart(Chart({R(100, 10, 50000), R(100, 15, 40000)}));
    craneChoice().CraneTypeCode = 136;
    // Three entries, counted from 0, so the last is the entry 2 that the message names.
    selectedCraneData().DimensionVector = {2.0f, 1.0f, 1.0f};
    // At radius 12 the chart would carry 40,000 by its row at 15, so this lift would be rated if
    // the check used the radius left in the pose.
    Lift(100, 12, 20000);
    const CapacityStripView& v = check_capacity(liftProject());
    EXPECT_FALSE(v.Rated);
    EXPECT_EQ(v.MessageKind, StripMessage::Error);
    EXPECT_NE(v.Message.find("not rated"), std::string::npos) << v.Message;
    EXPECT_NE(v.Message.find("type 136"), std::string::npos) << v.Message;
    EXPECT_NE(v.Message.find("ends at entry 2"), std::string::npos) << v.Message;
    for (auto colour : v.CellColours)
        EXPECT_NE(colour, StripColour::Green);
}

TEST_F(CapacityCheckTest, ACapacityInTonnesIsCutNeverRoundedUp) {
    // 10,000 lb is 4.5359 t: shown 4.53, never 4.54 (nor 4.536 by 0.0004536).
    SetChart(Chart({R(100, 10, 10000)}));
    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    prefs().WeightFactor = 0.0004536;
    Lift(100, 10, 5000);
    const auto& v = check_capacity(liftProject());
    EXPECT_TRUE(v.Rated);
    EXPECT_EQ(v.Cells[9], "4.53");
    // The rating itself stays in pounds. Only the cell's text is converted and cut, so the display
    // does not affect whether a load is rated.
    EXPECT_EQ(v.RatedCapacity, 10000);
}

// While the data folder is watched, as the program's main window watches it,
// a redraw reads what the redraws before it kept (the chart found, its stamp,
// its rating, the strip's number texts); each change the rating depends on
// is still seen, one after the other, each by the next check.
TEST_F(CapacityCheckTest, EveryChangeIsSeenWhileTheFolderIsWatched) {
    SetChart(Chart({R(100, 10, 50000), R(100, 15, 40000)}));
    Lift(100, 15, 1000);
    // Undoes the watch setting and the number separators when the test ends, also when an ASSERT
    // leaves it early. Otherwise later tests would run with files taken as watched and with a
    // decimal comma.
    struct FilesWatchedHere {
        FilesWatchedHere() { SetFilesWatched(true); }
        ~FilesWatchedHere() {
            SetFilesWatched(false);
            ResetNumberLocale();
        }
    } watched;
    // Another data folder, its chart of the same name written beforehand: the
    // change of folder alone starts no new round.
    const fs::path otherDir = env.root() / "other data";
    fs::create_directories(otherDir);
    ASSERT_TRUE(WriteFileAtomic(otherDir / "D.bin",
                                WriteChart(Chart({R(120, 15, 47000), R(120, 20, 45000)}))));
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void(const CapacityStripView&)> expect;
    };
    // Each case starts from what the ones before it left, so their order cannot be changed: the
    // boom case needs the rows of D.bin, and the load of 26,000 is too heavy only because the
    // radius of 18 has moved the lift to the 25,000 row.
    const Case cases[] = {
        {"a redraw alone", [] {},
         [](const CapacityStripView& v) {
             EXPECT_TRUE(v.Rated);
             EXPECT_EQ(v.Cells[9], "40,000.0");
         }},
        {"the chart rewritten by the program",
         [&] {
             Write("C.bin", WriteChart(Chart({R(100, 10, 50000), R(100, 15, 35000)})));
         },
         [](const CapacityStripView& v) { EXPECT_EQ(v.Cells[9], "35,000.0"); }},
        {"the chart rewritten in place by another program, then seen by the watch",
         [&] {
             // Written past the program's own file functions, so it is the new check round that
             // makes the change seen. The stream is closed first, so the round finds the complete
             // file.
             std::ofstream out(dataDir / "C.bin", std::ios::binary | std::ios::trunc);
             out << WriteChart(Chart({R(100, 10, 50000), R(100, 15, 33000)}));
             out.close();
             StartFileCheckRound();
         },
         [](const CapacityStripView& v) { EXPECT_EQ(v.Cells[9], "33,000.0"); }},
        {"another chart",
         [&] {
             Write("D.bin",
                   WriteChart(Chart({R(100, 15, 31000), R(120, 15, 30000), R(120, 20, 25000)})));
             craneChoice().CurrentChartFile = "D.bin";
         },
         [](const CapacityStripView& v) { EXPECT_EQ(v.Cells[9], "31,000.0"); }},
        {"the boom", [] { craneChoice().BoomLength = 120; },
         [](const CapacityStripView& v) {
             EXPECT_EQ(v.Cells[0], "120.0");
             EXPECT_EQ(v.Cells[9], "30,000.0");
         }},
        {"the load radius", [] { pose().LoadRadius = 18; },
         [](const CapacityStripView& v) {
             // The lift's radius and the row's are shown side by side: 18 goes out to the row at
             // 20, whose capacity is 25,000 instead of 30,000.
             EXPECT_EQ(v.Cells[3], "18.0");
             EXPECT_EQ(v.Cells[8], "20.0");
             EXPECT_EQ(v.Cells[9], "25,000.0");
         }},
        {"the load", [] { test::SetSelectedCraneLoadWeight(26000); },
         [](const CapacityStripView& v) {
             EXPECT_FALSE(v.Rated);
             EXPECT_EQ(v.Cells[4], "26,000.0");
             EXPECT_EQ(v.Message, "Load capacity exceeded.");
         }},
        {"the language",
         [] {
             // German, its slot as the German language file words it.
             texts().UILanguage = lang::German;
             SetLabelsToGerman();
             SetPhraseVariable(894, "Tragfähigkeit überschritten.");
         },
         [](const CapacityStripView& v) {
             // The lift is still the overloaded one, so only the words of the message change. A
             // message kept from before would still be in English.
             EXPECT_FALSE(v.Rated);
             EXPECT_EQ(v.Message, "Tragfähigkeit überschritten.");
         }},
        {"the rigging",
         [] {
             test::SetSelectedCraneLoadWeight(20000);
             liftProject().Rigging.UseRiggingWeights = true;
             liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
             liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = 100;
         },
         [](const CapacityStripView& v) {
             // The row's 25,000 less 1000 is 24,000, and the load is back at 20,000, so the lift
             // is rated again.
             EXPECT_TRUE(v.Rated);
             EXPECT_EQ(v.Cells[9], "24,000.0*");
         }},
        {"the units",
         [] {
             prefs().MetricUnits = 1;
             prefs().LengthFactor = 0.3048;
             prefs().WeightFactor = 0.0004536;
         },
         [](const CapacityStripView& v) {
             // 120 ft x 0.3048 is 36.576, shown as 36.58, and 20,000 lb is 9.07 t.
             EXPECT_EQ(v.Cells[0], "36.58");
             EXPECT_EQ(v.Cells[4], "9.07");
         }},
        {"the separators",
         [] {
             // The decimal sign becomes a comma while the values stay the same, so number texts
             // kept from earlier redraws have to be made again.
             SetNumberLocale({",", "."});
         },
         [](const CapacityStripView& v) { EXPECT_EQ(v.Cells[0], "36,58"); }},
        {"the data folder", [&] { craneData().DataDir = otherDir.string(); },
         [](const CapacityStripView& v) {
             // Both folders hold a D.bin, so the name alone does not show the change. 44,000 lb is
             // 19.958 t, which rounding would show as 19,96.
             EXPECT_TRUE(v.Rated);
             EXPECT_EQ(v.Cells[9], "19,95*"); // 45,000 lb less 1,000, in tonnes, cut
         }},
        {"the chart removed, then seen by the watch",
         [&] {
             fs::remove(otherDir / "D.bin");
             StartFileCheckRound();
         },
         [](const CapacityStripView& v) {
             // The D.bin in the first folder still exists, but it is not read in place of the one
             // removed, nor is the rating kept from the last redraw.
             EXPECT_TRUE(v.FailedRead);
             EXPECT_FALSE(v.Rated);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        c.expect(check_capacity(liftProject()));
        // The next redraw, with nothing changed, shows the same.
        c.expect(check_capacity(liftProject()));
    }
}
