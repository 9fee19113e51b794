// Applying one input of the job specification: the rules of each input in
// English and metric units, the obstruction count, the job without
// obstructions, refused entries and entries that must change nothing.
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec_fixture.h"

#include "settings/app_state.h"

#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"
#include "support/thick_flanged_load.h"
#include "util/number_format.h"

#include <functional>
#include <optional>
#include <vector>

using namespace veltrano;
using veltrano::test::JobSpecTest;

namespace {

using Field = std::function<float(const JobSpecification&)>;

// One entry and its result. The wanted value is in feet or pounds in both unit systems, because
// the job stores those; the last member is the text the box shows afterwards, in the units on
// display. The field is a function because the load weight lies in the crane record and not in the
// job.
struct StoreCase {
    const char* name;
    int index;
    const char* text;
    Field field;
    float want;
    const char* box;
};

// Types one entry and checks both the stored value and the text shown. The typing comes in as a
// function because enter() is protected in the fixture: a test body may call it, a free function
// may not.
void checkStores(JobSpecTest& t, const StoreCase& c,
                 const std::function<InputOutcome(int, const std::string&)>& enter) {
    SCOPED_TRACE(c.name);
    InputOutcome out = enter(c.index, c.text);
    // The text after << is evaluated only when the check fails, which is when an error exists to
    // be read.
    EXPECT_FALSE(out.error) << out.error->description;
    EXPECT_NEAR(c.field(jobSpec()), c.want, 0.005);
    EXPECT_EQ(out.boxes.text[static_cast<std::size_t>(c.index)], c.box);
}

} // namespace

// The height box shows the greatest of the three heights. The setup distance reads "15" where
// other lengths read "15.0", since it drops the decimals of a whole number in feet. With no
// rigging weights in use, the gross weight equals the load weight.
TEST_F(JobSpecTest, StartValuesInTheBoxes) {
    EXPECT_EQ(boxes.text[0], "3");
    EXPECT_EQ(boxes.text[1], "45.0");
    EXPECT_EQ(boxes.text[2], "15.0");
    EXPECT_EQ(boxes.text[3], "30.0");
    EXPECT_EQ(boxes.text[5], "50.0");
    EXPECT_EQ(boxes.text[8], "2,000");
    EXPECT_EQ(boxes.text[9], "15");
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 2000.0f);
}

// The rows run on one job without a reset, so the last row takes the lift offset from -5 back to 0
// and shows that zero is a valid entry there. The weight keeps its fraction, 12345.6, while its
// box shows the rounded "12,346".
TEST_F(JobSpecTest, EachInputStoresInEnglishUnits) {
    const StoreCase cases[] = {
        {"lift depth", 3, "25.5", [](auto& j) { return j.LiftDepth; }, 25.5f, "25.5"},
        {"lift offset either side", 4, "-5", [](auto& j) { return j.LiftOffset; }, -5.0f, "-5.0"},
        {"load elevation", 5, "60", [](auto& j) { return j.LoadElevation; }, 60.0f, "60.0"},
        {"load height", 6, "12", [](auto& j) { return j.LoadHeight; }, 12.0f, "12.0"},
        {"cylinder radius", 7, "4", [](auto& j) { return j.LoadCylinderRadius; }, 4.0f, "4.0"},
        {"load weight", 8, "12345.6", [](auto&) { return SelectedCraneRecord().LoadWeight; },
         12345.6f, "12,346"},
        {"setup distance", 9, "15.5", [](auto& j) { return j.SetupDistance; }, 15.5f, "15.5"},
        {"ceiling", 10, "80", [](auto& j) { return j.CeilingHeight; }, 80.0f, "80.0"},
        {"rear obstruction", 11, "20", [](auto& j) { return j.RearObstructionDistance; }, 20.0f,
         "20.0"},
        {"boom clearance", 12, "3", [](auto& j) { return j.BoomClearance; }, 3.0f, "3.0"},
        {"no lift offset", 4, "0", [](auto& j) { return j.LiftOffset; }, 0.0f, "0.0"},
    };
    for (const auto& c : cases)
        checkStores(*this, c, [&](int i, const std::string& s) { return enter(i, s); });
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
              SelectedCraneRecord().LoadWeight);
}

