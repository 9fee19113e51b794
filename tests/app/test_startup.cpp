/*
 * Runs StartProgram against a fake main menu and checks the order of the steps, the window size,
 * the log and the handling of the command line. Registry values, files and the host's answers are
 * prepared before the call; afterwards the tests read the outcome, the shared state, "startup.txt"
 * and the recorded dialogs. A failed step is logged and reported while the start goes on, so
 * several tests check both the error and the steps after it. The switch file tests call their
 * readers directly and look at the lines added to "op_sys.txt".
 */
#include "app/startup.h"
#include "app/switch_files.h"
#include "app/unattended_dialogs.h"
#include "platform/folders.h"
#include "print/print_setup.h"
#include "print/unattended_print.h"
#include "settings/app_state.h"
#include "settings/reg_api.h"
#include "settings/web_links.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
// Stands in for the main window. The overrides, apart from Screen, append a text to calls, so one
// list shows both which steps ran and in which order.
struct FakeHost : StartupHost {
    // Left at its defaults, this leads to a window of 15360 by 11070, the same as the 1024x768 row
    // in the dimensions test.
    ScreenMetrics screen;
    std::vector<std::string> calls;
    // Set to false by a test that wants the main menu's own start to refuse, which makes
    // StartProgram return EndNow.
    bool startupOk = true;
    bool placedOverCurrent = false;
    ScreenMetrics Screen() override { return screen; }
    void TranslateMainMenuCaptions() override { calls.push_back("captions"); }
    void SizeMainMenu(std::int32_t w, std::int32_t h) override {
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    void PlaceMainMenu(bool over) override {
        placedOverCurrent = over;
        calls.push_back("place");
    }
    void MakeMainMenuCurrent() override { calls.push_back("current"); }
    bool MainMenuStartup() override {
        calls.push_back("startup");
        return startupOk;
    }
    void ShowMainMenu() override { calls.push_back("show"); }
};

const char* kDims = "Software\\Veltrano\\Dimensions";
} // namespace

