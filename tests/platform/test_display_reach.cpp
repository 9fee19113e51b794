// Which displays the program asks after before Qt starts, and the line it
// ends with when none answers.
#include "platform/display_reach.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace veltrano;

namespace {

// Probes that answer for the displays named, and note what was asked.
struct FakeProbes {
    // X displays are listed by name, such as ":1", but Wayland ones by the full socket path, since
    // that is what each probe is handed.
    std::set<std::string> answering;
    std::vector<std::string> asked;
    // Both lambdas hold `this`, so the FakeProbes must outlive the probes it returns.
    DisplayProbes probes() {
        return {[this](const std::string& n) {
                    asked.push_back("x11 " + n);
                    return answering.count(n) > 0;
                },
                [this](const std::string& p) {
                    asked.push_back("wayland " + p);
                    return answering.count(p) > 0;
                }};
    }
};

// The strings fill DisplayEnvironment by position, so their order here must match its fields; a
// swap of two would still compile. An empty string stands for a variable that is not set.
DisplayEnvironment DisplayEnv(std::string display, std::string wayland = "",
                              std::string socket = "", std::string runtime = "",
                              std::string session = "", std::string platform = "") {
    return {display, wayland, socket, runtime, session, platform};
}

} // namespace

TEST(DisplayReach, TheDisplaysQtWouldTryAreAskedAfter) {
    struct Case {
        const char* name;
        DisplayEnvironment env;
        std::vector<std::string> args;
        // A Wayland name is looked for below the runtime folder: "wayland-1" with "/run/user/1000"
        // is asked after as "/run/user/1000/wayland-1".
        std::set<std::string> answering;
        bool reachable;
        std::string line; // when not reachable
    };
    // Several cases set a trap for the wrong choice. With xcb asked for, the Wayland socket would
    // answer, yet the display must count as unreachable, and the line must name DISPLAY alone.
    // With the stale "wayland-9", the first failure must not end the search, because ":1" still
    // answers.
    const Case cases[] = {
        {"an X display that answers", DisplayEnv(":1"), {}, {":1"}, true, ""},
        {"an X display that does not",
         DisplayEnv(":99"),
         {},
         {},
         false,
         "veltrano4: the display cannot be opened (DISPLAY=:99 does not answer); check DISPLAY "
         "or WAYLAND_DISPLAY.\n"},
        {"Wayland only, answering",
         DisplayEnv("", "wayland-1", "", "/run/user/1000"),
         {},
         {"/run/user/1000/wayland-1"},
         true,
         ""},
        {"Wayland only, not answering",
         DisplayEnv("", "wayland-9", "", "/run/user/1000"),
         {},
         {},
         false,
         "veltrano4: the display cannot be opened (WAYLAND_DISPLAY=wayland-9 does not answer); "
         "check DISPLAY or WAYLAND_DISPLAY.\n"},
        {"a stale Wayland name beside an X display that answers",
         DisplayEnv(":1", "wayland-9", "", "/run/user/1000"),
         {},
         {":1"},
         true,
         ""},
        {"neither answers",
         DisplayEnv(":99", "wayland-9", "", "/run/user/1000"),
         {},
         {},
         false,
         "veltrano4: the display cannot be opened (neither WAYLAND_DISPLAY=wayland-9 nor "
         "DISPLAY=:99 answers); check DISPLAY or WAYLAND_DISPLAY.\n"},
        {"a Wayland session without WAYLAND_DISPLAY tries wayland-0",
         DisplayEnv("", "", "", "/run/user/7", "wayland"),
         {},
         {"/run/user/7/wayland-0"},
         true,
         ""},
        {"QT_QPA_PLATFORM=xcb leaves Wayland out",
         DisplayEnv(":99", "wayland-1", "", "/run/user/1000", "", "xcb"),
         {},
         {"/run/user/1000/wayland-1"},
         false,
         "veltrano4: the display cannot be opened (DISPLAY=:99 does not answer); check DISPLAY "
         "or WAYLAND_DISPLAY.\n"},
        {"-platform overrides QT_QPA_PLATFORM",
         DisplayEnv(":99", "", "", "", "", "xcb"),
         {"-platform", "offscreen"},
         {},
         true,
         ""},
        {"a platform that is not checked",
         DisplayEnv("", "", "", "", "", "vnc:size=800x600"),
         {},
         {},
         true,
         ""},
        {"-display names the X display", DisplayEnv(":99"), {"--display", ":2"}, {":2"}, true, ""},
        {"a list of platforms, the second answering",
         DisplayEnv(":1", "wayland-9", "", "/run/user/1000", "", "wayland;xcb"),
         {},
         {":1"},
         true,
         ""},
        {"a connection handed over is not checked",
         DisplayEnv("", "", "5", ""),
         {"-platform", "wayland"},
         {},
         true,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProbes fake{c.answering, {}};
        // The candidates come from the environment and the arguments alone; only the probes decide
        // which answer, so no real display is touched and the result does not depend on the
        // machine.
        const DisplayReach reach = ReachDisplay(DisplayCandidates(c.env, c.args), fake.probes());
        EXPECT_EQ(reach.reachable, c.reachable);
        // The line is compared only for unreachable cases, where it must match to the last
        // character, newline included; its prefix is the program name passed here.
        if (!c.reachable) {
            EXPECT_EQ(UnreachableDisplayLine("veltrano4", reach), c.line);
        }
    }
}

// Takes one path through three states: no file, a socket being listened on, and a socket file with
// no listener. The last shows that the file's existence alone does not count as an answer.
TEST(DisplayReach, AWaylandSocketAnswersOnlyWhileItIsListenedOn) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veltrano-wayland-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "wayland-test").string();
    EXPECT_FALSE(WaylandSocketAnswers(path));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a short fixed array, so the copy is bounded. The temporary folder's path has to
    // fit, or the socket would be bound under a cut name and not be found at `path`.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    // Binding is what creates the socket file, so the folder must exist by now.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // No accept is needed: the system completes a connection to a listening socket by itself and
    // holds it in the queue.
    ASSERT_EQ(::listen(fd, 1), 0);
    EXPECT_TRUE(WaylandSocketAnswers(path));
    ::close(fd);
    // The socket file is left behind, as by a compositor that ended.
    EXPECT_FALSE(WaylandSocketAnswers(path));
    // An empty path gives a plain no.
    EXPECT_FALSE(WaylandSocketAnswers(""));
    // Closing the descriptor did not remove the socket file; this does, along with the folder.
    std::filesystem::remove_all(dir);
}

TEST(DisplayReach, AnXDisplayThatIsNotThereDoesNotAnswer) {
    // Display 7919 has no server on any test machine, nor its socket.
    EXPECT_FALSE(SystemDisplayProbes().x11(":7919"));
    // A name that cannot be parsed as a display is also a plain no.
    EXPECT_FALSE(SystemDisplayProbes().x11("not a display"));
}
