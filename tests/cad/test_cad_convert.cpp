// CAD entities made into site objects: the conversion table (lines, polylines,
// faces, polyfaces, texts, dimensions, circles by their normals), inserts
// expanded where they stand, crane entities passed over, the object limit,
// the placement of a site and of a load, and the import counts.
#include "cad/cad_convert.h"
#include "cad/cad_counts.h"
#include "cad/cad_objects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

CadDocEntity Line(CadPoint a, CadPoint b) {
    CadDocEntity e;
    e.type = CadEntityType::Line;
    e.points = {a, b};
    return e;
}

CadDocEntity Circle(CadPoint n) {
    CadDocEntity e;
    e.type = CadEntityType::Circle;
    e.points[0] = {120, 240, 360};
    e.radius = 12;
    e.thickness = 48;
    e.extrusion = n;
    return e;
}

CadConversion Convert(const CadDocument& doc, CadConversionInput in = {}) {
    return ConvertCadDrawing(doc, nullptr, in);
}

TEST(CadConvert, CirclesBecomeCylindersByTheirNormals) {
    struct Case {
        CadPoint normal;
        int type;
        float angle, tilt;
    };
    const Case cases[] = {
        {{1, 0, 0}, 2, 0, 0},
        {{-1, 0, 0}, 2, 0, 0},
        {{0, 0, 1}, 3, 0, 0},
        {{0, 0, -1}, 3, 0, 0},
        {{0, 1, 0}, 4, 0, 0},
        {{0, -1, 0}, 4, 0, 0},
        {{0.6, 0.8, 0}, 2, 53.1301f, 0},
        {{0.6, -0.8, 0}, 2, -53.1301f, 0},
        {{0, 0.6, 0.8}, 2, 90, 53.1301f},
        {{0.48, 0.64, 0.6}, 2, 53.1301f, 36.8699f},
        {{-0.48, 0.64, 0.6}, 2, -53.1301f, -36.8699f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal.x << "," << c.normal.y << "," << c.normal.z);
        const CadCylinder cyl = CylinderFromCircle(Circle(c.normal));
        EXPECT_EQ(cyl.typeCode, c.type);
        EXPECT_NEAR(cyl.angle, c.angle, 1e-3);
        EXPECT_NEAR(cyl.tilt, c.tilt, 1e-3);
    }
    // Along an axis the box is the circle's own; (0.48, -0.64, 0.6) stays put.
    const CadCylinder up = CylinderFromCircle(Circle({0, 0, 1}));
    EXPECT_EQ(up.extents, (std::array<double, 6>{108, 228, 132, 252, 360, 408}));
    const CadCylinder still = CylinderFromCircle(Circle({0.48, -0.64, 0.6}));
    EXPECT_EQ(still.extents, (std::array<double, 6>{120, 228, 168, 252, 348, 372}));
}

TEST(CadConvert, AnOffAxisNormalNeedsNoUnitLengthAndAZeroOneIsUp) {
    const CadCylinder a = CylinderFromCircle(Circle({0, 0, 5}));
    EXPECT_EQ(a.typeCode, 3);
    const CadCylinder b = CylinderFromCircle(Circle({0, 0, 0}));
    EXPECT_EQ(b.typeCode, 3);
    const CadCylinder c = CylinderFromCircle(Circle({3, 4, 0}));
    EXPECT_NEAR(c.angle, 53.1301f, 1e-3);
}

TEST(CadConvert, LinesPolylinesAndFaces) {
    CadDocument doc;
    doc.AddEntity(Line({0, 0, 0}, {120, 0, 0}));
    CadDocEntity one;
    one.type = CadEntityType::Polyline;
    one.vertices = {{12, 12, 12}};
    doc.AddEntity(one);
    CadDocEntity open = one;
    open.vertices = {{0, 0, 0}, {120, 0, 0}, {120, 120, 0}, {0, 120, 0}};
    doc.AddEntity(open);
    CadDocEntity closed = open;
    closed.closed = true;
    doc.AddEntity(closed);
    CadDocEntity face;
    face.type = CadEntityType::Face;
    face.points = {CadPoint{0, 0, 0}, CadPoint{12, 0, 0}, CadPoint{12, 12, 24},
                   CadPoint{0, 12, 24}};
    doc.AddEntity(face);
    const CadConversion out = Convert(doc);
    ASSERT_EQ(out.objects.size(), 1u + 1u + 3u + 4u + 1u);
    const SiteObject& l = out.objects[0];
    EXPECT_EQ(l.TypeCode, 7);
    EXPECT_EQ(l.X1, 0.0f);
    EXPECT_EQ(l.X2, 10.0f);
    EXPECT_EQ(l.Y1, 0.0f);
    EXPECT_EQ(l.Z2, 0.0f);
    EXPECT_EQ(l.Red, 150);
    EXPECT_EQ(out.objects[1].TypeCode, 7); // one vertex: a line of no length
    // The open polyline's last line runs along its last side, not back to
    // the first vertex; the closed one's last line does.
    EXPECT_EQ(out.objects[4].Z1, -10.0f);
    EXPECT_EQ(out.objects[4].Z2, -10.0f);
    EXPECT_EQ(out.objects[8].X1, 0.0f);
    EXPECT_EQ(out.objects[8].X2, 0.0f);
    EXPECT_EQ(out.objects[8].Z1, -10.0f);
    EXPECT_EQ(out.objects[8].Z2, 0.0f);
    const SiteObject& s = out.objects[9];
    EXPECT_EQ(s.TypeCode, 32);
    EXPECT_EQ(s.X2, 1.0f);
    EXPECT_EQ(s.Y3, 2.0f);
    EXPECT_EQ(s.Z3, -1.0f);
    EXPECT_EQ(s.X4, 0.0f);
}

