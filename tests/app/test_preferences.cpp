/*
 * Checks how preferences travel between the settings store, the program's global state and a few
 * files in the user's folders. Most tests put values into the store, run the start through the
 * fixture, and then look at both the state in memory and what was written back, because
 * load_defaults ends with a save. Others change the state and call save_defaults themselves. The
 * default job specification, the one-time preferences file and the choice of project folder go
 * through the same start. The state is global, so the order of storing, starting and checking
 * matters in each test.
 */
#include "app/preferences.h"

#include "app/program_defaults.h"
#include "app/program_exit.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/view_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "print/title_block_editor.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/today_date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <vector>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

class Preferences : public ::testing::Test {
protected:
    // "Custom" is the text that must turn up as the custom language's name when none is stored.
    void SetUp() override {
        SetPhraseVariable(1199, "Custom");
        SetPhraseVariable(188, "Main Menu: ");
        app().EditionCode = 200;
    }
    // Reads the store directly, so a check sees what was written and not what the program holds in
    // memory.
    SettingValue stored(const char* name, const char* key = kDefaultsKey) {
        return CRegAPI().QueryValue(key, name);
    }
    // The type goes with the value: 4 for the numbers and 1 for the text in these tests.
    void store(const char* name, const SettingInput& value, std::int32_t type,
               const char* key = kDefaultsKey) {
        CRegAPI().SetKeyValue(key, name, value, type);
    }
    // A crane data folder D with a "user.inf", and D/Metric with one of its own.
    fs::path makeDataFolder(const std::string& owner = "ACME") {
        fs::path dir = env.root() / "cranes";
        UserInfFile inf;
        // The file holds the owner's name as codes, so it has to be encoded first.
        inf.nameCodes = EncodeOwnerName(owner);
        fs::create_directories(dir / "Metric");
        EXPECT_TRUE(WriteUserInf(dir / "user.inf", inf).ok());
        // The metric folder needs its own file because switching to metric units moves the data
        // folder there.
        EXPECT_TRUE(WriteUserInf(dir / "Metric" / "user.inf", inf).ok());
        return dir;
    }
    // The state is initialised first and the stored values are loaded over it. The other way
    // round, initialising would wipe what was just loaded.
    void start() {
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        load_defaults();
    }
    test::TestEnv env;
};

} // namespace

