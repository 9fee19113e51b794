#include "geometry/angles.h"
#include "geometry/boom_tip_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

TEST(BoomTipGeometry, BoomAngleWithoutJib) {
    const BoomTipOffsets none;
    EXPECT_NEAR(BoomAngleForRadius(100, 110, 0, 0, 10, none).value(), 0.0f, 1e-6);
    EXPECT_NEAR(BoomAngleForRadius(100, 10, 0, 0, 10, none).value(), kPi / 2, 1e-6);
    // 60 degrees: the tip lies half a boom out.
    EXPECT_NEAR(RadToDeg(BoomAngleForRadius(100, 55, 0, 0, 5, none).value()), 60.0, 1e-3);
    // A head offset raises the angle by atan(g / L) for the same chord.
    const BoomTipOffsets g{5, 0, 0};
    const double l = std::sqrt(100.0 * 100 + 25);
    EXPECT_NEAR(BoomAngleForRadius(100, 50, 0, 0, 0, g).value(), ArcCos(50 / l) + std::atan(0.05),
                1e-6);
}

TEST(BoomTipGeometry, BoomAngleWithJibMatchesThePose) {
    // Boom 100 ft at 70 degrees with a 30 ft jib at 15 degrees below it.
    const double beta = DegToRad(70), alpha = 15;
    const double tipX = 100 * std::cos(beta) + 30 * std::cos(beta - DegToRad(alpha));
    const BoomTipOffsets none;
    const float got = BoomAngleForRadius(100, static_cast<float>(tipX + 4), 30,
                                         static_cast<float>(alpha), 4, none)
                          .value();
    EXPECT_NEAR(RadToDeg(got), 70.0, 1e-3);
    // ... and the jib angle for that boom angle comes back.
    const float jibAngle =
        JibAngleForRadius(4, 100, static_cast<float>(tipX + 4), 70, 30, none).value();
    EXPECT_NEAR(jibAngle, 70 - (70 - alpha), 1e-3);
}

TEST(BoomTipGeometry, JibAngleRules) {
    const BoomTipOffsets none;
    // Out of reach (x above 1): the boom angle itself.
    EXPECT_FLOAT_EQ(JibAngleForRadius(0, 10, 500, 40, 10, none).value(), 40.0f);
    // The adapter distance stands in for a zero jib-foot offset.
    const BoomTipOffsets adapter{0, 0, 3};
    const BoomTipOffsets foot{0, 3, 0};
    EXPECT_FLOAT_EQ(JibAngleForRadius(2, 100, 60, 50, 30, adapter).value(),
                    JibAngleForRadius(2, 100, 60, 50, 30, foot).value());
    EXPECT_NE(JibAngleForRadius(2, 100, 60, 50, 30, adapter).value(),
              JibAngleForRadius(2, 100, 60, 50, 30, none).value());
}

TEST(BoomTipGeometry, JibWithExtensionReducesToPlainJibWithoutExtension) {
    const BoomTipOffsets none;
    const float plain = JibAngleForRadius(3, 120, 70, 65, 40, none).value();
    const float withNothing = JibAngleForRadiusWithOffset(3, 120, 70, 65, 40, 0, 0, none).value();
    EXPECT_NEAR(plain, withNothing, 1e-3);
    // A straight extension acts as a longer jib.
    const float longer = JibAngleForRadius(3, 120, 70, 65, 50, none).value();
    EXPECT_NEAR(JibAngleForRadiusWithOffset(3, 120, 70, 65, 40, 10, 0, none).value(), longer, 1e-3);
}

TEST(BoomTipGeometry, ZeroLengthsAreErrorsNotCrashes) {
    const BoomTipOffsets none;
    const auto a = BoomAngleForRadius(0, 50, 0, 0, 0, none);
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.error().number, 11);
    EXPECT_FALSE(JibAngleForRadius(0, 100, 50, 40, 0, none).ok());
    EXPECT_FALSE(JibAngleForRadiusWithOffset(0, 100, 50, 40, 0, 0, 0, none).ok());
    // Boom and jib folded exactly back onto each other: no chord.
    EXPECT_FALSE(BoomAngleForRadius(30, 10, 30, 180, 0, none).ok());
}

TEST(BoomTipGeometry, NanPassesThrough) {
    const BoomTipOffsets none;
    EXPECT_TRUE(std::isnan(BoomAngleForRadius(100, std::nanf(""), 0, 0, 0, none).value()));
}

TEST(BoomTipGeometry, LargerOfAndDistanceToLine) {
    EXPECT_EQ(LargerOf(3, 3), 3.0f);
    EXPECT_TRUE(std::signbit(LargerOf(-0.0f, 0.0f))); // the first of two equals
    EXPECT_EQ(LargerOf(2, 5), 5.0f);
    EXPECT_FLOAT_EQ(DistanceToLine(0, 0, 0, 0, 1, 0, 1, 0.5f, 0), 1.0f);
    EXPECT_FLOAT_EQ(DistanceToLine(0, 0, 0, 0, 1, 0, -1, 0.5f, 0), -1.0f);
    EXPECT_EQ(DistanceToLine(0, 1, 0, 0, 0, 0, 1, 0.5f, 0), 9999.0f);
    EXPECT_EQ(DistanceToLine(2, 2, 0, 2, 2, 0, 1, 0.5f, 0), 1000.0f);
    EXPECT_FLOAT_EQ(DistanceToLine(0, 0, 0, 3, 4, 0, 4, 0, 0), 16.0f / 5.0f);
}

} // namespace
} // namespace veltrano
