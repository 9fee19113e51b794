/*
 * Runs the reading of the crane data folder and its "user.inf" against a throwaway environment,
 * with dialog answers queued before each call and the dialogs shown checked after it. The fixture
 * builds data folders on disk and clears the owner name and colours. The tests then set
 * craneData().DataDir, call read_user_info or a menu command, and compare the folder, the
 * preferences, the stored settings and the prompts. prefs() and craneData() are shared state that
 * the calls change in place, so the order of steps within a test matters. The owner name comes
 * from the stored preference first, then "user.txt", then "user.inf".
 */
#include "app/user_info.h"

#include "app/preferences.h"
#include "app/program_exit.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "platform/file_exists.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Lays out 16-bit values low byte first, the form in which "user.inf" holds its numbers: 300 is
// 0x012C and becomes the bytes 2C 01.
std::string bytesOf(std::initializer_list<std::int16_t> values) {
    std::string b;
    for (std::int16_t v : values) {
        // Going through the unsigned type gives negative values their two's complement bytes: -2
        // turns into 0xFFFE and is written FE FF.
        auto u = static_cast<std::uint16_t>(v);
        b += static_cast<char>(u & 0xFF);
        b += static_cast<char>(u >> 8);
    }
    return b;
}

// Gives each test its own environment and a known starting point. The owner name and the two crane
// colours are reset because read_user_info leaves values that are already set alone, so leftovers
// would hide what it reads.
class UserInfo : public ::testing::Test {
protected:
    void SetUp() override {
        // The phrases are given known texts here because the tests recognise a message by
        // comparing its prompt with UIText of the same number.
        SetPhraseVariable(188, "Main Menu: ");
        SetPhraseVariable(109,
                          "Could not find a valid 'user.inf' file.  Default directory not changed");
        SetPhraseVariable(195, "The user information file (config.cfg) is not valid ... (");
        SetPhraseVariable(196, ") is correct ...");
        SetPhraseVariable(1538, "Could not create directory.  Project directory remains: ");
        prefs().OwnerName.clear();
        // -1 stands for a colour that is not chosen yet, which lets the colour in "user.inf" take
        // its place. Any real RGB value here would be kept instead.
        prefs().LatticeCraneColor = -1;
        prefs().TelescopicCraneColor = -1;
    }
    // A data folder holding a "user.inf" for `owner`, with colours.
    fs::path dataFolder(const std::string& name, const std::string& owner = "ACME") {
        fs::path dir = env.root() / name;
        UserInfFile inf;
        inf.nameCodes = EncodeOwnerName(owner);
        inf.telescopicRgb = {10, 20, 30};
        inf.latticeRgb = {40, 50, 300}; // above 255 counts as 255
        fs::create_directories(dir);
        // EXPECT is needed here, because the fatal ASSERT macros of GoogleTest return without a
        // value and do not compile in a function that returns a path.
        EXPECT_TRUE(WriteUserInf(dir / "user.inf", inf).ok());
        return dir;
    }
    // Makes a folder that exists but holds no "user.inf", which is what the picker tests offer as
    // a wrong choice.
    fs::path emptyFolder(const std::string& name) {
        fs::create_directories(env.root() / name);
        return env.root() / name;
    }
    // Picks the prompts of one kind, "msgbox" or "folder", in the order shown. Indexes into the
    // result therefore count that kind alone and not the whole dialog log.
    std::vector<std::string> prompts(const std::string& kind) {
        std::vector<std::string> out;
        for (const auto& s : env.dialogs().shown)
            if (s.kind == kind) out.push_back(s.prompt);
        return out;
    }
    // GoogleTest builds a new fixture object for each test, so the folders, queued answers and
    // dialog log of one test do not reach the next.
    test::TestEnv env;
};

} // namespace

