/*
 * Installs the contents of a .tar.xz package without writing into the live data folder.
 * InstallDataPackage resolves and checks the folder, clears leftovers through
 * RepairInterruptedSwap, copies the folder to a sibling, has Unpacker write the entries into that
 * copy through directory descriptors, and gives the copy to SwapIn. The sibling names depend on
 * the data folder's path alone, because a later repair has to find what an interrupted run left
 * behind.
 */
#include "runner/data_unpack.h"

#include "runner/data_package.h"
#include "text/program_texts.h"
#include "util/text_concat.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace veltrano {

namespace fs = std::filesystem;

namespace {
std::string Text(ProgramTextId id, std::initializer_list<std::string_view> args = {}) {
    return FillText(ProgramText(id), args);
}

AppError Bad(const std::string& why) {
    return AppError{errnum::PermissionDenied, why};
}

AppError Bad(ProgramTextId why, std::initializer_list<std::string_view> args = {}) {
    return Bad(Text(why, args));
}

// What a write failed on, as the messages name it.
std::string Quoted(const std::string& name) {
    return Text(ProgramTextId::UnpackQuotedName, {name});
}

AppError WriteError(const std::string& what, int error) {
    // A full disk and a used-up quota share one message; other errors carry the system's own text.
    if (error == ENOSPC || error == EDQUOT)
        return AppError{errnum::PathFileAccess, Text(ProgramTextId::UnpackDiskFull, {what})};
    return AppError{errnum::PathFileAccess,
                    Text(ProgramTextId::UnpackWriteFailed, {what, std::strerror(error)})};
}

AppError WriteError(ProgramTextId what, int error) {
    return WriteError(ProgramText(what), error);
}

// Removes a tree that may hold folders without write permission; links are
// removed, never followed.
void RemoveTree(const fs::path& root) {
    std::error_code ec;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // present and is removed.
    if (!fs::exists(fs::symlink_status(root, ec))) return;
    if (fs::is_directory(fs::symlink_status(root, ec))) {
        ::chmod(root.c_str(), S_IRWXU);
        for (auto it = fs::recursive_directory_iterator(
                 root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // The chmod has to come before increment, which opens the folder just visited.
            // remove_all could not empty a folder that lacks write permission.
            if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), S_IRWXU);
        }
    }
    fs::remove_all(root, ec);
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The parts of an archive name, or why it cannot be taken. An empty result
// is the archive's own top folder ("./").
Result<std::vector<std::string>> EntryParts(const char* raw) {
    if (!raw || !*raw) return Bad(ProgramTextId::ArchiveEntryWithoutName);
    std::string name = raw;
    if (name[0] == '/') return Bad(ProgramTextId::ArchiveAbsoluteName, {name});
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // "./a//b/" gives {"a", "b"}: the ".", the empty part between the slashes and the empty part
    // after the last one are dropped. pos may equal the length, where substr gives an empty
    // string; the next step moves past it and ends the loop.
    while (pos <= name.size()) {
        auto end = name.find('/', pos);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        // Refused even where the name would stay inside, as in "a/../b", so OpenParent never meets
        // a part that climbs.
        if (part == "..") return Bad(ProgramTextId::ArchiveNameLeavesFolder, {name});
        parts.push_back(std::move(part));
    }
    return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// The folder holding the last part, opened below `rootFd` one folder at a
// time without following a link; missing folders are made.
Result<UniqueFd> OpenParent(int rootFd, const std::vector<std::string>& parts,
                            const std::string& shown) {
    // A duplicate, because cur closes what it holds at each step and the caller still needs rootFd
    // for the next entry.
    UniqueFd cur(::dup(rootFd));
    if (!cur) return AppError{errnum::PathFileAccess, Text(ProgramTextId::DataFolderCopyNotOpened)};
    // Stops before the last part: for {"a", "b", "c"} it opens a, then b. A name of one part
    // returns the duplicate of the root.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const char* part = parts[i].c_str();
        UniqueFd next(::openat(cur.get(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next && errno == ENOENT) {
            // EEXIST is no failure here, since the folder may have appeared since the openat; the
            // second openat decides whether it can be used.
            if (::mkdirat(cur.get(), part, 0755) != 0 && errno != EEXIST)
                return WriteError(Text(ProgramTextId::UnpackFolderOf, {shown}), errno);
            next = UniqueFd(
                ::openat(cur.get(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!next) return Bad(ProgramTextId::ArchiveNameThroughLink, {shown});
        cur = std::move(next);
    }
    return cur;
}

// Lets unique_ptr free the reader on each return out of Run.
struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};

class Unpacker {
public:
    Unpacker(int rootFd, const InstallOptions& o) : rootFd_(rootFd), o_(o) {}

    // Reads packageFd from where it stands, so it must be at the start of the package, as
    // OpenVerifiedPackage leaves it. The first entry refused ends the run; what was already
    // written stays in the copy, and InstallDataPackage removes it.
    Status Run(int packageFd) {
        std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
        if (!a) return AppError{errnum::InvalidCall, Text(ProgramTextId::PackageOutOfMemory)};
        archive_read_support_filter_xz(a.get());
        archive_read_support_format_tar(a.get());
        if (archive_read_open_fd(a.get(), packageFd, 65536) != ARCHIVE_OK)
            return Bad(Why(a.get(), ProgramText(ProgramTextId::PackageNotTarXz)));
        std::uint64_t entries = 0;
        while (true) {
            if (Stopped()) return StopError();
            archive_entry* e = nullptr;
            int r = archive_read_next_header(a.get(), &e);
            if (r == ARCHIVE_EOF) break;
            // ARCHIVE_WARN still comes with a usable header, so the entry goes on to the checks in
            // Entry.
            if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
                return Bad(Why(a.get(), ProgramText(ProgramTextId::PackageArchiveDamaged)));
            // Counts headers, folders and the archive's own top folder included. With a limit of
            // 200000, the 200001st entry is refused.
            if (++entries > o_.limits.maxEntries) return Bad(ProgramTextId::PackageTooManyEntries);
            if (Status s = Entry(a.get(), e); !s) return s;
        }
        // Flushes the file system that holds the copy before the swap, so that a crash soon
        // afterwards does not leave a data folder whose files were never written out.
        if (::syncfs(rootFd_) != 0) return WriteError(ProgramTextId::UnpackedPackage, errno);
        return {};
    }

private:
    int rootFd_;
    // A reference: the options must outlive the Unpacker.
    const InstallOptions& o_;
    // Joined names of the entries taken so far, to find duplicates.
    std::set<std::string> names_;
    // Bytes unpacked over all files of the package, where `written` in Entry counts one file.
    std::uint64_t total_ = 0;

    // Asked before each header and before each block of file data, so a large file can be stopped
    // midway. A null pointer means that nobody can stop the run.
    bool Stopped() const { return o_.stop && o_.stop->load(); }
    static AppError StopError() {
        return AppError{errnum::InvalidCall, Text(ProgramTextId::InstallationStopped)};
    }
    static std::string Why(archive* a, const std::string& what) {
        const char* s = archive_error_string(a);
        return s ? Text(ProgramTextId::NothingInstalledBecause, {what, s})
                 : Text(ProgramTextId::NothingInstalled, {what});
    }

    // Takes one entry: name, kind, duplicate and parent folder are settled first, and file data is
    // read last. Owner and mode given in the archive are not applied.
    Status Entry(archive* a, archive_entry* e) {
        const char* raw = archive_entry_pathname(e);
        auto parts = EntryParts(raw);
        if (!parts) return parts.error();
        const std::string shown = raw;
        const auto type = archive_entry_filetype(e);
        // A hard link is recognised by its link target, not by its file type, so both tests are
        // needed.
        if (archive_entry_hardlink(e) || type == AE_IFLNK)
            return Bad(ProgramTextId::ArchiveHoldsLink, {shown});
        if (type != AE_IFREG && type != AE_IFDIR)
            return Bad(ProgramTextId::ArchiveHoldsSpecial, {shown});
        if (parts.value().empty()) {
            if (type == AE_IFDIR) return {}; // the archive's own top folder
            return Bad(ProgramTextId::ArchiveFileWithoutName);
        }
        std::string key = Joined(parts.value());
        // The key is the cleaned name, so "./a/b" and "a//b" count as the same entry. Without this
        // check the second file would silently replace the first through the unlinkat below.
        if (!names_.insert(key).second) return Bad(ProgramTextId::ArchiveHoldsTwice, {key});
        auto parent = OpenParent(rootFd_, parts.value(), shown);
        if (!parent) return parent.error();
        const char* last = parts.value().back().c_str();
        if (type == AE_IFDIR) {
            if (::mkdirat(parent.value().get(), last, 0755) == 0) return {};
            struct stat st {};
            // The folder is often there already from the old data. The status is taken without
            // following links, so a link to a folder does not pass as one.
            if (errno == EEXIST &&
                ::fstatat(parent.value().get(), last, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(st.st_mode))
                return {};
            return Bad(ProgramTextId::ArchiveFolderNotMade, {shown});
        }
        const bool sized = archive_entry_size_is_set(e);
        // A negative size turns into a huge number in the cast and fails the default limit of 1
        // GiB. With no size set, declared is 0 and is not compared with the data; the limits still
        // hold.
        const std::uint64_t declared = sized ? std::uint64_t(archive_entry_size(e)) : 0;
        if (declared > o_.limits.maxFileBytes)
            return Bad(ProgramTextId::ArchiveFileTooLarge, {shown});
        // A file of the old data under this name is replaced; a folder is not.
        struct stat st {};
        if (::fstatat(parent.value().get(), last, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) return Bad(ProgramTextId::ArchiveFileOverFolder, {shown});
            if (::unlinkat(parent.value().get(), last, 0) != 0)
                return Bad(ProgramTextId::DataFileNotReplaced, {shown, std::strerror(errno)});
        }
        // O_EXCL insists on a new file, which is why an old one was unlinked first. An old link is
        // thus removed itself, and its target is never written to.
        UniqueFd out(::openat(parent.value().get(), last,
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!out) return WriteError(Quoted(shown), errno);
        std::uint64_t written = 0;
        char buf[65536];
        while (true) {
            if (Stopped()) return StopError();
            la_ssize_t n = archive_read_data(a, buf, sizeof buf);
            if (n < 0) return Bad(Why(a, Text(ProgramTextId::PackageFileDamaged, {shown})));
            if (n == 0) break;
            written += std::uint64_t(n);
            total_ += std::uint64_t(n);
            // Checked before the block is written. If 100 bytes are declared and the blocks bring
            // 60 and 50, the sum of 110 is refused and the second block never reaches the disk.
            if ((sized && written > declared) || written > o_.limits.maxFileBytes)
                return Bad(ProgramTextId::ArchiveFileRunsPast, {shown});
            if (total_ > o_.limits.maxTotalBytes) return Bad(ProgramTextId::PackageUnpacksTooMuch);
            const char* p = buf;
            std::size_t left = std::size_t(n);
            // write may take fewer bytes than asked, so p and left move on by what it took; a call
            // interrupted by a signal is repeated.
            while (left > 0) {
                ssize_t w = ::write(out.get(), p, left);
                if (w < 0) {
                    if (errno == EINTR) continue;
                    return WriteError(Quoted(shown), errno);
                }
                p += w;
                left -= std::size_t(w);
            }
        }
        // The other side of the check in the loop: 100 bytes declared and 60 read is a failure
        // too.
        if (sized && written != declared) return Bad(ProgramTextId::PackageFileCutShort, {shown});
        // Some file systems report a failed write only at close, so the result counts. release()
        // gives up the descriptor first, or the destructor would close it a second time.
        if (::close(out.release()) != 0) return WriteError(Quoted(shown), errno);
        return {};
    }
};

// Puts the copy in the data folder's place. On success the old data is gone; on failure it is back
// under its own name or, if even that rename fails, kept at `old`.
Status SwapIn(const fs::path& copy, const fs::path& dataDir, const fs::path& old, bool twoRenames) {
    if (!twoRenames) {
        if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, dataDir.c_str(), RENAME_EXCHANGE) == 0) {
            RemoveTree(copy); // now the old data
            return {};
        }
        // These three errors mean that the exchange is not supported here, and the two renames
        // follow. Any other error is final, with nothing moved yet.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return WriteError(ProgramTextId::UnpackDataFolder, errno);
    }
    // From here until the second rename there is no data folder. RepairInterruptedSwap recognises
    // this state by `old` being present and the data folder missing.
    if (::rename(dataDir.c_str(), old.c_str()) != 0)
        return WriteError(ProgramTextId::UnpackDataFolder, errno);
    if (::rename(copy.c_str(), dataDir.c_str()) != 0) {
        // Saved because the rename that undoes the first step may overwrite errno.
        int e = errno;
        // The message names `old`, since the user's data now lies there.
        if (::rename(old.c_str(), dataDir.c_str()) != 0)
            return AppError{errnum::PathFileAccess,
                            Text(ProgramTextId::NewDataNotInPlace, {old.string()})};
        return WriteError(ProgramTextId::UnpackDataFolder, e);
    }
    RemoveTree(old);
    return {};
}

// For "/srv/crane/" and ".newvane-new" this gives "/srv/.crane.newvane-new". A trailing slash
// leaves the filename empty, so the loop strips it first. A sibling is used because rename does
// not work across file systems.
fs::path Beside(const fs::path& dataDir, const char* suffix) {
    fs::path d = dataDir;
    while (d.has_relative_path() && d.filename().empty())
        d = d.parent_path();
    return d.parent_path() / Concat({".", d.filename().string(), suffix});
}
} // namespace

fs::path InstallCopyFolder(const fs::path& dataDir) {
    return Beside(dataDir, ".newvane-new");
}
fs::path InstallOldFolder(const fs::path& dataDir) {
    return Beside(dataDir, ".newvane-old");
}

Status RepairInterruptedSwap(const fs::path& dataDirGiven) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last folder is missing, which is the very case to
    // mend; canonical would fail on it.
    fs::path dataDir = fs::weakly_canonical(dataDirGiven, ec);
    if (ec) dataDir = dataDirGiven;
    const fs::path old = InstallOldFolder(dataDir), copy = InstallCopyFolder(dataDir);
    if (Exists(old)) {
        if (!Exists(dataDir)) {
            // Stopped between the two renames: the old data goes back.
            if (::rename(old.c_str(), dataDir.c_str()) != 0)
                return WriteError(ProgramTextId::UnpackDataFolder, errno);
        } else {
            // Both are there: the new data was already in place, and just the removal of the old
            // was outstanding.
            RemoveTree(old);
        }
    }
    // A leftover copy is dropped even if it was complete, as nothing records how far the unpacking
    // came.
    if (Exists(copy)) RemoveTree(copy);
    return {};
}

Status InstallDataPackage(int packageFd, const fs::path& dataDirGiven,
                          const InstallOptions& options) {
    std::error_code ec;
    // Links are resolved so that the renames move the real folder and not a link to it. A missing
    // folder ends the call here, so a data folder lost between the two renames needs
    // RepairInterruptedSwap called beforehand.
    fs::path dataDir = fs::canonical(dataDirGiven, ec);
    if (ec || !fs::is_directory(dataDir, ec))
        return AppError{errnum::PathNotFound,
                        Text(ProgramTextId::DataFolderNotThere, {dataDirGiven.string()})};
    const fs::path parent = dataDir.parent_path();
    struct stat st {};
    // A folder the user marked read-only stays so, whoever runs the update.
    const bool markedReadOnly = ::stat(dataDir.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
    // access says yes to root whatever the mode, hence the separate look at the owner's write bit.
    // The parent must be writable because the copy is made and renamed in it.
    if (markedReadOnly || ::access(dataDir.c_str(), W_OK) != 0 ||
        ::access(parent.c_str(), W_OK) != 0)
        return Bad(ProgramTextId::DataFolderReadOnly, {dataDir.string()});
    // Must precede the copying: fs::copy reports an error for files that already exist in a
    // leftover copy.
    if (Status s = RepairInterruptedSwap(dataDir); !s) return s;
    const fs::path copy = InstallCopyFolder(dataDir);
    // Links in the old data stay links in the copy; OpenParent then refuses to go through them.
    fs::copy(dataDir, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        RemoveTree(copy);
        if (ec.value() == ENOSPC) return WriteError(ProgramTextId::UnpackDataFolderCopy, ENOSPC);
        return AppError{errnum::PathFileAccess,
                        Text(ProgramTextId::DataFolderNotCopied, {copy.string(), ec.message()})};
    }
    UniqueFd root(::open(copy.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root) {
        RemoveTree(copy);
        return AppError{errnum::PathFileAccess, Text(ProgramTextId::DataFolderCopyNotOpened)};
    }
    Status unpacked = Unpacker(root.get(), options).Run(packageFd);
    root = UniqueFd();
    if (!unpacked) {
        RemoveTree(copy);
        return unpacked;
    }
    Status swapped = SwapIn(copy, dataDir, InstallOldFolder(dataDir), options.twoRenames);
    // After a failed swap the new data still lies under the copy's name.
    if (!swapped) RemoveTree(copy);
    return swapped;
}

} // namespace veltrano
