// The clearance kernel: one segment against one object of each shape, a part
// box against one object, and one part solid against a site of 1,000 or
// 10,000 objects through the pre-filter (and, for comparison, without it).
#include "collision/site_measure.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace veltrano;

namespace {

// Fills in the same four corner points whatever the type, so that the benchmarks can run over type
// codes without a case for each. Types 1 to 4 and 32 also get a tilt of 5; the others stay upright
// at 0.
SiteObject Shape(std::int16_t type) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = 0;
    o.Y1 = 0;
    o.Z1 = 0;
    o.X2 = 20;
    o.Y2 = 20;
    o.Z2 = 30;
    o.X3 = 20;
    o.Y3 = 0;
    o.Z3 = 30;
    o.X4 = 0;
    o.Y4 = 25;
    o.Z4 = 0;
    o.Angle = 20;
    o.Tilt = type == 1 || (type >= 2 && type <= 4) || type == 32 ? 5.0f : 0.0f;
    return o;
}

void SegmentAgainstShape(benchmark::State& state) {
    const auto type = static_cast<std::int16_t>(state.range(0));
    ConvexShape shape;
    Point4 pivot;
    // The solid is built once ahead of the loop, so the timing holds the measuring alone. The
    // pivot is an output the call needs and is not read here.
    BuildSiteSolid(Shape(type), {1.0, 0, 0, 0, 0}, shape, pivot);
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(-40, 60);
    std::vector<std::array<Vec3, 2>> segs;
    for (int i = 0; i < 256; ++i)
        segs.push_back({Vec3{u(g), u(g), u(g)}, Vec3{u(g), u(g), u(g)}});
    std::size_t k = 0;
    for (auto _ : state) {
        // The 256 segments are drawn beforehand to keep the random generator out of the timing.
        // The mask 255 wraps the index (k = 256 takes segment 0 again), so the count must stay a
        // power of two that matches the mask.
        const auto& s = segs[k++ & 255];
        benchmark::DoNotOptimize(MeasureSegmentToShape(s[0], s[1], shape));
    }
}
BENCHMARK(SegmentAgainstShape)
    ->ArgName("type")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(30)
    ->Arg(31)
    ->Arg(32);

void BoxAgainstShape(benchmark::State& state) {
    const auto type = static_cast<std::int16_t>(state.range(0));
    ConvexShape shape, part;
    Point4 pivot;
    BuildSiteSolid(Shape(type), {1.0, 0, 0, 0, 0}, shape, pivot);
    SiteObject p;
    p.TypeCode = 1;
    p.X1 = 25;
    p.X2 = 60;
    p.Y1 = 10;
    p.Y2 = 14;
    p.Z1 = -5;
    p.Z2 = -9;
    p.Angle = 35;
    p.Tilt = 20;
    BuildSiteSolid(p, {1.0, 0, 0, 0, 0}, part, pivot);
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureShapes(part, shape));
}
BENCHMARK(BoxAgainstShape)
    ->ArgName("type")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(30)
    ->Arg(31)
    ->Arg(32);

void SolidAgainstSite(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool prefilter = state.range(1) != 0;
    SiteObjectsState objects;
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        // Every fifth object is of type 2, the rest of type 1: 200 and 800 of a site of 1,000.
        SiteObject o = Shape(i % 5 == 0 ? 2 : 1);
        const float x = static_cast<float>(-1000 + 2000 * u(g)),
                    z = static_cast<float>(-1000 + 2000 * u(g));
        o.X1 += x;
        // X2 counts from the X1 already shifted, so the order of these lines matters: the side is
        // 5 to 45 long wherever the corner lands. Z2 follows Z1 in the same way.
        o.X2 = o.X1 + static_cast<float>(5 + 40 * u(g));
        o.Z1 += z;
        o.Z2 = o.Z1 + static_cast<float>(5 + 40 * u(g));
        o.Y2 = static_cast<float>(10 + 60 * u(g));
        // The last element is the spare slot: it is filled first and then committed as an object
        // of the site.
        objects.SiteObjects.back() = o;
        CommitSpareSiteObject(objects);
    }
    MeasureInputs in;
    in.view.DrawingScale = 1.0 / 52;
    in.view.ViewOriginX = 4000;
    in.view.ViewOriginY = 300;
    in.view.ViewOriginZ = 3270;
    in.UsePrefilter = prefilter;
    in.CollisionClearance = 3;
    SiteSolidCache cache;
    CollisionState s;
    // The scale and origin repeat those set in the view above and must change with them. The cache
    // is prepared once, outside the timing.
    cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, s);
    // Turns feet into page units, undoing the scale of 1/52 and flipping z: P(100, 70, 3) gives
    // (9200, 3940, 3114).
    auto P = [&](double x, double y, double z) {
        return Vec3{x * 52 + 4000, y * 52 + 300, -z * 52 + 3270};
    };
    // A boom box 6 ft square and 120 ft long from the crane at the origin.
    const ConvexShape boom =
        ConvexShape::Hull({P(0, 5, -3), P(0, 5, 3), P(0, 11, -3), P(0, 11, 3), P(100, 70, -3),
                           P(100, 70, 3), P(100, 76, -3), P(100, 76, 3)});
    for (auto _ : state) {
        // Each round starts from cleared results, so that no clearance found in the round before
        // carries over; the reset is part of the time.
        ResetCraneResults(s);
        benchmark::DoNotOptimize(
            MeasureSolidToObjects(s, in, objects, cache, boom, std::span<const PartSegment>{}));
    }
}
BENCHMARK(SolidAgainstSite)
    ->ArgNames({"objects", "prefilter"})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
