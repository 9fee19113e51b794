/*
 * Checks what the program settles before or around its start-up on Linux: switches that print a
 * text and end, the folder holding its own files, wording that suits the platform, and the account
 * name for the acceptance log. CheckInfoSwitches only returns an outcome, so text, exit status and
 * output stream can be compared without starting a process. The folder rule is tested on directory
 * trees built below TestEnv's user folder.
 */
#include "app/acceptance_log.h"
#include "app/info_switches.h"
#include "platform/folders.h"
#include "support/test_env.h"
#include "text/builtin_tables.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <unistd.h>

using namespace veltrano;

TEST(InfoSwitches, HelpAndVersionEndAtOnceUnknownSwitchesWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        bool endNow;
        int exitCode;
        const char* textHas;
    };
    // A switch counts at any position, as in "site.job --version". Single-dash words need care,
    // since -x is refused while -platform and its value must pass through.
    const Case cases[] = {
        {{}, false, 0, ""},
        {{"--help"}, true, 0, "Usage: veltrano4"},
        {{"-h"}, true, 0, "--version"},
        {{"--version"}, true, 0, "Veltrano4 4.4"},
        {{"site.job", "--version"}, true, 0, "Veltrano4 4.4"},
        {{"--frobnicate"}, true, 2, "unknown option \"--frobnicate\""},
        {{"-x"}, true, 2, "veltrano4 --help"},
        // The program's own forms and Qt's options go on to start-up.
        {{"/home/ann/My", "Projects/lift.prj"}, false, 0, ""},
        {{"/pt", "Office", "Laser**/tmp/a.prj"}, false, 0, ""},
        {{"-platform", "offscreen", "site.job"}, false, 0, ""},
        {{"--platform=offscreen"}, false, 0, ""},
        {{"-style", "Fusion", "-reverse"}, false, 0, ""},
        // The value of a Qt option is never read as a switch of its own.
        {{"-display", "-weird-display-name"}, false, 0, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const InfoSwitchOutcome out = CheckInfoSwitches(c.args);
        EXPECT_EQ(out.endNow, c.endNow);
        EXPECT_EQ(out.exitCode, c.exitCode);
        EXPECT_EQ(out.toErrorOutput, c.exitCode != 0);
        // An empty textHas is found in every text, so the cases that go on to start-up check
        // nothing here.
        EXPECT_NE(out.text.find(c.textHas), std::string::npos) << out.text;
    }
}

TEST(ProgramFolderRule, BesideTheBinaryInABuildElseTheInstalledShareFolder) {
    test::TestEnv env;
    const fs::path root = env.userDir() / "prefix";
    // The Language folder decides. build/bin has one beside the binary and is used itself; usr/bin
    // has none, so usr/share/veltrano4 is taken; bare has neither and falls back to the binary's
    // folder.
    fs::create_directories(root / "build" / "bin" / "Language");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "veltrano4" / "Language");
    fs::create_directories(root / "bare" / "bin");
    EXPECT_EQ(ProgramFolderFor(root / "build" / "bin"), root / "build" / "bin");
    EXPECT_EQ(ProgramFolderFor(root / "usr" / "bin"), root / "usr" / "share" / "veltrano4");
    EXPECT_EQ(ProgramFolderFor(root / "bare" / "bin"), root / "bare" / "bin");
}

TEST(LinuxWords, NoInterfaceTextAsksForWhatALinuxMachineDoesNotHave) {
    SetLabelsToEnglish();
    // Slots count from 1 up to and including kTextSlotCount. The search is case-sensitive and
    // covers the English texts set above.
    for (int slot = 1; slot <= kTextSlotCount; ++slot) {
        const std::string text = UIText(slot);
        SCOPED_TRACE(slot);
        for (const char* word :
             {"diskette", "CD-ROM", "DLL", ".exe", "config.cfg) exists", "working directory"})
            EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
}

TEST(LinuxWords, TheAcceptanceLogNamesTheLoginAccount) {
    // The expected name comes from the account database by user id, so an altered USER variable
    // cannot change what the log must show.
    const passwd* me = getpwuid(getuid());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(CurrentUserName(), me->pw_name);
}
