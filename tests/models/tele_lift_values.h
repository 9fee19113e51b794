#pragma once
// What the lift-value tests of the telescopic types share: the lift values
// of a pose worked out by hand and their check against the posed crane, the
// same lift at another page origin and scale, the boom-head formula without
// a jib, what a refused pose keeps, and for the types with a fixed jib on the
// boom head (221, 226) the table row of a lift, how it is put on the crane
// and the hand calculation of its hoist sheave.
#include "crane_fixture.h"

#include "geometry/angles.h"
#include "scene/crane_type_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace veltrano::test {

// The lift values of a pose worked out by hand, in feet.
struct ExpectedLift {
    double radius, tip, maxHook, hook;
};

// The load radius, tip height, highest hook height and hook height of the
// posed crane within `tolerance` of the hand figures, and its model valid.
inline void ExpectLiftValues(const CraneFixture& c, const ExpectedLift& e, double tolerance) {
    EXPECT_NEAR(c.pose.LoadRadius, e.radius, tolerance);
    EXPECT_NEAR(c.pose.TipHeight, e.tip, tolerance);
    EXPECT_NEAR(c.pose.MaxHookHeight, e.maxHook, tolerance);
    EXPECT_NEAR(c.lift.HookHeight, e.hook, tolerance);
    EXPECT_TRUE(c.model.GeometryValid);
}

// Poses `a` as it stands and `b` at another page origin and drawing scale:
// their load radius, tip height and highest hook height agree within
// `tolerance`.
inline void ExpectSameLiftAtAnotherOriginAndScale(CraneFixture& a, CraneFixture& b,
                                                  double tolerance) {
    b.ctx.Origin = PageOrigin{100, 2000, 900};
    b.ctx.DrawingScale = 0.11;
    ASSERT_TRUE(ComputeCraneGeometry(a.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(b.ctx));
    EXPECT_NEAR(a.pose.LoadRadius, b.pose.LoadRadius, tolerance);
    EXPECT_NEAR(a.pose.TipHeight, b.pose.TipHeight, tolerance);
    EXPECT_NEAR(a.pose.MaxHookHeight, b.pose.MaxHookHeight, tolerance);
}

// Without a jib, at the fixture's boom angle of 60 deg and `boomLength`
// with an adapter distance of 1.5 ft, the block hook's radius and the tip
// height are the boom head's sheave 2 (D133 below the boom axis) about the
// foot pin (D84 forward, D83 up); an overhaul ball adds the sheave's radius
// (D132).
inline void ExpectBoomHeadFormulaWithoutJib(CraneFixture& c, double boomLength) {
    c.lift.Configuration.A = 1.5f;
    c.lift.HookBlock = -1;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const double b = 60 * kPi / 180.0, along = boomLength + 1.5;
    EXPECT_NEAR(c.pose.LoadRadius, c.D(84) + along * std::cos(b) + c.D(133) * std::sin(b), 2e-3);
    EXPECT_NEAR(c.pose.TipHeight, c.D(83) + along * std::sin(b) - c.D(133) * std::cos(b), 2e-3);
    const float block = c.pose.LoadRadius;
    c.lift.HookBlock = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.pose.LoadRadius, block + c.D(132), 2e-3);
}

// What every telescopic type checks of a refused pose: posing the spoilt
// crane again with `posing` fails with a message naming `says` and `type`
// ("type 226"), the model is marked not valid, and the load radius of the
// last good pose (`radius`) is kept.
inline void ExpectPoseRefused(CraneFixture& c, Status (*posing)(CraneTypeContext&),
                              const std::string& says, const std::string& type, float radius) {
    const Status s = posing(c.ctx);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find(says), std::string::npos) << s.error().description;
    EXPECT_NE(s.error().description.find(type), std::string::npos);
    EXPECT_FALSE(c.model.GeometryValid);
    EXPECT_EQ(c.pose.LoadRadius, radius);
}

// A lift of a crane with a fixed jib on the boom head.
struct FixedJibLiftRow {
    const char* name;
    float carrier, swing, boomAngle, boomLength;
    std::array<std::int16_t, 6> percents;
    float jib, jibOffset, A, T;
    std::int16_t hookBlock, liftOffMainBoom;
    float matting, hookHeight;
};

inline void ApplyFixedJibLift(CraneFixture& c, const FixedJibLiftRow& r) {
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.SectionPercents = r.percents;
    c.lift.FixedJibLength = r.jib;
    c.lift.FixedJibOffset = r.jibOffset;
    c.lift.Configuration.A = r.A;
    c.lift.Configuration.T = r.T;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.liftOffMainBoom;
    c.lift.MattingThickness = r.matting;
    c.lift.HookHeight = r.hookHeight;
}

// The hoist sheave by hand: along and above the boom axis in the boom's
// frame, then raised by the boom angle about the foot pin (D84 forward, D83
// up). With a jib the jib frame sits T + A beyond the boom tip and
// (-D133 - D131) / 2 + D155 above the boom-tip frame, which is itself D155
// above the boom axis, and turns down by the offset; the jib-head sheave sits
// at (J - T, D150) in it.
inline ExpectedLift FixedJibHandCalculation(const CraneFixture& c, const FixedJibLiftRow& r) {
    const double b = r.boomAngle * kPi / 180.0;
    auto world = [&](double along, double above, double& x, double& y) {
        x = c.D(84) + along * std::cos(b) - above * std::sin(b);
        y = c.D(83) + along * std::sin(b) + above * std::cos(b);
    };
    double hx, hy; // working head, sheave 2
    if (r.jib > 0) {
        const double j = -r.jibOffset * kPi / 180.0;
        const double u = (-c.D(133) - c.D(131)) / 2.0 + c.D(155);
        const double sx = r.jib - r.T, sy = c.D(150);
        world(r.boomLength + r.T + r.A + sx * std::cos(j) - sy * std::sin(j),
              c.D(155) + u + sx * std::sin(j) + sy * std::cos(j), hx, hy);
    } else {
        world(r.boomLength + r.A, -c.D(133), hx, hy);
    }
    double px = hx, py = hy;
    if (r.jib > 0 && r.liftOffMainBoom == 1) world(r.boomLength, -c.D(133), px, py);
    const bool block = r.hookBlock == -1;
    ExpectedLift e;
    e.radius = std::fabs(px) + (block ? 0.0 : c.D(132));
    e.tip = hy + r.matting;
    e.maxHook = py + r.matting - (block ? 2.0 : 1.0) * c.D(160);
    const double cap = e.maxHook - 5.0 * c.D(160);
    e.hook = static_cast<float>(cap) < r.hookHeight ? std::trunc(cap) : r.hookHeight;
    return e;
}

} // namespace veltrano::test
