// The update check against an HTTPS server on 127.0.0.1 that serves update
// folders signed as the signing tool signs them, and the hand-over to the
// update runner.
#include "cranedata/crane_data_state.h"
#include "platform/crypto.h"
#include "platform/outside_port.h"
#include "runner/update_run.h"
#include "settings/reg_api.h"
#include "support/local_servers.h"
#include "support/tar_xz.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/update_check.h"
#include "update/update_settings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps the "\r\n" endings that the tests compare. A file that cannot be opened reads
// as an empty string.
std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Version-list text: pairs of lines.
std::string Versions(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // For example, {{"1.00", "Spring data"}} becomes "1.00\r\nSpring data\r\n".
    std::string out;
    for (const auto& [v, d] : pairs)
        out += v + "\r\n" + d + "\r\n";
    return out;
}

// Runs the check against a local server whose files lie in a temporary folder, with settings that
// point to it. Member order counts: the server's handler reads site, and net is made from check,
// so each is declared after what it uses and destroyed before it.
struct CheckFixture : ::testing::Test {
    test::TestEnv env;
    fs::path site; // the server's files, below its root
    test::LocalHttpsServer server{[this](const test::HttpRequest& r) {
        test::HttpResponse res;
        // Drops the query; without a '?' find gives npos and the whole target is kept.
        std::string path = r.target.substr(0, r.target.find('?'));
        // The leading slash has to go, because joining an absolute path to site would replace site
        // instead of extending it.
        fs::path file = site / path.substr(1);
        if (path.find("..") != std::string::npos || !fs::is_regular_file(file)) {
            // rfind with position 0 matches only at the start. A path below /cgi_bin/ is answered
            // with an empty 200 although no file exists for it; any other path without a file gets
            // 404.
            res.status = path.rfind("/cgi_bin/", 0) == 0 ? 200 : 404;
            return res;
        }
        res.body = FileText(file);
        return res;
    }};
    // A new pair for each test: the public half goes into the settings, the private half signs the
    // served folders.
    Ed25519KeyPair key = GenerateEd25519Key().value();
    // The check the tests run, as a start screen keeps it.
    UpdateState check;
    CNetDownload net = CreateNetDownload(check).value();
    // Does not own the port, which is handed over in SetUp.
    RecordingOutsidePort* outside = nullptr;
    int exits = 0;

    // Everything the check reads must be in place before a test calls it: the data folder, the
    // server address, the key file and the certificate file.
    void SetUp() override {
        site = env.root() / "site";
        craneData().DataDir = (env.root() / "CraneData").string();
        // The install test expects this file to be replaced and updates.ini to stay as it is.
        env.writeFile(fs::path(craneData().DataDir) / "config.cfg", "old list\r\n");
        env.writeFile(fs::path(craneData().DataDir) / "updates.ini", "x\r\n");
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Kestrand Pathname",
                                  craneData().DataDir, 1);
        // The server, its certificate and the key are settings, as a user makes them.
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, server.url(""), 1);
        auto keyFile = env.writeFile(env.root() / "update.pub", key.publicPem);
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateKeyFileValue, keyFile.string(), 1);
        // The server's own certificate is named as the authority, so the HTTPS connection to it
        // can be verified.
        auto caFile = env.writeFile(env.root() / "server.pem", server.certificatePem());
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateCaFileValue, caFile.string(), 1);
        // Short limits keep a test without a connection from waiting long.
        net.ConnectTimeoutSeconds = 2;
        net.LowSpeedSeconds = 2;
        check.UpdateNet = &net;
        auto port = std::make_unique<RecordingOutsidePort>();
        outside = port.get();
        setOutsidePort(std::move(port));
        // Counts the request to exit, so a test can see it and still go on.
        check.ExitProgram = [this] { ++exits; };
    }
    // net is destroyed before check, so the pointer to it is cleared first, as is the callback
    // that captures this fixture.
    void TearDown() override {
        check.ExitProgram = nullptr;
        check.UpdateNet = nullptr;
    }
    // Writes a file of an update folder and signs the folder again.
    void Serve(const std::string& folder, const std::string& name, const std::string& bytes) {
        // The file is written before signing because the signature has to cover it. Signing again
        // on each call lets a test add or change files one after another.
        env.writeFile(site / folder / name, bytes);
        ASSERT_TRUE(SignUpdateFolder(site / folder, key.privatePem));
    }
    // An empty text leaves that list out, or leaves one served earlier as it was.
    void Lists(const std::string& folder, const std::string& data, const std::string& program) {
        if (!data.empty()) Serve(folder, "Data_Versions.zip", data);
        if (!program.empty()) Serve(folder, "QRDX_Versions.zip", program);
    }
    fs::path Downloads() { return env.userDir() / "Downloads"; }
    const std::vector<ScriptedDialogPort::Shown>& Shown() { return env.dialogs().shown; }
    // Gives an empty string when nothing was shown, so a comparison fails with a message instead
    // of reading the back of an empty vector.
    std::string LastPrompt() { return Shown().empty() ? std::string() : Shown().back().prompt; }
};

