/*
 * Checks the main menu's start-up sequence and some of the menu's commands without opening a
 * window. FakeHost takes the window's place: RunMainMenuStartup asks it to show, load or save
 * things, and it notes many of those requests as short words in one list, in the order they
 * arrive. The start-up tests set the host's answers and the program's global state, run the
 * sequence, then compare the outcome and the list. The MainMenuCommands tests use no host and look
 * instead at the settings store, the user's files and the global state after a call.
 */
#include "app/main_menu_commands.h"
#include "app/main_menu_startup.h"
#include "app/preferences.h"
#include "app/program_defaults.h"
#include "cranedata/crane_data_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
// Records what the start-up asks of the window and answers as told.
struct FakeHost : MainMenuStartupHost {
    // Order and wording both count: one test compares the whole list, another the positions of two
    // entries, so renaming an entry here means changing the tests that look for it.
    std::vector<std::string> calls;
    int screenWidth = 1280;
    // The default 6 lets start-up reach Ready, while 7 and 0 both end the program.
    int answer = 6;
    bool userInfoOk = true;
    bool custom = false;
    std::int32_t metric = 0;
    // Starts at -1, which no test expects, so a run that never calls SetUnits fails the units
    // check.
    std::int32_t unitsSet = -1;
    UnitFactors factors;
    std::string caption;
    WindowSizeMenu sizeMenu;

    void Call(const std::string& c) { calls.push_back(c); }
    int ScreenWidthPx() override { return screenWidth; }
    // Left out of the list on purpose of order: pointer changes may come and go without upsetting
    // the expected sequence.
    void SetMousePointer(int) override {}
    void SetWindowSizeMenu(const WindowSizeMenu& m) override { sizeMenu = m; }
    void TickLanguage(std::int32_t l) override { Call("tick " + std::to_string(l)); }
    void TickCustomLanguage() override { Call("tick custom"); }
    void TranslateCaptions() override { Call("captions"); }
    void ShowProgressMessage() override { Call("progress"); }
    void CloseProgressMessage() override { Call("progress closed"); }
    void TickUnits(bool m) override { Call(m ? "metric" : "english"); }
    void SetCaption(const std::string& c) override { caption = c; }
    // The entry tells which of the two start screens was asked for; the return value plays the
    // button the user pressed.
    int ShowStartScreen(bool kestrand) override {
        Call(kestrand ? "kestrand" : "brindle");
        return answer;
    }
    void GlobalInitialize() override { Call("global_initialize"); }
    void LoadDefaults() override { Call("load_defaults"); }
    void ApplyCustomLanguage() override { Call("custom language"); }
    void LoadTranslationFiles() override { Call("translation files"); }
    // Noted before the answer is given, so a failed read appears in the list as well.
    bool ReadUserInfo() override {
        Call("read_user_info");
        return userInfoOk;
    }
    void SaveDefaults() override { Call("save_defaults"); }
    bool UseCustomLanguage() override { return custom; }
    std::int32_t MetricUnits() override { return metric; }
    void SetUnits(std::int32_t m, const UnitFactors& f) override {
        unitsSet = m;
        factors = f;
    }
    std::string OwnerName() override { return "ACME"; }
    void ExitProgram(bool) override { Call("exit"); }
};

struct StartupFixture : ::testing::Test {
    test::TestEnv env;
    FakeHost host;
    // Edition 200 selects the "kestrand" start screen. The scripted port supplies a printer font,
    // so start-up can get past its font step.
    void SetUp() override {
        app().EditionCode = 200;
        SetLabelsToEnglish();
        auto port = std::make_unique<ScriptedPrintFontPort>();
        port->printerFont = FontSpec{"Serif", 10, false, false};
        setPrintFontPort(std::move(port));
    }
    // The port is installed outside the fixture, so it is taken down here; otherwise the next test
    // would meet this one's script.
    void TearDown() override { setPrintFontPort(nullptr); }
    // Matches a whole entry, not a part of one, and says nothing about when or how often it was
    // recorded.
    bool Called(const std::string& c) {
        return std::find(host.calls.begin(), host.calls.end(), c) != host.calls.end();
    }
};
} // namespace

TEST_F(StartupFixture, ReadyAfterTheDisclaimerIsAccepted) {
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::Ready);
    EXPECT_EQ(host.caption, "Main Menu: ACME");
    EXPECT_TRUE(craneData().CraneListReady);
    // The full sequence for stored language 0 and units 0. A missing, added or moved request fails
    // the test; note that the progress message is closed before the start screen opens.
    const std::vector<std::string> order = {"global_initialize", "load_defaults", "tick 0",
                                            "translation files", "captions",      "progress",
                                            "read_user_info",    "english",       "save_defaults",
                                            "progress closed",   "kestrand"};
    EXPECT_EQ(host.calls, order);
}

