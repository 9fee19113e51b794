// Saving job sites and projects: the Save dialog's names, atomic replacement
// under injected faults and a killed process, and the quiet saves.
#include "files/job_document.h"
#include "files/job_files.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// The hook is handed only the stage and the path, so the stage that must fail reaches it through
// this variable, which is set before the hook is installed.
AtomicWriteStage g_failAt = AtomicWriteStage::Open;
Status failAtStage(AtomicWriteStage stage, const fs::path&) {
    if (stage == g_failAt) return AppError{errnum::PathFileAccess, "injected fault"};
    return {};
}

// A file that cannot be read gives the same empty string as an empty file. Comparing with
// non-empty old contents therefore also fails when the file has vanished.
std::string bytesOf(const fs::path& p) {
    auto r = ReadFileBytes(p);
    return r.ok() ? *r : std::string();
}

// Subfolders count as entries but are not descended into. With one target file in the folder, a
// temporary file left beside it would make the count 2.
std::size_t entriesIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

class JobSave : public ::testing::Test {
protected:
    void SetUp() override {
        prefs().ProjectDir = env.userDir().string();
        // One site object is enough to give each saved job some content. The refused-value test
        // later spoils this same box.
        SiteObject box;
        box.TypeCode = sitetype::Box;
        box.X2 = box.Y2 = box.Z2 = 10;
        AddSiteObject(box);
    }
    // The hook is set through a free function and outlives the test object. TearDown runs even
    // after a failed ASSERT has left the test early, so an injected fault cannot leak into the
    // next test.
    void TearDown() override { SetAtomicWriteHook(nullptr); }
    test::TestEnv env;
};

} // namespace

// A proposal drops the folder and swaps the extension for that of the file kind, and an empty name
// stays empty. A typed name keeps its folder and gains an extension only when it has none: ".v2"
// already counts as one, so "/p/new.v2" is left alone.
TEST(JobSaveNames, ProposalAndTypedNames) {
    EXPECT_EQ(ProposedSaveName("/p/site.job", kProjectFile), "site.prj");
    EXPECT_EQ(ProposedSaveName("/p/site", kJobSiteFile), "site.job");
    EXPECT_EQ(ProposedSaveName("", kProjectFile), "");
    EXPECT_EQ(WithJobFileExtension("/p/new", kProjectFile), "/p/new.prj");
    EXPECT_EQ(WithJobFileExtension("/p/new.job", kJobSiteFile), "/p/new.job");
    EXPECT_EQ(WithJobFileExtension("/p/new.v2", kJobSiteFile), "/p/new.v2");
}

TEST_F(JobSave, SavedSetsTheLastNameAndAddsTheExtension) {
    jobFiles().JobFileKind = 1;
    // The answer is queued before the call because DoSaveFile asks for the name while it runs. It
    // has no extension, so the file must turn up as yard.job.
    env.dialogs().answerText((env.userDir() / "yard").string());
    EXPECT_EQ(DoSaveFile(false, JobPartsOf(liftProject()), ProgramJobFileSettings()),
              SaveOutcome::Saved);
    const fs::path saved = env.userDir() / "yard.job";
    EXPECT_EQ(jobFiles().LastJobFileName, saved.string());
    EXPECT_EQ(jobFiles().WorkFolder, env.userDir().string());
    auto lines = env.readLines(saved);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[3].substr(0, 9), "0,0,0,10,");
    // Exactly one dialog, the Save dialog itself: a successful save adds no message of its own.
    EXPECT_TRUE(env.dialogs().shown.size() == 1 && env.dialogs().shown[0].kind == "save");
}

TEST_F(JobSave, CancelledChangesNothing) {
    // A recognisable earlier name, so that any write to it by a cancelled save would show.
    jobFiles().LastJobFileName = "/before.job";
    env.dialogs().answerText(std::nullopt);
    EXPECT_EQ(DoSaveFile(false, JobPartsOf(liftProject()), ProgramJobFileSettings()),
              SaveOutcome::Cancelled);
    EXPECT_FALSE(DoSave(false, JobPartsOf(liftProject()),
                        ProgramJobFileSettings())); // the script is dry: cancelled again
    EXPECT_EQ(jobFiles().LastJobFileName, "/before.job");
}

