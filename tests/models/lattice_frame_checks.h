#pragma once
// Checks every lattice crawler fixture (D(k), its pose, lift values, model
// and context) passes alike: the frames the carrier, swing and boom angles
// give, and the ball's line off the boom head's second sheave.
#include "geometry/angles.h"
#include "scene/crane_type_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace veltrano::test {

// Carrier 0 and swing 0 turn by 180 degrees each: no turn at all; carrier 30
// and swing 60 turn the upper works by minus 90 degrees; a boom at 60
// degrees turns by 60 in elevation.
template <class Crane> void ExpectFramesTurnAsTheCarrierSwingAndBoomSay() {
    constexpr double kDeg = kPi / 180.0;
    struct Row {
        float carrier, swing;
        float m00, m02, m20, m22;
    };
    for (Row r : {Row{0, 0, 1, 0, 0, 1}, Row{30, 60, 0, -1, 1, 0}, Row{0, 180, -1, 0, 0, -1}}) {
        SCOPED_TRACE(std::to_string(r.carrier) + " / " + std::to_string(r.swing));
        Crane c;
        c.pose.CarrierAngle = r.carrier;
        c.pose.SwingAngle = r.swing;
        c.pose.BoomAngle = 60;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const Matrix4& carrier = c.model.Matrices.CarrierMatrix();
        EXPECT_NEAR(carrier(0, 0), -std::cos(r.carrier * kDeg), 1e-6);
        EXPECT_NEAR(carrier(0, 2), std::sin(r.carrier * kDeg), 1e-6);
        const Matrix4& u = c.model.Matrices.UpperWorksFrame();
        EXPECT_NEAR(u(0, 0), r.m00, 1e-3);
        EXPECT_NEAR(u(0, 2), r.m02, 1e-3);
        EXPECT_NEAR(u(2, 0), r.m20, 1e-3);
        EXPECT_NEAR(u(2, 2), r.m22, 1e-3);
        const Matrix4& b = c.model.Matrices.BoomMatrix();
        EXPECT_NEAR(b(0, 0), 0.5, 1e-3);
        EXPECT_NEAR(b(1, 1), 0.5, 1e-3);
        EXPECT_NEAR(b(1, 0), 0.866, 1e-3);
        EXPECT_NEAR(b(0, 1), -0.866, 1e-3);
    }
}

// Boom-head sheaves of 1.5 ft and `sheaveTwo` ft: a ball lifted off the boom
// head hangs from the line that leaves sheave two one radius beyond the
// block's sheave, and the radius is measured there, as the line is drawn.
template <class Crane> void ExpectBallOffTheBoomHeadHangsOneSecondSheaveRadiusOut(float sheaveTwo) {
    Crane c;
    c.dims[70] = 1.5f;
    c.dims[71] = sheaveTwo;
    c.lift.LiftOffMainBoom = 1;
    c.lift.HookBlock = -1;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const float block = c.pose.LoadRadius;
    c.lift.HookBlock = 0;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_NEAR(c.pose.LoadRadius - block, sheaveTwo, 1e-3);
}

} // namespace veltrano::test
