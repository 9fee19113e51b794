// Files that come in from outside, whatever they are: every reader of one
// refuses a device, a pipe, a folder and a file larger than any real one of
// its kind at once (a pipe with no writer must not block, a sparse file must
// not be allocated), names the file and the reason, and changes nothing.
#include "cad/dxf_reader.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/parse_cache.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "files/job_spec_file.h"
#include "jobspec/job_spec.h"
#include "library/crane_groups.h"
#include "loads/rigged/rigging_export.h"
#include "platform/checked_read.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "site/object_library.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/language_file.h"
#include "update/update_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// What a reader said: nothing when it took the file, else its refusal.
using Outcome = std::optional<std::string>;

template <class T> Outcome refusalOf(const Result<T>& r) {
    if (r) return std::nullopt;
    return r.error().description;
}
Outcome refusalOf(const Status& s) {
    if (s) return std::nullopt;
    return s.error().description;
}

enum class Hostile { DevZero, Fifo, SparseOverCap, Folder };

// Each hostile thing, and the reason it is refused for.
struct HostileCase {
    Hostile what;
    const char* name;
    const char* reason;
};
const HostileCase kHostile[] = {
    {Hostile::DevZero, "/dev/zero", "is not a regular file (it is a device)"},
    {Hostile::Fifo, "a pipe with no writer", "is not a regular file (it is a pipe)"},
    {Hostile::SparseOverCap, "a sparse file over the cap", "is too large for"},
    {Hostile::Folder, "a folder", "is not a regular file (it is a folder)"},
};

// Puts the hostile thing at `path`.
void make(Hostile h, const fs::path& path, std::uintmax_t cap) {
    fs::create_directories(path.parent_path());
    switch (h) {
    case Hostile::DevZero:
        fs::create_symlink("/dev/zero", path);
        break;
    case Hostile::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Hostile::SparseOverCap: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(cap + 1)), 0);
        ::close(fd);
        break;
    }
    case Hostile::Folder:
        fs::create_directory(path);
        break;
    }
}

struct Reader {
    const char* name;
    FileKind kind;
    // Where the reader looks, below the test's folders.
    std::function<fs::path(test::TestEnv&)> where;
    std::function<Outcome(const fs::path&)> read;
};

std::vector<Reader> readers() {
    return {
        {"job site", kJobSiteFileKind,
         [](test::TestEnv& env) { return env.userDir() / "site.job"; },
         [](const fs::path& p) {
             return refusalOf(
                 ReadJobFileForLoad(p, kJobSiteFile, jobSpec(), liftProject().Rigging));
         }},
        {"project", kProjectFileKind, [](test::TestEnv& env) { return env.userDir() / "lift.prj"; },
         [](const fs::path& p) {
             return refusalOf(
                 ReadJobFileForLoad(p, kProjectFile, jobSpec(), liftProject().Rigging));
         }},
        {"job specification", kJobSpecFileKind,
         [](test::TestEnv& env) { return env.userDir() / "job.spc"; },
         [](const fs::path& p) {
             return refusalOf(ReadJobSpecFile(p, liftProject().Job, liftProject().SelectedCrane(),
                                              liftProject().Rigging));
         }},
        {"crane library folders", kCraneGroupFileKind,
         [](test::TestEnv& env) {
             craneData().DataDir = (env.root() / "data").string();
             return env.root() / "data" / "config.grp";
         },
         [](const fs::path&) { return refusalOf(LoadCraneGroups()); }},
        {"object library", kObjectLibraryFileKind,
         [](test::TestEnv& env) { return env.userDir() / kObjectLibraryFileName; },
         [](const fs::path& p) { return refusalOf(ReadObjectLibrary(p)); }},
        {"crane chart", kCraneDataFileKind,
         [](test::TestEnv& env) { return env.root() / "data" / "CRANE_MAIN.bin"; },
         [](const fs::path& p) { return refusalOf(CachedChartAt(p, "CRANE_MAIN.bin")); }},
        {"crane configuration", kCraneDataFileKind,
         [](test::TestEnv& env) { return env.root() / "data" / "CRANE.cfg"; },
         [](const fs::path& p) { return refusalOf(CachedCraneConfigAt(p, "CRANE.cfg")); }},
        {"rigging export", kRiggingExportFileKind,
         [](test::TestEnv& env) { return env.userDir() / "rigging.txt"; },
         [](const fs::path& p) { return refusalOf(ReadRiggingExport(p)); }},
        {"download list", kUpdateListFileKind,
         [](test::TestEnv&) { return DownloadsFolder() / kDownloadListFile; },
         [](const fs::path&) { return refusalOf(ReadDownloadList()); }},
        {"CAD drawing", kDxfFileKind, [](test::TestEnv& env) { return env.userDir() / "plan.dxf"; },
         [](const fs::path& p) {
             CadDocument doc;
             return refusalOf(ReadDxf(p, doc));
         }},
    };
}

} // namespace

