// Where a site object lands in the current view.
#include "jobspec/job_spec.h"
#include "site/site_objects.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Checks the rectangle a site object covers in the elevation and plan views. The first test runs a
// table through ComputeObjectViewExtents with scale 1 and origins 0, so the expected numbers are
// plain feet. The second asks GetObjectViewExtents for stored objects by number, with a real scale
// and origins taken from the program-wide state.
SiteObject BoxBetween(float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1;
    o.Y1 = y1;
    o.Z1 = z1;
    o.X2 = x2;
    o.Y2 = y2;
    o.Z2 = z2;
    return o;
}

ViewState UnitView(std::int16_t mode, std::int16_t rotation) {
    ViewState v;
    v.DrawingScale = 1;
    v.ViewOriginX = v.ViewOriginY = v.ViewOriginZ = 0;
    v.ViewMode = mode;
    v.JobsiteRotation = rotation;
    return v;
}

TEST(ObjectViewExtents, Cases) {
    struct Case {
        const char* name;
        SiteObject object;
        std::int16_t mode, rotation;
        float loadHeight;
        ObjectViewExtents want;
    };
    const SiteObject box = BoxBetween(0, 0, 0, 10, 5, 20);
    const SiteObject reversed = BoxBetween(10, 5, 20, 0, 0, 0);
    SiteObject part = box;
    // Only this copy has the rigged-load role. The plain box also gets a load height of 7 in the
    // first row and must stay at 0 to 5, while the part rises to 7 to 12.
    part.Role = kRiggedLoadPart;
    // In plan at 0 the vertical is minus Z, so Z 0 to 20 gives -20 to 0. At 90 Z runs across and X
    // up; 180 negates the axes of 0, and 270 those of 90.
    const Case cases[] = {
        {"elevation at 0", box, kElevationView, 0, 7, {0, 10, 5, 0}},
        {"plan at 0", box, kPlanView, 0, 0, {0, 10, 0, -20}},
        {"corners the other way, elevation", reversed, kElevationView, 0, 0, {0, 10, 5, 0}},
        {"corners the other way, plan", reversed, kPlanView, 0, 0, {0, 10, 0, -20}},
        // At 90 the screen-horizontal is the Z extent and the depth the X
        // extent: an object further along X lies further back.
        {"elevation at 90", box, kElevationView, 90, 0, {0, 20, 5, 0}},
        {"plan at 90", box, kPlanView, 90, 0, {0, 20, 10, 0}},
        {"plan at 180", box, kPlanView, 180, 0, {-10, 0, 20, 0}},
        {"plan at 270", box, kPlanView, 270, 0, {-20, 0, 0, -10}},
        {"rigged-load part raised", part, kElevationView, 0, 7, {0, 10, 12, 7}},
        {"rigged-load part in plan", part, kPlanView, 0, 7, {0, 10, 0, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectViewExtents e =
            ComputeObjectViewExtents(c.object, UnitView(c.mode, c.rotation), c.loadHeight);
        EXPECT_NEAR(e.minH, c.want.minH, 1e-4);
        EXPECT_NEAR(e.maxH, c.want.maxH, 1e-4);
        EXPECT_NEAR(e.maxV, c.want.maxV, 1e-4);
        EXPECT_NEAR(e.minV, c.want.minV, 1e-4);
    }
}

TEST(ObjectViewExtents, ScaleAndOriginsOfTheProgramWideView) {
    test::TestEnv env;
    AddSiteObject(BoxBetween(0, 0, 0, 10, 5, 20));
    SiteObject part = BoxBetween(0, 0, 0, 10, 5, 20);
    part.Role = kRiggedLoadPart;
    AddSiteObject(part);
    jobSpec().LoadHeight = 3;
    ViewState& v = view();
    v.DrawingScale = 0.5;
    v.ViewOriginX = 100;
    v.ViewOriginY = 200;
    v.ViewOriginZ = 300;
    v.JobsiteRotation = 0;
    v.ViewMode = kElevationView;
    float minH = 0, maxH = 0, maxV = 0, minV = 0;
    ASSERT_TRUE(GetObjectViewExtents(siteObjects(), view(), jobSpec().LoadHeight, 1, minH, maxH,
                                     maxV, minV));
    EXPECT_FLOAT_EQ(minH, 100);
    // The scale is feet per unit: 10 ft at 0.5 is 20 units, added to the origin of 100.
    EXPECT_FLOAT_EQ(maxH, 120);
    EXPECT_FLOAT_EQ(maxV, 210);
    EXPECT_FLOAT_EQ(minV, 200);
    ASSERT_TRUE(GetObjectViewExtents(siteObjects(), view(), jobSpec().LoadHeight, 2, minH, maxH,
                                     maxV, minV));
    // LoadHeight 3 is 6 units here, so 200 to 210 becomes 206 to 216.
    EXPECT_FLOAT_EQ(maxV, 216);
    EXPECT_FLOAT_EQ(minV, 206);
    v.ViewMode = kPlanView;
    ASSERT_TRUE(GetObjectViewExtents(siteObjects(), view(), jobSpec().LoadHeight, 1, minH, maxH,
                                     maxV, minV));
    EXPECT_FLOAT_EQ(maxV, 300);
    // Plan measures from ViewOriginZ: 20 ft is 40 units, and 300 - 40 = 260.
    EXPECT_FLOAT_EQ(minV, 260);
    // A marker: a refused object number must leave minH untouched.
    minH = 42;
    EXPECT_FALSE(GetObjectViewExtents(siteObjects(), view(), jobSpec().LoadHeight, 3, minH, maxH,
                                      maxV, minV)); // the spare record
    EXPECT_FALSE(GetObjectViewExtents(siteObjects(), view(), jobSpec().LoadHeight, 0, minH, maxH,
                                      maxV, minV));
    EXPECT_EQ(minH, 42);
}

} // namespace
} // namespace veltrano
