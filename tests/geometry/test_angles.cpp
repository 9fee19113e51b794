#include "geometry/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrano {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct WrapCase {
    const char* name;
    float in;
    float want;
};

TEST(Angles, WrapAngle360KeepsDirectionInHalfOpenRange) {
    const WrapCase cases[] = {
        {"360", 360.0f, 0.0f},
        {"-360", -360.0f, 0.0f},
        {"725", 725.0f, 5.0f},
        {"0", 0.0f, 0.0f},
        {"-0", -0.0f, 0.0f},
        {"359.5", 359.5f, 359.5f},
        {"-90", -90.0f, 270.0f},
        {"-720.25", -720.25f, 359.75f},
        // The sum with 360 rounds to 360 as a float, which is then reduced.
        {"-0.0000001", -0.0000001f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float got = WrapAngle360(c.in);
        EXPECT_EQ(got, c.want);
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 360.0f);
    }
}

TEST(Angles, WrapAngle180KeepsBothEnds) {
    const WrapCase cases[] = {
        {"180", 180.0f, 180.0f},    {"-180", -180.0f, -180.0f}, {"190", 190.0f, -170.0f},
        {"-540", -540.0f, -180.0f}, {"540", 540.0f, 180.0f},    {"-190", -190.0f, 170.0f},
        {"0", 0.0f, 0.0f},          {"900.5", 900.5f, -179.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapAngle180(c.in), c.want);
    }
}

TEST(Angles, FoldAngle180MeasuresFromZeroEitherSide) {
    const WrapCase cases[] = {
        {"360", 360.0f, 0.0f},     {"-200", -200.0f, 160.0f}, {"540", 540.0f, 180.0f},
        {"-500", -500.0f, 140.0f}, {"90", 90.0f, 90.0f},      {"-90", -90.0f, 90.0f},
        {"270", 270.0f, 90.0f},    {"720", 720.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FoldAngle180(c.in), c.want);
    }
    // Far below the callers' range the result still lies within 0..180.
    for (float a : {-900.0f, -12345.0f}) {
        SCOPED_TRACE(a);
        const float f = FoldAngle180(a);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 180.0f);
    }
}

TEST(Angles, WrapsEndOnNonFiniteAndHugeValues) {
    for (float a : {kNaN, kInf, -kInf}) {
        EXPECT_TRUE(std::isnan(WrapAngle360(a)));
        EXPECT_TRUE(std::isnan(WrapAngle180(a)));
        EXPECT_TRUE(std::isnan(FoldAngle180(a)));
    }
    // So large that adding 360 no longer changes the float: reduced, not looped forever.
    for (float a : {3.0e9f, -3.0e9f, 1.0e30f}) {
        SCOPED_TRACE(a);
        const float w = WrapAngle360(a);
        EXPECT_GE(w, 0.0f);
        EXPECT_LT(w, 360.0f);
        const float h = WrapAngle180(a);
        EXPECT_GE(h, -180.0f);
        EXPECT_LE(h, 180.0f);
    }
}

TEST(Angles, ArcCosFollowsTheTangentFormula) {
    EXPECT_EQ(ArcCos(1.5), 0.0);
    EXPECT_EQ(ArcCos(1.0), 0.0);
    EXPECT_DOUBLE_EQ(ArcCos(0.0), kPi / 2.0);
    // atan itself runs on the exact pi, the added pi/2 on the program's.
    EXPECT_NEAR(ArcCos(0.5), kPi / 3.0, 1e-9);
    EXPECT_NEAR(ArcCos(-0.5), 2.0 * kPi / 3.0, 1e-9);
    // At and below -1 the formula has no value; the straight angle is returned.
    EXPECT_DOUBLE_EQ(ArcCos(-1.0), kPi);
    EXPECT_DOUBLE_EQ(ArcCos(-1.0000001), kPi);
    EXPECT_TRUE(std::isnan(ArcCos(std::nan(""))));
}

