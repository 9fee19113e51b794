// The part tests of the telescopic types 221 and 226 and of the tower crane
// 300 on the sample cranes:
// clear on an empty site, the boom through a building collides (and counts
// under Boom / Jib Only), the tail of the upper works swinging into a wall
// collides as a crane part, every testing flag at rest afterwards, and a
// short dimension vector fails with its entry.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane221_fixture.h"
#include "models/crane226_fixture.h"
#include "models/crane229_fixture.h"
#include "models/tower300_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

template <class Crane> struct TeleCheck {
    Crane crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    explicit TeleCheck(std::int16_t type) {
        crane.ctx.Origin = {4000, 300, 3270};
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = type;
        state.TestedCraneIndex = 1;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - 4000) * s, (p.y - 300) * s, -(p.z - 3270) * s};
    }
    CheckResult Run() {
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
    // A thin building across the middle of a group of points.
    template <std::size_t N>
    void BuildingAt(const std::array<Point4, N>& box, std::size_t first = 0,
                    std::size_t count = N) {
        Point4 mid{};
        for (std::size_t i = first; i < first + count; ++i) {
            mid.x += box[i].x / count;
            mid.y += box[i].y / count;
            mid.z += box[i].z / count;
        }
        const Vec3 m = Feet(mid);
        AddSiteObject(objects, test::BoxObject(float(m.x - 2), 0, float(m.z - 20), float(m.x + 2),
                                               float(m.y + 1), float(m.z + 20)));
    }
};

template <class Crane> void BoomThroughABuilding(std::int16_t type) {
    SCOPED_TRACE(type);
    TeleCheck<Crane> c(type);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    c.BuildingAt(c.crane.model.Telescopic.SectionBoxes[0].Page);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    int partLines = 0;
    for (const auto& p : c.target.primitives)
        if (p.colour == c.in.CollidingPartColor) ++partLines;
    EXPECT_GT(partLines, 0);
    c.in.BoomJibOnly = true;
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
}

TEST(CollisionTelescopicParts, BoomThroughABuilding) {
    BoomThroughABuilding<test::Crane221>(221);
    BoomThroughABuilding<test::Crane226>(226);
    BoomThroughABuilding<test::Crane229>(229);
}

template <class Crane> void TailIntoAWall(std::int16_t type) {
    SCOPED_TRACE(type);
    TeleCheck<Crane> c(type);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    // A wall through the counterweight block.
    c.BuildingAt(c.crane.model.Telescopic.CounterweightBlockPoints.Page);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    // Not under Boom / Jib Only, but the tail is still kept for crane to crane.
    c.in.BoomJibOnly = true;
    c.in.CraneCount = 2;
    c.state.CranePartSolids.assign(3, {});
    // (the boom's foot, measured still, stands a few feet from the wall).
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_GT(c.state.DistCraneToObject, 1.0f);
    EXPECT_GE(c.state.CranePartSolids[1].size(), 5u);
}

TEST(CollisionTelescopicParts, TailIntoAWall) {
    TailIntoAWall<test::Crane221>(221);
    TailIntoAWall<test::Crane226>(226);
    TailIntoAWall<test::Crane229>(229);
}

// The luffing jib of type 229 is a jib part: a building through its middle
// collides under Boom / Jib Only too, the flags are at rest afterwards, and a
// crane working off its main-boom head has no jib to measure.
TEST(CollisionTelescopicParts, LuffingJibOf229) {
    TeleCheck<test::Crane229> c(229);
    c.parts.LuffingJibLength = c.crane.lift.LuffingJibLength;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const auto& F = c.crane.model.Telescopic.JibFootPoints.Page;
    const auto& H = c.crane.model.Telescopic.JibHeadPoints.Page;
    const std::array<Point4, 8> jib = {F[0], F[1], F[2], F[3], H[1], H[2], H[3], H[4]};
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    c.BuildingAt(jib);
    c.in.BoomJibOnly = true;
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    // Without its luffing jib the same building is beyond the boom head.
    c.parts.LuffingJibLength = 0;
    const CheckResult r = c.Run();
    EXPECT_NE(r.answer, CheckAnswer::Failed);
    EXPECT_GT(c.state.DistCraneToObject, 0.0f);
}