// An injected fault at each stage leaves the old file byte for byte, no
// temporary file beside it, a Failed save, one message with the path, and the
// flags and the last name as they were.
TEST_F(JobSave, FaultAtEveryStageKeepsTheOldFile) {
    const fs::path target = env.userDir() / "kept.job";
    const std::string old = "old contents\r\n";
    env.writeFile(target, old);
    for (auto stage : {AtomicWriteStage::Open, AtomicWriteStage::HalfWritten,
                       AtomicWriteStage::Sync, AtomicWriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        g_failAt = stage;
        SetAtomicWriteHook(failAtStage);
        // Dialogs are recorded across saves, so the list is emptied on each pass to keep the count
        // of two below valid for every stage.
        env.dialogs().shown.clear();
        // Set to true on each pass because a save that wrongly counted as done could clear it. The
        // last name is set for the same reason.
        jobFiles().JobSiteModified = true;
        jobFiles().LastJobFileName = "/earlier.job";
        env.dialogs().answerText(target.string());
        EXPECT_EQ(DoSaveFile(false, JobPartsOf(liftProject()), ProgramJobFileSettings()),
                  SaveOutcome::Failed);
        EXPECT_EQ(bytesOf(target), old);
        EXPECT_EQ(entriesIn(env.userDir()), 1u);
        EXPECT_TRUE(jobFiles().JobSiteModified);
        EXPECT_EQ(jobFiles().LastJobFileName, "/earlier.job");
        // The first entry is the Save dialog, the second the failure message. This is an ASSERT
        // because the next lines index the second entry.
        ASSERT_EQ(env.dialogs().shown.size(), 2u);
        EXPECT_NE(env.dialogs().shown[1].prompt.find(target.string()), std::string::npos);
        EXPECT_NE(env.dialogs().shown[1].prompt.find("injected fault"), std::string::npos);
    }
    // The counter-check: the same save with the hook removed succeeds and changes the file, so the
    // failures above came from the injected faults and not from the job or the path.
    SetAtomicWriteHook(nullptr);
    env.dialogs().answerText(target.string());
    EXPECT_EQ(DoSaveFile(false, JobPartsOf(liftProject()), ProgramJobFileSettings()),
              SaveOutcome::Saved);
    EXPECT_NE(bytesOf(target), old);
}

TEST_F(JobSave, ReplacingKeepsThePermissions) {
    const fs::path target = env.userDir() / "shared.job";
    env.writeFile(target, "x");
    // Replacing by rename puts a new file in place of the old one, so the mode survives only if it
    // is carried over. 0640 differs from the 0644 that a new file gets under the common umask 022,
    // which makes a lost mode visible.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteJobFile(target, kJobSiteFile, false, JobPartsOf(liftProject()),
                             ProgramJobFileSettings())
                    .ok());
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(JobSave, FolderAsNameAndReadOnlyFolderAreRefusedWithThePath) {
    // The folder bears a proper job file name, so the refusal comes from what it is and not from
    // its extension.
    const fs::path folder = env.userDir() / "site.job";
    fs::create_directories(folder);
    auto asFolder = WriteJobFile(folder, kJobSiteFile, false, JobPartsOf(liftProject()),
                                 ProgramJobFileSettings());
    ASSERT_FALSE(asFolder.ok());
    EXPECT_NE(asFolder.error().description.find(folder.string()), std::string::npos);

    if (::geteuid() != 0) { // the superuser writes anywhere
        const fs::path locked = env.userDir() / "locked";
        fs::create_directories(locked);
        env.writeFile(locked / "a.job", "old");
        ::chmod(locked.c_str(), 0555);
        // The result is only stored here and is judged after the folder is writable again. A
        // failed ASSERT returns at once and would otherwise leave a folder whose contents an
        // ordinary user cannot delete.
        auto denied = WriteJobFile(locked / "a.job", kJobSiteFile, false, JobPartsOf(liftProject()),
                                   ProgramJobFileSettings());
        ::chmod(locked.c_str(), 0755);
        ASSERT_FALSE(denied.ok());
        EXPECT_NE(denied.error().description.find((locked / "a.job").string()), std::string::npos);
        EXPECT_EQ(bytesOf(locked / "a.job"), "old");
    }
}

