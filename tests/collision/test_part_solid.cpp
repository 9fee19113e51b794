// Crane parts measured as the solids they are, against the load and the site.
#include "collision/part_solid.h"
#include "collision_fixtures.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

// Sends single parts through the solid check. Lengths are given in site feet and turned into page
// units by the helpers; the answer comes back from Check, the distances in state. The load starts
// shown and attached but with size 0, so a case needs to set just its shape to bring it into play.
struct Rig {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;

    Rig() {
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.JobsiteRotation = 0;
        in.target = &target;
        load.shown = true;
        load.attached = 1;
        load.load.size = 0; // no load unless a case sets one
        state.TestedCraneIndex = 1;
    }
    // Feet are multiplied by 52 and shifted to the view's origin, with z reversed: z = 5 becomes
    // 3270 - 260 = 3010.
    Point4 P(double x, double y, double z) const {
        return {static_cast<float>(x / in.view.DrawingScale + in.view.ViewOriginX),
                static_cast<float>(y / in.view.DrawingScale + in.view.ViewOriginY),
                static_cast<float>(-z / in.view.DrawingScale + in.view.ViewOriginZ), 1};
    }
    // A box part from x0 to x1 ft along X, square section of `w` ft about
    // height y and depth 0.
    PartBox Beam(double x0, double x1, double y, double w) const {
        // The width is halved to either side of the axis: a 6 ft beam at height 10 fills heights 7
        // to 13 and depths -3 to 3. Most expected distances below are counted from those faces.
        const double h = w / 2;
        PartBox b;
        // Four corners at x0, then the four at x1 in the same order, so corner k and corner k + 4
        // are the ends of one long edge.
        b.Corners = {P(x0, y + h, -h), P(x0, y + h, h), P(x0, y - h, -h), P(x0, y - h, h),
                     P(x1, y + h, -h), P(x1, y + h, h), P(x1, y - h, -h), P(x1, y - h, h)};
        return b;
    }
    // The point is the load's centre, not its underside: height 4 at y = 10 fills 8 to 12.
    void BoxLoad(double x, double y, double z, float len, float height, float width) {
        load.load = {false, P(x, y, z).x, P(x, y, z).y, P(x, y, z).z, len, height, width, 0};
    }
    // The radius goes in the field that holds a box's length, and the depth is left 0.
    void CylinderLoad(double x, double y, double z, float radius, float height) {
        load.load = {true, P(x, y, z).x, P(x, y, z).y, P(x, y, z).z, radius, height, 0, 0};
    }
    // Nothing is cleared here between calls, so a test that wants an unmixed distance starts a new
    // rig.
    CheckResult Check(const PartBox& b) {
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        return CheckPartSolid(state, in, load, objects, cache, b);
    }
};

using test::BoxObject;

