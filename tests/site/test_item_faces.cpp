// Side faces of scene items and the small geometry of the face comparison.
#include "geometry/matrix4.h"
#include "site/item_faces.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrano {
namespace {

// Site z and drawing z run opposite ways: with UnitView a box from Z1 = 0 to Z2 = 20 gives faces
// at z 0 and -20. The Angle is left alone, so a test that needs a turned box sets it afterwards.
SiteObject Box(float x1, float z1, float x2, float z2, float y1 = 0, float y2 = 5) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1;
    o.Z1 = z1;
    o.X2 = x2;
    o.Z2 = z2;
    o.Y1 = y1;
    o.Y2 = y2;
    return o;
}

// One foot to a drawing unit and all origins at 0, so expected corners can be read straight off
// the box's own numbers; only the view's rotation varies.
FaceView UnitView(float rotation = 0) {
    return FaceView{1.0, 0, 0, 0, rotation};
}

// The tolerance leaves room for float rounding in the turning and scaling; expected values are
// whole numbers where the geometry allows it.
void ExpectPoint(const Point4& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
    EXPECT_NEAR(p.z, z, 1e-4);
}

// Corners count from 1: 1 and 2 are the bottom edge, 3 stands above 2 and 4 above 1. Face 1 ends
// on the upright edge where face 2 starts, so f1[2] equals f2[1] and f1[3] equals f2[4].
TEST(ItemFaces, AnUnturnedBoxShowsItsSidesAtX1AndAtZ2) {
    const SiteObject b = Box(0, 0, 10, 20);
    const ItemFace f1 = BuildItemFaces(b, 1, ItemTurn::FirstCorner, 0, UnitView());
    const ItemFace f2 = BuildItemFaces(b, 2, ItemTurn::FirstCorner, 0, UnitView());
    ExpectPoint(f1[1], 0, 0, 0);
    ExpectPoint(f1[2], 0, 0, -20);
    ExpectPoint(f1[3], 0, 5, -20);
    ExpectPoint(f1[4], 0, 5, 0);
    ExpectPoint(f2[1], 0, 0, -20);
    ExpectPoint(f2[2], 10, 0, -20);
    ExpectPoint(f2[3], 10, 5, -20);
    ExpectPoint(f2[4], 0, 5, -20);
    // Drawing units: scale and origins.
    const ItemFace d =
        BuildItemFaces(b, 1, ItemTurn::FirstCorner, 0, FaceView{0.5, 100, 200, 300, 0});
    // Sizes are divided by the scale and z is subtracted from its origin: 300 - 20 / 0.5 = 260.
    // Height is added: 200 + 5 / 0.5 = 210 for the top corner below.
    ExpectPoint(d[2], 100, 200, 260);
    ExpectPoint(d[4], 100, 210, 300);
}

TEST(ItemFaces, TheRowFollowsTheTurnedDirection) {
    struct Case {
        float rotation, angle;
        int shared; // the bottom corner the two faces share: C1 .. C4
    };
    // The sum of view rotation and object angle picks the row, and each quarter includes its upper
    // end: 90 still shares C2, 91 goes on to C1, 270 is C4 and 271 is C3. 350 + 20 wraps round to
    // 10, hence C2 again.
    const Case cases[] = {{0, 0, 2},   {60, 30, 2},  {350, 20, 2}, {0, 90, 2},  {0, 91, 1},
                          {0, 180, 1}, {100, 90, 4}, {0, 270, 4},  {0, 271, 3}, {0, 359, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rotation) + " + " + std::to_string(c.angle));
        SiteObject b = Box(0, 0, 10, 20);
        b.Angle = c.angle;
        const ItemFace f1 = BuildItemFaces(b, 1, ItemTurn::FirstCorner, 0, UnitView(c.rotation));
        const ItemFace f2 = BuildItemFaces(b, 2, ItemTurn::FirstCorner, 0, UnitView(c.rotation));
        // The bottom corners before turning, then turned as the faces turn.
        Point4 C[5] = {{}, {0, 0, 0, 0}, {0, 0, -20, 0}, {10, 0, -20, 0}, {10, 0, 0, 0}};
        // C[0] is only a filler so that the index matches the corner number. The box's first
        // corner lies at the origin, so the object's turn and the view's turn have the same centre
        // here and can be applied one after the other.
        for (int k = 1; k <= 4; ++k) {
            RotatePointAboutVertical(C[k], c.angle, Point4{});
            RotatePointAboutVertical(C[k], c.rotation, Point4{});
        }
        // Neighbours wrap round the four corners: for a shared C1, face 1 runs C4 to C1 and face 2
        // runs C1 to C2.
        const int before = c.shared == 1 ? 4 : c.shared - 1;
        const int after = c.shared == 4 ? 1 : c.shared + 1;
        ExpectPoint(f1[1], C[before].x, 0, C[before].z);
        ExpectPoint(f1[2], C[c.shared].x, 0, C[c.shared].z);
        ExpectPoint(f2[1], C[c.shared].x, 0, C[c.shared].z);
        ExpectPoint(f2[2], C[after].x, 0, C[after].z);
    }
}

