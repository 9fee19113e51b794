// The part tests of the lattice truck crane with a luffing jib, a mast and a
// superlift (type 141) on the sample crane: clear on an empty site; a small
// block at each part collides, the boom's and the jibs' also under Boom / Jib
// Only and the rest not; the tests run in their order, the luffing jib's
// always and the fixed jib's when one is rigged; a tray in slings has no
// weight box of its own to be struck; a short dimension vector fails; the
// testing flags rest afterwards.
#include "collision/crane_parts.h"
#include "collision/lattice_part_check.h"
#include "collision_fixtures.h"
#include "models/crane141_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

// The sample crane's clearance check, the fixed jib `fixedJib` ft long (0
// without one) and the superlift's detail variant as given.
struct SuperliftTruckCheck : test::LatticePartCheck<test::Crane141> {
    explicit SuperliftTruckCheck(float fixedJib = 0, std::int16_t detailVariant = 226)
        : test::LatticePartCheck<test::Crane141>(kModel141LastEntry, detailVariant) {
        SetFixedJib(fixedJib);
    }
};

Point4 Middle(const Point4& a, const Point4& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
}

template <std::size_t N> Point4 ChordMiddle(const PageTable<N>& t) {
    return {(t.X[1] + t.X[5]) / 2, (t.Y[1] + t.Y[5]) / 2, (t.Z[1] + t.Z[5]) / 2, 1};
}

// The centre of a box given as the superlift's boxes are: rear low, rear
// high, front low, front high, the first two on opposite sides.
Point4 Centre(const std::array<Point4, 4>& w) {
    return {(w[0].x + w[2].x) / 2, (w[0].y + w[1].y) / 2, (w[0].z + w[1].z) / 2, 1};
}