TEST_F(JobSave, RefusedValueKeepsTheOldFile) {
    const fs::path target = env.userDir() / "kept.job";
    env.writeFile(target, "old");
    // Index 1 is the object that the message calls "box 1". The value is refused with an error
    // naming the field, and the existing file must stay untouched.
    siteObjects().at(1).X1 = std::numeric_limits<float>::quiet_NaN();
    auto s = WriteJobFile(target, kJobSiteFile, false, JobPartsOf(liftProject()),
                          ProgramJobFileSettings());
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().description.find("box 1: X1 is not a finite number"), std::string::npos);
    EXPECT_EQ(bytesOf(target), "old");
}

namespace {
// Set only in the forked child, whose memory is a copy; in the parent it stays -1.
int g_pipe = -1;
// The byte tells the parent that the write has reached its middle. The child then sleeps there, so
// the kill lands at a known stage and not at a moment left to timing.
Status pauseHalfway(AtomicWriteStage stage, const fs::path&) {
    if (stage == AtomicWriteStage::HalfWritten) {
        char c = 'h';
        [[maybe_unused]] const ssize_t sent = ::write(g_pipe, &c, 1);
        ::pause(); // until killed
    }
    return {};
}
} // namespace

// A save killed halfway leaves the old file; one that ran on leaves the whole
// new one. Never a mixture.
TEST_F(JobSave, KilledHalfwayLeavesTheOldFile) {
    const fs::path target = env.userDir() / "killed.job";
    const std::string old = "old contents\r\n";
    env.writeFile(target, old);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The child inherits the fixture's state and must end by a signal or _exit. Returning from the
    // test body would run the rest of the test program a second time.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        g_pipe = fds[1];
        SetAtomicWriteHook(pauseHalfway);
        (void)WriteJobFile(target, kJobSiteFile, false, JobPartsOf(liftProject()),
                           ProgramJobFileSettings());
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    // Blocks until the child is halfway. The parent has closed its own write end, so if the child
    // ends early the read returns 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Shows that the child died by the signal while paused and did not run on to _exit(0).
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(bytesOf(target), old);

    // Killed after the rename: the whole new file.
    ASSERT_TRUE(WriteJobFile(env.userDir() / "whole.job", kJobSiteFile, false,
                             JobPartsOf(liftProject()), ProgramJobFileSettings())
                    .ok());
    // The reference copy: the same job saved under another name, which works because the contents
    // do not depend on the file name.
    const std::string whole = bytesOf(env.userDir() / "whole.job");
    // No hook is active in this child, since pauseHalfway was installed only in the first child's
    // memory. Its save runs to the end and then waits to be killed.
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        (void)WriteJobFile(target, kJobSiteFile, false, JobPartsOf(liftProject()),
                           ProgramJobFileSettings());
        ::pause();
        ::_exit(0);
    }
    // Waits for the contents to change, for at most 500 x 10 ms, about 5 seconds of sleep. A
    // partly written target would also end the loop, and the comparison with the whole file would
    // then fail.
    for (int i = 0; i < 500 && bytesOf(target) == old; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(second, SIGKILL);
    ::waitpid(second, &status, 0);
    EXPECT_EQ(bytesOf(target), whole);
}

TEST_F(JobSave, QuietSavesGoToMyProjectsInTheUserFolder) {
    // Kind 2 is chosen so that the test can show two things: the quiet saves write a job site
    // whatever the current kind is, and they leave that setting as it was.
    jobFiles().JobFileKind = 2;
    ASSERT_TRUE(SaveHandOffJobFile(JobPartsOf(liftProject()), ProgramJobFileSettings()).ok());
    ASSERT_TRUE(SaveBackupJobFile(JobPartsOf(liftProject()), ProgramJobFileSettings()).ok());
    EXPECT_EQ(HandOffJobFilePath(), env.userDir() / "My Projects" / "Jobspec.job");
    EXPECT_EQ(BackupJobFilePath(), env.userDir() / "My Projects" / "last_jobsite_backup.job");
    auto lines = env.readLines(HandOffJobFilePath());
    ASSERT_EQ(lines.size(), 15u); // a job site, not a project, without the job specification
    EXPECT_EQ(lines.back(), "\"no comment\"");
    EXPECT_TRUE(env.dialogs().shown.empty());
    EXPECT_EQ(jobFiles().JobFileKind, 2);
    EXPECT_FALSE(fs::exists(env.programDir() / "My Projects"));
}
