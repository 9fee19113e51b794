/*
 * Settles where the program's folders are and looks names up in them without regard to case. The
 * program, user data, cache and documents folders come from a path set by hand first, then from
 * the environment, then from a fallback, worked out anew at each call. The paths set by hand have
 * no lock, so set them before other threads ask for folders. The lookup walks a name part by part
 * and turns to a mutex-guarded cache of folder listings only where the exact spelling does not
 * exist.
 */
#include "platform/folders.h"

#include "util/number_text.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace veltrano {

namespace {
fs::path g_programFolder;
fs::path g_userFolder;
fs::path g_cacheFolder;
fs::path g_documentsFolder;

fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the next rule in the caller applies.
    return (v && *v) ? fs::path(v) : fs::path();
}

// Empty parts are dropped: "\Language\\English.lng" gives "Language" and "English.lng". No part
// can start with a slash, so joining one to a folder cannot replace that folder.
std::vector<std::string> splitRelative(const std::string& relative) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}
} // namespace

fs::path ProgramBinaryFolder() {
    std::error_code ec;
    // On Linux this link names the running binary; the current folder stands in when it cannot be
    // read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path(ec);
}

fs::path ProgramFolderFor(const fs::path& binaryFolder) {
    std::error_code ec;
    if (fs::is_directory(binaryFolder / "Language", ec)) return binaryFolder;
    // A "Language" folder marks the resources. For a binary in /usr/bin this tries
    // /usr/share/veltrano4; when neither place has one, the binary's own folder is returned.
    fs::path installed = binaryFolder.parent_path() / "share" / "veltrano4";
    if (fs::is_directory(installed / "Language", ec)) return installed;
    return binaryFolder;
}

fs::path ProgramFolder() {
    if (!g_programFolder.empty()) return g_programFolder;
    if (auto e = envPath("VELTRANO_PROGRAM_DIR"); !e.empty()) return e;
    return ProgramFolderFor(ProgramBinaryFolder());
}

fs::path UserDataFolder() {
    if (!g_userFolder.empty()) return g_userFolder;
    if (auto e = envPath("VELTRANO_USER_DIR"); !e.empty()) return e;
    if (auto x = envPath("XDG_DATA_HOME"); !x.empty()) return x / "Veltrano4";
    if (auto h = envPath("HOME"); !h.empty()) return h / ".local" / "share" / "Veltrano4";
    return fs::temp_directory_path() / "Veltrano4";
}

