// Colliding objects drawn again: which edges each shape shows by the
// direction it is seen from, and that each outline spans the object exactly
// as the site drawer places it.
#include "collision/colliding_display.h"
#include "scene/recording_target.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

// Scale 1 with the view origin at zero makes one unit on the site one unit in the drawing, so the
// tests below can compare recorded coordinates and radii with the object's own numbers.
ViewState UnitView(std::int16_t mode, std::int16_t rotation = 0) {
    ViewState v;
    v.DrawingScale = 1;
    v.ViewOriginX = v.ViewOriginY = v.ViewOriginZ = 0;
    v.ViewMode = mode;
    v.JobsiteRotation = rotation;
    return v;
}

// The three extents differ (10, 6 and 20), so an outline built from the wrong axis gives wrong
// numbers. Corners 3 and 4 keep their defaults here; a test that depends on them has to set them
// itself.
SiteObject Object(std::int16_t type, float angle = 0) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = 0;
    o.Y1 = 0;
    o.Z1 = 0;
    o.X2 = 10;
    o.Y2 = 6;
    o.Z2 = 20;
    o.Angle = angle;
    return o;
}

int Count(const RecordingTarget& t, PrimitiveKind k) {
    return static_cast<int>(std::count_if(t.primitives.begin(), t.primitives.end(),
                                          [&](const RecordedPrimitive& p) { return p.kind == k; }));
}

