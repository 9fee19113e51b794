// The lift view's redraw of a 1,000-object job site with a 60-part rigged
// load on the hook (placed for the update and taken back after), against
// the same drawing with the 60 parts standing as ordinary objects where the
// hook puts them. Both on the recording target; the ratio is the cost of
// hanging the load.
#include "app/program_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "loads/rigged/rigged_load_placement.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "site/site_objects.h"

#include "project/project_scene.h"
#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

void PrepareSite(bool rigged) {
    ResetAllProgramState();
    const fs::path dir = fs::temp_directory_path() / "veltrano_bench_rigged_load";
    fs::create_directories(dir);
    const sample::SampleCrane crawler = sample::LatticeCrawler126();
    if (!WriteSampleCrane(dir, crawler)) std::abort();
    CraneDataState& d = craneData();
    d.DataDir = dir.string();
    craneChoice().CurrentCraneFile = crawler.ConfigFileName;
    craneChoice().BoomLength = 160;
    if (!LoadCraneFile()) std::abort();

    // 1,000 boxes around the crane.
    for (int i = 0; i < 1000; ++i) {
        SiteObject o;
        o.TypeCode = 1;
        o.X1 = static_cast<float>(40 + (i % 40) * 6);
        o.Z1 = static_cast<float>(-120 + (i / 40) * 10);
        o.X2 = o.X1 + 4;
        o.Z2 = o.Z1 + 6;
        o.Y2 = static_cast<float>(3 + i % 7);
        o.Red = 120, o.Green = 120, o.Blue = 200;
        AddSiteObject(o);
    }
    SelectedCraneRecord().Load.RiggedLoadOn = true;
    liftProject().Rigging.RiggedLoadOn = true;
    // One scene update to settle the hoist point, then the 60 parts: at
    // rest below the hook, or as plain objects where the hook puts them.
    RecordingTarget settle(TargetKind::Canvas, CanvasOwner::LiftDisplay);
    DrawProjectScene(liftProject(), &settle);
    const Crane& crane = scene().CranesOnSite[1];
    RiggedLoadCraneHook h;
    h.HoistPointX = crane.HoistPointX;
    h.HoistPointZ = crane.HoistPointZ;
    h.HookHeight = crane.HookHeight;
    h.CarrierAngle = crane.CarrierAngle;
    h.SwingAngle = crane.SwingAngle;
    h.LoadAngle = crane.Load.LoadAngle;
    const RiggedLoadHookPoint H = HookPointOf(h, view());
    for (int i = 0; i < 60; ++i) {
        SiteObject o;
        const bool line = i % 3 != 0;
        o.TypeCode = line ? 6 : 1;
        o.X1 = static_cast<float>(-5 + i % 10);
        o.Y1 = static_cast<float>(-20 + i % 5);
        o.Z1 = static_cast<float>(-3 + i % 6);
        o.X2 = o.X1 + (line ? 3.0f : 1.0f);
        o.Y2 = line ? -0.25f : o.Y1 + 1;
        o.Z2 = o.Z1 + 1;
        o.OutlineWidth = 1;
        if (rigged) {
            o.Role = kRiggedLoadPart;
            o.OwnerCrane = 1;
        } else {
            // Where placing would put it (the load turned with the crane
            // is a detail the cost does not depend on).
            o.X1 += static_cast<float>(H.x), o.X2 += static_cast<float>(H.x);
            o.Y1 += static_cast<float>(H.y), o.Y2 += static_cast<float>(H.y);
            o.Z1 += static_cast<float>(H.z), o.Z2 += static_cast<float>(H.z);
        }
        AddSiteObject(o);
    }
    if (!rigged) sceneServices().DrawRiggedLoad = nullptr;
}

void Redraw(benchmark::State& state, bool rigged) {
    PrepareSite(rigged);
    RecordingTarget target(TargetKind::Canvas, CanvasOwner::LiftDisplay);
    for (auto _ : state) {
        target.primitives.clear();
        DrawProjectScene(liftProject(), &target);
        benchmark::DoNotOptimize(target.primitives.size());
    }
    state.counters["primitives"] = static_cast<double>(target.primitives.size());
}

void BM_RedrawWithRiggedLoadOnHook(benchmark::State& state) {
    Redraw(state, true);
}
BENCHMARK(BM_RedrawWithRiggedLoadOnHook)->Unit(benchmark::kMillisecond);

void BM_RedrawWithTheSamePartsStraight(benchmark::State& state) {
    Redraw(state, false);
}
BENCHMARK(BM_RedrawWithTheSamePartsStraight)->Unit(benchmark::kMillisecond);

} // namespace