TEST_F(JobSpecTest, EachInputStoresInMetricUnits) {
    useMetric();
    const StoreCase cases[] = {
        {"setup distance 15 m", 9, "15", [](auto& j) { return j.SetupDistance; }, 49.2126f, "15.0"},
        {"lift depth 10 m", 3, "10", [](auto& j) { return j.LiftDepth; }, 32.8084f, "10.0"},
        {"load weight 5.6 t", 8, "5.6", [](auto&) { return SelectedCraneRecord().LoadWeight; },
         12345.68f, "5.6"},
        {"load height 3 m", 6, "3", [](auto& j) { return j.LoadHeight; }, 9.8425f, "3.0"},
        {"boom clearance 1 m", 12, "1", [](auto& j) { return j.BoomClearance; }, 3.2808f, "1.0"},
    };
    for (const auto& c : cases)
        checkStores(*this, c, [&](int i, const std::string& s) { return enter(i, s); });
}

// Zero and negative entries get different messages: a weight of 0 must be "above 0", while -100 is
// "below zero". Inputs for which zero has a meaning, such as the lift depth, refuse only the
// negative ones.
TEST_F(JobSpecTest, SenselessEntriesAreRefusedWithAMessageAndChangeNothing) {
    struct Case {
        const char* name;
        int index;
        const char* text;
        const char* says;
        bool metric = false;
    };
    // Exponents are read as numbers: "1e9" is a weight that is too large, while "1e39" exceeds the
    // greatest float, about 3.4e38, and ends in error 6 instead. 50000 tonnes are about 110
    // million pounds, so that row needs metric units.
    const Case cases[] = {
        {"negative lift depth", 3, "-5", "below zero"},
        {"zero load height", 6, "0", "above 0"},
        {"zero load weight", 8, "0", "above 0"},
        {"negative load weight", 8, "-100", "below zero"},
        {"zero cylinder radius", 7, "0", "above 0"},
        {"negative setup distance", 9, "-5", "below zero"},
        {"negative ceiling", 10, "-1", "below zero"},
        {"negative boom clearance", 12, "-2", "below zero"},
        {"negative obstruction height", 1, "-3", "below zero"},
        {"absurd lift depth", 3, "6000", "too large"},
        {"absurd lift offset", 4, "-9000", "too large"},
        {"absurd load weight", 8, "1e9", "too large"},
        {"absurd weight in tonnes", 8, "50000", "too large", true},
        // Named for its input; digits and the decimal separator make a number.
        {"not a number", 3, "abc",
         "Lift Depth: \"abc\" is not a number. Type the number with the digits 0-9 and, where it "
         "has decimals, the decimal separator \".\". Nothing was changed."},
        {"a letter among the digits", 1, "J9Z", "Obstruction Height: \"J9Z\" is not a number."},
        {"beyond a float", 3, "1e39", "Error # 6 has occurred.  Please consult"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        jobSpec().LoadType = loadtype::Cylinder;
        // A single obstruction is needed for the height rows. With several, the height box is not
        // applied at all, and no message would come.
        SetObstructions(jobSpec(), {30.0f}, {40.0f});
        if (c.metric) useMetric();
        boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
        const JobSpecBoxes before = boxes;
        // A full copy, so that a change to any compared field of the job is caught and not just
        // one to the field typed into. The load weight lies in the crane record; for its rows the
        // box text compared at the end shows that it stayed.
        const JobSpecification job = jobSpec();
        InputOutcome out = enter(c.index, c.text);
        // The next line reads the error, so the test has to stop here when there is none.
        ASSERT_TRUE(out.error);
        EXPECT_NE(out.error->description.find(c.says), std::string::npos) << out.error->description;
        EXPECT_EQ(jobSpec(), job);
        EXPECT_FALSE(out.changed);
        // The box shows the stored value again.
        EXPECT_EQ(out.boxes.text[std::size_t(c.index)], before.text[std::size_t(c.index)]);
    }
}

// Blanks alone count as no entry: there is no message, and the box shows the stored 30.0 again.
TEST_F(JobSpecTest, AnEmptyBoxGivesTheStoredValueBack) {
    const JobSpecification job = jobSpec();
    InputOutcome out = enter(3, "  ");
    EXPECT_FALSE(out.error);
    EXPECT_EQ(jobSpec(), job);
    EXPECT_EQ(out.boxes.text[3], "30.0");
}

TEST_F(JobSpecTest, TheObstructionCountIsClamped) {
    struct Case {
        const char* text;
        int want;
    };
    const Case cases[] = {{"12", 10}, {"-4", 1}, {"2.5", 2}, {"3.5", 4}, {"10", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
        enter(0, c.text);
        EXPECT_EQ(jobSpec().NumObstructions, c.want);
        // The lists hold one entry more than the count, since obstructions are numbered from 1 and
        // entry 0 is unused.
        EXPECT_EQ(jobSpec().ObstructionX.size(), std::size_t(c.want) + 1);
        EXPECT_EQ(jobSpec().ObstructionY.size(), std::size_t(c.want) + 1);
        EXPECT_EQ(boxes.text[0], std::to_string(c.want));
    }
}

// A new obstruction is 50 ft deep and 10 ft higher than the one before it: after 45 come 55 and
// 65. The height box then shows the new greatest height, 65.0.
TEST_F(JobSpecTest, AddedObstructionsGetDefaults) {
    enter(0, "5");
    const auto& j = jobSpec();
    EXPECT_EQ(j.ObstructionX, (std::vector<float>{0, 15, 15, 15, 50, 50}));
    EXPECT_EQ(j.ObstructionY, (std::vector<float>{0, 15, 30, 45, 55, 65}));
    EXPECT_EQ(boxes.text[1], "65.0");
    EXPECT_EQ(boxes.toolTip[1], "Click to Change Height of Obstructions");
    EXPECT_EQ(j.LoadElevation, 50.0f); // obstruction 1 was not new
}

// The job without obstructions still holds one obstruction with zero depth and height, so
// NumObstructions is 1. It is the flag in the window state that tells it from a job with one real
// obstruction, and the count box shows "0" by that flag.
TEST_F(JobSpecTest, NoObstructionAndBack) {
    enter(0, "0");
    const auto& j = jobSpec();
    EXPECT_TRUE(w.NoObstructionMode);
    EXPECT_EQ(j.NumObstructions, 1);
    EXPECT_EQ(j.ObstructionX, (std::vector<float>{0, 0}));
    EXPECT_EQ(j.ObstructionY, (std::vector<float>{0, 0}));
    EXPECT_EQ(j.LiftDepth, 0.0f);
    EXPECT_EQ(boxes.text[0], "0");
    EXPECT_EQ(boxes.text[1], "0.0");
    EXPECT_EQ(boxes.text[2], "0.0");
    EXPECT_EQ(boxes.text[3], "0.0");
    EXPECT_EQ(boxes.toolTip[1], "Obstruction Height (ft)");

    // Tabbing through the empty obstruction boxes keeps the job without one.
    tab(1);
    // Leaving these boxes sends their own texts back, "0.0" and "0". Taking them as new entries
    // would turn the placeholder into a real obstruction.
    tab(2);
    tab(0);
    EXPECT_TRUE(w.NoObstructionMode);

    // A word in the count box is refused too, and invents no obstruction.
    InputOutcome badCount = enter(0, "abc");
    ASSERT_TRUE(badCount.error);
    EXPECT_TRUE(w.NoObstructionMode);
    EXPECT_EQ(j.ObstructionX, (std::vector<float>{0, 0}));
    EXPECT_EQ(boxes.text[0], "0");

    // A word in the height box is refused; the job stays without obstructions.
    InputOutcome bad = enter(1, "abc");
    ASSERT_TRUE(bad.error);
    // Error 13 stands for text that is no number; a number too large for a float gives 6.
    EXPECT_EQ(bad.error->number, 13);
    EXPECT_TRUE(w.NoObstructionMode);
    EXPECT_EQ(boxes.text[1], "0.0");

    // A real height gives one obstruction, the load over it by the clearance.
    enter(1, "20");
    // Typing a height ends the mode. The load goes to 20 + 2 = 22, the depth stays 0 because none
    // was typed, and the count box turns from "0" to "1".
    EXPECT_FALSE(w.NoObstructionMode);
    EXPECT_EQ(j.NumObstructions, 1);
    EXPECT_EQ(j.ObstructionY[1], 20.0f);
    EXPECT_EQ(j.ObstructionX[1], 0.0f);
    EXPECT_EQ(j.LoadElevation, 22.0f);
    EXPECT_EQ(boxes.text[0], "1");
    EXPECT_EQ(boxes.text[5], "22.0");
}

// Coming from no obstruction, the first one is new as well and gets 15 m for depth and height,
// about 49.21 ft. The second has the same depth and is 10 ft higher, a step that stays in feet.
// The load goes to the first one's height with no clearance added.
TEST_F(JobSpecTest, NoObstructionToTwoInMetricUnits) {
    useMetric();
    enter(0, "0");
    enter(0, "2");
    const auto& j = jobSpec();
    const float m15 = static_cast<float>(15 / 0.3048);
    EXPECT_FALSE(w.NoObstructionMode);
    EXPECT_FLOAT_EQ(j.ObstructionX[1], m15);
    EXPECT_FLOAT_EQ(j.ObstructionY[1], m15);
    EXPECT_FLOAT_EQ(j.ObstructionX[2], m15);
    EXPECT_FLOAT_EQ(j.ObstructionY[2], m15 + 10.0f);
    EXPECT_FLOAT_EQ(j.LoadElevation, m15);
    EXPECT_EQ(boxes.toolTip[2], "Click to Change Depth of Obstructions");
}

// A depth of zero marks an obstruction as not yet described, so applying a count fills it in
// again. Number 2 loses its height of 30 as well and gets 15 + 10 = 25 from its neighbour.
TEST_F(JobSpecTest, ADepthOfZeroCountsAsNewWhenTheCountIsApplied) {
    jobSpec().ObstructionX[2] = 0.0f;
    enter(0, "4");
    EXPECT_EQ(jobSpec().ObstructionX[2], 50.0f);
    EXPECT_EQ(jobSpec().ObstructionY[2], 25.0f);
}

// With a single obstruction, a new height sets the load elevation to height plus clearance, 20 + 2
// = 22. The count has to be entered first, since the height box is not applied while there are
// several.
TEST_F(JobSpecTest, OneObstructionHeightSetsTheLoadElevation) {
    enter(0, "1");
    enter(1, "20");
    EXPECT_EQ(jobSpec().LoadElevation, 22.0f);
    EXPECT_EQ(boxes.text[5], "22.0");
    // Depth changes leave the load where it is.
    enter(5, "30");
    enter(2, "12");
    EXPECT_EQ(jobSpec().ObstructionX[1], 12.0f);
    EXPECT_EQ(jobSpec().LoadElevation, 30.0f);
}

// The user's 35 differs from the 22 that the height box would set. If leaving that box applied its
// unchanged text again, the elevation would fall back to 22.
TEST_F(JobSpecTest, TabbingThroughBoxesChangesNothing) {
    enter(0, "1");
    enter(1, "20");
    enter(5, "35"); // the user's own load elevation
    const JobSpecification job = jobSpec();
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        SCOPED_TRACE(i);
        InputOutcome out = tab(i);
        EXPECT_FALSE(out.error);
        EXPECT_FALSE(out.changed);
    }
    EXPECT_EQ(jobSpec(), job);
    EXPECT_EQ(jobSpec().LoadElevation, 35.0f);
}

// Metric texts are rounded, so reading them back would shift the job a little at each pass: 15 ft
// shows as 4.57 m, which is 14.993 ft. An unchanged text must therefore store nothing.
TEST_F(JobSpecTest, TabbingInMetricUnitsKeepsTheExactValues) {
    // Set before useMetric(), which builds the boxes from the record; afterwards the weight box
    // would still show the earlier value.
    SelectedCraneRecord().LoadWeight = 2000.0f;
    useMetric();
    EXPECT_EQ(boxes.text[8], "0.91");
    const JobSpecification job = jobSpec();
    for (int i = 0; i < kJobSpecInputCount; ++i)
        tab(i);
    EXPECT_EQ(jobSpec(), job);
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 2000.0f); // not 0.91 t = 2006.2 lb
}

