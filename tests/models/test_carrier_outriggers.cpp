// The outrigger beams of a carrier pose keep the turns of their angles from
// one pose to the next; whatever changed before, every outrigger point of a
// pose is what a first pose of the same inputs gives, bit for bit.
#include "models/crane140_fixture.h"
#include "models/crane224_fixture.h"

#include "geometry/angles.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane140;
using test::Crane224;
using test::CraneFixture;

bool SameBits(const Point4& a, const Point4& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameOutriggers(const CraneModelState& kept, const CraneModelState& fresh) {
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const OutriggerRecord& a = kept.OutriggerRecords[k];
        const OutriggerRecord& b = fresh.OutriggerRecords[k];
        EXPECT_TRUE(SameBits(a.BeamStartModel, b.BeamStartModel));
        EXPECT_TRUE(SameBits(a.BeamEndModel, b.BeamEndModel));
        EXPECT_TRUE(SameBits(a.BeamStartPage, b.BeamStartPage));
        EXPECT_TRUE(SameBits(a.BeamEndPage, b.BeamEndPage));
        EXPECT_EQ(std::memcmp(&a.BeamHeight, &b.BeamHeight, sizeof a.BeamHeight), 0);
        EXPECT_EQ(std::memcmp(&a.BeamWidth, &b.BeamWidth, sizeof a.BeamWidth), 0);
        EXPECT_EQ(a.BeamStyle, b.BeamStyle);
    }
}

// Beam k's end by hand: its reach (entry n + 3, n = 40 + 10k of the carrier
// block) from its start along its angle (entry n + 2, degrees), forward for the
// front pair and outward on each side.
void ExpectBeamEndsByHand(const CraneFixture& c, int block) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int n = block + 40 + 10 * k;
        volatile double a = c.S(n + 2) * c.ctx.DrawingScale * kPi / 180.0;
        const float L = c.S(n + 3);
        const float dx = static_cast<float>(L * std::cos(a));
        const float dz = static_cast<float>(L * std::sin(a));
        const OutriggerRecord& r = c.model.OutriggerRecords[static_cast<std::size_t>(k)];
        const float x = k < 2 ? r.BeamStartModel.x - dx : r.BeamStartModel.x + dx;
        const float z = k % 2 == 0 ? -dz : dz;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.BeamEndModel.x), std::bit_cast<std::uint32_t>(x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.BeamEndModel.z), std::bit_cast<std::uint32_t>(z));
    }
}

using Change = void (*)(CraneFixture&, int block);

// A crane posed, changed and posed again against the same crane changed and
// posed once; the carrier block's rear left beam starts at 0 degrees in both.
template <class Crane>
void ExpectChangeAfterAPoseIsAFirstPose(const char* type, Change apply, int block) {
    SCOPED_TRACE(type);
    Crane kept, fresh;
    kept.Entry(block + 62) = 0.0f;
    fresh.Entry(block + 62) = 0.0f;
    ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
    apply(kept, block);
    ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
    apply(fresh, block);
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    ExpectSameOutriggers(kept.model, fresh.model);
    ExpectBeamEndsByHand(kept, block);
}

// Entry 42 + 10k of the carrier block (0 for type 224, 200 for type 140) is
// outrigger k's beam angle in degrees; the configuration's b, c, d and e
// stand in for it on the telescopic carriers.
TEST(CarrierOutriggers, EveryBeamIsThatOfAFirstPoseWhateverChangedBefore) {
    const struct {
        const char* change;
        Change apply;
    } cases[] = {
        {"nothing", [](CraneFixture&, int) {}},
        {"the front left beam angle", [](CraneFixture& c, int b) { c.Entry(b + 42) = 35.0f; }},
        {"the front right beam angle", [](CraneFixture& c, int b) { c.Entry(b + 52) = 10.0f; }},
        {"the rear left beam angle", [](CraneFixture& c, int b) { c.Entry(b + 62) = 89.5f; }},
        {"the rear right beam angle", [](CraneFixture& c, int b) { c.Entry(b + 72) = 0.25f; }},
        {"every beam angle",
         [](CraneFixture& c, int b) {
             for (int k = 0; k < 4; ++k)
                 c.Entry(b + 42 + 10 * k) += 1.0f;
         }},
        // The sines of 0 and -0 differ in sign, and so do the beams' ends.
        {"a beam angle from 0 to -0", [](CraneFixture& c, int b) { c.Entry(b + 62) = -0.0f; }},
        {"the beam length", [](CraneFixture& c, int b) { c.Entry(b + 43) += 3.0f; }},
        {"the drawing scale", [](CraneFixture& c, int) { c.ctx.DrawingScale = 1.0 / 20.0; }},
        {"the carrier angle", [](CraneFixture& c, int) { c.pose.CarrierAngle = 33.0f; }},
        {"the page origin",
         [](CraneFixture& c, int) {
             c.ctx.Origin = PageOrigin{10, 20, 30};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ExpectChangeAfterAPoseIsAFirstPose<Crane224>("type 224", c.apply, 0);
        ExpectChangeAfterAPoseIsAFirstPose<Crane140>("type 140", c.apply, 200);
    }
    {
        SCOPED_TRACE("the configuration's beam angles");
        Crane224 kept, fresh;
        ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
        for (Crane224* c : {&kept, &fresh}) {
            ConfigurationValues& cfg = c->lift.Configuration;
            cfg.b = 20.0f;
            cfg.c = 40.0f;
            cfg.d = 60.0f;
            cfg.e = 80.0f;
        }
        ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
        ExpectSameOutriggers(kept.model, fresh.model);
        ExpectBeamEndsByHand(kept, 0);
    }
    {
        // Type 140 reads its angles from another block than type 224.
        SCOPED_TRACE("a type-224 pose after a type-140 pose on the same model");
        Crane140 other;
        Crane224 kept, fresh;
        other.ctx.Model = &kept.model;
        ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
        ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
        ExpectSameOutriggers(kept.model, fresh.model);
        ExpectBeamEndsByHand(kept, 0);
    }
}

} // namespace
} // namespace veltrano
