// One crane pose: the base matrices rewritten from the angles, the frames
// composed, and a crane's worth of model points moved to the page.
#include "geometry/crane_frames.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace veltrano;

// The base matrices are all set once here; the loop then rewrites only those of the carrier, the
// swing and the boom, and the boom tip and jib keep their first values.
void BM_FrameChainOfOnePose(benchmark::State& state) {
    CraneMatrices t;
    CranePose pose;
    SetCarrierMatrix(t.CarrierMatrix(), pose, 1.0 / 52.0);
    SetSwingMatrix(t.SwingMatrix(), pose);
    SetBoomMatrix(t.BoomMatrix(), pose.BoomAngle, 40.0f, 120.0f);
    SetBoomTipMatrix(t.BoomTipMatrix(), 15.0f, 5200.0f, 30.0f);
    SetHingedPartMatrix(t.LuffingHeadJibMatrix(), 10.0f, 2600.0f);
    std::array<Point4, 200> model{};
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = Point4{static_cast<float>(i), static_cast<float>(i % 7), 3.0f, 1.0f};
    std::array<Point4, 200> page{};
    const PageOrigin origin;
    // The pointers are taken once and read after each compose, so they see the frames as last
    // rewritten.
    const Matrix4* frames[] = {&t.CarrierMatrix(), &t.UpperWorksFrame(), &t.BoomFrame(),
                               &t.BoomTipFrame(), &t.LuffingHeadJibFrame()};
    float swing = 180.0f;
    for (auto _ : state) {
        // The angle moves on every round (180.5, 181, ...), so no round repeats the pose before
        // it.
        swing += 0.5f;
        pose.SwingAngle = swing;
        UpdateCarrierMatrix(t.CarrierMatrix(), pose, 1.0 / 52.0);
        SetSwingMatrix(t.SwingMatrix(), pose);
        UpdateBoomRotation(t.BoomMatrix(), pose.BoomAngle);
        ComposeMainFrames(t);
        // The jib frame is the boom tip frame times the jib's own matrix, so it comes after the
        // main frames are composed.
        MultiplyMatricesInto(t.LuffingHeadJibFrame(), t.BoomTipFrame(), t.LuffingHeadJibMatrix());
        for (std::size_t i = 0; i < model.size(); ++i)
            page[i] = TransformToPage(*frames[i % 5], model[i], origin);
        // Together with the clobber below, this makes the compiler treat the page points as read,
        // so the transforms are not dropped.
        benchmark::DoNotOptimize(page.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameChainOfOnePose);

} // namespace
