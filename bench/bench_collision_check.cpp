// The clearance check of one redraw for the sample type-126 crane with a box
// load on its hook, its swing swept a degree per iteration, on seeded sites
// of 100, 1,000 and 10,000 objects scattered on a 2,000 ft square with the
// ground block and a dozen buildings within its reach; one crane and three.
// The third argument runs it with the pre-filter off, for comparison; the
// fourth measures the hoist lines and hook too (0 leaves them out, to show
// what they add).
//
// Then the targets: on a site of 100,000 objects, the check of a redraw
// after a pan (the view origin moves every time, the site does not) within
// 25 ms; the first check of that site (every solid and the bounds tree built
// from nothing) within 0.3 s; the check after one of its objects moved (the
// tree updated for it, not built again) within 10 ms; and three cranes on a
// 1,000-object site within 2.5 times one crane, with every crane swung each
// redraw and with only the current one. One crane's warm redraw
// (BM_ClearanceCranes/1, the first check left out) is to take at most 2.4 M
// instructions under callgrind (instructions of CheckCollisions per redraw,
// over the redraws of a degree to thirty degrees of swing), and three cranes
// at most three times one; the machine's load makes times too noisy for
// that. The allocations counter gives the heap blocks taken a redraw.
#include "bench_targets.h"
#include "collision/collision_check.h"
#include "collision/crane_parts.h"
#include "collision/drawn_parts.h"
#include "collision/hoist_lines.h"
#include "collision/load_check.h"
#include "models/lattice126/model126.h"
#include "project/project_clearances.h"
#include "scene/crane_type_registry.h"
#include "scene/hoist_point.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"

#include "sample_data.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>

using namespace veltrano;

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// Every heap block the program takes is counted; the blocks are malloc's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

struct Crane {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;
    Crane() {
        const auto entries = sample::LatticeCrawler126().Config.Dimensions;
        dims.push_back(static_cast<float>(entries.size()));
        for (const auto& e : entries)
            dims.push_back(e.Value);
        pose.BoomAngle = 55;
        lift.BoomLength = 160;
        ctx.CraneTypeCode = kCraneType126;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Origin = {4000, 300, 3270};
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
    }
};

SiteObject Box(double x1, double x2, double y2, double z1, double z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = static_cast<float>(x1);
    o.X2 = static_cast<float>(x2);
    o.Y1 = 0;
    o.Y2 = static_cast<float>(y2);
    o.Z1 = static_cast<float>(z1);
    o.Z2 = static_cast<float>(z2);
    return o;
}

SiteObjectsState SeededSite(int count) {
    SiteObjectsState objects;
    auto add = [&](const SiteObject& o) {
        objects.SiteObjects.back() = o;
        CommitSpareSiteObject(objects);
    };
    SiteObject ground = Box(-1000, 1000, 0, -1000, 1000);
    ground.Y1 = -2;
    ground.Role = kGroundObject;
    ground.IgnoreCollisionsWithCrane = -1;
    add(ground);
    // A dozen buildings round the crane, within the boom's reach.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30.0 * 3.14159265 / 180.0;
        const double r = 110 + 10 * (k % 3);
        const double x = r * std::cos(a), z = r * std::sin(a);
        add(Box(x - 10, x + 10, 40 + 5 * (k % 4), z - 10, z + 10));
    }
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 13; i < count; ++i) {
        const double x = -1000 + 2000 * u(g), z = -1000 + 2000 * u(g);
        const double w = 5 + 30 * u(g), d = 5 + 30 * u(g);
        add(Box(x, x + w, 10 + 60 * u(g), z, z + d));
    }
    return objects;
}

struct Check {
    std::vector<std::unique_ptr<Crane>> cranes;
    SiteObjectsState objects;
    SiteSolidCache cache;
    RecordingTarget target;
    ClearanceCheck check;
    float sweep = 0;
    // The view origin's shift from where the site was first drawn.
    float panX = 0, panY = 0;
    bool prefilter = true;
    bool hoistLines = true;
    // Only the current crane (crane 1) swings with the sweep; the others
    // stand at their first swing, as when the user works one crane of a
    // site's several.
    bool onlyCurrentMoves = false;

