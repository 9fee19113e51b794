// Every sample crane posed on seeded poses: the frames its kinematics compose
// are, bit for bit, the products of their factors summed in extended
// precision, and every chain table entry a lattice crane writes is its chain
// point through the frame of its chain.
#include "sample_data.h"
#include "scene/crane_type_registry.h"

#include "support/matrix_reference.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace veltrano {
namespace {

using test::ReferenceProduct;
using test::SameBits;

// The context built here points at this object's own dims, pose, lift and model, so the object
// must outlive every use of ctx. One instance serves all the seeded poses of a crane: the model
// carries over from pose to pose, and only pose and lift are replaced.
struct PosedCrane {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;

    explicit PosedCrane(const sample::SampleCrane& s) {
        // The vector counts its entries from 1: element 0 holds the number of dimensions and the
        // first value lands at index 1. With 178 dimensions it has 179 elements and dims[178] is
        // the last value.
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
    // A copy would carry ctx pointers into the source crane, so posing the copy would write to the
    // source's model.
    PosedCrane(const PosedCrane&) = delete;
};

// A pose and lift drawn from the crane's own lists where it has them.
struct SeededPose {
    CranePose pose;
    CraneLiftValues lift;
};

// The poses depend on the order of the draws: one more or one fewer use of rng shifts every value
// after it, in this pose and the later ones. Fallbacks such as 40 + 200 * u(rng) are arguments,
// evaluated before pick runs, so they use up a draw even when the list has values.
SeededPose Draw(const sample::SampleCrane& s, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    auto pick = [&](const std::vector<float>& v, float otherwise) {
        // The empty check comes first because a modulo by a size of 0 is undefined.
        return v.empty() ? otherwise : v[rng() % v.size()];
    };
    SeededPose p;
    p.lift.CraneFileName = s.ConfigFileName;
    p.lift.BoomLength = pick(s.Config.BoomLengths.Values, 40.0f + 200.0f * u(rng));
    // About four poses in ten get a fixed jib, and the luffing jib below is decided by a separate
    // draw, so a pose may have both, either or none. A crane that lists no luffing lengths falls
    // back to 0 and never gets a luffing jib.
    p.lift.FixedJibLength = u(rng) < 0.4f ? pick(s.Config.JibLengths.Values, 50.0f) : 0.0f;
    p.lift.FixedJibOffset = pick(s.Config.JibOffsets.Values, 30.0f * u(rng));
    p.lift.LuffingJibLength = u(rng) < 0.4f ? pick(s.Config.LuffingJibLengths.Values, 0.0f) : 0.0f;
    p.lift.LuffingOffset = 70.0f * u(rng);
    // The cast cuts to whole percents: a draw of 0.637 gives 63.
    for (auto& percent : p.lift.SectionPercents)
        percent = static_cast<std::int16_t>(100.0f * u(rng));
    p.lift.HookBlock = u(rng) < 0.5f ? 0 : -1;
    p.lift.HookHeight = 300.0f * u(rng);
    p.lift.Configuration.A = 4.0f * u(rng);
    // Type 300 is posed with a fixed jib every time, at an offset of 90, whatever was drawn for
    // the two fields above.
    if (s.Config.TypeCode == 300) {
        p.lift.FixedJibLength = pick(s.Config.JibLengths.Values, 164.042f);
        p.lift.FixedJibOffset = 90.0f;
    }
    // Swings run from about -360 to 360, so negative angles are covered too: a draw of 0.25 gives
    // -180.
    p.pose.SwingAngle = 720.0f * u(rng) - 360.0f;
    p.pose.CarrierAngle = 360.0f * u(rng);
    p.pose.BoomAngle = 90.0f * u(rng);
    p.pose.CranePositionX = 200.0f * u(rng) - 100.0f;
    p.pose.CranePositionY = 10.0f * u(rng);
    p.pose.CranePositionZ = 200.0f * u(rng) - 100.0f;
    p.pose.TrolleyDistance = 10.0f + 150.0f * u(rng);
    return p;
}

// Both structs are overwritten whole, so no pose or lift value computed for the previous pose
// reaches this one. A false status means that the crane refused the drawn combination.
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
        // The seed depends only on the type code, so a failing pose number can be reproduced
        // without running the cranes before it.
        std::mt19937 rng(1234u + static_cast<unsigned>(s.Config.TypeCode));
        int posed = 0;
        for (int i = 0; i < 60; ++i) {
            const SeededPose p = Draw(s, rng);
            // A refused draw is no failure here; the count after the loop keeps a crane that
            // refuses most of them from passing unnoticed.
            if (!Pose(c, p)) continue;
            ++posed;
            CraneMatrices& mx = c.model.Matrices;
            // Each frame is compared with the product of the next outer frame, as the model
            // returns it, and one base matrix. A fault in one composition is thus reported at its
            // own level and does not spread to the frames further in.
            const bool upper = SameBits(mx.UpperWorksFrame(),
                                        ReferenceProduct(mx.CarrierMatrix(), mx.SwingMatrix()));
            const bool boom =
                SameBits(mx.BoomFrame(), ReferenceProduct(mx.UpperWorksFrame(), mx.BoomMatrix()));
            const bool tip =
                SameBits(mx.BoomTipFrame(), ReferenceProduct(mx.BoomFrame(), mx.BoomTipMatrix()));
            if (!upper || !boom || !tip) {
                ADD_FAILURE() << "pose " << i << ": upper works " << upper << ", boom " << boom
                              << ", boom tip " << tip;
                // One report per crane is enough. Leaving early also keeps posed low, so the count
                // check below may fail along with it.
                break;
            }
        }
        EXPECT_GT(posed, 30) << "too few seeded poses could be posed";
    }
}

