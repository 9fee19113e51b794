// The collision state's small routines.
#include "collision/collision_state.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

TEST(CollisionState, ClearanceFromDistance) {
    struct Case {
        float d, r, want;
    };
    const Case cases[] = {
        {0.3f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.8660f},  {5.0f, 0.5f, 4.9749f},
        {0.5f, 0.5f, 0.0f}, {2.0f, 0.5f, 1.9365f},  {7.0f, 0.0f, 7.0f}, // before any measurement
        {0.0f, 0.0f, 0.0f}, {-0.0001f, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ClearanceFromDistance(c.d, c.r), c.want, 1e-4) << c.d;
    EXPECT_EQ(ClearanceFromDistance(std::numeric_limits<float>::quiet_NaN(), 0.5f), 0.0f);
    // The collision distance is the largest distance still colliding.
    EXPECT_NEAR(CollisionDistanceFor(0, 0.5f), 0.5, 1e-12);
    EXPECT_NEAR(CollisionDistanceFor(5, 0.5f), std::sqrt(25.25), 1e-12);
    EXPECT_LE(ClearanceFromDistance(static_cast<float>(CollisionDistanceFor(5, 0.5f)), 0.5f),
              5.0001f);
}

// Two pieces d ft apart whose drawn surfaces stand R ft nearer (a line's
// tube is 0.2 ft about it): the smaller of sqrt(d^2 - 0.5^2) and d - R.
TEST(CollisionState, ClearanceOfDrawnPair) {
    struct Case {
        float d;
        double drawn;
        float want;
    };
    const Case cases[] = {
        {1.0f, 0.0, 0.8660f},      // two solids: the rule
        {1.0f, 0.2, 0.8f},         // a line and a solid: the tube's gap
        {1.0f, 0.4, 0.6f},         // two lines
        {0.6f, 0.2, 0.3317f},      // near: the rule is the narrower
        {0.725f, 0.2, 0.525f},     // where the two meet for one line
        {0.55f, 0.4, 0.15f},       // two lines just apart
        {0.45f, 0.4, 0.0f},        // within the rule's half foot
        {42.2255f, 0.4, 41.8255f}, // two hoist lines far apart
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ClearanceOfDrawnPair(c.d, 0.5f, c.drawn), c.want, 1e-4)
            << c.d << " " << c.drawn;
        // The distance a result is lowered by reads the same clearance, and
        // never more than d.
        const float e = DistanceOfDrawnPair(c.d, 0.5f, c.drawn);
        EXPECT_LE(e, c.d);
        EXPECT_NEAR(ClearanceFromDistance(e, 0.5f), c.want, 1e-4) << c.d << " " << c.drawn;
    }
    EXPECT_EQ(DistanceOfDrawnPair(3.0f, 0.5f, 0.0), 3.0f);
    EXPECT_EQ(ClearanceOfDrawnPair(std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.2), 0.0f);
    // It only grows with the distance.
    float last = 0;
    for (float d = 0; d < 3; d += 0.01f) {
        const float e = DistanceOfDrawnPair(d, 0.5f, 0.4);
        EXPECT_GE(e, last) << d;
        last = e;
    }
}

TEST(CollisionState, ArcSin) {
    EXPECT_NEAR(ArcSin(0.5), 0.5236, 1e-4);
    EXPECT_NEAR(ArcSin(-0.5), -0.5236, 1e-4);
    EXPECT_DOUBLE_EQ(ArcSin(0), 0);
    for (double x : {1.0, -1.0, 2.0, -7.0})
        EXPECT_NEAR(ArcSin(x), 1.5707963, 1e-6) << x;
}

TEST(CollisionState, ClearanceLinesWithAndWithoutText) {
    CollisionState s;
    EXPECT_EQ(s.ClearanceLines.Count(), 0u);
    AddClearanceLine(s, view(), {1, 2, 3, 0}, {4, 5, 6, 0}, 77, 3.5f, true);
    AddClearanceLine(s, view(), {1, 2, 3, 0}, {4, 5, 6, 0}, 78, 3.5f, false);
    AddClearanceLine(s, view(), {0, 0, 0, 0}, {1, 0, 0, 0}, 79, 0.0f, true);
    ASSERT_EQ(s.ClearanceLines.Count(), 3u);
    EXPECT_EQ(s.ClearanceLines.Starts.size(), s.ClearanceLines.Distances.size());
    EXPECT_EQ(s.ClearanceLines.Colours.size(), s.ClearanceLines.Ends.size());
    EXPECT_FLOAT_EQ(s.ClearanceLines.Distances[1], 3.5f);
    EXPECT_FLOAT_EQ(s.ClearanceLines.Distances[2], -1.0f);
    EXPECT_FLOAT_EQ(s.ClearanceLines.Distances[3], 0.0f);
    EXPECT_EQ(s.ClearanceLines.Colours[2], 78);
    EXPECT_FLOAT_EQ(s.ClearanceLines.Ends[1].z, 6);
}

TEST(CollisionState, ViewToSiteUndoesSiteToView) {
    ViewState v;
    v.DrawingScale = 1.0 / 52.0;
    v.ViewOriginX = 4000;
    v.ViewOriginZ = 3270;
    for (std::int16_t rot : {0, 30, 90, 225, 359}) {
        v.JobsiteRotation = rot;
        Point4 p{4520.5f, 77.0f, 2100.25f, 12.0f};
        const Point4 q = p;
        SiteToView(p, v);
        if (rot == 0) {
            EXPECT_EQ(p, q);
        }
        ViewToSite(p, v);
        EXPECT_NEAR(p.x, q.x, 1e-2) << rot;
        EXPECT_NEAR(p.z, q.z, 1e-2) << rot;
        EXPECT_EQ(p.y, q.y);
        EXPECT_EQ(p.w, q.w);
    }
    // A quarter turn moves +x to +z about the origin.
    v.JobsiteRotation = 90;
    Point4 p{4100, 0, 3270, 0};
    SiteToView(p, v);
    EXPECT_NEAR(p.x, 4000, 1e-3);
    EXPECT_NEAR(p.z, 3370, 1e-3);
}

TEST(CollisionState, SlewCentreInTheSiteFrame) {
    ViewState v;
    v.DrawingScale = 0.5;
    v.ViewOriginX = 100;
    v.ViewOriginY = 10;
    v.ViewOriginZ = 200;
    v.JobsiteRotation = 0;
    auto c = SlewCentreOf(20, 4, -6, v);
    EXPECT_FLOAT_EQ(c[0], 140);
    EXPECT_FLOAT_EQ(c[1], 18);
    EXPECT_FLOAT_EQ(c[2], 188);
    v.JobsiteRotation = 90;
    c = SlewCentreOf(20, 0, 0, v);
    // The crane drawn at +x in the lift view stands at -z in the site frame.
    EXPECT_NEAR(c[0], 100, 1e-3);
    EXPECT_NEAR(c[2], 160, 1e-3);
}

} // namespace
} // namespace veltrano
