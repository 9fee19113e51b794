/*
 * Checks when an outside program is started and what the user is told when it is not. Each test
 * runs with a recording port in place, so a start shows up as a stored request. The tests compare
 * those requests with the dialogs that the test environment keeps. The update check is run here
 * only without a server.
 */
#include "platform/outside_port.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/outside_programs.h"
#include "update/update_check.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
struct OutsideFixture : ::testing::Test {
    test::TestEnv env;
    // Does not own the port; it is valid until TearDown replaces the port.
    RecordingOutsidePort* port = nullptr;
    void SetUp() override {
        auto p = std::make_unique<RecordingOutsidePort>();
        // The address is taken before the move, which leaves p empty.
        port = p.get();
        setOutsidePort(std::move(p));
    }
    void TearDown() override { setOutsidePort(nullptr); }
    void Configure(OutsideProgram program, const std::string& path) {
        AppRegistry().SetKeyValue(kOutsideProgramsKey, OutsideProgramValueName(program), path, 1);
    }
};
} // namespace

TEST_F(OutsideFixture, OnlyAConfiguredExistingProgramIsStartedWithItsArguments) {
    struct Case {
        const char* name;
        std::string stored;
        bool started;
        const char* mentions;
    };
    fs::path real = env.writeProgramFile("helper.bin", "#!");
    const Case cases[] = {
        {"not set up", "", false, "Update Client"},
        {"a relative name is never searched for", "helper.bin", false, "helper.bin"},
        {"a missing file", (env.root() / "gone").string(), false, "gone"},
        {"a folder", env.root().string(), false, "not a program file"},
        {"the configured program", real.string(), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one port, so earlier requests must not count for this one.
        port->requests.clear();
        Configure(OutsideProgram::UpdateClient, c.stored);
        Status s = StartOutsideProgram(OutsideProgram::UpdateClient, {"/regserver"});
        EXPECT_EQ(bool(s), c.started);
        if (c.started) {
            ASSERT_EQ(port->requests.size(), 1u);
            EXPECT_EQ(port->requests[0].target, real.string());
            EXPECT_EQ(port->requests[0].args, std::vector<std::string>{"/regserver"});
        } else {
            EXPECT_TRUE(port->requests.empty());
            // Only a refusal carries an error to read, and its text must name the cause.
            EXPECT_NE(s.error().description.find(c.mentions), std::string::npos)
                << s.error().description;
        }
    }
}

TEST_F(OutsideFixture, ClientInstallerAndTransferHelperRepairStartNothing) {
    RunClientInstaller();
    RepairTransferHelper();
    // Two calls but a single message: one of them stays silent.
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("package manager"), std::string::npos);
    EXPECT_EQ(env.dialogs().shown[0].title, "Kestrand Veltrano");
    EXPECT_TRUE(port->requests.empty());
}

TEST_F(OutsideFixture, UpdateCheckWithoutAServerNeverClaimsAResult) {
    SetPhraseVariable(1070, "An error occurred while checking for Kestrand Veltrano updates.");
    UpdateState check;
    // Set beforehand, so that finding it false shows the check itself cleared it.
    check.UpdatesAvailable = true;
    CheckForUpdates(check, 2, true);
    EXPECT_FALSE(check.UpdatesAvailable);
    EXPECT_TRUE(env.dialogs().shown.empty());
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("No update server is set"), std::string::npos);
    // Once the check is marked abandoned, even a run that is not quiet adds no message, so the
    // count stays at 1.
    check.UpdateCheckAbandoned = true;
    CheckForUpdates(check, 2, false);
    EXPECT_EQ(env.dialogs().shown.size(), 1u);
}
