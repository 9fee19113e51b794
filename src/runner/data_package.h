#pragma once
// The checks a downloaded data package passes before anything of it is
// unpacked: a plain "DATA_<n>_<nn>.tar.xz" name, a regular file of the
// user's own in the private Downloads folder (opened without following
// links), and the size and SHA-256 that the signed update list gives it,
// the list checked again with the update key. Nothing downloaded is ever
// started.
#include "update/signed_list.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace veltrano {

// An open file descriptor, closed with the object.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The version a list entry names, in hundredths (445 for "DATA_4_45.tar.xz");
// an error that says why for anything else: a path, a program package
// ("QRDX_"), another kind of file, or a name without its version.
Result<int> DataPackageVersion(std::string_view entry);

// The Downloads folder, opened: it must be a folder of the user's own that
// nobody else may write to.
Result<UniqueFd> OpenDownloadsFolder(const std::filesystem::path& downloads);

// A file of the open Downloads folder, for reading: a regular file (no link,
// no device), the user's own, not writable by others, not larger than `cap`.
Result<UniqueFd> OpenOwnFile(int folderFd, const std::string& name, std::uint64_t cap);
Result<std::string> ReadOwnFile(int folderFd, const std::string& name, std::uint64_t cap);

// The signed list kept beside the downloads, checked with the key.
Result<SignedList> ReadKeptSignedList(int folderFd, std::string_view publicKeyPem);

// Opens the package and checks it against the list: a data package of the
// version its name gives, with the listed size and digest. The file is left
// at its start.
Result<UniqueFd> OpenVerifiedPackage(int folderFd, const std::string& name, const SignedList& list);

// "4.45" for 445.
std::string HundredthsText(int hundredths);

} // namespace veltrano
