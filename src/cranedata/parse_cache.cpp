#include "cranedata/parse_cache.h"

#include "cranedata/data_folder.h"
#include "platform/text_file.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace veltrano {

namespace {

namespace fs = std::filesystem;

// What tells an unchanged file: the same file (inode), size and modification
// and change times to the nanosecond. A rewrite in place changes the change
// time; an atomic save gives a new inode.
struct FileStamp {
    ino_t inode = 0;
    off_t size = 0;
    long long mtime = 0, ctime = 0;
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const fs::path& path, FileStamp& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    out.inode = st.st_ino;
    out.size = st.st_size;
    out.mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    out.ctime = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

template <class T> struct Cache {
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
    };
    std::map<std::string, Entry> entries;
};

// The search's worker threads read through the caches: one lock guards the
// maps and counters; files are read and parsed outside it.
std::mutex g_mutex;
Cache<CraneConfigFile> g_configs;
Cache<ChartFile> g_charts;
Cache<std::string> g_bytes;
ParseCacheStats g_stats;

template <class T, class Parse>
Result<std::shared_ptr<const T>> LookupPath(Cache<T>& cache, const fs::path& path,
                                            std::string_view name, Parse parse) {
    FileStamp stamp;
    const bool stamped = StampOf(path, stamp);
    const std::string key = path.string();
    {
        std::lock_guard lock(g_mutex);
        if (stamped) {
            auto it = cache.entries.find(key);
            if (it != cache.entries.end() && it->second.stamp == stamp) {
                ++g_stats.hits;
                return it->second.value;
            }
        }
        cache.entries.erase(key);
        ++g_stats.fileReads;
    }
    auto bytes = ReadFileBytes(path, kCraneDataFileKind);
    if (!bytes) return bytes.error();
    auto parsed = parse(*bytes, std::string(name));
    if (!parsed) return parsed.error();
    auto value = std::make_shared<const T>(std::move(parsed).value());
    if (stamped) {
        std::lock_guard lock(g_mutex);
        cache.entries[key] = {stamp, value};
    }
    return value;
}

template <class T, class Parse>
Result<std::shared_ptr<const T>> Lookup(Cache<T>& cache, std::string_view name, Parse parse) {
    auto path = DataFilePath(name);
    if (!path)
        return AppError{errnum::FileNotFound,
                        "The file " + std::string(name) + " is not in the crane data folder."};
    return LookupPath(cache, *path, name, parse);
}

} // namespace

Result<std::shared_ptr<const CraneConfigFile>> CachedCraneConfig(std::string_view name) {
    return Lookup(g_configs, name, ParseCraneConfig);
}

Result<std::shared_ptr<const ChartFile>> CachedChart(std::string_view name) {
    return Lookup(g_charts, name, ParseChart);
}

Result<std::shared_ptr<const CraneConfigFile>> CachedCraneConfigAt(const fs::path& path,
                                                                   std::string_view name) {
    return LookupPath(g_configs, path, name, ParseCraneConfig);
}

Result<std::shared_ptr<const ChartFile>> CachedChartAt(const fs::path& path,
                                                       std::string_view name) {
    return LookupPath(g_charts, path, name, ParseChart);
}

Result<std::shared_ptr<const std::string>> CachedFileBytesAt(const fs::path& path,
                                                             std::string_view name) {
    return LookupPath(g_bytes, path, name,
                      [](std::string_view bytes, const std::string&) -> Result<std::string> {
                          return std::string(bytes);
                      });
}

ParseCacheStats ParseCacheCounters() {
    std::lock_guard lock(g_mutex);
    return g_stats;
}

void ClearParseCaches() {
    std::lock_guard lock(g_mutex);
    g_configs.entries.clear();
    g_charts.entries.clear();
    g_bytes.entries.clear();
    g_stats = {};
}

} // namespace veltrano
