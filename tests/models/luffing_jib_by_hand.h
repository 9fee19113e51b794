#pragma once
// The lift values of a lattice crawler with a luffing jib worked out by hand
// from its crane's dimensions: through the boom foot pin (D6, D7), the
// luffing jib's foot pin (D86 beyond the boom length, D87 + D78 below the
// boom axis) and the luffing jib turned down by the luffing-jib angle to its
// tip sheaves (D96 to D99) or the fixed jib's tip at its offset; the main
// head's sheave two (D74, D75) when the load hangs off the boom head. With
// neither jib the tip is the luffing jib's foot pin. And the
// check of a posed crane against them, with the hook drawn where the radius
// was measured.
#include "geometry/angles.h"
#include "scene/hoist_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano::test {

struct LuffingHandResult {
    double radius, tipHeight, hookTop;
};

// The lift values of crane `c` (a fixture with D(k), its pose and lift
// values) rigged as row `r` says: boom length, luffing-jib length and angle,
// fixed-jib length and offset, hook kind (-1 block, 0 ball) and value X;
// `matting` in feet. The boom angle is the one the pose held to the limits.
template <class Crane, class Row>
LuffingHandResult LuffingJibByHand(const Crane& c, const Row& r, double matting) {
    constexpr double kDeg = kPi / 180.0;
    struct Plane {
        double along, across;
    };
    auto onLuffingJib = [&](double along, double across) {
        const double lo = r.luffing * kDeg;
        return Plane{r.boomLength + c.D(86) + along * std::cos(lo) + across * std::sin(lo),
                     -(c.D(87) + c.D(78)) - along * std::sin(lo) + across * std::cos(lo)};
    };
    const double b = c.pose.BoomAngle * kDeg;
    auto reach = [&](Plane p) { return c.D(6) + std::cos(b) * p.along - std::sin(b) * p.across; };
    auto rise = [&](Plane p) { return c.D(7) + std::sin(b) * p.along + std::cos(b) * p.across; };
    const bool anyJib = r.luffingJib > 0 || r.fixedJib > 0;
    const Plane head{r.boomLength + c.D(74), c.D(75) - c.D(78)}; // main head's sheave two
    Plane tip = head, tipPin = onLuffingJib(0, 0);
    double tipSheaveRadius = c.D(71);
    if (r.fixedJib > 0) {
        const double f = r.fixedOffset * kDeg;
        tip = tipPin =
            onLuffingJib(r.luffingJib + r.fixedJib * std::cos(f), -r.fixedJib * std::sin(f));
    } else if (anyJib) {
        tip = onLuffingJib(r.luffingJib + c.D(98), c.D(99));
        tipPin = onLuffingJib(r.luffingJib, 0);
        tipSheaveRadius = c.D(95);
    }
    const bool offBoom = r.valueX != 0 && anyJib;
    const Plane hang = offBoom ? head : tip;
    // A ball's line leaves the second sheave one radius of that sheave out;
    // off the main boom, except on type 129, by the first head sheave's D70
    // when that is the larger.
    const double headLine = c.ctx.CraneTypeCode == 129 ? c.D(71) : std::max(c.D(70), c.D(71));
    const double sheaveRadius = offBoom ? headLine : tipSheaveRadius;
    LuffingHandResult h;
    h.radius = std::fabs(r.hookBlock == -1 ? reach(hang) : reach(hang) + sheaveRadius);
    h.tipHeight = rise(tipPin) + matting;
    h.hookTop = rise(hang) - (r.hookBlock == -1 ? 2 : 1) * c.D(1) + matting;
    return h;
}

// Rigs crane `c` as row `r` says (carrier, swing and boom angles; boom,
// luffing-jib and fixed-jib lengths, the luffing-jib angle and fixed-jib
// offset; hook kind and value X) on `matting` ft of mats, its hook asked
// above every cap so that it is cut to it.
template <class Crane, class Row> void RigLuffingPose(Crane& c, const Row& r, double matting) {
    c.pose.CarrierAngle = r.carrier;
    c.pose.SwingAngle = r.swing;
    c.pose.BoomAngle = r.boomAngle;
    c.lift.BoomLength = r.boomLength;
    c.lift.LuffingJibLength = r.luffingJib;
    c.lift.LuffingOffset = r.luffing;
    c.lift.FixedJibLength = r.fixedJib;
    c.lift.FixedJibOffset = r.fixedOffset;
    c.lift.HookBlock = r.hookBlock;
    c.lift.LiftOffMainBoom = r.valueX;
    c.lift.MattingThickness = static_cast<float>(matting);
    c.lift.HookHeight = 1000.0f;
}

// Expects the posed crane `c` to carry the lift values worked out by hand
// for row `r`, its hook height cut to five hook units below the top, and its
// hook drawn at the measured radius along the boom's plan heading.
template <class Crane, class Row>
void ExpectLuffingPoseByHand(Crane& c, const Row& r, double matting) {
    constexpr double kDeg = kPi / 180.0;
    const LuffingHandResult h = LuffingJibByHand(c, r, matting);
    EXPECT_NEAR(c.pose.LoadRadius, h.radius, 5e-3);
    EXPECT_NEAR(c.pose.TipHeight, h.tipHeight, 5e-3);
    EXPECT_NEAR(c.pose.MaxHookHeight, h.hookTop, 5e-3);
    EXPECT_EQ(c.lift.HookHeight, std::trunc(static_cast<float>(h.hookTop - 5 * c.D(1))));
    SelectHoistPoint(c.ctx, false);
    const Point4& hook = r.hookBlock == -1 ? c.model.HoistPoint : c.model.HoistLinePoint;
    const Point4& base = c.model.Lattice.BasePositionPage;
    const double theta = (r.carrier + r.swing) * kDeg;
    const double dx = (hook.x - base.x) * c.ctx.DrawingScale;
    const double dz = -(hook.z - base.z) * c.ctx.DrawingScale;
    EXPECT_NEAR(dx, h.radius * std::cos(theta), 6e-3);
    EXPECT_NEAR(dz, h.radius * std::sin(theta), 6e-3);
}

} // namespace veltrano::test