TEST(CollisionLattice141Parts, ABlockAtEachPartCollides) {
    struct Case {
        const char* name;
        Point4 (*where)(const SuperliftTruckCheck&);
        bool boomOrJibPart; // still collides under Boom / Jib Only
    };
    const Case cases[] = {
        {"the boom's middle",
         [](const SuperliftTruckCheck& c) { return ChordMiddle(c.crane.pts().BoomPage); }, true},
        {"the luffing jib's middle",
         [](const SuperliftTruckCheck& c) { return ChordMiddle(c.crane.pts().BoomTipPage); }, true},
        {"the fixed jib's middle",
         [](const SuperliftTruckCheck& c) { return ChordMiddle(c.crane.pts().LuffingHeadJibPage); },
         true},
        {"the superlift tray",
         [](const SuperliftTruckCheck& c) {
             return c.Upper(Centre(c.crane.pts().CounterweightBox));
         },
         false},
        {"the mast's middle",
         [](const SuperliftTruckCheck& c) {
             const auto& m = c.crane.pts().RearFrame;
             return c.Upper(Middle(m[0], m[7]));
         },
         false},
        {"the back frame's first leg",
         [](const SuperliftTruckCheck& c) {
             const auto& b = c.crane.pts().Backstay;
             return c.Upper(Middle(b[2], b[6]));
         },
         false},
        {"the tail box",
         [](const SuperliftTruckCheck& c) {
             const auto& u = c.crane.pts().UpperWorksPage;
             return Point4{(u.X[11] + u.X[13]) / 2, (u.Y[11] + u.Y[13]) / 2,
                           (u.Z[11] + u.Z[13]) / 2, 1};
         },
         false},
        {"the front right pad",
         [](const SuperliftTruckCheck& c) { return c.crane.model.OutriggerRecords[1].BeamEndPage; },
         false},
        {"the carrier body",
         [](const SuperliftTruckCheck& c) {
             const CraneModelState& m = c.crane.model;
             return TransformToPage(m.Matrices.CarrierMatrix(),
                                    Middle(m.CarrierBodyBox[0], m.CarrierBodyBox[1]),
                                    c.crane.ctx.Origin);
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SuperliftTruckCheck c(40);
        c.crane.pose.SwingAngle = 150;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const Point4 at = k.where(c);
        const float y = static_cast<float>(c.Feet(at).y);
        c.BlockAt(at, 0.25f, y - 0.25f, y + 0.25f);
        EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
        c.in.BoomJibOnly = true;
        EXPECT_EQ(c.Run().answer == CheckAnswer::Collided, k.boomOrJibPart);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionLattice141Parts, TestsRunInOrderTheLuffingJibsAlways) {
    const std::vector<std::string> always = {
        "CheckCounterweightCollisions", "CheckOutriggerCollisions",    "CheckUpperFrameCollisions",
        "CheckCarrierBodyCollisions",   "CheckCarrierFrameCollisions", "CheckUpperWorksCollisions",
        "CheckSidePanelCollisions",     "CheckLatticeBoomCollisions",  "CheckJibCollisions"};
    std::vector<std::string> withFixed = always;
    withFixed.emplace_back("CheckLuffingJibCollisions");
    struct Row {
        float luffingJib, fixedJib;
        const std::vector<std::string>& tests;
    };
    for (const Row& r : {Row{160, 0, always}, Row{0, 0, always}, Row{160, 40, withFixed}}) {
        SCOPED_TRACE(::testing::Message() << r.luffingJib << " / " << r.fixedJib);
        SuperliftTruckCheck c(r.fixedJib);
        c.crane.lift.LuffingJibLength = r.luffingJib;
        c.parts.LuffingJibLength = r.luffingJib;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.log.tests, r.tests);
        // The jibs' parts are jib parts; the boom's body alone is a boom
        // part, measured against the load with its head pins, the mast and
        // the pendants.
        int jibParts = 0, boomParts = 0;
        for (const PartRecord& p : c.log.records) {
            const bool jibTest =
                p.test == "CheckJibCollisions" || p.test == "CheckLuffingJibCollisions";
            EXPECT_EQ(p.jibPart, jibTest) << p.test;
            EXPECT_EQ(p.boomToLoad, p.test == "CheckLatticeBoomCollisions") << p.test;
            jibParts += p.jibPart;
            boomParts += p.boomPart;
        }
        EXPECT_GT(jibParts, 0);
        EXPECT_EQ(boomParts, 3);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

// A tray hanging in slings has no weight box: a block where the tray on
// wheels, posed on the same model before, had its weight box is clear.
TEST(CollisionLattice141Parts, ATrayInSlingsHasNoWeightBoxToStrike) {
    SuperliftTruckCheck wheels(0, 226);
    ASSERT_TRUE(ComputeCraneGeometry(wheels.crane.ctx).ok());
    const Point4 top = wheels.Upper(Centre(wheels.crane.pts().CounterweightTopBox));
    SuperliftTruckCheck slings(0, 225);
    slings.crane.model = wheels.crane.model;
    ASSERT_TRUE(ComputeCraneGeometry(slings.crane.ctx).ok());
    // Within the wheeled tray's weight box, above the tray itself by more
    // than the half foot within which the clearance reads 0.
    const float low = slings.crane.D(112) + slings.crane.D(114) + 0.6f;
    slings.BlockAt(top, 0.25f, low, low + 0.4f);
    wheels.BlockAt(top, 0.25f, low, low + 0.4f);
    EXPECT_EQ(wheels.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(slings.Run().answer, CheckAnswer::Clear);
    EXPECT_TRUE(TestingFlagsClear(slings.state));
}

// Without a superlift (entry 113 of 0) nothing is drawn behind the crane and
// nothing is measured there: a block where the tray would stand is clear.
TEST(CollisionLattice141Parts, NoSuperliftNothingToStrikeBehindTheCrane) {
    for (float halfWidth : {8.0f, 0.0f}) {
        SCOPED_TRACE(halfWidth);
        SuperliftTruckCheck c;
        c.crane.dims[113] = halfWidth;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        const Point4 tray = c.Upper(Centre(c.crane.pts().CounterweightBox));
        const float y = static_cast<float>(c.Feet(tray).y);
        c.BlockAt(tray, 0.25f, y - 0.25f, y + 0.25f);
        EXPECT_EQ(c.Run().answer, halfWidth != 0.0f ? CheckAnswer::Collided : CheckAnswer::Clear);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionLattice141Parts, AShortDimensionVectorFailsWithItsReason) {
    for (std::size_t size : {120u, 250u}) {
        SCOPED_TRACE(size);
        SuperliftTruckCheck c;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        c.crane.model.ScaledDimensions.resize(size);
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::Failed);
        EXPECT_NE(r.reason.find("278"), std::string::npos) << r.reason;
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

} // namespace
} // namespace veltrano
