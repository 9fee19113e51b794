#include "charts/outrigger_folder.h"
#include "cranedata/crane_data_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
const char* kDefaults = "Software\\Veltrano\\Defaults";

struct OutriggerFixture : ::testing::Test {
    test::TestEnv env;
    fs::path data = env.root() / "data";
    fs::path root = env.root() / "outriggers";
    void SetUp() override {
        fs::create_directories(data);
        craneData().DataDir = data.string();
    }
    std::string Stored() {
        return AppRegistry().QueryValue(kDefaults, "Outrigger Directory").ToText();
    }
};
} // namespace

TEST_F(OutriggerFixture, FirstStartStoresTheDataFolderDefault) {
    EXPECT_EQ(GetOutriggerDirectory(), data.string() + "/PXJ_Outriggers/");
    EXPECT_EQ(Stored(), data.string() + "/PXJ_Outriggers/");
}

TEST_F(OutriggerFixture, NoDefaultIsStoredBeforeTheDataFolderIsKnown) {
    // The first start reads the root before it asks for the crane data folder.
    craneData().DataDir.clear();
    EXPECT_EQ(GetOutriggerDirectory(), "");
    EXPECT_EQ(Stored(), "");
    craneData().DataDir = data.string();
    EXPECT_EQ(GetOutriggerDirectory(), data.string() + "/PXJ_Outriggers/");
    // A root stored by such a start before is settled again.
    AppRegistry().SetKeyValue(kDefaults, "Outrigger Directory", "/PXJ_Outriggers/", 1);
    EXPECT_EQ(GetOutriggerDirectory(), data.string() + "/PXJ_Outriggers/");
    EXPECT_EQ(Stored(), data.string() + "/PXJ_Outriggers/");
}

TEST_F(OutriggerFixture, HandOverFileMovesIntoTheRegistryOnce) {
    env.writeFile(data / "Outriggers_Directory.ini", Concat({"\"", root.string(), "/\"\r\n"}));
    EXPECT_EQ(GetOutriggerDirectory(), root.string() + "/");
    EXPECT_EQ(Stored(), root.string() + "/");
    // The data folder is left as it was.
    EXPECT_TRUE(fs::exists(data / "Outriggers_Directory.ini"));
    // A later hand-over file does not replace the stored root.
    env.writeFile(data / "outriggers_directory.ini", "/somewhere/else\r\n");
    EXPECT_EQ(GetOutriggerDirectory(), root.string() + "/");
}

TEST_F(OutriggerFixture, BreadthFirstSearch) {
    env.writeFile(root / "top.olf", "x");
    env.writeFile(root / "A" / "top.olf", "x");
    env.writeFile(root / "A" / "deep" / "two.olf", "x");
    env.writeFile(root / "B" / "two.olf", "x");
    env.writeFile(root / "B" / "sib.olf", "x");
    env.writeFile(root / "C" / "sib.olf", "x");
    struct Case {
        const char* file;
        fs::path want;
    };
    const Case cases[] = {
        {"top.olf", root},           // the root wins over a sub-folder
        {"two.olf", root / "B"},     // one level deep before two levels deep
        {"sib.olf", root / "B"},     // siblings in name order
        {"missing.olf", fs::path()}, // found nowhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto found = ListSubFolders(root.string() + "//", c.file);
        ASSERT_TRUE(found);
        EXPECT_EQ(found.value(), c.want.string());
    }
    EXPECT_FALSE(ListSubFolders((root / "nope").string(), "x"));
}

TEST_F(OutriggerFixture, ResolveEndsInOneSlash) {
    env.writeFile(root / "A" / "crane.olf", "x");
    AppRegistry().SetKeyValue(kDefaults, "Outrigger Directory", root.string() + "/", 1);
    auto found = ResolveOutriggerFolder("c.cfg", "c.bin", "crane.olf");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value(), root.string() + "/A/");
    // Found nowhere: no folder at all, so no file outside the tree is opened.
    auto s = ResolveOutriggerFolder("c.cfg", "c.bin", "other.olf");
    EXPECT_FALSE(s);
    EXPECT_NE(s.error().description.find("other.olf"), std::string::npos);
}

TEST_F(OutriggerFixture, CancelledPickKeepsTheStoredRoot) {
    AppRegistry().SetKeyValue(kDefaults, "Outrigger Directory", root.string() + "/", 1);
    env.dialogs().answerText(std::nullopt);
    BrowseOutriggerDirectory();
    EXPECT_EQ(Stored(), root.string() + "/");
    env.dialogs().answerText((env.root() / "picked").string());
    BrowseOutriggerDirectory();
    EXPECT_EQ(Stored(), (env.root() / "picked").string() + "/");
}