TEST_F(Preferences, FirstStartWritesBackTheDefaults) {
    start();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(env.dialogs().shown.empty()) << env.dialogs().shown.front().prompt;
    EXPECT_FALSE(ProgramEnded());

    struct Row {
        const char* name;
        SettingValue want;
        const char* key = kDefaultsKey;
    };
    // The values a start leaves behind in an empty store. Several are not the plain on or off they
    // seem: "Show Print Window" is 2 for shown, and "ShowCraneLetter" is 0 while the letter is
    // shown.
    const Row rows[] = {
        {"Show Print Window", 2},
        {"ShowGraphicalSearch", 2},
        {"Auto Fit To Page", 1},
        {"Auto Set Load Radius", 1},
        {"Show Jibs Preference", 0},
        {"Lattice Color", -1},
        {"Telescopic Color", -1},
        {"Sorting Order", 1},
        {"Sorting Min", 1},
        {"Sorting Max", 100},
        {"DrawIncrement", 1},
        {"Kestrand Pathname", ""},
        {"InfoBox FontName", ""},
        {"InfoBox FontSize", 10},
        {"InfoBox FontItalic", 0},
        {"InfoBox FontBold", 0},
        {"Printer Scale", "10"},
        {"LDXOffset", 4000},
        {"LDYOffset", 300},
        {"LDZOffset", 3276},
        {"Capacity Preference", 2},
        {"Digits", -1, kDimensionsKey},
        {"Num Titleblock Items", 5},
        {"English_Or_Metric", "ENGLISH"},
        {"Language Preference", 0},
        {"Capacity", 55, kQuickButtonKey},
        // Added by the closing save.
        {"ShowCraneLetter", 0},
        {"Owner Banner", ""},
        {"Project Path", SettingValue(DefaultProjectFolder().string())},
        {"TitleBlock_01_1", "1"},
        {"TitleBlock_02_1", "1"},
        {"TitleBlock_03_1", "0"},
        // The lift's own figures are on a first start's page: load radius,
        // boom length, load weight, capacity and the percentage of chart.
        {"TitleBlock_06_1", "1"},
        {"TitleBlock_07_1", "1"},
        {"TitleBlock_08_1", "0"},
        {"TitleBlock_12_1", "1"},
        {"TitleBlock_13_1", "1"},
        {"TitleBlock_19_1", "1"},
        {"TitleBlock_20_1", "0"},
        {"TitleBlock_01_3", "1"},
        {"TitleBlock_03_3", "13"},
        {"TitleBlock_20_3", "20"},
        {"TitleBlock_30_2", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stored(row.name, row.key), row.want);
    }
    EXPECT_EQ(stored("TitleBlock_02_2").ToText(), TodayMmDdYyyy());
    // Only its presence is checked; the scale itself is compared in memory further down.
    EXPECT_FALSE(stored("LDScale").ToText().empty());
    // These have defaults too, but a start does not write them, so they must stay absent from the
    // store.
    for (const char* absent :
         {"DontShowLatticeLines", "CustomLanguage", "UseCustomLanguage", "TitleMode",
          "LogoFilename", "PrintLogo", "ShowInfoBoxAsList", "HideInfoBox", "PrintDescription"}) {
        SCOPED_TRACE(absent);
        EXPECT_TRUE(stored(absent).IsNothing());
    }

    const auto& p = prefs();
    // The stored 0 means shown: the flag in memory is the reverse of the setting.
    EXPECT_TRUE(p.ShowCraneLetter);
    EXPECT_TRUE(p.ShowPrintArea);
    EXPECT_TRUE(p.ShowInfoBox);
    EXPECT_TRUE(p.PrintDescription);
    EXPECT_EQ(p.CustomLanguageName, "Custom");
    EXPECT_EQ(p.TitleMode, 0);
    EXPECT_EQ(p.OwnerName, "");
    EXPECT_EQ(p.ProjectDir, DefaultProjectFolder().string());
    EXPECT_DOUBLE_EQ(view().DrawingScale, kDefaultDrawingScale);
    EXPECT_EQ(printFonts().DrawingFontSize, 10);
    EXPECT_EQ(p.MetricUnits, 0);
}

