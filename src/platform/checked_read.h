#pragma once
// Reading a file that comes in from outside (a user's pick, another program's
// output, a data folder): only a regular file is read, never more than the
// bytes its kind can hold. A folder, a device such as /dev/zero, a pipe or a
// file far larger than any real one of its kind is refused before a byte is
// read, and opening never waits on a pipe that nobody writes.
#include "util/app_error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace veltrano {

// A kind of file and the most bytes one of it may hold. `name` completes the
// refusal "... is too large for <name> (more than N MB)".
struct FileKind {
    const char* name;
    std::uintmax_t maxBytes;
};

inline constexpr std::uintmax_t kMegabyte = 1024 * 1024;

// Any file a reader takes without a kind of its own. Each reader of a file
// that comes in names its own kind beside it (a job site, a language file).
inline constexpr FileKind kAnyFileKind{"a file this program reads", 256 * kMegabyte};

// The whole file, read through a bounded buffer. Refused, with the path and
// the reason: a missing file, anything but a regular file, a file larger
// than the kind allows (also one that grows past it while being read), and
// one that cannot be opened or read.
Result<std::string> ReadCheckedFile(const std::filesystem::path& path, const FileKind& kind);
// The same, also giving the status of the very file opened, taken before a
// byte of it was read (what a cache of parsed files keeps it by).
Result<std::string> ReadCheckedFile(const std::filesystem::path& path, const FileKind& kind,
                                    struct stat& opened);
// Bytes a reader takes in and drops once used, read one file after another
// into the same room: grown as a file needs, and neither cleared nor
// returned between reads (a read writes every byte it hands out).
class ReadBuffer {
public:
    // The room for `size` bytes, the first `keep` of those held kept.
    char* Room(std::size_t size, std::size_t keep);
    std::size_t Capacity() const { return capacity_; }
    // Gives the room back when it has grown beyond `bytes`.
    void Release(std::size_t bytes);

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
};
// ReadCheckedFile into `buffer`: the bytes stay valid until its next read.
Result<std::string_view> ReadCheckedFileInto(const std::filesystem::path& path,
                                             const FileKind& kind, struct stat& opened,
                                             ReadBuffer& buffer);
// At most the first `count` bytes, after the same checks.
Result<std::string> ReadCheckedFileHead(const std::filesystem::path& path, std::size_t count,
                                        const FileKind& kind);

} // namespace veltrano
