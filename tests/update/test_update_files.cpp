// The update check's small files: version lists, download and runner lists,
// the data version and the update source.
#include "cranedata/crane_data_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/update_check.h"
#include "util/number_format.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
// gtest builds a new fixture for each test, so a test starts with its own UpdateState. env is
// declared first and so exists before the other members and outlives them; the paths below are
// made from it.
struct FilesFixture : ::testing::Test {
    test::TestEnv env;
    UpdateState check;
    fs::path downloads;
    // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test goes on with
    // an empty downloads path.
    void SetUp() override {
        auto made = EnsureDownloadsDir();
        ASSERT_TRUE(made) << made.error().description;
        downloads = made.value();
        // craneData() lives outside the fixture. Its folder is pointed below this test's root,
        // because ReadUpdateSource and ProxyIniExists look for their files there.
        craneData().DataDir = (env.root() / "data").string();
        fs::create_directories(craneData().DataDir);
    }
    // Replaces the whole file, which the case loops below rely on: each case sees its own list
    // only.
    void List(const std::string& text) { env.writeFile(downloads / kInstructionsFile, text); }
    std::vector<std::string> Log() { return env.readLines(UpdateLogPath()); }
};
} // namespace

TEST_F(FilesFixture, DownloadsFolderIsPrivateToTheUser) {
    EXPECT_EQ(downloads, env.userDir() / "Downloads");
    struct stat st {};
    ASSERT_EQ(::stat(downloads.c_str(), &st), 0);
    // The mask drops the file type bits that stat puts in st_mode. What is left must be read,
    // write and search for the owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(FilesFixture, NewestVersionIsTheLargest) {
    struct Case {
        const char* name;
        std::string list;
        float newest;
        const char* description;
    };
    // A list is made of line pairs, a version and then its description. An empty file gives 0,
    // while a reset or broken list gives -999. One bad pair spoils the whole list: 4.40, first,
    // 4.45 without a description yields -999, not 4.40.
    const Case cases[] = {
        {"in order", "4.40\r\nfirst\r\n4.45\r\nsecond\r\n4.50\r\nthird\r\n", 4.50f, "third"},
        {"4.50 before 4.45", "4.50\r\nlater\r\n4.45\r\nearlier\r\n", 4.50f, "later"},
        {"quoted fields", "\"4.45\"\r\n\"text > host/folder\"\r\n", 4.45f,
         "\"text > host/folder\""},
        {"a trailing blank line", "4.45\r\nspring\r\n\r\n", 4.45f, "spring"},
        {"an empty description", "4.45\r\n\r\n", 4.45f, ""},
        {"empty file", "", 0.0f, ""},
        {"reset state", "\"-999\"\r\n", -999.0f, ""},
        {"missing description", "4.40\r\nfirst\r\n4.45\r\n", -999.0f, ""},
        {"a version that is no number", "4.40\r\nfirst\r\nfour\r\nsecond\r\n", -999.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List(c.list);
        std::string pair;
        EXPECT_FLOAT_EQ(GetNewestVersion(check, pair, false), c.newest);
        // check is not renewed between cases, so the old text has to be replaced each time: after
        // "spring" the case with an empty description must leave "" behind.
        EXPECT_EQ(check.NewestDescription, c.description);
    }
    std::string pair;
    // A list that is not there counts as broken (-999), not as empty (0).
    fs::remove(downloads / kInstructionsFile);
    EXPECT_FLOAT_EQ(GetNewestVersion(check, pair, false), -999.0f);
}

TEST_F(FilesFixture, NewerVersionsAreSortedAscending) {
    struct Case {
        const char* name;
        std::string list;
        float installed;
        std::vector<float> newer;
    };
    // Element 0 is a filler of 0, so real versions start at index 1 and a size of 1 means nothing
    // newer. The installed version itself does not count: 4.40 over 4.40 gives {0}. A broken pair
    // at the end also drops the good pairs before it.
    const Case cases[] = {
        {"4.40, 4.45, 4.50 over 4.40",
         "4.40\r\na\r\n4.45\r\nb\r\n4.50\r\nc\r\n",
         4.40f,
         {0.0f, 4.45f, 4.50f}},
        {"4.50 before 4.45", "4.50\r\nc\r\n4.45\r\nb\r\n", 4.40f, {0.0f, 4.45f, 4.50f}},
        {"none newer", "4.40\r\na\r\n", 4.40f, {0.0f}},
        {"empty file", "", 0.0f, {0.0f}},
        {"reset state", "\"-999\"\r\n", 0.0f, {0.0f}},
        {"missing description after newer pairs", "4.45\r\nb\r\n4.50\r\n", 4.40f, {0.0f}},
        {"rounded to hundredths", "1.026\r\nx\r\n", 1.0f, {0.0f, 1.03f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List(c.list);
        GetAllNewerVersions(check, c.installed, false);
        // The vectors are compared with ==, so each version must be the very float of its
        // two-decimal literal: 1.026 has to come back as 1.03f, not as something near it.
        EXPECT_EQ(check.NewerVersions, c.newer);
        EXPECT_EQ(check.NewerDescriptions.size(), c.newer.size());
    }
    // The descriptions have to move with their versions when these are sorted: "c" stands first in
    // the file but belongs to 4.50, so it ends at index 2.
    List("4.50\r\nc\r\n4.45\r\nb\r\n");
    GetAllNewerVersions(check, 4.40f, false);
    EXPECT_EQ(check.NewerDescriptions, (std::vector<std::string>{"", "b", "c"}));
}

TEST_F(FilesFixture, VersionListReadersLogUnlessQuiet) {
    List("");
    std::string pair;
    // The quiet calls come first, while the log is still empty; after the loud ones an empty log
    // could no longer be expected.
    GetNewestVersion(check, pair, true);
    GetAllNewerVersions(check, 0, true);
    EXPECT_TRUE(Log().empty());
    GetNewestVersion(check, pair, false);
    GetAllNewerVersions(check, 0, false);
    auto log = Log();
    EXPECT_EQ(log, (std::vector<std::string>{"GetNewestVersion: File is Empty",
                                             "GetAllNewerVersions: File is Empty"}));
}

TEST_F(FilesFixture, VersionFileTextAndLocalPath) {
    struct Case {
        float version;
        const char* text;
    };
    // The text has two decimals, filled up with zeros: 4.5 gives 4_50. It is rounded, not cut:
    // 1.02f is stored slightly below 1.02 and must not become 1_01, and 0.995f carries over into
    // 1_00.
    const Case cases[] = {{4.45f, "4_45"},   {4.5f, "4_50"},  {4.0f, "4_00"},
                          {10.05f, "10_05"}, {1.02f, "1_02"}, {0.995f, "1_00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VersionFileText(c.version), c.text);
    }
    // Only the part after the last slash names the local file; a bare name gives the same path.
    EXPECT_EQ(LocalDownloadPath("https://host/Updates/a/DATA_4_45.tar.xz"),
              downloads / "DATA_4_45.tar.xz");
    EXPECT_EQ(LocalDownloadPath("DATA_4_45.tar.xz"), downloads / "DATA_4_45.tar.xz");
}

TEST_F(FilesFixture, DataVersionReadsEitherSeparatorInEitherLocale) {
    struct Case {
        const char* text;
        float version;
    };
    const Case cases[] = {{"4,45\r\n", 4.45f},
                          {"4.45\r\n", 4.45f},
                          {"  1.05  \r\n", 1.05f},
                          {"four\r\n", 0.0f},
                          {"", 0.0f}};
    for (const char* decimal : {".", ","}) {
        // Each round swaps both signs of the number locale, so in one of the two rounds the file's
        // separator differs from the locale's. 4,45 and 4.45 must read as 4.45 in both.
        SetNumberLocale({decimal, decimal[0] == '.' ? "," : "."});
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(decimal) + " " + c.text);
            env.writeUserFile(kDataVersionFile, c.text);
            EXPECT_FLOAT_EQ(GetDataVersion(), c.version);
        }
        // A missing file gives 0, as text that is no number does.
        fs::remove(env.userDir() / kDataVersionFile);
        EXPECT_EQ(GetDataVersion(), 0.0f);
    }
    // The number locale is not part of the fixture; without this call the "," of the last round
    // would stay set after the loop.
    ResetNumberLocale();
}

TEST_F(FilesFixture, UpdateSourceIsOnePlainName) {
    // No file has been written yet: a missing source gives the same "unknown" as a refused one.
    EXPECT_EQ(ReadUpdateSource(), "unknown");
    struct Case {
        const char* text;
        const char* source;
    };
    // Letters, digits, underscore and hyphen pass, with or without a line end. A slash, a blank
    // inside the name or an empty line turns the whole name into "unknown"; nothing is cut out to
    // make it fit.
    const Case cases[] = {{"brindle_2024\r\n", "brindle_2024"},
                          {"Custom-7", "Custom-7"},
                          {"../x\r\n", "unknown"},
                          {"a/b\r\n", "unknown"},
                          {"a b\r\n", "unknown"},
                          {"\r\n", "unknown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        env.writeFile(fs::path(craneData().DataDir) / "Updates.INI", c.text);
        EXPECT_EQ(ReadUpdateSource(), c.source);
    }
    auto log = Log();
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("not one plain folder name"), std::string::npos);
    EXPECT_FALSE(ProxyIniExists());
    // The text is no setting at all: that the file exists is enough.
    env.writeFile(fs::path(craneData().DataDir) / "PROXY.ini", "anything");
    EXPECT_TRUE(ProxyIniExists());
}

TEST_F(FilesFixture, DownloadAndRunnerLists) {
    ASSERT_TRUE(ResetInstructions());
    // The quoted -999 is the "reset state" that the version readers above take as no version.
    EXPECT_EQ(env.readLines(downloads / kInstructionsFile), std::vector<std::string>{"\"-999\""});
    ASSERT_TRUE(AddToDownloadList("https://host/u/DATA_1_02.tar.xz"));
    ASSERT_TRUE(AddToDownloadList("https://host/u/DATA_1_03.tar.xz"));
    // A quotation mark in the address is refused. The list read next shows that the refused
    // address left no entry.
    EXPECT_FALSE(AddToDownloadList("https://host/\"x"));
    auto read = ReadDownloadList();
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), (std::vector<std::string>{"https://host/u/DATA_1_02.tar.xz",
                                                      "https://host/u/DATA_1_03.tar.xz"}));
    DeleteDownloadList();
    DeleteDownloadList(); // no file: no error
    EXPECT_FALSE(fs::exists(downloads / kDownloadListFile));

    UpdateState& u = check;
    u.ExeListCount = 2;
    // Entry 0 is a filler, so ExeListCount is 2 for three elements. The entries hold full paths,
    // but the file gets the bare names.
    u.ExeListEntries = {"", (downloads / "DATA_1_02.tar.xz").string(),
                        (downloads / "DATA_1_03.tar.xz").string()};
    ASSERT_TRUE(WriteExeList(check));
    EXPECT_EQ(env.readLines(downloads / kExeListFile),
              (std::vector<std::string>{"DATA_1_02.tar.xz", "DATA_1_03.tar.xz"}));
    // Only the second entry is bad. A writer that replaced the file line by line would have left
    // one line by the time it failed.
    u.ExeListEntries[2] = (downloads / "bad name,x").string();
    EXPECT_FALSE(WriteExeList(check));
    // The list that was there stays whole.
    EXPECT_EQ(env.readLines(downloads / kExeListFile).size(), 2u);
}

