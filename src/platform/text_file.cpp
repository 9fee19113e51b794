#include "platform/text_file.h"

#include "platform/file_checks.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

namespace veltrano {

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        std::uint32_t cp = len == 1   ? c
                           : len == 2 ? (c & 0x1F)
                           : len == 3 ? (c & 0x0F)
                                      : (c & 0x07);
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

namespace {
// Windows-1252 0x80..0x9F; 0 marks the five unassigned codes, kept as C1 controls.
const std::uint16_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// No byte above 0x7F; eight bytes are looked at a time.
bool IsPlainAscii(std::string_view bytes) {
    std::uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        seen |= word;
    }
    for (; i < bytes.size(); ++i)
        seen |= static_cast<unsigned char>(bytes[i]);
    return (seen & 0x8080808080808080ULL) == 0;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    Windows1252ToUtf8(bytes, out);
    return out;
}

void Windows1252ToUtf8(std::string_view bytes, std::string& out) {
    // Plain ASCII, as nearly every name and code is, stays as it is.
    if (IsPlainAscii(bytes)) {
        out.assign(bytes);
        return;
    }
    out.clear();
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        std::uint32_t cp = c;
        if (c >= 0x80 && c <= 0x9F && kHigh1252[c - 0x80] != 0) cp = kHigh1252[c - 0x80];
        appendUtf8(out, cp);
    }
}

std::string Utf8ToWindows1252(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (i + len > s.size()) break;
        cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || (cp >= 0x80 && cp <= 0x9F)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh1252[k] == cp) mapped = static_cast<char>(0x80 + k);
        out.push_back(mapped);
    }
    return out;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

Result<std::string> ReadFileBytes(const std::filesystem::path& path, const FileKind& kind) {
    return ReadCheckedFile(path, kind);
}