namespace {

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs: a path in quotes,
// absolute or starting at $HOME.
fs::path DocumentsFromUserDirs(const fs::path& home) {
    fs::path config = envPath("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    if (config.empty()) return {};
    std::string text;
    if (std::FILE* f = std::fopen((config / "user-dirs.dirs").c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    }
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // Moved on before the tests, so that continue goes to the next line. The key must open the
        // line, which passes over commented-out entries.
        at = end + 1;
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t close = line.find('"', key.size());
        if (close == std::string::npos) return {};
        std::string value = line.substr(key.size(), close - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // Drops the five characters of "$HOME": with /home/u, "$HOME/Documents" becomes
            // "/home/u/Documents".
            value = home.string() + value.substr(5);
        }
        // A relative path is turned down, not read against the current folder. The first line with
        // the key decides, and an empty result lets UserDocumentsFolder go on to ~/Documents.
        if (value.empty() || value[0] != '/') return {};
        return fs::path(value).lexically_normal();
    }
    return {};
}

} // namespace

fs::path UserDocumentsFolder() {
    if (!g_documentsFolder.empty()) return g_documentsFolder;
    if (!g_userFolder.empty() || !envPath("VELTRANO_USER_DIR").empty()) return {};
    if (auto x = envPath("XDG_DOCUMENTS_DIR"); !x.empty() && x.is_absolute()) return x;
    const fs::path home = envPath("HOME");
    if (auto d = DocumentsFromUserDirs(home); !d.empty()) return d;
    if (!home.empty()) return home / "Documents";
    return {};
}

void SetUserDocumentsFolder(const fs::path& folder) {
    g_documentsFolder = folder;
}

fs::path ProgramProjectsFolder() {
    const fs::path documents = UserDocumentsFolder();
    if (documents.empty()) return EarlierProjectsFolder();
    return documents / "Veltrano4" / "My Projects";
}

fs::path EarlierProjectsFolder() {
    return UserDataFolder() / "My Projects";
}

fs::path UserCacheFolder() {
    if (!g_cacheFolder.empty()) return g_cacheFolder;
    // A user folder set by hand takes the cache along, ahead of the environment, so a caller that
    // sets only that one does not touch the real cache.
    if (!g_userFolder.empty()) return g_userFolder / "cache";
    if (auto e = envPath("VELTRANO_CACHE_DIR"); !e.empty()) return e;
    if (auto x = envPath("XDG_CACHE_HOME"); !x.empty()) return x / "Veltrano4";
    if (auto h = envPath("HOME"); !h.empty()) return h / ".cache" / "Veltrano4";
    return fs::temp_directory_path() / "Veltrano4-cache";
}

void SetProgramFolder(const fs::path& folder) {
    g_programFolder = folder;
}
void SetUserDataFolder(const fs::path& folder) {
    g_userFolder = folder;
}

void SetUserCacheFolder(const fs::path& folder) {
    g_cacheFolder = folder;
}

std::string DataFolderKey(const fs::path& dataFolder) {
    std::error_code ec;
    fs::path full = fs::absolute(dataFolder, ec);
    if (ec) full = dataFolder;
    // Links in the existing part of the path are resolved, so a folder and a link to it get the
    // same key. If that fails, the absolute path is only tidied as text.
    full = fs::weakly_canonical(full, ec).lexically_normal();
    if (ec) full = fs::absolute(dataFolder, ec).lexically_normal();
    std::string text = full.string();
    // "/data/x/" and "/data/x" must hash alike, and a path ending in a slash has an empty
    // filename. The size test keeps the root "/" whole.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    const std::uint64_t h = Fnv1a(text);
    std::string name = fs::path(text).filename().string();
    // Only the readable half of the key is altered, after the hash was taken: "a b" and "a_b" both
    // read "a_b" here but differ in their hashes.
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            c = '_';
    if (name.size() > 40) name.resize(40);
    static const char digits[] = "0123456789abcdef";
    std::string key = name.empty() ? std::string("data") : name;
    key += '-';
    // Shifts from 60 down to 0 write 16 digits, highest first and with leading zeros, so a key has
    // at most 40 + 1 + 16 = 57 characters.
    for (int shift = 60; shift >= 0; shift -= 4)
        key += digits[(h >> shift) & 0xF];
    return key;
}

fs::path DataFolderCacheCopies(const fs::path& dataFolder) {
    return UserCacheFolder() / "Crane data" / DataFolderKey(dataFolder);
}

fs::path DataFolderUserCopies(const fs::path& dataFolder) {
    return UserDataFolder() / "Crane data" / DataFolderKey(dataFolder);
}

bool EnsureUserDataFolder(std::string* error) {
    std::error_code ec;
    fs::path folder = UserDataFolder();
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "Cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

namespace {

// One listing of a folder, its names folded to lower case: a folder of tens
// of thousands of crane data files is read once, not once for every name
// looked up in it. A listing holds while the folder's change time is the
// one it was listed at (an entry added, removed or renamed changes it). A
// listing taken within two seconds of the folder's last change is not
// trusted that way (the folder may change again within the same tick of its
// clock): it is listed again when next needed.
struct FolderListing {
    // Device and inode tell when another folder has taken the place of the listed one under the
    // same path.
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    // While false, the listing serves the call that made it and is not reused.
    bool settled = false;
    // lower-case name -> its first spelling in the folder's order
    std::unordered_map<std::string, std::string> names;
};

constexpr std::size_t kListingsKept = 16;
constexpr double kSettledSeconds = 2.0;

// Guards g_listings. The listings themselves are const and shared, so a thread can go on reading
// one that another has just dropped from the list.
std::mutex g_listingsMutex;
// Most recently used first.
std::list<std::pair<std::string, std::shared_ptr<const FolderListing>>> g_listings;

bool sameChange(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The caller takes `st` before the folder is read: a change during the reading then leaves a newer
// time on disk than the one kept, and the next comparison fails.
std::shared_ptr<const FolderListing> listFolder(const fs::path& folder, const struct stat& st) {
    auto listing = std::make_shared<FolderListing>();
    listing->device = st.st_dev;
    listing->inode = st.st_ino;
    listing->changed = st.st_mtim;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A folder changed at 100.9 s and listed at 102.4 s has age 1.5 and is unsettled; listed at
    // 103.0 s it has 2.1 and is settled. A change time in the future gives a negative age, also
    // unsettled.
    const double age = static_cast<double>(now.tv_sec - st.st_mtim.tv_sec) +
                       static_cast<double>(now.tv_nsec - st.st_mtim.tv_nsec) / 1e9;
    listing->settled = age >= kSettledSeconds;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        listing->names.emplace(ToLowerAscii(it->path().filename().string()),
                               it->path().filename().string());
    return listing;
}

// The folder's listing, from the kept ones while the folder has not changed.
std::shared_ptr<const FolderListing> folderListing(const fs::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
    const std::string key = folder.string();
    {
        std::lock_guard lock(g_listingsMutex);
        for (auto it = g_listings.begin(); it != g_listings.end(); ++it) {
            if (it->first != key) continue;
            const FolderListing& kept = *it->second;
            if (kept.settled && kept.device == st.st_dev && kept.inode == st.st_ino &&
                sameChange(kept.changed, st.st_mtim)) {
                // Splicing moves the entry to the front without copying it, which keeps the order
                // that pop_back relies on below.
                g_listings.splice(g_listings.begin(), g_listings, it);
                return g_listings.front().second;
            }
            g_listings.erase(it);
            break;
        }
    }
    // Read without the lock, so a slow folder does not hold up lookups in others. Two threads may
    // list the same folder at once; each uses its own result.
    auto listing = listFolder(folder, st);
    std::lock_guard lock(g_listingsMutex);
    g_listings.emplace_front(key, listing);
    // The last entry is the one unused for longest.
    if (g_listings.size() > kListingsKept) g_listings.pop_back();
    return listing;
}

} // namespace

std::optional<fs::path> FindPathNoCase(const fs::path& folder, const std::string& relative) {
    fs::path cur = folder;
    std::error_code ec;
    for (const std::string& part : splitRelative(relative)) {
        fs::path exact = cur / part;
        // Trying the exact name first spares a correctly spelled path any listing.
        if (fs::exists(exact, ec)) {
            cur = exact;
            continue;
        }
        const auto listing = folderListing(cur);
        if (!listing) return std::nullopt;
        const auto found = listing->names.find(ToLowerAscii(part));
        if (found == listing->names.end()) return std::nullopt;
        // Takes the spelling on disk, so the next part is looked up in a real folder:
        // "language/ENGLISH.LNG" can end as "Language/English.lng".
        cur /= found->second;
    }
    // Needed for an empty name, which skips the loop and leaves the folder itself, and for an
    // entry gone since it was listed.
    if (!fs::exists(cur, ec)) return std::nullopt;
    return cur;
}

fs::path ResolvePathNoCase(const fs::path& folder, const std::string& relative) {
    if (auto found = FindPathNoCase(folder, relative)) return *found;
    fs::path out = folder;
    for (const std::string& part : splitRelative(relative))
        out /= part;
    return out;
}

std::optional<fs::path> FindBesideProgram(const std::string& name) {
    if (auto p = FindPathNoCase(UserDataFolder(), name)) return p;
    return FindPathNoCase(ProgramFolder(), name);
}

} // namespace veltrano