TEST_F(StartupFixture, DeclinedOrClosedStartScreenEndsTheProgram) {
    host.answer = 7;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::EndProgram);
    // The same host runs a second time, so its list now holds both runs; only the outcome is
    // compared here.
    host.answer = 0;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::EndProgram);
}

TEST_F(StartupFixture, OtherEditionsShowTheRepeatedStartScreen) {
    app().EditionCode = 100;
    RunMainMenuStartup(host);
    EXPECT_TRUE(Called("brindle"));
    EXPECT_FALSE(Called("kestrand"));
}

TEST_F(StartupFixture, UnattendedPrintingShowsNoStartScreen) {
    app().PrintToMode = true;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::PrintUnattended);
    EXPECT_FALSE(Called("kestrand"));
}

TEST_F(StartupFixture, NoDataFolderEndsBeforeTheStartScreen) {
    // With the user information unread, the progress message must still be closed, or it would
    // stay up on the way out.
    host.userInfoOk = false;
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::EndProgram);
    EXPECT_TRUE(Called("progress closed"));
    EXPECT_FALSE(Called("kestrand"));
}

TEST_F(StartupFixture, UnitsByMetricUnits) {
    struct Case {
        std::int32_t stored, want;
        double length, weight;
        const char* tick;
    };
    // Only a stored 1 gives metric units. The 7 shows that another number is not passed on:
    // SetUnits receives 0, both factors are 1.0 and the English item is ticked.
    const Case cases[] = {{0, 0, 1.0, 1.0, "english"},
                          {1, 1, 0.3048, 0.0004536, "metric"},
                          {7, 0, 1.0, 1.0, "english"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A fresh host drops the earlier row's entries, which could otherwise satisfy the tick
        // check for this row.
        host = FakeHost{};
        host.metric = c.stored;
        RunMainMenuStartup(host);
        EXPECT_EQ(host.unitsSet, c.want);
        // Compared exactly, so the program must use these very constants and not a value worked
        // out with rounding.
        EXPECT_EQ(host.factors.length, c.length);
        EXPECT_EQ(host.factors.weight, c.weight);
        EXPECT_TRUE(Called(c.tick));
    }
}

TEST_F(StartupFixture, LanguageTicks) {
    texts().UILanguage = 2;
    host.custom = true;
    RunMainMenuStartup(host);
    EXPECT_TRUE(Called("tick 2"));
    EXPECT_TRUE(Called("custom language"));
    // The custom tick comes last, so only the custom item stays ticked.
    auto tick2 = std::find(host.calls.begin(), host.calls.end(), "tick 2");
    auto custom = std::find(host.calls.begin(), host.calls.end(), "tick custom");
    EXPECT_LT(tick2, custom);

    host = FakeHost{};
    // Language 9 has no menu item, so no entry may begin with "tick ". The new host also sets
    // custom back to false, which keeps "tick custom" out.
    texts().UILanguage = 9;
    RunMainMenuStartup(host);
    for (const auto& c : host.calls)
        EXPECT_NE(c.rfind("tick ", 0), 0u) << c;
}

TEST_F(StartupFixture, NoFontAfterFourRequestsEndsTheProgram) {
    auto port = std::make_unique<ScriptedPrintFontPort>();
    port->screenFonts.clear();
    // Kept before the move gives the port away, so its dialog count can still be read while it is
    // installed.
    auto* p = port.get();
    setPrintFontPort(std::move(port));
    EXPECT_EQ(RunMainMenuStartup(host), MainMenuStartupOutcome::EndProgram);
    // With no screen fonts to offer, the font dialog comes up four times before start-up gives up,
    // and the start screen is not reached.
    EXPECT_EQ(p->dialogShown, 4);
    EXPECT_FALSE(Called("kestrand"));
}

TEST_F(StartupFixture, OptimizeNumber) {
    EXPECT_EQ(OptimizeNumber(craneData().DataDir), 0); // no data folder
    auto data = env.root() / "data";
    craneData().DataDir = data.string();
    EXPECT_EQ(OptimizeNumber(craneData().DataDir), 0); // no file
    // The number is taken from the first line and the rest is ignored, giving 12. Below, text in
    // its place and the too large 70000 both give 0, the same as a missing file.
    env.writeFile(data / "Optimize.ini", "12\r\nrest");
    EXPECT_EQ(OptimizeNumber(craneData().DataDir), 12);
    env.writeFile(data / "Optimize.ini", "many\r\n");
    EXPECT_EQ(OptimizeNumber(craneData().DataDir), 0);
    env.writeFile(data / "Optimize.ini", "70000\r\n");
    EXPECT_EQ(OptimizeNumber(craneData().DataDir), 0);
}

TEST(MainMenuCommands, CraneTypeDefault) {
    test::TestEnv env;
    auto data = env.root() / "data";
    std::filesystem::create_directories(data);
    craneData().DataDir = data.string();
    EXPECT_EQ(CraneTypeDefault(), "telescopic");
    // Made in the user's folder for the data folder, never in the data folder.
    const auto own = DataFolderUserCopies(data) / "crane_type_default.txt";
    EXPECT_FALSE(std::filesystem::exists(data / "crane_type_default.txt"));
    EXPECT_EQ(env.readLines(own), std::vector<std::string>{"telescopic"});
    struct Case {
        const char* line;
        const char* want;
    };
    // The comparison is case-sensitive and "lattice" is the fallback: "Telescopic" with a capital
    // and an empty line both end up there.
    const Case cases[] = {{"telescopic", "telescopic"},
                          {"Telescopic", "lattice"},
                          {"lattice", "lattice"},
                          {"", "lattice"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Written anew for each row, which also shows that the file is read at every call.
        env.writeFile(own, std::string(c.line) + "\r\n");
        EXPECT_EQ(CraneTypeDefault(), c.want);
    }
    // Without the user's file, one the data folder holds is read.
    std::filesystem::remove(own);
    env.writeFile(data / "crane_type_default.txt", "lattice\r\n");
    EXPECT_EQ(CraneTypeDefault(), "lattice");
    // Reading the data folder's file must not leave a user copy behind.
    EXPECT_FALSE(std::filesystem::exists(own));
}

TEST(MainMenuCommands, DefaultGroundColour) {
    test::TestEnv env;
    struct Case {
        std::int32_t color;
        std::int32_t r, g, b;
    };
    // Red sits in the lowest byte: 0x336699 splits into red 0x99, green 0x66 and blue 0x33, and
    // 204 is red alone. Black is the exception, since 0 is stored with red 1.
    const Case cases[] = {{0, 1, 0, 0}, {204, 204, 0, 0}, {0x336699, 0x99, 0x66, 0x33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        StoreDefaultGroundColor(c.color);
        auto& reg = AppRegistry();
        // A missing or non-numeric value turns into -1, which matches no expected part.
        EXPECT_EQ(reg.QueryValue(kDefaultsKey, "GroundColor_R").ToInt32().value_or(-1), c.r);
        EXPECT_EQ(reg.QueryValue(kDefaultsKey, "GroundColor_G").ToInt32().value_or(-1), c.g);
        EXPECT_EQ(reg.QueryValue(kDefaultsKey, "GroundColor_B").ToInt32().value_or(-1), c.b);
        EXPECT_EQ(programValues().load.GroundColorR, c.r);
    }
}

TEST(MainMenuCommands, ChangeOwnerName) {
    test::TestEnv env;
    prefs().OwnerName = "OLD";
    // No answer and an answer of blanks are both refused, and the old name stays.
    EXPECT_FALSE(ChangeOwnerName(std::nullopt));
    EXPECT_FALSE(ChangeOwnerName(std::string("   ")));
    EXPECT_EQ(prefs().OwnerName, "OLD");
    EXPECT_TRUE(ChangeOwnerName(std::string("Big \"Lift\" Ltd")));
    // Each double quote becomes two single quotes, both in memory and in the settings store.
    EXPECT_EQ(prefs().OwnerName, "Big ''Lift'' Ltd");
    EXPECT_EQ(AppRegistry().QueryValue(kDefaultsKey, "Owner Banner").ToText(), "Big ''Lift'' Ltd");
}

TEST_F(StartupFixture, FailedStepOffersTheRepairWhichEndsTheProgram) {
    // The phrase is set here because the prompt checked below must continue with it after the
    // error text and an empty line.
    SetPhraseVariable(1651, "If the problem persists, please contact support.");
    OpenLogFile("startup.txt", false);
    // No: logged, told, and start-up goes on.
    env.dialogs().answerButton(mb::No);
    EXPECT_FALSE(ReportMainMenuStartupError(host, AppError{53, "File not found: x.cfg"}));
    EXPECT_TRUE(app().ErrorReported);
    EXPECT_EQ(env.readLines(env.userDir() / "startup.txt").back(),
              "ERROR!!! File not found: x.cfg");
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].style, mb::YesNoCancel);
    // A search that may match only at position 0 tests how the prompt begins and leaves its ending
    // open.
    EXPECT_EQ(env.dialogs().shown[0].prompt.rfind("File not found: x.cfg\r\n\r\nIf the problem", 0),
              0u);
    EXPECT_FALSE(Called("exit"));
    // Yes: the reinstall through the package manager is said, and the end.
    env.dialogs().answerButton(mb::Yes);
    // The return value tells the caller whether the program is ending: false after No, true after
    // Yes.
    EXPECT_TRUE(ReportMainMenuStartupError(host, AppError{53, "File not found: x.cfg"}));
    EXPECT_EQ(env.dialogs().shown.back().title, "Kestrand Veltrano");
    EXPECT_TRUE(Called("exit"));
}