// Group 70 of a DXF dimension: its kind in the low bits, with flags other
// writers add (32: the block is this dimension's own, set by every writer
// since R13; 64: an ordinate's axis; 128: text placed by the user). Linear
// and aligned dimensions convert whatever the flags 32 and 64 say.
TEST(CadConvert, DimensionsConvertByTheirKindWhateverTheFlags) {
    const std::pair<int, bool> cases[] = {
        {0, true},    {1, true},    {32, true}, {33, true},  {128, true},  {129, true},
        {160, true},  {161, true},  {64, true}, {96, true},  {3, false},   {35, false},
        {131, false}, {163, false}, {6, false}, {70, false}, {102, false}, {4, false},
    };
    for (const auto& [kind, converted] : cases) {
        SCOPED_TRACE(kind);
        CadDocument doc;
        CadDocEntity d;
        d.type = CadEntityType::Dimension;
        d.dimensionKind = static_cast<std::int16_t>(kind);
        d.points = {CadPoint{0, 0, 0}, CadPoint{120, 0, 0}, CadPoint{60, 12, 0},
                    CadPoint{0, 12, 0}};
        d.measurement = 120;
        doc.AddEntity(d);
        const CadConversion out = Convert(doc);
        ASSERT_EQ(out.objects.size(), converted ? 1u : 0u);
        if (converted) {
            EXPECT_EQ(out.objects[0].TypeCode, 27);
            EXPECT_EQ(out.objects[0].Text, "120.00");
        }
    }
}

TEST(CadConvert, PolyfacesTextsDimensionsAndCraneEntities) {
    CadDocument doc;
    CadDocEntity p;
    p.type = CadEntityType::Polyface;
    p.vertices = {{0, 0, 0}, {12, 0, 0}, {12, 12, 0}};
    // White; a vertex that is not there; no first vertex (passed over without
    // reading before the face's corners).
    p.faces = {{1, 2, -3, 0, 7}, {1, 2, 9, 0, 1}, {0, 1, 2, 3, 1}};
    doc.AddEntity(p);
    for (const char* text : {"%%c12", "%%D30", "%%u%%d5", "30%%d %%P2 %%%%%% %%usix%%u"}) {
        CadDocEntity t;
        t.type = CadEntityType::Text;
        t.text = text;
        t.textHeight = 12;
        doc.AddEntity(t);
    }
    CadDocEntity d;
    d.type = CadEntityType::Dimension;
    d.points = {CadPoint{0, 0, 0}, CadPoint{0.05, 0, 120}, CadPoint{0, 0, 60}, CadPoint{0, 0, 0}};
    d.measurement = 120;
    doc.AddEntity(d); // upright, one above the other: a Y dimension
    CadDocEntity flat = d;
    flat.points = {CadPoint{0, 0, 0}, CadPoint{120, 0, 0}, CadPoint{60, 12, 0}, CadPoint{0, 12, 0}};
    flat.text = "10 ft";
    doc.AddEntity(flat);
    for (int kind : {3, 4, 5, 6}) {
        CadDocEntity other = d;
        other.dimensionKind = static_cast<std::int16_t>(kind);
        doc.AddEntity(other);
    }
    CadDocEntity crane = Line({0, 0, 0}, {1, 1, 1});
    crane.name = "CRANE_OBJECT";
    doc.AddEntity(crane);
    CadDocEntity arc; // its start and end angle alike: no sweep, nothing drawn
    arc.type = CadEntityType::Arc;
    arc.radius = 1;
    doc.AddEntity(arc);

    const CadConversion out = Convert(doc);
    ASSERT_EQ(out.objects.size(), 1u + 4u + 2u);
    EXPECT_EQ(out.objects[0].Red, 128); // white comes in grey
    EXPECT_EQ(out.objects[0].Blue, 128);
    EXPECT_EQ(out.objects[1].Text, "\u00F812");
    EXPECT_EQ(out.objects[2].Text, "\u00B030");
    EXPECT_EQ(out.objects[3].Text, "\u00B05");
    EXPECT_EQ(out.objects[3].FontUnderline, -1);
    // Anywhere in the text, as CAD programs show them; the underline
    // switches of a part of it dropped.
    EXPECT_EQ(out.objects[4].Text, "30\u00B0 \u00B12 %% six");
    EXPECT_EQ(out.objects[4].FontUnderline, 0);
    EXPECT_EQ(out.objects[1].Y1, 250.0f); // a flat text at 250 ft
    EXPECT_EQ(out.objects[5].TypeCode, 29);
    EXPECT_EQ(out.objects[5].Text, "120.00");
    EXPECT_EQ(out.objects[5].Z1, 250.0f); // upright: at depth 250
    EXPECT_EQ(out.objects[5].GapStart, 50);
    EXPECT_EQ(out.objects[6].TypeCode, 27);
    EXPECT_EQ(out.objects[6].Text, "10 ft");
    EXPECT_EQ(out.craneEntities, 1);
    EXPECT_EQ(out.skipped.at("VDARC"), 1);
    EXPECT_EQ(out.skipped.at("VDDIMENSION"), 4);
}

