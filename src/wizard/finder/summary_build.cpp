#include "wizard/finder/summary_build.h"

#include "cranedata/data_folder.h"
#include "cranedata/data_folder_index.h"
#include "cranedata/parse_cache.h"
#include "cranedata/text_items.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

// The later of a file's modification and change times, in nanoseconds; the
// change time catches a file put in place with an old modification time.
std::optional<long long> InputTime(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    const long long m =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    const long long c =
        static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return std::max(m, c);
}

// When a summary was written, for one that is whole: a summary is written
// without waiting for the disk, so one a crash cut short (empty, ended inside
// a line, or its end never filled in) counts as not there and is made again.
// A whole summary ends with the line end of its last line.
std::optional<long long> WrittenTime(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    char end[2] = {};
    const bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 2 &&
                       ::pread(fd, end, 2, st.st_size - 2) == 2 && end[0] == '\r' && end[1] == '\n';
    ::close(fd);
    if (!whole) return std::nullopt;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// A name SummaryNameForList gives a summary for.
bool IsChartListName(std::string_view name) {
    return name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".lst") &&
           !EqualsNoCase(name, "master.lst");
}

// The chart names of a list, each item of the file (commas and line ends
// alike separate them).
Result<std::vector<std::string>> ReadListItems(const fs::path& listPath) {
    const std::string name = listPath.filename().string();
    auto bytes = CachedFileBytesAt(listPath, name);
    if (!bytes) return bytes.error();
    TextItemReader in(DecodeText(**bytes), name);
    std::vector<std::string> items;
    std::string item;
    while (!in.atEnd()) {
        if (!in.readItem(item, "chart file name")) return in.error();
        items.push_back(item);
    }
    return items;
}

struct ListInputs {
    std::vector<std::string> Names; // plain chart names, in list order
    std::vector<fs::path> Charts;   // their files, where present
    bool MissingChart = false;
    long long Newest = 0; // latest time of the list and its charts
    std::vector<SummaryProblem> Problems;
    bool ListUnreadable = false;
};

// The list's charts; with `withTimes` also the latest time of the list and
// its charts, which only a summary already written is compared with.
ListInputs GatherInputs(const fs::path& listPath, const DataFolderIndex& folder,
                        bool withTimes = true) {
    ListInputs in;
    const std::string listName = listPath.filename().string();
    if (withTimes) in.Newest = InputTime(listPath).value_or(0);
    auto items = ReadListItems(listPath);
    if (!items) {
        in.ListUnreadable = true;
        in.Problems.push_back({listName, items.error().description});
        return in;
    }
    for (const std::string& item : *items) {
        if (item.empty()) continue;
        if (!IsPlainDataFileName(item)) {
            in.Problems.push_back({listName, "The chart list names \"" + item +
                                                 "\", which is not a file in the list's folder; "
                                                 "it was skipped."});
            continue;
        }
        auto path = folder.Find(item);
        if (!path) {
            in.MissingChart = true;
            in.Problems.push_back(
                {listName, "The chart " + item + " that the list names is not in its folder."});
            continue;
        }
        if (withTimes) in.Newest = std::max(in.Newest, InputTime(*path).value_or(0));
        in.Names.push_back(item);
        in.Charts.push_back(std::move(*path));
    }
    return in;
}

std::vector<SummaryRow> SummariseInputs(ListInputs& in) {
    // The radii and their index in room the thread reuses from list to list.
    thread_local std::vector<RadiusTotals> entries;
    thread_local RadiusIndex index;
    entries.clear();
    index.clear();
    // The rows go from each chart's bytes into room the thread reuses; the
    // charts are not packed for this (the search packs what it reads).
    thread_local std::vector<float> values;
    for (std::size_t k = 0; k < in.Charts.size(); ++k) {
        auto count = ChartRowValuesAt(in.Charts[k], in.Names[k], values);
        if (!count) {
            // An unreadable or short chart adds nothing: a summary never
            // holds a capacity that a chart does not give in full.
            in.Problems.push_back({in.Names[k], count.error().description});
            continue;
        }
        AddChartCapacities(values.data(), *count, entries, index);
    }
    if (values.size() > std::size_t{1} << 20) std::vector<float>().swap(values);
    std::vector<SummaryRow> rows = SummaryRowsOf(entries);
    // A rare list of very many radii does not keep its room.
    if (entries.capacity() > std::size_t{1} << 16) {
        std::vector<RadiusTotals>().swap(entries);
        index = RadiusIndex();
    }
    return rows;
}

