/*
 * Drives ExitProgram and the folder pickers with scripted dialog answers, then checks what was
 * asked, what was saved and whether the program ended. The fixture installs a process ender that
 * only counts its calls and keeps the exit code, so control comes back to the test. Answers must
 * be queued before the call, in the order in which the dialogs will appear, and the shown list
 * then records the dialogs in that order.
 */
#include "app/program_exit.h"

#include "app/folder_picker.h"
#include "files/job_files.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

class ProgramExit : public ::testing::Test {
protected:
    void SetUp() override {
        SetPhraseVariable(515, "Do you want to save the current job site first?");
        SetPhraseVariable(550, "Do you want to save the current project information?");
        // The lambda holds a pointer to this fixture, so it is installed anew for each test and
        // writes into that test's own counters.
        SetProcessEnder([this](int code) {
            ++ends;
            exitCode = code;
        });
        app().MainWindowWidth = 12000;
        app().MainWindowHeight = 9000;
        // Differs from the 55 that a fresh start stores, so finding 56 in the registry proves that
        // the exit wrote it.
        prefs().CapacityQuickButton = 56;
        prefs().OwnerName = "Exit Test";
    }
    // Answers the next Save dialog with a file of the user folder; a name
    // naming a folder makes the save fail.
    std::filesystem::path answerSave(const std::string& name) {
        auto path = env.userDir() / name;
        env.dialogs().answerText(path.string());
        return path;
    }
    // A folder already standing under the chosen name makes the save fail after the dialog was
    // answered, which is a different path from cancelling the dialog.
    std::filesystem::path folderName() {
        auto path = env.userDir() / "taken.job";
        std::filesystem::create_directories(path);
        return path;
    }
    SettingValue stored(const char* key, const char* name) {
        return CRegAPI().QueryValue(key, name);
    }
    void expectSettingsWritten() {
        EXPECT_EQ(stored(kDimensionsKey, "Width"), SettingValue(12000));
        EXPECT_EQ(stored(kQuickButtonKey, "Capacity"), SettingValue(56));
        EXPECT_EQ(stored(kDefaultsKey, "Owner Banner"), SettingValue("Exit Test"));
    }
    test::TestEnv env;
    int ends = 0;
    // Starts at -1 so that a 0 can only come from a call of the ender.
    int exitCode = -1;
};

} // namespace

TEST_F(ProgramExit, NothingChangedEndsWithoutAQuestion) {
    EXPECT_EQ(ExitProgram(true), ExitOutcome::Ended);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(env.dialogs().shown.empty());
    expectSettingsWritten();
}

TEST_F(ProgramExit, QuestionMatrix) {
    // In savedKind, 1 stands for a ".job" file and 2 for a ".prj" file. When both flags are set,
    // only the project question (550) is asked and only the project is saved.
    struct Case {
        const char* name;
        bool site, project, allowCancel;
        int answer;
        int wantSlot;
        int wantButtons;
        ExitOutcome outcome;
        int savedKind; // 0: nothing saved
    };
    const Case cases[] = {
        {"both, yes", true, true, true, mb::Yes, 550, mb::YesNoCancel, ExitOutcome::Ended, 2},
        {"project, yes", false, true, true, mb::Yes, 550, mb::YesNoCancel, ExitOutcome::Ended, 2},
        {"site, yes", true, false, true, mb::Yes, 515, mb::YesNoCancel, ExitOutcome::Ended, 1},
        {"site, no", true, false, true, mb::No, 515, mb::YesNoCancel, ExitOutcome::Ended, 0},
        {"site, cancel", true, false, true, mb::Cancel, 515, mb::YesNoCancel,
         ExitOutcome::Cancelled, 0},
        {"site, no cancel offered", true, false, false, mb::Yes, 515, mb::YesNo, ExitOutcome::Ended,
         1},
        {"project, no cancel offered, no", false, true, false, mb::No, 550, mb::YesNo,
         ExitOutcome::Ended, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.dialogs().shown.clear();
        // The rows share one environment. A row answered with No or Cancel leaves its save path in
        // the queue, where the next row's question would meet it first.
        env.dialogs().script.clear();
        ends = 0;
        // An earlier row may have ended the program, and that state must not carry over into this
        // call.
        ResetProgramExitState();
        jobFiles().JobSiteModified = c.site;
        jobFiles().ProjectModified = c.project;
        env.dialogs().answerButton(c.answer);
        const auto saved = answerSave(std::string("exit ") + c.name);
        // The dialog is answered without an extension and the save adds the one for its kind:
        // "exit site, yes" is written as "exit site, yes.job".
        const auto savedAs = saved.string() + (c.savedKind == 2 ? ".prj" : ".job");

        EXPECT_EQ(ExitProgram(c.allowCancel), c.outcome);
        // One dialog is the question alone; two are the question and the Save dialog.
        ASSERT_EQ(env.dialogs().shown.size(), c.savedKind == 0 ? 1u : 2u);
        const auto& q = env.dialogs().shown[0];
        EXPECT_EQ(q.prompt, UIText(c.wantSlot));
        EXPECT_EQ(q.style, c.wantButtons | mb::Exclamation | mb::DefaultButton2);
        // The second button is No in both button sets, so accepting the default saves nothing.
        EXPECT_EQ(DefaultAnswer(q.style), mb::No);
        EXPECT_EQ(ends, c.outcome == ExitOutcome::Ended ? 1 : 0);
        if (c.savedKind != 0) {
            // Saved as the kind asked, without the job specification.
            auto lines = env.readLines(savedAs);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "\"no comment\"");
            // The length tells the kinds apart: a project file has more than 14 lines here, a job
            // site file 14 at most.
            EXPECT_EQ(lines.size() > 14, c.savedKind == 2);
        }
        // Holds for the cancelled row too: the settings are written whatever the answer is.
        expectSettingsWritten();
    }
}

