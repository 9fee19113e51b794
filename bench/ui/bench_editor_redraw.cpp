// One scene redraw of the job-site editor's drawing box at a 1920 x 1080
// window's canvas (1810 x 996 pixels): the dotted grid painted, the ground
// band and the seeded site of 1,000 objects around the sample type-126 crane
// drawn on the order already built, as a hover-free quick redraw does.
//   EditorRedraw/V/0  the drawing stretched over the canvas (the plain
//                     8000 x 6540 window)
//   EditorRedraw/V/1  the drawing at one scale, the window widened about its
//                     centre to the canvas's proportions (what the box shows)
// Target: widened / stretched at most 1.05 in each view; the ratios are
// printed after the run.
#include "app/core_scene_services.h"
#include "geometry/view_state.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "scene/canvas_window.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "site/editor/ui/editor_pictures.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "ratio_reporter.h"
#include "sample_site_crane.h"
#include "seeded_site.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace veltrano;

const QSize kPixels(1810, 996);

void BM_EditorRedraw(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    const CanvasWindow window = state.range(1) == 1
                                    ? CanvasWindowFor(kPixels.width(), kPixels.height())
                                    : kFixedCanvasWindow;
    const QImage background = BuildDottedGrid(kPixels, true, window);
    QImage image(kPixels, QImage::Format_RGB32);
    SetCanvasWidth(drawing(), int(std::lround(DrawingWidthPixels(window, kPixels.width()))));
    std::int16_t ready = 0;
    for (auto _ : state) {
        QPainterTarget target(image, TargetKind::Canvas, CanvasOwner::DrawJobsite);
        target.screenWindow = window;
        target.painter().drawImage(0, 0, background);
        DrawGroundBand(target.painter(), kPixels, window);
        DrawProjectScene(liftProject(), &target, false, -1, ready, 0);
        ready = 1; // later redraws keep the order, as a quick redraw does
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EditorRedraw)
    ->Args({kElevationView, 0})
    ->Args({kElevationView, 1})
    ->Args({kPlanView, 0})
    ->Args({kPlanView, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallCoreSceneServices();
    if (!bench::MakeSampleSiteCraneCurrent("veltrano_bench_editor_redraw")) return 1;
    bench::BuildSeededSite();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter([](const bench::RatioReporter::Times& t) {
        for (int v : {1, 2}) {
            const std::string a = "BM_EditorRedraw/" + std::to_string(v);
            const double stretched = t(a + "/0"), widened = t(a + "/1");
            if (stretched <= 0) continue;
            std::printf("%s: widened/stretched %.3f (CPU %.3f)\n", bench::ViewName(v),
                        widened / stretched, t.Cpu(a + "/1") / t.Cpu(a + "/0"));
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