bool SameBytes(const fs::path& path, const std::string& text) {
    auto bytes = ReadFileBytes(path);
    return bytes && *bytes == text;
}

SummaryStageHook g_stageHook = nullptr;

// The summaries one build writes, as one batch: each goes to a temporary
// file beside its target, and once all are written each is renamed over its
// target. Nothing waits for the disk: a summary can be made again from its
// charts at any time, and one a crash left cut short is made again when it
// is next looked at (see WrittenTime).
class SummaryBatch {
public:
    // False when the folder cannot take the file (it is not writable).
    bool Stage(const fs::path& target, const std::string& bytes) {
        const fs::path folder = target.parent_path();
        if (g_stageHook && !g_stageHook(folder)) return false;
        std::string name = (folder / (".lwc-XXXXXX")).string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return false;
        bool ok = ::fchmod(fd, 0644) == 0;
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) done += static_cast<std::size_t>(n);
        }
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(name.c_str());
            return false;
        }
        std::lock_guard lock(mutex_);
        pending_.push_back({fs::path(name), target});
        return true;
    }

    // Renames each into place; a summary that cannot be renamed is
    // reported and its temporary file removed.
    void Commit(std::vector<SummaryProblem>& problems) {
        for (const Pending& p : pending_) {
            if (::rename(p.Temporary.c_str(), p.Target.c_str()) == 0) continue;
            problems.push_back(
                {p.Target.filename().string(),
                 "The capacity summary could not be saved: " + std::string(std::strerror(errno))});
            ::unlink(p.Temporary.c_str());
        }
        pending_.clear();
    }

    ~SummaryBatch() {
        for (const auto& p : pending_)
            ::unlink(p.Temporary.c_str());
    }

private:
    struct Pending {
        fs::path Temporary, Target;
    };
    std::mutex mutex_;
    std::vector<Pending> pending_;
};

struct UpdateResult {
    SummaryUpdate Kind = SummaryUpdate::Failed;
    fs::path Path;
};

// `cacheFolder` is SummaryCacheFolder of the list's folder.
UpdateResult UpdateOne(const fs::path& listPath, const DataFolderIndex& folder,
                       const fs::path& cacheFolder, std::vector<SummaryProblem>& problems,
                       SummaryBatch* batch = nullptr) {
    UpdateResult r;
    const std::string listName = listPath.filename().string();
    const std::string summaryName = SummaryNameForList(listName);
    if (summaryName.empty()) return r;
    const auto existing = folder.Find(summaryName);
    const fs::path beside = existing ? *existing : folder.folder() / summaryName;
    const fs::path cache = cacheFolder / summaryName;
    // The summaries already there, the user's cache first, then one the data
    // folder ships beside the list; with neither there is nothing to compare
    // the inputs' times with. Only the cache is ever written.
    const std::optional<long long> written[] = {WrittenTime(cache), WrittenTime(beside)};
    const fs::path* const places[] = {&cache, &beside};
    ListInputs in = GatherInputs(listPath, folder, written[0] || written[1]);
    if (in.ListUnreadable) {
        problems.insert(problems.end(), in.Problems.begin(), in.Problems.end());
        return r;
    }
    if (!in.MissingChart) {
        for (int k = 0; k < 2; ++k) {
            if (written[k] && *written[k] > in.Newest) {
                r.Kind = SummaryUpdate::Fresh;
                r.Path = *places[k];
                return r;
            }
        }
    }
    const std::string text = WriteCapacitySummaryText(SummariseInputs(in));
    problems.insert(problems.end(), in.Problems.begin(), in.Problems.end());
    for (int k = 0; k < 2; ++k) {
        if (written[k] && SameBytes(*places[k], text)) {
            r.Kind = SummaryUpdate::Fresh;
            r.Path = *places[k];
            return r;
        }
    }
    std::error_code ec;
    fs::create_directories(cache.parent_path(), ec);
    // A summary written on its own is a batch of one.
    SummaryBatch single;
    SummaryBatch& into = batch ? *batch : single;
    if (!into.Stage(cache, text)) {
        problems.push_back({summaryName, "The capacity summary could not be written in the "
                                         "user's cache folder " +
                                             cache.parent_path().string() + "."});
        return r;
    }
    if (!batch) {
        const std::size_t before = problems.size();
        single.Commit(problems);
        if (problems.size() != before) return r;
    }
    r.Kind = SummaryUpdate::Written;
    r.Path = cache;
    return r;
}