TEST_F(Preferences, StoredValuesLoadAndSaveBack) {
    // Stored 1 hides the crane letter, so the flag below is expected to be false. "HideInfoBox"
    // turns its flag round in the same way.
    store("ShowCraneLetter", 1, 4);
    store("DontShowLatticeLines", 1, 4);
    store("PrintLogo", std::string("TRUE"), 1);
    store("HideInfoBox", std::string("TRUE"), 1);
    store("PrintDescription", std::string("FALSE"), 1);
    store("Show Print Window", 1, 4);
    store("Owner Banner", std::string("Big Lift Co"), 1);
    store("InfoBox FontName", std::string("DejaVu Sans"), 1);
    store("InfoBox FontSize", 12, 4);
    store("InfoBox FontBold", 1, 4);
    store("Printer Scale", std::string("20.5"), 1);
    store("LDScale", std::string("0.025"), 1);
    store("LDXOffset", 5000, 4);
    store("Num Titleblock Items", 3, 4);
    store("TitleBlock_05_1", std::string("1"), 1);
    store("Language Preference", 3, 4);
    start();

    const auto& p = prefs();
    EXPECT_FALSE(p.ShowCraneLetter);
    EXPECT_TRUE(p.HideLatticeLines);
    EXPECT_TRUE(p.PrintLogo);
    EXPECT_FALSE(p.ShowInfoBox);
    EXPECT_FALSE(p.PrintDescription);
    EXPECT_FALSE(p.ShowPrintArea);
    EXPECT_EQ(p.OwnerName, "Big Lift Co");
    EXPECT_EQ(printFonts().DrawingFontName, "DejaVu Sans");
    EXPECT_EQ(printFonts().DrawingFontSize, 12);
    EXPECT_TRUE(printFonts().DrawingFontBold);
    EXPECT_FALSE(printFonts().DrawingFontItalic);
    EXPECT_EQ(p.PrinterScale, 20.5f);
    // The scale passes through single precision on its way in, so the expected number is 0.025f
    // widened, which differs slightly from 0.025.
    EXPECT_DOUBLE_EQ(view().DrawingScale, static_cast<double>(0.025f));
    EXPECT_EQ(view().ViewOriginX, 5000.0f);
    EXPECT_EQ(p.NumTitleblockItems, 3);
    EXPECT_EQ(p.TitleBlockItems[5].shown, "1");
    EXPECT_EQ(p.TitleBlockItems[5].text, ""); // "_2" missing: empty text
    // The stored choice wins over the first start's items.
    for (int item : {6, 7, 12, 13, 19})
        EXPECT_NE(p.TitleBlockItems[item].shown, "1") << item;
    EXPECT_EQ(texts().UILanguage, 3);

    EXPECT_EQ(stored("ShowCraneLetter"), SettingValue(1));
    EXPECT_EQ(stored("Show Print Window"), SettingValue(1));
    // A true flag is saved as -1 whatever non-zero number was stored, so the 1 from above comes
    // back changed.
    EXPECT_EQ(stored("InfoBox FontBold"), SettingValue(-1));
    EXPECT_EQ(stored("Printer Scale"), SettingValue("20.5"));
    EXPECT_EQ(stored("Owner Banner"), SettingValue("Big Lift Co"));
    EXPECT_TRUE(stored("TitleBlock_01_1").IsNothing()); // row 37 was present
}