TEST(Startup, WritesTheStartupLogStepsInOrder) {
    test::TestEnv env;
    FakeHost host;
    EXPECT_EQ(StartProgram(host, ""), StartOutcome::RunEventLoop);
    auto lines = env.readLines(env.userDir() / "startup.txt");
    // Guards the three indexes below and the begin() + 3 that follows them.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Error Log Started....");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].rfind("Log started: ", 0), 0u);
    // The first three lines are the log's heading, so the steps begin at index 3.
    std::vector<std::string> steps(lines.begin() + 3, lines.end());
    EXPECT_EQ(steps, (std::vector<std::string>{"CheckGraphics...", "UsePolygon...", "IgnoreNTPrint",
                                               "GetDimensions", "SetLabelsToEnglish",
                                               "TranslateCaptions", "frmMainMenu_startup..."}));
    // The window is sized and placed before its startup runs, and it is shown last, so a refused
    // startup never puts it on the screen.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"captions", "size 15360x11070", "place",
                                                    "current", "startup", "show"}));
    EXPECT_EQ(app().EditionCode, 200);
    EXPECT_EQ(app().ProgramVersion, 4.4f);
    EXPECT_EQ(texts().LanguageFilePaths[1], "\\Language\\Spanish.lng");
    EXPECT_FALSE(app().ErrorReported);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST(Startup, DimensionsAreWrittenWhenMissingAndKeptWhenStored) {
    struct Case {
        const char* name;
        ScreenMetrics screen;
        std::optional<std::int32_t> storedW, storedH;
        std::int32_t wantW, wantH;
        bool placedOverCurrent;
    };
    // Sizes are pixels times 15: 1024 gives 15360, and the height comes from the last number, 738
    // giving 11070. At exactly 640 pixels high the full height is taken instead, so 640 gives 9600
    // and not the 9000 of 600. The wide screen gives 57600, which a 16-bit integer could not hold.
    // Stored sizes replace all of this.
    const Case cases[] = {
        {"first start, 1024x768", {15, 15, 1024, 768, 738}, {}, {}, 15360, 11070, false},
        {"screen 640 pixels wide and tall enough",
         {15, 15, 640, 480, 450},
         {},
         {},
         9600,
         6750,
         true},
        {"screen exactly 640 pixels high", {15, 15, 800, 640, 600}, {}, {}, 12000, 9600, false},
        {"wide screen passes 32767 twips", {15, 15, 3840, 2160, 2120}, {}, {}, 57600, 31800, false},
        {"stored values are kept", {15, 15, 1024, 768, 738}, 9000, 7000, 9000, 7000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        CRegAPI reg;
        // Stored only when the row has a value; an empty one leaves the name missing, so that the
        // start has to write it.
        if (c.storedW) reg.SetKeyValue(kDims, "Width", *c.storedW, 4);
        if (c.storedH) reg.SetKeyValue(kDims, "Height", *c.storedH, 4);
        FakeHost host;
        host.screen = c.screen;
        StartProgram(host, "");
        EXPECT_EQ(app().MainWindowWidth, c.wantW);
        EXPECT_EQ(app().MainWindowHeight, c.wantH);
        // After the start the registry holds the size in use, whether it was just worked out or
        // had been stored before.
        EXPECT_EQ(reg.QueryValue(kDims, "Width"), SettingValue(c.wantW));
        EXPECT_EQ(reg.QueryValue(kDims, "Height"), SettingValue(c.wantH));
        EXPECT_EQ(host.placedOverCurrent, c.placedOverCurrent);
    }
}

TEST(Startup, FailedStepIsLoggedReportedAndStartGoesOn) {
    test::TestEnv env;
    CRegAPI reg;
    // Type 1 is text. The step that reads the dimensions expects a number, so this value makes
    // that one step fail.
    reg.SetKeyValue(kDims, "Width", std::string("wide"), 1); // no number
    FakeHost host;
    SetDefaultDialogTitle("stale"); // the start-up names the program itself
    EXPECT_EQ(StartProgram(host, ""), StartOutcome::RunEventLoop);
    auto lines = env.readLines(env.userDir() / "startup.txt");
    auto at = std::find(lines.begin(), lines.end(), "GetDimensions");
    ASSERT_NE(at, lines.end());
    // The error follows directly after the name of the step that failed, and the next step comes
    // right behind it, so the failure did not cut the sequence short.
    EXPECT_EQ((at + 1)->rfind("Error!!!  13 : ", 0), 0u);
    EXPECT_EQ(*(at + 2), "SetLabelsToEnglish");
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Kestrand Veltrano");
    // No support phone is set up: the sentence that would name one is left out.
    EXPECT_EQ(env.dialogs().shown[0].prompt.rfind("Error number 13 has occurred.", 0), 0u);
    EXPECT_EQ(env.dialogs().shown[0].prompt.find("555-0197"), std::string::npos);
    // The flag stays set for the rest of the run, although the outcome is still RunEventLoop.
    EXPECT_TRUE(app().ErrorReported);
    EXPECT_EQ(host.calls.back(), "show");
}

TEST(Startup, CommandLineRequestsReachTheProgramState) {
    {
        test::TestEnv env;
        FakeHost host;
        // A print request for this ".spc" file is over within StartProgram, whereas the ".prj"
        // file below needs the event loop and is handed on through the program state.
        EXPECT_EQ(StartProgram(host, "/pt Shop** /p/spec.spc"), StartOutcome::EndNow);
        EXPECT_TRUE(host.calls.empty()); // no window at all
    }
    {
        test::TestEnv env;
        FakeHost host;
        // The "**" ends the printer name: "Shop** /p/plan.prj" is split into the printer "Shop"
        // and the file "/p/plan.prj".
        EXPECT_EQ(StartProgram(host, "/pt Shop** /p/plan.prj"), StartOutcome::RunEventLoop);
        EXPECT_TRUE(app().PrintToMode);
        EXPECT_EQ(app().PrintToPrinter, "Shop");
        EXPECT_EQ(app().CommandLineFile, "/p/plan.prj");
    }
    {
        test::TestEnv env;
        FakeHost host;
        // A print run without "**" cannot print: it ends with status 1.
        EXPECT_EQ(StartProgram(host, "/pt Shop /p/plan.prj"), StartOutcome::EndNow);
        EXPECT_EQ(app().UnattendedExitStatus, unattended::BadCommandLine);
        // A request that could not be read leaves nothing half set: the print mode stays off and
        // the printer name empty.
        EXPECT_FALSE(app().PrintToMode);
        EXPECT_EQ(app().PrintToPrinter, "");
        EXPECT_TRUE(app().ErrorReported);
        auto lines = env.readLines(env.userDir() / "startup.txt");
        // Looks through the whole log for the start of the error line, so the test does not depend
        // on which step reports it.
        EXPECT_NE(
            std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("Error!!!  5 : ", 0) == 0; }),
            lines.end());
    }
}

