// One frame of the 3-D view: the sample type-126 crane on a seeded site of
// 1,000 objects, drawn into the CAD document once, then per frame projected,
// sorted and replayed onto a 1280 x 800 image in each render mode.
// Target: a shaded frame at most 40 ms on one core.
#include "app/core_scene_services.h"
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/cad_view.h"
#include "cad/ui/cad_painter.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "site/site_objects.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

using namespace veltrano;

// Times how long the 3-D view takes to project and paint a scene that is already built. Prepare
// fills the one static document with the crane and the site, and BM_Frame then renders that
// document from a turning view angle, once per iteration. Main must therefore run Prepare before
// the benchmarks, and only after the application and the scene services exist.
CadDocument& Drawing() {
    static CadDocument doc;
    return doc;
}

// Works through the program's shared state (crane data, choice, view, pose, site objects), which
// the drawing call at the end relies on. False means that the sample data, the crane file or the
// finished drawing was not usable, and main then exits with 1.
bool Prepare() {
    const auto folder = std::filesystem::temp_directory_path() / "veltrano_bench_cad_view";
    if (!sample::WriteSampleDataFolder(folder).ok()) return false;
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    if (!LoadCraneFile().ok()) return false;
    craneChoice().BoomLength = 180;
    view().DrawingScale = FixedGridScale(4, false);
    view().ViewOriginX = 4000, view().ViewOriginY = 600, view().ViewOriginZ = 3270;
    pose().BoomAngle = 60;
    ClearSiteObjects();
    // A fixed seed gives the same site on every run, so times can be compared between runs.
    std::mt19937 rng(1000);
    std::uniform_real_distribution<float> pos(-350, 350), size(3, 30), height(4, 60);
    for (int k = 0; k < 1000; ++k) {
        SiteObject o;
        // The near corner is drawn first because the far one is an offset from it: X1 = 100 with a
        // size of 12 gives X2 = 112.
        o.X1 = pos(rng), o.Z1 = pos(rng);
        o.X2 = o.X1 + size(rng), o.Z2 = o.Z1 + size(rng);
        o.Y2 = height(rng);
        o.Red = std::int16_t(rng() % 256), o.Green = std::int16_t(rng() % 256),
        o.Blue = std::int16_t(rng() % 256);
        // Out of every ten objects one is a cylinder, one has type code 6 and eight are boxes:
        // 100, 100 and 800 in all.
        o.TypeCode = k % 10 == 6 ? sitetype::YCylinder : k % 10 == 7 ? 6 : sitetype::Box;
        AddSiteObject(o);
    }
    CadDocument& doc = Drawing();
    // Copies the origin and scale set above, so those must be in place by now.
    doc.SetMapping(
        {view().ViewOriginX, view().ViewOriginY, view().ViewOriginZ, view().DrawingScale});
    doc.AddLight("Light1");
    CadTarget target(doc);
    DrawProjectScene(liftProject(), &target, false, 0, 0);
    // Guards against timing a scene that is nearly empty.
    return doc.entities().size() > 1000;
}

// The view, zoom and image are set up outside the loop and are not timed.
void BM_Frame(benchmark::State& state) {
    CadView v;
    v.SetViewport(1280, 800);
    v.SetBackground(7);
    v.SetRenderMode(static_cast<CadRenderMode>(state.range(0)));
    v.Zoom(Drawing(), 'E', 0);
    QImage image(1280, 800, QImage::Format_RGB32);
    float turn = 0;
    for (auto _ : state) {
        v.SetViewAngles({60.0f, 0.0f, turn += 1.0f}); // a new view each frame
        const CadFrame& f = v.Render(Drawing());
        QPainter p(&image);
        PaintCadFrame(p, f);
        // Painting has to be finished before the pixels are read.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Describes the last frame only.
    state.counters["items"] = static_cast<double>(v.lastFrame().items.size());
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads this when the application is constructed; a platform chosen by the caller is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallCoreSceneServices();
    if (!Prepare()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