    MeasureInputs Inputs() {
        MeasureInputs in;
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000 + panX;
        in.view.ViewOriginY = 300 + panY;
        in.view.ViewOriginZ = 3270;
        in.view.ViewMode = kElevationView;
        in.CollisionClearance = 2;
        in.CraneCount = static_cast<std::int16_t>(cranes.size());
        in.target = &target;
        in.UsePrefilter = prefilter;
        return in;
    }
    PartLoadInputs Load(const Crane& c) {
        PartLoadInputs l;
        const auto& b = c.model.Lattice.BoomPage;
        l.load.px = (b.X[1] + b.X[2] + b.X[3] + b.X[4]) / 4;
        l.load.pz = (b.Z[1] + b.Z[2] + b.Z[3] + b.Z[4]) / 4;
        // Sixty feet under the boom head (52 drawing units to the foot).
        l.load.py = (b.Y[1] + b.Y[2] + b.Y[3] + b.Y[4]) / 4 - 60.0f * 52.0f;
        l.load.size = 8;
        l.load.height = 6;
        l.load.depth = 8;
        l.swingPlusCarrier = c.pose.SwingAngle + c.pose.CarrierAngle;
        return l;
    }
    CollisionCheckSteps Steps() {
        CollisionCheckSteps st;
        // The crane whose pass is under way.
        auto passing = std::make_shared<int>(0);
        st.SelectCrane = [this, passing](int i) {
            *passing = i;
            if (i < 1 || i > static_cast<int>(cranes.size())) return;
            Crane& c = *cranes[static_cast<std::size_t>(i - 1)];
            const float turn = onlyCurrentMoves && i != 1 ? 0.0f : sweep;
            c.pose.SwingAngle = turn + 120.0f * static_cast<float>(i - 1);
            c.ctx.Origin = {4000 + panX, 300 + panY, 3270};
            (void)ComputeCraneGeometry(c.ctx);
            // The hook at the top of the load.
            c.lift.HookHeight = static_cast<float>((Load(c).load.py - 300) / 52.0 + 3);
            SelectHoistPoint(c.ctx, true);
        };
        st.Inputs = [this](int) { return Inputs(); };
        auto crane = [this](int i) -> Crane& { return *cranes[static_cast<std::size_t>(i - 1)]; };
        st.SlewCentre = [this, passing, crane] {
            if (*passing < 1 || *passing > static_cast<int>(cranes.size())) return;
            ComputeSlewCentre(check.State, crane(*passing).pose, Inputs().view);
        };
        st.CraneParts = [this, crane](int i) {
            const MeasureInputs in = Inputs();
            cache.Prepare(objects,
                          {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                           in.view.ViewOriginZ, 0},
                          check.State);
            CranePartInputs p;
            p.TypeCode = 126;
            // As the program does: the part tests, then the crane's drawn
            // solids, lacing and all, and its hook as the 3-D view draws it.
            ClearanceDrawing drawing(check.State);
            DrawCraneForClearanceCheck(crane(i).ctx, drawing);
            return CheckCranePartsAsDrawn(check.State, in, Load(crane(i)), objects, cache,
                                          crane(i).model, p, drawing);
        };
        if (hoistLines)
            st.HoistLines = [this, crane](int i) {
                return CheckHoistLineCollisions(check.State, Inputs(), objects, cache,
                                                HookAndLinesPoints(crane(i).ctx));
            };
        st.Load = [this, crane](int i) {
            const MeasureInputs in = Inputs();
            const PartLoadInputs load = Load(crane(i));
            const CheckResult r = CheckLoadCollisions(check.State, in, load, objects, cache);
            KeepLoadWithCrane(check.State, in, load, i);
            return r;
        };
        return st;
    }
};

void SetUp(Check& c, int objects, int cranes) {
    c.objects = SeededSite(objects);
    for (int i = 0; i < cranes; ++i) {
        c.cranes.push_back(std::make_unique<Crane>());
        c.cranes.back()->pose.CranePositionX = static_cast<float>(i * 150);
    }
    scene().CraneCount = static_cast<std::int16_t>(cranes);
    scene().CranesOnSite.assign(static_cast<std::size_t>(cranes) + 1, veltrano::Crane{});
    scene().CurrentCrane = 1;
    programValues().collision.CollisionCheckOn = true;
    programValues().collision.CollisionClearance = 2;
}