// The box shows the gross weight, 2000 + 300 + 200 = 2500, but an entry is stored as the net
// weight. Tabbing must not store the 2,500 shown, or the rigging would be added again at each
// pass.
TEST_F(JobSpecTest, TheWeightBoxShowsTheGrossWeightAndTabbingKeepsTheNet) {
    auto& r = liftProject().Rigging;
    r.UseRiggingWeights = true;
    r.RiggingWeights[rigging::RiggingBeam] = 300.0f;
    r.RiggingWeights[rigging::HookBlock] = 200.0f;
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 2500.0f);
    boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    EXPECT_EQ(boxes.text[8], "2,500");
    EXPECT_FALSE(
        LoadWeightEntryChanges(boxes.text[8], SelectedCraneRecord(), liftProject().Rigging));
    tab(8);
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 2000.0f);
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 2500.0f);

    EXPECT_TRUE(LoadWeightEntryChanges("3000", SelectedCraneRecord(), liftProject().Rigging));
    // The typed 3000 becomes the net weight, so the box comes back with 3000 + 500 = 3,500 and not
    // with the number typed.
    enter(8, "3000");
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 3000.0f);
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 3500.0f);
    EXPECT_EQ(boxes.text[8], "3,500");
}

// The flag discards one weight entry and is cleared by it, so the next entry counts again. The box
// goes back to the stored weight in the units on display, 2000 lb or 0.91 t.
TEST_F(JobSpecTest, KeptRiggingWeightsDiscardTheWeightEntry) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        if (metric) useMetric();
        // The flag belongs to the window state, which the reset above is not given, and the entry
        // clears it; each pass therefore sets it itself.
        w.KeepRiggingWeights = true;
        enter(8, "9999");
        EXPECT_EQ(SelectedCraneRecord().LoadWeight, 2000.0f);
        EXPECT_FALSE(w.KeepRiggingWeights);
        EXPECT_EQ(boxes.text[8], metric ? "0.91" : "2,000");
    }
}

