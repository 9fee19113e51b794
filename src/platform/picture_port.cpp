/*
 * Loads go through a fixed chain: the path is vetted, the file's size and time are compared with a
 * cached entry, and only on a miss are the file's head examined and the installed reader asked to
 * decode. LoadPictureForDrawing wraps LoadPicture with a second map that replays an earlier error
 * while the file's stamp stays the same. Reader, cache, failures and pending messages are
 * function-local statics shared by all callers. Installing a reader empties both maps, so results
 * of the previous one are not served again.
 */
#include "platform/picture_port.h"

#include "platform/checked_read.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace veltrano {

namespace {

std::unique_ptr<PictureReader>& ReaderSlot() {
    static std::unique_ptr<PictureReader> reader;
    return reader;
}

struct CacheEntry {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    PictureRef picture;
};

std::map<std::string, CacheEntry>& Cache() {
    static std::map<std::string, CacheEntry> cache;
    return cache;
}

// A file a drawing could not read, as it was when it failed.
struct FailedEntry {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    AppError error;
};

std::map<std::string, FailedEntry>& Failures() {
    static std::map<std::string, FailedEntry> failures;
    return failures;
}

// Filesystem errors become zero values instead of being reported, so two looks at the same missing
// file give equal stamps. The error field stays at its default until LoadPictureForDrawing fills
// it in.
FailedEntry FileStamp(const std::string& path) {
    namespace fs = std::filesystem;
    FailedEntry e;
    std::error_code ec;
    const fs::path p = fs::u8path(path);
    e.exists = fs::is_regular_file(p, ec) && !ec;
    if (e.exists) {
        e.size = fs::file_size(p, ec);
        if (ec) e.size = 0;
        e.written = fs::last_write_time(p, ec);
        if (ec) e.written = {};
    }
    return e;
}

AppError Fail(int number, const std::string& path, const std::string& why) {
    return AppError{number, path + ": " + why};
}

// A head that cannot be read comes back empty, which LooksLikeWindowsMetafile answers with false;
// the reader then gets to report the problem.
std::string ReadHead(const std::filesystem::path& p, std::size_t n) {
    return ReadCheckedFileHead(p, n, kAnyFileKind).value_or(std::string());
}

bool LooksLikeAddress(const std::string& name) {
    const auto colon = name.find("://");
    if (colon == std::string::npos) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return colon > 1;
}

} // namespace

// The store keeps ownership; the pointer is good until the next SetPictureReader, and null while
// none is installed.
PictureReader* pictureReader() {
    return ReaderSlot().get();
}

void SetPictureReader(std::unique_ptr<PictureReader> reader) {
    ReaderSlot() = std::move(reader);
    ClearPictureCache();
}

bool LooksLikeWindowsMetafile(const std::string& h) {
    // Bytes past the end read as 0, so a short head needs no separate length checks here. The cast
    // matters where char is signed: 0xD7 would otherwise compare as a negative number.
    auto byte = [&](std::size_t i) { return i < h.size() ? static_cast<unsigned char>(h[i]) : 0u; };
    // Placeable metafile key.
    if (byte(0) == 0xD7 && byte(1) == 0xCD && byte(2) == 0xC6 && byte(3) == 0x9A) return true;
    // Plain metafile header: type 1 or 2, header size 9 words, version 0x0100 or 0x0300.
    if ((byte(0) == 1 || byte(0) == 2) && byte(1) == 0 && byte(2) == 9 && byte(3) == 0 &&
        byte(4) == 0 && (byte(5) == 1 || byte(5) == 3))
        return true;
    // Enhanced metafile: record type 1 and the " EMF" signature at byte 40.
    if (byte(0) == 1 && byte(1) == 0 && byte(2) == 0 && byte(3) == 0 && h.size() >= 44 &&
        h.compare(40, 4, " EMF") == 0)
        return true;
    return false;
}