TEST_F(Preferences, ReadRulesOfSingleRows) {
    struct Case {
        const char* name;
        SettingInput value;
        std::int32_t type;
        SettingValue storedAfter;
    };
    // Each row stores one value and names what the closing save leaves. Lower-case "metric" is not
    // recognised and gives ENGLISH, a maximum of 1 is replaced by 100, and an italic setting of 7
    // counts as true and becomes -1.
    const Case cases[] = {
        {"English_Or_Metric", std::string("metric"), 1, "ENGLISH"},
        {"DrawIncrement", -5, 4, -1},
        {"Sorting Min", std::string("1.5"), 1, 2}, // saved rounded
        {"Sorting Max", 1, 4, 100},
        {"Lattice Color", 0, 4, -1},
        {"InfoBox FontItalic", 7, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new environment for each row, so that a value from the row before cannot affect this
        // one.
        test::TestEnv fresh;
        store(c.name, c.value, c.type);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        load_defaults();
        EXPECT_EQ(stored(c.name), c.storedAfter);
    }
}

TEST_F(Preferences, NegativeDrawIncrementStaysNoSnapping) {
    store("DrawIncrement", -5, 4);
    start();
    // In memory a negative increment is 0, and 0 is saved as -1.
    EXPECT_EQ(prefs().DrawIncrement, 0);
    EXPECT_EQ(stored("DrawIncrement"), SettingValue(-1));
    // The second start reads that -1 and must arrive at 0 again. If it fell back to the default of
    // 1 instead, snapping would return by itself.
    start();
    EXPECT_EQ(prefs().DrawIncrement, 0);
}

TEST_F(Preferences, MissingProjectFolderFallsBackToMyProjects) {
    // The path is stored but the folder does not exist. The fallback replaces it in the store as
    // well as in memory.
    store("Project Path", (env.root() / "gone").string(), 1);
    start();
    EXPECT_EQ(prefs().ProjectDir, DefaultProjectFolder().string());
    EXPECT_EQ(stored("Project Path"), SettingValue(DefaultProjectFolder().string()));

    // An existing folder is kept, so the fallback depends on the folder and not on the setting
    // being there.
    fs::create_directories(env.root() / "jobs");
    store("Project Path", (env.root() / "jobs").string(), 1);
    start();
    EXPECT_EQ(prefs().ProjectDir, (env.root() / "jobs").string());
}

// One "My Projects" folder, Veltrano4/My Projects of the documents folder,
// holds the user's projects and the program's own files (the hand-over job
// site, the default job specification). What earlier releases kept in the
// user data folder's "My Projects" is still read there: the user's projects
// (the program's own files there do not count) and the default job
// specification until one is saved in the new folder.
TEST_F(Preferences, OneMyProjectsFolderAndWhatEarlierReleasesKeptIsStillRead) {
    const fs::path documents = env.root() / "Documents";
    SetUserDocumentsFolder(documents);
    const fs::path projects = documents / "Veltrano4" / "My Projects";
    EXPECT_EQ(DefaultProjectFolder(), projects);
    EXPECT_EQ(MyProjectsFolder(), projects);
    EXPECT_EQ(HandOffJobFilePath(), projects / kHandOffJobFileName);
    EXPECT_EQ(DefaultJobSpecPath(), projects / "default_job.spc");

    // An earlier release's default job specification, with its own load height.
    const fs::path earlier = env.userDir() / "My Projects";
    fs::create_directories(earlier);
    // The hand-over file alone must not make the earlier folder count as one with projects; the
    // new folder is still expected after the start.
    std::ofstream(earlier / kHandOffJobFileName) << "x";
    jobSpec().LoadHeight = 37.0f;
    ASSERT_TRUE(WriteJobSpecFile(earlier / "default_job.spc", liftProject().Job,
                                 liftProject().SelectedCrane(), liftProject().Rigging)
                    .ok());
    // Cleared in memory after writing, so the 37 found after the start can only have come from the
    // earlier file.
    jobSpec().LoadHeight = 0.0f;
    start();
    EXPECT_EQ(prefs().ProjectDir, projects.string());
    EXPECT_TRUE(fs::is_directory(projects));
    EXPECT_EQ(jobSpec().LoadHeight, 37.0f);
    // Saved where the program keeps it now, the earlier file left as it was.
    save_defaults();
    EXPECT_TRUE(fs::exists(projects / "default_job.spc"));
    EXPECT_TRUE(fs::exists(earlier / "default_job.spc"));
    // With both files present, the new folder's file is the one to read from now on.
    EXPECT_EQ(DefaultJobSpecToRead(), projects / "default_job.spc");

    store("Project Path", std::string(), 1);
    // A real project, here with its extension in capitals, is what makes the earlier folder the
    // project folder.
    std::ofstream(earlier / "Bridge lift.PRJ") << "x";
    start();
    EXPECT_EQ(prefs().ProjectDir, earlier.string());
    // This folder is set outside the test environment, so it is cleared for the tests that follow.
    SetUserDocumentsFolder({});
}

// The documents folder as the desktop names it: the environment, else the
// user's user-dirs.dirs, else ~/Documents.
TEST(UserDocumentsFolder, AsTheDesktopNamesIt) {
    test::TestEnv env;
    const fs::path home = env.root() / "home";
    fs::create_directories(home / "cfg");
    // Keeps "not set" apart from "set to nothing", so that each variable can be put back exactly
    // as it was.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* n : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "VELTRANO_USER_DIR"}) {
        const char* v = std::getenv(n);
        // The text is copied at once, because the pointer from getenv may no longer hold after the
        // setenv calls below.
        saved.push_back({n, v ? v : "", v != nullptr});
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("VELTRANO_USER_DIR");
    EXPECT_TRUE(UserDocumentsFolder().empty()) << "a user data folder chosen by hand keeps all";
    // Without a user data folder chosen by hand, the search for the desktop's own documents folder
    // begins.
    SetUserDataFolder({});
    // No variable and no user-dirs.dirs yet, so the last resort applies.
    EXPECT_EQ(UserDocumentsFolder(), home / "Documents");
    // The comment and the desktop entry come first and must be passed over. $HOME in the value has
    // to be replaced, giving home/Dokumente.
    std::ofstream(home / "cfg" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(UserDocumentsFolder(), home / "Dokumente");
    // The variable wins although the file still names another folder.
    setenv("XDG_DOCUMENTS_DIR", "/srv/plans", 1);
    EXPECT_EQ(UserDocumentsFolder(), fs::path("/srv/plans"));
    for (const Saved& s : saved) {
        if (s.set)
            setenv(s.name, s.value.c_str(), 1);
        else
            unsetenv(s.name);
    }
}

// One unreadable value costs only itself: no reset of the other preferences,
// no message, and the stored ones are kept.
TEST_F(Preferences, BadValueFallsBackToItsOwnDefaultOnly) {
    store("Owner Banner", std::string("Keep Me"), 1);
    store("LDXOffset", 5000, 4);
    // Each bad value is mixed with good ones, so a reset of everything would show up as a lost
    // owner name, offset or title block text.
    store("Sorting Max", std::string("lots"), 1); // text where a number is read
    store("LDScale", std::string("wide"), 1);
    store("InfoBox FontSize", 100000, 4); // too large for the drawing font
    store("Num Titleblock Items", 2, 4);
    store("TitleBlock_02_2", std::string("Site 7"), 1);
    start();

    const auto& p = prefs();
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_EQ(p.MaxExcessCapacity, 100.0f);
    EXPECT_DOUBLE_EQ(view().DrawingScale, kDefaultDrawingScale);
    EXPECT_EQ(printFonts().DrawingFontSize, 10);
    EXPECT_EQ(p.OwnerName, "Keep Me");
    EXPECT_EQ(view().ViewOriginX, 5000.0f);
    EXPECT_EQ(p.NumTitleblockItems, 2);
    EXPECT_EQ(p.TitleBlockItems[2].text, "Site 7");
    EXPECT_EQ(stored("Owner Banner"), SettingValue("Keep Me"));
    EXPECT_EQ(stored("LDXOffset"), SettingValue(5000));
    // The closing save puts the default over the unreadable text, so the bad value is gone at the
    // next start.
    EXPECT_EQ(stored("Sorting Max"), SettingValue(100));
    EXPECT_EQ(stored("TitleBlock_02_2"), SettingValue("Site 7"));
}

TEST_F(Preferences, PreferencesFileSetsGermanAndMetricOnce) {
    fs::path data = makeDataFolder();
    store("Kestrand Pathname", data.string(), 1);
    // The first number is the language and the second the units: 2 and 1 here. This test and the
    // next spell the file's name in different letter case, and both must be found.
    env.writeUserFile("preferences.TXT", "2,1\r\n");
    start();

    EXPECT_EQ(texts().UILanguage, 2);
    EXPECT_EQ(prefs().MetricUnits, 1);
    EXPECT_DOUBLE_EQ(prefs().LengthFactor, 0.3048); // the metric command ran
    // The metric subfolder takes the data folder's place.
    EXPECT_EQ(craneData().DataDir, (data / "Metric").string());
    EXPECT_EQ(stored("Language Preference"), SettingValue(2));
    EXPECT_EQ(stored("English_Or_Metric"), SettingValue("METRIC"));
    // The file is used up. If it stayed, it would override the user's later choice at every start.
    EXPECT_FALSE(fs::exists(env.userDir() / "preferences.TXT"));
    EXPECT_FALSE(ProgramEnded());

    // Consumed: the next start keeps what the user has since chosen.
    store("Language Preference", 1, 4);
    start();
    EXPECT_EQ(texts().UILanguage, 1);
}

TEST_F(Preferences, PreferencesFileOnTwoLinesAndWithABadItem) {
    struct Case {
        const char* contents;
        int language;
        int metric;
    };
    // Line ends separate items as commas do, and a comma followed by a line end does not make an
    // empty item: "5,\r\n0" is 5 and 0. An unreadable language gives 0, and a missing second item
    // leaves the units at 0.
    const Case cases[] = {{"4\n0\n", 4, 0}, {"5,\r\n0", 5, 0}, {"x,0", 0, 0}, {"3", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        test::TestEnv fresh;
        fresh.writeUserFile("Preferences.txt", c.contents);
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        load_defaults();
        EXPECT_EQ(texts().UILanguage, c.language);
        EXPECT_EQ(prefs().MetricUnits, c.metric);
        EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "Language Preference"),
                  SettingValue(c.language));
        EXPECT_FALSE(fs::exists(fresh.userDir() / "Preferences.txt"));
    }
}

TEST_F(Preferences, SaveRoundsTheStoredIntegers) {
    start();
    auto& p = prefs();
    // Rounded to the nearest whole number when saved: 1.5 becomes 2, 250.4 becomes 250 and 3270.6
    // becomes 3271.
    p.MinExcessCapacity = 1.5f;
    p.MaxExcessCapacity = 250.4f;
    view().ViewOriginZ = 3270.6f;
    printFonts().InfoBoxFontItalic = true;
    view().DrawingScale = 0.0125;
    save_defaults();
    EXPECT_EQ(stored("Sorting Min"), SettingValue(2));
    EXPECT_EQ(stored("Sorting Max"), SettingValue(250));
    EXPECT_EQ(stored("LDZOffset"), SettingValue(3271));
    EXPECT_EQ(stored("InfoBox FontItalic"), SettingValue(-1));
    EXPECT_EQ(stored("LDScale"), SettingValue("0.0125"));

    // The state is reset so that the values below come from the store. The rounding shows: the
    // minimum went out as 1.5 and returns as 2.
    ResetPreferencesState();
    load_defaults();
    EXPECT_EQ(prefs().MinExcessCapacity, 2.0f);
    EXPECT_DOUBLE_EQ(view().DrawingScale, static_cast<double>(0.0125f));
    EXPECT_TRUE(printFonts().InfoBoxFontItalic);
}

// The default job specification is saved with the preferences at every
// start; a file that already holds it is left alone, a changed job replaces it.
TEST_F(Preferences, TheDefaultJobSpecificationIsWrittenOnlyWhenItChanges) {
    start();
    const fs::path spc = DefaultJobSpecPath();
    ASSERT_TRUE(fs::exists(spc));
    // A rewritten file is expected to be a new one put in the old one's place, so an unchanged
    // inode number means that nothing was written. A failed stat gives 0.
    const auto inode = [&spc] {
        struct stat st {};
        return ::stat(spc.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const ino_t first = inode();
    save_defaults();
    EXPECT_EQ(inode(), first);

    jobSpec().LoadHeight = 37.0f;
    // The changed load height makes the saved bytes differ, so the file has to be replaced.
    save_defaults();
    EXPECT_NE(inode(), first);
    // Cleared so that the 37 below is proved to be in the file.
    jobSpec().LoadHeight = 0.0f;
    ASSERT_TRUE(ReadJobSpecFile(spc, liftProject().Job, liftProject().SelectedCrane(),
                                liftProject().Rigging));
    EXPECT_EQ(jobSpec().LoadHeight, 37.0f);

    // A file cut short, or one that goes on past the job, is written again.
    const auto bytes = [&spc] { return ReadTextFile(spc).value_or(std::string()); };
    save_defaults();
    const std::string whole = bytes();
    // The first half alone, then the whole with an extra line. Both begin exactly like the right
    // file, so a comparison that stops at the shorter length would wrongly leave them alone.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), whole + "more\r\n"}) {
        SCOPED_TRACE(damaged.size());
        ASSERT_TRUE(WriteFileAtomic(spc, damaged));
        save_defaults();
        EXPECT_EQ(bytes(), whole);
    }
}

// At a first start there is no default job specification yet: the start-up
// log says nothing of it. One that is there and cannot be read is logged.
TEST_F(Preferences, OnlyADefaultJobSpecificationThatCannotBeReadIsLogged) {
    OpenLogFile("startup.txt", false);
    // Reads the log again at each call, so it can be used before and after a load.
    const auto logged = [this] {
        std::vector<std::string> out;
        for (const std::string& l : env.readLines(env.userDir() / "startup.txt"))
            if (l.find("Default job specification") != std::string::npos) out.push_back(l);
        return out;
    };
    ASSERT_FALSE(fs::exists(DefaultJobSpecPath()));
    start();
    EXPECT_TRUE(logged().empty());

    // The start above has saved a good file; this puts unreadable text over it.
    ASSERT_TRUE(WriteFileAtomic(DefaultJobSpecPath(), "not a job specification\r\n"));
    // Only the load is run, once, which is why exactly one line is expected.
    load_defaults();
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].rfind("Default job specification not read: ", 0), 0u);
}