// The greatest height stands first in one list and last in the other, so neither position can pass
// for the maximum. Texts carry up to two decimals: 12.25 ft shows in full, and as 3.7338 m it
// shows "3.73".
TEST_F(JobSpecTest, TheGreatestHeightIsShown) {
    SetObstructions(jobSpec(), {10, 10}, {50.4f, 50.3f});
    boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    EXPECT_EQ(boxes.text[1], "50.4");
    SetObstructions(jobSpec(), {10, 10}, {10.4f, 12.25f});
    EXPECT_EQ(
        JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging).text[1],
        "12.25");
    useMetric();
    EXPECT_EQ(
        JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging).text[1],
        "3.73");
}

// While the job has several obstructions, one box cannot say which of them is meant. Typed heights
// and depths are dropped, and the boxes go back to the greatest height and the stored depth.
TEST_F(JobSpecTest, SeveralObstructionsAreEditedInTheListOnly) {
    const JobSpecification job = jobSpec();
    enter(1, "99");
    enter(2, "99");
    EXPECT_EQ(jobSpec(), job);
    EXPECT_EQ(boxes.text[1], "45.0");
    EXPECT_EQ(boxes.text[2], "15.0");
}

// In feet, decimals appear only when the distance has them: 15.5 stays "15.5", while 20 is not
// written "20.0".
TEST_F(JobSpecTest, SetupDistanceText) {
    enter(9, "15.5");
    EXPECT_EQ(boxes.text[9], "15.5");
    enter(9, "20");
    EXPECT_EQ(boxes.text[9], "20");
}

