/*
 * Checks the matrices that carry a point from the crane's own frames to the drawing page. The pose
 * tests fill four base matrices, compose them and read a boom point back in page coordinates, so a
 * wrong sign or multiplication order shows up as a displaced point. The other tests take the
 * product, the page transform, the rotations, the angle terms and the slot numbering singly.
 */
#include "geometry/crane_frames.h"
#include "geometry/view_state.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

// All sixteen elements differ, so a swapped row and column or a wrong index changes the result.
Matrix4 Sample(float base) {
    Matrix4 m;
    for (int i = 0; i < 16; ++i)
        m.m[static_cast<std::size_t>(i)] = base + static_cast<float>(i) * 0.37f;
    return m;
}

// Frames of one pose composed the way every kinematics does.
struct PoseFixture : ::testing::Test {
    test::TestEnv env;
    CraneMatrices t;
    CranePose pose;
    PageOrigin origin;

    // The base matrices are refilled on each call and must be set before ComposeMainFrames, which
    // builds the boom frame from what t then holds.
    Point4 BoomPointOnPage(Point4 p) {
        SetCarrierMatrix(t.CarrierMatrix(), pose, 1.0);
        SetSwingMatrix(t.SwingMatrix(), pose);
        SetBoomMatrix(t.BoomMatrix(), pose.BoomAngle, 0.0f, 0.0f);
        SetBoomTipMatrix(t.BoomTipMatrix(), 0.0f, 0.0f, 0.0f);
        ComposeMainFrames(t);
        return TransformToPage(t.BoomFrame(), p, origin);
    }
};

TEST_F(PoseFixture, CraneAtRestFacesLeftOnTheCanvas) {
    pose.CarrierAngle = 0;
    pose.SwingAngle = 180;
    pose.BoomAngle = 0;
    pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0;
    const Point4 p = BoomPointOnPage({1, 0, 0, 1});
    EXPECT_NEAR(p.x, origin.x - 1.0f, 1e-5);
    EXPECT_NEAR(p.y, origin.y, 1e-5);
    EXPECT_NEAR(p.z, origin.z, 1e-5);
    EXPECT_FLOAT_EQ(p.w, 1.0f);
}

TEST_F(PoseFixture, CarrierAt90PointsForwardUpThePlan) {
    pose.CarrierAngle = 90;
    pose.SwingAngle = 180;
    pose.BoomAngle = 0;
    pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0;
    const Point4 p = BoomPointOnPage({1, 0, 0, 1});
    EXPECT_NEAR(p.x, origin.x, 1e-5);
    // Page z is the origin minus the frame's z, so origin.z + 1 means z = -1 in the frame.
    EXPECT_NEAR(p.z, origin.z + 1.0f, 1e-5);
}

TEST_F(PoseFixture, BoomAngleRaisesTheTipAndPositionMovesIt) {
    pose.CarrierAngle = 0;
    pose.SwingAngle = 180;
    pose.BoomAngle = 90;
    pose.CranePositionX = 10;
    pose.CranePositionY = 2;
    pose.CranePositionZ = -3;
    // At 90 degrees the 5 units along the boom become height: y gains 2 + 5 = 7, while x gains
    // just the crane's 10.
    const Point4 p = BoomPointOnPage({5, 0, 0, 1});
    EXPECT_NEAR(p.x, origin.x + 10.0f, 1e-4);
    EXPECT_NEAR(p.y, origin.y + 2.0f + 5.0f, 1e-4);
    EXPECT_NEAR(p.z, origin.z + 3.0f, 1e-4);
}

TEST(Matrices, IdentityLeavesAMatrixUnchanged) {
    const Matrix4 a = Sample(1.5f);
    EXPECT_EQ(MultiplyMatrices(a, Matrix4::Identity()), a);
    EXPECT_EQ(MultiplyMatrices(Matrix4::Identity(), a), a);
}

TEST(Matrices, ProductIsRowByColumnAndNotCommutative) {
    const Matrix4 a = Sample(1.0f), b = Sample(-2.0f);
    const Matrix4 ab = MultiplyMatrices(a, b);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Summed in double and narrowed once, because the comparison is exact and a float sum
            // would round at each step.
            double want = 0;
            for (int k = 0; k < 4; ++k)
                want += static_cast<double>(a(r, k)) * b(k, c);
            EXPECT_EQ(ab(r, c), static_cast<float>(want));
        }
    EXPECT_FALSE(ab == MultiplyMatrices(b, a));
    // Writing into one of the factors gives the same product.
    Matrix4 inPlace = a;
    MultiplyMatricesInto(inPlace, inPlace, b);
    EXPECT_EQ(inPlace, ab);
}

