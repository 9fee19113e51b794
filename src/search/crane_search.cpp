#include "search/crane_search.h"

#include "platform/folders.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_folder_index.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/parse_cache.h"
#include "cranedata/text_items.h"
#include "platform/text_file.h"
#include "search/chart_evaluation.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace veltrano {

void SortSearchResults(std::vector<SearchResultRow>& rows) {
    // A row is large (three texts): the order is found on the ratios and row
    // numbers alone, and each row then moved once into its place.
    struct Key {
        float Ratio;
        std::uint32_t Row;
    };
    std::vector<Key> order;
    order.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        order.push_back({rows[i].Values[5], static_cast<std::uint32_t>(i)});
    std::stable_sort(order.begin(), order.end(),
                     [](const Key& a, const Key& b) { return a.Ratio > b.Ratio; });
    std::vector<SearchResultRow> sorted;
    sorted.reserve(rows.size());
    for (const Key& k : order)
        sorted.push_back(std::move(rows[k.Row]));
    rows = std::move(sorted);
}

namespace {

struct Gathered {
    std::vector<std::string> Charts;
    std::vector<SearchError> Errors;
    bool Rebuilt = false;
};

const CraneListEntry* ListedEntry(const SearchJob& job, const std::string& configFile) {
    if (configFile.empty()) return nullptr;
    const std::string key = ToLowerAscii(configFile);
    for (std::size_t i = 1; i < job.CraneList.size(); ++i)
        if (ToLowerAscii(job.CraneList[i].ConfigFile) == key) return &job.CraneList[i];
    return nullptr;
}

void RebuildIndex(DataFolderIndex& index, DataFolderIndex& cached, bool again,
                  std::vector<SearchError>& errors) {
    auto r = RebuildChartIndexIn(index.folder(), again);
    cached.Refresh();
    if (!r) errors.push_back({"master.lst", r.error().description});
}

int ThreadCount(int asked, int charts) {
    const int threads =
        asked > 0 ? asked : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::min(threads, std::max(charts, 1));
}

// Runs work(i, worker) for i = 0 .. n-1 on a pool of threads, each index
// once, and hands the results to take(i, result) on the calling thread in
// index order. `worker` (0 .. threads-1) tells which thread runs the work,
// the calling thread being 0, so that each can keep buffers of its own. The
// calling thread is one of the pool: while the result in turn is not ready
// it works on the next index itself, so `threads` threads work in all.
// Stops handing out work once the stop token is set, or when take returns
// false; returns false when it stopped early.
template <class Work, class Take>
bool InOrderOnPool(int n, int threads, const std::stop_token& stop, Work work, Take take) {
    using Result = decltype(work(0, 0));
    if (threads <= 1) {
        for (int i = 0; i < n; ++i) {
            if (stop.stop_requested()) return false;
            Result r = work(i, 0);
            if (!take(i, r)) return false;
        }
        return true;
    }
    // A result waits here from its work to its turn: held on the heap, so
    // that the slots of a search of many charts hold a pointer each, not a
    // chart's outcome each.
    std::vector<std::unique_ptr<Result>> slots(static_cast<std::size_t>(n));
    std::mutex mutex;
    std::condition_variable_any ready;
    std::atomic<int> next{0};
    bool complete = true;
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t)
        pool.emplace_back([&, t](std::stop_token own) {
            while (!own.stop_requested() && !stop.stop_requested()) {
                const int i = next.fetch_add(1);
                if (i >= n) return;
                auto r = std::make_unique<Result>(work(i, t));
                {
                    std::lock_guard lock(mutex);
                    slots[static_cast<std::size_t>(i)] = std::move(r);
                }
                ready.notify_all();
            }
        });
    for (int i = 0; i < n; ++i) {
        if (stop.stop_requested()) {
            complete = false;
            break;
        }
        // Work of its own while the result in turn is not ready.
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (slots[i]) break;
            }
            if (stop.stop_requested()) break;
            const int j = next.fetch_add(1);
            if (j >= n) break;
            auto own = std::make_unique<Result>(work(j, 0));
            std::lock_guard lock(mutex);
            slots[static_cast<std::size_t>(j)] = std::move(own);
        }
        std::unique_ptr<Result> r;
        {
            std::unique_lock lock(mutex);
            if (!ready.wait(lock, stop, [&] { return slots[i] != nullptr; })) {
                complete = false;
                break;
            }
            r = std::move(slots[i]);
        }
        if (!take(i, *r)) {
            complete = false;
            break;
        }
    }
    for (auto& th : pool)
        th.request_stop();
    return complete;
}