TEST_F(JobSpecTest, TheBoomClearanceIsTheNextJobsDefault) {
    enter(12, "3.5");
    EXPECT_EQ(CRegAPI().QueryValue("Software\\Veltrano\\Defaults", "Clearance").ToText(), "3.5");
    // The stored default is overwritten by hand to show that leaving the box writes it anew from
    // the job, even when the entry itself is refused: "abc" changes nothing in the job, yet 3.5 is
    // stored again.
    CRegAPI().SetKeyValue("Software\\Veltrano\\Defaults", "Clearance", std::string("0"), 1);
    enter(12, "abc");
    EXPECT_EQ(jobSpec().BoomClearance, 3.5f);
    EXPECT_EQ(CRegAPI().QueryValue("Software\\Veltrano\\Defaults", "Clearance").ToText(), "3.5");
}

// For a box load this input shows width x length instead of a radius. A number typed there is
// dropped, and the caption "10 x 20" comes back from the job.
TEST_F(JobSpecTest, TheRadiusOfABoxLoadIsNotTyped) {
    jobSpec().LoadType = loadtype::Box;
    jobSpec().BoxLoadLength = 20.0f;
    jobSpec().BoxLoadWidth = 10.0f;
    const JobSpecification job = jobSpec();
    InputOutcome out = enter(7, "4");
    EXPECT_EQ(jobSpec(), job);
    EXPECT_EQ(out.boxes.text[7], "10 x 20");
}