TEST(IncomingFiles, EveryReaderRefusesWhatIsNoFileOfItsKindAtOnce) {
    for (const Reader& reader : readers()) {
        for (const HostileCase& c : kHostile) {
            const Hostile h = c.what;
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            test::TestEnv env;
            const fs::path path = reader.where(env);
            make(h, path, reader.kind.maxBytes);
            SelectedCraneRecord().LoadWeight = 1234.5f;
            const std::int32_t objects = siteObjects().NextSiteObject;

            const auto start = std::chrono::steady_clock::now();
            const Outcome refusal = reader.read(path);
            const auto took = std::chrono::steady_clock::now() - start;

            EXPECT_LT(took, std::chrono::seconds(2));
            ASSERT_TRUE(refusal.has_value());
            EXPECT_NE(refusal->find(path.string()), std::string::npos) << *refusal;
            EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
            if (h == Hostile::SparseOverCap) {
                EXPECT_NE(refusal->find(reader.kind.name), std::string::npos) << *refusal;
            }
            EXPECT_EQ(SelectedCraneRecord().LoadWeight, 1234.5f);
            EXPECT_EQ(siteObjects().NextSiteObject, objects);
        }
    }
}

TEST(IncomingFiles, LanguageFilesAreSkippedWithoutAMessage) {
    // A language file that cannot be read leaves the texts as they were and
    // says nothing; what matters is that none of these blocks or allocates.
    for (const HostileCase& c : kHostile) {
        const Hostile h = c.what;
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        const fs::path path = env.programDir() / "Language" / "English.lng";
        make(h, path, kLanguageFileKind.maxBytes);
        PhraseList phrases;
        std::int16_t count = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ReadTranslationFile(phrases, path, count));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(phrases.size(), 1u);
    }
}

TEST(IncomingFiles, CheckedReadTakesARegularFileWholeAndHoldsItToItsKind) {
    test::TestEnv env;
    const std::string bytes(200000, 'x'); // more than one read of the buffer
    const fs::path path = env.writeUserFile("whole.txt", bytes);
    auto whole = ReadCheckedFile(path, kAnyFileKind);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, bytes);

    auto head = ReadCheckedFileHead(path, 12, kAnyFileKind);
    ASSERT_TRUE(head);
    EXPECT_EQ(*head, std::string(12, 'x'));

    // One byte over a kind's bound is refused, its own size is read.
    const FileKind small{"a test file", 200000};
    EXPECT_TRUE(ReadCheckedFile(path, small));
    env.writeUserFile("whole.txt", bytes + "y");
    auto over = ReadCheckedFile(path, small);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().description.find("is too large for a test file"), std::string::npos);

    // A file that holds more than its size said when it was opened (here one
    // whose size reads 0 while it has lines) is still read to its end.
    auto status = ReadCheckedFile("/proc/self/status", kAnyFileKind);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
    EXPECT_EQ(status->back(), '\n');

    auto missing = ReadCheckedFile(env.userDir() / "none.txt", kAnyFileKind);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().number, errnum::FileNotFound);
}

TEST(IncomingFiles, AReadIntoReusedRoomHoldsEachFileWholeAndOnlyIt) {
    test::TestEnv env;
    const FileKind small{"a test file", 200000};
    ReadBuffer room;
    struct stat opened {};
    // Larger, then smaller than the room holds, then a file with no bytes
    // and one of its kind's bound.
    const std::vector<std::string> files = {std::string(150000, 'a'), "short", "",
                                            std::string(200000, 'b')};
    for (const std::string& bytes : files) {
        const fs::path path = env.writeUserFile("room.txt", bytes);
        auto read = ReadCheckedFileInto(path, small, opened, room);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, bytes);
        EXPECT_EQ(static_cast<std::size_t>(opened.st_size), bytes.size());
    }
    auto status = ReadCheckedFileInto("/proc/self/status", kAnyFileKind, opened, room);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
    EXPECT_EQ(status->back(), '\n');
    env.writeUserFile("room.txt", std::string(200001, 'x'));
    auto over = ReadCheckedFileInto(env.userDir() / "room.txt", small, opened, room);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().description.find("is too large for a test file"), std::string::npos);
}