TEST_F(UserInfo, UserInfDecodesTheOwnerName) {
    struct Case {
        std::string bytes;
        const char* owner;
    };
    // The first value is the length N, followed by one code per character, each 255 minus the
    // Windows-1252 character: 'H' is 72 and is held as 183, 'A' is 65 and held as 190, 'T' is 84
    // and held as 171. A zero or negative length gives an empty name, and a length of 10 with two
    // codes gives just those two characters.
    const Case cases[] = {
        {bytesOf({3, 183, 190, 171, 1, 2, 3, 4, 5, 6, 0, 0}), "HAT"},
        {bytesOf({3, 183, 300, 171}), "HT"}, // codes outside 0..255 stand for nothing
        {bytesOf({10, 183, 190}), "HA"},     // N past the end stops there
        {bytesOf({0}), ""},
        {bytesOf({-2, 183}), ""},
        {bytesOf({1, 255 - 0xE9}), "\xC3\xA9"}, // Windows-1252 e-acute, held as UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        fs::path path = env.writeFile(env.root() / "inf" / "user.inf", c.bytes);
        auto file = ReadUserInf(path);
        ASSERT_TRUE(file.ok()) << file.error().description;
        EXPECT_EQ(DecodeOwnerName(file->nameCodes), c.owner);
    }
    // Twelve values fill the whole layout: the length 3, three name codes, three telescopic colour
    // parts, three lattice colour parts and two unused values. The colours are found by their
    // distance from the end of the name, so a wrong length would shift them.
    auto full = ReadUserInf(env.writeFile(env.root() / "inf" / "user.inf",
                                          bytesOf({3, 183, 190, 171, 1, 2, 3, 4, 5, 6, 7, 8})));
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->telescopicRgb, (std::array<std::int16_t, 3>{1, 2, 3}));
    EXPECT_EQ(full->latticeRgb, (std::array<std::int16_t, 3>{4, 5, 6}));
    EXPECT_EQ(full->unused, (std::array<std::int16_t, 2>{7, 8}));

    // A file without even a length is a failure and not an empty owner, unlike the file above that
    // holds a single 0. The error has to name the file.
    auto empty = ReadUserInf(env.writeFile(env.root() / "inf" / "user.inf", ""));
    ASSERT_FALSE(empty.ok());
    EXPECT_NE(empty.error().description.find("user.inf"), std::string::npos);
}