// With a custom load the typed height goes to the rigged load, whose height the box then shows.
// The job's own LoadHeight keeps its start value of 20.
TEST_F(JobSpecTest, TheRiggedLoadHeightIsTheCustomLoadsHeight) {
    jobSpec().LoadType = loadtype::Custom;
    describeRiggedBox();
    SetRiggedLoadLength(liftProject().Rigging, 16.0f, false);
    SetRiggedLoadWidth(liftProject().Rigging, 6.0f, false);
    enter(6, "7");
    EXPECT_FLOAT_EQ(GetRiggedLoadHeight(liftProject().Rigging), 7.0f);
    EXPECT_EQ(jobSpec().LoadHeight, 20.0f);
    EXPECT_EQ(boxes.text[6], "7.0");
}

// A rigged load that cannot take the height typed keeps the one it had; why
// is the outcome's error, for the window to tell: no message is shown here.
TEST_F(JobSpecTest, ARiggedLoadHeightItCannotTakeIsTheOutcomesError) {
    ASSERT_TRUE(test::HangThickFlangedLoad(liftProject()));
    const RiggingState& r = liftProject().Rigging;
    // A copy is needed because r refers to the live rigging state and would follow any change made
    // to it.
    const std::vector<std::string> before = r.RiggedLoadDimensions;
    InputOutcome out = enter(6, "1.5");
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->description, "The rigged load cannot be built: the load's flanges are "
                                      "thicker than its height. It stays as it was.");
    EXPECT_FALSE(out.changed);
    // The dimension texts must survive along with the built height; otherwise a later rebuild
    // would start from the refused 1.5.
    EXPECT_EQ(r.RiggedLoadDimensions, before);
    EXPECT_FLOAT_EQ(GetRiggedLoadHeight(r), 4.0f);
    EXPECT_EQ(out.boxes.text[6], "4.0");
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST_F(JobSpecTest, AnIndexOutsideTheInputsChangesNothing) {
    const JobSpecification job = jobSpec();
    for (int index : {13, -1}) {
        // Called directly and not through enter(), which would use the index on the box texts
        // before UpdateCalculations could turn it down. 13 and -1 lie just outside the inputs 0 to
        // 12.
        InputOutcome out = UpdateCalculations(index, boxes, jobSpec(), SelectedCraneRecord(), w,
                                              liftProject().Rigging);
        EXPECT_FALSE(out.error);
        EXPECT_EQ(jobSpec(), job);
    }
}

// This form takes neither job nor crane record and works on the program's own. Besides returning
// the error it raises a program-wide flag, which the next accepted entry takes down again.
TEST_F(JobSpecTest, TheProgramWideFormReportsItsError) {
    boxes.text[3] = "1e39";
    InputOutcome out = UpdateCalculations(3, boxes, w, liftProject().Rigging);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->number, 6);
    EXPECT_TRUE(app().ErrorReported);
    // The outcome's boxes are not taken over here, so the text is replaced by hand before the
    // second call.
    boxes.text[3] = "12";
    UpdateCalculations(3, boxes, w, liftProject().Rigging);
    EXPECT_FALSE(app().ErrorReported);
}

TEST_F(JobSpecTest, GrossLoadWeight) {
    auto& r = liftProject().Rigging;
    SelectedCraneRecord().LoadWeight = 1000.0f;
    // The first four entries are weights and add up to 10, giving 1010. The switch decides whether
    // they count at all.
    r.RiggingWeights = {1, 2, 3, 4, 500, 100};
    r.UseRiggingWeights = false;
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 1000.0f);
    r.UseRiggingWeights = true;
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
              1010.0f); // the deduction and limit are no weights
    // Each weight fits a float, but their sum of 6e38 does not. GrossLoadWeightOf then has no
    // result, and the other form returns NaN, which fails every comparison with a capacity.
    SelectedCraneRecord().LoadWeight = 3.0e38f;
    r.RiggingWeights[rigging::RiggingBeam] = 3.0e38f;
    EXPECT_FALSE(GrossLoadWeightOf(SelectedCraneRecord().LoadWeight, liftProject().Rigging));
    // A sum no weight can hold is no load any rating accepts, never the last
    // gross weight that could be worked out.
    EXPECT_TRUE(std::isnan(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging)));
}