// The program's own chart indexes of a folder (written in the user's cache
// when the folder shipped none) count as its lists; one of them takes the
// place of the folder's list of the same name.
void AddCachedChartLists(const fs::path& folder, std::vector<fs::path>& files) {
    std::error_code ec;
    const fs::path cache = DataFolderCacheCopies(folder);
    for (fs::directory_iterator it(cache, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_symlink(e2) || !it->is_regular_file(e2)) continue;
        const std::string name = it->path().filename().string();
        if (!IsChartListName(name)) continue;
        auto same = std::find_if(files.begin(), files.end(), [&](const fs::path& f) {
            return EqualsNoCase(f.filename().string(), name);
        });
        if (same != files.end())
            *same = it->path();
        else
            files.push_back(it->path());
    }
}

// The chart lists of one folder and its sub-folders, depth first, a folder's
// own lists before its sub-folders, names in order. False when a folder could
// not be listed.
bool WalkFolder(const fs::path& folder, std::vector<fs::path>& folders,
                std::vector<std::pair<std::size_t, fs::path>>& lists,
                std::vector<SummaryProblem>& problems) {
    const auto cannotList = [&](int error) {
        problems.push_back(
            {folder.string(), "The folder could not be listed: " +
                                  std::error_code(error, std::system_category()).message()});
        return false;
    };
    // Listed with the entry types the folder gives, so that a folder of
    // thousands of charts is walked without a status call or a path made for
    // each file; an entry of no given type is looked at itself.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return cannotList(errno);
    std::vector<fs::path> files, subs;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            error = errno;
            break;
        }
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISLNK(st.st_mode)   ? DT_LNK
                   : S_ISDIR(st.st_mode) ? DT_DIR
                   : S_ISREG(st.st_mode) ? DT_REG
                                         : DT_UNKNOWN;
        }
        // Symbolic links are not followed.
        if (type == DT_DIR)
            subs.push_back(folder / name);
        else if (type == DT_REG && IsChartListName(name))
            files.push_back(folder / name);
    }
    ::closedir(dir);
    if (error != 0) return cannotList(error);
    AddCachedChartLists(folder, files);
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::sort(subs.begin(), subs.end());
    const std::size_t index = folders.size();
    folders.push_back(folder);
    for (auto& f : files)
        lists.emplace_back(index, std::move(f));
    bool complete = true;
    for (const auto& s : subs)
        complete = WalkFolder(s, folders, lists, problems) && complete;
    return complete;
}

// Whether the marker is in the data folder (as its index lists it) or in the
// folder's cache.
bool MarkedIn(const DataFolderIndex& dataFolder, const fs::path& dataDir) {
    if (dataFolder.Contains(kSummaryMarkerName)) return true;
    std::error_code ec;
    return fs::is_regular_file(SummaryCacheFolder(dataDir) / kSummaryMarkerName, ec);
}

} // namespace

void SetSummaryStageHook(SummaryStageHook hook) {
    g_stageHook = hook;
}

fs::path SummaryCacheFolder(const fs::path& listFolder) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(listFolder, ec), ec);
    if (ec) canonical = listFolder;
    char key[17];
    std::snprintf(key, sizeof key, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(canonical.lexically_normal().string())));
    return UserCacheFolder() / "Capacity summaries" / key;
}

ListSummary SummariseChartList(const fs::path& listPath) {
    const DataFolderIndex folder(listPath.parent_path());
    ListInputs in = GatherInputs(listPath, folder);
    ListSummary s;
    if (!in.ListUnreadable) s.Rows = SummariseInputs(in);
    s.Problems = std::move(in.Problems);
    s.NamesMissingChart = in.MissingChart;
    return s;
}

SummaryUpdate UpdateCapacitySummary(const fs::path& listPath,
                                    std::vector<SummaryProblem>& problems) {
    const DataFolderIndex folder(listPath.parent_path());
    return UpdateOne(listPath, folder, SummaryCacheFolder(folder.folder()), problems).Kind;
}

