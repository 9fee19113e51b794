// The site drawer's share of a lift-view redraw: a seeded site of 1,000
// objects (60 % boxes, 10 % each cylinders, lines, text labels and dimension
// lines) around the sample type-126 crane, drawn into a 1024 x 837 image.
//   FullRedraw    the whole scene with the orders built again
//   QuickRedraw   the whole scene on the orders already built
//   OrderOnly     building the order alone (the order's share)
//   Replay        the primitives one full redraw made, recorded, painted
//                 straight onto the same image (the floor for that picture)
// Targets: FullRedraw / (QuickRedraw + 0 order) and QuickRedraw / Replay at
// most 1.5 in each view; the ratios are printed after the run.
#include "app/core_scene_services.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include "ratio_reporter.h"
#include "replay_primitives.h"
#include "sample_site_crane.h"
#include "seeded_site.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"
#include "util/text_concat.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace veltrano;

const QSize kPixels(1024, 837);

bool MakeSampleCraneCurrent() {
    if (!bench::MakeSampleSiteCraneCurrent("veltrano_bench_site_drawer")) return false;
    drawing().LineWidthFactor = 0.12f;
    return true;
}

void Redraw(QImage& image, bool orderReady) {
    image.fill(Qt::white);
    QPainterTarget target(image);
    std::int16_t ready = orderReady ? -1 : 0;
    DrawProjectScene(liftProject(), &target, false, -1, ready, 0);
}

void BM_FullRedraw(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    QImage image(kPixels, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(image, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_QuickRedraw(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    QImage image(kPixels, QImage::Format_RGB32);
    Redraw(image, false);
    for (auto _ : state) {
        Redraw(image, true);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_OrderOnly(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    QImage image(kPixels, QImage::Format_RGB32);
    QPainterTarget target(image);
    for (auto _ : state) {
        if (view().ViewMode == kElevationView)
            BuildSceneOrderOfRecords(siteObjects(), scene(), sceneOrder(), view(), &target);
        else
            BuildPlanOrderOfRecords(siteObjects(), scene(), sceneOrder(), view());
        benchmark::DoNotOptimize(sceneOrder().SceneDrawOrder.data());
    }
}

void BM_Replay(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    RecordingTarget rec(TargetKind::Canvas, CanvasOwner::LiftDisplay, kPixels.width(),
                        kPixels.height());
    std::int16_t ready = 0;
    DrawProjectScene(liftProject(), &rec, false, -1, ready, 0);
    bench::ReplayLoop(state, rec.primitives, kPixels);
}

BENCHMARK(BM_FullRedraw)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickRedraw)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderOnly)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replay)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallCoreSceneServices();
    if (!MakeSampleCraneCurrent()) return 1;
    bench::BuildSeededSite();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter([](const bench::RatioReporter::Times& t) {
        for (int v : {1, 2}) {
            const std::string a = Concat({"/", std::to_string(v)});
            const double full = t("BM_FullRedraw" + a), quick = t("BM_QuickRedraw" + a);
            const double order = t("BM_OrderOnly" + a), replay = t("BM_Replay" + a);
            if (replay <= 0) continue;
            std::printf("%s: full/replay %.2f, quick/replay %.2f, full/quick %.2f, order share "
                        "%.0f %% of the full redraw\n",
                        bench::ViewName(v), full / replay, quick / replay, full / quick,
                        100.0 * order / full);
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