// An entry comes back in its box as the program writes numbers elsewhere,
// grouped by thousands: a lift depth typed "1.234,5" on a German computer
// reads "1.234,5" again, and so does a load of that many tonnes.
TEST_F(JobSpecTest, AnEntryComesBackGroupedAsTyped) {
    // The decimal separator comes first, then the one that groups thousands.
    SetNumberLocale(NumberLocale{",", "."});
    InputOutcome out = enter(jobinput::LiftDepth, "1.234,5");
    ASSERT_FALSE(out.error);
    EXPECT_EQ(jobSpec().LiftDepth, 1234.5f);
    EXPECT_EQ(boxes.text[jobinput::LiftDepth], "1.234,5");
    useMetric();
    // The weight is stored in pounds, about 2.72 million, so the text has to survive the
    // conversion both ways as well as the grouping.
    out = enter(jobinput::LoadWeight, "1.234,5");
    ASSERT_FALSE(out.error);
    EXPECT_EQ(boxes.text[jobinput::LoadWeight], "1.234,5");
    // The locale is shared state and not part of the fixture, so the test puts it back itself.
    ResetNumberLocale();
}

TEST_F(JobSpecTest, EntriesAreReadByTheLocalesRulesAndAmbiguousOnesRefused) {
    // The separators of en_US, de_DE and fr_FR (a narrow no-break space
    // groups thousands in French).
    const NumberLocale english{".", ","}, german{",", "."}, french{",", "\u202f"};
    struct Case {
        const char* name;
        NumberLocale locale;
        int index;
        const char* text;
        std::optional<float> stored;    // nothing: refused
        std::vector<const char*> names; // what the refusal names
    };
    // A separator counts as grouping when three digits follow it: "20,000" is 20000 in English,
    // while "2,5" is refused with 2.5 offered. A foreign point may still be read as a decimal when
    // that is the one sensible reading, as in German "2.5". French "20.000" could be 20 or 20 000,
    // so it is refused. A plain space groups in French just as the narrow one does.
    const Case cases[] = {
        {"English lift depth 2,5", english, 3, "2,5", {}, {"Lift Depth", "\"2,5\"", "mean 2.5."}},
        {"English lift depth 37,5", english, 3, "37,5", {}, {"Lift Depth", "mean 37.5."}},
        {"English weight 4,", english, 8, "4,", {}, {"Load Weight", "\"4,\"", "mean 4."}},
        {"English weight 20,000", english, 8, "20,000", 20000.0f, {}},
        {"English weight 1,5,0", english, 8, "1,5,0", {}, {"Load Weight", "150"}},
        {"English depth 1.234,5", english, 3, "1.234,5", {}, {"Lift Depth", "1,234.5"}},
        {"German lift depth 2,5", german, 3, "2,5", 2.5f, {}},
        {"German lift depth 2.5", german, 3, "2.5", 2.5f, {}},
        {"German weight 20.000", german, 8, "20.000", 20000.0f, {}},
        {"German depth 1,234.5", german, 3, "1,234.5", {}, {"Lift Depth", "1.234,5"}},
        {"French lift depth 2,5", french, 3, "2,5", 2.5f, {}},
        {"French weight 20 000", french, 8, "20 000", 20000.0f, {}},
        {"French weight 20.000", french, 8, "20.000", {}, {"Load Weight", "20\u202f000", "20"}},
        // No number at all: the refusal names the decimal separator the
        // locale writes, never digits alone.
        {"German depth 2,5m", german, 3, "2,5m", {}, {"Lift Depth", "\"2,5m\"", "separator \",\""}},
        {"French weight J9Z", french, 8, "J9Z", {}, {"Load Weight", "\"J9Z\"", "separator \",\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        // Set before the boxes are built, so that their texts follow the same separators as the
        // entry.
        SetNumberLocale(c.locale);
        jobSpec().LoadType = loadtype::Cylinder;
        boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
        const JobSpecification job = jobSpec();
        InputOutcome out = enter(c.index, c.text);
        if (c.stored) {
            EXPECT_FALSE(out.error) << out.error->description;
            // The rows use two inputs only: 3 is stored in the job as the lift depth, 8 in the
            // crane record as the load weight.
            EXPECT_EQ(c.index == 3 ? jobSpec().LiftDepth : SelectedCraneRecord().LoadWeight,
                      *c.stored);
        } else {
            ASSERT_TRUE(out.error);
            // Each refusal has to name the input and either quote the entry or offer the possible
            // readings, so the user can see what to type instead.
            for (const char* said : c.names)
                EXPECT_NE(out.error->description.find(said), std::string::npos)
                    << said << " in " << out.error->description;
            EXPECT_NE(out.error->description.find("Nothing was changed."), std::string::npos);
            EXPECT_EQ(jobSpec(), job);
            EXPECT_FALSE(out.changed);
        }
    }
    ResetNumberLocale();
}
