// A capacity lookup on a chart of a few hundred rows: cold (the chart read
// and parsed for the lookup) and with the parsed chart from the cache.
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "platform/text_file.h"
#include "project/lift_project.h"

#include "bench_chart_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace veltrano;

namespace {

struct ChartFolder : bench::BenchChartFolder {
    ChartFolder() : BenchChartFolder("veltrano-bench-chart") {}
};

void BM_ChartCapacityCold(benchmark::State& state) {
    ChartFolder folder;
    for (auto _ : state) {
        ClearParseCaches();
        benchmark::DoNotOptimize(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging));
    }
}
BENCHMARK(BM_ChartCapacityCold);

void BM_ChartCapacityCached(benchmark::State& state) {
    ChartFolder folder;
    benchmark::DoNotOptimize(
        ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ChartCapacity(SelectedCraneFileParts(), craneData(), false, liftProject().Rigging));
}
BENCHMARK(BM_ChartCapacityCached);

} // namespace
