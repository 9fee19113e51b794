// The update runner's command line: what ends it before a window is needed.
#include "runner/newvane_switches.h"
#include "util/program_version.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Asking for help or the version ends with status 0 even where no display exists, so those
// switches must be handled before the display is looked for. A missing display gives 1, an
// argument that is not understood gives 2, and both of these go to the error output.
TEST(NewvaneStart, EachStartEndsOrRunsAsTheUserExpects) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool display;
        bool endNow;
        int status;
        bool toErrorOutput;
        const char* says;
    } cases[] = {
        {"help without a display", {"--help"}, false, true, 0, false, "Usage: newvane"},
        {"short help", {"-h"}, true, true, 0, false, "Usage: newvane"},
        {"version without a display", {"--version"}, false, true, 0, false, "newvane (Veltrano4)"},
        {"help after a Qt option",
         {"-platform", "xcb", "--help"},
         false,
         true,
         0,
         false,
         "Usage: newvane"},
        {"no display", {}, false, true, 1, true, "no display"},
        {"unknown switch", {"--install-all"}, true, true, 2, true, "unknown option"},
        {"a plain word", {"update"}, true, true, 2, true, "unknown option"},
        {"a display", {}, true, false, 0, false, ""},
        {"a display and a Qt option", {"-style", "fusion"}, true, false, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NewvaneStart s = CheckNewvaneStart(c.args, c.display);
        EXPECT_EQ(s.endNow, c.endNow);
        EXPECT_EQ(s.exitCode, c.status);
        EXPECT_EQ(s.toErrorOutput, c.toErrorOutput);
        // An empty says is found at position 0 of any text, so the two rows that go on to run put
        // no condition on the text.
        EXPECT_NE(s.text.find(c.says), std::string::npos) << s.text;
    }
}

TEST(NewvaneStart, TheVersionIsTheBuildsOwn) {
    // The leading space and the closing newline pin the version as the last word of its line; a
    // longer version that merely begins the same way would not match.
    EXPECT_NE(NewvaneVersionText().find(Concat({" ", ProgramVersionText(), "\n"})),
              std::string::npos);
    EXPECT_NE(NewvaneVersionText().find("GPL-3.0-or-later"), std::string::npos);
}

// Each source is tried with the others empty, so one of them alone has to be enough.
TEST(NewvaneStart, ADisplayIsNamedByTheEnvironmentOrAPlatformOption) {
    EXPECT_FALSE(DisplayNamed("", "", "", {}));
    EXPECT_TRUE(DisplayNamed(":0", "", "", {}));
    EXPECT_TRUE(DisplayNamed("", "wayland-0", "", {}));
    EXPECT_TRUE(DisplayNamed("", "", "offscreen", {}));
    EXPECT_TRUE(DisplayNamed("", "", "", {"-platform", "offscreen"}));
}

} // namespace
} // namespace veltrano
