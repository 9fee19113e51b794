// The part tests of the lattice truck crane with a luffing jib (type 139) on
// its sample crane, with and without the fixed jib: every part is measured
// (a small cube inside it collides), the carrier's pads and body among them;
// the part option's backstays are measured where the drawer draws them; the
// luffing jib is not measured when none is rigged; the flags rest afterwards.
#include "collision/crane_parts.h"
#include "collision/lattice_part_check.h"
#include "collision_fixtures.h"
#include "models/crane139_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

using test::Centroid;
using test::NamedPart;
using test::TablePoints;

// The sample crane's clearance check, the fixed jib `fixedJib` ft long (0
// without one); `Rig` hands the part tests the crane's jibs and part option
// again after the lift changes.
struct LuffingTruckCheck : test::LatticePartCheck<test::Crane139> {
    explicit LuffingTruckCheck(float fixedJib) {
        crane.lift.FixedJibLength = fixedJib;
        Rig();
    }
    void Rig() {
        parts.FixedJibLength = crane.lift.FixedJibLength;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        parts.PartOption = crane.D(81);
    }
};

Point4 Middle(const Point4& a, const Point4& b) {
    return Centroid({a, b});
}

TEST(CollisionLuffingTruckParts, EveryPartIsMeasured) {
    for (float fixed : {0.0f, 20.0f}) {
        SCOPED_TRACE(fixed);
        LuffingTruckCheck c(fixed);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
        EXPECT_TRUE(TestingFlagsClear(c.state));
        const LatticeCranePoints& q = c.crane.model.Lattice;
        const CraneModelState& m = c.crane.model;
        std::vector<NamedPart> table = {
            {"boom", TablePoints(q.BoomPage, 1, 8)},
            {"luffing jib", TablePoints(q.BoomTipPage, 1, 8)},
            {"counterweight",
             {q.CounterweightSideFrontHighLeftPage, q.CounterweightSideFrontLowRightPage,
              q.CounterweightSideRearHighRightPage, q.CounterweightSideRearLowLeftPage}},
            {"boom-head strut", {q.BoomHeadFrameTopPage[0], q.BoomHeadFrameFootPage[0]}},
            {"luffing-jib strut", {q.LuffingJibFootTopPage[1], q.LuffingJibFootPage[1]}},
            {"luffing-jib pendant", {q.JibTipLeftTopPage, q.LuffingJibFootTopPage[0]}},
            {"boom strut backstay", {q.BoomFootPinRightPage, q.BoomHeadFrameTopPage[1]}},
            {"front right pad", {m.OutriggerRecords[1].BeamEndPage}},
            {"carrier body",
             {TransformToPage(m.Matrices.CarrierMatrix(), m.CarrierBodyBox[0], c.crane.ctx.Origin),
              TransformToPage(m.Matrices.CarrierMatrix(), m.CarrierBodyBox[1],
                              c.crane.ctx.Origin)}},
        };
        if (fixed != 0) {
            table.push_back({"fixed jib", TablePoints(q.LuffingHeadJibPage, 1, 8)});
            table.push_back(
                {"fixed-jib pendant", {q.LuffingHeadJibTipPinLeftPage, q.JibStrutTopLeftPage}});
        }
        for (const auto& part : table) {
            SCOPED_TRACE(part.name);
            c.CubeAt(c.Feet(Centroid(part.corners)), 0.1f);
            EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
            EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
            EXPECT_TRUE(TestingFlagsClear(c.state));
        }
    }
}

// The boom strut's backstays where the part option puts them: from the boom
// foot pins (0, 1), from the bridle (2, the pendants then gone), none else.
TEST(CollisionLuffingTruckParts, BackstaysAndPendantsFollowThePartOption) {
    struct Case {
        float option;
        bool fromFoot, fromBridle, pendants;
    };
    const Case cases[] = {{0, true, false, true},
                          {1, true, false, true},
                          {2, false, true, false},
                          {1.5f, false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option);
        LuffingTruckCheck c(0);
        c.crane.dims[81] = k.option;
        c.Rig();
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        const LatticeCranePoints& q = c.crane.model.Lattice;
        // A point a quarter of the way along each rope, clear of the others.
        auto quarter = [](const Point4& a, const Point4& b) { return Middle(a, Middle(a, b)); };
        const struct {
            Point4 at;
            bool measured;
        } ropes[] = {{quarter(q.BoomHeadFrameTopPage[0], q.BoomFootPinLeftPage), k.fromFoot},
                     {quarter(q.BoomHeadFrameTopPage[0], q.MastTopLeftPage), k.fromBridle},
                     {quarter(q.BoomHeadTopLeftPage, q.MastTopLeftPage), k.pendants}};
        for (const auto& r : ropes) {
            c.CubeAt(c.Feet(r.at), 0.05f);
            EXPECT_EQ(c.Run().answer == CheckAnswer::Collided, r.measured);
        }
    }
}

// With the main boom only, no luffing jib is measured where one would stand.
TEST(CollisionLuffingTruckParts, NoLuffingJibMeasuredWithoutOne) {
    LuffingTruckCheck rigged(0);
    ASSERT_TRUE(ComputeCraneGeometry(rigged.crane.ctx).ok());
    const Vec3 mid =
        rigged.Feet(Centroid(TablePoints(rigged.crane.model.Lattice.BoomTipPage, 1, 8)));
    LuffingTruckCheck bare(0);
    bare.crane.lift.LuffingJibLength = 0;
    bare.Rig();
    ASSERT_TRUE(ComputeCraneGeometry(bare.crane.ctx).ok());
    bare.CubeAt(mid, 0.5f);
    EXPECT_EQ(bare.Run().answer, CheckAnswer::Clear);
    rigged.CubeAt(mid, 0.5f);
    EXPECT_EQ(rigged.Run().answer, CheckAnswer::Collided);
}

} // namespace
} // namespace veltrano
