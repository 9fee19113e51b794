// The hoist lines and the hook measured where the lift view draws them: the
// two falls of a block hook, the single line of an overhaul ball from the
// head SelectHoistPoint chooses, the block, ball and hook as solids, at any
// site rotation.
#include "collision/crane_parts.h"
#include "collision/hoist_lines.h"
#include "collision/load_check.h"
#include "collision_fixtures.h"
#include "models/crane126_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/hoist_point.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace veltrano {
namespace {

using test::BoxObject;

struct HookRig {
    test::Crane126 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    RecordingTarget target;

    explicit HookRig(std::int16_t rotation = 0, bool block = true, float swing = 0) {
        crane.ctx.Origin = {4000, 300, 3270};
        crane.ctx.JobsiteRotation = rotation;
        crane.pose.SwingAngle = swing;
        crane.lift.HookBlock = block ? -1 : 0;
        crane.lift.HookHeight = 40;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.JobsiteRotation = rotation;
        in.target = &target;
        state.TestedCraneIndex = 1;
    }
    // Poses the crane and chooses its hoist point as the lift view does.
    HookPoints Pose() {
        EXPECT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        SelectHoistPoint(crane.ctx, true);
        const Result<HookPoints> h = HookAndLinesPoints(crane.ctx);
        EXPECT_TRUE(h.ok());
        return h.ok() ? *h : HookPoints{};
    }
    double S() const { return in.view.DrawingScale; }
    // A page point of the lift view in site feet.
    Vec3 Feet(Point4 p) const {
        ViewToSite(p, in.view);
        return {(p.x - in.view.ViewOriginX) * S(), (p.y - in.view.ViewOriginY) * S(),
                -(p.z - in.view.ViewOriginZ) * S()};
    }
    CheckResult Run() {
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        return CheckHoistLineCollisions(state, in, objects, cache, HookAndLinesPoints(crane.ctx));
    }
    int PartLines() const {
        int n = 0;
        for (const auto& p : target.primitives)
            if (p.colour == in.CollidingPartColor) ++n;
        return n;
    }
};

void ExpectNear(const Point4& p, double x, double y, double z, double tol = 1e-3) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

TEST(CollisionHoistLines, BlockHookFallsInTheBoomPlaneAtHeadingZero) {
    HookRig r(0, true, 0);
    const HookPoints h = r.Pose();
    const CraneModelState& m = r.crane.model;
    const Point4& P = m.HoistPoint;
    const double o = m.HoistSheaveOffset / r.S(), R = r.crane.S(1);
    const double Yh = 40 / r.S() + 300;
    ASSERT_TRUE(h.block);
    ExpectNear(h.LineTop[0], P.x + o, P.y, P.z);
    ExpectNear(h.LineTop[1], P.x - o, P.y, P.z);
    ExpectNear(h.LineBottom[0], P.x + 1.25 * R, Yh + 4.5 * R, P.z);
    ExpectNear(h.LineBottom[1], P.x - 1.25 * R, Yh + 4.5 * R, P.z);
    // The block and the hook below it reach down to the hook height.
    ASSERT_EQ(h.Boxes.size(), 2u);
    EXPECT_NEAR(h.Boxes[1][0].y, Yh, 1e-3);
    EXPECT_NEAR(h.Boxes[0][4].y, Yh + 6 * R, 1e-3);
    EXPECT_EQ(h.BallRadius, 0);
    // The four ends are kept for the crane, in the site frame.
    EXPECT_EQ(r.Run().answer, CheckAnswer::Clear);
    ASSERT_EQ(r.state.HoistLinePoints[0].size(), 2u);
    EXPECT_EQ(r.state.HoistLinePoints[1][1].y, h.LineBottom[0].y);
    EXPECT_TRUE(TestingFlagsClear(r.state));
}

TEST(CollisionHoistLines, TheBallHangsFromTheHeadTheHoistPointSelectionChooses) {
    struct Case {
        float jib;
        std::int16_t x;
        bool boomHead;
    };
    for (const Case& c :
         {Case{0, 0, true}, Case{0, 1, true}, Case{40, 0, false}, Case{40, 1, true}}) {
        SCOPED_TRACE("jib " + std::to_string(c.jib) + " X " + std::to_string(c.x));
        HookRig r(0, false, 30);
        r.crane.lift.FixedJibLength = c.jib;
        r.crane.lift.LiftOffMainBoom = c.x;
        const HookPoints h = r.Pose();
        const auto& sh = r.crane.model.Sheaves;
        // Without a jib the head line point is the boom's own.
        const Point4& T = c.boomHead && c.jib > 0 ? sh.BoomHeadLinePoint : sh.HeadLinePoint;
        EXPECT_FALSE(h.block);
        ExpectNear(h.LineTop[0], T.x, T.y, T.z);
        ExpectNear(h.LineBottom[0], T.x, 40 / r.S() + 300 + r.crane.S(1), T.z);
        EXPECT_EQ(h.LineTop[0], h.LineTop[1]);
        EXPECT_GT(h.BallRadius, 0);
        const Point4& hp = r.crane.model.HoistPoint;
        const Point4& want =
            c.boomHead && c.jib > 0 ? sh.BoomHeadSheavePoints.Page[1] : sh.HeadSheavePoints.Page[1];
        EXPECT_EQ(hp, want);
    }
}

TEST(CollisionHoistLines, CasesAgainstTheSite) {
    // Clearances from the hook and lines, in feet, to objects placed from
    // the hook's own position; every case at three site rotations. A solid
    // d ft from an object reads sqrt(d^2 - 0.5^2); the falls 3 ft from a wall
    // read the 2.8 ft between the wall and their tubes, 0.2 ft about them.
    // The ball stands out beyond its line: the wall 3 ft beside it is
    // farther from the line's tube than from the ball.
    struct Case {
        const char* name;
        bool block;
        int object; // 0 roof under the hook, 1 roof into the block, 2 wall beside a fall
        float want;
        bool collided;
    };
    const float underRoof = std::sqrt(2.0f * 2.0f - 0.25f);
    const float besideBall = std::sqrt(3.0f * 3.0f - 0.25f);
    const Case cases[] = {
        {"a roof 2 ft under the block hook", true, 0, underRoof, false},
        {"the block hook 0.3 ft into a roof", true, 1, 0.0f, true},
        {"a wall 3 ft beside the falls", true, 2, 2.8f, false},
        {"a roof 2 ft under the ball's hook", false, 0, underRoof, false},
        {"the ball's hook into a roof", false, 1, 0.0f, true},
        {"a wall 3 ft beside the ball and its line", false, 2, besideBall, false},
    };
    for (std::int16_t rotation : {0, 90, 225}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at rotation " + std::to_string(rotation));
            HookRig r(rotation, c.block, 0);
            const HookPoints h = r.Pose();
            // The hook's lowest point and its outermost point along the
            // boom (which looks along +x on the site), in site feet.
            const Vec3 low = r.Feet(h.LineBottom[0]);
            double xmax = -1e9, top = 0;
            for (std::size_t i = 0; i < 2; ++i) {
                xmax = std::max({xmax, r.Feet(h.LineTop[i]).x, r.Feet(h.LineBottom[i]).x});
                top = r.Feet(h.LineTop[i]).y;
            }
            for (const auto& b : h.Boxes)
                for (const Point4& p : b)
                    xmax = std::max(xmax, r.Feet(p).x);
            if (h.BallRadius > 0)
                xmax = std::max(xmax, r.Feet(h.BallCentre).x + h.BallRadius * r.S());
            SiteObject o;
            if (c.object == 0)
                o = BoxObject(float(low.x - 30), 0, float(low.z - 30), float(low.x + 30), 38,
                              float(low.z + 30));
            else if (c.object == 1)
                o = BoxObject(float(low.x - 30), 0, float(low.z - 30), float(low.x + 30), 40.3f,
                              float(low.z + 30));
            else
                o = BoxObject(float(xmax + 3), 0, -50, float(xmax + 4), float(top + 10), 50);
            AddSiteObject(r.objects, o);
            const CheckResult res = r.Run();
            EXPECT_NEAR(ClearanceFromDistance(r.state.DistCraneToObject, 0.5f), c.want, 1e-3);
            EXPECT_EQ(res.collided(), c.collided);
            EXPECT_EQ(r.PartLines() > 0, c.collided);
            EXPECT_TRUE(TestingFlagsClear(r.state));
        }
    }
}

