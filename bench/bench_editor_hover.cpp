// The job-site editor's pointer work: one hover hit test over 1,000 objects,
// and a 200-step drag through the model and its drag feedback, which asks
// for no scene redraw per step.
#include "geometry/view_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_model.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"

#include <benchmark/benchmark.h>

using namespace veltrano;

namespace {

// Replaces the shared site, drawing orders and view settings, so each benchmark that calls it
// starts from the same state whatever ran before.
void FillSite(int count) {
    ResetSiteObjectsState();
    SiteObjectsState& site = siteObjects();
    for (int i = 0; i < count; ++i) {
        SiteObject o;
        o.TypeCode = static_cast<std::int16_t>(i % 7 == 0 ? 6 : 1);
        // Lays the objects out 40 to a row, 12 apart and 8 wide, which leaves gaps of 4 before any
        // turning. The integer division picks the row: i = 85 gives x = 60, z = 24.
        const float x = static_cast<float>((i % 40) * 12), z = static_cast<float>((i / 40) * 12);
        o.X1 = x, o.X2 = x + 8, o.Y1 = 0, o.Y2 = 5 + i % 9, o.Z1 = z, o.Z2 = z + 8;
        o.Angle = static_cast<float>(i % 4 == 0 ? 15 : 0);
        AddSiteObject(site, o);
    }
    SceneOrder& order = sceneOrder();
    // Slot 0 holds a 0 as filler, so that the object numbers, which count from 1, stand at their
    // own index.
    order.SceneDrawOrder.assign(1, 0);
    order.PlanObjectOrder.assign(1, 0);
    for (int i = 1; i <= count; ++i) {
        order.SceneDrawOrder.push_back(i);
        order.PlanObjectOrder.push_back(i);
    }
    view().DrawingScale = 0.1;
    view().ViewOriginX = 100;
    view().ViewOriginY = 100;
    view().ViewMode = kElevationView;
    prefs().DrawIncrement = 1;
}

void BM_HoverHitTest1000(benchmark::State& state) {
    FillSite(1000);
    EditorGeometryOptions opt;
    // A point over empty ground: every object is looked at.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FindObjectAt(7900, 6400, siteObjects(), view(), sceneOrder(), opt));
}
BENCHMARK(BM_HoverHitTest1000);

void BM_Drag200Steps(benchmark::State& state) {
    FillSite(1000);
    int sceneRedraws = 0;
    EditorModel model(siteObjects(), {view(), prefs(), printFonts(), jobFiles(), sceneOrder()});
    // Counts only the requests that redraw the scene; other kinds of redraw are let through
    // uncounted.
    model.redraw = [&](EditorRedraw k) {
        if (k == EditorRedraw::Quick || k == EditorRedraw::Full) ++sceneRedraws;
    };
    for (auto _ : state) {
        // The editor state is reset before the tool is picked, so every round starts a new drag.
        ResetEditorState();
        model.ToolClicked(editortool::Box);
        EditorInput in;
        model.MouseDown(in, 500, 500);
        for (int k = 1; k <= 200; ++k) {
            // The last step, k = 200, puts the pointer at (1960, 1120). Feedback and rubber band
            // are asked for after each move, so their cost is in the time.
            model.MouseMove(in, 500 + k * 7.3, 500 + k * 3.1);
            benchmark::DoNotOptimize(model.Feedback());
            benchmark::DoNotOptimize(model.RubberBand());
        }
        // The drag ends by being cancelled, with no mouse-up sent.
        model.CancelDrag();
    }
    // The count runs over all rounds; kAvgIterations divides it by their number, which gives
    // redraws per drag.
    state.counters["scene_redraws_per_drag"] =
        benchmark::Counter(sceneRedraws, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Drag200Steps);

} // namespace