TEST(CadConvert, InsertsLandWhereTheyStandAndUnusedBlocksGiveNothing) {
    CadDocument doc;
    const int b = doc.AddBlock("Post", {});
    doc.AddToBlock(b, Line({0, 0, 0}, {0, 0, 120}));
    const int unused = doc.AddBlock("Unused", {});
    doc.AddToBlock(unused, Line({0, 0, 0}, {0, 0, 120}));
    for (double x : {0.0, 120.0, 240.0})
        doc.InsertBlock("Post", {x, 0, 0});
    // A block that inserts itself stops at the first repetition.
    const int loop = doc.AddBlock("Loop", {});
    doc.AddToBlock(loop, Line({0, 0, 0}, {12, 0, 0}));
    CadDocEntity self;
    self.type = CadEntityType::Insert;
    self.blockName = "Loop";
    doc.AddToBlock(loop, self);
    doc.InsertBlock("Loop", {0, 1200, 0});
    const CadConversion out = Convert(doc);
    ASSERT_EQ(out.objects.size(), 4u);
    EXPECT_EQ(out.objects[1].X1, 10.0f);
    EXPECT_EQ(out.objects[2].X1, 20.0f);
    EXPECT_EQ(out.objects[2].Y2, 10.0f);
    EXPECT_EQ(out.objects[3].Z1, -100.0f);
    // Two selected inserts of one block: its entities twice.
    const std::vector<std::size_t> two{0, 2};
    EXPECT_EQ(ConvertCadDrawing(doc, &two, {}).objects.size(), 2u);
}

TEST(CadConvert, TheLimitStopsTheWalkAndSaysSo) {
    CadDocument doc;
    for (int i = 0; i < 5; ++i)
        doc.AddEntity(Line({0, 0, 0}, {12.0 * (i + 1), 0, 0}));
    CadConversionInput in;
    in.objectsOnSite = kCadSiteObjectLimit - 2;
    const CadConversion out = Convert(doc, in);
    EXPECT_EQ(out.objects.size(), 2u);
    EXPECT_TRUE(out.limitReached);
    in.objectsOnSite = 0;
    EXPECT_FALSE(Convert(doc, in).limitReached);
}

TEST(CadConvert, LoadPartsBelongToTheCurrentCrane) {
    CadDocument doc;
    doc.AddEntity(Line({0, 0, 0}, {12, 0, 0}));
    CadConversionInput in;
    in.loadImport = true;
    in.currentCrane = 2;
    const CadConversion out = Convert(doc, in);
    ASSERT_EQ(out.objects.size(), 1u);
    EXPECT_EQ(out.objects[0].Role, kRiggedLoadPart);
    EXPECT_EQ(out.objects[0].OwnerCrane, 2);
    EXPECT_EQ(out.objects[0].IgnoreCollisionsWithCrane, 0);
}

SiteObject Box(float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = 1;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    return o;
}