TEST(Startup, MainMenuStartupMayEndTheProgram) {
    test::TestEnv env;
    FakeHost host;
    host.startupOk = false;
    EXPECT_EQ(StartProgram(host, ""), StartOutcome::EndNow);
    // The steps before it have run, but the window must not be shown once its startup has refused.
    EXPECT_NE(host.calls.back(), "show");
}

TEST(Startup, LanguagePreferenceIsReadFirst) {
    test::TestEnv env;
    CRegAPI reg;
    reg.SetKeyValue("Software\\Veltrano\\Defaults", "Language Preference", std::int32_t{2}, 4);
    FakeHost host;
    StartProgram(host, "");
    EXPECT_EQ(texts().UILanguage, 2);
    // The language number is taken over, yet the test supplies no language file and slot 183 still
    // holds its English text.
    EXPECT_EQ(UIText(183), "Error number ");
}

// "op_sys.txt" starts with one line for "polygon.txt": what it holds and
// what that does here; a first line that is no whole number is said so.
TEST(SwitchFiles, PolygonValuesAndOpSysLines) {
    // The value wanted is -1 both for a missing file and for a first line that is no number; a
    // whole number is returned as it stands, even one like 7.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::int16_t want;
        std::string line; // after "polygon.txt: "
    };
    const std::string without = " (filled shapes are drawn without an outline)";
    const std::string with = " (filled shapes are drawn with an outline of their colour)";
    // The note depends on the value: 1, 2 and 7 are described as drawn with an outline, 0 and -1
    // as drawn without one.
    const Case cases[] = {
        {"absent", std::nullopt, -1, "none in <program folder>" + without},
        {"one", std::string("1\r\n"), 1, "1" + with},
        {"two", std::string("2"), 2, "2" + with},
        {"zero", std::string("0"), 0, "0" + without},
        {"not a number", std::string("yes"), -1,
         "its first line \"yes\" is not a whole number" + without},
        {"other value", std::string("7"), 7, "7" + with},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        // Written with other capitals than the "polygon.txt" in the expected line, so the reader
        // has to find the file whatever its letter case.
        if (c.file) env.writeProgramFile("Polygon.TXT", *c.file);
        EXPECT_EQ(UsePolygon(), c.want);
        auto lines = env.readLines(env.userDir() / "op_sys.txt");
        ASSERT_EQ(lines.size(), 1u);
        std::string want = "polygon.txt: " + c.line;
        // The program folder belongs to this row's environment and is not known when the table is
        // built, so it is put in here. The 16 is the length of "<program folder>"; rows without
        // that mark stay as they are.
        if (auto at = want.find("<program folder>"); at != std::string::npos)
            want.replace(at, 16, ProgramFolder().string());
        EXPECT_EQ(lines[0], want);
        // Nothing of another system's settings. The program folder is a
        // temporary one whose random name may hold any two letters.
        std::string said = lines[0];
        if (auto at = said.find(ProgramFolder().string()); at != std::string::npos)
            said.erase(at, ProgramFolder().string().size());
        EXPECT_EQ(said.find("NT"), std::string::npos) << said;
    }
}

TEST(SwitchFiles, GraphicsDefAndOperatingSystem) {
    test::TestEnv env;
    EXPECT_FALSE(CheckGraphics());
    // The file is empty: its presence alone switches the result.
    env.writeProgramFile("GRAPHICS.def", "");
    EXPECT_TRUE(CheckGraphics());
    UsePolygon();
    std::string os = GetOperatingSystem();
    for (const char* windows : {"Windows 95", "Windows NT", "Windows 2000", "Windows XP"})
        EXPECT_NE(os, windows);
    EXPECT_EQ(os.rfind("Linux ", 0), 0u);
    auto lines = env.readLines(env.userDir() / "op_sys.txt");
    // UsePolygon wrote the first line and GetOperatingSystem the second; CheckGraphics adds none,
    // or the count would be higher.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("Operating system: " + os + " (", 0), 0u);

    // The window system, once the windows' platform has described it.
    SetWindowSystemDescription("xcb (DISPLAY=:1)");
    GetOperatingSystem();
    // The description outlives the call, so it is emptied again before other tests ask for the
    // operating system.
    SetWindowSystemDescription("");
    // Only the last line is compared, because this second call adds to the lines already in the
    // file.
    EXPECT_EQ(env.readLines(env.userDir() / "op_sys.txt").back(),
              "Window system: xcb (DISPLAY=:1)");
}

