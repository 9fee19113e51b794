// One capacity check of the strip on a chart of a few hundred rows, the
// parsed chart coming from the cache (as on every redraw with the strip open).
#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/text_file.h"

#include "bench_chart_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace veltrano;

namespace {

struct ChartFolder : bench::BenchChartFolder {
    ChartFolder() : BenchChartFolder("veltrano-bench-capacity-check") {
        craneData().CraneTypeCode = 126;
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 20000;
        capacityState().CapacityWindowOpen = 1;
    }
};

void BM_CapacityCheckCached(benchmark::State& state) {
    ChartFolder folder;
    benchmark::DoNotOptimize(check_capacity().Rated);
    for (auto _ : state)
        benchmark::DoNotOptimize(check_capacity().Rated);
}
BENCHMARK(BM_CapacityCheckCached);

} // namespace