TEST(CollisionTelescopicParts, AShortDimensionVectorFails) {
    TeleCheck<test::Crane221> c(221);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(40);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("55"), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

TEST(CollisionTowerParts, MastJibAndCounterweight) {
    struct Case {
        const char* name;
        int part; // 0 mast, 1 jib, 2 counterweight
        bool boomJibOnly;
        bool collided;
    };
    for (const Case& k :
         {Case{"mast", 0, false, true}, Case{"jib", 1, false, true},
          Case{"jib, boom and jib only", 1, true, true}, Case{"counterweight", 2, false, true},
          Case{"counterweight, boom and jib only", 2, true, false}}) {
        SCOPED_TRACE(k.name);
        TeleCheck<test::Tower300> c(300);
        ASSERT_TRUE(c.crane.Pose().ok());
        if (k.part == 0) {
            EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
            EXPECT_TRUE(TestingFlagsClear(c.state));
        }
        const TowerPointSet& p = c.crane.model.Tower.Page;
        if (k.part == 0)
            c.BuildingAt(p.MastCorner, 1, 8);
        else if (k.part == 1)
            c.BuildingAt(p.JibChordEnd, 1, 8);
        else
            c.BuildingAt(p.CounterweightOutline, 1, 20);
        c.in.BoomJibOnly = k.boomJibOnly;
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, k.collided ? CheckAnswer::Collided : CheckAnswer::Clear);
        EXPECT_EQ(c.state.DistCraneToObject == 0.0f, k.collided);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

// The walkways, box parts and railed platforms are measured as solids: a
// small block 2 ft beyond one lies 1.5 ft from the crane, nearer than to
// any other part, and one through it collides.
TEST(CollisionTowerParts, WalkwaysBoxPartsAndPlatforms) {
    struct Case {
        const char* name;
        int part; // 0 walkway A, 1 box part 2, 2 platform 3
    };
    for (const Case& k : {Case{"walkway A", 0}, Case{"box part 2", 1}, Case{"platform 3", 2}}) {
        SCOPED_TRACE(k.name);
        for (float offset : {2.0f, 0.0f}) {
            TeleCheck<test::Tower300> c(300);
            ASSERT_TRUE(c.crane.Pose().ok());
            const TowerPointSet& p = c.crane.model.Tower.Page;
            // The centres of the part's outer face and of the face opposite.
            auto centre = [&](std::initializer_list<Point4> q) {
                Vec3 m{0, 0, 0};
                for (const Point4& r : q) {
                    const Vec3 f = c.Feet(r);
                    m = {m.x + f.x / q.size(), m.y + f.y / q.size(), m.z + f.z / q.size()};
                }
                return m;
            };
            Vec3 outer{}, inner{};
            if (k.part == 0) {
                const auto &C = p.WalkwayACorner, &R = p.WalkwayARailTop;
                outer = centre({C[1], C[2], R[1], R[2]});
                inner = centre({C[3], C[4], R[3], R[4]});
            } else if (k.part == 1) {
                const auto &B = p.BoxPartBottom, &T = p.BoxPartTop;
                outer = centre({T[5], T[6], T[7], T[8]});
                inner = centre({B[5], B[6], B[7], B[8]});
            } else {
                const auto &U = p.RailedPlatformBase, &R = p.RailedPlatformRailTop;
                outer = centre({U[11], U[12], R[11], R[12]});
                inner = centre({U[9], U[10], R[9], R[10]});
            }
            const Vec3 d{outer.x - inner.x, outer.y - inner.y, outer.z - inner.z};
            const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            ASSERT_GT(len, 0.5);
            const Vec3 m{outer.x + d.x / len * offset, outer.y + d.y / len * offset,
                         outer.z + d.z / len * offset};
            AddSiteObject(c.objects,
                          test::BoxObject(float(m.x - 0.5), float(m.y - 0.5), float(m.z - 0.5),
                                          float(m.x + 0.5), float(m.y + 0.5), float(m.z + 0.5)));
            const CheckResult r = c.Run();
            if (offset > 0) {
                EXPECT_NEAR(c.state.DistCraneToObject, 1.5f, 0.02f);
            } else {
                EXPECT_EQ(r.answer, CheckAnswer::Collided);
                EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
            }
            EXPECT_TRUE(TestingFlagsClear(c.state));
        }
    }
}

} // namespace
} // namespace veltrano