TEST(CollisionDisplay, EdgesByShapeAndDirection) {
    struct Case {
        const char* name;
        std::int16_t type;
        float angle;
        std::int16_t flip;
        std::int16_t mode;
        int lines, circles;
    };
    // An arc counts as a circle just as a full ellipse does: the Z cylinder at 135 expects 3
    // circles, one full ellipse and two quarter arcs, beside its 2 lines. The last three rows
    // expect nothing drawn, so for them the loop over primitives has no pass and the two counts
    // and the width check carry the test.
    const Case cases[] = {
        {"Z cylinder at 90: straight ends", 4, 90, 0, kElevationView, 4, 0},
        {"Z cylinder at 270: straight ends", 4, 270, 0, kElevationView, 4, 0},
        {"Z cylinder at 0: a half and a full ellipse", 4, 0, 0, kElevationView, 2, 2},
        {"Z cylinder at 180: full ellipse and a half", 4, 180, 0, kElevationView, 2, 2},
        {"Z cylinder at 135: full and two quarter arcs", 4, 135, 0, kElevationView, 2, 3},
        {"Z cylinder in plan", 4, 0, 0, kPlanView, 4, 0},
        {"wedge", 30, 0, 0, kElevationView, 6, 0},
        {"flipped wedge at 200", 30, 200, 1, kElevationView, 6, 0},
        {"wedge in plan", 30, 0, 1, kPlanView, 4, 0},
        {"pyramid", 31, 100, 0, kElevationView, 5, 0},
        {"pyramid in plan", 31, 0, 0, kPlanView, 6, 0},
        {"line 7", 7, 0, 0, kElevationView, 1, 0},
        {"box", 1, 0, 0, kElevationView, 12, 0},
        {"surface", 32, 0, 0, kPlanView, 4, 0},
        {"text label", 5, 0, 0, kElevationView, 0, 0},
        {"dimension", 26, 0, 0, kElevationView, 0, 0},
        {"line 14", 14, 0, 0, kElevationView, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget t;
        // Set before the call so that the last check in the loop can tell whether drawing at width
        // 3 put the target's own width back.
        t.DrawWidth = 1;
        SiteObject o = Object(c.type, c.angle);
        o.WedgeFlip = c.flip;
        DrawCollidingObject(&t, o, UnitView(c.mode), RgbColor(255, 255, 0), 3, 0);
        EXPECT_EQ(Count(t, PrimitiveKind::Line), c.lines);
        EXPECT_EQ(Count(t, PrimitiveKind::Circle), c.circles);
        for (const auto& p : t.primitives) {
            EXPECT_EQ(p.colour, RgbColor(255, 255, 0));
            // At least 3 rather than exactly 3, because an object's own outline width can raise
            // the drawn width, as WideLineObjectsDrawWider shows.
            EXPECT_GE(p.width, 3.0f);
        }
        EXPECT_EQ(t.DrawWidth, 1.0f);
    }
}

TEST(CollisionDisplay, ZCylinderArcsByDirection) {
    // theta 180: full ellipse at the first end, the -x half at the second.
    RecordingTarget t;
    DrawCollidingObject(&t, Object(4, 180), UnitView(kElevationView), 0, 1, 0);
    std::vector<const RecordedPrimitive*> circles;
    for (const auto& p : t.primitives)
        if (p.kind == PrimitiveKind::Circle) circles.push_back(&p);
    ASSERT_EQ(circles.size(), 2u);
    // Equal start and end angles stand for a whole ellipse. A part of one runs between two angles
    // in radians, here from pi/2 through pi to 3 pi/2, which is the -x side.
    EXPECT_EQ(circles[0]->start, circles[0]->end);
    EXPECT_NEAR(circles[1]->start, 3.14159265 / 2, 1e-6);
    EXPECT_NEAR(circles[1]->end, 3 * 3.14159265 / 2, 1e-6);
    // The 5 is half the object's X extent, (10 - 0) / 2 at scale 1, so the radius expected is 4.7.
    EXPECT_NEAR(circles[0]->radius, 0.94 * 5, 1e-4);
}

TEST(CollisionDisplay, WideLineObjectsDrawWider) {
    RecordingTarget t;
    SiteObject o = Object(6);
    o.OutlineWidth = 320; // 320 / 32 / scale 1 = 10 pixels
    DrawCollidingObject(&t, o, UnitView(kElevationView), 0, 3, 0);
    ASSERT_EQ(t.primitives.size(), 1u);
    EXPECT_EQ(t.primitives[0].width, 10.0f);
    RecordingTarget thin;
    // 1 / 32 is about 0.03 pixels, less than the 3 asked for, so the asked width is used: the
    // larger of the two wins.
    o.OutlineWidth = 1;
    DrawCollidingObject(&thin, o, UnitView(kElevationView), 0, 3, 0);
    EXPECT_EQ(thin.primitives[0].width, 3.0f);
}

TEST(CollisionDisplay, OutlinesSpanTheObjectAsTheSiteDrawerPlacesIt) {
    // With no turn and no margin each outline covers exactly the extents the
    // site drawer gives the object, in both views and at site rotation 0.
    const std::int16_t types[] = {1, 2, 3, 4, 6, 7, 8, 9, 30, 31, 32};
    for (std::int16_t mode : {kElevationView, kPlanView}) {
        for (std::int16_t type : types) {
            SCOPED_TRACE(std::to_string(type) + (mode == kPlanView ? " plan" : " elevation"));
            SiteObject o = Object(type);
            // Corners 3 and 4 reuse the coordinates of the first two, (10, 6, 0) and (0, 0, 20),
            // so a shape that reads all four corners spans the same extents as one that reads two.
            o.X3 = o.X2;
            o.Y3 = o.Y2;
            o.Z3 = o.Z1;
            o.X4 = o.X1;
            o.Y4 = o.Y1;
            o.Z4 = o.Z2;
            if (type >= 2 && type <= 4) {
                // A round cylinder: equal extents across its axis.
                o.X2 = 20;
                // Z2 is 20 already, so the cylinder's box becomes a cube and its section is round
                // whichever axis the type runs along.
                o.Y2 = 20;
            }
            const ViewState v = UnitView(mode);
            RecordingTarget t;
            DrawCollidingObject(&t, o, v, 0, 1, 0);
            // The limits start inside out, so an outline that records no line leaves them at 1e9
            // and -1e9 and fails the comparison instead of passing unseen.
            double minH = 1e9, maxH = -1e9, minV = 1e9, maxV = -1e9;
            for (const auto& p : t.primitives) {
                if (p.kind != PrimitiveKind::Line) continue;
                for (double x : p.xs)
                    minH = std::min(minH, x), maxH = std::max(maxH, x);
                for (double y : p.ys)
                    minV = std::min(minV, y), maxV = std::max(maxV, y);
            }
            if (type == 4 && mode == kElevationView) continue; // ends drawn as ellipses
            if (type == 3 && mode == kPlanView) continue;      // a circle in plan
            const ObjectViewExtents e = ComputeObjectViewExtents(o, v, 0);
            EXPECT_NEAR(minH, e.minH, 1e-4);
            EXPECT_NEAR(maxH, e.maxH, 1e-4);

            EXPECT_NEAR(minV, e.minV, 1e-4);
            EXPECT_NEAR(maxV, e.maxV, 1e-4);
        }
    }
}

} // namespace
} // namespace veltrano
