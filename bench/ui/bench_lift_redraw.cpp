// One full redraw of the lift canvas into an image, as every pose change of
// the value-adjust tool runs it: the cached grid background, the ground, the
// sample type-126 crane posed and drawn, and the capacity check of the open
// capacity strip against the crane's main-boom chart, at a 1024-pixel-wide
// canvas.
#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"

#include "sample_data.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace veltrano;

bool MakeSampleCraneCurrent() {
    const auto folder = std::filesystem::temp_directory_path() / "veltrano_bench_liftview";
    if (!sample::WriteSampleDataFolder(folder).ok()) return false;
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    d.CurrentCraneFile = "LC150.cfg";
    if (!LoadCraneFile().ok()) return false;
    d.BoomLength = 180;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    view().DrawingScale = FixedGridScale(4, false);
    view().ViewOriginX = 2600;
    view().ViewOriginY = 600;
    pose().CarrierAngle = 180;
    pose().SwingAngle = 180;
    pose().BoomAngle = 60;
    drawing().LineWidthFactor = 0.12f;
    // The capacity strip open over the view, rating a light load.
    d.CurrentChartFile = "LC150_MAIN.bin";
    jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 5000;
    capacityState().CapacityWindowOpen = 1;
    sceneServices().CheckCapacity = [] { check_capacity(); };
    return true;
}

void BM_LiftCanvasRedraw(benchmark::State& state) {
    view().ViewMode = static_cast<std::int16_t>(state.range(0));
    const QSize px(1024, 837);
    const QImage background = BuildGridBackground(px, true);
    QImage image(px, QImage::Format_RGB32);
    float swing = 180.0f;
    for (auto _ : state) {
        swing += 0.5f;
        pose().SwingAngle = swing;
        Status s = DrawLiftCanvas(image, background);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(image.constBits());
    }
    // A lift the check did not rate would time a shorter path.
    if (!capacityStrip().Rated)
        state.SkipWithError(("not rated: " + capacityStrip().Message).c_str());
}
BENCHMARK(BM_LiftCanvasRedraw)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!MakeSampleCraneCurrent()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