// The boom fills heights 7 to 13 and depths -3 to 3. The building beside it starts at depth 7, so
// 4 ft; the one below tops out at 5, so 2 ft; the last is at 7.99 - 3 = 4.99 ft. The post stands
// wholly within the section, so it meets none of the boom's edges, yet must read 0.
TEST(CollisionPartSolid, SolidCases) {
    struct Case {
        const char* name;
        int cranes;
        SiteObject object;
        float clearance;
        float want; // DistCraneToObject
        bool collided;
    };
    const SiteObject post = BoxObject(49.5f, 0, -0.5f, 50.5f, 30, 0.5f);
    const Case cases[] = {
        {"a 1 ft post through the middle of a 6 ft boom, one crane", 1, post, 0, 0, true},
        {"the same post with two cranes", 2, post, 0, 0, true},
        {"a building 4 ft beside the boom", 1, BoxObject(40, 0, 7, 60, 40, 20), 0, 4, false},
        {"a building under the boom, 2 ft below it", 2, BoxObject(40, 0, -10, 60, 5, 10), 0, 2,
         false},
        {"4.99 ft against a 5 ft clearance collides", 1, BoxObject(40, 0, 7.99f, 60, 40, 20), 5,
         4.99f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        AddSiteObject(r.objects, c.object);
        r.in.CraneCount = static_cast<std::int16_t>(c.cranes);
        r.in.CollisionClearance = c.clearance;
        const CheckResult res = r.Check(r.Beam(0, 100, 10, 6));
        EXPECT_NEAR(r.state.DistCraneToObject, c.want, 2e-3);
        // The clearance shown is measured from a distance 0.5 ft shorter.
        const bool collides = ClearanceFromDistance(c.want, 0.5f) <= c.clearance;
        EXPECT_EQ(res.collided(), collides);
        EXPECT_EQ(res.collided(), c.collided);
        if (c.cranes > 1) {
            // Solids are filed by crane number, so crane 1 needs a list of two with its part in
            // slot 1.
            ASSERT_EQ(r.state.CranePartSolids.size(), 2u);
            EXPECT_EQ(r.state.CranePartSolids[1].size(), 1u);
        }
    }
}

// The testing flag set around the check decides whether the distance is filed as jib to load or
// boom to load.
TEST(CollisionPartSolid, PartToLoad) {
    struct Case {
        const char* name;
        bool cylinder;
        bool jib;
        float clearance;
        float want;
        bool collided;
    };
    const Case cases[] = {
        {"a boom through the side of a box load", false, false, 0, 0, true},
        {"a jib line 1 ft beyond a 5 ft radius load, just above its top", true, true, 0, 1.0f,
         false},
        {"the same with a 1.01 ft clearance", true, true, 1.01f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.in.CollisionClearance = c.clearance;
        PartBox part;
        if (c.cylinder) {
            // Load axis at x 50, z 0, from 20 to 30 ft high; the jib line runs
            // across at x 56 just above the top.
            r.CylinderLoad(50, 25, 0, 5, 10);
            // The load's side is at x = 55 and its top at 30, so the nearest point is on the rim:
            // the square root of 1 * 1 + 0.05 * 0.05, about 1.00125 ft. That is within the 2e-3
            // tolerance of 1 and under the 1.01 ft clearance of the last case.
            part = SegmentPart(r.P(56, 30.05, -20), r.P(56, 30.05, 20));
        } else {
            r.BoxLoad(50, 10, 0, 10, 4, 10);
            part = r.Beam(0, 100, 10, 6);
        }
        // The scope needs a name: an unnamed one would end with its own statement and the flag
        // would be off again before the check ran.
        const TestingFlagScope scope(c.jib ? r.state.TestingJibPart : r.state.TestingBoomToLoad);
        const CheckResult res = r.Check(part);
        const float got = c.jib ? r.state.DistJibToLoad : r.state.DistBoomToLoad;
        EXPECT_NEAR(got, c.want, 2e-3);
        EXPECT_EQ(res.collided(), c.collided);
        // The load is drawn in the colliding object's colour exactly when the part meets it.
        bool loadDrawn = false;
        for (const auto& p : r.target.primitives)
            if (p.colour == r.in.CollidingObjectColor) loadDrawn = true;
        EXPECT_EQ(loadDrawn, c.collided);
    }
    // A rigged load, a detached load or a hidden load: no part-to-load test.
    for (int k = 0; k < 3; ++k) {
        Rig r;
        // The load sits inside the boom, so a test that did run would read 0 and not
        // kNothingFound. Each pass then spoils one condition alone.
        r.BoxLoad(50, 10, 0, 10, 4, 10);
        if (k == 0) r.load.rigged = true;
        if (k == 1) r.load.attached = 0;
        if (k == 2) r.load.shown = false;
        const TestingFlagScope scope(r.state.TestingBoomToLoad);
        r.Check(r.Beam(0, 100, 10, 6));
        EXPECT_EQ(r.state.DistBoomToLoad, kNothingFound) << k;
    }
}

// The part fills x -18 to -12 and heights 3 to 7, well inside the building, so a site test that
// ran would be sure to collide. Two cranes are set because the part is kept for the test between
// cranes.
TEST(CollisionPartSolid, BoomJibOnlyLeavesTheTailForCraneToCrane) {
    Rig r;
    AddSiteObject(r.objects, BoxObject(-20, 0, -5, -10, 10, 5));
    r.in.BoomJibOnly = true;
    r.in.CraneCount = 2;
    // A counterweight part inside the building: not tested against the site
    // under Boom / Jib Only, yet kept for the crane-to-crane test.
    const CheckResult res = r.Check(r.Beam(-18, -12, 5, 4));
    EXPECT_FALSE(res.collided());
    EXPECT_EQ(r.state.DistCraneToObject, kNothingFound);
    ASSERT_EQ(r.state.CranePartSolids.size(), 2u);
    EXPECT_EQ(r.state.CranePartSolids[1].size(), 1u);
    // A boom part is tested as usual.
    {
        // The very same box now counts as a boom part, so the flag alone makes the difference.
        const TestingFlagScope scope(r.state.TestingBoomPart);
        EXPECT_TRUE(r.Check(r.Beam(-18, -12, 5, 4)).collided());
    }
    EXPECT_EQ(r.state.DistCraneToObject, 0.0f);
    EXPECT_TRUE(TestingFlagsClear(r.state));
}

// The upright segment starts at 13 ft over a box 10 ft high, so it reads 3. The comma expression
// runs the check first and then reads the distance it left.
TEST(CollisionPartSolid, DegenerateAndBadParts) {
    Rig r;
    AddSiteObject(r.objects, BoxObject(0, 0, 0, 10, 10, 10));
    // A segment part, a slab and a part with corners that are no number.
    EXPECT_NEAR((r.Check(SegmentPart(r.P(5, 13, 5), r.P(5, 20, 5))), r.state.DistCraneToObject), 3,
                2e-3);
    Rig s;
    AddSiteObject(s.objects, BoxObject(0, 0, 0, 10, 10, 10));
    // A panel without thickness in the plane x = -3, facing the box side at x = 0: again 3 ft.
    const PartBox panel = PanelPart(s.P(-3, 0, 5), s.P(-3, 20, -5));
    EXPECT_FALSE(s.Check(panel).collided());
    EXPECT_NEAR(s.state.DistCraneToObject, 3, 2e-3);
    Rig n;
    PartBox bad = n.Beam(0, 10, 5, 2);
    // One bad corner of eight is enough to fail the part. This rig has no objects, so the failure
    // comes from the part itself and not from a measurement against something.
    bad.Corners[3].y = std::numeric_limits<float>::quiet_NaN();
    const CheckResult res = n.Check(bad);
    EXPECT_EQ(res.answer, CheckAnswer::Failed);
    EXPECT_FALSE(res.reason.empty());
    // Failed outranks everything when results are joined.
    CheckResult all;
    // The failed result is merged between the other two, so it must both replace an earlier
    // collision and survive a later clear answer.
    all.Merge({CheckAnswer::Collided, ""});
    all.Merge(res);
    all.Merge({CheckAnswer::Clear, ""});
    EXPECT_EQ(all.answer, CheckAnswer::Failed);
}

// The first two calls differ in the first point's y alone: at 0, below the other point's 2, the
// distance 3 drops to -0.0001; at 5 it stays 3. In the last call the distance is already -1, lower
// than the rule's value, and must not be raised to it.
TEST(CollisionPartSolid, LoadSideRuleOnlyLowers) {
    const std::array<float, 3> centre{0, 0, 0};
    EXPECT_FLOAT_EQ(ApplyLoadSideRule(3, {10, 0, 0, 0}, {5, 2, 0, 0}, centre, 0), -0.0001f);
    EXPECT_FLOAT_EQ(ApplyLoadSideRule(3, {10, 5, 0, 0}, {5, 2, 0, 0}, centre, 0), 3);
    EXPECT_FLOAT_EQ(ApplyLoadSideRule(-1, {10, 0, 0, 0}, {5, 2, 0, 0}, centre, 0), -1);
}

TEST(CollisionPartSolid, LoadSizesThatAreNoNumberAreNotMeasured) {
    ViewState v;
    ConvexShape s;
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // The bad number is the box's length here and the cylinder's height on the next line, so
        // both shapes must look at their sizes.
        EXPECT_FALSE(BuildLoadSolid({false, 0, 0, 0, bad, 5, 5, 0}, v, s));
        EXPECT_FALSE(BuildLoadSolid({true, 0, 0, 0, 5, bad, 0, 0}, v, s));
    }
    // The same cylinder with a good height builds, depth 0 and all, which shows that the refusals
    // above came from the bad number.
    EXPECT_TRUE(BuildLoadSolid({true, 0, 0, 0, 5, 5, 0, 0}, v, s));
}

} // namespace
} // namespace veltrano