TEST(Angles, DirectionAngleQuadrantsAndVerticals) {
    EXPECT_EQ(DirectionAngle(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(DirectionAngle(-1.0f, 0.0f), static_cast<float>(kPi));
    EXPECT_EQ(DirectionAngle(0.0f, 5.0f), static_cast<float>(std::atan(1000000.0)));
    EXPECT_EQ(DirectionAngle(0.0f, -5.0f), static_cast<float>(std::atan(-1000000.0)));
    EXPECT_NEAR(DirectionAngle(-1.0f, -1.0f), 5.0 * kPi / 4.0, 1e-6);
    EXPECT_NEAR(DirectionAngle(1.0f, 1.0f), kPi / 4.0, 1e-6);
    // A nearly vertical vector is limited like a vertical one.
    EXPECT_EQ(DirectionAngle(1e-20f, 1.0f), static_cast<float>(std::atan(1000000.0)));
    // Negative zero counts as zero: no pi is added.
    EXPECT_EQ(DirectionAngle(-0.0f, 0.0f), 0.0f);
}

TEST(Angles, DegreesAndRadiansUseTheProgramsPi) {
    EXPECT_DOUBLE_EQ(DegToRad(180.0), 3.141592654);
    EXPECT_DOUBLE_EQ(RadToDeg(3.141592654), 180.0);
    for (double d : {0.0, 1.0, 33.3, -270.0, 359.99}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(RadToDeg(DegToRad(d)), d, 1e-12);
    }
}

// A kept turn gives the cosine and sine of each angle as cos and sin do, bit
// for bit, whatever angle it was brought to before: angles in a row as a pose
// after pose sees them, each repeated, with the zeros of both signs, NaNs of
// both signs, infinities, subnormals and huge angles.
TEST(Angles, AKeptTurnIsTheCosineAndSineOfItsLatestAngle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double angles[] = {0.0,          -0.0,           0.0,           1.0,     1.0,    -1.0,
                             0.7853981635, 3.0e-310,       -0.0,          nan,     nan,    -nan,
                             inf,          -inf,           1.0e300,       -1.0e22, 1.0e22, 1e-20,
                             0.0,          DegToRad(90.0), DegToRad(0.25)};
    KeptTurn kept;
    for (const double a : angles) {
        SCOPED_TRACE(a);
        volatile double given = a; // worked out at run time, as the pose does
        const double c = std::cos(given), s = std::sin(given);
        for (int twice = 0; twice < 2; ++twice) {
            const KeptTurn& t = TurnTo(kept, a);
            EXPECT_EQ(&t, &kept);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(t.Cos), std::bit_cast<std::uint64_t>(c));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(t.Sin), std::bit_cast<std::uint64_t>(s));
        }
    }
    // A fresh one stands at +0.
    const KeptTurn fresh;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fresh.Cos), std::bit_cast<std::uint64_t>(1.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fresh.Sin), std::bit_cast<std::uint64_t>(0.0));
}

TEST(Angles, MinMaxAndLineWidthFloor) {
    EXPECT_EQ(MaxOf4(1, 4, 3, 2), 4.0f);
    EXPECT_EQ(MinOf4(3, 1, 4, -2), -2.0f);
    EXPECT_EQ(MaxOf2(2, 2), 2.0f);
    EXPECT_EQ(MinOf2Variant(5, 3), 3.0f);
    EXPECT_EQ(MaxOf2Values(-1, -3), -1.0f);
    EXPECT_EQ(AtLeastOne(0.3f), 1.0f);
    EXPECT_EQ(AtLeastOne(2.5f), 2.5f);
    EXPECT_EQ(AtLeastOne(-4.0f), 1.0f);
    EXPECT_EQ(AtLeastOne(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(AtLeastOneInt(0), 1);
    EXPECT_EQ(AtLeastOneInt(-7), 1);
    EXPECT_EQ(AtLeastOneInt(3), 3);
}

} // namespace
} // namespace veltrano
