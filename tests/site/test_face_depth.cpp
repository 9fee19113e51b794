// Which of two scene items is in front, from their faces.
#include "site/face_depth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 0};
}

TEST(CompareEdgeDepth, Cases) {
    struct Case {
        const char* name;
        Point4 p1, p2, q1, q2;
        int want;
    };
    const Case cases[] = {
        {"side by side in x", P(0, 0, 0), P(0, 0, 10), P(5, 0, 0), P(5, 0, 10), kUndecided},
        {"touching in x: compared", P(0, 0, 0), P(0, 0, 10), P(0, 0, 20), P(0, 0, 30),
         kFirstInFront},
        {"P nearer", P(0, 0, 0), P(10, 0, 0), P(0, 0, 1), P(10, 0, 1), kFirstInFront},
        {"P behind", P(0, 0, 0), P(10, 0, 0), P(0, 0, -1), P(10, 0, -1), kFirstBehind},
        {"crossing in plan", P(0, 0, 0), P(10, 0, 0), P(5, 0, -5), P(5, 0, 5), kTouching},
        {"level counts as in front", P(0, 0, 0), P(10, 0, 0), P(0, 3, 0.5f), P(10, 3, 0.5f),
         kFirstInFront},
        {"a zero-length P", P(5, 0, 0), P(5, 0, 0), P(0, 0, 1), P(10, 0, 1), kFirstInFront},
        {"a zero-length Q behind", P(0, 0, 0), P(10, 0, 0), P(5, 0, -2), P(5, 0, -2), kFirstBehind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompareEdgeDepth(c.p1, c.p2, c.q1, c.q2), c.want);
    }
}

TEST(CompareEdgeDepth, ClosestPointsAtTheFarEndsAreTakenJustInside) {
    // Two edges meeting in a corner at their far ends (larger z): compared at
    // the far ends they would touch; just inside, the one bending nearer wins.
    const Point4 p1 = P(0, 0, 0), p2 = P(10, 0, 10);
    const Point4 q1 = P(20, 0, 0), q2 = P(10, 0, 10);
    EXPECT_NE(CompareEdgeDepth(p1, p2, q1, q2), kTouching);
    // At the near ends they do touch.
    EXPECT_EQ(CompareEdgeDepth(P(10, 0, 0), P(0, 0, 10), P(10, 0, 0), P(20, 0, 10)), kTouching);
}

TEST(CompareEdgeDepth, DamagedCornersStillGiveACode) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int code = CompareEdgeDepth(P(nan, 0, nan), P(10, 0, 0), P(0, 0, 1), P(10, nan, 1));
    EXPECT_GE(code, 1);
    EXPECT_LE(code, 4);
}

// A box's two faces in drawing units, unturned: face 1 at x1 from z1 to z2,
// face 2 at z2 from x1 to x2 (z nearer when smaller).
void BoxFaces(float x1, float z1, float x2, float z2, float y1, float y2, ItemFace& f1,
              ItemFace& f2) {
    f1.c = {P(x1, y1, z1), P(x1, y1, z2), P(x1, y2, z2), P(x1, y2, z1)};
    f2.c = {P(x1, y1, z2), P(x2, y1, z2), P(x2, y2, z2), P(x1, y2, z2)};
}

TEST(CompareFaceDepth, FacesDecideAndTieBreakSettlesOnlyTies) {
    ItemFace a1, a2, b1, b2;
    FaceDepthContext cx;
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(2, 10, 8, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 0, 0, cx), kFirstInFront);
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(2, 10, 8, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(b1, b2, a1, a2, false, 0, 0, cx), kFirstBehind);
    // Apart in x: undecided, unless the farthest depths settle it.
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(20, 10, 30, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 0, 0, cx), kUndecided);
    EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, true, 0, 0, cx), kFirstInFront);
    EXPECT_EQ(CompareFaceDepth(b1, b2, a1, a2, true, 0, 0, cx), kFirstBehind);
}

TEST(CompareFaceDepth, ACraneApartFromAnObjectComesInFrontUnlessItsBoomDecides) {
    BoomLine boom; // boom line far off: no overlap with the object either
    boom.P = {P(100, 0, 0), P(110, 50, 0), P(0, 0, 0), P(120, 60, 0), P(0, 0, 0)};
    FaceDepthContext cx;
    cx.boom = &boom;
    cx.craneCount = 1;
    ItemFace a1, a2, b1, b2;
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(20, 10, 30, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 1, 0, cx), kFirstInFront);
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(20, 10, 30, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(b1, b2, a1, a2, false, 2, 0, cx), kFirstBehind);
    // The boom passes over the object, behind it: the boom decides.
    boom.P = {P(25, 0, 40), P(25, 50, 40), P(0, 0, 0), P(25, 60, 40), P(0, 0, 0)};
    BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
    BoxFaces(20, 10, 30, 15, 0, 10, b1, b2);
    EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 1, 0, cx), kFirstBehind);
}

TEST(CompareFaceDepth, WithOneCraneTheLoadIsSettledInPlan) {
    FaceDepthContext cx;
    BoomLine boom;
    cx.boom = &boom;
    ItemFace a1, a2, b1, b2;
    for (bool inFront : {true, false}) {
        SCOPED_TRACE(inFront);
        cx.craneInFrontOfLoad = inFront;
        cx.craneCount = 1;
        BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);  // the crane, nearer
        BoxFaces(2, 10, 8, 15, 0, 10, b1, b2); // the load
        EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 1, 2, cx),
                  inFront ? kFirstInFront : kFirstBehind);
        BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
        BoxFaces(2, 10, 8, 15, 0, 10, b1, b2);
        EXPECT_EQ(CompareFaceDepth(b1, b2, a1, a2, false, 2, 1, cx),
                  inFront ? kFirstBehind : kFirstInFront);
        // Two cranes: the faces decide.
        cx.craneCount = 2;
        BoxFaces(0, 0, 10, 5, 0, 10, a1, a2);
        BoxFaces(2, 10, 8, 15, 0, 10, b1, b2);
        EXPECT_EQ(CompareFaceDepth(a1, a2, b1, b2, false, 1, 2, cx), kFirstInFront);
    }
}

TEST(IsCraneInFrontOfLoad, CylinderAndBoxLoads) {
    CraneLoadView v;
    v.CylinderLoad = true;
    EXPECT_TRUE(IsCraneInFrontOfLoad(v)); // a = 0
    v.SwingAngle = 60;
    v.CarrierAngle = 30; // a = 270
    EXPECT_FALSE(IsCraneInFrontOfLoad(v));

    // A box hanging from a crane at the origin: the crane is in front when
    // the boom points away from the viewer, as for the cylinder (away from
    // the two exact side views, where the box's near corners are level).
    v.CylinderLoad = false;
    v.LoadLength = 10;
    v.LoadWidth = 6;
    v.DrawingScale = 1;
    for (float slew : {45.0f, 90.0f, 135.0f, 225.0f, 270.0f, 315.0f}) {
        SCOPED_TRACE(slew);
        v.SwingAngle = slew;
        v.CarrierAngle = 0;
        const double a = slew * 3.14159265358979 / 180;
        v.LoadPointX = static_cast<float>(50 * std::cos(a));
        v.LoadPointZ = static_cast<float>(50 * std::sin(a));
        CraneLoadView cyl = v;
        cyl.CylinderLoad = true;
        EXPECT_EQ(IsCraneInFrontOfLoad(v), IsCraneInFrontOfLoad(cyl));
    }
}

} // namespace
} // namespace veltrano