TEST(Matrices, TransformToPageIgnoresTranslationForDirections) {
    test::TestEnv env;
    Matrix4 m = Matrix4::Identity();
    // Column 3 is multiplied by the point's w, so w = 0 drops the translation and w = 1 adds it in
    // full.
    m(0, 3) = 100;
    m(1, 3) = 200;
    m(2, 3) = 300;
    const Point4 dir = TransformToPage(m, {1, 2, 3, 0});
    EXPECT_EQ(dir.x, 4001.0f);
    EXPECT_EQ(dir.y, 302.0f);
    EXPECT_EQ(dir.z, 3267.0f);
    EXPECT_EQ(dir.w, 0.0f);
    view().ViewOriginX = 0;
    const Point4 pt = TransformToPage(m, {1, 2, 3, 1});
    EXPECT_EQ(pt.x, 101.0f);
    EXPECT_EQ(pt.y, 502.0f);
    EXPECT_EQ(pt.z, 3270.0f - 303.0f);
}

TEST(Matrices, RotationsAboutACentre) {
    Point4 p{1, 7, 0, 1};
    RotatePointAboutVertical(p, 90, {0, 0, 0, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6);
    EXPECT_EQ(p.y, 7.0f);
    EXPECT_NEAR(p.z, 1.0f, 1e-6);
    EXPECT_EQ(p.w, 1.0f);

    Point4 q{3, 2, 9, 1};
    // Only the offset from the centre turns: (3, 2) lies (1, 0) from (2, 2), which becomes (0, 1)
    // and gives (2, 3).
    RotatePointInElevation(q, 90, {2, 2, 0, 0});
    EXPECT_NEAR(q.x, 2.0f, 1e-6);
    EXPECT_NEAR(q.y, 3.0f, 1e-6);
    EXPECT_EQ(q.z, 9.0f);
}

TEST(Matrices, CarrierAndSwingTermsHaveFixedSigns) {
    CranePose p;
    p.CarrierAngle = 0;
    p.SwingAngle = 180;
    // Swing 180 is neutral with cosine 1, whereas carrier 0 has cosine -1; together they point the
    // resting boom towards smaller x.
    EXPECT_DOUBLE_EQ(CarrierCos(p), -1.0);
    EXPECT_NEAR(CarrierSin(p), 0.0, 1e-12);
    EXPECT_NEAR(SwingCos(p), 1.0, 1e-12);
    EXPECT_NEAR(SwingSin(p), 0.0, 1e-9);
    p.CarrierAngle = 90;
    EXPECT_NEAR(CarrierCos(p), 0.0, 1e-9);
    EXPECT_NEAR(CarrierSin(p), 1.0, 1e-12);
}

TEST(Matrices, StartValuesOfPoseAndView) {
    test::TestEnv env;
    EXPECT_EQ(pose().CarrierAngle, 0.0f);
    EXPECT_EQ(pose().SwingAngle, 180.0f);
    EXPECT_EQ(pose().BoomAngle, 60.0f);
    EXPECT_EQ(pose().CranePositionX, -15.0f);
    EXPECT_EQ(view().ViewMode, 1);
    EXPECT_DOUBLE_EQ(view().DrawingScale, 1.0 / 52.0);
    EXPECT_EQ(view().ViewOriginX, 4000.0f);
    EXPECT_EQ(view().ViewOriginY, 300.0f);
    EXPECT_EQ(view().ViewOriginZ, 3270.0f);
}

TEST(Matrices, SlotsAreNumberedFromOne) {
    CraneMatrices t;
    // The index returns a reference into the storage the named accessors use, so writes through
    // either are seen by both.
    t[20](0, 0) = 5;
    EXPECT_EQ(t.CarrierMatrix()(0, 0), 5.0f);
    t[9](1, 1) = 3;
    EXPECT_EQ(t.BoomTipFrame()(1, 1), 3.0f);
    EXPECT_EQ(&t[MatrixSlot::LuffingHeadJibMatrix], &t[14]);
}

} // namespace
} // namespace veltrano
