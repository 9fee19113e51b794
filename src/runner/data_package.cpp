/*
 * Decides whether a downloaded data package may be handed on for reading. The downloads folder is
 * opened first, and files are then opened relative to its descriptor, so the folder's path is not
 * looked up again. A package must pass on its name, its entry in the signed list, its size and its
 * digest, in that order, which leaves the costly read for last. Failures come back as errors with
 * a program text, and UniqueFd closes the descriptor on every early return.
 */
#include "runner/data_package.h"

#include "platform/crypto.h"
#include "text/program_texts.h"
#include "util/text_concat.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrano {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
    // Without this test, moving an object onto itself would close the descriptor and keep its
    // number.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.release();
    }
    return *this;
}

namespace {
AppError Refused(const std::string& why) {
    return AppError{errnum::PermissionDenied, why};
}

std::string Text(ProgramTextId id, std::initializer_list<std::string_view> args = {}) {
    return FillText(ProgramText(id), args);
}

bool AllDigits(std::string_view s) {
    // Empty text is no number, so DATA__05.tar.xz is refused for its missing first part.
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Reads the current errno, so it must be called before another system call can overwrite it.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Reads the open file to its end in pieces; more than `cap` bytes is refused.
Status ReadWhole(int fd, const std::string& name, std::uint64_t cap,
                 const std::function<void(const char*, std::size_t)>& take) {
    char buf[65536];
    std::uint64_t total = 0;
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the read before any byte came, so nothing is lost by trying
            // again.
            if (errno == EINTR) continue;
            return AppError{errnum::PathFileAccess,
                            Text(ProgramTextId::PackageFileUnreadable, {name, ErrnoText()})};
        }
        if (n == 0) return {};
        total += std::uint64_t(n);
        // Counted before the piece is passed on, so take never receives bytes beyond cap; a file
        // of exactly cap bytes still passes.
        if (total > cap) return Refused(Text(ProgramTextId::PackageFileTooLarge, {name}));
        take(buf, std::size_t(n));
    }
}
} // namespace

// For values from zero up: 1205 gives 12.05 and 7 gives 0.07, the added zero keeping two decimals.
std::string HundredthsText(int hundredths) {
    std::string frac = std::to_string(hundredths % 100);
    if (frac.size() < 2) frac = "0" + frac;
    return std::to_string(hundredths / 100) + "." + frac;
}

// Returns the version in hundredths: DATA_12_05.tar.xz leaves the core 12_05, which gives 12 * 100
// + 5 = 1205.
Result<int> DataPackageVersion(std::string_view entry) {
    // The name is later opened relative to the downloads folder, and a separator in it could lead
    // elsewhere.
    if (entry.find_first_of("/\\") != std::string_view::npos)
        return Refused(Text(ProgramTextId::ListEntryIsPath, {entry}));
    if (entry.rfind("QRDX_", 0) == 0)
        return Refused(Text(ProgramTextId::ListEntryIsProgram, {entry}));
    constexpr std::string_view prefix = "DATA_", suffix = ".tar.xz";
    if (entry.size() <= prefix.size() + suffix.size() || entry.rfind(prefix, 0) != 0 ||
        entry.substr(entry.size() - suffix.size()) != suffix)
        return Refused(Text(ProgramTextId::ListEntryNotDataPackage, {entry}));
    std::string_view core =
        entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    auto us = core.find('_');
    // One to four digits before the underscore and exactly two after it keep std::stoi in range;
    // the largest result is 999999.
    if (us == std::string_view::npos || !AllDigits(core.substr(0, us)) || us > 4 ||
        core.size() - us - 1 != 2 || !AllDigits(core.substr(us + 1)))
        return Refused(Text(ProgramTextId::ListEntryWithoutVersion, {entry}));
    return std::stoi(std::string(core.substr(0, us))) * 100 +
           std::stoi(std::string(core.substr(us + 1)));
}

Result<UniqueFd> OpenDownloadsFolder(const std::filesystem::path& downloads) {
    UniqueFd fd(::open(downloads.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return AppError{errnum::PathNotFound, Text(ProgramTextId::DownloadsFolderNotOpened,
                                                   {downloads.string(), ErrnoText()})};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode))
        return Refused(Text(ProgramTextId::DownloadsNotAFolder, {downloads.string()}));
    // Write permission for group or others would let other accounts add or replace files in the
    // folder.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Refused(Text(ProgramTextId::DownloadsFolderNotPrivateToUser, {downloads.string()}));
    return fd;
}