SummaryBuildReport BuildCapacitySummaries(const fs::path& dataDir,
                                          const SummaryBuildOptions& options) {
    SummaryBuildReport report;
    std::vector<fs::path> folderPaths;
    std::vector<std::pair<std::size_t, fs::path>> lists;
    report.WalkComplete = WalkFolder(dataDir, folderPaths, lists, report.Problems);
    report.Lists = static_cast<int>(lists.size());
    if (options.Total) options.Total->store(report.Lists);
    std::vector<std::unique_ptr<DataFolderIndex>> indexes;
    std::vector<fs::path> cacheFolders;
    indexes.reserve(folderPaths.size());
    for (const auto& f : folderPaths) {
        indexes.push_back(std::make_unique<DataFolderIndex>(f));
        cacheFolders.push_back(SummaryCacheFolder(indexes.back()->folder()));
    }

    std::vector<std::vector<SummaryProblem>> problems(lists.size());
    std::vector<SummaryUpdate> kinds(lists.size(), SummaryUpdate::Failed);
    std::atomic<std::size_t> next{0};
    SummaryBatch batch;
    auto work = [&] {
        for (std::size_t k = next++; k < lists.size(); k = next++) {
            const std::size_t f = lists[k].first;
            kinds[k] =
                UpdateOne(lists[k].second, *indexes[f], cacheFolders[f], problems[k], &batch).Kind;
            if (options.Done) ++*options.Done;
        }
    };
    const int threads = std::clamp(options.Threads, 1, 64);
    if (threads == 1 || lists.size() < 2) {
        work();
    } else {
        std::vector<std::jthread> pool;
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(threads), lists.size());
        for (std::size_t t = 0; t < n; ++t)
            pool.emplace_back(work);
    }
    std::vector<SummaryProblem> saving;
    batch.Commit(saving);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        if (kinds[k] == SummaryUpdate::Written) ++report.Written;
        if (kinds[k] == SummaryUpdate::Fresh) ++report.Fresh;
        report.Problems.insert(report.Problems.end(), problems[k].begin(), problems[k].end());
    }
    report.Written -= static_cast<int>(saving.size());
    report.Problems.insert(report.Problems.end(), saving.begin(), saving.end());
    // The data folder's index (the walk's first folder) was made before any
    // summary was written, and this build writes no marker before this point.
    if (report.WalkComplete && saving.empty() && !indexes.empty() &&
        !MarkedIn(*indexes.front(), dataDir)) {
        const fs::path cache = SummaryCacheFolder(dataDir);
        std::error_code ec;
        fs::create_directories(cache, ec);
        Status cached = WriteFileAtomic(cache / kSummaryMarkerName, "");
        if (!cached) report.Problems.push_back({kSummaryMarkerName, cached.error().description});
    }
    return report;
}

bool HasSummaryMarker(const fs::path& dataDir) {
    return MarkedIn(DataFolderIndex(dataDir), dataDir);
}

std::vector<ListedSummary> ListCapacitySummaries(const fs::path& folder,
                                                 std::vector<SummaryProblem>* problems) {
    std::vector<ListedSummary> out;
    std::vector<SummaryProblem> local;
    std::error_code ec;
    std::vector<std::pair<std::string, fs::path>> lists;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_symlink(e2) || !it->is_regular_file(e2)) continue;
        std::string name = it->path().filename().string();
        if (IsChartListName(name)) lists.emplace_back(ToLowerAscii(name), it->path());
    }
    if (ec) local.push_back({folder.string(), "The folder could not be listed: " + ec.message()});
    {
        std::vector<fs::path> files;
        for (const auto& l : lists)
            files.push_back(l.second);
        AddCachedChartLists(folder, files);
        lists.clear();
        for (const auto& f : files)
            lists.emplace_back(ToLowerAscii(f.filename().string()), f);
    }
    std::sort(lists.begin(), lists.end());
    const DataFolderIndex index(folder);
    const fs::path cacheFolder = SummaryCacheFolder(index.folder());
    for (const auto& [key, path] : lists) {
        UpdateResult r = UpdateOne(path, index, cacheFolder, local);
        if (r.Kind == SummaryUpdate::Failed) continue;
        const std::string listName = path.filename().string();
        const std::string base = listName.substr(0, listName.size() - 4);
        out.push_back({r.Path.filename().string(), base + ".cfg", r.Path});
    }
    if (problems) problems->insert(problems->end(), local.begin(), local.end());
    return out;
}

SummaryListing PrepareCapacitySummaries(const fs::path& dataDir, const fs::path& folder,
                                        const SummaryBuildOptions& options) {
    SummaryListing l;
    if (!HasSummaryMarker(dataDir)) {
        l.Built = true;
        l.Build = BuildCapacitySummaries(dataDir, options);
        l.Problems = l.Build.Problems;
    }
    // Problems of lists the build has just reported are not repeated.
    std::vector<SummaryProblem> listing;
    l.Summaries = ListCapacitySummaries(folder, &listing);
    if (!l.Built) l.Problems = std::move(listing);
    return l;
}

} // namespace veltrano
