#include "platform/checked_read.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrano {

namespace {

std::string quoted(const std::filesystem::path& path) {
    return Concat({"\"", path.string(), "\""});
}

// What a file that is not a regular one is, for the refusal.
const char* whatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

AppError tooLarge(const std::filesystem::path& path, const FileKind& kind) {
    return AppError{errnum::Overflow, quoted(path) + " is too large for " + kind.name +
                                          " (more than " +
                                          std::to_string(kind.maxBytes / kMegabyte) + " MB)."};
}

class Fd {
public:
    Fd() = default;
    ~Fd() { reset(-1); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// Opens `path` for reading when it is a regular file within the kind's size.
Result<std::uintmax_t> openChecked(const std::filesystem::path& path, const FileKind& kind, Fd& fd,
                                   struct stat& st) {
    // Non-blocking, so that opening a pipe returns at once instead of
    // waiting for a writer; the descriptor is only read once it is known to
    // be a regular file.
    fd.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return AppError{errnum::FileNotFound, "File not found: " + path.string()};
        const bool denied = err == EACCES || err == EPERM;
        return AppError{denied ? errnum::PermissionDenied : errnum::PathFileAccess,
                        "Cannot open " + quoted(path) + ": " + std::strerror(err) + "."};
    }
    st = {};
    if (::fstat(fd.get(), &st) != 0)
        return AppError{errnum::PathFileAccess,
                        "Cannot open " + quoted(path) + ": " + std::strerror(errno) + "."};
    if (!S_ISREG(st.st_mode))
        return AppError{errnum::PathFileAccess, quoted(path) + " is not a regular file (it is " +
                                                    whatItIs(st.st_mode) + ")."};
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > kind.maxBytes)
        return tooLarge(path, kind);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return static_cast<std::uintmax_t>(st.st_size);
}

// One read of up to `want` bytes, again when a signal broke in: the count
// read, 0 at the end.
Result<std::size_t> readSome(const std::filesystem::path& path, int fd, char* into,
                             std::size_t want) {
    for (;;) {
        const ssize_t n = ::read(fd, into, want);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return AppError{errnum::PathFileAccess,
                            "Cannot read " + quoted(path) + ": " + std::strerror(errno) + "."};
    }
}

// Reads on to the end or to `stopAt` bytes; past the kind's size the file is
// refused (a file that grows while it is read is held to the same bound).
// The bytes the file's size promises are read straight into the result; a
// small buffer only takes what comes beyond them, and tells the end.
Result<std::string> readOpen(const std::filesystem::path& path, const FileKind& kind, int fd,
                             std::size_t expected, std::size_t stopAt) {
    std::string bytes(std::min(expected, stopAt), '\0');
    std::size_t have = 0;
    char beyond[4096];
    while (have < stopAt) {
        const bool direct = have < bytes.size();
        char* into = direct ? bytes.data() + have : beyond;
        const std::size_t want =
            std::min(direct ? bytes.size() - have : sizeof beyond, stopAt - have);
        const auto n = readSome(path, fd, into, want);
        if (!n) return n.error();
        if (*n == 0) break;
        const std::size_t got = *n;
        if (have + got > kind.maxBytes) return tooLarge(path, kind);
        if (!direct) bytes.append(beyond, got);
        have += got;
    }
    bytes.resize(have);
    return bytes;
}

// readOpen into a reused buffer: the bytes the file's size promises and one
// more (to tell the end) are asked for at once.
Result<std::string_view> readOpenInto(const std::filesystem::path& path, const FileKind& kind,
                                      int fd, std::size_t expected, ReadBuffer& buffer) {
    std::size_t have = 0;
    char* data = buffer.Room(expected + 1, 0);
    for (;;) {
        if (have == buffer.Capacity()) data = buffer.Room(2 * have + 4096, have);
        const auto n = readSome(path, fd, data + have, buffer.Capacity() - have);
        if (!n) return n.error();
        if (*n == 0) break;
        const std::size_t got = *n;
        if (have + got > kind.maxBytes) return tooLarge(path, kind);
        have += got;
    }
    return std::string_view(data, have);
}

} // namespace

char* ReadBuffer::Room(std::size_t size, std::size_t keep) {
    if (size > capacity_) {
        // Left uninitialised: every byte handed out is read into first.
        std::unique_ptr<char[]> more(new char[size]);
        if (keep > 0) std::memcpy(more.get(), bytes_.get(), keep);
        bytes_ = std::move(more);
        capacity_ = size;
    }
    return bytes_.get();
}

void ReadBuffer::Release(std::size_t bytes) {
    if (capacity_ <= bytes) return;
    bytes_.reset();
    capacity_ = 0;
}

Result<std::string_view> ReadCheckedFileInto(const std::filesystem::path& path,
                                             const FileKind& kind, struct stat& st,
                                             ReadBuffer& buffer) {
    Fd fd;
    auto size = openChecked(path, kind, fd, st);
    if (!size) return size.error();
    return readOpenInto(path, kind, fd.get(), static_cast<std::size_t>(*size), buffer);
}

Result<std::string> ReadCheckedFile(const std::filesystem::path& path, const FileKind& kind) {
    struct stat st;
    return ReadCheckedFile(path, kind, st);
}

Result<std::string> ReadCheckedFile(const std::filesystem::path& path, const FileKind& kind,
                                    struct stat& st) {
    Fd fd;
    auto size = openChecked(path, kind, fd, st);
    if (!size) return size.error();
    return readOpen(path, kind, fd.get(), static_cast<std::size_t>(*size),
                    std::numeric_limits<std::size_t>::max());
}

Result<std::string> ReadCheckedFileHead(const std::filesystem::path& path, std::size_t count,
                                        const FileKind& kind) {
    Fd fd;
    struct stat st;
    auto size = openChecked(path, kind, fd, st);
    if (!size) return size.error();
    return readOpen(path, kind, fd.get(), static_cast<std::size_t>(*size), count);
}

} // namespace veltrano
