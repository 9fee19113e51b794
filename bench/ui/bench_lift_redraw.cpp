// One full redraw of the lift canvas into an image, as every pose change of
// the value-adjust tool runs it: the cached grid background, the ground, the
// sample type-126 crane posed and drawn, and the capacity check of the open
// capacity strip against the crane's main-boom chart, at a 1024-pixel-wide
// canvas.
//   LiftCanvasRedraw/V  the crane alone
//   SiteRedraw/V/N      the same redraw among a seeded site of N objects
//                       (1,000, or 10,000 over a larger square)
//   PlainReplay/V/N     the primitives of one such redraw, recorded, turned
//                       into pixels with pens, brushes and fonts built once,
//                       painted over the same background with plain QPainter
//                       calls: the floor for that picture
// Target: SiteRedraw / PlainReplay at most 1.5 in each view and size; the
// ratios are printed after the run.
#include "app/core_scene_services.h"
#include "charts/capacity_check.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "platform/file_checks.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"

#include "bench_targets.h"
#include "plain_replay.h"
#include "seeded_site.h"

#include "project/project_scene.h"
#include "sample_data.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace veltrano;

bool MakeSampleCraneCurrent() {
    const auto folder = std::filesystem::temp_directory_path() / "veltrano_bench_liftview";
    if (!sample::WriteSampleDataFolder(folder).ok()) return false;
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    if (!LoadCraneFile().ok()) return false;
    craneChoice().BoomLength = 180;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    view().DrawingScale = FixedGridScale(4, false);
    view().ViewOriginX = 2600;
    view().ViewOriginY = 600;
    pose().CarrierAngle = 180;
    pose().SwingAngle = 180;
    pose().BoomAngle = 60;
    drawing().LineWidthFactor = 0.12f;
    // The capacity strip open over the view, rating a light load.
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    if (!SetSelectedLoadWeight(liftProject().SelectedCrane(), liftProject().Rigging, 5000))
        return false;
    capacityStripWindow().CapacityWindowOpen = 1;
    sceneServices().CheckCapacity = [] { check_capacity(liftProject()); };
    return true;
}

const QSize kPixels(1024, 837);

// The view of each benchmark, set at its start: with interleaved
// repetitions they run in any order.
void CraneAloneView() {
    ClearSiteObjects();
    view().ViewOriginX = 2600;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 0;
    pose().SwingAngle = 180;
}

// The seeded site of `objects` around the crane, as the site drawer's
// benchmark shows it.
void SiteView(int viewMode, int objects) {
    if (siteObjects().ObjectCount() != objects) bench::BuildSeededSite(objects);
    view().ViewMode = static_cast<std::int16_t>(viewMode);
    view().ViewOriginX = 4000;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().SwingAngle = 200;
}

void BM_LiftCanvasRedraw(benchmark::State& state) {
    CraneAloneView();
    view().ViewMode = static_cast<std::int16_t>(state.range(0));
    const QImage background = BuildGridBackground(kPixels, true);
    QImage image(kPixels, QImage::Format_RGB32);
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

void BM_SiteRedraw(benchmark::State& state) {
    SiteView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QImage background = BuildGridBackground(kPixels, true);
    QImage image(kPixels, QImage::Format_RGB32);
    float swing = 200.0f;
    for (auto _ : state) {
        // A small swing each time: the site stays, the crane moves.
        swing = swing == 200.0f ? 200.5f : 200.0f;
        pose().SwingAngle = swing;
        Status s = DrawLiftCanvas(image, background);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = double(siteObjects().ObjectCount());
}

// Each view at 1,000 and 10,000 objects.
void SiteSizes(benchmark::internal::Benchmark* b) {
    for (int objects : {1000, 10000})
        for (int view : {kElevationView, kPlanView})
            b->Args({view, objects});
}
BENCHMARK(BM_SiteRedraw)->Apply(SiteSizes)->Unit(benchmark::kMillisecond);

void BM_PlainReplay(benchmark::State& state) {
    SiteView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QImage background = BuildGridBackground(kPixels, true);
    QImage image(kPixels, QImage::Format_RGB32);
    // The primitives the redraw sends its target, in its coordinate window.
    RecordingTarget rec(TargetKind::Canvas, CanvasOwner::LiftDisplay, kPixels.width(),
                        kPixels.height());
    DrawProjectScene(liftProject(), &rec, false, -1);
    WindowValues w;
    SetupDrawingScale(&rec, false, w);
    const std::vector<bench::PlainOp> ops = bench::BuildPlainOps(rec.primitives, rec, image);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(0, 0, background);
        DrawGroundBand(painter, kPixels);
        bench::PaintPlain(painter, ops);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(ops.size());
}
BENCHMARK(BM_PlainReplay)->Apply(SiteSizes)->Unit(benchmark::kMillisecond);

VELTRANO_BENCH_RATIO("BM_SiteRedraw/1/1000", "BM_PlainReplay/1/1000", 1.5);
VELTRANO_BENCH_RATIO("BM_SiteRedraw/2/1000", "BM_PlainReplay/2/1000", 1.5);
VELTRANO_BENCH_RATIO("BM_SiteRedraw/1/10000", "BM_PlainReplay/1/10000", 1.5);
VELTRANO_BENCH_RATIO("BM_SiteRedraw/2/10000", "BM_PlainReplay/2/10000", 1.5);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallCoreSceneServices();
    // The program's main window watches the crane data folder: the files are
    // checked once per user action, not on every redraw.
    SetFilesWatched(true);
    if (!MakeSampleCraneCurrent()) return 1;
    return bench::RunWithTargets(argc, argv);
}