// Writes a file and reads it back, so that a change to the layout on one side alone shows up here.
TEST_F(UserInfo, WriterAndReaderAgree) {
    UserInfFile inf;
    inf.nameCodes = EncodeOwnerName("Crane Hire Ltd");
    inf.latticeRgb = {1, 2, 3};
    fs::path path = env.root() / "user.inf";
    ASSERT_TRUE(WriteUserInf(path, inf).ok());
    auto back = ReadUserInf(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(DecodeOwnerName(back->nameCodes), "Crane Hire Ltd");
    EXPECT_EQ(back->latticeRgb, inf.latticeRgb);
    // Two bytes of length, 14 characters of two bytes each, and eight closing values (three, three
    // and two) of two bytes each: 2 + 28 + 16 = 46 bytes.
    EXPECT_EQ(fs::file_size(path), 2u + 2u * 14u + 16u);
}

TEST_F(UserInfo, OwnerAndColoursFromTheDataFolder) {
    craneData().DataDir = dataFolder("cranes", "ACME").string();
    // One colour is set and the other left at -1, so a single call shows both cases: the set one
    // stays, the open one is filled from the file.
    prefs().TelescopicCraneColor = RGB(9, 9, 9); // chosen by the user: kept
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_EQ(prefs().OwnerName, "ACME");
    EXPECT_EQ(prefs().TelescopicCraneColor, RGB(9, 9, 9));
    // The file holds 300 for blue, which is limited to 255 before the colour is put together.
    EXPECT_EQ(prefs().LatticeCraneColor, RGB(40, 50, 255));
    EXPECT_EQ(MainMenuCaption(prefs().OwnerName), "Main Menu: ACME");
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST_F(UserInfo, StoredOwnerBannerWins) {
    craneData().DataDir = dataFolder("cranes", "ACME").string();
    env.writeUserFile("user.txt", "header\nFrom Text\n");
    // All three sources hold a different name here, so the result tells which one was used. A
    // stored name that is not empty ends the search.
    prefs().OwnerName = "Stored Name";
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_EQ(prefs().OwnerName, "Stored Name");
}

TEST_F(UserInfo, UserTxtSecondLineIsTheOwner) {
    craneData().DataDir = dataFolder("cranes", "ACME").string();
    // The mixed-case file name must still be found, and the carriage return of the line end must
    // not become part of the owner name.
    env.writeUserFile("User.TXT", "header\r\nFrom Text\r\n");
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_EQ(prefs().OwnerName, "From Text");
}

TEST_F(UserInfo, UserTxtShippedBesideTheProgram) {
    craneData().DataDir = dataFolder("cranes", "ACME").string();
    // No "user.txt" is written among the user's files here, so the copy in the program folder
    // supplies the name and still goes before "user.inf".
    env.writeProgramFile("user.txt", "header\nShipped Owner\n");
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_EQ(prefs().OwnerName, "Shipped Owner");
}

// A one-line "user.txt" is reported by its own name and the start goes on.
TEST_F(UserInfo, OneLineUserTxtDoesNotEndTheProgram) {
    craneData().DataDir = dataFolder("cranes", "ACME").string();
    fs::path txt = env.writeUserFile("user.txt", "only one line\n");
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_FALSE(ProgramEnded());
    auto shown = prompts("msgbox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(txt.string()), std::string::npos);
    // With no second line to take, the search falls through to the owner in "user.inf".
    EXPECT_EQ(prefs().OwnerName, "ACME");
}

TEST_F(UserInfo, UnreadableUserInfEndsWithTheFailureNamingIt) {
    fs::path dir = env.root() / "cranes";
    // The file is there but empty, so this is a failed read and not a missing file: no folder is
    // asked for, the call returns false and the program is marked as ended.
    env.writeFile(dir / "user.inf", "");
    craneData().DataDir = dir.string();
    EXPECT_FALSE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_TRUE(ProgramEnded());
    auto shown = prompts("msgbox");
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 can match at the start alone, so a result of 0 means that the prompt
    // begins with phrase 195.
    EXPECT_EQ(shown[0].rfind(UIText(195), 0), 0u);
    EXPECT_NE(shown[0].find((dir / "user.inf").string()), std::string::npos);
    EXPECT_EQ(shown[0].find("read_user_info"), std::string::npos); // no function names
    // The preferences were kept on the way out.
    EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "Kestrand Pathname"), SettingValue(dir.string()));
}

TEST_F(UserInfo, FirstStartPickingAValidFolder) {
    fs::path data = dataFolder("cranes", "ACME");
    env.dialogs().answerButton(mb::OK);
    // The picker's answer carries a trailing slash on purpose. It has to be gone from DataDir and
    // from the stored setting, or later comparisons of the folder would fail.
    env.dialogs().answerText(data.string() + "/");
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_EQ(craneData().DataDir, data.string());
    EXPECT_EQ(prefs().OwnerName, "ACME");
    EXPECT_EQ(prompts("folder").size(), 1u);
    // Before the picker, what the program needs, once.
    ASSERT_EQ(prompts("msgbox").size(), 1u);
    EXPECT_NE(prompts("msgbox")[0].find("holds the information file user.inf"), std::string::npos);
    EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "Kestrand Pathname"), SettingValue(data.string()));
}

TEST_F(UserInfo, FirstStartCancelledPickEndsTheProgram) {
    env.dialogs().answerButton(mb::OK);
    // An empty optional stands for a picker closed with Cancel, as opposed to a folder that was
    // chosen and turned out wrong.
    env.dialogs().answerText(std::nullopt);
    EXPECT_FALSE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_TRUE(ProgramEnded());
    // Only what the program needs was said; no question after the cancel.
    ASSERT_EQ(prompts("msgbox").size(), 1u);
    EXPECT_NE(prompts("msgbox")[0].find("Cancel ends the program"), std::string::npos);
}

