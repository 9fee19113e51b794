// The settings and questions of the lift view's Options, File and View items:
// input resolutions, tip dimensions and hook size, the crane base, sounds,
// colours, the crane specification message, the window-size items, the
// job-site and project clears and the print multiplier.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_files.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "platform/folders.h"
#include "print/print_multiplier.h"
#include "print/print_setup.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "settings/app_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Fixture for the tests of the lift view's menu items. Each answer is queued before the call that
// asks for it and taken in order, so a test must queue exactly as many as its dialogs will use.
// Every dialog raised is recorded in d.shown, in order, with its kind, title, prompt and style,
// until a test clears the list.
class LiftViewOptions : public ::testing::Test {
protected:
    test::TestEnv env;
    // A reference into env, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    ScriptedDialogPort& d = env.dialogs();
    void SetUp() override { SetLabelsToEnglish(); }
    // Sets the unit flag and the metres-per-foot factor together. Stored lengths stay in feet
    // whatever the units, so 0.5 entered in metres is kept as 0.5 / 0.3048 = 1.6404 ft.
    void Metric() {
        prefs().MetricUnits = 1;
        prefs().LengthFactor = 0.3048;
    }
    // A crane of the type with a dimension list long enough for every entry.
    void Crane(std::int16_t type) {
        craneChoice().CraneTypeCode = type;
        // The assign zeroes every entry, including those an earlier call had filled, so a test
        // sets its own dimensions after calling Crane, not before.
        selectedCraneData().DimensionVector.assign(200, 0.0f);
        // Entry 0 holds the highest usable index, 199 for 200 elements; the dimensions themselves
        // start at entry 1.
        selectedCraneData().DimensionVector[0] = 199;
    }
    // The index is not checked, so Crane must have sized the list first and i must lie within 0 to
    // 199.
    float Dim(int i) { return selectedCraneData().DimensionVector[static_cast<std::size_t>(i)]; }
};

} // namespace

// 0.04 m lies under the 0.05 m floor, so the call shows a message and asks again by itself. The
// three answers serve the first question, the message and the second question.
TEST_F(LiftViewOptions, InputResolutionInMetresAsksAgainBelowTheLowestStep) {
    Metric();
    ResolutionStep(programValues().pose, ResolutionItem::XPosition) = 1.0f;
    d.answerText("0.04");
    d.answerButton(mb::OK);
    // An empty answer to the second question ends the asking with the step still at 1.0. The call
    // returns true all the same, so true does not mean that the value changed.
    d.answerText("");
    EXPECT_TRUE(
        AskInputResolution(ResolutionItem::XPosition, programValues().pose, app(), prefs()));
    ASSERT_EQ(d.shown.size(), 3u);
    EXPECT_EQ(d.shown[0].prompt, "Enter X-Position Resolution (m per click):");
    EXPECT_EQ(d.shown[1].prompt,
              "Resolution too small.  Value is unchanged.  Lowest allowed value is 0.05(m).");
    EXPECT_EQ(d.shown[2].kind, "input");
    EXPECT_FLOAT_EQ(ResolutionStep(programValues().pose, ResolutionItem::XPosition), 1.0f);

    d.answerText("0.5");
    EXPECT_TRUE(
        AskInputResolution(ResolutionItem::XPosition, programValues().pose, app(), prefs()));
    // The step is stored in feet although it was entered in metres: 0.5 / 0.3048 = 1.6404199.
    EXPECT_NEAR(ResolutionStep(programValues().pose, ResolutionItem::XPosition), 1.6404199f, 1e-5);
}

