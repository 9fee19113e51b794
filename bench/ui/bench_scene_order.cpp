// The elevation scene order of a generated site against drawing the same
// boxes straight through the QPainter target (filled, with their outlines),
// offscreen. Sites of 99, 100, 101 and 1,000 boxes; the order at 45 degrees in
// style 0 (ranked), at 0 degrees in style 0 (the quick order) and in style 1
// (cranes first).
#include "geometry/view_state.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "site/scene_order.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <random>

using namespace veltrano;

namespace {

// The generator is seeded with the count, so both benchmarks get the same boxes for the same size.
// Each coordinate comes from one shared random stream, so adding or moving a draw changes every
// box after it.
SiteObjectsState GeneratedSite(int count) {
    SiteObjectsState site;
    std::mt19937 rng(static_cast<unsigned>(count));
    std::uniform_real_distribution<float> pos(-300, 300), size(2, 40), height(5, 60);
    for (int k = 0; k < count; ++k) {
        SiteObject o;
        o.TypeCode = sitetype::Box;
        // The comma operator fixes the order of the two draws, X1 before Z1; as arguments of one
        // call their order would be open.
        o.X1 = pos(rng), o.Z1 = pos(rng);
        // The far corner is the near one plus 2 to 40, so X2 lies above X1 and Z2 above Z1 and no
        // box is empty or inverted.
        o.X2 = o.X1 + size(rng), o.Z2 = o.Z1 + size(rng);
        o.Y2 = height(rng);
        // Boxes 0, 7, 14 and so on are turned by a whole number of degrees from 0 to 359; among 99
        // boxes that is 15 of them.
        if (k % 7 == 0) o.Angle = float(rng() % 360);
        AddSiteObject(site, o);
    }
    return site;
}

// The inputs keep the address of the site, not a copy, so the site must outlive them; a temporary
// must not be passed here.
SceneOrderInputs Inputs(const SiteObjectsState& site, std::int16_t rotation, std::int16_t style) {
    SceneOrderInputs in;
    in.site = &site;
    in.view.DrawingScale = 0.2;
    in.view.JobsiteRotation = rotation;
    in.view.SiteDrawStyle = style;
    SceneCrane c;
    c.TipHeight = 120;
    c.HookHeight = 90;
    c.LoadRadius = 60;
    c.FrontExtent = 15, c.SideExtent = 8, c.RearExtent = 18;
    in.cranes = {c};
    return in;
}

// The site and the inputs are made once, outside the timing. The result and the run state are
// reused from pass to pass, while the builder is made anew each time, so its construction is timed
// with the order.
void BM_SceneOrder(benchmark::State& state, std::int16_t rotation, std::int16_t style) {
    const SiteObjectsState site = GeneratedSite(static_cast<int>(state.range(0)));
    const SceneOrderInputs in = Inputs(site, rotation, style);
    SceneOrder out;
    SceneOrderRun run;
    for (auto _ : state) {
        SceneOrderBuilder b(in, out, run);
        b.BuildSceneOrder();
        benchmark::DoNotOptimize(out.SceneDrawOrder.data());
    }
}

// Each box drawn as its elevation outline, filled, with a one-pixel edge.
void BM_DrawBoxesStraight(benchmark::State& state) {
    const SiteObjectsState site = GeneratedSite(static_cast<int>(state.range(0)));
    QImage img(1600, 1308, QImage::Format_RGB32);
    // Only the view is copied out of the temporary inputs, so nothing here still points into them.
    const ViewState v = Inputs(site, 0, 0).view;
    for (auto _ : state) {
        img.fill(Qt::white);
        // The fill, the target and its scale are set up in each pass, so their cost counts in the
        // time beside the boxes.
        QPainterTarget target(img);
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        // The list is used from index 1, and NextSiteObject is one past the last entry. The boxes
        // go out in list order with no ranking.
        for (std::int32_t i = 1; i < site.NextSiteObject; ++i) {
            const SiteObject& o = site.at(i);
            const ObjectViewExtents e = ComputeObjectViewExtents(o, v, 0);
            (void)FillPolygonGdi(
                &target, w,
                Polygon4Points(e.minH, e.minV, e.maxH, e.minV, e.maxH, e.maxV, e.minH, e.maxV),
                false, RgbColor(150, 150, 150), 1, false, 0);
        }
    }
}

} // namespace

// The last two arguments are the jobsite rotation and the draw style; each Arg is a box count.
BENCHMARK_CAPTURE(BM_SceneOrder, ranked_45_style0, 45, 0)
    ->Arg(99)
    ->Arg(100)
    ->Arg(101)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneOrder, quick_0_style0, 0, 0)
    ->Arg(99)
    ->Arg(100)
    ->Arg(101)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneOrder, cranes_first_45_style1, 45, 1)
    ->Arg(99)
    ->Arg(100)
    ->Arg(101)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBoxesStraight)
    ->Arg(99)
    ->Arg(100)
    ->Arg(101)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The platform is read when the application object is made, so it must be set before that.
    // This replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