TEST_F(UserInfo, FirstStartPickingAFolderWithoutUserInf) {
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText(emptyFolder("nothing").string());
    EXPECT_FALSE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_TRUE(ProgramEnded());
    auto shown = prompts("msgbox");
    // The three messages come in a fixed order: what the program needs, phrase 109 for the folder
    // without "user.inf", and the closing failure that starts with phrase 195.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], UIText(109));
    EXPECT_EQ(shown[2].rfind(UIText(195), 0), 0u);
    EXPECT_EQ(shown[2].find("read_user_info"), std::string::npos);
}

TEST_F(UserInfo, ThreeFailedPicksEndTheProgram) {
    // DataDir names a folder that exists but holds no "user.inf". The call then says so once and
    // allows three picks, each wrong one followed by phrase 109, which makes four message boxes
    // and three pickers.
    craneData().DataDir = emptyFolder("stale").string();
    env.dialogs().answerButton(mb::OK);
    for (int i = 0; i < 3; ++i) {
        env.dialogs().answerText(emptyFolder("bad" + std::to_string(i)).string());
        env.dialogs().answerButton(mb::OK); // "no user.inf there"
    }
    EXPECT_FALSE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(prompts("folder").size(), 3u);
    auto shown = prompts("msgbox");
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NE(shown[0].find("stale holds no user.inf"), std::string::npos);
    // The first message is about the stored folder and was checked above, so the comparison starts
    // at the second.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()),
              std::vector<std::string>(3, UIText(109)));
}

// A wrong pick is no end in itself: the picker opens again, and the second answer becomes the data
// folder.
TEST_F(UserInfo, SecondPickFindsTheFolder) {
    craneData().DataDir = emptyFolder("stale").string();
    fs::path good = dataFolder("good", "ACME");
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText(emptyFolder("bad").string());
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText(good.string());
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(craneData().DataDir, good.string());
    EXPECT_EQ(prompts("folder").size(), 2u);
}

TEST_F(UserInfo, UnitsMoveBetweenAFolderAndItsMetricFolder) {
    fs::path d = dataFolder("cranes", "ACME");
    // The metric data is a data folder of its own below the English one, with its own "user.inf".
    // The unit commands move DataDir between the two.
    dataFolder("cranes/Metric", "ACME METRIC");
    craneData().DataDir = d.string();

    ASSERT_TRUE(MMmnuMetric_Click(prefs(), craneData().DataDir));
    EXPECT_EQ(craneData().DataDir, (d / "Metric").string());
    EXPECT_EQ(prefs().MetricUnits, 1);
    // The factors turn English values into metric ones: 0.3048 metres to the foot and 0.0004536
    // metric tons to the pound. Back in English units the length factor is 1.
    EXPECT_DOUBLE_EQ(prefs().LengthFactor, 0.3048);
    EXPECT_DOUBLE_EQ(prefs().WeightFactor, 0.0004536);
    EXPECT_TRUE(prefs().UnitsChanged);
    EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "English_Or_Metric"), SettingValue("METRIC"));

    // The command must notice that it already stands in the Metric folder. Adding the name again
    // would lead to "Metric/Metric", which does not exist.
    ASSERT_TRUE(MMmnuMetric_Click(prefs(), craneData().DataDir)); // already in Metric: unchanged
    EXPECT_EQ(craneData().DataDir, (d / "Metric").string());

    ASSERT_TRUE(MMmnuEnglish_Click(prefs(), craneData().DataDir));
    EXPECT_EQ(craneData().DataDir, d.string());
    EXPECT_EQ(prefs().MetricUnits, 0);
    EXPECT_DOUBLE_EQ(prefs().LengthFactor, 1.0);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST_F(UserInfo, EnglishKeepsMetricFolderWhenTheParentIsNoDataFolder) {
    // The folder "cranes" exists as the parent but has no "user.inf" itself. The command still
    // succeeds and keeps the Metric folder, so DataDir does not end up on a folder without data.
    fs::path metric = dataFolder("cranes/Metric", "M");
    craneData().DataDir = metric.string();
    ASSERT_TRUE(MMmnuEnglish_Click(prefs(), craneData().DataDir));
    EXPECT_EQ(craneData().DataDir, metric.string());
}