TEST(CollisionHoistLines, KeptUnderBoomJibOnlyAndNeverAgainstTheirOwnRiggedLoad) {
    HookRig r(0, true, 0);
    (void)r.Pose();
    // A roof 1 ft under the hook.
    AddSiteObject(r.objects, BoxObject(-500, 0, -500, 500, 39, 500));
    r.in.BoomJibOnly = true;
    r.Run();
    EXPECT_NEAR(r.state.DistCraneToObject, 1.0f, 1e-3);
    // A rigged-load part of this crane around the hook is what the lines carry.
    HookRig g(0, true, 0);
    const HookPoints h = g.Pose();
    const Vec3 low = g.Feet(h.LineBottom[0]);
    SiteObject part = BoxObject(float(low.x - 10), 20, float(low.z - 10), float(low.x + 10), 60,
                                float(low.z + 10));
    part.Role = kRiggedLoadPart;
    part.OwnerCrane = 1;
    AddSiteObject(g.objects, part);
    g.in.RiggedLoadOn = true;
    EXPECT_EQ(g.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(g.state.DistCraneToObject, kNothingFound);
    EXPECT_EQ(g.state.DistBoomToLoad, kNothingFound);
}

TEST(CollisionHoistLines, WithTwoCranesTheLinesAndHookAreKeptForCraneToCrane) {
    HookRig r(0, true, 0);
    (void)r.Pose();
    r.in.CraneCount = 2;
    r.state.CranePartSegments.assign(3, {PartSegment{}});
    r.state.CranePartSolids.assign(3, {});
    r.Run();
    EXPECT_EQ(r.state.CranePartSegments[1].size(), 3u); // element 0 and the two falls
    EXPECT_EQ(r.state.CranePartSolids[1].size(), 2u);   // block and hook
}

TEST(CollisionHoistLines, AHookThatCannotBePlacedFails) {
    HookRig r;
    r.crane.model.GeometryValid = false;
    const CheckResult res = r.Run();
    EXPECT_EQ(res.answer, CheckAnswer::Failed);
    EXPECT_FALSE(res.reason.empty());
    EXPECT_TRUE(r.state.MeasureFailed);
    EXPECT_TRUE(TestingFlagsClear(r.state));
}

// Turning the site and the cranes together changes no distance: the crane
// parts, the hoist lines and hook and the load on seeded sites.
TEST(CollisionHoistLines, SiteRotationChangesNoDistance) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 g(seed);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<SiteObject> site;
        for (int i = 0; i < 40; ++i) {
            const double x = 20 + 140 * u(g), z = -60 + 120 * u(g);
            site.push_back(BoxObject(float(x), 0, float(z), float(x + 2 + 8 * u(g)),
                                     float(5 + 60 * u(g)), float(z + 2 + 8 * u(g))));
        }
        const float swing = static_cast<float>(360 * u(g));
        struct Got {
            float crane, load, boom;
        };
        std::vector<Got> got;
        for (std::int16_t rotation : {0, 90, 225}) {
            HookRig r(rotation, seed % 2 == 0, swing);
            (void)r.Pose();
            for (const SiteObject& o : site)
                AddSiteObject(r.objects, o);
            r.in.CollisionClearance = 2;
            // The load on the hook as DrawLoad places it.
            PartLoadInputs load;
            const Point4& hp = r.crane.model.HoistLinePoint;
            load.load = {
                false,           hp.x, static_cast<float>((40 - 4) / r.S() + 300), hp.z, 12, 8, 6,
                swing - rotation};
            r.cache.Prepare(r.objects, {r.S(), 4000, 300, 3270, 0}, r.state);
            CranePartInputs parts;
            parts.TypeCode = 126;
            CheckCraneParts(r.state, r.in, load, r.objects, r.cache, r.crane.model, parts);
            r.Run();
            CheckLoadCollisions(r.state, r.in, load, r.objects, r.cache);
            got.push_back(
                {r.state.DistCraneToObject, r.state.DistLoadToObject, r.state.DistBoomToLoad});
        }
        for (std::size_t k = 1; k < got.size(); ++k) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " rotation case " + std::to_string(k));
            EXPECT_NEAR(got[k].crane, got[0].crane, 1e-3);
            EXPECT_NEAR(got[k].load, got[0].load, 1e-3);
            EXPECT_NEAR(got[k].boom, got[0].boom, 1e-3);
        }
        EXPECT_LT(got[0].crane, kNothingFound);
    }
}

} // namespace
} // namespace veltrano
