// Cylinders painted as solids: which end first, the side, the silhouette.
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "site/cylinder_shape.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

// Paints cylinders onto a canvas that records primitives, then reads the record back to check
// paint order, outlines, line counts and pen settings. SetUp fixes the scale at ten drawing units
// to a pixel; a test then adjusts the shared paint or a shape from Along and calls
// DrawCylinderShape. Steps cuts the record at each fill, and Order turns those steps into letters
// such as BSA. The record grows with every draw, so the tests that loop over cases clear it before
// each one.
struct CylinderFixture : ::testing::Test {
    test::TestEnv env;
    RecordingTarget canvas{TargetKind::Canvas, CanvasOwner::LiftDisplay, 800, 654};
    CylinderPaint paint;

    void SetUp() override {
        SetupDrawingScale(&canvas, false, paint.window);
        paint.fill = RgbColor(200, 100, 50);
    }
    // End A about x 1000, end B about x 3000 (drawing units); 100 and 300 pixels.
    static CylinderShape Along(float rx) {
        CylinderShape s;
        s.A1 = {1000, 1000};
        s.A2 = {1000, 2000};
        s.B1 = {3000, 1000};
        s.B2 = {3000, 2000};
        s.rx = rx;
        s.ry = 500;
        return s;
    }
    // The primitives split at the fills: what each fill is and the lines
    // drawn after it.
    struct Step {
        double centreX = 0; // pixels
        std::size_t corners = 0;
        std::vector<RecordedPrimitive> lines;
    };
    // Lines recorded before the first fill belong to no step and are dropped. A record without
    // fills gives an empty list, which is why the transparent test counts primitives directly.
    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        for (const RecordedPrimitive& p : canvas.primitives) {
            if (p.kind == PrimitiveKind::FillPolygon) {
                Step s;
                s.corners = p.xs.size();
                for (double x : p.xs)
                    s.centreX += x / static_cast<double>(p.xs.size());
                steps.push_back(s);
            } else if (p.kind == PrimitiveKind::Line && !steps.empty()) {
                steps.back().lines.push_back(p);
            }
        }
        return steps;
    }
    // Which end a fill is: A, B, or the side face.
    static char Which(const Step& s) {
        // An end has 37 points, so four corners mean the side. The ends lie near 100 and 300
        // pixels and 200 divides them; the repeated closing point shifts the mean by little more
        // than a pixel at worst.
        if (s.corners == 4) return 'S';
        return s.centreX < 200 ? 'A' : 'B';
    }
    std::string Order() const {
        std::string order;
        for (const Step& s : Steps())
            order += Which(s);
        return order;
    }
};