TEST(CadConvert, PlacementMovesAFarSiteToTheOriginAndHangsALoad) {
    std::vector<SiteObject> site{Box(500, 0, -20, 600, 30, 10), Box(510, 0, -10, 520, 5, 0)};
    std::vector<SiteObject*> ptrs{&site[0], &site[1]};
    PlaceCadObjects(ptrs, false);
    EXPECT_EQ(site[0].X1, -100.0f);
    EXPECT_EQ(site[0].X2, 0.0f);
    EXPECT_EQ(site[0].Z1, 0.0f);
    EXPECT_EQ(site[0].Z2, 30.0f);
    EXPECT_EQ(site[0].Y1, -30.0f);
    EXPECT_EQ(site[0].Y2, 0.0f);
    EXPECT_EQ(site[1].X1, -90.0f);

    // A text label at 250 ft keeps its height.
    SiteObject label = Box(550, 250, 0, 560, 250, 0);
    label.TypeCode = 5;
    std::vector<SiteObject> texts{Box(500, 0, -20, 600, 30, 10), label};
    std::vector<SiteObject*> p1{&texts[0], &texts[1]};
    PlaceCadObjects(p1, false);
    EXPECT_EQ(texts[1].Y1, 250.0f);
    EXPECT_EQ(texts[1].X1, -50.0f);

    std::vector<SiteObject> near{Box(-50, 0, -50, 50, 500, 50)};
    std::vector<SiteObject*> p2{&near[0]};
    PlaceCadObjects(p2, false);
    EXPECT_EQ(near[0].X1, -50.0f);

    std::vector<SiteObject> load{Box(10, 5, -4, 20, 8, 2)};
    std::vector<SiteObject*> p3{&load[0]};
    PlaceCadObjects(p3, true);
    EXPECT_EQ(load[0].X1, -5.0f);
    EXPECT_EQ(load[0].X2, 5.0f);
    EXPECT_FLOAT_EQ(load[0].Y1, -3.01f);
    EXPECT_FLOAT_EQ(load[0].Y2, -0.01f);
    EXPECT_EQ(load[0].Z1, -3.0f);
    EXPECT_EQ(load[0].Z2, 3.0f);
}

TEST(CadConvert, TheCadObjectsStepsMoveByTheViewAndScaleAboutTheOrigin) {
    SiteObject box = Box(10, 2, -4, 20, 8, 6);
    box.X3 = 10, box.Y3 = 2, box.Z3 = 6;
    SiteObject label = Box(40, 250, 0, 50, 250, 0);
    label.TypeCode = 5;
    SiteObject low = label; // a text label at another height scales
    low.Y1 = low.Y2 = 12;
    std::vector<SiteObject*> all{&box, &label, &low};
    MoveCadObjects(all, 0, 10, 2); // plan: up is less depth
    EXPECT_EQ(box.Z1, -14.0f);
    EXPECT_EQ(box.Z3, -4.0f);
    EXPECT_EQ(box.Y1, 2.0f);
    MoveCadObjects(all, -1, 10, 1); // elevation: up is height
    EXPECT_EQ(box.X1, 9.0f);
    EXPECT_EQ(box.X3, 9.0f);
    EXPECT_EQ(box.Y2, 18.0f);
    EXPECT_EQ(box.Z1, -14.0f);
    EXPECT_EQ(label.Y1, 260.0f); // moved, so no longer at the import's height
    label.Y1 = label.Y2 = 250.0f;
    ScaleCadObjects(all, 2.0f);
    EXPECT_EQ(box.X1, 18.0f);
    EXPECT_EQ(box.Y1, 24.0f);
    EXPECT_EQ(box.Z2, -8.0f);
    EXPECT_EQ(label.Y1, 250.0f);
    EXPECT_EQ(label.Y2, 250.0f);
    EXPECT_EQ(label.X1, 78.0f);
    EXPECT_EQ(low.Y1, 44.0f);
}

TEST(CadConvert, CountsAndTheCreateButton) {
    EXPECT_EQ(CreateButtonFor(0, 10000).captionSlot, 1577);
    EXPECT_TRUE(CreateButtonFor(0, 10000).enabled);
    EXPECT_FALSE(CreateButtonFor(0, 10001).enabled);
    EXPECT_EQ(CreateButtonFor(0, 10001).captionSlot, 1576);
    EXPECT_TRUE(CreateButtonFor(1, 10001).enabled);
    EXPECT_EQ(CreateButtonFor(1, 10001).captionSlot, 1576);

    CadDocument doc;
    const int b = doc.AddBlock("Mesh", {});
    CadDocEntity p;
    p.type = CadEntityType::Polyface;
    p.faces.resize(2);
    doc.AddToBlock(b, p);
    CadDocEntity pl;
    pl.type = CadEntityType::Polyline;
    pl.vertices.resize(5);
    doc.AddToBlock(b, pl);
    doc.InsertBlock("Mesh", {});
    doc.AddEntity(p);
    doc.AddEntity(Line({}, {1, 1, 1}));
    EXPECT_EQ(TotalCadObjects(doc), 5);
    EXPECT_EQ(SelectedCadObjects(doc, {0}), 7); // what the block holds, by weight
    EXPECT_EQ(SelectedCadObjects(doc, {1, 2}), 3);
    EXPECT_EQ(SelectedCadObjects(doc, {}), 0);
}

} // namespace
} // namespace veltrano
