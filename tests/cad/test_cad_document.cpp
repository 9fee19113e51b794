// The 3-D view's document as the scene drawers fill it: drawing units to
// inches, palette colours, blocks, crane names, and what it leaves out.
#include "cad/cad_document.h"
#include "cad/cad_palette.h"
#include "cad/cad_target.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace veltrano {
namespace {

struct CadDocumentTest : ::testing::Test {
    test::TestEnv env;
    CadDocument doc;
    // The lift view's defaults: origin (4000, 300, 3270), 1/52 feet a unit.
    CadMapping lift{4000.0, 300.0, 3270.0, 1.0 / 52.0};
    CadDocumentTest() { doc.SetMapping(lift); }

    const CadDocEntity& Only() const {
        EXPECT_EQ(doc.blocks().size(), 1u);
        EXPECT_EQ(doc.blocks()[0].entities.size(), 1u);
        return doc.blocks()[0].entities[0];
    }
    void ExpectPoint(const CadPoint& p, double x, double y, double z) {
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
        EXPECT_NEAR(p.z, z, 1e-3);
    }
};

TEST_F(CadDocumentTest, TheViewOriginIsTheCadOriginAndTheHeightIsCadZ) {
    doc.AddLine(4000, 300, 3270, 4000, 301, 3270, 0, 1.0f, false, false);
    const CadDocEntity& e = Only();
    ExpectPoint(e.points[0], 0, 0, 0);
    ExpectPoint(e.points[1], 0, 0, 12.0 / 52.0);
    // Across is X, the page depth is Y.
    EXPECT_EQ(doc.ToCad(4052, 300, 3270).x, 12.0f);
    EXPECT_EQ(doc.ToCad(4000, 300, 3322).y, 12.0f);
}

TEST_F(CadDocumentTest, ZoomingTheLiftViewLeavesPointsAndRadii) {
    // The same point 10 feet across, 20 up and 5 deep, and a 2-foot radius,
    // as the drawers give them at two zooms.
    auto draw = [&](double ds) {
        CadDocument d;
        d.SetMapping({4000.0, 300.0, 3270.0, ds});
        d.AddCylinder(4000 + 10 / ds, 300 + 20 / ds, 3270 + 5 / ds, 4000 + 10 / ds, 300 + 30 / ds,
                      3270 + 5 / ds, 2 / ds, 0xFF, true, true);
        d.AddSphere(4000 + 10 / ds, 300 + 20 / ds, 3270 + 5 / ds, 2 / ds, 6, 12);
        return d;
    };
    const CadDocument a = draw(1.0 / 52.0), b = draw(1.0 / 13.0);
    const CadDocEntity &ca = a.blocks()[0].entities[0], &cb = b.blocks()[0].entities[0];
    for (const CadDocEntity* e : {&ca, &cb}) {
        ExpectPoint(e->points[0], 120, 60, 240);
        EXPECT_NEAR(e->radius, 24, 1e-3);
        EXPECT_NEAR(e->thickness, 120, 1e-3);
    }
    const auto ea = a.Extents(), eb = b.Extents();
    ASSERT_TRUE(ea && eb);
    EXPECT_NEAR(ea->z2, eb->z2, 1e-3);
    EXPECT_NEAR(ea->x1, 96, 1e-3);
}

TEST_F(CadDocumentTest, AnArcIsABandOfAFixedDepthWhateverTheZoom) {
    for (double ds : {1.0 / 52.0, 1.0 / 5.0}) {
        SCOPED_TRACE(ds);
        CadDocument d;
        d.SetMapping({0, 0, 0, ds});
        d.AddArc(0, 10 / ds, 0, 1 / ds, 1.5707964, 6.2831855, 0, true, true);
        const CadDocEntity& e = d.blocks()[0].entities[0];
        EXPECT_EQ(e.type, CadEntityType::Arc);
        EXPECT_DOUBLE_EQ(e.thickness, kCadArcBandThickness);
        EXPECT_NEAR(e.points[0].y, kCadArcBandThickness / 2, 1e-4);
        EXPECT_NEAR(e.points[0].z, 120, 1e-3);
        EXPECT_NEAR(e.radius, 12, 1e-4);
        EXPECT_EQ(e.extrusion, (CadPoint{0, -1, 0}));
        EXPECT_FLOAT_EQ(e.startAngle, 1.5707964f);
    }
}

TEST_F(CadDocumentTest, NearestCadColor) {
    struct Case {
        const char* what;
        Rgb colour;
        int want;
    };
    const Case cases[] = {
        {"red is index 1", RgbColor(255, 0, 0), 1},
        {"blue is index 5", RgbColor(0, 0, 255), 5},
        {"grey 128 is index 8", RgbColor(128, 128, 128), 8},
        {"white is the lower of 7 and 255", RgbColor(255, 255, 255), 7},
        {"black is the foreground, never by-block 0", RgbColor(0, 0, 0), 7},
        // 1 (255, 0, 0) and 10 (255, 0, 0) are alike; 10's neighbours differ.
        {"a tie goes to the lower index", RgbColor(250, 0, 0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NearestCadColor(c.colour), c.want);
    }
    // Every palette colour but the duplicates finds its own index.
    for (int i = 1; i < 256; ++i) {
        const int got = NearestCadColor(CadPaletteColour(i));
        EXPECT_EQ(CadPaletteColour(got), CadPaletteColour(i)) << i;
        EXPECT_LE(got, i);
    }
}

TEST_F(CadDocumentTest, ALineIsTheSameTubeInABlockOfItsOwnWhateverTheWeightAndFlags) {
    doc.AddCylinder(0, 0, 0, 10, 0, 0, 1, 0, true, false); // a block left open
    doc.AddLine(4000, 300, 3270, 4052, 300, 3270, 0, 1.0f, false, false);
    doc.AddLine(4000, 300, 3270, 4052, 300, 3270, 0, 5.0f, false, false);
    ASSERT_EQ(doc.blocks().size(), 3u);
    const CadDocEntity& a = doc.blocks()[1].entities.at(0);
    const CadDocEntity& b = doc.blocks()[2].entities.at(0);
    for (const CadDocEntity* e : {&a, &b}) {
        EXPECT_EQ(e->type, CadEntityType::Line);
        EXPECT_DOUBLE_EQ(e->radius, 2.4);
        EXPECT_EQ(e->extrusion, (CadPoint{1, 0, 0}));
        EXPECT_NEAR(e->thickness, 12, 1e-4);
    }
    EXPECT_EQ(doc.blocks()[1].name, "Block2");
    EXPECT_EQ(doc.blocks()[2].name, "Block3");
    // The two lines are inserted at the origin; the open block is not.
    ASSERT_EQ(doc.entities().size(), 2u);
    EXPECT_EQ(doc.entities()[0].blockName, "Block2");
    EXPECT_EQ(doc.entities()[0].points[0], (CadPoint{}));
    EXPECT_EQ(doc.entities()[0].scale, (CadPoint{1, 1, 1}));
}

TEST_F(CadDocumentTest, TwoScenesInARowBothStartAtBlock1) {
    CadTarget target(doc);
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        doc.ClearScreen();
        ASSERT_TRUE(CadAddLine(&target, {0, 0, 0, 1}, {1, 1, 1, 1}, 0));
        ASSERT_TRUE(CadAddLine(&target, {0, 0, 0, 1}, {2, 1, 1, 1}, 0));
        ASSERT_EQ(doc.blocks().size(), 2u);
        EXPECT_EQ(doc.blocks()[0].name, "Block1");
        EXPECT_EQ(doc.entities().size(), 2u);
        EXPECT_EQ(doc.BlockCounter(), 2);
    }
}

TEST_F(CadDocumentTest, CraneEntitiesAreNamedAndASphereAlways) {
    drawing().CraneDrawingFlag = true;
    doc.AddFace({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 0, true, true);
    drawing().CraneDrawingFlag = false;
    doc.AddFace({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 0, true, true);
    doc.AddSphere(4000, 300, 3270, 52, 6, 12);
    EXPECT_EQ(doc.blocks()[0].entities[0].name, "CRANE_OBJECT");
    EXPECT_EQ(doc.blocks()[1].entities[0].name, "");
    ASSERT_EQ(doc.entities().size(), 3u); // two inserts and the sphere
    const CadDocEntity& ball = doc.entities()[2];
    EXPECT_EQ(ball.type, CadEntityType::Polyface);
    EXPECT_EQ(ball.name, "CRANE_OBJECT");
    // 12 round, 6 from pole to pole: two poles and five rings of twelve.
    EXPECT_EQ(ball.vertices.size(), 2u + 5u * 12u);
    EXPECT_EQ(ball.faces.size(), 6u * 12u);
    for (const auto& v : ball.vertices)
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 12, 1e-6);
}

TEST_F(CadDocumentTest, ABoxIsOneBlockOfSixFacesInsertedOnceInTheCallersOrder) {
    CadTarget target(doc);
    const Point4 b1{0, 0, 0, 1}, b2{52, 0, 0, 1}, b3{0, 0, 52, 1}, b4{52, 0, 52, 1};
    const Point4 t1{0, 52, 0, 1}, t2{52, 52, 0, 1}, t3{0, 52, 52, 1}, t4{52, 52, 52, 1};
    doc.SetMapping({0, 0, 0, 1.0 / 52.0});
    ASSERT_TRUE(CadAddBox(&target, b1, b2, b3, b4, t1, t2, t3, t4, RgbColor(0, 255, 0)));
    ASSERT_EQ(doc.blocks().size(), 1u);
    ASSERT_EQ(doc.blocks()[0].entities.size(), 6u);
    ASSERT_EQ(doc.entities().size(), 1u);
    const CadDocEntity& bottom = doc.blocks()[0].entities[0];
    EXPECT_EQ(bottom.type, CadEntityType::Face);
    EXPECT_EQ(bottom.penColor, 3);
    // b1, b2, b4, b3 as CadAddBox hands them over.
    ExpectPoint(bottom.points[0], 0, 0, 0);
    ExpectPoint(bottom.points[1], 12, 0, 0);
    ExpectPoint(bottom.points[2], 12, 12, 0);
    ExpectPoint(bottom.points[3], 0, 12, 0);
}

TEST_F(CadDocumentTest, AnEntityAfterAClosedBlockGoesIntoItAndShowsAtTheNextInsert) {
    doc.AddFace({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 0, true, true);
    doc.AddFace({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}, 0, false, true);
    ASSERT_EQ(doc.blocks().size(), 1u);
    EXPECT_EQ(doc.blocks()[0].entities.size(), 2u);
    EXPECT_EQ(doc.entities().size(), 2u);
}

TEST_F(CadDocumentTest, NearlyAlongAPositiveAxisSnapsToItButNotAlongANegativeOne) {
    doc.SetMapping({0, 0, 0, 1.0 / 12.0});
    doc.AddCylinder(0, 0, 0, 0.001, 100, 0, 1, 0, true, true); // up
    doc.AddCylinder(0, 100, 0, 0.001, 0, 0, 1, 0, true, true); // down
    const CadPoint up = doc.blocks()[0].entities[0].extrusion;
    const CadPoint down = doc.blocks()[1].entities[0].extrusion;
    EXPECT_EQ(up, (CadPoint{0, 0, 1}));
    EXPECT_NE(down.x, 0.0);
    EXPECT_NEAR(down.z, -1.0, 1e-6);
}

TEST_F(CadDocumentTest, BadPointsAndLengthlessAxesAreLeftOutAndCounted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    doc.AddLine(nan, 0, 0, 1, 1, 1, 0, 1, false, false);
    doc.AddCylinder(0, inf, 0, 1, 1, 1, 1, 0, true, false);
    doc.AddFace({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 0, false, true); // still in its block
    doc.AddCylinder(5, 5, 5, 5, 5, 5, 1, 0, true, true);
    doc.AddLine(5, 5, 5, 5, 5, 5, 0, 1, false, false);
    doc.AddSphere(0, nan, 0, 1, 6, 12);
    EXPECT_EQ(doc.SkippedBadPoints(), 3);
    EXPECT_EQ(doc.SkippedNoLength(), 2);
    std::size_t kept = 0;
    for (const auto& b : doc.blocks())
        for (const auto& e : b.entities) {
            ++kept;
            for (const auto& p : e.points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            EXPECT_TRUE(std::isfinite(e.extrusion.x) && std::isfinite(e.thickness));
        }
    EXPECT_EQ(kept, 1u);
    doc.ClearScreen();
    EXPECT_EQ(doc.SkippedBadPoints(), 0);
}

TEST_F(CadDocumentTest, BlockNamesStayUniquePast32767) {
    for (int i = 0; i < 32770; ++i)
        doc.AddFace({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 0, true, true);
    EXPECT_EQ(doc.BlockCounter(), 32770);
    EXPECT_EQ(doc.CurrentBlockName(), "Block32770");
    EXPECT_EQ(doc.blocks().back().name, "Block32770");
    EXPECT_EQ(doc.blocks().size(), 32770u);
}

TEST_F(CadDocumentTest, InsertsPlaceTheirBlocksWithScaleAndRotationInTheExtents) {
    const int b = doc.AddBlock("Post", {10, 0, 0});
    CadDocEntity line;
    line.type = CadEntityType::Line;
    line.points = {CadPoint{10, 0, 0}, CadPoint{11, 0, 0}};
    doc.AddToBlock(b, line);
    doc.InsertBlock("Post", {100, 100, 5}, 2.0, 2.0, 90.0);
    const auto ext = doc.Extents();
    ASSERT_TRUE(ext);
    EXPECT_NEAR(ext->x1, 100, 1e-9);
    EXPECT_NEAR(ext->x2, 100, 1e-9);
    EXPECT_NEAR(ext->y1, 100, 1e-9);
    EXPECT_NEAR(ext->y2, 102, 1e-9);
    EXPECT_NEAR(ext->z1, 5, 1e-9);
    // A block that inserts itself ends at the depth limit.
    doc.AddToBlock(b, doc.entities()[0]);
    EXPECT_TRUE(doc.Extents());
    EXPECT_FALSE(CadDocument{}.Extents());
}

} // namespace
} // namespace veltrano