Result<std::string> ReadTextFile(const std::filesystem::path& path, const FileKind& kind) {
    auto bytes = ReadFileBytes(path, kind);
    if (!bytes) return bytes.error();
    return DecodeText(bytes.value());
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text.substr(start, stop - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

Result<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                               const FileKind& kind) {
    auto text = ReadTextFile(path, kind);
    if (!text) return text.error();
    return SplitLines(text.value());
}

std::string FolderNotMadeText(const std::filesystem::path& path,
                              const std::filesystem::path& folder,
                              const std::filesystem::path& above, int err) {
    return "Cannot write " + path.string() + ": the folder " + folder.string() +
           " cannot be made, for " + above.string() + " is read-only (" + std::strerror(err) + ").";
}

namespace {

AtomicWriteHook g_atomicHook = nullptr;

Status stageHook(AtomicWriteStage stage, const std::filesystem::path& tmp) {
    if (g_atomicHook) return g_atomicHook(stage, tmp);
    return {};
}

// A file's folder that is not there: when it is missing because the folder
// above it that is there cannot be written (a read-only cache, a folder of
// another user), that is what the user is told.
AppError MissingFolderError(const std::filesystem::path& path,
                            const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path above = folder.parent_path();
    while (!above.empty() && !fs::exists(above, ec) && above != above.root_path())
        above = above.parent_path();
    if (!above.empty() && fs::is_directory(above, ec) && ::access(above.c_str(), W_OK) != 0 &&
        (errno == EROFS || errno == EACCES || errno == EPERM))
        return AppError{errnum::PermissionDenied, FolderNotMadeText(path, folder, above, errno)};
    return AppError{errnum::PathNotFound, "Cannot write " + path.string() + ": the folder " +
                                              folder.string() + " does not exist."};
}

AppError writeError(const std::filesystem::path& path, const std::string& what, int err) {
    const bool denied = err == EACCES || err == EPERM || err == EROFS;
    return AppError{denied ? errnum::PermissionDenied : errnum::PathFileAccess,
                    "Cannot " + what + " " + path.string() + ": " + std::strerror(err)};
}

// Writes all of [data, data + size) to fd, retrying short writes.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// When this process started, in seconds since the machine booted; nothing
// when it cannot be told.
std::optional<double> processStartSinceBoot() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; the fields after it
    // are plain. The start time is field 22, the 20th after the name.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::size_t pos = close + 1;
    std::string field;
    for (int i = 0; i < 20; ++i) {
        const std::size_t start = stat.find_first_not_of(' ', pos);
        if (start == std::string::npos) return std::nullopt;
        pos = stat.find(' ', start);
        field = stat.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (pos == std::string::npos && i < 19) return std::nullopt;
    }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (ticks <= 0 || field.empty()) return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(field.c_str(), &end, 10);
    if (end == field.c_str()) return std::nullopt;
    return static_cast<double>(value) / static_cast<double>(ticks);
}

// A file's last change on the same scale.
double changedSinceBoot(const struct stat& st) {
    timespec real{}, boot{};
    ::clock_gettime(CLOCK_REALTIME, &real);
    ::clock_gettime(CLOCK_BOOTTIME, &boot);
    const double offset = (real.tv_sec - boot.tv_sec) + (real.tv_nsec - boot.tv_nsec) / 1e9;
    return st.st_mtim.tv_sec + st.st_mtim.tv_nsec / 1e9 - offset;
}

// ".<name>.XXXXXX" as mkstemp fills it in.
bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

// The kinds of file the program saves, by their endings: a save into a
// folder clears the temporaries any killed save of one of them left there,
// not only those of the file it writes.
constexpr std::string_view kSavedKinds[] = {"bak", "bin", "cap", "cfg", "csv", "dat", "dxf", "grp",
                                            "inf", "ini", "jib", "job", "lng", "log", "lst", "lwc",
                                            "pdf", "png", "prj", "sig", "spc", "svg", "txt", "wzd"};

// ".<stem>.<kind>.XXXXXX" for a kind the program saves.
bool isTemporaryOfASavedKind(const std::string& entry) {
    if (entry.size() < 10 || entry.front() != '.') return false;
    const std::size_t tail = entry.size() - 7;
    if (entry[tail] != '.' || !isTemporaryOf(entry, entry.substr(0, tail + 1))) return false;
    const std::size_t dot = entry.rfind('.', tail - 1);
    if (dot == std::string::npos || dot < 2) return false; // no stem
    std::string kind = entry.substr(dot + 1, tail - dot - 1);
    for (char& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view k : kSavedKinds)
        if (kind == k) return true;
    return false;
}

// The hidden files a folder held when this process first saved into it that
// may be temporary files an earlier save left behind (each one regular, ours
// and older than this process), by the folder's identity: its device, inode
// and birth time, so that a folder removed and made again is listed anew.
// A temporary file is stale only when it is older than this process, so it
// was already there when the folder was first listed: each folder is listed
// once a run, and each save then looks only at the names noted there.
// Saving thousands of files into one folder stays linear, and a save into a
// full crane data folder does not read the whole directory.
struct FolderIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    long long BornSeconds = 0;
    unsigned BornNanoseconds = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

class StaleTemporaryNotes {
public:
    static StaleTemporaryNotes& Instance() {
        static StaleTemporaryNotes notes;
        return notes;
    }

    // Removes the temporary files of `prefix` an earlier save left behind
    // in the folder open as `dir`.
    void RemoveFor(int dir, const std::string& prefix) {
        struct statx sx {};
        const bool known = ::statx(dir, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) == 0 &&
                           (sx.stx_mask & STATX_BTIME) != 0;
        std::lock_guard lock(mutex_);
        // A forked child is a process of its own: it started later, and its
        // parent's notes are not its own.
        if (process_ != ::getpid()) {
            process_ = ::getpid();
            started_ = processStartSinceBoot();
            folders_.clear();
        }
        if (!started_) return;
        const double started = *started_;
        if (!known) {
            // No birth time to tell this folder from an earlier one of the
            // same inode: listed on every save.
            std::vector<std::string> names = List(dir, started);
            Remove(dir, prefix, started, names);
            return;
        }
        const FolderIdentity id{::makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino,
                                sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
        auto it = folders_.find(id);
        if (it == folders_.end()) it = folders_.emplace(id, List(dir, started)).first;
        Remove(dir, prefix, started, it->second);
    }

private:
    // Whether `name` in `dir` may be a stale temporary file: a regular file
    // of ours, last changed before this process started.
    static bool MayBeStale(int dir, const std::string& name, double started) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
        return changedSinceBoot(st) < started;
    }

    static std::vector<std::string> List(int dir, double started) {
        std::vector<std::string> names;
        const int copy = ::dup(dir);
        if (copy < 0) return names;
        DIR* listing = ::fdopendir(copy);
        if (!listing) {
            ::close(copy);
            return names;
        }
        while (dirent* e = ::readdir(listing)) {
            if (e->d_name[0] != '.') continue;
            std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            if (MayBeStale(dir, name, started)) names.push_back(std::move(name));
        }
        ::closedir(listing);
        return names;
    }

    // Removes those of `names` that are temporary files of `prefix` or of
    // another kind of file the program saves, stale and held by no save (a save keeps its temporary
    // file locked while it writes); a name that is gone or no longer stale leaves the notes, one
    // still held stays for the next save.
    static void Remove(int dir, const std::string& prefix, double started,
                       std::vector<std::string>& names) {
        std::erase_if(names, [&](const std::string& name) {
            if (!isTemporaryOf(name, prefix) && !isTemporaryOfASavedKind(name)) return false;
            if (!MayBeStale(dir, name, started)) return true;
            const int fd =
                ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return errno == ENOENT;
            bool gone = false;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) gone = ::unlinkat(dir, name.c_str(), 0) == 0;
            ::close(fd);
            return gone;
        });
    }

    std::mutex mutex_;
    pid_t process_ = 0;
    std::optional<double> started_;
    std::map<FolderIdentity, std::vector<std::string>> folders_;
};

