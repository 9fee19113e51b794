// Following the crane data folder of 4,000 configurations (the generated
// library: about 60,000 files) as the program does once its first window is
// up: the watch set up on the folder and the first events answered. The main
// menu is to answer within 1.5 s of the start; the watch's share of that is
// to stay within 50 ms, whatever the folder holds.
#include "../support/large_data_folder.h"
#include "cranedata/ui/data_folder_watch.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace veltrano;

void BM_FollowLargeDataFolder(benchmark::State& state) {
    bench::Folder();
    for (auto _ : state) {
        DataFolderWatch watch;
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(watch.watchedFolder().size());
    }
}
BENCHMARK(BM_FollowLargeDataFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
