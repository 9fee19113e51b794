// One capacity check of the strip on a chart of a few hundred rows, the
// parsed chart coming from the cache (as on every redraw with the strip open).
#include "charts/capacity_check.h"
#include "charts/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace veltrano;

namespace {

struct ChartFolder {
    std::filesystem::path dir;
    ChartFolder() {
        dir = std::filesystem::temp_directory_path() / "veltrano-bench-capacity-check";
        std::filesystem::create_directories(dir);
        ChartFile c;
        c.Description = "Bench chart";
        c.WorkingArea = "360 Deg";
        c.ConfigFile = "Bench.cfg";
        c.ConfigCode = "E=6.5,H=6";
        // 27 boom lengths x 12 radii x 2 data columns = 648 rows.
        for (int column = 1; column <= 2; ++column)
            for (float boom = 40; boom <= 300; boom += 10)
                for (float r = 15; r <= 180; r += 15)
                    c.Rows.push_back({boom, r, 0, 0, 0, 2.6e6f / (r - 3) / column, float(column)});
        (void)WriteFileAtomic(dir / "Bench.bin", WriteChart(c));
        craneData().DataDir = dir.string();
        craneData().CurrentChartFile = "Bench.bin";
        craneData().CraneTypeCode = 126;
        craneData().BoomLength = 250;
        pose().LoadRadius = 100;
        jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 20000;
        capacityState().CapacityWindowOpen = 1;
    }
    ~ChartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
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
