#include "cranedata/parse_cache.h"

#include "cranedata/data_folder.h"
#include "platform/checked_read.h"
#include "platform/file_checks.h"
#include "platform/text_file.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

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

void StampFrom(const struct stat& st, FileStamp& out) {
    out.inode = st.st_ino;
    out.size = st.st_size;
    out.mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    out.ctime = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
}

bool StampOf(const fs::path& path, FileStamp& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    StampFrom(st, out);
    return true;
}

// The last stamp taken of a file and the check round it was taken in.
struct StampCheck {
    bool exists = false;
    FileStamp stamp;
    std::uint64_t round = 0;
};

template <class T> struct Cache {
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
    };
    std::unordered_map<std::string, Entry> entries;
};

// The search's worker threads read through the caches: one lock guards the
// maps and counters; files are read and parsed outside it.
std::mutex g_mutex;
Cache<CraneConfigFile> g_configs;
Cache<ChartFile> g_charts;
Cache<PackedChart> g_packedCharts;
Cache<CraneConfigDimensions> g_configDimensions;
Cache<std::string> g_bytes;
// One cache for each kind of other value, by kind.
std::unordered_map<std::string, Cache<CachedValue>> g_parsed;
std::unordered_map<std::string, StampCheck> g_stampChecks;
struct Counters {
    std::atomic<long long> fileReads{0}, hits{0};
};
Counters g_stats;

// The file's stamp, taken once per check round while the files are watched
// and on every call while they are not. Must be called without g_mutex held.
bool CheckedStamp(const fs::path& path, const std::string& key, FileStamp& out) {
    const bool watched = FilesWatched();
    if (watched) {
        std::lock_guard lock(g_mutex);
        auto it = g_stampChecks.find(key);
        if (it != g_stampChecks.end() && FileCheckHolds(it->second.round)) {
            out = it->second.stamp;
            return it->second.exists;
        }
    }
    // The round is read before the file: a change that starts a new round
    // while the file is being looked at is checked again.
    const std::uint64_t round = FileCheckRound();
    const bool exists = StampOf(path, out);
    if (watched) {
        std::lock_guard lock(g_mutex);
        g_stampChecks[key] = {exists, exists ? out : FileStamp{}, round};
    }
    return exists;
}

// The room a thread reads files into, reused from file to file: the bytes
// are parsed and dropped (a parse that reads a file itself reads it into room
// of its own).
class ThreadReadRoom {
public:
    ThreadReadRoom() : mine_(!inUse_) { inUse_ = true; }
    ~ThreadReadRoom() {
        if (!mine_) return;
        inUse_ = false;
        shared_.Release(4 * kMegabyte); // a rare large file's room not held
    }
    ThreadReadRoom(const ThreadReadRoom&) = delete;
    ThreadReadRoom& operator=(const ThreadReadRoom&) = delete;
    ReadBuffer& buffer() { return mine_ ? shared_ : own_; }

private:
    static thread_local ReadBuffer shared_;
    static thread_local bool inUse_;
    bool mine_;
    ReadBuffer own_;
};
thread_local ReadBuffer ThreadReadRoom::shared_;
thread_local bool ThreadReadRoom::inUse_ = false;