void CollisionCheckOfOneRedraw(benchmark::State& state) {
    Check c;
    c.prefilter = state.range(2) != 0;
    c.hoistLines = state.range(3) != 0;
    SetUp(c, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const CollisionCheckSteps steps = c.Steps();
    for (auto _ : state) {
        c.sweep = std::fmod(c.sweep + 1.0f, 360.0f);
        c.target.Cls();
        CheckCollisions(&c.target, steps, c.check);
        benchmark::DoNotOptimize(c.check.Results.Collided);
    }
}

BENCHMARK(CollisionCheckOfOneRedraw)
    ->ArgNames({"objects", "cranes", "prefilter", "hoist"})
    ->Args({100, 1, 1, 0})
    ->Args({100, 1, 1, 1})
    ->Args({1000, 1, 1, 0})
    ->Args({1000, 1, 1, 1})
    ->Args({10000, 1, 1, 0})
    ->Args({10000, 1, 1, 1})
    ->Args({1000, 3, 1, 0})
    ->Args({1000, 3, 1, 1})
    ->Args({10000, 3, 1, 0})
    ->Args({10000, 3, 1, 1})
    ->Args({1000, 1, 0, 1})
    ->Unit(benchmark::kMicrosecond);

// One crane with its hoist lines; every redraw after the first follows a
// pan of the view by a few drawing units (left and right, up and down in
// turn), as dragging the lift view does, with the swing held.
void BM_ClearanceAfterPan(benchmark::State& state) {
    Check c;
    SetUp(c, static_cast<int>(state.range(0)), 1);
    const CollisionCheckSteps steps = c.Steps();
    c.target.Cls();
    CheckCollisions(&c.target, steps, c.check);
    int n = 0;
    for (auto _ : state) {
        ++n;
        c.panX = static_cast<float>(7 * (n % 5));
        c.panY = static_cast<float>(3 * (n % 3));
        c.target.Cls();
        CheckCollisions(&c.target, steps, c.check);
        benchmark::DoNotOptimize(c.check.Results.Collided);
    }
}
BENCHMARK(BM_ClearanceAfterPan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with the view held: what a redraw costs when nothing moved.
void BM_ClearanceViewHeld(benchmark::State& state) {
    Check c;
    SetUp(c, static_cast<int>(state.range(0)), 1);
    const CollisionCheckSteps steps = c.Steps();
    CheckCollisions(&c.target, steps, c.check);
    for (auto _ : state) {
        c.target.Cls();
        CheckCollisions(&c.target, steps, c.check);
        benchmark::DoNotOptimize(c.check.Results.Collided);
    }
}
BENCHMARK(BM_ClearanceViewHeld)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first check of a site just opened: nothing built yet, every solid and
// the bounds tree made from nothing.
void BM_ClearanceFirstCheck(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<Check>();
        SetUp(*c, static_cast<int>(state.range(0)), 1);
        const CollisionCheckSteps steps = c->Steps();
        state.ResumeTiming();
        CheckCollisions(&c->target, steps, c->check);
        benchmark::DoNotOptimize(c->check.Results.Collided);
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearanceFirstCheck)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The check after the user moved one object a foot (back and forth in
// turn), the view and crane held: a scattered object far from the crane
// (near = 0), or one of the buildings within the boom's reach (near = 1).
void BM_ClearanceObjectMoved(benchmark::State& state) {
    Check c;
    const int count = static_cast<int>(state.range(0));
    SetUp(c, count, 1);
    const CollisionCheckSteps steps = c.Steps();
    CheckCollisions(&c.target, steps, c.check);
    CheckCollisions(&c.target, steps, c.check);
    std::mt19937 g(5);
    int n = 0;
    for (auto _ : state) {
        ++n;
        const std::int32_t i = state.range(1) != 0
                                   ? 1 + static_cast<std::int32_t>(g() % 12)
                                   : 13 + static_cast<std::int32_t>(g() % (count - 13));
        SiteObject& o = c.objects.SiteObjects[static_cast<std::size_t>(i)];
        const float step = n % 2 != 0 ? 1.0f : -1.0f;
        o.X1 += step;
        o.X2 += step;
        c.target.Cls();
        CheckCollisions(&c.target, steps, c.check);
        benchmark::DoNotOptimize(c.check.Results.Collided);
    }
}
BENCHMARK(BM_ClearanceObjectMoved)
    ->ArgNames({"objects", "near"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Redraws of N cranes, hoist lines and all, on a 1,000-object site, the
// swing swept a degree a redraw: of every crane, or of the current one only
// with the others standing still, as a user working one crane of three.
void RedrawCranes(benchmark::State& state, bool onlyCurrentMoves) {
    Check c;
    c.onlyCurrentMoves = onlyCurrentMoves;
    SetUp(c, 1000, static_cast<int>(state.range(0)));
    const CollisionCheckSteps steps = c.Steps();
    long allocations = 0;
    for (auto _ : state) {
        c.sweep = std::fmod(c.sweep + 1.0f, 360.0f);
        c.target.Cls();
        const long before = g_allocations.load(std::memory_order_relaxed);
        CheckCollisions(&c.target, steps, c.check);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(c.check.Results.Collided);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_ClearanceCranes(benchmark::State& state) {
    RedrawCranes(state, false);
}
BENCHMARK(BM_ClearanceCranes)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_ClearanceCurrentCraneMoves(benchmark::State& state) {
    RedrawCranes(state, true);
}
BENCHMARK(BM_ClearanceCurrentCraneMoves)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

VELTRANO_BENCH_LIMIT("BM_ClearanceAfterPan/100000", 25.0, "ms");
VELTRANO_BENCH_LIMIT("BM_ClearanceFirstCheck/100000", 300.0, "ms");
VELTRANO_BENCH_LIMIT("BM_ClearanceObjectMoved", 10.0, "ms");
VELTRANO_BENCH_RATIO("BM_ClearanceCranes/3", "BM_ClearanceCranes/1", 2.5);
VELTRANO_BENCH_RATIO("BM_ClearanceCurrentCraneMoves/3", "BM_ClearanceCurrentCraneMoves/1", 2.5);
// Held: one crane's warm redraw within 2.4 M instructions (2.55 M in the -O2
// build), and three cranes' within three times one's.
VELTRANO_BENCH_INSTRUCTIONS("BM_ClearanceCranes/1", "veltrano::CheckCollisions(*", 2.4e6, 2.55e6);
VELTRANO_BENCH_INSTRUCTION_RATIO("BM_ClearanceCranes/3", "BM_ClearanceCranes/1",
                                 "veltrano::CheckCollisions(*", 3.0);

} // namespace
