#include "platform/folders.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

TEST(LogFile, AnUnwritableFolderIsToldOnceAndTheRunGoesOnWithoutLogs) {
    // The folder that cannot be made (a file stands in its place) and one
    // that cannot be written in: one message each run, naming the folder.
    struct Case {
        const char* name;
        bool fileInPlace;
    };
    for (const Case c : {Case{"a file in its place", true}, Case{"a read-only folder", false}}) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        const fs::path blocked = env.root() / "blocked";
        if (c.fileInPlace) {
            env.writeFile(blocked, "a file where the folder should be");
        } else {
            fs::create_directories(blocked);
            fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_exec);
        }
        SetUserDataFolder(blocked);
        OpenLogFile("startup.txt", false);
        WriteLogLine("a");
        WriteLogLine("b");
        OpenLogFile("NewCraneList.txt", false);
        OpenLogFile("NewCraneList.txt", true);
        WriteLogLine("c");
        if (!c.fileInPlace && ::geteuid() == 0) continue; // root writes anyway
        ASSERT_EQ(env.dialogs().shown.size(), 1u);
        const auto& told = env.dialogs().shown[0];
        EXPECT_EQ(told.title, "Logs not written");
        EXPECT_EQ(told.style, mb::Exclamation);
        EXPECT_NE(told.prompt.find("The log files cannot be written in the folder " +
                                   blocked.string() + "."),
                  std::string::npos)
            << told.prompt;
        EXPECT_NE(told.prompt.find("goes on without writing its logs"), std::string::npos);
        EXPECT_TRUE(app().CurrentLogPath.empty());
        if (!c.fileInPlace) {
            EXPECT_TRUE(fs::is_empty(blocked));
            fs::permissions(blocked, fs::perms::owner_all);
        }
    }
}
