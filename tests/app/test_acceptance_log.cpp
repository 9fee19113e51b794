/*
 * Checks the record kept when a user agrees to a start screen's disclaimer. AcceptanceLine builds
 * the sentence from values handed to it, so its wording can be compared with fixed names, dates
 * and times. AppendAcceptanceLine supplies the current values and adds the line to the file at
 * AcceptanceLogPath. That path follows the user data folder, which TestEnv points at a test
 * folder, so env has to exist before the first append.
 */
#include "app/acceptance_log.h"
#include "platform/folders.h"
#include "settings/app_state.h"
#include "support/test_env.h"
#include "util/program_version.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace veltrano;

TEST(AcceptanceLog, LineShapeOfEachStartScreen) {
    EXPECT_EQ(AcceptanceLine(StartScreenKind::Kestrand, "jo", "12/16/2026", "3:04:05 PM", "4.4.2"),
              "User jo accepted the Kestrand Veltrano version 4.4.2 disclaimer on 12/16/2026 at "
              "3:04:05 PM");
    // Date and time pass through as text: 1/2/2027 gets no zero padding.
    EXPECT_EQ(AcceptanceLine(StartScreenKind::Brindle, "jo", "1/2/2027", "9:00:00 AM", "4.4.2"),
              "User jo accepted the QRDX version 4.4.2 disclaimer on 1/2/2027 at 9:00:00 AM");
    // No user name: two blanks follow the word User.
    EXPECT_EQ(AcceptanceLine(StartScreenKind::Kestrand, "", "d", "t", "4.4.2").substr(0, 15),
              "User  accepted ");
}

TEST(AcceptanceLog, AppendsOneLinePerAgreementInTheUserDataFolder) {
    test::TestEnv env;
    app().ProgramVersion = 4.4f;
    ASSERT_TRUE(AppendAcceptanceLine(StartScreenKind::Kestrand));
    ASSERT_TRUE(AppendAcceptanceLine(StartScreenKind::Brindle));
    EXPECT_EQ(AcceptanceLogPath(), env.userDir() / "QRDX Accept.log");
    auto lines = env.readLines(env.userDir() / "QRDX Accept.log");
    ASSERT_EQ(lines.size(), 2u);
    // Both name the program's one version, the build's.
    const std::string v = ProgramVersionText();
    EXPECT_NE(lines[0].find(" accepted the Kestrand Veltrano version " + v + " disclaimer on "),
              std::string::npos);
    EXPECT_NE(lines[1].find(" accepted the QRDX version " + v + " disclaimer on "),
              std::string::npos);
    // Binary mode keeps the carriage return visible to the check below. The two lines found above
    // guarantee that raw.size() - 2 does not wrap.
    std::ifstream in(env.userDir() / "QRDX Accept.log", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
}

TEST(AcceptanceLog, AFolderThatCannotBeWrittenIsReportedWithItsPath) {
    test::TestEnv env;
    // A file where the folder should be: nothing can be created below it.
    env.writeFile(env.root() / "blocked", "x");
    SetUserDataFolder(env.root() / "blocked" / "user");
    Status s = AppendAcceptanceLine(StartScreenKind::Kestrand);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("QRDX Accept.log"), std::string::npos);
}