TEST(ItemFaces, PyramidsMeetAtTheApexAndWedgesSlopeByTheirFlip) {
    // The apex stands over the middle of the base, (10 / 2, -20 / 2), at the height Y2. Both top
    // corners fall on it, so each face becomes a triangle that still has four entries.
    SiteObject p = Box(0, 0, 10, 20);
    p.TypeCode = sitetype::Pyramid;
    for (int face : {1, 2}) {
        const ItemFace f = BuildItemFaces(p, face, ItemTurn::FirstCorner, 0, UnitView());
        ExpectPoint(f[3], 5, 5, -10);
        ExpectPoint(f[4], 5, 5, -10);
    }
    SiteObject w = Box(0, 0, 10, 20);
    w.TypeCode = sitetype::Wedge;
    // Unflipped the top edge stands over C1-C2: the face at Z2 rises from C2 to nothing.
    const ItemFace w2 = BuildItemFaces(w, 2, ItemTurn::FirstCorner, 0, UnitView());
    ExpectPoint(w2[3], 0, 5, -20);
    ExpectPoint(w2[4], 0, 5, -20);
    // Flipped it stands over C4-C3: the face at X1 leans over to X2.
    w.WedgeFlip = 1;
    const ItemFace w1 = BuildItemFaces(w, 1, ItemTurn::FirstCorner, 0, UnitView());
    ExpectPoint(w1[3], 10, 5, -20);
    ExpectPoint(w1[4], 10, 5, 0);
}

TEST(ItemFaces, ASurfaceTakesTheFacesAtItsNearestCorner) {
    SiteObject s;
    s.TypeCode = sitetype::Surface;
    // Y2 has two uses in a surface: it is the height of the second corner itself, which is why
    // f1[2] is expected at 8, and the top of the faces. C3 keeps the default height, so f2[2] is
    // expected at 0.
    s.X1 = 0, s.Z1 = 0, s.X2 = 10, s.Z2 = 30, s.X3 = 20, s.Z3 = 30, s.X4 = 20, s.Z4 = 5;
    s.Y2 = 8;
    // C2 and C3 share the nearest depth (-30): C2 decides.
    const ItemFace f1 = BuildItemFaces(s, 1, ItemTurn::FirstCorner, 0, UnitView());
    const ItemFace f2 = BuildItemFaces(s, 2, ItemTurn::FirstCorner, 0, UnitView());
    ExpectPoint(f1[1], 0, 0, 0);
    ExpectPoint(f1[2], 10, 8, -30);
    ExpectPoint(f2[2], 20, 0, -30);
    EXPECT_FLOAT_EQ(f2[3].y, 8); // every top corner at Y2
}