// In elevation the order follows jobsite rotation plus object angle, wrapped at a full turn: 170 +
// 30 = 200 paints A first, while 350 + 30 = 380 counts as 20 and paints B first. In plan it
// follows tilt plus offset: 15 paints A first, 15 - 20 = -5 paints B first, and an angle of 200
// changes nothing.
TEST_F(CylinderFixture, TheFarEndFirstAndTheNearEndLast) {
    struct Case {
        const char* name;
        std::int16_t viewMode;
        float rotation, angle, tilt, tiltOffset;
        const char* order;
    };
    const Case cases[] = {
        {"elevation, angle 0", kElevationView, 0, 0, 0, 0, "BSA"},
        {"elevation, angle 180", kElevationView, 0, 180, 0, 0, "BSA"},
        {"elevation, angle 200", kElevationView, 0, 200, 0, 0, "ASB"},
        {"elevation, rotation 170 and angle 30", kElevationView, 170, 30, 0, 0, "ASB"},
        {"elevation, rotation 350 and angle 30", kElevationView, 350, 30, 0, 0, "BSA"},
        {"plan, no tilt", kPlanView, 0, 200, 0, 0, "BSA"},
        {"plan, tilted up", kPlanView, 0, 0, 15, 0, "ASB"},
        {"plan, tilted down by the offset", kPlanView, 0, 0, 15, -20, "BSA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.primitives.clear();
        CylinderShape s = Along(50);
        s.objectAngle = c.angle;
        s.objectTilt = c.tilt;
        s.tiltOffset = c.tiltOffset;
        paint.viewMode = c.viewMode;
        paint.jobsiteRotation = c.rotation;
        DrawCylinderShape(&canvas, s, paint);
        EXPECT_EQ(Order(), c.order);
    }
}

TEST_F(CylinderFixture, EndsAreThirtySevenPointEllipsesTurnedByTheTurnPlusNinety) {
    CylinderShape s = Along(50);
    s.turn = 0; // turned by 90: the long axis ry lies along x
    DrawCylinderShape(&canvas, s, paint);
    const auto fills = canvas.Only(PrimitiveKind::FillPolygon);
    ASSERT_EQ(fills.size(), 3u);
    // Thirty-six distinct positions and the first one again make 37; the exact match of first and
    // last point closes the outline.
    ASSERT_EQ(fills[0].xs.size(), 37u);
    EXPECT_EQ(fills[0].xs.front(), fills[0].xs.back());
    EXPECT_EQ(fills[0].ys.front(), fills[0].ys.back());
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (std::size_t k = 0; k < 37; ++k) {
        minX = std::min(minX, fills[0].xs[k]);
        maxX = std::max(maxX, fills[0].xs[k]);
        minY = std::min(minY, fills[0].ys[k]);
        maxY = std::max(maxY, fills[0].ys[k]);
    }
    // Without the added quarter turn the two extents would swap, to 10 across and 100 down.
    EXPECT_NEAR(maxX - minX, 100, 1.5); // 2 x ry = 1000 units = 100 pixels
    EXPECT_NEAR(maxY - minY, 10, 1.5);  // 2 x rx = 100 units = 10 pixels
    EXPECT_EQ(fills[0].colour, paint.fill);
    EXPECT_EQ(fills[1].colour, paint.fill);
}

TEST_F(CylinderFixture, TheSideHasNoOutlineAndTheSilhouetteIsDrawnOverIt) {
    struct Case {
        float rx;
        std::size_t linesAfterSide;
    };
    // A radius of 10.0 units is exactly one pixel. Anything thinner gets two more lines after the
    // side, and -9.9 shows that the magnitude decides, not the sign.
    for (const Case c : {Case{9.9f, 4u}, Case{10.0f, 2u}, Case{-9.9f, 4u}, Case{50.0f, 2u}}) {
        SCOPED_TRACE(c.rx);
        canvas.primitives.clear();
        DrawCylinderShape(&canvas, Along(c.rx), paint);
        const auto steps = Steps();
        // Must stop the test on failure, because the steps are indexed up to 2 below.
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].lines.size(), 37u); // the far end's rim
        EXPECT_EQ(steps[1].lines.size(), c.linesAfterSide);
        EXPECT_EQ(steps[2].lines.size(), 37u);
        // The two silhouette lines join end A to end B.
        const RecordedPrimitive& first = steps[1].lines[0];
        // Lines are recorded in drawing units while fill corners are in pixels, so these are the x
        // values Along sets, not 100 and 300.
        EXPECT_EQ(first.xs[0], 1000);
        EXPECT_EQ(first.xs[1], 3000);
    }
}

TEST_F(CylinderFixture, OutlineWidthAndColour) {
    struct Case {
        std::int16_t width;
        Rgb colour;
        float want;
    };
    for (const Case c : {Case{0, 0, 1.0f}, Case{3, RgbColor(255, 0, 0), 3.0f}}) {
        SCOPED_TRACE(c.width);
        canvas.primitives.clear();
        paint.outlineWidth = c.width;
        paint.outlineColour = c.colour;
        DrawCylinderShape(&canvas, Along(50), paint);
        // A width of 0 still draws with a pen of 1; a width of 3 is used as it is.
        for (const RecordedPrimitive& p : canvas.Only(PrimitiveKind::Line)) {
            EXPECT_EQ(p.width, c.want);
            EXPECT_EQ(p.colour, c.colour);
        }
        EXPECT_EQ(canvas.DrawWidth, 1.0f * (c.width > 1 ? c.width : 1)); // the near rim's
    }
    // Without an outline colour the silhouette is black.
    paint.outlineWidth = 0;
    // The loop leaves red and a width of 3 in the shared paint, so both have to be reset before
    // this draw.
    paint.outlineColour = 0;
    canvas.primitives.clear();
    canvas.DrawWidth = 7;
    DrawCylinderShape(&canvas, Along(50), paint);
    EXPECT_EQ(canvas.ForeColor, RgbColor(0, 0, 0));
}

TEST_F(CylinderFixture, TransparentCylindersKeepTheirOutlines) {
    paint.transparent = true;
    DrawCylinderShape(&canvas, Along(50), paint);
    EXPECT_TRUE(canvas.Only(PrimitiveKind::FillPolygon).empty());
    // The count matches a filled cylinder with the same radius: a rim, two silhouette lines and
    // the other rim, 76 in all.
    EXPECT_EQ(canvas.Only(PrimitiveKind::Line).size(), 37u + 2u + 37u);
    DrawCylinderShape(nullptr, Along(50), paint); // no target: nothing to do
}

} // namespace
} // namespace veltrano