// Removes the temporary files earlier saves into `folder` left behind when
// they were killed before their rename (those of the file now saved, whose
// prefix is given, and those of every other kind of file the program saves):
// each one older than this process and held by no save.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    StaleTemporaryNotes::Instance().RemoveFor(dir, prefix);
    ::close(dir);
}

} // namespace

void SetAtomicWriteHook(AtomicWriteHook hook) {
    g_atomicHook = hook;
}

namespace {
enum class Flush { ToDisk, No };

Status ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || !path.has_filename())
        return AppError{errnum::PathFileAccess,
                        "Cannot write \"" + path.string() + "\": it names no file."};
    if (fs::is_directory(path, ec))
        return AppError{errnum::PathFileAccess,
                        "Cannot write " + path.string() + ": it is a folder, not a file."};
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return MissingFolderError(path, folder);

    // The old file's permissions; a new file gets the usual ones (0666 less
    // the umask), not mkstemp's 0600.
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    mode_t mode = 0;
    if (hadOld) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string prefix = Concat({".", path.filename().string(), "."});
    removeStaleTemporaries(folder, prefix);
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fs::path tmp;
    int fd = -1;
    auto fail = [&](const AppError& e) -> Status {
        if (fd >= 0) ::close(fd);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return e;
    };

    if (Status s = stageHook(AtomicWriteStage::Open, path); !s) return s;
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return writeError(path, "write", errno);
    tmp = fs::path(name.data());
    // Held until the file is closed: a save in another process sees that
    // this temporary file is in use and leaves it alone.
    (void)::flock(fd, LOCK_EX);

    const std::size_t half = bytes.size() / 2;
    if (!writeAll(fd, bytes.data(), half)) return fail(writeError(path, "write", errno));
    if (Status s = stageHook(AtomicWriteStage::HalfWritten, tmp); !s) return fail(s.error());
    if (!writeAll(fd, bytes.data() + half, bytes.size() - half))
        return fail(writeError(path, "write", errno));
    if (::fchmod(fd, mode) != 0) return fail(writeError(path, "write", errno));
    if (Status s = stageHook(AtomicWriteStage::Sync, tmp); !s) return fail(s.error());
    if (flush == Flush::ToDisk && ::fsync(fd) != 0) return fail(writeError(path, "write", errno));
    if (::close(fd) != 0) {
        fd = -1;
        return fail(writeError(path, "write", errno));
    }
    fd = -1;
    if (Status s = stageHook(AtomicWriteStage::Rename, tmp); !s) return fail(s.error());
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(writeError(path, "replace", errno));
    // Files the program has just written are checked again when next looked up.
    StartFileCheckRound();
    if (flush == Flush::No) return {};
    // The rename is in place; flushing the folder makes it last. A folder
    // that cannot be flushed does not undo a save that is already whole.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}
} // namespace

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, Flush::ToDisk);
}

Status StartLogFile(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, Flush::No);
}

Status AppendToFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        return AppError{errnum::PathFileAccess,
                        "Cannot write " + path.string() + ": " + std::strerror(errno)};
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    StartFileCheckRound();
    if (!out) return AppError{errnum::PathFileAccess, "Cannot write " + path.string()};
    return {};
}

} // namespace veltrano
