#pragma once
// The crane search over the chosen cranes: their charts gathered from the
// ".lst" indexes, read once in a serial pass, evaluated on a pool of threads
// and merged in chart order, so the outcome is the same on any number of
// threads.
#include "search/search_job.h"
#include "search/search_sketch.h"

#include <functional>
#include <stop_token>

namespace veltrano {

struct SearchRunOptions {
    // Threads evaluating charts; 0 takes the machine's.
    int Threads = 0;
    // Checked between charts: the outcome then holds the charts done in
    // order before the stop was seen, unsorted, and says Cancelled.
    std::stop_token Stop;
    // After each chart taken in order: charts done, charts in all, rows so far.
    std::function<void(int done, int total, int rows)> Progress;
    // The graphical search: the configurations tried recorded for the
    // picture's frames, and what to do after a chart that gave results (the
    // "stop on good results" pause), given the picture of the chart's last
    // row taken. The pause holds the search: its threads start no chart
    // until it returns.
    SearchSketchRecorder* Sketch = nullptr;
    std::function<void(const SketchedRow& taken)> PauseAfterResults;
};

SearchOutcome RunCraneSearch(const SearchJob& job, const SearchRunOptions& options = {});

// The number of pedestal or tower charts among the chosen cranes' charts,
// for asking the base height once before the search (0 when none).
int CountBaseCharts(const SearchJob& job, int threads = 0);
// The same by kind: pedestal (S 1) and tower (S 2) charts.
struct BaseChartCounts {
    int Pedestal = 0, Tower = 0;
};
BaseChartCounts CountBaseChartKinds(const SearchJob& job, int threads = 0);

// A stable descending sort on the capacity ratio.
void SortSearchResults(std::vector<SearchResultRow>& rows);

} // namespace veltrano
