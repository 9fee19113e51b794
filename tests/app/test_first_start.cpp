// A first start on an empty settings store and user folder, through the main
// menu's start-up with the preference steps wired as the main menu wires them.
#include "app/main_menu_startup.h"
#include "app/preferences.h"
#include "app/program_defaults.h"
#include "app/program_exit.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/desktop_language.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <map>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Stands in for the main menu's window. Display calls do nothing or keep what the tests look at,
// while the preference steps run the program's real functions on its shared state.
// RunMainMenuStartup therefore reads and writes the test's settings store and user.inf just as the
// steps are wired here.
class PreferenceStepsHost : public MainMenuStartupHost {
public:
    std::string caption;
    bool metricTicked = false;
    int ScreenWidthPx() override { return 1024; }
    void SetMousePointer(int) override {}
    void SetWindowSizeMenu(const WindowSizeMenu&) override {}
    void TickLanguage(std::int32_t) override {}
    void TickCustomLanguage() override {}
    void TranslateCaptions() override {}
    void ShowProgressMessage() override {}
    void CloseProgressMessage() override {}
    void TickUnits(bool metric) override { metricTicked = metric; }
    void SetCaption(const std::string& text) override { caption = text; }
    int ShowStartScreen(bool) override { return 6; }
    void GlobalInitialize() override {
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    }
    void LoadDefaults() override { load_defaults(); }
    void ApplyCustomLanguage() override {}
    void LoadTranslationFiles() override {}
    bool ReadUserInfo() override { return read_user_info(prefs(), craneData().DataDir); }
    void SaveDefaults() override { save_defaults(); }
    bool UseCustomLanguage() override { return prefs().UseCustomLanguage; }
    std::int32_t MetricUnits() override { return prefs().MetricUnits; }
    // The unit flag and both factors are stored together, because a flag without its matching
    // factors would convert lengths and weights wrongly.
    void SetUnits(std::int32_t metric, const UnitFactors& f) override {
        prefs().MetricUnits = static_cast<std::int16_t>(metric);
        prefs().LengthFactor = f.length;
        prefs().WeightFactor = f.weight;
    }
    std::string OwnerName() override { return prefs().OwnerName; }
    // The namespace is spelled out because the bare name would find this member and call itself
    // without end.
    void ExitProgram(bool allowCancel) override { veltrano::ExitProgram(allowCancel); }
};

// Prepares a data folder with a valid user.inf but does not enter its path in the settings. The
// program therefore starts without knowing the folder, and a test decides by its scripted answers
// whether it learns it.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override {
        app().EditionCode = 200;
        // The scripted port supplies a printer font, so start-up does not depend on the printers
        // of the machine running the test. Ownership moves to the program's global slot, which
        // TearDown empties again so that the port does not reach later tests.
        auto port = std::make_unique<ScriptedPrintFontPort>();
        port->printerFont = FontSpec{"DejaVu Sans", 10, false, false};
        setPrintFontPort(std::move(port));
        data = env.root() / "cranes";
        fs::create_directories(data);
        UserInfFile inf;
        // The file keeps the owner name in encoded form; the tests expect the plain text back
        // after reading.
        inf.nameCodes = EncodeOwnerName("ACME Cranes");
        inf.latticeRgb = {255, 0, 0};
        ASSERT_TRUE(WriteUserInf(data / "user.inf", inf).ok());
    }
    void TearDown() override { setPrintFontPort(nullptr); }
    test::TestEnv env;
    fs::path data;
};

} // namespace

// The answers are queued in the order the dialogs come up: first the message that user.inf is
// needed, then the folder choice. The count of two shown dialogs proves that nothing else was
// asked.
TEST_F(FirstStart, OnlyTheDataFolderIsAsked) {
    env.dialogs().answerButton(mb::OK); // what the program needs
    env.dialogs().answerText(data.string());
    PreferenceStepsHost host;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::Ready);
    EXPECT_FALSE(ProgramEnded());
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "msgbox");
    EXPECT_NE(env.dialogs().shown[0].prompt.find("user.inf"), std::string::npos);
    EXPECT_EQ(env.dialogs().shown[1].kind, "folder");
    EXPECT_EQ(craneData().DataDir, data.string());
    EXPECT_EQ(prefs().OwnerName, "ACME Cranes");
    EXPECT_EQ(host.caption, UIText(188) + "ACME Cranes");
    EXPECT_EQ(prefs().LatticeCraneColor, RGB(255, 0, 0));

    CRegAPI reg;
    // The chosen folder and the owner name must reach the settings store, not just memory, since
    // the second start below has nothing else to find them by.
    EXPECT_EQ(reg.QueryValue(kDefaultsKey, "Kestrand Pathname"), SettingValue(data.string()));
    EXPECT_EQ(reg.QueryValue(kDefaultsKey, "Owner Banner"), SettingValue("ACME Cranes"));

    // The second start asks nothing at all.
    ResetPreferencesState();
    // The preferences in memory were just reset, while the settings store and the data folder
    // stay. Clearing the record lets the check below see the second start's dialogs alone, and no
    // answers are queued for it.
    env.dialogs().shown.clear();
    PreferenceStepsHost again;
    EXPECT_EQ(RunMainMenuStartup(again), MainMenuStartupOutcome::Ready);
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_EQ(prefs().OwnerName, "ACME Cranes");
}

TEST_F(FirstStart, CancellingTheDataFolderEndsTheProgram) {
    env.dialogs().answerButton(mb::OK);
    // An empty optional is the scripted form of cancelling the folder dialog. Without a data
    // folder start-up cannot go on, so both the returned outcome and the program's ended state
    // must say so.
    env.dialogs().answerText(std::nullopt);
    PreferenceStepsHost host;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::EndProgram);
    EXPECT_TRUE(ProgramEnded());
}

namespace {

// The first start with the desktop's locale variables as given.
std::int32_t FirstStartLanguage(test::TestEnv& env, const fs::path& data,
                                std::map<std::string, std::string> desktop) {
    // The map is captured by value because the reader stays installed after this function returns,
    // and the pointers it hands out point into that copy. An absent variable gives null, as getenv
    // does.
    SetDesktopEnvironmentReader([desktop](const char* name) -> const char* {
        const auto it = desktop.find(name);
        return it == desktop.end() ? nullptr : it->second.c_str();
    });
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText(data.string());
    PreferenceStepsHost host;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::Ready);
    return texts().UILanguage;
}

} // namespace

TEST_F(FirstStart, AGermanDesktopStartsInGerman) {
    EXPECT_EQ(FirstStartLanguage(env, data, {{"LANG", "de_DE.UTF-8"}}), lang::German);
    // What the first start chose is the user's from now on.
    EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "Language Preference"),
              SettingValue(std::int32_t(lang::German)));
}

TEST_F(FirstStart, ADesktopLanguageTheProgramLacksStartsInEnglish) {
    // Falling back to English must not stop start-up: the helper also requires the Ready outcome.
    EXPECT_EQ(FirstStartLanguage(env, data, {{"LANG", "ja_JP.UTF-8"}}), lang::English);
}

TEST_F(FirstStart, AStoredLanguageWinsOverTheDesktops) {
    // The language is stored before start-up while the data folder is still unknown, so this
    // remains a first start in every other respect. English is told apart from the French desktop,
    // which would win if the stored value were ignored.
    CRegAPI().SetKeyValue(kDefaultsKey, "Language Preference", std::int32_t(lang::English), 4);
    EXPECT_EQ(FirstStartLanguage(env, data, {{"LANG", "fr_FR.UTF-8"}}), lang::English);
}
