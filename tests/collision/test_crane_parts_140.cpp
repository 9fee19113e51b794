// The part tests of the lattice truck crane with a mast (type 140) on the
// sample crane: clear on an empty site; a small block at each part collides,
// the boom's also under Boom / Jib Only and the rest not; the wagon is
// measured where the configuration puts it; a wagon on straps has no top box
// of its own to be struck; the testing flags rest afterwards.
#include "collision/crane_parts.h"
#include "collision/lattice_part_check.h"
#include "collision_fixtures.h"
#include "models/crane140_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// The sample crane's clearance check, the wagon's detail variant as given.
struct TruckCheck : test::LatticePartCheck<test::Crane140> {
    explicit TruckCheck(std::int16_t subVariant = 226)
        : test::LatticePartCheck<test::Crane140>(kModel140LastEntry, subVariant) {}
};

Point4 Middle(const Point4& a, const Point4& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
}

// The centre of a box given as the wagon's boxes are: rear low, rear high,
// front low, front high, the first two on opposite sides.
Point4 Centre(const std::array<Point4, 4>& w) {
    return {(w[0].x + w[2].x) / 2, (w[0].y + w[1].y) / 2, (w[0].z + w[1].z) / 2, 1};
}

TEST(CollisionLattice140Parts, ABlockAtEachPartCollides) {
    struct Case {
        const char* name;
        Point4 (*where)(const TruckCheck&);
        bool boomPart; // still collides under Boom / Jib Only
    };
    const Case cases[] = {
        {"the boom's middle",
         [](const TruckCheck& c) {
             const auto& b = c.crane.pts().BoomPage;
             return Point4{(b.X[1] + b.X[5]) / 2, (b.Y[1] + b.Y[5]) / 2, (b.Z[1] + b.Z[5]) / 2, 1};
         },
         true},
        {"the wagon's middle",
         [](const TruckCheck& c) { return c.Upper(Centre(c.crane.pts().CounterweightBox)); },
         false},
        {"a side box",
         [](const TruckCheck& c) {
             const auto& s = c.crane.pts().RearSideBoxes;
             return c.Upper(Middle(s[0], s[1]));
         },
         false},
        {"the mast's middle",
         [](const TruckCheck& c) {
             const auto& m = c.crane.pts().RearFrame;
             return c.Upper(Middle(m[0], m[7]));
         },
         false},
        {"the front right pad",
         [](const TruckCheck& c) { return c.crane.model.OutriggerRecords[1].BeamEndPage; }, false},
        {"the carrier body",
         [](const TruckCheck& c) {
             const CraneModelState& m = c.crane.model;
             return TransformToPage(m.Matrices.CarrierMatrix(),
                                    Middle(m.CarrierBodyBox[0], m.CarrierBodyBox[1]),
                                    c.crane.ctx.Origin);
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TruckCheck c;
        c.crane.pose.SwingAngle = 150;
        c.crane.lift.CounterweightRadiusW = 50;
        c.crane.lift.CounterweightRadiusY = 56;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const Point4 at = k.where(c);
        const float y = static_cast<float>(c.Feet(at).y);
        c.BlockAt(at, 0.25f, y - 0.25f, y + 0.25f);
        EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
        c.in.BoomJibOnly = true;
        EXPECT_EQ(c.Run().answer == CheckAnswer::Collided, k.boomPart);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

// The wagon is struck where the configuration puts it: a block where the
// file's radius would put it is clear once the wagon stands at Y.
TEST(CollisionLattice140Parts, TheWagonIsMeasuredWhereItStands) {
    TruckCheck c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const Point4 fileWagon = c.Upper(Centre(c.crane.pts().CounterweightBox));
    const float y = static_cast<float>(c.Feet(fileWagon).y);
    c.BlockAt(fileWagon, 0.25f, y - 0.25f, y + 0.25f);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    c.crane.lift.CounterweightRadiusY = 70;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
}

// A wagon hanging on straps has no top box: a block where a wagon on wheels
// had its top box, posed on the same model before, is clear.
TEST(CollisionLattice140Parts, AWagonOnStrapsHasNoTopBoxToStrike) {
    TruckCheck wheels(226);
    ASSERT_TRUE(ComputeCraneGeometry(wheels.crane.ctx).ok());
    const Point4 top = wheels.Upper(Centre(wheels.crane.pts().CounterweightTopBox));
    TruckCheck straps(225);
    straps.crane.model = wheels.crane.model;
    ASSERT_TRUE(ComputeCraneGeometry(straps.crane.ctx).ok());
    // Within the wheeled wagon's top box, above the hanging wagon's box by
    // more than the half foot within which the clearance reads 0.
    const float low = straps.crane.D(112) + straps.crane.D(114) + 0.6f;
    straps.BlockAt(top, 0.25f, low, low + 0.4f);
    wheels.BlockAt(top, 0.25f, low, low + 0.4f);
    EXPECT_EQ(wheels.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(straps.Run().answer, CheckAnswer::Clear);
    EXPECT_TRUE(TestingFlagsClear(straps.state));
}

} // namespace
} // namespace veltrano
