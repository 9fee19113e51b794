#include "app/preferences.h"
#include "cranedata/crane_data_state.h"
#include "library/crane_library_model.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

// Folder edits made in the library window reach "config.grp" when the
// preferences are saved (at exit and after the main menu's commands).
TEST(SavePreferences, WritesTheLibraryWindowsFolders) {
    test::TestEnv env;
    auto data = env.root() / "data";
    fs::create_directories(data);
    craneData().DataDir = data.string();
    auto folder = std::make_shared<CraneLibraryNode>();
    folder->Description = "Yard, \"north\" cranes";
    folder->Key = "F1";
    folder->OwnerKey = "Root";
    ASSERT_TRUE(craneLibraryModel().CraneLibrary.Add(folder).ok());
    save_defaults();
    EXPECT_FALSE(fs::exists(data / "config.grp"));
    auto text = ReadTextFile(DataFolderUserCopies(data) / "config.grp");
    ASSERT_TRUE(text.ok());
    EXPECT_NE(text.value().find("north"), std::string::npos);
}
