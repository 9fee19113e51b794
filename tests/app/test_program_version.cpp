// One version for the whole program, the build's: what --version, About and
// the acceptance log print, the release the files and the update check
// compare, and the release notes' heading.
#include "app/info_switches.h"
#include "app/licence.h"
#include "platform/text_file.h"
#include "support/test_env.h"
#include "util/program_version.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace fs = std::filesystem;
namespace {

TEST(ProgramVersion, TheReleaseAndRevisionAreTheVersionsParts) {
    const std::string v = ProgramVersionText();
    char release[16];
    std::snprintf(release, sizeof release, "%.1f.%d", double(ProgramReleaseNumber()),
                  ProgramRevision());
    EXPECT_EQ(v, release);
    EXPECT_EQ(VersionBanner().rfind("Veltrano4 " + v + "\n", 0), 0u) << VersionBanner();
}

TEST(ProgramVersion, TheReleaseNotesNameIt) {
    auto lines = ReadTextLines(test::SourceDir() / "resources" / "release_notes.txt");
    ASSERT_TRUE(lines);
    ASSERT_FALSE(lines.value().empty());
    EXPECT_EQ(lines.value().front(), "Kestrand Veltrano " + ProgramVersionText());
}

TEST(Licence, AboutNamesTheLicenceAndWhereItsTextIs) {
    test::TestEnv env;
    const fs::path none = env.root() / "no-common-licences";
    // Nothing on the system: the licence's address.
    EXPECT_EQ(LicenceTextLocation(env.programDir(), none),
              "https://www.gnu.org/licenses/gpl-3.0.html");
    // A tree with LICENSE beside (or above) the program.
    env.writeFile(env.root() / "LICENSE", "GPL");
    EXPECT_EQ(LicenceTextLocation(env.programDir(), none), (env.root() / "LICENSE").string());
    // Debian's copy comes first.
    env.writeFile(env.root() / "common" / "GPL-3", "GPL");
    EXPECT_EQ(LicenceTextLocation(env.programDir(), env.root() / "common"),
              (env.root() / "common" / "GPL-3").string());
    const std::string notice = LicenceNotice("/usr/share/common-licenses/GPL-3");
    EXPECT_NE(notice.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_NE(notice.find("/usr/share/common-licenses/GPL-3"), std::string::npos);
    EXPECT_EQ(notice.find("All rights reserved"), std::string::npos);
}

} // namespace
} // namespace veltrano
