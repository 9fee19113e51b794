#include "platform/folders.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(LogFile, HeaderAppendAndCurrentLogRules) {
    test::TestEnv env;
    WriteLogLine("before any log"); // nothing written, nothing reported
    EXPECT_TRUE(fs::is_empty(env.userDir()));

    OpenLogFile("startup.txt", false);
    WriteLogLine("one");
    EXPECT_EQ(env.readLines(env.userDir() / "startup.txt"),
              (std::vector<std::string>{"Error Log Started....", "", "one"}));

    // A fresh log replaces the old one.
    OpenLogFile("startup.txt", false);
    WriteLogLine("two");
    EXPECT_EQ(env.readLines(env.userDir() / "startup.txt"),
              (std::vector<std::string>{"Error Log Started....", "", "two"}));

    // Append on a missing file creates nothing until the first line, and no header.
    OpenLogFile("NewCraneList.txt", true);
    EXPECT_FALSE(fs::exists(env.userDir() / "NewCraneList.txt"));
    WriteLogLine("crane");
    EXPECT_EQ(env.readLines(env.userDir() / "NewCraneList.txt"),
              (std::vector<std::string>{"crane"}));
    // The last opened log takes the later lines.
    EXPECT_EQ(env.readLines(env.userDir() / "startup.txt").back(), "two");
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST(LogFile, UnwritableFolderGivesOneMessageEach) {
    test::TestEnv env;
    auto blocked = env.root() / "blocked";
    env.writeFile(blocked, "a file where the folder should be");
    SetUserDataFolder(blocked);
    OpenLogFile("startup.txt", false);
    WriteLogLine("a");
    WriteLogLine("b");
    ASSERT_EQ(env.dialogs().shown.size(), 3u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Error creating log file");
    EXPECT_EQ(env.dialogs().shown[0].style, mb::Critical);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("An error occured creating the log file "),
              std::string::npos);
    EXPECT_EQ(env.dialogs().shown[1].title, "Error writing to log file");
    EXPECT_EQ(env.dialogs().shown[2].title, "Error writing to log file");
    EXPECT_NE(app().CurrentLogPath.find("startup.txt"), std::string::npos);
}