TEST(ItemFaces, TurningCentres) {
    SiteObject b = Box(0, 0, 10, 20);
    b.Angle = 180;
    struct Case {
        const char* name;
        ItemTurn turn;
        float offset;
        float cx, cz; // drawing-unit centre the box turns about
    };
    // The crane's centre lies the offset in from X1 and halfway along z: (0 + 4, -20 / 2). The
    // offset is not used by the other two turns in these cases.
    const Case cases[] = {{"object: its first corner", ItemTurn::FirstCorner, 0, 0, 0},
                          {"crane: its crane position", ItemTurn::CraneCentre, 4, 4, -10},
                          {"load and hook: their middle", ItemTurn::Middle, 0, 5, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A half turn sends the first corner (0, 0) to twice the centre.
        const ItemFace f = BuildItemFaces(b, 2, ItemTurn(c.turn), c.offset, UnitView());
        // At 180 the faces share C1, where face 2 starts.
        ExpectPoint(f[1], 2 * c.cx, 0, 2 * c.cz);
    }
}

TEST(FaceGeometry, NearlyEqual) {
    // These two cases put the limit between a difference of 0.004 and one of 0.005; loosening or
    // tightening it past either breaks a line here.
    EXPECT_TRUE(NearlyEqual(1.0f, 1.004f));
    EXPECT_FALSE(NearlyEqual(1.0f, 1.005f));
    EXPECT_TRUE(NearlyEqual(-2.0f, -2.0f));
}

TEST(FaceGeometry, SlideAlongEdge) {
    struct Case {
        const char* name;
        Point4 from, toward;
        float dh;
        Point4 want;
    };
    const Case cases[] = {
        {"rising in x and z", {0, 0, 0, 0}, {10, 10, 10, 0}, 5, {5, 5, 5, 0}},
        // The z slope is negative: z moves by dh itself.
        {"z slope negative", {0, 0, 0, 0}, {10, 10, -10, 0}, 5, {5, 5, 5, 0}},
        {"upright edge", {3, 0, 4, 0}, {3, 10, 4, 0}, 2, {3, 2, 4, 0}},
    };
    // The distance dh is measured in height: 5 up an edge that rises 10 is half the edge, so x
    // goes halfway as well. An upright edge has no run in x, and only y may change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point4 p = c.from;
        SlideAlongEdge(p, c.toward, c.dh);
        ExpectPoint(p, c.want.x, c.want.y, c.want.z);
    }
    // The mark list starts with one filler entry, so a size of 1 means that nothing is marked.
    // With the switch on, one slide adds two marks, flagged 1 and 2, which makes 3.
    SceneDiagnosticsState d;
    Point4 p{0, 0, 0, 0};
    SlideAlongEdge(p, Point4{10, 10, 10, 0}, 5, &d);
    EXPECT_EQ(d.ScenePointMarks.size(), 1u); // switched off: nothing marked
    d.SceneDiagnostics = true;
    // The slide moves the point in place, so it has to go back to the start before the second run.
    p = Point4{0, 0, 0, 0};
    SlideAlongEdge(p, Point4{10, 10, 10, 0}, 5, &d);
    d.SceneDiagnostics = false;
    ASSERT_EQ(d.ScenePointMarks.size(), 3u);
    EXPECT_EQ(d.ScenePointFlags[1], 1);
    EXPECT_EQ(d.ScenePointFlags[2], 2);
    EXPECT_FLOAT_EQ(d.ScenePointMarks[1].y, 5); // z
    d.ClearScenePoints();
    EXPECT_EQ(d.ScenePointMarks.size(), 1u);
}

TEST(FaceGeometry, BoomFaceAtHeightTakesTheSegmentOfThatHeight) {
    BoomLine b;
    // The case names count points from 1, the array from 0: P2 is P[1] and P5 is P[4].
    b.P = {Point4{0, 0, 0, 0}, Point4{10, 10, 0, 0}, Point4{20, 20, 0, 0}, Point4{30, 30, 0, 0},
           Point4{40, 40, 0, 0}};
    // Each segment reaches x = h + its own offset at height h.
    b.P[2].x = 25, b.P[3].x = 40, b.P[4].x = 60;
    struct Case {
        const char* name;
        float A, K, J;
        std::int16_t type;
        float h;
        float wantX;
    };
    // The second case runs from P2 (10, 10) to P4 (40, 30), so at height 20 x is 10 + 10 * 1.5 =
    // 25. The lattice case extends P1-P2 beyond its end, where x equals the height.
    const Case cases[] = {
        {"at or below P2: P1-P2", 5, 0, 0, 201, 10, 10},
        {"no adapter: P2-P4 even telescopic", 0, 0, 0, 201, 20, 10 + 10 * 30.0f / 20},
        {"telescopic above P3: P3-P4", 5, 0, 0, 201, 25, 25 + 5 * 15.0f / 10},
        {"lattice above P3 stays on P1-P2", 5, 0, 0, 126, 25, 25},
        {"jib above P4: P4-P5", 5, 0, 3, 201, 35, 40 + 5 * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.A = c.A;
        b.K = c.K;
        b.J = c.J;
        b.CraneTypeCode = c.type;
        // The face is a square centred on the boom's point at that height, so the checks take the
        // midpoints of its sides for position and the differences for size.
        const ItemFace f = BoomFaceAtHeight(b, c.h, 0.5);
        EXPECT_NEAR((f[1].x + f[2].x) / 2, c.wantX, 1e-3);
        EXPECT_NEAR(f[2].x - f[1].x, 4, 1e-4); // 2 ft at 0.5 ft a unit
        EXPECT_NEAR(f[4].y - f[1].y, 4, 1e-4);
        EXPECT_NEAR((f[1].y + f[4].y) / 2, c.h, 1e-4);
    }
}

} // namespace
} // namespace veltrano
