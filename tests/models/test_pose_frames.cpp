// Every sample crane posed on seeded poses: the frames its kinematics compose
// are, bit for bit, the products of their factors summed in extended precision.
#include "sample_data.h"
#include "scene/crane_type_registry.h"

#include "support/matrix_reference.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace veltrano {
namespace {

using test::ReferenceProduct;
using test::SameBits;

struct PosedCrane {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    explicit PosedCrane(const sample::SampleCrane& s) {
        dims.push_back(static_cast<float>(s.Config.Dimensions.size()));
        for (const auto& e : s.Config.Dimensions)
            dims.push_back(e.Value);
        ctx.CraneTypeCode = s.Config.TypeCode;
        ctx.DimensionVector = &dims;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
        lift.CraneFileName = s.ConfigFileName;
    }
    PosedCrane(const PosedCrane&) = delete;
};

// A pose and lift drawn from the crane's own lists where it has them.
struct SeededPose {
    CranePose pose;
    CraneLiftValues lift;
};

SeededPose Draw(const sample::SampleCrane& s, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    auto pick = [&](const std::vector<float>& v, float otherwise) {
        return v.empty() ? otherwise : v[rng() % v.size()];
    };
    SeededPose p;
    p.lift.CraneFileName = s.ConfigFileName;
    p.lift.BoomLength = pick(s.Config.BoomLengths.Values, 40.0f + 200.0f * u(rng));
    p.lift.FixedJibLength = u(rng) < 0.4f ? pick(s.Config.JibLengths.Values, 50.0f) : 0.0f;
    p.lift.FixedJibOffset = pick(s.Config.JibOffsets.Values, 30.0f * u(rng));
    p.lift.LuffingJibLength = u(rng) < 0.4f ? pick(s.Config.LuffingJibLengths.Values, 0.0f) : 0.0f;
    p.lift.LuffingOffset = 70.0f * u(rng);
    for (auto& percent : p.lift.SectionPercents)
        percent = static_cast<std::int16_t>(100.0f * u(rng));
    p.lift.HookBlock = u(rng) < 0.5f ? 0 : -1;
    p.lift.HookHeight = 300.0f * u(rng);
    p.lift.Configuration.A = 4.0f * u(rng);
    if (s.Config.TypeCode == 300) {
        p.lift.FixedJibLength = pick(s.Config.JibLengths.Values, 164.042f);
        p.lift.FixedJibOffset = 90.0f;
    }
    p.pose.SwingAngle = 720.0f * u(rng) - 360.0f;
    p.pose.CarrierAngle = 360.0f * u(rng);
    p.pose.BoomAngle = 90.0f * u(rng);
    p.pose.CranePositionX = 200.0f * u(rng) - 100.0f;
    p.pose.CranePositionY = 10.0f * u(rng);
    p.pose.CranePositionZ = 200.0f * u(rng) - 100.0f;
    p.pose.TrolleyDistance = 10.0f + 150.0f * u(rng);
    return p;
}

Status Pose(PosedCrane& c, const SeededPose& p) {
    c.pose = p.pose;
    c.lift = p.lift;
    return ComputeCraneGeometry(c.ctx);
}

TEST(PoseFrames, EverySampleCraneComposesItsFramesAsExtendedProducts) {
    test::TestEnv env;
    for (const sample::SampleCrane& s : sample::AllSampleCranes()) {
        SCOPED_TRACE(s.ConfigFileName + " (type " + std::to_string(s.Config.TypeCode) + ")");
        PosedCrane c(s);
        std::mt19937 rng(1234u + static_cast<unsigned>(s.Config.TypeCode));
        int posed = 0;
        for (int i = 0; i < 60; ++i) {
            const SeededPose p = Draw(s, rng);
            if (!Pose(c, p)) continue;
            ++posed;
            CraneMatrices& mx = c.model.Matrices;
            const bool upper = SameBits(mx.UpperWorksFrame(),
                                        ReferenceProduct(mx.CarrierMatrix(), mx.SwingMatrix()));
            const bool boom =
                SameBits(mx.BoomFrame(), ReferenceProduct(mx.UpperWorksFrame(), mx.BoomMatrix()));
            const bool tip =
                SameBits(mx.BoomTipFrame(), ReferenceProduct(mx.BoomFrame(), mx.BoomTipMatrix()));
            if (!upper || !boom || !tip) {
                ADD_FAILURE() << "pose " << i << ": upper works " << upper << ", boom " << boom
                              << ", boom tip " << tip;
                break;
            }
        }
        EXPECT_GT(posed, 30) << "too few seeded poses could be posed";
    }
}

} // namespace
} // namespace veltrano
