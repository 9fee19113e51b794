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
        SetProcessEnder([this](int code) {
            ++ends;
            exitCode = code;
        });
        SetJobSaveHandler([this](bool includeJobSpecs) {
            saves.push_back({jobFiles().JobFileKind, includeJobSpecs});
            bool ok = saveResults.empty() ? true : saveResults.front();
            if (!saveResults.empty()) saveResults.erase(saveResults.begin());
            return ok;
        });
        app().MainWindowWidth = 12000;
        app().MainWindowHeight = 9000;
        prefs().CapacityQuickButton = 56;
        prefs().OwnerName = "Exit Test";
    }
    void TearDown() override { SetJobSaveHandler(nullptr); }
    SettingValue stored(const char* key, const char* name) {
        return CRegAPI().QueryValue(key, name);
    }
    void expectSettingsWritten() {
        EXPECT_EQ(stored(kDimensionsKey, "Width"), SettingValue(12000));
        EXPECT_EQ(stored(kQuickButtonKey, "Capacity"), SettingValue(56));
        EXPECT_EQ(stored(kDefaultsKey, "Owner Banner"), SettingValue("Exit Test"));
    }
    struct Save {
        int kind;
        bool includeJobSpecs;
    };
    test::TestEnv env;
    int ends = 0;
    int exitCode = -1;
    std::vector<Save> saves;
    std::vector<bool> saveResults;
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
        saves.clear();
        ends = 0;
        ResetProgramExitState();
        jobFiles().JobSiteModified = c.site;
        jobFiles().ProjectModified = c.project;
        env.dialogs().answerButton(c.answer);

        EXPECT_EQ(ExitProgram(c.allowCancel), c.outcome);
        ASSERT_EQ(env.dialogs().shown.size(), 1u);
        const auto& q = env.dialogs().shown[0];
        EXPECT_EQ(q.prompt, UIText(c.wantSlot));
        EXPECT_EQ(q.style, c.wantButtons | mb::Exclamation | mb::DefaultButton2);
        EXPECT_EQ(DefaultAnswer(q.style), mb::No);
        EXPECT_EQ(ends, c.outcome == ExitOutcome::Ended ? 1 : 0);
        if (c.savedKind == 0) {
            EXPECT_TRUE(saves.empty());
        } else {
            ASSERT_EQ(saves.size(), 1u);
            EXPECT_EQ(saves[0].kind, c.savedKind);
            EXPECT_FALSE(saves[0].includeJobSpecs);
        }
        expectSettingsWritten();
    }
}

// A save the user asked for that does not happen must not lose the work.
TEST_F(ProgramExit, FailedSaveAsksAgain) {
    jobFiles().ProjectModified = true;
    saveResults = {false, true};
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerButton(mb::Yes);
    EXPECT_EQ(ExitProgram(false), ExitOutcome::Ended);
    EXPECT_EQ(saves.size(), 2u);
    EXPECT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProgramExit, FailedSaveThenCancelKeepsTheProgramRunning) {
    jobFiles().JobSiteModified = true;
    saveResults = {false};
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerButton(mb::Cancel);
    EXPECT_EQ(ExitProgram(true), ExitOutcome::Cancelled);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(jobFiles().JobSiteModified);
}

TEST_F(ProgramExit, NoSaverInstalledCountsAsNotSaved) {
    SetJobSaveHandler(nullptr);
    jobFiles().JobSiteModified = true;
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerButton(mb::No);
    EXPECT_EQ(ExitProgram(false), ExitOutcome::Ended);
    // The user is told that nothing could be saved, then asked again.
    ASSERT_EQ(env.dialogs().shown.size(), 3u);
    EXPECT_NE(env.dialogs().shown[1].prompt.find("not available"), std::string::npos);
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
    EXPECT_EQ(PickFolder("/tmp", ""), "");
    EXPECT_EQ(ends, 1);

    // The outrigger picker tells the user instead.
    env.dialogs().shown.clear();
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(PickOutriggerFolder("/tmp", ""), "");
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[1].prompt, InvalidOutriggerFolderMessage);

    env.dialogs().answerText(std::string("/data/cranes"));
    EXPECT_EQ(PickFolder("/tmp", ""), "/data/cranes");
}