Result<PictureRef> LoadPicture(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return AppError{errnum::FileNotFound, "No picture file was named"};
    if (LooksLikeAddress(path))
        return Fail(errnum::PathFileAccess, path,
                    "only picture files on this computer can be shown");
    std::error_code ec;
    const fs::path p = fs::u8path(path);
    const fs::file_status st = fs::status(p, ec);
    if (ec || !fs::exists(st)) return Fail(errnum::FileNotFound, path, "the file does not exist");
    if (!fs::is_regular_file(st))
        return Fail(errnum::BadFileMode, path, "this is not a picture file");
    const std::uintmax_t size = fs::file_size(p, ec);
    if (ec) return Fail(errnum::PathFileAccess, path, "the file cannot be read");
    if (size > kMaxPictureFileBytes)
        return Fail(errnum::Overflow, path, "the picture file is too large to show");
    const fs::file_time_type written = fs::last_write_time(p, ec);
    if (ec) return Fail(errnum::PathFileAccess, path, "the file cannot be read");

    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        // A hit still costs the status, size and time queries above, but skips the head check and
        // the decoding.
        if (it->second.size == size && it->second.written == written) return it->second.picture;
        cache.erase(it);
    }
    // 64 bytes cover the furthest signature tested, which ends at byte 44.
    if (LooksLikeWindowsMetafile(ReadHead(p, 64)))
        return AppError{errnum::BadFileMode,
                        path + " is a Windows metafile, which this program cannot show; save it "
                               "as PNG or SVG"};
    PictureReader* reader = pictureReader();
    if (!reader) return Fail(errnum::InvalidCall, path, "pictures cannot be read here");
    Result<PictureRef> r = reader->Read(path);
    if (!r) return r;
    const PictureRef& pic = r.value();
    if (!pic || pic->empty())
        return Fail(errnum::BadFileMode, path, "the file holds no picture that can be shown");
    // Widened before multiplying: 70000 x 70000 is 4,900,000,000, beyond 32 bits. The second test
    // holds the reader to exactly width * height pixels.
    if (static_cast<std::int64_t>(pic->width) * pic->height > kMaxPicturePixels ||
        pic->pixels.size() != static_cast<std::size_t>(pic->width) * pic->height)
        return Fail(errnum::Overflow, path, "the picture is too large to show");
    // The stamp was taken before decoding, so a file rewritten meanwhile with another size or time
    // mismatches on the next call and is read again.
    cache[path] = CacheEntry{size, written, pic};
    return pic;
}

Result<PictureRef> LoadPictureForDrawing(const std::string& path, bool& newFailure) {
    newFailure = false;
    // Stamped before the load, so a change made during a failing attempt leads to another try.
    FailedEntry now = FileStamp(path);
    auto& failures = Failures();
    if (auto it = failures.find(path); it != failures.end()) {
        const FailedEntry& was = it->second;
        if (was.exists == now.exists && was.size == now.size && was.written == now.written)
            return was.error;
        // Dropped before the retry, so a load that now succeeds leaves no old error behind.
        failures.erase(it);
    }
    Result<PictureRef> r = LoadPicture(path);
    if (r) return r;
    now.error = r.error();
    failures[path] = now;
    newFailure = true;
    return r;
}

namespace {
std::vector<std::string>& LeftOut() {
    static std::vector<std::string> messages;
    return messages;
}
} // namespace

void NotePictureLeftOut(std::string message) {
    LeftOut().push_back(std::move(message));
}

std::vector<std::string> TakePicturesLeftOut() {
    std::vector<std::string> out;
    // Swapping with an empty vector hands over the messages and clears the list in one step, so
    // each is delivered once.
    out.swap(LeftOut());
    return out;
}

// Pictures still held through a PictureRef elsewhere stay alive; messages waiting in LeftOut are
// kept.
void ClearPictureCache() {
    Cache().clear();
    Failures().clear();
}

} // namespace veltrano
