// The folder index finds names without regard to case, the exact spelling
// first, and only plain names of regular files.
#include "cranedata/data_folder_index.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

class DataFolderIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("veltrano-folder-index-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Sub.bin");
        for (const char* name : {"Crane.cfg", "CRANE.cfg", "GL0001_01.bin", "other.lst"})
            ASSERT_TRUE(sample::WriteDataText(dir_ / name, name));
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DataFolderIndexTest, FindsTheExactSpellingFirstThenAnyCase) {
    const DataFolderIndex index(dir_);
    struct Case {
        const char* asked;
        std::optional<std::string> found; // nullopt: not found; "*": one of the crane spellings
    };
    const Case cases[] = {
        {"Crane.cfg", "Crane.cfg"},
        {"CRANE.cfg", "CRANE.cfg"},
        {"crane.CFG", "*"},
        {"GL0001_01.bin", "GL0001_01.bin"},
        {"gl0001_01.BIN", "GL0001_01.bin"},
        {"OTHER.LST", "other.lst"},
        {"missing.bin", std::nullopt},
        {"Sub.bin", std::nullopt},
        {"../other.lst", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto path = index.Find(c.asked);
        ASSERT_EQ(path.has_value(), c.found.has_value());
        if (!path) continue;
        EXPECT_EQ(path->parent_path(), dir_);
        const std::string name = path->filename().string();
        if (*c.found == "*")
            EXPECT_TRUE(name == "Crane.cfg" || name == "CRANE.cfg") << name;
        else
            EXPECT_EQ(name, *c.found);
    }
    // One entry per name folded to lower case.
    EXPECT_EQ(index.size(), 3u);
}

TEST_F(DataFolderIndexTest, RefreshFindsFilesWrittenSince) {
    DataFolderIndex index(dir_);
    EXPECT_FALSE(index.Contains("new.bin"));
    ASSERT_TRUE(sample::WriteDataText(dir_ / "New.bin", "new"));
    index.Refresh();
    ASSERT_TRUE(index.Find("new.bin"));
    EXPECT_EQ(index.Find("new.bin")->filename(), "New.bin");
}

} // namespace
} // namespace veltrano