// With 1.00 stored as the installed data version this list offers nothing, and the check goes on
// to the program list.
const std::string kNoNewerData = Versions({{"1.00", "Spring data"}});
} // namespace

// The cases fit an installed program 4.40 with revision 2: "4.4" counts as 4.40, so [0003] is
// newer and [0002] is not. The version is compared before the revision, so 4.39 with [0009] is
// older. A description without brackets is offered only for a higher version, and then shown with
// revision 0, as in "4.41.0".
TEST_F(CheckFixture, ProgramVersionsAndRevisions) {
    env.writeUserFile(kDataVersionFile, "1.00\r\n");
    struct Case {
        const char* version;
        const char* description;
        bool offered;
        const char* shown;
    };
    const Case cases[] = {
        {"4.4", "[0003] Winter release", true, "4.40.0003  (Winter release)"},
        {"4.4", "[0002] Same release", false, ""},
        {"4.4", "Plain description", false, ""},
        {"4.39", "[0009] Older release", false, ""},
        {"4.41", "[0000] Next release", true, "4.41.0000  (Next release)"},
        {"4.41", "Next release", true, "4.41.0  (Next release)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.description);
        Lists("Updates/x", kNoNewerData, Versions({{c.version, c.description}}));
        check.UpdatesAvailable = false;
        // The quiet run reports through the flag alone; the second run must show the matching
        // message.
        CheckForUpdates(check, 2, true);
        EXPECT_EQ(check.UpdatesAvailable, c.offered);
        // Emptied so that the count below covers the second run only.
        env.dialogs().shown.clear();
        CheckForUpdates(check, 2, false);
        ASSERT_EQ(Shown().size(), 1u);
        if (c.offered) {
            EXPECT_TRUE(Contains(LastPrompt(), UIText(1038) + " :")) << LastPrompt();
            EXPECT_TRUE(Contains(LastPrompt(), UIText(1039) + " " + c.shown)) << LastPrompt();
            EXPECT_TRUE(Contains(LastPrompt(), "package manager")) << LastPrompt();
            EXPECT_EQ(Shown().back().style, mb::OKOnly); // the program is never downloaded
        } else {
            EXPECT_EQ(LastPrompt(), UIText(1034));
        }
        // A newer program is only announced, so no download list may be left behind.
        EXPECT_FALSE(fs::exists(Downloads() / kDownloadListFile));
    }
    EXPECT_TRUE(outside->requests.empty());
}

// A revision in brackets has to be a number. Letters end the check with the general error phrase
// and the text that could not be read.
TEST_F(CheckFixture, ARevisionOfLettersEndsTheCheck) {
    Lists("Updates/x", kNoNewerData, Versions({{"4.4", "[abcd] Broken"}}));
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1070))) << LastPrompt();
    EXPECT_TRUE(Contains(LastPrompt(), "abcd")) << LastPrompt();
}

TEST_F(CheckFixture, NewerDataVersionsAreListedInOrderAndAQuietRunStopsThere) {
    // 1.01 is installed, so of the three versions listed only 1.02 and 1.03 are newer.
    env.writeUserFile(kDataVersionFile, "1.01\r\n");
    Lists("Updates/x", Versions({{"1.01", "Old"}, {"1.02", "Spring"}, {"1.03", "Summer"}}),
          Versions({{"4.50", "[0001] Would be offered"}}));
    check.UpdatesAvailable = false;
    CheckForUpdates(check, 2, true);
    EXPECT_TRUE(check.UpdatesAvailable);
    // The quiet run leaves its list on disk, where it can be read back.
    auto list = ReadDownloadList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list.value().size(), 2u);
    // The file name comes from the version, with the dot turned into an underscore: 1.02 gives
    // DATA_1_02.
    EXPECT_EQ(list.value()[0], server.url("/Updates/x/DATA_1_02.tar.xz"));
    EXPECT_EQ(list.value()[1], server.url("/Updates/x/DATA_1_03.tar.xz"));
    // Quiet: no log, no message, and the program list was never fetched.
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(fs::exists(UpdateLogPath()));
    // The server keeps all requests, so this has to be looked at before the second run.
    for (const auto& r : server.requests())
        EXPECT_FALSE(Contains(r.target, "QRDX_Versions.zip"));

    // Asked and answered No: the download list goes.
    env.dialogs().answerButton(mb::No);
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Contains(LastPrompt(), "     " + UIText(1044) + " 1.02  (Spring)")) << LastPrompt();
    EXPECT_TRUE(Contains(LastPrompt(), "     " + UIText(1044) + " 1.03  (Summer)")) << LastPrompt();
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1033)));
    EXPECT_EQ(Shown().back().style, mb::YesNo);
    EXPECT_FALSE(fs::exists(Downloads() / kDownloadListFile));
    // The same content is left after a failed connection.
    EXPECT_EQ(FileText(Downloads() / kInstructionsFile), "\"-999\"\r\n");
    EXPECT_TRUE(outside->requests.empty());
}