// A save the user asked for that does not happen must not lose the work.
TEST_F(ProgramExit, FailedSaveAsksAgain) {
    jobFiles().ProjectModified = true;
    const auto folder = folderName();
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerText(folder.string());
    env.dialogs().answerButton(mb::OK); // the failure message
    env.dialogs().answerButton(mb::Yes);
    // This name already ends in ".prj" and the file is looked for under exactly that name, so the
    // extension must not be added twice.
    const auto saved = answerSave("second try.prj");
    EXPECT_EQ(ExitProgram(false), ExitOutcome::Ended);
    // Question, dialog, failure named; question, dialog.
    ASSERT_EQ(env.dialogs().shown.size(), 5u);
    EXPECT_NE(env.dialogs().shown[2].prompt.find(folder.string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(ends, 1);
}

TEST_F(ProgramExit, FailedSaveThenCancelKeepsTheProgramRunning) {
    jobFiles().JobSiteModified = true;
    env.dialogs().answerButton(mb::Yes);
    // The answers run in this order: Yes to the question, the blocked name, OK to the failure
    // message, and Cancel when the question returns.
    env.dialogs().answerText(folderName().string());
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerButton(mb::Cancel);
    EXPECT_EQ(ExitProgram(true), ExitOutcome::Cancelled);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ProgramEnded());
    // Neither the failed save nor the cancel may clear the flag, or a later exit would not ask
    // about the unsaved site.
    EXPECT_TRUE(jobFiles().JobSiteModified);
}

TEST_F(ProgramExit, CancelledSaveDialogAsksAgain) {
    jobFiles().JobSiteModified = true;
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerText(std::nullopt);
    env.dialogs().answerButton(mb::No);
    EXPECT_EQ(ExitProgram(false), ExitOutcome::Ended);
    // Question, Save dialog, question: a cancelled dialog brings the question back with no failure
    // message in between.
    ASSERT_EQ(env.dialogs().shown.size(), 3u);
    EXPECT_EQ(env.dialogs().shown[1].kind, "save");
}

TEST_F(ProgramExit, FolderPickerCancel) {
    // On the running main menu a cancel just returns nothing.
    SetMainMenuVisibleQuery([] { return true; });
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(PickFolder("/tmp", "Title"), "");
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "folder");
    EXPECT_EQ(env.dialogs().shown[0].title, "Title");

    // At start-up it ends the program.
    SetMainMenuVisibleQuery([] { return false; });
    env.dialogs().answerText(std::nullopt);
    // The test's ender returns, so the picker still has to hand back an empty path after ending
    // the program.
    EXPECT_EQ(PickFolder("/tmp", ""), "");
    EXPECT_EQ(ends, 1);

    // The outrigger picker tells the user instead.
    env.dialogs().shown.clear();
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(PickOutriggerFolder("/tmp", ""), "");
    // Still the 1 from the call before: this picker did not end the program, although the main
    // menu is reported as not visible.
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[1].prompt, InvalidOutriggerFolderMessage);

    // A chosen folder comes back unchanged, even while the main menu is reported as not visible.
    env.dialogs().answerText(std::string("/data/cranes"));
    EXPECT_EQ(PickFolder("/tmp", ""), "/data/cranes");
}