// A file the cache holds is looked at (its stamp taken) and served when
// unchanged; any other is read at once, and kept by the stamp of the very
// file opened, so that the first read of a file costs no look at it of its
// own.
template <class T, class Parse>
Result<std::shared_ptr<const T>> LookupPath(Cache<T>& cache, const fs::path& path,
                                            std::string_view name, Parse parse) {
    std::string key = path.string();
    bool held = false;
    typename Cache<T>::Entry kept;
    {
        std::lock_guard lock(g_mutex);
        if (auto it = cache.entries.find(key); it != cache.entries.end()) {
            held = true;
            kept = it->second;
        }
    }
    if (held) {
        FileStamp stamp;
        if (CheckedStamp(path, key, stamp) && kept.stamp == stamp) {
            ++g_stats.hits;
            return kept.value;
        }
        std::lock_guard lock(g_mutex);
        cache.entries.erase(key);
    }
    ++g_stats.fileReads;
    // The round is read before the file, as for a stamp taken on its own.
    const std::uint64_t round = FileCheckRound();
    struct stat opened {};
    ThreadReadRoom room;
    auto bytes = ReadCheckedFileInto(path, kCraneDataFileKind, opened, room.buffer());
    if (!bytes) return bytes.error();
    FileStamp stamp;
    StampFrom(opened, stamp);
    auto parsed = parse(*bytes, std::string(name));
    if (!parsed) return parsed.error();
    auto value = std::make_shared<const T>(std::move(parsed).value());
    std::lock_guard lock(g_mutex);
    if (FilesWatched()) g_stampChecks[key] = {true, stamp, round};
    cache.entries.insert_or_assign(std::move(key), typename Cache<T>::Entry{stamp, value});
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

Result<std::shared_ptr<const PackedChart>> CachedPackedChartAt(const fs::path& path,
                                                               std::string_view name) {
    return LookupPath(g_packedCharts, path, name, ParsePackedChart);
}

Result<std::size_t> ChartRowValuesAt(const fs::path& path, std::string_view name,
                                     std::vector<float>& values) {
    const std::string key = path.string();
    std::shared_ptr<const PackedChart> packed;
    FileStamp keptStamp;
    {
        std::lock_guard lock(g_mutex);
        if (auto it = g_packedCharts.entries.find(key); it != g_packedCharts.entries.end()) {
            packed = it->second.value;
            keptStamp = it->second.stamp;
        }
    }
    if (packed) {
        FileStamp stamp;
        if (CheckedStamp(path, key, stamp) && keptStamp == stamp) {
            ++g_stats.hits;
            const PackedChartRows& rows = packed->Rows;
            if (values.size() < rows.size() * PackedChartRows::kColumns)
                values.resize(rows.size() * PackedChartRows::kColumns);
            float* out = values.data();
            for (const ChartRow& r : rows) {
                *out++ = r.BoomLength;
                *out++ = r.Radius;
                *out++ = r.BoomAngle;
                *out++ = r.JibLength;
                *out++ = r.JibOffset;
                *out++ = r.Capacity;
                *out++ = r.DataColumn;
            }
            return rows.size();
        }
    }
    ++g_stats.fileReads;
    struct stat opened {};
    ThreadReadRoom room;
    auto bytes = ReadCheckedFileInto(path, kCraneDataFileKind, opened, room.buffer());
    if (!bytes) return bytes.error();
    thread_local ChartFile head;
    return ParseChartRowsInto(*bytes, std::string(name), head, values);
}

Result<std::shared_ptr<const CraneConfigDimensions>>
CachedCraneConfigDimensionsAt(const fs::path& path, std::string_view name) {
    return LookupPath(g_configDimensions, path, name, ParseCraneConfigDimensions);
}

Result<std::shared_ptr<const std::string>> CachedFileBytesAt(const fs::path& path,
                                                             std::string_view name) {
    return LookupPath(g_bytes, path, name,
                      [](std::string_view bytes, const std::string&) -> Result<std::string> {
                          return std::string(bytes);
                      });
}

Result<CachedValue> CachedParsedAt(const fs::path& path, std::string_view name,
                                   std::string_view kind, ParseToCachedValue parse) {
    Cache<CachedValue>* cache = nullptr;
    {
        std::lock_guard lock(g_mutex);
        cache = &g_parsed[std::string(kind)];
    }
    auto kept = LookupPath(*cache, path, name, parse);
    if (!kept) return kept.error();
    return **kept;
}

std::array<long long, 4> CachedFileStampAt(const fs::path& path) {
    FileStamp stamp;
    if (!CheckedStamp(path, path.string(), stamp)) return {};
    return {static_cast<long long>(stamp.inode), static_cast<long long>(stamp.size), stamp.mtime,
            stamp.ctime};
}

ParseCacheStats ParseCacheCounters() {
    return {g_stats.fileReads.load(), g_stats.hits.load()};
}

void ClearParseCaches() {
    // What others keep of the files read through the caches is looked at again.
    StartFileCheckRound();
    std::lock_guard lock(g_mutex);
    g_configs.entries.clear();
    g_charts.entries.clear();
    g_packedCharts.entries.clear();
    g_configDimensions.entries.clear();
    g_bytes.entries.clear();
    for (auto& [kind, cache] : g_parsed)
        cache.entries.clear();
    g_stampChecks.clear();
    g_stats.fileReads = 0;
    g_stats.hits = 0;
}

} // namespace veltrano