// Holds the workers between charts while the search pauses after results.
class PauseGate {
public:
    void Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            closed_ = false;
        }
        open_.notify_all();
    }
    void WaitWhilePaused(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        open_.wait(lock, stop, [this] { return !closed_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any open_;
    bool closed_ = false;
};

// One crane's ".lst" index: its chart file names in order, or nothing when
// the crane has no index in the folder. Read through the parse cache, so a
// repeated search never reads an unchanged list again.
struct ChartListRead {
    bool Found = false;
    std::vector<std::string> Charts;
    std::vector<SearchError> Errors;
};

ChartListRead ReadChartList(const DataFolderIndex& index, const DataFolderIndex& cached,
                            const std::string& crane) {
    ChartListRead r;
    const std::string lst = TextBefore(crane, ".cfg") + ".lst";
    // The program's own index in the user's cache first, then the data folder's.
    const auto reader = [&](const std::filesystem::path& path) {
        return CachedFileBytesAt(path, lst);
    };
    auto read = cached.Read(lst, reader);
    if (!read) read = index.Read(lst, reader);
    if (!read) return r;
    r.Found = true;
    auto& bytes = *read;
    if (!bytes) {
        r.Errors.push_back({lst, bytes.error().description});
        return r;
    }
    TextItemReader in(DecodeText(**bytes), lst);
    std::string item;
    while (!in.atEnd()) {
        if (!in.readItem(item, "chart file name")) {
            r.Errors.push_back({lst, in.error().description});
            break;
        }
        if (item.empty()) continue;
        if (!IsPlainDataFileName(item)) {
            r.Errors.push_back(
                {lst, FillText(ProgramText(ProgramTextId::SearchIndexNotDataFile), {item})});
            continue;
        }
        r.Charts.push_back(item);
    }
    return r;
}

// The chart files of the chosen cranes from their ".lst" indexes, in crane
// order, the lists read on the pool (and, with a planner, each crane's
// configuration read ahead for the charts). A crane whose index existed when
// the crane list was built but is missing now has the whole index rebuilt,
// once per search.
Gathered Gather(const SearchJob& job, DataFolderIndex& index, int threads,
                ChartPlanner* planner = nullptr) {
    Gathered g;
    DataFolderIndex cached(DataFolderCacheCopies(index.folder()));
    if (!index.Contains("master.lst") && !cached.Contains("master.lst"))
        RebuildIndex(index, cached, false, g.Errors);
    const int n = static_cast<int>(job.Cranes.size());
    for (;;) {
        g.Charts.clear();
        std::vector<SearchError> listErrors;
        bool again = false;
        InOrderOnPool(
            n, ThreadCount(threads, n), std::stop_token{},
            [&](int i, int) {
                const std::string& crane = job.Cranes[static_cast<std::size_t>(i)];
                ChartListRead r = ReadChartList(index, cached, crane);
                if (planner && r.Found && !r.Charts.empty()) planner->Prepare(crane);
                return r;
            },
            [&](int i, ChartListRead& r) {
                if (r.Found) {
                    listErrors.insert(listErrors.end(), r.Errors.begin(), r.Errors.end());
                    g.Charts.insert(g.Charts.end(), r.Charts.begin(), r.Charts.end());
                    return true;
                }
                const CraneListEntry* e = ListedEntry(job, job.Cranes[static_cast<std::size_t>(i)]);
                if (e && e->HasChartIndex && !g.Rebuilt) {
                    again = true;
                    return false;
                }
                return true; // No index: a configuration without charts.
            });
        if (again) {
            RebuildIndex(index, cached, true, g.Errors);
            g.Rebuilt = true;
            continue;
        }
        g.Errors.insert(g.Errors.end(), listErrors.begin(), listErrors.end());
        return g;
    }
}

// Takes the charts' outcomes in chart order into the search's.
class Merger {
public:
    Merger(const SearchJob& job, SearchOutcome& out) : job_(job), out_(out) {}

    void Take(ChartOutcome& co) {
        ++out_.ChartsEvaluated;
        if (co.Error) out_.Errors.push_back(*co.Error);
        if (co.Taken) {
            const std::string display =
                (job_.TranslateDescription ? job_.TranslateDescription(co.Title, co.TowerCrane)
                                           : co.Title) +
                " - " + Translated(co.WorkingAreaText);
            for (auto& row : co.Rows) {
                row.Texts[0] = display;
                out_.Rows.push_back(std::move(row));
            }
            out_.State.ChartDisplayName = display;
        }
        out_.Discards.Add(co.Discards);
        auto& s = out_.State;
        if (co.State.ConfigurationFile) s.ConfigurationFile = co.State.ConfigurationFile;
        if (co.State.ConfigurationParameters)
            s.ConfigurationParameters = co.State.ConfigurationParameters;
        if (co.State.WorkingArea) s.WorkingArea = co.State.WorkingArea;
        if (co.State.CurrentSetupDistance) s.CurrentSetupDistance = co.State.CurrentSetupDistance;
        if (co.SkippedBase) ++out_.SkippedBaseCharts;
        out_.UnposableRows += co.UnposableRows;
        out_.BeyondReachRows += co.BeyondReachRows;
        out_.UnratedRows += co.UnratedRows;
    }

private:
    const std::string& Translated(const std::string& text) {
        auto it = translations_.find(text);
        if (it == translations_.end())
            it = translations_
                     .emplace(text, job_.TranslateHeader ? job_.TranslateHeader(text) : text)
                     .first;
        return it->second;
    }
    const SearchJob& job_;
    SearchOutcome& out_;
    std::map<std::string, std::string> translations_;
};

} // namespace

SearchOutcome RunCraneSearch(const SearchJob& job, const SearchRunOptions& opt) {
    SearchOutcome out;
    if (!(job.Job.GrossLoadWeight > 0)) {
        out.Status = SearchStatus::CompletedWithErrors;
        out.Errors.push_back({"", ProgramText(ProgramTextId::SearchGrossLoadWeightNotAboveZero)});
        return out;
    }
    if (job.DataFolder.empty()) {
        out.Status = SearchStatus::CompletedWithErrors;
        out.Errors.push_back({"", ProgramText(ProgramTextId::SearchNoDataFolder)});
        return out;
    }
    // The folder is listed only if a name is not found as spelled.
    DataFolderIndex index(job.DataFolder, DataFolderIndex::ListedWhenNeeded{});
    ChartPlanner planner(job, index);
    Gathered gathered = Gather(job, index, opt.Threads, &planner);
    // The workers read the chart names from the outcome, where they are kept.
    out.ChartFiles = std::move(gathered.Charts);
    out.Errors = std::move(gathered.Errors);
    out.IndexRebuilt = gathered.Rebuilt;
    const std::vector<std::string>& charts = out.ChartFiles;
    const int n = static_cast<int>(charts.size());

    EvaluationContext ctx;
    ctx.Job = &job;
    ctx.Sketch = opt.Sketch;
    const bool pausing = opt.Sketch && opt.PauseAfterResults;
    ctx.ShowTakenRow = pausing;
    if (job.Job.LoadType == loadtype::Custom) {
        RiggedLoadSketchInputs in = job.RiggedLoad;
        in.LoadHeight = job.Job.LoadHeight;
        in.LoadElevation = job.Job.LoadElevation;
        in.LiftDepth = job.Job.LiftDepth;
        ctx.Rigged = RiggedLoadClearanceCorners(in);
    }
    ctx.JobKey = EvaluationJobKey(job, ctx.Rigged);

    // Each chart is read, planned and evaluated by one worker; the outcomes
    // are taken in chart order.
    Merger merger(job, out);
    const int threads = ThreadCount(opt.Threads, n);
    std::vector<EvaluationScratch> scratch(static_cast<std::size_t>(std::max(threads, 1)));
    PauseGate gate;
    const bool complete = InOrderOnPool(
        n, threads, opt.Stop,
        [&](int i, int worker) {
            if (pausing) gate.WaitWhilePaused(opt.Stop);
            return find_optimal_capacity(ctx, planner.Plan(charts[i]),
                                         scratch[static_cast<std::size_t>(worker)]);
        },
        [&](int i, ChartOutcome& co) {
            merger.Take(co);
            if (opt.Progress) opt.Progress(i + 1, n, static_cast<int>(out.Rows.size()));
            if (pausing && co.Taken) {
                gate.Close();
                opt.PauseAfterResults(co.TakenRow ? *co.TakenRow : SketchedRow{});
                gate.Open();
            }
            return true;
        });
    const bool cancelled = !complete;
    if (cancelled) {
        out.Status = SearchStatus::Cancelled;
        return out;
    }
    SortSearchResults(out.Rows);
    out.Status = out.Errors.empty() ? SearchStatus::Completed : SearchStatus::CompletedWithErrors;
    return out;
}

BaseChartCounts CountBaseChartKinds(const SearchJob& job, int threads) {
    BaseChartCounts counts;
    if (job.DataFolder.empty()) return counts;
    DataFolderIndex index(job.DataFolder);
    const Gathered gathered = Gather(job, index, threads);
    const int n = static_cast<int>(gathered.Charts.size());
    ChartPlanner planner(job, index);
    InOrderOnPool(
        n, ThreadCount(threads, n), std::stop_token{},
        [&](int i, int) {
            const PlannedChart pc = planner.Plan(gathered.Charts[i]);
            return pc.CodeRead && !pc.Error ? static_cast<int>(pc.Parameters.S) : 0;
        },
        [&](int, int base) {
            if (base == 1) ++counts.Pedestal;
            if (base >= 2) ++counts.Tower;
            return true;
        });
    return counts;
}

int CountBaseCharts(const SearchJob& job, int threads) {
    const BaseChartCounts c = CountBaseChartKinds(job, threads);
    return c.Pedestal + c.Tower;
}

} // namespace veltrano
