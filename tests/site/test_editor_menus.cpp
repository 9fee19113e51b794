// The job-site editor's menus without the window: the Edit enabling rule,
// extrusion, grouping, the clears and the way to the main menu with their
// flags, preset scales, the snap increment as stored, and the captions.
#include "app/preferences.h"
#include "cranedata/crane_choice.h"
#include "files/editor_file_commands.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/reg_api.h"
#include "site/editor/editor_menus.h"
#include "site/job_files_state.h"
#include "site/site_list_helpers.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <map>

namespace veltrano {
namespace {

// Fills in just the first two corners and the type code. The other fields keep the defaults of
// SiteObject, so the tests below set selection, colour and group themselves where they matter.
SiteObject Obj(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    return o;
}

// Each test gets a fresh fixture. env is declared before model, so it is built first and destroyed
// last, and the model is gone before the environment it was made in.
class EditorMenusTest : public ::testing::Test {
protected:
    test::TestEnv env;
    // The model is built on the same accessors that the tests call directly. A test can therefore
    // prepare state through prefs() or jobFiles(), run a command on the model and read the outcome
    // back through the accessors.
    EditorModel model{siteObjects(), {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    // Prompts and captions are compared with English literals, so the language has to be set
    // before any test body runs.
    void SetUp() override { SetLabelsToEnglish(); }
};

// A type 7 line from (0, 0, 0) to (20, 0, 10) is extruded by 10. The two Z values change places,
// so the foot runs from (0, 0, 10) to (20, 0, 0). Corner 3 stands above corner 2 and corner 4
// above corner 1, which takes the outline round the rectangle without crossing itself.
TEST_F(EditorMenusTest, ExtrudePlanLine) {
    SiteObject line = Obj(7, 0, 0, 0, 20, 0, 10);
    // Selection is stored as a number, with -1 for selected. Setting it on the record before
    // adding it is enough for ExtrudeSelectedLines, which needs no editor model.
    line.Selected = -1;
    AddSiteObject(line);
    // The result is the number of lines turned into surfaces. The record is changed in place, so
    // the surface is found under the line's old index, 1.
    EXPECT_EQ(ExtrudeSelectedLines(siteObjects(), 10), 1);
    const SiteObject& s = siteObjects().at(1);
    EXPECT_EQ(s.TypeCode, sitetype::Surface);
    EXPECT_EQ((std::array<float, 3>{s.X1, s.Y1, s.Z1}), (std::array<float, 3>{0, 0, 10}));
    EXPECT_EQ((std::array<float, 3>{s.X2, s.Y2, s.Z2}), (std::array<float, 3>{20, 0, 0}));
    EXPECT_EQ((std::array<float, 3>{s.X3, s.Y3, s.Z3}), (std::array<float, 3>{20, 10, 0}));
    EXPECT_EQ((std::array<float, 3>{s.X4, s.Y4, s.Z4}), (std::array<float, 3>{0, 10, 10}));
    EXPECT_EQ(s.Red, 150); // black became grey
}

// The line climbs from Y 2 to Y 6, but the surface has level edges: both lower corners at 2 and
// both upper ones at 2 + 4 = 6. Red 200 with green 0 survives, as the change to grey is for black
// lines. The selected box is passed over and not counted.
TEST_F(EditorMenusTest, ExtrudeLevelTopColourAndOnlyLines) {
    SiteObject line = Obj(6, 0, 2, 0, 10, 6, 0);
    line.Selected = -1;
    line.Red = 200;
    SiteObject box = Obj(1, 0, 0, 0, 5, 5, 5);
    box.Selected = -1;
    AddSiteObject(line);
    AddSiteObject(box);
    EXPECT_EQ(ExtrudeSelectedLines(siteObjects(), 4), 1);
    const SiteObject& s = siteObjects().at(1);
    EXPECT_EQ(s.Y1, 2);
    EXPECT_EQ(s.Y2, 2);
    EXPECT_EQ(s.Y3, 6);
    EXPECT_EQ(s.Y4, 6);
    EXPECT_EQ(s.Red, 200);
    EXPECT_EQ(s.Green, 0);
    EXPECT_EQ(siteObjects().at(2).TypeCode, sitetype::Box);
}

// Of all straight-line codes only 6 and 8 (the first group's lines on the
// first plan diagonal) keep their ends' Z as they are extruded.
TEST_F(EditorMenusTest, ExtrudeTurnsEveryLineCodeButTheFirstPlanDiagonal) {
    for (std::int16_t code = sitetype::FirstLine; code <= sitetype::LastLine; ++code) {
        SCOPED_TRACE(code);
        // Starting from an empty site puts the new line at index 1 on each pass, which the lookups
        // below rely on.
        ClearSiteObjects();
        // The ends have different Z values, 1 and 9, so that an exchange of the two can be seen.
        SiteObject line = Obj(code, 0, 0, 1, 20, 0, 9);
        line.Selected = -1;
        AddSiteObject(line);
        // ASSERT ends the test here if nothing was extruded, since the Z checks that follow would
        // then be reading an untouched line.
        ASSERT_EQ(ExtrudeSelectedLines(siteObjects(), 5), 1);
        const SiteObject& s = siteObjects().at(1);
        const bool kept = code == 6 || code == 8;
        EXPECT_EQ(s.Z1, kept ? 1.0f : 9.0f);
        EXPECT_EQ(s.Z2, kept ? 9.0f : 1.0f);
    }
}

TEST_F(EditorMenusTest, ExtrudeAsksRecordsAndRefuses) {
    SiteObject line = Obj(6, 0, 0, 0, 10, 0, 0);
    line.Selected = -1;
    AddSiteObject(line);
    // With metric units the typed height is taken as metres, while the site's coordinates stay in
    // feet.
    prefs().MetricUnits = 1;
    // Both flags start opposite to what a successful extrusion leaves, so the checks at the end
    // show that the command itself changed them.
    editor().UndoEnabled = true;
    jobFiles().JobSiteModified = false;
    // No number, a negative height and a huge one are all turned down with the same message. Each
    // try needs two scripted answers, the text and then OK for the message, and the line must
    // still be a type 6 line afterwards.
    for (const char* bad : {"abc", "-3", "1e9"}) {
        env.dialogs().answerText(std::string(bad));
        env.dialogs().answerButton(mb::OK);
        EXPECT_FALSE(ExtrudeObjects(model)) << bad;
        EXPECT_EQ(siteObjects().at(1).TypeCode, 6);
        EXPECT_EQ(env.dialogs().shown.back().prompt, InvalidEntryMessage());
    }
    env.dialogs().answerText(std::string("3"));
    EXPECT_TRUE(ExtrudeObjects(model));
    // 3 m / 0.3048 = 9.84252 ft, measured up from a line lying at Y 0.
    EXPECT_NEAR(siteObjects().at(1).Y3, 9.84252, 1e-4);
    EXPECT_TRUE(jobFiles().JobSiteModified);
    EXPECT_FALSE(editor().UndoEnabled);
}

TEST_F(EditorMenusTest, GroupTakesNextNumberAndRecords) {
    // b, c and d are copied before the group numbers are set, so d stays in no group and is there
    // as an ungrouped bystander.
    SiteObject a = Obj(1, 0, 0, 0, 1, 1, 1), b = a, c = a, d = a;
    a.GroupNumber = 2, b.GroupNumber = 3, c.GroupNumber = 7;
    a.Selected = b.Selected = -1;
    for (const SiteObject& o : {a, b, c, d})
        AddSiteObject(o);
    jobFiles().JobSiteModified = false;
    // The new number is one above the highest on the whole site, not just in the selection: the
    // selected objects hold 2 and 3, but the unselected third holds 7, so both get 8. Their old
    // group numbers are overwritten.
    EXPECT_TRUE(GroupObjects(model, true));
    EXPECT_EQ(siteObjects().at(1).GroupNumber, 8);
    EXPECT_EQ(siteObjects().at(2).GroupNumber, 8);
    EXPECT_EQ(siteObjects().at(3).GroupNumber, 7);
    EXPECT_TRUE(jobFiles().JobSiteModified);
    // Grouping leaves the selection in place, so the same two objects can be ungrouped at once.
    // Ungrouped means group number 0.
    EXPECT_TRUE(GroupObjects(model, false));
    EXPECT_EQ(siteObjects().at(1).GroupNumber, 0);
}

TEST_F(EditorMenusTest, EnablingRule) {
    AddSiteObject(Obj(1, 0, 0, 0, 1, 1, 1));
    AddSiteObject(Obj(6, 0, 0, 0, 1, 1, 0));
    SiteObjectsState& site = siteObjects();
    // The wanted flags are listed in the order in which EditMenuEnabling declares its fields.
    // Object 1 is a box and object 2 a line: choosing the line instead of the box changes the
    // third flag, and choosing both changes the last two.
    struct Case {
        std::vector<int> selected;
        std::int32_t current;
        EditMenuEnabling want;
    } cases[] = {
        {{}, 0, {false, false, false, false, false}},
        {{1}, 1, {true, true, false, false, false}},
        {{2}, 2, {true, true, true, false, false}},
        {{1, 2}, 2, {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The cases share one site and ToggleSelection flips the state, so a selection left from
        // the case before would be switched off instead of on.
        model.ClearSelection();
        for (int i : c.selected)
            model.ToggleSelection(i, false);
        const EditMenuEnabling r = EditEnabling(site, c.current);
        EXPECT_EQ(r.copy, c.want.copy);
        EXPECT_EQ(r.saveObject, c.want.saveObject);
        EXPECT_EQ(r.extrude, c.want.extrude);
        EXPECT_EQ(r.group, c.want.group);
        EXPECT_EQ(r.ungroup, c.want.ungroup);
    }
}

// Clear Job Site and Clear Project by flags and answers.
TEST_F(EditorMenusTest, ClearsByFlagsAndAnswers) {
    // Yes clears without saving, Cancel leaves all as it was, and No leads to the save dialog.
    // Saving there does not clear: in "site no saved" the object stays and just the modified flag
    // drops. If that dialog is cancelled too, the flag stays set as well.
    struct Case {
        const char* name;
        bool project;
        bool modified;
        int answer; // 0: no question expected
        // The path handed to the save dialog. An empty optional stands for the user cancelling it.
        std::optional<std::string> saveTo;
        bool cleared;
        bool modifiedAfter;
    };
    const std::string good = (env.userDir() / "saved.prj").string();
    const Case cases[] = {
        {"site clean", false, false, 0, std::nullopt, true, false},
        {"site cancel", false, true, mb::Cancel, std::nullopt, false, true},
        {"site yes", false, true, mb::Yes, std::nullopt, true, false},
        {"site no saved", false, true, mb::No, good, false, false},
        {"site no cancelled", false, true, mb::No, std::nullopt, false, true},
        {"project clean", true, false, 0, std::nullopt, true, false},
        {"project cancel", true, true, mb::Cancel, std::nullopt, false, true},
        {"project yes", true, true, mb::Yes, std::nullopt, true, false},
        {"project no saved", true, true, mb::No, good, false, false},
        {"project no cancelled", true, true, mb::No, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        ClearSiteObjects();
        AddSiteObject(Obj(1, 0, 0, 0, 1, 1, 1));
        // Selection, Undo and the properties command are all switched on before each case, so that
        // a clear has something to reset.
        model.ToggleSelection(1, false);
        editor().SelectedObject = 1;
        editor().UndoEnabled = true;
        editor().PropertiesEnabled = true;
        craneChoice().CurrentCraneFile = "LC100.cfg";
        jobFiles().JobSiteModified = c.modified;
        // The job site cases run with the project flag off, so their question depends on the job
        // site's own flag.
        jobFiles().ProjectModified = c.project && c.modified;
        // Emptied for each case so that the list tells below whether this command asked anything.
        env.dialogs().shown.clear();
        if (c.answer) env.dialogs().answerButton(c.answer);
        // Just the No answer opens the file dialog. A text queued for the other answers would not
        // be used up and could reach a later case.
        if (c.answer == mb::No) env.dialogs().answerText(c.saveTo);
        const FileCommandResult r =
            c.project ? EditorClearProject(JobPartsOf(liftProject()), ProgramJobFileSettings())
                      : EditorClearJobSite(JobPartsOf(liftProject()), ProgramJobFileSettings());
        EXPECT_EQ(r.changed, c.cleared) << c.name;
        EXPECT_EQ(siteObjects().ObjectCount(), c.cleared ? 0 : 1) << c.name;
        EXPECT_EQ(jobFiles().JobSiteModified, c.modifiedAfter) << c.name;
        EXPECT_EQ(env.dialogs().shown.empty(), c.answer == 0) << c.name;
        if (c.cleared) {
            EXPECT_EQ(editor().SelectedObject, 0) << c.name;
            EXPECT_EQ(siteObjects().SelectedCount, 0) << c.name;
            EXPECT_FALSE(editor().UndoEnabled) << c.name;
            EXPECT_FALSE(editor().PropertiesEnabled) << c.name;
        }
        if (c.project) {
            EXPECT_EQ(craneChoice().CurrentCraneFile.empty(), c.cleared) << c.name;
            // liftDisplay counts only when setLiftDisplay is set. Together they ask the caller to
            // switch the lift display off, which is wanted exactly when the project was cleared.
            EXPECT_EQ(r.setLiftDisplay && !r.liftDisplay, c.cleared) << c.name;
            EXPECT_EQ(jobFiles().ProjectModified, c.modifiedAfter) << c.name;
        }
    }
}

// Load Job Site and the three saves by what the file dialog does: a load
// that took a file clears the selection, Undo and the modified flag; a
// cancelled or failed one leaves the site and its flags. A save clears the
// flags of what it saved, and only when it saved. The drawing is redrawn
// after a load whatever came of it.
TEST_F(EditorMenusTest, LoadsAndSavesByTheFileDialog) {
    // The file is written with two objects, while each load below starts from a site with one. The
    // object count alone then tells whether the file was taken.
    const std::filesystem::path other = env.userDir() / "other.job";
    ClearSiteObjects();
    AddSiteObject(Obj(1, 0, 0, 0, 1, 1, 1));
    AddSiteObject(Obj(1, 5, 0, 0, 6, 1, 1));
    ASSERT_TRUE(WriteJobFile(other, 1, false, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    const std::string broken = env.writeUserFile("broken.job", "not a job file\r\n").string();
    // Neither folder on this path is created here, so opening the file for writing fails.
    const std::string missingFolder = (env.userDir() / "missing" / "x" / "s.job").string();

    struct LoadCase {
        const char* name;
        std::optional<std::string> chosen;
        bool loaded;
    } loads[] = {
        {"loaded", other.string(), true},
        {"cancelled", std::nullopt, false},
        {"unreadable", broken, false},
    };
    for (const LoadCase& c : loads) {
        ClearSiteObjects();
        AddSiteObject(Obj(1, 100, 0, 0, 101, 1, 1));
        // The selection, Undo and modified flag are set up anew for each case, because a
        // successful load resets them.
        model.ToggleSelection(1, false);
        editor().SelectedObject = 1;
        editor().UndoAction = undokind::Changed;
        editor().UndoEnabled = true;
        jobFiles().JobSiteModified = true;
        env.dialogs().answerText(c.chosen);
        const FileCommandResult r =
            EditorLoadJobSite(model, JobPartsOf(liftProject()), ProgramJobFileSettings());
        EXPECT_TRUE(r.changed) << c.name; // redrawn in every case
        EXPECT_EQ(siteObjects().ObjectCount(), c.loaded ? 2 : 1) << c.name;
        EXPECT_EQ(jobFiles().JobSiteModified, !c.loaded) << c.name;
        EXPECT_EQ(editor().UndoEnabled, !c.loaded) << c.name;
        EXPECT_EQ(editor().SelectedObject, c.loaded ? 0 : 1) << c.name;
        // The job file kind is 1 for a job site and 2 for a project, and it is expected even when
        // the dialog was cancelled.
        EXPECT_EQ(jobFiles().JobFileKind, 1) << c.name;
    }

    struct SaveCase {
        const char* name;
        bool project, withSpecs;
        std::optional<std::string> chosen;
        bool saved;
    } saves[] = {
        {"site saved", false, false, (env.userDir() / "s.job").string(), true},
        {"site cancelled", false, false, std::nullopt, false},
        {"site failed", false, false, missingFolder, false},
        {"project saved", true, false, (env.userDir() / "p.prj").string(), true},
        {"project cancelled", true, false, std::nullopt, false},
        {"project with specs failed", true, true, missingFolder, false},
        {"project with specs saved", true, true, (env.userDir() / "q.prj").string(), true},
    };
    for (const SaveCase& c : saves) {
        // Both flags are raised, so that a save of the job site alone can be seen to lower one and
        // leave the other.
        jobFiles().JobSiteModified = jobFiles().ProjectModified = true;
        env.dialogs().answerText(c.chosen);
        env.dialogs().answerButton(mb::OK); // the failure message, when there is one
        EXPECT_EQ(SaveFromEditor(c.project, c.withSpecs, JobPartsOf(liftProject()),
                                 ProgramJobFileSettings()),
                  c.saved)
            << c.name;
        EXPECT_EQ(jobFiles().JobSiteModified, !c.saved) << c.name;
        // Saving the job site alone leaves the project's flag.
        EXPECT_EQ(jobFiles().ProjectModified, !(c.saved && c.project)) << c.name;
        EXPECT_EQ(jobFiles().JobFileKind, c.project ? 2 : 1) << c.name;
        if (c.chosen && c.saved) {
            EXPECT_TRUE(std::filesystem::exists(*c.chosen)) << c.name;
        }
        // The OK queued above is used just by the failing saves. Without this it would still be
        // waiting when the next case asks for its file name.
        env.dialogs().script.clear();
    }
}

// Here Yes is the answer that saves, unlike in the clear commands, where No does. Leaving goes
// ahead after No, with the flag still set, or after a save that worked. A cancelled or failed save
// keeps the user in the editor with the changes still marked.
TEST_F(EditorMenusTest, MainMenuSavesTheProjectWhenItChanged) {
    const std::string prj = (env.userDir() / "p.prj").string();
    struct Case {
        const char* name;
        int answer;
        std::optional<std::string> saveTo;
        bool stay;
        bool flagsAfter;
    } cases[] = {
        {"cancel", mb::Cancel, std::nullopt, true, true},
        {"no", mb::No, std::nullopt, false, true},
        {"yes saved", mb::Yes, prj, false, false},
        {"yes cancelled", mb::Yes, std::nullopt, true, true},
        {"yes failed", mb::Yes, (env.userDir() / "missing" / "x" / "p.prj").string(), true, true},
    };
    for (const Case& c : cases) {
        // Only the project flag is up, which shows that it is enough by itself to bring up the
        // question.
        jobFiles().JobSiteModified = false;
        jobFiles().ProjectModified = true;
        env.dialogs().answerButton(c.answer);
        if (c.answer == mb::Yes) env.dialogs().answerText(c.saveTo);
        // A failed save shows a message after the file dialog, so its OK is queued last and for
        // this case alone.
        if (c.name == std::string("yes failed")) env.dialogs().answerButton(mb::OK);
        const FileCommandResult r =
            LeaveForMainMenu(JobPartsOf(liftProject()), ProgramJobFileSettings());
        EXPECT_EQ(r.stay, c.stay) << c.name;
        EXPECT_EQ(jobFiles().ProjectModified, c.flagsAfter) << c.name;
        if (c.answer == mb::Yes) {
            EXPECT_EQ(jobFiles().JobFileKind, 2) << c.name;
        }
    }
    jobFiles().JobSiteModified = jobFiles().ProjectModified = false;
    EXPECT_FALSE(LeaveForMainMenu(JobPartsOf(liftProject()), ProgramJobFileSettings())
                     .stay); // nothing changed: no question
}

// Presets count from 0, while the menu items count from 1. The values are multiples of one factor:
// preset 0 in feet is 5 x 0.003846154 = 0.01923077, and preset 2 in metres is 5 x 0.003846154 /
// 0.3048, about 0.063093.
TEST_F(EditorMenusTest, PresetScales) {
    EXPECT_EQ(PresetScaleValue(2, true), 0.06309307742782153);
    EXPECT_EQ(PresetScaleText(2, true), "Grid=5 m");
    EXPECT_EQ(PresetScaleValue(0, false), 0.01923077);
    EXPECT_EQ(PresetScaleText(3, false), "Grid=20 ft");
    // MatchingScalePreset undoes PresetScaleValue: the value of a preset must lead back to its own
    // index in the same units.
    EXPECT_EQ(MatchingScalePreset(PresetScaleValue(1, true), true), 1);
    EXPECT_EQ(MatchingScalePreset(PresetScaleValue(3, false), false), 3);
}

TEST_F(EditorMenusTest, SnapIncrementStoredAsTyped) {
    // now is the increment right after the answer and afterRestart the one read back from the
    // stored settings. Zero is accepted, as it turns snapping off; a negative number, a word and
    // 5000 are refused and leave the 1 that each case starts from.
    struct Case {
        const char* typed;
        bool accepted;
        double now;
        double afterRestart;
        const char* item;
    } cases[] = {
        {"2.5", true, 2.5, 2.5, "Object Snap &Increment: 2.5 ft"},
        // Where "," groups thousands, "0,4" could be 4 or 0.4: refused.
        {"0,4", false, 1, 1, "Object Snap &Increment: 1 ft"},
        {"0.4", true, 0.4, 0.4, "Object Snap &Increment: 0.4 ft"},
        {"0", true, 0, 0, "Object Snap &Increment: 0 ft"},
        {"-3", false, 1, 1, "Object Snap &Increment: 1 ft"},
        {"abc", false, 1, 1, "Object Snap &Increment: 1 ft"},
        {"5000", false, 1, 1, "Object Snap &Increment: 1 ft"},
    };
    for (const Case& c : cases) {
        prefs().DrawIncrement = 1;
        // The starting value goes into the stored settings as well, so that a refused answer has a
        // known 1 to read back.
        SaveDrawIncrement(prefs());
        // A refusal shows a message that needs its OK. An accepted answer shows none, so nothing
        // is queued for it.
        if (!c.accepted) env.dialogs().answerButton(mb::OK);
        EXPECT_EQ(SetDrawIncrementFromAnswer(std::string(c.typed), prefs()), c.accepted) << c.typed;
        EXPECT_DOUBLE_EQ(prefs().DrawIncrement, c.now) << c.typed;
        EXPECT_EQ(DrawIncrementItemText(prefs()), c.item) << c.typed;
        // No case uses 77. If load_defaults failed to read the stored increment, this value would
        // remain and the check would fail.
        prefs().DrawIncrement = 77;
        load_defaults();
        EXPECT_DOUBLE_EQ(prefs().DrawIncrement, c.afterRestart) << c.typed;
    }
    // Cancel changes nothing and tells nothing.
    prefs().DrawIncrement = 2;
    // The earlier refusals have left messages in the list, so the count is compared instead of
    // testing for an empty list.
    const std::size_t shown = env.dialogs().shown.size();
    EXPECT_FALSE(SetDrawIncrementFromAnswer(std::nullopt, prefs()));
    EXPECT_EQ(prefs().DrawIncrement, 2);
    EXPECT_EQ(env.dialogs().shown.size(), shown);
    // A whole number stored by an older version reads as it is.
    AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "DrawIncrement", std::int32_t(3), 4);
    // The increment in memory is still 2 from the cancelled answer, so the 3 expected next can
    // come only from the stored whole number.
    load_defaults();
    EXPECT_EQ(prefs().DrawIncrement, 3);
}

TEST_F(EditorMenusTest, Captions) {
    prefs().OwnerName = "ACME";
    // The view mode shows in two captions below: the window title says Plan, and the second
    // readout is named Z.
    view().ViewMode = kPlanView;
    // Looking up a missing name in this map gives an empty string, so a caption that was never
    // produced shows up as an ordinary mismatch.
    std::map<std::string, std::string> c;
    for (auto& [k, v] : EditorCaptions(prefs(), view()))
        c[k] = v;
    // A sample of the captions, so one that is absent here goes unchecked. The increment item
    // reads 1 ft because this test leaves that preference at its starting value.
    const std::map<std::string, std::string> english = {
        {"DJmnuFile", "&File"},
        {"DJmnuClearJobsite", "&Clear Job Site"},
        {"DJmnuSaveProjectWithJobSpecs", "Save Project with &Job Specification..."},
        {"DJmnuPrinterScale", "Print &Window Settings..."},
        {"DJmnuExit", "E&xit Kestrand Veltrano"},
        {"DJmnuCopy", "&Copy"},
        {"DJmnuUndo", "&Undo"},
        {"DJmnuDelete", "&Delete"},
        {"DJmnuGroupObjects", "Group Selected Objects"},
        {"DJmnuResetJobSite", "Reset Job Site To &Front View"},
        {"DJmnuScale1", "Grid=5 ft"},
        {"DJmnuScaleCustom", "&Custom"},
        {"DJmnuDrawIncrement", "Object Snap &Increment: 1 ft"},
        {"DJmnuExtrudeObjects", "Extrude Objects"},
        {"DJmnuPrintArea", "Show Print &Area"},
        {"SSCommand1_6", "X Dimension"},
        {"SSCommand1_15", "Current View is Elevation"},
        {"Label5", "Toolbox"},
        {"Label6", "OUTPUTS"},
        {"frmDrawJobsite", "Job Site Editor (Plan): ACME"},
        {"Label0_7", "X position (ft)"},
        {"Label0_8", "Z position (ft)"},
    };
    for (auto& [k, v] : english)
        EXPECT_EQ(c[k], v) << k;
    EXPECT_EQ(EditorHeadingFont(), "MS Sans Serif");
    prefs().MetricUnits = 1;
    // Emptied so that the metre checks cannot read a caption left from the pass in feet.
    c.clear();
    for (auto& [k, v] : EditorCaptions(prefs(), view()))
        c[k] = v;
    EXPECT_EQ(c["Label0_7"], "X position (m)");
    EXPECT_EQ(c["Label0_8"], "Z position (m)");
    EXPECT_EQ(c["DJmnuScale4"], "Grid=10 m");
    EXPECT_EQ(DimensionItemText(1, prefs()), "###.#m");
    // Back to feet for the dimension format, which puts two decimals and a foot mark where metres
    // had one decimal and an m for the item before.
    prefs().MetricUnits = 0;
    EXPECT_EQ(DimensionItemText(2, prefs()), "###.##'");
    SetLabelsToSpanish();
    // Labels and interface language are both switched before the heading font is asked for again;
    // it changes from MS Sans Serif to Arial.
    texts().UILanguage = lang::Spanish;
    EXPECT_EQ(EditorHeadingFont(), "Arial");
}

} // namespace
} // namespace veltrano
