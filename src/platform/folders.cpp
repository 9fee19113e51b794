#include "platform/folders.h"

#include "util/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace veltrano {

namespace {
fs::path g_programFolder;
fs::path g_userFolder;
fs::path g_cacheFolder;

fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}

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
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path(ec);
}

fs::path ProgramFolderFor(const fs::path& binaryFolder) {
    std::error_code ec;
    if (fs::is_directory(binaryFolder / "Language", ec)) return binaryFolder;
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

fs::path UserCacheFolder() {
    if (!g_cacheFolder.empty()) return g_cacheFolder;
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
    full = fs::weakly_canonical(full, ec).lexically_normal();
    if (ec) full = fs::absolute(dataFolder, ec).lexically_normal();
    std::string text = full.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    std::string name = fs::path(text).filename().string();
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            c = '_';
    if (name.size() > 40) name.resize(40);
    static const char digits[] = "0123456789abcdef";
    std::string key = name.empty() ? std::string("data") : name;
    key += '-';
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

std::optional<fs::path> FindPathNoCase(const fs::path& folder, const std::string& relative) {
    fs::path cur = folder;
    std::error_code ec;
    for (const std::string& part : splitRelative(relative)) {
        fs::path exact = cur / part;
        if (fs::exists(exact, ec)) {
            cur = exact;
            continue;
        }
        if (!fs::is_directory(cur, ec)) return std::nullopt;
        bool found = false;
        for (fs::directory_iterator it(cur, ec), end; !ec && it != end; it.increment(ec)) {
            if (EqualsNoCase(it->path().filename().string(), part)) {
                cur = it->path();
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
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
