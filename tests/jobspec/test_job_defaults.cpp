// Quick-search and load-elevation defaults, the load-shape switches and the
// crane class with its default crane type file.
#include "geometry/view_state.h"
#include "jobspec_fixture.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/scene_state.h"

#include "app/main_menu_commands.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/crane_class.h"
#include "jobspec/load_geometry.h"
#include "jobspec/quick_defaults.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"

using namespace veltrano;
using veltrano::test::JobSpecTest;

// The start job has obstructions 15, 30 and 45 ft high and a clearance of 2 ft, so the default
// elevation is 45 + 2 = 47. The three parts repeat the sum in feet, in metric units and over an
// obstruction of height zero.
TEST_F(JobSpecTest, DefaultLoadElevationIsOverTheHighestObstruction) {
    InputOutcome out = SetDefaultLoadElevation(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_FLOAT_EQ(jobSpec().LoadElevation, 47.0f);
    EXPECT_EQ(out.boxes.text[5], "47.0");

    // The call above wrote 47 into the job, so the start values come back first; otherwise the
    // metric check could pass on the leftover. useMetric() follows because it also rebuilds the
    // boxes from the job.
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    useMetric();
    out = SetDefaultLoadElevation(boxes, jobSpec(), w, liftProject().Rigging);
    // 47 ft is 14.3256 m, shown as "14.33". Reading that text back would give 47.014 ft, which
    // this tolerance rejects: the job must keep the exact elevation and not the rounded one in the
    // box.
    EXPECT_NEAR(jobSpec().LoadElevation, 47.0f, 1e-4);
    EXPECT_EQ(out.boxes.text[5], "14.33");

    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    prefs().LengthFactor = 1.0;
    // One obstruction of height zero leaves the clearance alone to set the elevation: 0 + 2 = 2.
    SetObstructions(jobSpec(), {0}, {0});
    out = SetDefaultLoadElevation(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_FLOAT_EQ(jobSpec().LoadElevation, 2.0f);
}

// The values set first differ from what the quick search writes, so a field it skipped would show.
// There is a single obstruction because its depth is replaced only in that case; several keep
// theirs, as the next test checks.
TEST_F(JobSpecTest, QuickSearchDefaults) {
    SetObstructions(jobSpec(), {30}, {40});
    jobSpec().BuildingWidths = 60.0f;
    jobSpec().ExactSetupDistance = true;
    jobSpec().CeilingHeight = 90.0f;
    // The record was changed directly, so the boxes are made anew before they are handed over;
    // stale texts would stand for entries that nobody typed.
    boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    InputOutcome out = SetQuickSearchDefaults(boxes, jobSpec(), w, liftProject().Rigging);
    const auto& j = jobSpec();
    EXPECT_FALSE(out.error);
    EXPECT_EQ(j.ObstructionX[1], 100.0f);
    EXPECT_EQ(j.BuildingWidths, 100.0f);
    // 40 + 2 = 42. Had the new clearance been written before the elevation was worked out, this
    // would be 45, so the order of the two steps matters.
    EXPECT_FLOAT_EQ(j.LoadElevation, 42.0f); // with the clearance before it became 5
    EXPECT_EQ(j.LiftOffset, 0.0f);
    EXPECT_EQ(j.LoadHeight, 5.0f);
    EXPECT_EQ(j.LoadCylinderRadius, 5.0f);
    EXPECT_FALSE(j.ExactSetupDistance);
    EXPECT_EQ(j.SetupDistance, 15.0f);
    EXPECT_EQ(j.BoomClearance, 5.0f);
    EXPECT_EQ(out.boxes.text[12], "5.0");
    EXPECT_EQ(j.MattingDistance, 0.0f);
    EXPECT_EQ(j.CeilingHeight, 0.0f);
    EXPECT_EQ(j.RearObstructionDistance, 0.0f);
    // The stored default clearance is the user's, not the quick search's.
    EXPECT_TRUE(CRegAPI().QueryValue("Software\\Veltrano\\Defaults", "Clearance").IsNothing());
}

// The three start obstructions keep their depth of 15 ft, where a single one would be set to 100.
// The building width becomes 100 either way.
TEST_F(JobSpecTest, QuickSearchKeepsSeveralObstructions) {
    SetQuickSearchDefaults(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_EQ(jobSpec().ObstructionX, (std::vector<float>{0, 15, 15, 15}));
    EXPECT_EQ(jobSpec().BuildingWidths, 100.0f);
}

// A count of 0 leaves one placeholder obstruction with zero depth and height. The quick search
// turns it into a real one: the mode ends, the depth becomes 100 and the height stays 0.
TEST_F(JobSpecTest, QuickSearchWithoutObstructionGivesOneOfDepth100) {
    boxes.text[0] = "0";
    UpdateCalculations(0, boxes, jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    // The outcome of the call above is dropped, so the boxes are rebuilt here to show the job
    // without obstructions before the quick search reads them.
    boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    SetQuickSearchDefaults(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_FALSE(w.NoObstructionMode);
    EXPECT_EQ(jobSpec().NumObstructions, 1);
    EXPECT_EQ(jobSpec().ObstructionX[1], 100.0f);
    EXPECT_EQ(jobSpec().ObstructionY[1], 0.0f);
}

TEST_F(JobSpecTest, QuickSearchInMetricUnits) {
    useMetric();
    InputOutcome out = SetQuickSearchDefaults(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_EQ(out.boxes.text[9], "4.57");
    // 15 ft already shows as 4.57 m: the exact value stays. A new value
    // comes through its two-decimal text.
    EXPECT_EQ(jobSpec().SetupDistance, 15.0f);
    // 5 ft is 1.524 m, shown as "1.52", and that text converts back to 4.987 ft. The tolerance
    // leaves out 5.0, so the check tells a value read from its box from one stored directly.
    EXPECT_NEAR(jobSpec().LoadHeight, 4.99f, 0.005);
    // The clearance is exactly 5 although its metric text would also be "1.52": it does not pass
    // through the two-decimal text as the load height does.
    EXPECT_EQ(jobSpec().BoomClearance, 5.0f);
}

TEST_F(JobSpecTest, QuickSearchWithABoxLoad) {
    jobSpec().LoadType = loadtype::Box;
    InputOutcome out = SetQuickSearchDefaults(boxes, jobSpec(), w, liftProject().Rigging);
    EXPECT_EQ(jobSpec().BoxLoadLength, 10.0f);
    EXPECT_EQ(jobSpec().BoxLoadWidth, 10.0f);
    EXPECT_EQ(out.boxes.text[7], "10 x 10");
}

// Going to a cylinder takes half the longer side as the radius, 30 / 2 = 15, and leaves the sides
// alone. Going to a box fills only sides that are zero, with the diameter, 2 * 4 = 8. An empty box
// has no longer side to halve, so the radius stays.
TEST_F(JobSpecTest, LoadShapeSwitches) {
    auto& j = jobSpec();
    struct Case {
        const char* name;
        float radius, length, width;
        std::function<LoadDimensionTexts(JobSpecification&, RiggingState&)> first, second;
        float wantRadius, wantLength, wantWidth;
    };
    // The numbers in a row are radius, length, width, while the names give width x length, as the
    // captions do. A null second switch means that the row makes one switch only.
    const Case cases[] = {
        {"box 12 x 30 to cylinder", 7.5f, 30, 12, SwitchLoadToCylinder, nullptr, 15, 30, 12},
        {"and back to box keeps it", 7.5f, 30, 12, SwitchLoadToCylinder, SwitchLoadToBox, 15, 30,
         12},
        {"cylinder 5 over a 12 x 30 box and back", 5, 30, 12, SwitchLoadToBox, SwitchLoadToCylinder,
         15, 30, 12},
        {"cylinder 4 to an empty box", 4, 0, 0, SwitchLoadToBox, nullptr, 4, 8, 8},
        {"cylinder 4 to a box of width 0", 4, 20, 0, SwitchLoadToBox, nullptr, 4, 20, 8},
        {"an empty box keeps the radius", 4, 0, 0, SwitchLoadToCylinder, nullptr, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        j.LoadCylinderRadius = c.radius;
        j.BoxLoadLength = c.length;
        j.BoxLoadWidth = c.width;
        // The load type is not set for each row. The first row switches to a cylinder while the
        // job already is one and still gets 15, so the result rests on the dimensions and not on
        // the type before.
        c.first(j, liftProject().Rigging);
        if (c.second) c.second(j, liftProject().Rigging);
        EXPECT_EQ(j.LoadCylinderRadius, c.wantRadius);
        EXPECT_EQ(j.BoxLoadLength, c.wantLength);
        EXPECT_EQ(j.BoxLoadWidth, c.wantWidth);
    }
    LoadDimensionTexts box = SwitchLoadToBox(j, liftProject().Rigging);
    EXPECT_EQ(j.LoadType, loadtype::Box);
    EXPECT_EQ(box.label, "Load Width x Length (ft)");
    EXPECT_EQ(box.toolTip, "Dimensions of box load (ft)");
    EXPECT_EQ(SwitchLoadToCylinder(j, liftProject().Rigging).label, "Load Cylinder Radius (ft)");
}

// The custom load takes its radius from the rigged load's longer side, 16 / 2 = 8. Turning by 90
// degrees swaps the two numbers of the caption, and the second call with false brings the first
// order back.
TEST_F(JobSpecTest, CustomLoadCaptions) {
    auto& j = jobSpec();
    describeRiggedBox();
    SetRiggedLoadLength(liftProject().Rigging, 16.0f, false);
    SetRiggedLoadWidth(liftProject().Rigging, 6.0f, false);
    SwitchLoadToCustom(j, liftProject().Rigging);
    EXPECT_EQ(j.LoadCylinderRadius, 8.0f);
    EXPECT_TRUE(liftProject().Rigging.RiggedLoadOn);
    EXPECT_EQ(SetComplexLoadDimensionCaption(liftProject().Rigging).text, "6 x 16");
    EXPECT_EQ(RotateRiggedLoad90(liftProject().Rigging, true).text, "16 x 6");
    EXPECT_EQ(RotateRiggedLoad90(liftProject().Rigging, false).text, "6 x 16");
    liftProject().Rigging.RiggedLoadRound = true;
    LoadDimensionTexts round = SetComplexLoadDimensionCaption(liftProject().Rigging);
    EXPECT_EQ(round.label, "Load Cylinder Radius (ft)");
    EXPECT_EQ(round.text, "16");
}

// 10 ft is 3.048 m and 20 ft is 6.096 m. Both round to two decimals, and the second loses its
// trailing zero: "6.1", not "6.10".
TEST_F(JobSpecTest, BoxCaptionInMetricUnits) {
    jobSpec().BoxLoadWidth = 10.0f;
    jobSpec().BoxLoadLength = 20.0f;
    useMetric();
    EXPECT_EQ(BoxLoadDimensionCaption(jobSpec()), "3.05 x 6.1");
}

namespace {
// Reads the setting back from the store, so a check sees what was saved and not what the job
// record holds.
SettingValue stored(const char* key, const char* name) {
    return CRegAPI().QueryValue(key, name);
}
} // namespace

// Option 1 is lattice and option 0 telescopic. A setup distance of 12 is refused for lattice and
// moved to 16 with a message; 16 then stands when the class goes back, so nothing moves the second
// time.
TEST_F(JobSpecTest, CraneClassSwitch) {
    auto& j = jobSpec();
    j.BoomClearance = 10.0f;
    j.SetupDistance = 12.0f;
    CraneClassOutcome out = SelectCraneClassOption(1, j, w);
    EXPECT_TRUE(out.switched);
    EXPECT_EQ(j.CraneClass, craneclass::Lattice);
    EXPECT_EQ(w.ClassValues.ClassChartList, "lattice.cfg");
    EXPECT_EQ(j.SetupDistance, 16.0f);
    EXPECT_TRUE(out.setupDistanceMoved);
    EXPECT_EQ(out.setupDistanceText, "16");
    EXPECT_NE(out.message.find("The setup distance is invalid."), std::string::npos);
    // The job keeps its clearance whatever the stored default says.
    EXPECT_EQ(j.BoomClearance, 10.0f);
    // The clearance in use is filed under the name of the class picked, apart from the general
    // default kept under "Defaults".
    EXPECT_EQ(stored("Software\\Veltrano\\Clearance", "Lattice").ToText(), "10");

    out = SelectCraneClassOption(0, j, w);
    EXPECT_EQ(j.CraneClass, craneclass::Telescopic);
    EXPECT_EQ(w.ClassValues.BoomFootOffset, -5.0f);
    EXPECT_EQ(w.ClassValues.BoomFootHeight, 10.0f);
    EXPECT_EQ(w.ClassValues.ClassChartList, "telescop.cfg");
    EXPECT_FALSE(out.setupDistanceMoved);
    EXPECT_EQ(j.SetupDistance, 16.0f);
}

TEST_F(JobSpecTest, LeavingTheClassOptionsStoresTheClearanceDefault) {
    jobSpec().BoomClearance = 6.5f;
    SaveBoomClearanceDefault(jobSpec());
    EXPECT_EQ(stored("Software\\Veltrano\\Defaults", "Clearance").ToText(), "6.5");
}

// Options also fire while the window fills its controls. The job must then keep its class, yet the
// start clearance of 2 is stored under the option's class, telescopic, although the job is
// lattice.
TEST_F(JobSpecTest, WhileSettingUpTheOptionStoresOnlyTheClearance) {
    w.FormSettingUp = true;
    jobSpec().CraneClass = craneclass::Lattice;
    CraneClassOutcome out = SelectCraneClassOption(0, jobSpec(), w);
    EXPECT_FALSE(out.switched);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Lattice);
    EXPECT_EQ(stored("Software\\Veltrano\\Clearance", "Telescopic").ToText(), "2");
}

// Opening loads the class values that belong to the job's class and leaves the clearance alone. A
// class number that is neither of the two, such as 7, ends up as lattice.
TEST_F(JobSpecTest, TheWindowOpeningKeepsTheJobsClass) {
    jobSpec().CraneClass = craneclass::Telescopic;
    jobSpec().BoomClearance = 4.0f;
    ApplyCraneClassOnOpening(jobSpec(), w);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Telescopic);
    EXPECT_EQ(w.ClassValues.BoomFootOffset, -5.0f);
    EXPECT_EQ(jobSpec().BoomClearance, 4.0f);
    jobSpec().CraneClass = 7;
    ApplyCraneClassOnOpening(jobSpec(), w);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Lattice);
}

TEST_F(JobSpecTest, DefaultCraneType) {
    craneData().DataDir = env.root().string();
    // The user's file for the data folder; the data folder is never written.
    const auto file = DataFolderUserCopies(env.root()) / "crane_type_default.txt";

    // Missing: telescopic, and the file is made.
    EXPECT_EQ(CraneTypeDefault(), "telescopic");
    // The call above, which only asks for the default, is what creates the file.
    EXPECT_EQ(env.readLines(file), (std::vector<std::string>{"telescopic"}));

    // The menu item changes the class, the ticks and the file only.
    jobSpec().CraneClass = craneclass::Telescopic;
    // Telescopic values are put in place so that the check for "telescop.cfg" below shows the menu
    // item leaving them alone while the job's class turns to lattice.
    w.ClassValues = CraneClassValuesOf(craneclass::Telescopic);
    CraneDefaultOutcome m = SetCraneDefault("lattice", false, jobSpec(), w, craneData().DataDir);
    EXPECT_TRUE(m.saved);
    EXPECT_TRUE(m.latticeTicked);
    EXPECT_FALSE(m.telescopicTicked);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Lattice);
    EXPECT_EQ(w.ClassValues.ClassChartList, "telescop.cfg");
    EXPECT_TRUE(w.FormSettingUp);
    EXPECT_EQ(CraneTypeDefault(), "lattice");

    // The main menu's way in runs the class switch.
    SetCraneDefault("telescopic", true, jobSpec(), w, craneData().DataDir);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Telescopic);
    EXPECT_EQ(w.ClassValues.ClassChartList, "telescop.cfg");
    EXPECT_EQ(w.ClassValues.BoomFootOffset, -5.0f);
    EXPECT_EQ(CraneTypeDefault(), "telescopic");

    // Only the exact word means telescopic.
    env.writeFile(file, "Telescopic\r\n");
    EXPECT_EQ(CraneTypeDefault(), "lattice");
}

// With no folder to write to, the outcome says that nothing was saved, but the class of the
// current job still changes.
TEST_F(JobSpecTest, DefaultCraneTypeWithoutADataFolder) {
    craneData().DataDir.clear();
    CraneDefaultOutcome m = SetCraneDefault("lattice", false, jobSpec(), w, craneData().DataDir);
    EXPECT_FALSE(m.saved);
    EXPECT_EQ(jobSpec().CraneClass, craneclass::Lattice);
    EXPECT_TRUE(w.FormSettingUp);
}