Result<UniqueFd> OpenOwnFile(int folderFd, const std::string& name, std::uint64_t cap) {
    // Non-blocking, so that a pipe planted under the name cannot stall the open.
    UniqueFd fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        // With O_NOFOLLOW, a symbolic link under this name makes the open fail with ELOOP, which
        // gets its own message.
        if (errno == ELOOP) return Refused(Text(ProgramTextId::PackageIsLink, {name}));
        return AppError{errnum::FileNotFound,
                        Text(ProgramTextId::PackageNotOpened, {name, ErrnoText()})};
    }
    struct stat st {};
    // The checks ask the open descriptor, not the name, so they concern the very file that is read
    // later, even if the name is meanwhile given to another.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Refused(Text(ProgramTextId::PackageNotRegularFile, {name}));
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Refused(Text(ProgramTextId::PackageNotOwnFile, {name}));
    // Refuses an oversized file before reading any of it; ReadWhole counts again, because the file
    // may grow after this look.
    if (std::uint64_t(st.st_size) > cap)
        return Refused(Text(ProgramTextId::PackageFileTooLarge, {name}));
    int flags = ::fcntl(fd.get(), F_GETFL);
    // Only the open needed the flag; callers get a descriptor with ordinary blocking reads.
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

Result<std::string> ReadOwnFile(int folderFd, const std::string& name, std::uint64_t cap) {
    auto fd = OpenOwnFile(folderFd, name, cap);
    if (!fd) return fd.error();
    std::string bytes;
    Status read = ReadWhole(fd.value().get(), name, cap,
                            [&](const char* b, std::size_t n) { bytes.append(b, n); });
    if (!read) return read.error();
    return bytes;
}

Result<SignedList> ReadKeptSignedList(int folderFd, std::string_view publicKeyPem) {
    auto list = ReadOwnFile(folderFd, kSignedListName, kSignedListMaxBytes);
    if (!list) return list.error();
    auto sig = ReadOwnFile(folderFd, kSignedListSignatureName, kSignedListMaxBytes);
    if (!sig) return sig.error();
    return VerifySignedList(list.value(), sig.value(), publicKeyPem);
}

Result<UniqueFd> OpenVerifiedPackage(int folderFd, const std::string& name,
                                     const SignedList& list) {
    auto version = DataPackageVersion(name);
    if (!version) return version.error();
    const SignedEntry* entry = list.Find(name);
    if (!entry) return Refused(Text(ProgramTextId::NotInSignedList, {name}));
    // The versions are compared as text, so for DATA_12_05.tar.xz the list must say 12.05; 12.5
    // would be refused.
    if (entry->kind != "data" || entry->version != HundredthsText(version.value()))
        return Refused(
            Text(ProgramTextId::SignedListOtherPackage, {name, HundredthsText(version.value())}));
    // The listed size serves as the cap, so a larger file is refused here and a shorter one by the
    // size check below.
    auto fd = OpenOwnFile(folderFd, name, entry->size);
    if (!fd) return fd.error();
    struct stat st {};
    if (::fstat(fd.value().get(), &st) != 0 || std::uint64_t(st.st_size) != entry->size)
        return Refused(Text(ProgramTextId::PackageSizeNotListed, {name}));
    Sha256Builder digest;
    std::uint64_t total = 0;
    Status read = ReadWhole(fd.value().get(), name, entry->size, [&](const char* b, std::size_t n) {
        total += n;
        digest.Add(b, n);
    });
    if (!read) return read.error();
    if (total != entry->size || digest.Finish() != entry->sha256)
        return Refused(Text(ProgramTextId::PackageDigestNotListed, {name}));
    // Hashing left the offset at the end. The caller gets the same descriptor the digest was taken
    // through, rewound, so it need not open the name again.
    if (::lseek(fd.value().get(), 0, SEEK_SET) != 0)
        return AppError{errnum::PathFileAccess, Text(ProgramTextId::PackageNotReadAgain, {name})};
    return fd;
}

} // namespace veltrano