TEST_F(UserInfo, DefaultDirectoryInMetricLooksInTheMetricFolder) {
    fs::path d = dataFolder("cranes", "ACME");
    dataFolder("cranes/Metric", "ACME METRIC");
    craneData().DataDir = d.string();
    // This first read puts "ACME" into the preferences. Since a stored name normally wins, "ACME
    // METRIC" can appear below only if the command clears the name before it reads the new folder.
    ASSERT_TRUE(read_user_info(prefs(), craneData().DataDir));
    prefs().MetricUnits = 1;
    SetMainMenuVisibleQuery([] { return true; });
    // The folder picked is the parent, and the command goes on to its Metric folder because
    // MetricUnits is 1.
    env.dialogs().answerText(d.string() + "/");
    ASSERT_TRUE(MMmnuDefaultDir_Click(prefs(), craneData().DataDir));
    EXPECT_EQ(craneData().DataDir, (d / "Metric").string());
    EXPECT_EQ(prefs().OwnerName, "ACME METRIC"); // cleared and read from the new folder
    EXPECT_EQ(MainMenuCaption(prefs().OwnerName), "Main Menu: ACME METRIC");
}

TEST_F(UserInfo, DefaultDirectoryCancelledOnTheMainMenuChangesNothing) {
    fs::path d = dataFolder("cranes", "ACME");
    craneData().DataDir = d.string();
    // The query tells the command that the main menu is showing. Cancel then means to leave things
    // as they are, where the same Cancel on a first start ends the program.
    SetMainMenuVisibleQuery([] { return true; });
    env.dialogs().answerText(std::nullopt);
    EXPECT_TRUE(MMmnuDefaultDir_Click(prefs(), craneData().DataDir));
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(craneData().DataDir, d.string());
}

TEST_F(UserInfo, ACraneDataFolderRemovedWhileRunningIsSaidMissingAndAnotherOffered) {
    fs::path d = dataFolder("cranes", "ACME");
    fs::path other = dataFolder("other", "OTHER CO");
    craneData().DataDir = d.string();
    SetMainMenuVisibleQuery([] { return true; });
    ASSERT_TRUE(CraneDataFolderAtHand()); // there: nothing said
    EXPECT_TRUE(env.dialogs().shown.empty());

    fs::remove_all(d);
    // Declined: nothing opens, the folder stays as it was.
    env.dialogs().answerButton(mb::No);
    EXPECT_FALSE(CraneDataFolderAtHand());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    // A reference into the dialog log, valid until the log is cleared below.
    const auto& told = env.dialogs().shown[0];
    EXPECT_EQ(told.title, "Crane data folder missing");
    EXPECT_NE(told.prompt.find("The crane data folder " + d.string() + " is missing"),
              std::string::npos)
        << told.prompt;
    EXPECT_NE(told.prompt.find("Choose another crane data folder?"), std::string::npos);
    EXPECT_EQ(craneData().DataDir, d.string());

    // Said once in one user action: the command again, and a reader that
    // meets a file of the folder, say nothing more.
    env.dialogs().shown.clear();
    EXPECT_FALSE(CraneDataFolderAtHand());
    ShowDataMessage(InvalidCraneFileMessage("LC100.cfg"), "The file is not in the folder.");
    EXPECT_TRUE(env.dialogs().shown.empty());

    // Taken, at the next user action: the picker, and the other folder's owner.
    NoteUserAction();
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerText(other.string());
    EXPECT_TRUE(CraneDataFolderAtHand());
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[1].kind, "folder");
    EXPECT_EQ(craneData().DataDir, other.string());
    EXPECT_EQ(prefs().OwnerName, "OTHER CO");
    EXPECT_FALSE(ProgramEnded());
}

