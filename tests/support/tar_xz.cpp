/*
 * Builds .tar.xz archives in memory through libarchive's write callbacks, and flattens a folder
 * tree into a map that two calls can compare. Nothing is written to disk here: an archive comes
 * back as a string of bytes.
 */
#include "support/tar_xz.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace veltrano::test {

namespace fs = std::filesystem;

namespace {
// Write callback: data is the string given to archive_write_open. Returning n tells libarchive
// that the whole block was taken.
la_ssize_t Collect(archive*, void* data, const void* buf, size_t n) {
    static_cast<std::string*>(data)->append(static_cast<const char*>(buf), n);
    return la_ssize_t(n);
}
int NoOp(archive*, void*) {
    return ARCHIVE_OK;
}
} // namespace

std::string MakeTarXz(const std::vector<TarItem>& items) {
    std::string out;
    archive* a = archive_write_new();
    archive_write_add_filter_xz(a);
    archive_write_set_format_pax_restricted(a);
    // A last block size of 1 keeps libarchive from padding the end of the output with zeros.
    archive_write_set_bytes_in_last_block(a, 1);
    if (archive_write_open(a, &out, NoOp, Collect, NoOp) != ARCHIVE_OK)
        throw std::runtime_error("archive_write_open");
    for (const auto& it : items) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, it.name.c_str());
        archive_entry_set_perm(e, 0644);
        switch (it.kind) {
        case TarItem::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, la_int64_t(it.bytes.size()));
            break;
        case TarItem::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case TarItem::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, it.target.c_str());
            break;
        // A hard link carries only its target's name, so it gets no size and no data.
        case TarItem::Hardlink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink(e, it.target.c_str());
            break;
        case TarItem::Device:
            archive_entry_set_filetype(e, AE_IFCHR);
            archive_entry_set_rdev(e, makedev(1, 3));
            break;
        case TarItem::Fifo:
            archive_entry_set_filetype(e, AE_IFIFO);
            break;
        }
        archive_write_header(a, e);
        // The bytes follow their own header and match the size declared in it; the other kinds are
        // a header alone.
        if (it.kind == TarItem::File && !it.bytes.empty())
            archive_write_data(a, it.bytes.data(), it.bytes.size());
        archive_entry_free(e);
    }
    // Closing writes the end of the archive and flushes the xz filter into out, so out is complete
    // only from here on.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// Each value is the decimal st_mode, a colon, then a file's bytes or a link's target: a 0644 file
// holding "hi" gives "33188:hi". The mode carries both type and permissions, so a changed
// permission shows as a difference. A root that cannot be opened gives an empty map.
std::map<std::string, std::string> TreeSnapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // lstat describes the link itself, where stat would describe what it points to.
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        std::string rel = fs::relative(it->path(), root).string();
        std::string v = std::to_string(st.st_mode) + ":";
        if (S_ISREG(st.st_mode)) {
            std::ifstream in(it->path(), std::ios::binary);
            v += std::string(std::istreambuf_iterator<char>(in), {});
        } else if (S_ISLNK(st.st_mode)) {
            v += fs::read_symlink(it->path(), ec).string();
        }
        out[rel] = v;
    }
    return out;
}

} // namespace veltrano::test
