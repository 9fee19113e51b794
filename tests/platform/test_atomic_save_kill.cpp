// A save killed at any moment leaves the old file or the new one whole, and
// at most the one temporary file it was writing; the next save into the
// folder clears what a killed one left, whichever file it was saving.
#include "platform/text_file.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// The temporary files of `target` in its folder.
int temporariesOf(const fs::path& target) {
    const std::string prefix = Concat({".", target.filename().string(), "."});
    int n = 0;
    for (const auto& e : fs::directory_iterator(target.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Version `v` of the file: large enough that a save takes a while, and each
// version told apart from the others all the way through.
std::string version(int v) {
    return Concat(
        {std::string(1 << 20, static_cast<char>('A' + v % 26)), "\nend ", std::to_string(v)});
}

// Runs `work` in a child process; returns its pid.
template <class F> pid_t inChild(F work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    return pid;
}

bool wholeVersion(const std::string& bytes, int upTo) {
    for (int v = 0; v <= upTo; ++v)
        if (bytes == version(v)) return true;
    return false;
}

} // namespace

TEST(AtomicSaveKill, AKilledSaveLeavesAWholeFileAndAtMostOneTemporary) {
    test::TestEnv env;
    const fs::path target = env.userDir() / "lift.prj";
    ASSERT_TRUE(WriteFileAtomic(target, version(0)));
    std::mt19937 random(20261218u);
    int written = 0;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int base = written;
        // The child saves new versions one after another until it is killed.
        const pid_t child = inChild([&] {
            for (int v = base + 1;; ++v)
                (void)WriteFileAtomic(target, version(v));
        });
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        // The file is one of the versions, whole.
        const std::string now = contentsOf(target);
        ASSERT_TRUE(now.size() > 5 && now.rfind("\nend ") != std::string::npos);
        written = std::stoi(now.substr(now.rfind("\nend ") + 5));
        EXPECT_TRUE(wholeVersion(now, written + 1000));
        EXPECT_LE(temporariesOf(target), 1);
        // The next round's process starts after this one's temporary file.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // The next save, in a run of its own, leaves none.
    const pid_t last = inChild([&] { (void)WriteFileAtomic(target, version(9999)); });
    int status = 0;
    ::waitpid(last, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(contentsOf(target), version(9999));
    EXPECT_EQ(temporariesOf(target), 0);
}

TEST(AtomicSaveKill, OnlyTemporariesNoSaveHoldsAndOlderThanTheProgramGo) {
    test::TestEnv env;
    const fs::path target = env.userDir() / "site.job";
    const fs::path folder = target.parent_path();
    auto temporary = [&](const std::string& name, int ageSeconds) {
        const fs::path p =
            folder / (name.find('.') == std::string::npos ? ".site.job." + name : name);
        std::ofstream(p) << "half";
        const timespec when[2] = {{::time(nullptr) - ageSeconds, 0},
                                  {::time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), when, 0);
        return p;
    };
    const fs::path stale = temporary("aB3xY9", 24 * 3600);
    const fs::path held = temporary("Held01", 24 * 3600);
    const fs::path fresh = temporary("Fresh1", -3600); // newer than this run
    // A killed save of another file, of every kind the program saves, goes
    // too; a name of a kind the program never saves is no temporary of its.
    const char* const otherKinds[] = {".lift.spc.Kx81Qa", ".other.job.aB3xY9", ".plan.PRJ.zz0912",
                                      ".drawing.dxf.A1b2C3", ".startup.txt.q9W8e7"};
    std::vector<fs::path> others;
    for (const char* name : otherKinds)
        others.push_back(temporary(name, 24 * 3600));
    const fs::path notOurs = temporary(".notes.odt.aB3xY9", 24 * 3600);
    const fs::path noStem = temporary(".spc.aB3xY9", 24 * 3600);
    const fs::path freshOther = temporary(".lift.spc.New001", -3600);

    // Another process is still writing `held`: it keeps its lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = inChild([&] {
        const int fd = ::open(held.c_str(), O_RDWR);
        ::flock(fd, LOCK_EX);
        char c = 1;
        [[maybe_unused]] const ssize_t sent = ::write(ready[1], &c, 1);
        ::pause();
    });
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);

    ASSERT_TRUE(WriteFileAtomic(target, "whole"));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(fresh));
    for (const fs::path& p : others) {
        SCOPED_TRACE(p.filename().string());
        EXPECT_FALSE(fs::exists(p));
    }
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_TRUE(fs::exists(noStem));
    EXPECT_TRUE(fs::exists(freshOther));
    EXPECT_EQ(contentsOf(target), "whole");
}

// A folder is read once a run: the temporary files it held then are each
// removed when their own file is next saved, however many saves came before,
// and a folder removed and made again is read anew.
TEST(AtomicSaveKill, EachFilesTemporariesGoAtItsOwnSaveAfterOthersInTheFolder) {
    test::TestEnv env;
    const fs::path folder = env.userDir() / "charts";
    auto staleTemporary = [&](const std::string& file) {
        fs::create_directories(folder);
        const fs::path p = folder / ("." + file + ".aB3xY9");
        std::ofstream(p) << "half";
        const timespec day[2] = {{::time(nullptr) - 24 * 3600, 0},
                                 {::time(nullptr) - 24 * 3600, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), day, 0);
        return p;
    };
    const fs::path first = staleTemporary("a.cfg");
    // A kind the program does not save, so that only its own save clears it.
    const fs::path second = staleTemporary("b.xyz");

    ASSERT_TRUE(WriteFileAtomic(folder / "a.cfg", "a"));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteFileAtomic(folder / Concat({"c", std::to_string(i), ".cfg"}), "c"));
    EXPECT_TRUE(fs::exists(second));
    ASSERT_TRUE(WriteFileAtomic(folder / "b.xyz", "b"));
    EXPECT_FALSE(fs::exists(second));

    fs::remove_all(folder);
    const fs::path again = staleTemporary("a.cfg");
    ASSERT_TRUE(WriteFileAtomic(folder / "a.cfg", "a"));
    EXPECT_FALSE(fs::exists(again));
    EXPECT_EQ(contentsOf(folder / "a.cfg"), "a");
}
