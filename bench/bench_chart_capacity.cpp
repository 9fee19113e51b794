// A capacity lookup on a chart of a few hundred rows: cold (the chart read
// and parsed for the lookup) and with the parsed chart from the cache.
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace veltrano;

namespace {

struct ChartFolder {
    std::filesystem::path dir;
    ChartFolder() {
        dir = std::filesystem::temp_directory_path() / "veltrano-bench-chart";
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
        craneData().BoomLength = 250;
        pose().LoadRadius = 100;
    }
    ~ChartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_ChartCapacityCold(benchmark::State& state) {
    ChartFolder folder;
    for (auto _ : state) {
        ClearParseCaches();
        benchmark::DoNotOptimize(ChartCapacity(false));
    }
}
BENCHMARK(BM_ChartCapacityCold);

void BM_ChartCapacityCached(benchmark::State& state) {
    ChartFolder folder;
    benchmark::DoNotOptimize(ChartCapacity(false));
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartCapacity(false));
}
BENCHMARK(BM_ChartCapacityCached);

} // namespace