// "print.txt" gets one line: its value, and that the switch, which picks
// between two print dialogs of Windows NT, changes nothing here.
TEST(PrintSetup, PrintTxtFlag) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        bool flag;
        std::string line; // after "print.txt: "
    };
    const std::string nothing = " (the Windows NT print-setup switch; it changes nothing here)";
    // The note about the switch follows a value that is a number. A missing or malformed file gets
    // its own wording without the note and leaves the flag false.
    const Case cases[] = {
        {"absent", std::nullopt, false, "none in <program folder>"},
        {"one", std::string("1\r\n"), true, "1" + nothing},
        {"zero", std::string("0"), false, "0" + nothing},
        {"malformed", std::string("on"), false, "its first value \"on\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        if (c.file) env.writeProgramFile("print.txt", *c.file);
        ReadPrintSetupFlag();
        EXPECT_EQ(printState().g_IgnoreNTPrintSetup, c.flag);
        auto lines = env.readLines(env.userDir() / "op_sys.txt");
        ASSERT_EQ(lines.size(), 1u);
        std::string want = "print.txt: " + c.line;
        if (auto at = want.find("<program folder>"); at != std::string::npos)
            want.replace(at, 16, ProgramFolder().string());
        EXPECT_EQ(lines[0], want);
        // A malformed value is only written to the file; the user is not interrupted by a message.
        EXPECT_TRUE(env.dialogs().shown.empty());
    }
}

TEST(Startup, BadStoredValuesAndAnUnwritableUserFolderNeverStopTheStart) {
    struct Case {
        const char* name;
        std::optional<StoredValue> language;
        bool blockUserFolder;
    };
    // A StoredValue is a registry type followed by its raw bytes, so the first row is the text
    // "xy" with its closing zero. None of the three gives a usable language number.
    const Case cases[] = {
        {"language stored as text that is no number", StoredValue{1, {'x', 'y', 0}}, false},
        {"language stored as bytes", StoredValue{3, {1, 2}}, false},
        {"language of another type", StoredValue{7, {'a', 0, 0}}, false},
        {"user folder cannot be created", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        // Written straight to the settings store, because type and bytes must be chosen freely to
        // build values that do not fit.
        if (c.language)
            env.settings().Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults",
                                 "Language Preference", *c.language);
        // An ordinary file at the folder's path keeps the folder from being created. This has to
        // be in place before StartProgram, which writes its log there.
        if (c.blockUserFolder) {
            auto blocked = env.root() / "blocked";
            env.writeFile(blocked, "a file where the folder should be");
            SetUserDataFolder(blocked);
        }
        FakeHost host;
        EXPECT_EQ(StartProgram(host, ""), StartOutcome::RunEventLoop);
        // An unusable language value falls back to 0, the same as no value at all.
        EXPECT_EQ(texts().UILanguage, 0);
        EXPECT_EQ(host.calls.back(), "show");
        if (c.blockUserFolder) {
            // Told once, with the folder; the start goes on without logs.
            ASSERT_EQ(env.dialogs().shown.size(), 1u);
            EXPECT_EQ(env.dialogs().shown.front().title, "Logs not written");
            EXPECT_NE(env.dialogs().shown.front().prompt.find((env.root() / "blocked").string()),
                      std::string::npos);
        } else {
            EXPECT_TRUE(env.dialogs().shown.empty());
        }
    }
}

TEST(Startup, ReadsTheSupportPhoneSettingForTheTexts) {
    // The number made of digits and blanks is taken over as it stands. The text with letters and a
    // semicolon gives an empty phone, just as an empty setting does, and with no phone the error
    // message leaves out its support sentence.
    const std::pair<const char*, const char*> cases[] = {
        {"0800 123 456", "0800 123 456"}, {"", ""}, {"call; rm -rf", ""}};
    for (const auto& [setting, shown] : cases) {
        SCOPED_TRACE(setting);
        test::TestEnv env;
        CRegAPI().SetKeyValue(kLinksKey, "Support Phone", std::string(setting), 1);
        FakeHost host;
        StartProgram(host, "");
        EXPECT_EQ(texts().SupportPhone, shown);
    }
}