TEST_F(CheckFixture, NoConnectionTellsExceptInTheLastMode) {
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string("https://127.0.0.1:1"),
                              1);
    // Nothing is expected to listen on port 1, so the connection is refused.
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1032))) << LastPrompt();
    EXPECT_FALSE(fs::exists(Downloads() / kDownloadListFile));
    EXPECT_EQ(FileText(Downloads() / kInstructionsFile), "\"-999\"\r\n");
    env.dialogs().shown.clear();
    // The quiet argument is false here as well, so it is mode 4 that keeps the failed connection
    // silent.
    CheckForUpdates(check, 4, false);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CheckFixture, ModeThreeShowsNothingAndModeFourSaysNoUpdates) {
    // Both folders get the same lists, so the result does not depend on which of them a mode
    // reads.
    Lists("GKV_Updates/custom_updates/x", kNoNewerData, Versions({{"4.40", "Same"}}));
    Lists("GKV_Updates/custom_updates/_patch_400_custom", kNoNewerData,
          Versions({{"4.40", "Same"}}));
    env.writeUserFile(kDataVersionFile, "1.00\r\n");
    // Not a quiet run either: the silence belongs to mode 3, while mode 4 shows its message for
    // the same lists.
    CheckForUpdates(check, 3, false);
    EXPECT_TRUE(Shown().empty());
    CheckForUpdates(check, 4, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(LastPrompt(), UIText(1034));
}

TEST_F(CheckFixture, ServerKeyAndListProblemsAreSaidPlainly) {
    // No server: the check names the setting; the quiet one says nothing.
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string(), 1);
    CheckForUpdates(check, 2, true);
    EXPECT_TRUE(Shown().empty());
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Contains(LastPrompt(), "\"Server\" in [Updates] of ")) << LastPrompt();
    // An address that is not https is refused with a message about the setting.
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string("http://127.0.0.1"), 1);
    CheckForUpdates(check, 2, false);
    EXPECT_TRUE(Contains(LastPrompt(), "not a plain https address")) << LastPrompt();

    // A list signed with another key is a failure, never "no updates".
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, server.url(""), 1);
    Lists("Updates/x", kNoNewerData, Versions({{"4.40", "Same"}}));
    auto other = GenerateEd25519Key().value();
    // Lists has just signed the folder with the configured key. This second signing must come
    // after it, so that the lists are intact but their signature does not fit the key in the
    // settings.
    ASSERT_TRUE(SignUpdateFolder(site / "Updates/x", other.privatePem));
    CheckForUpdates(check, 2, false);
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1070))) << LastPrompt();
    EXPECT_TRUE(Contains(LastPrompt(), "cannot be trusted")) << LastPrompt();
}