// The page point of `p` carried through the base matrices `factors` (the
// outermost first) in extended precision, with no rounding between them.
Point4 ExactPage(std::initializer_list<const Matrix4*> factors, const Point4& p,
                 const PageOrigin& o) {
    long double v[4] = {p.x, p.y, p.z, p.w};
    // The innermost factor meets the point first: for {&C, &S} the point goes through S, then C.
    for (auto f = std::rbegin(factors); f != std::rend(factors); ++f) {
        long double r[4] = {};
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                r[row] += static_cast<long double>((**f)(row, k)) * v[k];
        // Each row needs all four old components, so v is replaced only once r is complete.
        std::copy(r, r + 4, v);
    }
    // Page z runs against the carried z: an origin of 100 and a carried 30 give 70. The only
    // rounding to float is here.
    return {static_cast<float>(o.x + v[0]), static_cast<float>(o.y + v[1]),
            static_cast<float>(o.z - v[2]), static_cast<float>(v[3])};
}

// Each chain table entry the pose wrote (the tables are filled with NaN
// before it) against TransformToPage of its chain point with the chain's
// frame, bit for bit, and against the exact carry through the base matrices
// to a few float steps of the page values.
TEST(PoseFrames, EveryLatticeChainTableEntryIsItsPointThroughItsFrame) {
    test::TestEnv env;
    // NaN marks a slot that the pose did not write.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int lattice = 0;
    for (const sample::SampleCrane& s : sample::AllSampleCranes()) {
        const CraneTypeTraits& traits = CraneTraitsOf(s.Config.TypeCode);
        if (!traits.Lattice || traits.Tower) continue;
        ++lattice;
        SCOPED_TRACE(s.ConfigFileName + " (type " + std::to_string(s.Config.TypeCode) + ")");
        PosedCrane c(s);
        std::mt19937 rng(4321u + static_cast<unsigned>(s.Config.TypeCode));
        int posed = 0, written = 0, failures = 0;
        // The limit is tested between poses only, so a single bad pose can still report more than
        // three slots.
        for (int i = 0; i < 40 && failures < 3; ++i) {
            const SeededPose p = Draw(s, rng);
            LatticeCranePoints& q = c.model.Lattice;
            // The tables are refilled before each pose; otherwise entries left by the previous
            // pose would be checked against the new frames.
            for (auto* t : {&q.UpperWorksPage.X, &q.UpperWorksPage.Y, &q.UpperWorksPage.Z})
                t->fill(nan);
            for (auto* t : {&q.BoomPage.X, &q.BoomPage.Y, &q.BoomPage.Z, &q.BoomTipPage.X,
                            &q.BoomTipPage.Y, &q.BoomTipPage.Z})
                t->fill(nan);
            for (auto* t :
                 {&q.LuffingHeadJibPage.X, &q.LuffingHeadJibPage.Y, &q.LuffingHeadJibPage.Z})
                t->fill(nan);
            if (!Pose(c, p)) continue;
            ++posed;
            const CraneMatrices& mx = c.model.Matrices;
            const PageOrigin& o = c.ctx.Origin;
            const Matrix4 &C = mx[MatrixSlot::CarrierMatrix], &S = mx[MatrixSlot::SwingMatrix],
                          &B = mx[MatrixSlot::BoomMatrix], &T = mx[MatrixSlot::BoomTipMatrix],
                          &J = mx[MatrixSlot::LuffingHeadJibMatrix];
            auto check = [&](const auto& table, const auto& chain, std::size_t slots,
                             const Matrix4& frame, std::initializer_list<const Matrix4*> factors,
                             const char* name) {
                for (std::size_t k = 0; k < slots; ++k) {
                    // X alone decides whether a slot was written. If X is set but Y or Z is still
                    // NaN, the comparisons below are false and the slot fails.
                    if (std::isnan(table.X[k])) continue;
                    ++written;
                    const Point4 want = TransformToPage(frame, chain[k], o);
                    const Point4 exact = ExactPage(factors, chain[k], o);
                    // Float steps of the page values, the frame's rounded
                    // elements times the point's size included.
                    const float size =
                        std::max({std::fabs(want.x), std::fabs(want.y), std::fabs(want.z),
                                  std::fabs(chain[k].x), std::fabs(chain[k].y),
                                  std::fabs(chain[k].z), 1.0f});
                    // The tolerance grows with the largest coordinate: at a size of 100 it is 8 *
                    // 100 * 1.19e-7, about 0.0001. The floor of 1 in size keeps it from vanishing
                    // near the origin.
                    const float near = 8.0f * size * std::numeric_limits<float>::epsilon();
                    const bool same =
                        table.X[k] == want.x && table.Y[k] == want.y && table.Z[k] == want.z;
                    const bool close = std::fabs(table.X[k] - exact.x) <= near &&
                                       std::fabs(table.Y[k] - exact.y) <= near &&
                                       std::fabs(table.Z[k] - exact.z) <= near;
                    if (!same || !close) {
                        ++failures;
                        ADD_FAILURE()
                            << "pose " << i << ", " << name << " slot " << k << ": (" << table.X[k]
                            << ", " << table.Y[k] << ", " << table.Z[k] << "), through the frame ("
                            << want.x << ", " << want.y << ", " << want.z << "), exact (" << exact.x
                            << ", " << exact.y << ", " << exact.z << ")";
                    }
                }
            };
            // The factors must list the matrices that make up the frame, outermost first. The
            // exact carry does not use the composed frame, so a wrong frame shows even when the
            // table agrees with it.
            check(q.UpperWorksPage, q.UpperWorksChain, kUpperWorksChainSlots, mx.UpperWorksFrame(),
                  {&C, &S}, "upper works");
            check(q.BoomPage, q.BoomChain, kBoomChainSlots, mx.BoomFrame(), {&C, &S, &B}, "boom");
            check(q.BoomTipPage, q.BoomTipChain, kBoomTipChainSlots, mx.BoomTipFrame(),
                  {&C, &S, &B, &T}, "boom tip");
            check(q.LuffingHeadJibPage, q.LuffingHeadJibChain, q.LuffingHeadJibChain.size(),
                  mx.LuffingHeadJibFrame(), {&C, &S, &B, &T, &J}, "luffing-head jib");
        }
        EXPECT_GT(posed, 20) << "too few seeded poses could be posed";
        // On average more than 20 slots a pose must be written: 40 posed cranes need at least 801.
        // Without this, tables left all NaN would pass.
        EXPECT_GT(written, 20 * posed) << "too few chain table entries were written";
    }
    // Guards the filter at the top of the loop: were the traits to exclude nearly every sample,
    // the test would have little left to check.
    EXPECT_GE(lattice, 10);
}

} // namespace
} // namespace veltrano
