// The kernel's ball, the shape an overhaul ball is kept as for crane to
// crane: its distance to every other kind of shape is the centre's less the
// radius, its bounds hold it, and a radius that is not a number makes it
// unmeasurable.
#include "collision/clearance_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

TEST(CollisionBall, MeasuredAsItsCentreLessItsRadius) {
    const ConvexShape ball = ConvexShape::Ball({10, 20, 30}, 2);
    ASSERT_TRUE(ball.measurable());
    EXPECT_DOUBLE_EQ(ball.lower().x, 8);
    EXPECT_DOUBLE_EQ(ball.upper().z, 32);
    struct Case {
        const char* name;
        ConvexShape other;
        double want;
    };
    const Case cases[] = {
        {"a segment 5 off the centre", ConvexShape::Segment({15, 0, 30}, {15, 40, 30}), 3},
        {"a box face 4 below",
         ConvexShape::Hull({{0, 0, 0},
                            {20, 0, 0},
                            {0, 16, 0},
                            {20, 16, 0},
                            {0, 0, 60},
                            {20, 0, 60},
                            {0, 16, 60},
                            {20, 16, 60}}),
         2},
        {"an upright cylinder 6 off the axis", ConvexShape::Cylinder({16, 0, 30}, {16, 40, 30}, 1),
         3},
        {"another ball", ConvexShape::Ball({10, 20, 40}, 3), 5},
        {"a segment through the ball", ConvexShape::Segment({10, 21, 0}, {10, 21, 60}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosestPair p = MeasureShapes(ball, c.other);
        EXPECT_NEAR(p.distance, c.want, 1e-9);
        EXPECT_NEAR(MeasureShapes(c.other, ball).distance, c.want, 1e-9);
        // The first point lies on the ball.
        if (c.want > 0) {
            EXPECT_NEAR(Length(p.onFirst - Vec3{10, 20, 30}), 2, 1e-9);
        }
    }
}

TEST(CollisionBall, ARadiusThatIsNoNumberIsNotMeasurable) {
    EXPECT_FALSE(
        ConvexShape::Ball({0, 0, 0}, std::numeric_limits<double>::quiet_NaN()).measurable());
    EXPECT_FALSE(ConvexShape::Ball({0, 0, 0}, -1).measurable());
    EXPECT_FALSE(ConvexShape::Ball({std::nan(""), 0, 0}, 1).measurable());
    EXPECT_TRUE(ConvexShape::Ball({0, 0, 0}, 0).measurable());
}

} // namespace
} // namespace veltrano