TEST_F(FilesFixture, QuietLogStepChangesNothing) {
    std::string caption = "Working...";
    // The two functions read and set the local caption, so it must outlive the button.
    ProgressCaption button{[&] { return caption; }, [&](const std::string& s) { caption = s; }};
    ASSERT_TRUE(StartUpdateLog(button));
    auto before = Log();
    LogUpdateStep(true, &button, "quiet");
    EXPECT_EQ(Log(), before);
    LogUpdateStep(false, &button, "a step");
    EXPECT_EQ(Log().back(), "a step");
    // One loud step leaves phrase 1000 with a single dot. The call without a button below still
    // has to be accepted, but must not touch the caption.
    EXPECT_EQ(caption, UIText(1000) + ".");
    LogUpdateStep(false, nullptr, "no button");
    EXPECT_EQ(caption, UIText(1000) + ".");
}

TEST_F(FilesFixture, SkipMarker) {
    EXPECT_FALSE(AutoCheckSkipped());
    // The argument works against the name: false puts the marker in place, so that the automatic
    // check is skipped, and true takes it away.
    SetSkipAutoCheckMarker(false);
    EXPECT_TRUE(AutoCheckSkipped());
    SetSkipAutoCheckMarker(true);
    EXPECT_FALSE(AutoCheckSkipped());
}