// Unlike a step that is too small, an entry that cannot be read as a number in range is not asked
// for again: the call reports an error, returns false and leaves the step alone.
TEST_F(LiftViewOptions, InputResolutionRefusesTextAndHugeNumbers) {
    struct Case {
        const char* entry;
        int error;
        int hintSlot;
    };
    // "abc" is no number and gives error 13; 1e40 is a number but exceeds the largest float, about
    // 3.4e38, and gives error 6. Each error has its own hint text.
    const Case cases[] = {{"abc", 13, 419}, {"1e40", 6, 420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The list is emptied for each case because the count of two below, the question and the
        // error message, covers one case only.
        d.shown.clear();
        ResolutionStep(programValues().pose, ResolutionItem::BoomAngle) = 0.5f;
        d.answerText(c.entry);
        EXPECT_FALSE(
            AskInputResolution(ResolutionItem::BoomAngle, programValues().pose, app(), prefs()));
        EXPECT_TRUE(app().ErrorReported);
        ASSERT_EQ(d.shown.size(), 2u);
        // The message is put together from three pieces: a fixed text, the error number and the
        // hint that belongs to that error.
        EXPECT_EQ(d.shown[1].prompt, UIText(418) + std::to_string(c.error) + UIText(c.hintSlot));
        EXPECT_FLOAT_EQ(ResolutionStep(programValues().pose, ResolutionItem::BoomAngle), 0.5f);
    }
}

// Angles must bypass the length factor. With it, the entry 2 would be stored as 2 / 0.3048 = 6.56;
// it has to stay 2.0. The floor of 0.1 is in degrees too, which is why 0.09 is refused first.
TEST_F(LiftViewOptions, AngleResolutionsStayInDegreesInMetricUnits) {
    Metric();
    d.answerText("0.09");
    d.answerButton(mb::OK);
    d.answerText("2");
    EXPECT_TRUE(
        AskInputResolution(ResolutionItem::SwingAngle, programValues().pose, app(), prefs()));
    // The two escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(d.shown[0].prompt, "Enter Swing Angle Resolution (\xC2\xB0 per click):");
    EXPECT_NE(d.shown[1].prompt.find("0.1(\xC2\xB0)."), std::string::npos);
    EXPECT_FLOAT_EQ(ResolutionStep(programValues().pose, ResolutionItem::SwingAngle), 2.0f);
}

// The dimension entry and the remembered TipOffset carry opposite signs: 3 entered gives -3 in
// entry 75 and 3 in the pose values. Code that reads one in place of the other must flip the sign.
TEST_F(LiftViewOptions, TipOffsetOfALatticeCraneIsShownAndStoredNegated) {
    Crane(126);
    selectedCraneData().DimensionVector[75] = -2.0f;
    struct Case {
        const char* entry;
        float entryAfter, tipOffset;
    };
    // The cases run on from one another. After 3 has left -3 in the entry, -1 brings it to 0, so a
    // negative offset is taken as zero and not refused. The empty entry then starts from that zero
    // and must still give zero.
    const Case cases[] = {{"3", -3.0f, 3.0f}, {"-1", 0.0f, 0.0f}, {"", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        d.shown.clear();
        d.answerText(c.entry);
        EXPECT_TRUE(
            AskTipOffset(liftProject().SelectedCrane(), programValues().pose, app(), prefs()));
        EXPECT_FLOAT_EQ(Dim(75), c.entryAfter);
        EXPECT_FLOAT_EQ(programValues().pose.TipOffset, c.tipOffset);
    }
}

// Which dimension entry holds the tip offset or the sheave radius depends on the type code and,
// for type 131, on where the load hangs: 99 and 95 with X at 0, but 75 and 71, the same pair as
// type 126, with X at 1.
TEST_F(LiftViewOptions, TipEntriesByFamilyAndLoadHangingPoint) {
    struct Case {
        std::int16_t type;
        std::int16_t x; // configuration parameter X: 1 the load hangs off the main boom
        int tip, sheave;
    };
    // A result of 0 means that the type has no such entry. Index 0 can serve for this because it
    // holds the list's size and not a dimension.
    const Case cases[] = {{126, 0, 75, 71},   {131, 0, 99, 95},   {131, 1, 75, 71},
                          {221, 0, 133, 132}, {223, 0, 177, 175}, {300, 0, 99, 95},
                          {105, 0, 0, 0},     {202, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Crane(c.type);
        selectedCraneData().ConfigurationParameters.X = c.x;
        EXPECT_EQ(TipOffsetEntry(craneChoice(), selectedCraneData()), c.tip);
        EXPECT_EQ(SheaveRadiusEntry(craneChoice(), selectedCraneData()), c.sheave);
    }
    // An older type code changes only the remembered value.
    Crane(105);
    d.answerText("2.5");
    EXPECT_TRUE(
        AskSheaveRadius(liftProject().SelectedCrane(), programValues().pose, app(), prefs()));
    EXPECT_FLOAT_EQ(programValues().pose.SheaveRadius, 2.5f);
    // These are the sheave entries named in the table above. Crane(105) zeroed them, so any value
    // other than zero would show that the radius was written to another family's entry.
    for (int entry : {71, 95, 132, 175})
        EXPECT_EQ(Dim(entry), 0.0f);
}

// The limit is exclusive and applies in feet after conversion: 0.25 ft is refused and 0.26 taken,
// and 0.0762 m, which is 0.25 ft, is refused as well.
TEST_F(LiftViewOptions, HookSizeTakesOnlyRadiiAboveAQuarterFoot) {
    Crane(126);
    selectedCraneData().DimensionVector[1] = 1.5f;
    struct Case {
        bool metric;
        const char* entry;
        bool taken;
        float feet;
    };
    // The feet column is what entry 1 holds after each case. A refused entry keeps the value of
    // the case before, so "big" and 0.0762 both leave 0.26, and the order of the rows matters.
    const Case cases[] = {{false, "0.25", false, 1.5f},
                          {false, "0.26", true, 0.26f},
                          {false, "big", false, 0.26f},
                          {true, "0.0762", false, 0.26f},
                          {true, "0.1", true, 0.328084f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        prefs().MetricUnits = c.metric ? 1 : 0;
        d.answerText(c.entry);
        EXPECT_EQ(AskHookSize(liftProject().SelectedCrane(), prefs()), c.taken);
        EXPECT_NEAR(Dim(1), c.feet, 1e-5);
        if (c.taken) {
            // An accepted radius goes to two places, the dimension entry and the override in the
            // crane choice, and both hold feet: 0.1 m is 0.328084 in each.
            EXPECT_NEAR(craneChoice().HookRadiusOverride, c.feet, 1e-5);
        }
    }
    EXPECT_EQ(d.shown.back().prompt, "Enter new ball/hook radius (m)");
}

// Matting (0), pedestal (1) and tower (2) share the one field MattingThickness, always in feet.
// BaseKind alone decides which caption it gets and which job field a new height is copied to.
TEST_F(LiftViewOptions, BaseCaptionsAndHeightByBaseKind) {
    liftProject().LiftView.BaseKind = 0;
    liftProject().Cranes.LiftView.MattingThickness = 0.5f;
    EXPECT_EQ(BaseMenuCaptions(liftProject().LiftView, liftProject().Cranes.LiftView,
                               prefs().MetricUnits == 1)
                  .height,
              "&Matting Thickness: 0.5 ft");
    liftProject().LiftView.BaseKind = 2;
    // 10 ft shown in metres is 10 * 0.3048 = 3.048; only the caption is converted, not the field.
    liftProject().Cranes.LiftView.MattingThickness = 10.0f;
    Metric();
    EXPECT_EQ(BaseMenuCaptions(liftProject().LiftView, liftProject().Cranes.LiftView,
                               prefs().MetricUnits == 1)
                  .height,
              "&Tower Height: 3.048 m");
    EXPECT_EQ(BaseMenuCaptions(liftProject().LiftView, liftProject().Cranes.LiftView,
                               prefs().MetricUnits == 1)
                  .visible,
              "Tower Visibl&e");

    // A pedestal of 3.5 ft, 2 m entered.
    liftProject().LiftView.BaseKind = 1;
    liftProject().Cranes.LiftView.MattingThickness = 3.5f;
    EXPECT_EQ(BaseMenuCaptions(liftProject().LiftView, liftProject().Cranes.LiftView,
                               prefs().MetricUnits == 1)
                  .height,
              "&Pedestal Height: 1.0668 m");
    d.answerText("2");
    AskBaseHeight(liftProject().LiftView, liftProject().Cranes.LiftView, liftProject().Job,
                  prefs());
    // This is the first dialog of the test, since building the captions asks nothing.
    EXPECT_EQ(d.shown[0].title, "Pedestal Height");
    EXPECT_NEAR(liftProject().Cranes.LiftView.MattingThickness, 6.5616798f, 1e-5);
    // The entered height, 2 / 0.3048 = 6.56 ft, must reach the job's PedestalHeight too, so that
    // the view and the job agree.
    EXPECT_FLOAT_EQ(jobSpec().PedestalHeight, liftProject().Cranes.LiftView.MattingThickness);
    // Below the ground: refused with a message, the height kept.
    d.answerText("-1");
    AskBaseHeight(liftProject().LiftView, liftProject().Cranes.LiftView, liftProject().Job,
                  prefs());
    EXPECT_NEAR(liftProject().Cranes.LiftView.MattingThickness, 6.5616798f, 1e-5);
    EXPECT_NE(d.shown.back().prompt.find("below zero"), std::string::npos);

    // Cancel on matting keeps the height and still copies it to the job.
    prefs().MetricUnits = 0;
    liftProject().LiftView.BaseKind = 0;
    liftProject().Cranes.LiftView.MattingThickness = 1.25f;
    // A value unlike the view's 1.25, so that the copy made after a cancel can be seen.
    jobSpec().MattingDistance = 9;
    // No answer is queued for this question, and the scripted dialogs treat that as Cancel.
    AskBaseHeight(liftProject().LiftView, liftProject().Cranes.LiftView, liftProject().Job,
                  prefs());
    EXPECT_EQ(d.shown.back().prompt, "Enter the matting thickness (ft):");
    EXPECT_FLOAT_EQ(liftProject().Cranes.LiftView.MattingThickness, 1.25f);
    EXPECT_FLOAT_EQ(jobSpec().MattingDistance, 1.25f);
}

// Loading from an empty store also fills it: the enabled value and the default sound paths are
// written back. SoundsEnabled is not a plain 0 or 1: 1 stands for off and 2 for on.
TEST_F(LiftViewOptions, SoundsLoadWithDefaultsAndToggleIntoTheStore) {
    LoadSoundSettings(warningSounds());
    EXPECT_FALSE(warningSounds().WarningSoundsOn);
    EXPECT_EQ(AppRegistry().QueryValue(kSoundsKey, "SoundsEnabled").ToInt32().value(), 1);
    EXPECT_EQ(SoundFile(warningSounds(), WarningSound::Capacity),
              (ProgramFolder() / "snd_capacity.wav").string());
    EXPECT_EQ(AppRegistry().QueryValue(kSoundsKey, "Sound_LoadRadius").ToText(),
              (ProgramFolder() / "snd_radius.wav").string());
    ToggleWarningSounds(warningSounds());
    EXPECT_EQ(AppRegistry().QueryValue(kSoundsKey, "SoundsEnabled").ToInt32().value(), 2);
    ToggleWarningSounds(warningSounds());
    EXPECT_EQ(AppRegistry().QueryValue(kSoundsKey, "SoundsEnabled").ToInt32().value(), 1);

    d.answerText(std::nullopt); // Cancel
    ChooseSoundFile(warningSounds(), WarningSound::Collision);
    EXPECT_EQ(SoundFile(warningSounds(), WarningSound::Collision),
              (ProgramFolder() / "snd_collision.wav").string());
    d.answerText("/x/crash.wav");
    ChooseSoundFile(warningSounds(), WarningSound::Collision);
    // The reset comes before the load so that the chosen path has to be read back from the store
    // and cannot simply have stayed in memory.
    ResetWarningSounds();
    LoadSoundSettings(warningSounds());
    EXPECT_EQ(SoundFile(warningSounds(), WarningSound::Collision), "/x/crash.wav");
}

TEST_F(LiftViewOptions, CraneColourGoesToTheCraneFamilyOnly) {
    craneChoice().CraneTypeCode = 221; // telescopic
    // A marker colour for the other family: it must survive the choice, and no "Lattice Color"
    // value may appear in the store.
    prefs().LatticeCraneColor = RGB(1, 2, 3);
    // The colour dialog's answer is scripted as the colour's number in decimal text.
    d.answerText(std::to_string(RGB(0, 0, 200)));
    EXPECT_TRUE(ChooseCraneColour(prefs(), liftProject().Cranes));
    EXPECT_EQ(prefs().TelescopicCraneColor, RGB(0, 0, 200));
    EXPECT_EQ(prefs().LatticeCraneColor, RGB(1, 2, 3));
    EXPECT_TRUE(AppRegistry().QueryValue(kDefaultsKey, "Lattice Color").IsNothing());
    EXPECT_EQ(AppRegistry().QueryValue(kDefaultsKey, "Telescopic Color").ToInt32().value(),
              RGB(0, 0, 200));
    EXPECT_FALSE(ChooseCraneColour(prefs(), liftProject().Cranes)); // cancelled: nothing changes
    EXPECT_EQ(prefs().TelescopicCraneColor, RGB(0, 0, 200));
}

// Choosing and painting are separate steps. A cancelled choice returns false, yet the apply call
// still paints the ground objects with the colour held in the load values, here red 100, while the
// user object keeps its red of 7.
TEST_F(LiftViewOptions, GroundColourRepaintsGroundObjectsEvenWhenCancelled) {
    SiteObject ground, building;
    ground.Role = kGroundObject;
    building.Role = kUserObject;
    building.Red = 7;
    AddSiteObject(ground);
    AddSiteObject(building);
    programValues().load.GroundColorR = 100;
    EXPECT_FALSE(ChooseDefaultGroundColour(programValues().load));
    ApplyDefaultGroundColour(siteObjects(), programValues().load);
    // Site objects are counted from 1, so the ground object added first is at index 1 and the
    // building at index 2.
    EXPECT_EQ(siteObjects().SiteObjects[1].Red, 100);
    EXPECT_EQ(siteObjects().SiteObjects[2].Red, 7);
    d.answerText(std::to_string(RGB(0, 0, 0))); // black is kept as red 1
    EXPECT_TRUE(ChooseDefaultGroundColour(programValues().load));
    ApplyDefaultGroundColour(siteObjects(), programValues().load);
    EXPECT_EQ(siteObjects().SiteObjects[1].Red, 1);
}

// The stored value has the sense of hiding: 1 means the lines are not drawn. Each toggle writes it
// straight away, with no separate save.
TEST_F(LiftViewOptions, LatticeLinesToggleIsStoredAtOnce) {
    ToggleLatticeLines(prefs());
    EXPECT_EQ(AppRegistry().QueryValue(kDefaultsKey, "DontShowLatticeLines").ToInt32().value(), 1);
    ToggleLatticeLines(prefs());
    EXPECT_EQ(AppRegistry().QueryValue(kDefaultsKey, "DontShowLatticeLines").ToInt32().value(), 0);
    EXPECT_FALSE(prefs().HideLatticeLines);
}

// Lengths are held in feet and converted for the message, to two decimals in metres: 30 ft is
// 9.144 m and reads 9.14. The jib offset is an angle and stays 15.0.
TEST_F(LiftViewOptions, CraneSpecsMessageLayoutByType) {
    programValues().CurrentCraneDescription = "CRANE";
    CraneData& c = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.BoomLength = 100;
    choice.FixedJibLength = 30;
    choice.FixedJibOffset = 15;
    choice.LuffingJibLength = 80;
    c.MastLength = 50;
    Metric();
    // Type 141 lists the mast but not the luffing jib, although a luffing length of 80 is set: the
    // type code picks the lines, not the lengths that happen to be filled in.
    choice.CraneTypeCode = 141;
    EXPECT_EQ(CurrentCraneSpecsMessage(craneChoice(), selectedCraneData(),
                                       programValues().CurrentCraneDescription,
                                       prefs().MetricUnits == 1),
              "CRANE\r\rMast Length (m): 15.24\rBoom Length (m): "
              "30.48\rFixed Jib Length (m): 9.14\rFixed Jib Offset "
              "(\xC2\xB0): 15.0\r");
    prefs().MetricUnits = 0;
    choice.CraneTypeCode = 229;
    const std::string luffing =
        CurrentCraneSpecsMessage(craneChoice(), selectedCraneData(),
                                 programValues().CurrentCraneDescription, prefs().MetricUnits == 1);
    EXPECT_NE(luffing.find("Luffing Jib Length (ft): 80.0\r"), std::string::npos);
    // The luffing length is still 80 here, so the line can be missing only because of the type.
    choice.CraneTypeCode = 126;
    EXPECT_EQ(CurrentCraneSpecsMessage(craneChoice(), selectedCraneData(),
                                       programValues().CurrentCraneDescription,
                                       prefs().MetricUnits == 1)
                  .find("Luffing"),
              std::string::npos);
}

// An item is greyed when choosing it would change nothing. One width can match two items: 1024 on
// a 1024 screen greys both the 1024 and the full-screen item, while 900 matches none and leaves
// all four enabled.
TEST_F(LiftViewOptions, WindowSizeItemsGreyTheCurrentWidth) {
    struct Case {
        int widthPx, screenPx;
        bool s640, s800, s1024, full;
    };
    const Case cases[] = {{1024, 1280, true, true, false, true},
                          {1280, 1280, true, true, true, false},
                          {1024, 1024, true, true, false, false},
                          {900, 1280, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPx);
        // Widths are passed in units of 15 to the pixel, with that ratio as the second argument:
        // 1024 pixels become 15360.
        const WindowSizeItems w = WindowSizeItemsEnabled(c.widthPx * 15, 15, c.screenPx * 15);
        EXPECT_EQ(w.size640, c.s640);
        EXPECT_EQ(w.size800, c.s800);
        EXPECT_EQ(w.size1024, c.s1024);
        EXPECT_EQ(w.fullScreen, c.full);
    }
}

// The modified flag decides whether to ask, not the presence of objects: the first site holds one
// object but is not flagged, so it goes without a question.
TEST_F(LiftViewOptions, ClearJobSiteAsksOnlyForAChangedSite) {
    AddSiteObject(SiteObject{});
    EXPECT_EQ(ClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()),
              ClearOutcome::Cleared);
    EXPECT_TRUE(d.shown.empty());
    // NextSiteObject is the next free index, counted from 1, so 1 means an empty site and 2 means
    // one object.
    EXPECT_EQ(siteObjects().NextSiteObject, 1);
    EXPECT_EQ(liftViewOptions().JobSiteFileName, "clear.job");

    // Changed, No, the save cancelled: nothing cleared, asked again next time.
    AddSiteObject(SiteObject{});
    jobFiles().JobSiteModified = true;
    // No leads to the Save dialog and not to an abandoned clear; Cancel is the answer that
    // abandons it.
    d.answerButton(mb::No);
    d.answerText(std::nullopt); // the Save dialog cancelled
    // Saved is returned even though the Save dialog was cancelled. A caller must not take it as
    // proof that a file was written or the site emptied; the flag, still set, tells that the
    // changes are unsaved.
    EXPECT_EQ(ClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()),
              ClearOutcome::Saved);
    EXPECT_EQ(siteObjects().NextSiteObject, 2);
    EXPECT_TRUE(jobFiles().JobSiteModified);
    d.answerButton(mb::Cancel);
    EXPECT_EQ(ClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()),
              ClearOutcome::Cancelled);
    // The three dialogs are the first question, its Save dialog and the question of the second
    // call.
    ASSERT_EQ(d.shown.size(), 3u);
    EXPECT_EQ(d.shown[1].kind, "save");
    // The second button, No, is the default, so pressing Enter leads to saving and not to losing
    // the site.
    EXPECT_EQ(d.shown[2].style, mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
}

// Both flags are set, so the project and the job site inside it each have unsaved changes. One Yes
// must cover both, which the count of a single dialog proves.
TEST_F(LiftViewOptions, ClearProjectYesClearsWithoutASecondQuestion) {
    CraneData& c = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 126;
    choice.CurrentCraneFile = "LC150.cfg";
    choice.CurrentChartFile = "a.bin";
    c.ChartDisplayName = "chart";
    AddSiteObject(SiteObject{});
    jobFiles().JobSiteModified = true;
    jobFiles().ProjectModified = true;
    liftProject().Cranes.PrinterScale = 25; // the loaded job's own
    d.answerButton(mb::Yes);
    EXPECT_EQ(ClearProject(JobPartsOf(liftProject()), ProgramJobFileSettings()),
              ClearOutcome::Cleared);
    EXPECT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(liftProject().Cranes.PrinterScale, 0.0f); // the preferred scale again
    EXPECT_EQ(choice.CraneTypeCode, 0);
    // The crane file name outlives the clear, while the type code, the chart file and the chart's
    // display name are emptied.
    EXPECT_EQ(choice.CurrentCraneFile, "LC150.cfg");
    EXPECT_TRUE(choice.CurrentChartFile.empty());
    EXPECT_TRUE(c.ChartDisplayName.empty());
    EXPECT_EQ(siteObjects().NextSiteObject, 1);
    EXPECT_FALSE(jobFiles().JobSiteModified || jobFiles().ProjectModified);
    EXPECT_EQ(jobFiles().ConfirmJobSiteClear, 1);
}

// The first argument selects what is saved: false the job site alone, true the project. A site
// save must leave ProjectModified set, or the project's other changes could later be dropped
// without a question.
TEST_F(LiftViewOptions, SaveClearsOnlyTheFlagsOfWhatWasSaved) {
    jobFiles().JobSiteModified = jobFiles().ProjectModified = true;
    d.answerText((env.userDir() / "site.job").string());
    EXPECT_TRUE(
        SaveFromLiftView(false, false, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_FALSE(jobFiles().JobSiteModified);
    EXPECT_TRUE(jobFiles().ProjectModified);
    // Raised again so that the project save has both flags to clear.
    jobFiles().JobSiteModified = true;
    d.answerText((env.userDir() / "project").string());
    EXPECT_TRUE(SaveFromLiftView(true, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_FALSE(jobFiles().JobSiteModified || jobFiles().ProjectModified);
    // The name was given without an extension; the save adds ".prj".
    EXPECT_TRUE(std::filesystem::exists(env.userDir() / "project.prj"));
}

// A failed save tells the user and keeps every flag; leaving the lift view
// then stops, so the site the save could not keep is not replaced.
TEST_F(LiftViewOptions, FailedSaveKeepsTheFlagsAndStopsTheRoad) {
    jobFiles().JobSiteModified = jobFiles().ProjectModified = true;
    const auto folder = env.userDir() / "a folder.prj";
    // A folder that already bears the project's file name makes the save fail, since a file cannot
    // be written over it.
    std::filesystem::create_directories(folder);
    d.answerText(folder.string());
    EXPECT_FALSE(
        SaveFromLiftView(true, false, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_TRUE(jobFiles().JobSiteModified && jobFiles().ProjectModified);
    // The Save dialog and then the error message, which has to name the path that failed.
    ASSERT_EQ(d.shown.size(), 2u);
    EXPECT_NE(d.shown[1].prompt.find(folder.string()), std::string::npos);

    d.answerButton(mb::Yes);
    d.answerText(folder.string());
    // Yes followed by a failed save returns false, which tells the caller to stay in the lift
    // view.
    EXPECT_FALSE(AskSaveBeforeLeaving(JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_TRUE(jobFiles().ProjectModified);
    // Cancelling the Save dialog goes on, as the question promised.
    d.answerButton(mb::Yes);
    d.answerText(std::nullopt);
    EXPECT_TRUE(AskSaveBeforeLeaving(JobPartsOf(liftProject()), ProgramJobFileSettings()));
}

// A refused entry changes neither the multiplier in memory nor the store. Accepted values are
// stored under the name passed in, so each name keeps its own.
TEST_F(LiftViewOptions, PrintMultiplierTakesNumbersOnly) {
    printState().PrintMultiplier = 1.5;
    d.answerText("letters");
    EXPECT_FALSE(AskPrintMultiplier(printState(), "Office"));
    EXPECT_DOUBLE_EQ(printState().PrintMultiplier, 1.5);
    EXPECT_TRUE(
        AppRegistry().QueryValue("Software\\Veltrano\\PrintMultipliers", "Office").IsNothing());
    d.answerText("2");
    EXPECT_TRUE(AskPrintMultiplier(printState(), "Office"));
    EXPECT_EQ(PrintMultiplierCaption(printState()), "&Print Multiplier: 2");
    LoadPrintMultiplier(printState(), "Office");
    EXPECT_DOUBLE_EQ(printState().PrintMultiplier, 2.0);
    // A name with nothing stored gives 0 and does not keep the 2 loaded for "Office", so one
    // name's multiplier cannot carry over to another.
    LoadPrintMultiplier(printState(), "Other");
    EXPECT_DOUBLE_EQ(printState().PrintMultiplier, 0.0);
}
