// The folder index finds names without regard to case, the exact spelling
// first, and only plain names of regular files.
#include "cranedata/data_folder_index.h"
#include "platform/text_file.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// Gives each test a real folder with two spellings of one name, two more regular files and a
// subfolder; the counts expected below rest on exactly this set. The folder must lie on a file
// system that tells case apart: otherwise CRANE.cfg would overwrite Crane.cfg.
class DataFolderIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("veltrano-folder-index-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by a stopped run under the same name would add entries and change
        // index.size().
        fs::remove_all(dir_);
        // Creates dir_ as well. The subfolder has a .bin name, so only its being a folder can keep
        // it out of the index.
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
    // "crane.CFG" matches neither crane file exactly, so either one is a right answer.
    // "../other.lst" is refused although other.lst lies in the folder, because the name asked for
    // holds a path step.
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
        // The cases expected to be missing end here, before *c.found would be read from an empty
        // optional.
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
    // This index was listed when it was built, so its answers stay those of that moment until
    // Refresh lists the folder again.
    EXPECT_FALSE(index.Contains("new.bin"));
    ASSERT_TRUE(sample::WriteDataText(dir_ / "New.bin", "new"));
    index.Refresh();
    ASSERT_TRUE(index.Find("new.bin"));
    EXPECT_EQ(index.Find("new.bin")->filename(), "New.bin");
}

TEST_F(DataFolderIndexTest, AnIndexListedWhenNeededReadsTheFileFindFinds) {
    struct Case {
        const char* asked;
        std::optional<std::string> read; // the file read; nullopt: none; "*": a crane spelling
        int reads;                       // reads tried
    };
    // A name is first read as it is spelled; only when that fails is the folder listed and the
    // spelling found there read. So "gl0001_01.BIN" takes 2 reads, "missing.bin" takes 1 because
    // the listing offers nothing, and a name with a path step is refused before any read.
    const Case cases[] = {
        {"Crane.cfg", "Crane.cfg", 1},
        {"CRANE.cfg", "CRANE.cfg", 1},
        {"crane.CFG", "*", 2},
        {"GL0001_01.bin", "GL0001_01.bin", 1},
        {"gl0001_01.BIN", "GL0001_01.bin", 2},
        {"OTHER.LST", "other.lst", 2},
        {"missing.bin", std::nullopt, 1},
        {"Sub.bin", std::nullopt, 1},
        {"../other.lst", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // A new index for each case, since a listing kept from an earlier case could change the
        // number of reads.
        const DataFolderIndex index(dir_, DataFolderIndex::ListedWhenNeeded{});
        int reads = 0;
        // Two results are nested: the outer one says whether a file was found, the inner one is
        // what the callback returned. Hence *got is tested before **got is compared.
        const auto got = index.Read(c.asked, [&](const fs::path& path) {
            ++reads;
            return ReadFileBytes(path);
        });
        EXPECT_EQ(reads, c.reads);
        ASSERT_EQ(got.has_value(), c.read.has_value());
        if (!got) continue;
        // Each file holds its own name.
        ASSERT_TRUE(*got);
        if (*c.read == "*")
            EXPECT_TRUE(**got == "Crane.cfg" || **got == "CRANE.cfg") << **got;
        else
            EXPECT_EQ(**got, *c.read);
        EXPECT_EQ(index.Contains(c.asked), true);
    }
}

TEST_F(DataFolderIndexTest, AFailedReadOfTheFileFoundIsTheOutcome) {
    // A read that fails everywhere: the file found by the name's own spelling
    // is read once, any other once more after the listing.
    struct Case {
        const char* asked;
        bool found;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        {"GL0001_01.bin", true, {"GL0001_01.bin"}},
        {"gl0001_01.BIN", true, {"gl0001_01.BIN", "GL0001_01.bin"}},
        {"missing.bin", false, {"missing.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const DataFolderIndex index(dir_, DataFolderIndex::ListedWhenNeeded{});
        std::vector<std::string> tried;
        const auto got = index.Read(c.asked, [&](const fs::path& path) {
            tried.push_back(path.filename().string());
            // An empty inner optional stands for the failed read; has_value() below looks at the
            // outer one only, which is set when the file exists.
            return std::optional<int>{};
        });
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(got.has_value(), c.found);
    }
}

TEST_F(DataFolderIndexTest, AnIndexListedWhenNeededListsTheFolderAsItIsThen) {
    // Built before Late.bin is written: had the constructor listed the folder, the file would be
    // missed below.
    const DataFolderIndex index(dir_, DataFolderIndex::ListedWhenNeeded{});
    ASSERT_TRUE(sample::WriteDataText(dir_ / "Late.bin", "late"));
    EXPECT_TRUE(index.Contains("Late.bin"));
    EXPECT_FALSE(index.Contains("missing.bin"));
    EXPECT_FALSE(index.Contains("Sub.bin"));
    ASSERT_TRUE(index.Find("late.BIN"));
    EXPECT_EQ(index.Find("late.BIN")->filename(), "Late.bin");
    // Listed once: a file written since is found only after a refresh.
    ASSERT_TRUE(sample::WriteDataText(dir_ / "Later.bin", "later"));
    EXPECT_FALSE(index.Find("later.bin"));
    // The three folded names of the fixture and late.bin; Later.bin came after the listing.
    EXPECT_EQ(index.size(), 4u);
}

TEST_F(DataFolderIndexTest, PathsJoinTheFolderAsItIsGiven) {
    for (const std::string& folder :
         {dir_.string(), dir_.string() + "/", dir_.string() + "/.", dir_.string() + "//"}) {
        SCOPED_TRACE(folder);
        // Joining adds a separator only where the folder text has none at its end. The comparisons
        // use native() because path equality goes by elements and would not see a doubled
        // separator.
        const fs::path want = fs::path(folder) / "GL0001_01.bin";
        const DataFolderIndex listed(folder);
        ASSERT_TRUE(listed.Find("gl0001_01.bin"));
        EXPECT_EQ(listed.Find("gl0001_01.bin")->native(), want.native());
        const DataFolderIndex deferred(folder, DataFolderIndex::ListedWhenNeeded{});
        std::string read;
        ASSERT_TRUE(deferred.Read("GL0001_01.bin", [&](const fs::path& path) {
            read = path.native();
            return true;
        }));
        EXPECT_EQ(read, want.native());
    }
}

} // namespace
} // namespace veltrano
