/*
 * Tests the decoding of text, the splitting of lines and the reading and whole replacement of
 * files. The encoding and line tests compare strings in memory; the others work on real files
 * below a TestEnv folder and read them back. Failures are brought about by paths that cannot work,
 * by a hook that stops a write at its rename, and by a child process that writes without the
 * rights to do so. The hook outlives the call it was set for, so the test that sets it also clears
 * it.
 */
#include "platform/folders.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace veltrano;

TEST(TextFile, DecodesUtf8WhenValidElseWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string want;
    };
    // The choice of encoding is made for the whole text: one bad sequence and every byte is read
    // as Windows-1252. In the last case E2 82 lacks its third byte, so E2 becomes U+00E2 (C3 A2)
    // and 82 becomes U+201A (E2 80 9A).
    const Case cases[] = {
        {"plain ascii", "Boom 12.5 ft", "Boom 12.5 ft"},
        {"utf-8 kept", "Grad \xC2\xB0 \xC3\xBC", "Grad \xC2\xB0 \xC3\xBC"},
        {"1252 degree sign", "45\xB0", "45\xC2\xB0"},
        {"1252 u umlaut", "Gr\xFC\xDF", "Gr\xC3\xBC\xC3\x9F"},
        {"1252 euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"1252 unassigned kept", "\x81", "\xC2\x81"},
        {"bom dropped", "\xEF\xBB\xBFok", "ok"},
        {"overlong is not utf-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"truncated sequence", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeText(c.bytes), c.want);
    }
}

TEST(TextFile, RoundTripsThroughWindows1252) {
    std::string text = "\xE2\x82\xAC 45\xC2\xB0 \xC3\xBC";
    EXPECT_EQ(Windows1252ToUtf8(Utf8ToWindows1252(text)), text);
    // A character Windows-1252 lacks gives one question mark, not one for each of its three UTF-8
    // bytes.
    EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD"), "?");
}

TEST(TextFile, SplitsLinesWithEitherEnding) {
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A line ending closes a line and does not open another: two endings give two lines, not
    // three.
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextFile, AtomicWriteReplacesAndFailureKeepsOldFile) {
    test::TestEnv env;
    auto path = env.userDir() / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(path, "one").ok());
    ASSERT_TRUE(WriteFileAtomic(path, "two").ok());
    EXPECT_EQ(ReadTextFile(path).value(), "two");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp-save"));

    // Missing parent folders make the write fail, and the message must still name the file.
    auto missing = WriteFileAtomic(env.root() / "no" / "such" / "dir" / "x.txt", "x");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().description.find("x.txt"), std::string::npos);

    auto notFound = ReadTextFile(env.root() / "absent.txt");
    ASSERT_FALSE(notFound.ok());
    EXPECT_EQ(notFound.error().number, errnum::FileNotFound);
}

// A saved file and a log begun afresh are both replaced whole: the new bytes
// or, after any failure, the old file, its permissions kept, no temporary
// file left beside it. Only the flush to the disk differs between the two.
TEST(TextFile, WholeFileWritersReplaceWholeOrNotAtAll) {
    struct Writer {
        const char* name;
        Status (*write)(const std::filesystem::path&, std::string_view);
    };
    const Writer writers[] = {{"WriteFileAtomic", &WriteFileAtomic},
                              {"StartLogFile", &StartLogFile}};
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        test::TestEnv env;
        const fs::path path = env.userDir() / "log.txt";
        ASSERT_TRUE(w.write(path, "one").ok());
        // Mode 0640 is set between the two writes, so the second must carry it over to the new
        // file.
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        ASSERT_TRUE(w.write(path, "two\r\n").ok());
        EXPECT_EQ(ReadTextFile(path).value(), "two\r\n");
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

        SetAtomicWriteHook([](AtomicWriteStage stage, const fs::path&) -> Status {
            if (stage == AtomicWriteStage::Rename) return AppError{errnum::PathFileAccess, "no"};
            return {};
        });
        // EXPECT, not ASSERT: leaving the test here would keep the hook set for whatever writes
        // next.
        EXPECT_FALSE(w.write(path, "three").ok());
        SetAtomicWriteHook(nullptr);
        EXPECT_EQ(ReadTextFile(path).value(), "two\r\n");

        // The target is itself a folder, which a file cannot replace.
        EXPECT_FALSE(w.write(env.userDir(), "x").ok());
        const Status missing = w.write(env.root() / "no" / "such" / "log.txt", "x");
        ASSERT_FALSE(missing.ok());
        EXPECT_NE(missing.error().description.find("log.txt"), std::string::npos);
        for (const auto& entry : fs::directory_iterator(env.userDir()))
            EXPECT_EQ(entry.path().filename(), "log.txt");
    }
}

TEST(TextFile, ReadsEveryByteOfFilesOfAnySize) {
    test::TestEnv env;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095},
                                   std::size_t{4096}, std::size_t{70001}}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // As 37 is odd, each run of 256 bytes holds every byte value once; the first NUL comes at
        // index 145, so a reader that stops at NUL fails from size 4095 on.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 37 + 11) & 255); // NULs and high bytes too
        const auto path = env.userDir() / ("bytes" + std::to_string(size) + ".bin");
        ASSERT_TRUE(WriteFileAtomic(path, bytes).ok());
        const auto read = ReadFileBytes(path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, bytes);
    }
    EXPECT_EQ(ReadFileBytes(env.userDir()).error().number, errnum::PathFileAccess);
}

// A file whose folder is missing below a folder that cannot be written (a
// read-only cache folder): the message says the folder is read-only, not
// that the file's folder does not exist.
TEST(TextFile, AFolderThatCannotBeMadeIsCalledReadOnly) {
    EXPECT_EQ(FolderNotMadeText("/c/a/b/f.idx", "/c/a/b", "/c", EROFS),
              "Cannot write /c/a/b/f.idx: the folder /c/a/b cannot be made, for /c is read-only "
              "(Read-only file system).");
    test::TestEnv env;
    const std::filesystem::path cache = env.root() / "cache";
    std::filesystem::create_directories(cache);
    // Two folders are missing here, yet the message must blame the cache folder above them, the
    // one that refuses.
    const std::filesystem::path file = cache / "Crane data" / "key" / "index.wzd";
    ::chmod(env.root().c_str(), 0755);
    ASSERT_EQ(::chmod(cache.c_str(), 0555), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Giving up root cannot be undone, so a child does it and sends its message back through the
    // pipe. It leaves by _exit, which skips the exit handlers it inherited from the test program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // As root (for whom no permissions hold) the writer is another
        // user, as a user starts the program.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const Status s = WriteFileAtomic(file, "x");
        const std::string text = s ? std::string("written") : s.error().description;
        (void)!::write(pipeEnds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string got;
    char buffer[512];
    // The read ends only when no write end is open, which is why the parent closed its own first.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(cache.c_str(), 0755);
    // Missing permissions give EACCES, unlike the EROFS of the fixed example above.
    EXPECT_EQ(got, FolderNotMadeText(file, file.parent_path(), cache, EACCES));
}