TEST_F(UserInfo, ProjectDirectoryCommands) {
    fs::path d = dataFolder("cranes");
    craneData().DataDir = d.string();
    // Starts from a folder that differs from both targets, so each command has to make a real
    // change.
    prefs().ProjectDir = emptyFolder("old").string();

    MMmnuProjectDirDATA_Click(prefs(), craneData().DataDir);
    EXPECT_EQ(prefs().ProjectDir, (d / "My Projects").string());
    EXPECT_TRUE(fs::is_directory(d / "My Projects"));

    MMmnuProjectDirAPP_Click(prefs());
    EXPECT_EQ(prefs().ProjectDir, DefaultProjectFolder().string());
    EXPECT_EQ(CRegAPI().QueryValue(kDefaultsKey, "Project Path"),
              SettingValue(DefaultProjectFolder().string()));

    SetMainMenuVisibleQuery([] { return true; });
    // Neither "no" nor "such" exists, so the folder cannot be made. The command reports it with
    // the project folder that stays in force and leaves the preference unchanged.
    env.dialogs().answerText((env.root() / "no" / "such" / "place").string());
    MMmnuProjectDirCUSTOM_Click(prefs());
    EXPECT_EQ(prefs().ProjectDir, DefaultProjectFolder().string());
    auto shown = prompts("msgbox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], UIText(1538) + DefaultProjectFolder().string());

    env.dialogs().answerText(std::nullopt);
    MMmnuProjectDirCUSTOM_Click(prefs());
    EXPECT_EQ(prefs().ProjectDir, DefaultProjectFolder().string());
}

TEST_F(UserInfo, FileChecks) {
    fs::path d = dataFolder("cranes");
    craneData().DataDir = d.string();
    env.writeFile(d / "V.310", "");
    fs::path file = env.writeFile(d / "Crane1.CFG", "x");

    EXPECT_TRUE(FolderExists(d.string()));
    EXPECT_TRUE(FolderExists(file.string())); // a file counts too
    EXPECT_FALSE(FolderExists((d / "nope").string()));
    EXPECT_FALSE(FolderExists(""));
    // The name is looked up in the data folder without regard to case. A name with a folder part
    // or a wildcard is refused, even where a matching file exists.
    EXPECT_TRUE(DataFileExists("crane1.cfg"));
    EXPECT_FALSE(DataFileExists("cranes/crane1.cfg"));
    EXPECT_FALSE(DataFileExists("*.cfg"));
    EXPECT_TRUE(FileExists((d / "CRANE1.cfg").string()));
    EXPECT_FALSE(FileExists((d / "*.cfg").string()));
    EXPECT_FALSE(FileExists(d.string())); // a folder is no file
    EXPECT_TRUE(HasV310Marker());
}

TEST_F(UserInfo, FirstStartOffersTheSampleDataInstalledWithTheProgram) {
    // The sample folder installed below the program folder.
    unsetenv("VELTRANO_SAMPLE_DATA");
    fs::path sample = env.programDir() / "sample-data";
    fs::create_directories(sample);
    WriteUserInf(sample / "user.inf", UserInfFile{EncodeOwnerName("Sample Crane Data (invented)")});
    struct Case {
        int answer;
        bool tookSample;
    };
    // Yes takes the sample folder without opening a picker. No leads to the picker, and the Cancel
    // queued for it makes the call return false.
    for (const Case c : {Case{mb::Yes, true}, Case{mb::No, false}}) {
        SCOPED_TRACE(c.answer);
        // The first round leaves a chosen folder and its owner behind. The second must look like a
        // first start again, or the question would not come up.
        ResetPreferencesState();
        craneData().DataDir.clear();
        env.dialogs().shown.clear();
        env.dialogs().answerButton(c.answer);
        env.dialogs().answerText(std::nullopt); // the picker, when it comes, is cancelled
        EXPECT_EQ(read_user_info(prefs(), craneData().DataDir), c.tookSample);
        auto shown = prompts("msgbox");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("No crane data folder has been chosen yet"), std::string::npos);
        EXPECT_NE(shown[0].find(fs::absolute(sample).string()), std::string::npos);
        EXPECT_NE(shown[0].find("invented"), std::string::npos);
        EXPECT_EQ(prompts("folder").size(), c.tookSample ? 0u : 1u);
        if (c.tookSample) {
            EXPECT_EQ(craneData().DataDir, fs::absolute(sample).string());
        }
    }
}