TEST_F(Preferences, QuickButtonSetting) {
    // With nothing stored, loading gives 55 and also writes it.
    LoadQuickButtonSetting(prefs());
    EXPECT_EQ(prefs().CapacityQuickButton, 55);
    EXPECT_EQ(stored("Capacity", kQuickButtonKey), SettingValue(55));
    prefs().CapacityQuickButton = 56;
    SaveQuickButtonSetting(prefs());
    // Set to 0 so that the 56 read back must come from the store.
    prefs().CapacityQuickButton = 0;
    LoadQuickButtonSetting(prefs());
    EXPECT_EQ(prefs().CapacityQuickButton, 56);
}

TEST_F(Preferences, DefaultTitleBlockOrder) {
    ApplyDefaultTitleBlockOrder(prefs().TitleBlockItems);
    // The place of each item, indexed by item number; entry 0 is not checked. Item 3 goes to place
    // 13 and item 5 moves up to place 3. The numbers 1 to 30 each occur once, so no two items
    // share a place.
    const int want[] = {0,  1,  2,  13, 4,  3,  5,  6,  7,  8,  11, 12, 9,  10, 14, 15,
                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int i = 1; i <= kTitleBlockItemCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prefs().TitleBlockItems[i].order, std::to_string(want[i]));
    }
}

TEST_F(Preferences, SettingsThatCannotBeWrittenAreNotReported) {
    // Every write to the store fails, yet the start shows no message and the defaults still hold
    // in memory.
    env.settings().failWrites = true;
    start();
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_EQ(prefs().AutoFitToPage, 1);
}

// The settings that name configuration files are read with the others; none
// names a file unless its value does.
TEST_F(Preferences, TheConfigurationListsComeFromTheirSettings) {
    // A semicolon separates the names and the blank after it is dropped. The names keep their
    // letter case.
    store("Capped Pendant Configurations", std::string("tc130l.cfg; Other.cfg"), 1);
    store("Heavy Duty Jib Configurations", std::string("TC220.cfg"), 1);
    start();
    // Nothing was stored for this list, so it stays empty and does not borrow names from the other
    // two.
    EXPECT_TRUE(prefs().StrutlessGuyingConfigurations.empty());
    EXPECT_EQ(prefs().CappedPendantConfigurations,
              (std::vector<std::string>{"tc130l.cfg", "Other.cfg"}));
    EXPECT_EQ(prefs().HeavyDutyJibConfigurations, std::vector<std::string>{"TC220.cfg"});
}