// Follows an update from the quiet check through the question, the download and the hand-over to
// the finished install.
TEST_F(CheckFixture, YesDownloadsVerifiesHandsOverAndTheRunnerInstalls) {
    env.writeUserFile(kDataVersionFile, "1.00\r\n");
    auto runner = env.writeProgramFile(kUpdateRunnerName, "#!/bin/sh\n");
    ::chmod(runner.c_str(), 0755);
    // One file already in the data folder and one new to it.
    const std::string package =
        test::MakeTarXz({{test::TarItem::File, "config.cfg", "new list\r\n", ""},
                         {test::TarItem::File, "TC50.tw1", "base\r\n", ""}});
    // Written before Lists, whose signing then covers the package too.
    env.writeFile(site / "Updates/x/DATA_1_05.tar.xz", package);
    Lists("Updates/x", Versions({{"1.05", "Autumn data"}}), Versions({{"4.40", "Same"}}));

    check.UpdatesAvailable = false;
    CheckForUpdates(check, 2, true);
    EXPECT_TRUE(check.UpdatesAvailable);

    env.dialogs().answerButton(mb::Yes);
    CheckForUpdates(check, 2, false);
    ASSERT_EQ(outside->requests.size(), 1u) << LastPrompt();
    EXPECT_EQ(outside->requests[0].kind, "start");
    EXPECT_EQ(outside->requests[0].target, runner.string());
    // The runner gets no arguments; what it has to install is in the files left in Downloads.
    EXPECT_TRUE(outside->requests[0].args.empty());
    // The program asks to exit once, after the runner was requested.
    EXPECT_EQ(exits, 1);
    // A missing value reads as 0 and so fails the comparison with 2.
    EXPECT_EQ(AppRegistry()
                  .QueryValue("Software\\Veltrano\\Defaults", "Show Release Notes")
                  .ToInt32()
                  .value_or(0),
              2);
    // The runner's list holds the bare file name, where the download list holds full addresses.
    EXPECT_EQ(FileText(Downloads() / kExeListFile), "DATA_1_05.tar.xz\r\n");
    EXPECT_EQ(FileText(Downloads() / "DATA_1_05.tar.xz"), package);

    // The runner, as the started program does it.
    auto inputs = CurrentRunnerInputs();
    ASSERT_TRUE(inputs) << inputs.error().description;
    // The recording port started nothing, so the runner's work is done here in the test process.
    RunOutcome r = RunUpdateList(inputs.value());
    ASSERT_EQ(r.kind, RunOutcome::Success) << r.detail;
    EXPECT_EQ(FileText(fs::path(craneData().DataDir) / "config.cfg"), "new list\r\n");
    // The package has no updates.ini, so the old one must survive the install.
    EXPECT_EQ(FileText(fs::path(craneData().DataDir) / "updates.ini"), "x\r\n");
    // The installed version has moved from 1.00 to 1.05.
    EXPECT_EQ(env.readLines(env.userDir() / kDataVersionFile), std::vector<std::string>{"1.05"});
    EXPECT_TRUE(fs::exists(Downloads() / kExeListBackupFile));
    EXPECT_EQ(env.readLines(Downloads() / kExeListLogFile).size(), 1u);
}

TEST_F(CheckFixture, APackageThatFailsItsCheckWritesNoRunnerList) {
    env.writeUserFile(kDataVersionFile, "1.00\r\n");
    auto runner = env.writeProgramFile(kUpdateRunnerName, "#!/bin/sh\n");
    ::chmod(runner.c_str(), 0755);
    // Present when Lists signs the folder, so the signature belongs to these bytes.
    env.writeFile(site / "Updates/x/DATA_1_05.tar.xz", "signed bytes");
    Lists("Updates/x", Versions({{"1.05", "Autumn data"}}), Versions({{"4.40", "Same"}}));
    // Written directly, since Serve would sign again. Both texts are 12 bytes long, so the size
    // alone does not show the change.
    env.writeFile(site / "Updates/x/DATA_1_05.tar.xz", "other bytes!"); // changed after signing
    env.dialogs().answerButton(mb::Yes);
    CheckForUpdates(check, 2, false);
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1070))) << LastPrompt();
    // The failed package is not kept and not listed, so nothing is left for a runner to install.
    EXPECT_FALSE(fs::exists(Downloads() / kExeListFile));
    EXPECT_FALSE(fs::exists(Downloads() / "DATA_1_05.tar.xz"));
    EXPECT_TRUE(outside->requests.empty());
    // With no hand-over the program must keep running.
    EXPECT_EQ(exits, 0);
}

TEST_F(CheckFixture, AMissingRunnerIsSaidAndTheProgramGoesOn) {
    env.writeUserFile(kDataVersionFile, "1.00\r\n");
    // An archive without items is enough, since this test never unpacks it.
    env.writeFile(site / "Updates/x/DATA_1_05.tar.xz", test::MakeTarXz({}));
    Lists("Updates/x", Versions({{"1.05", "Autumn data"}}), Versions({{"4.40", "Same"}}));
    env.dialogs().answerButton(mb::Yes);
    CheckForUpdates(check, 2, false);
    EXPECT_TRUE(Contains(LastPrompt(), UIText(1036))) << LastPrompt();
    // The download itself succeeded, so the list stays; only the start failed, and the program is
    // not asked to exit.
    EXPECT_TRUE(fs::exists(Downloads() / kExeListFile));
    EXPECT_EQ(exits, 0);
}
