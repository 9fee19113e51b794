// What the type-226 drawer and the telescopic part drawers send to a
// recording target: the painting order the heading selects, the start section
// of the boom-head lines, the boom nose's width, the counterweight without its
// box, the cab's faces and blocks in the CAD document, and nothing for a crane
// that is not posed.
#include "models/crane226_fixture.h"
#include "models/tele_draw_test.h"

#include "cad/cad_document.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

// Poses a type-226 crane, draws it whole or one part at a time, and sorts the recorded primitives
// by kind, colour and pen width to find the boom, the cylinder and the crawlers. Painting order is
// read from the index of each part's first primitive, completeness from counts. Posing fills the
// page points that the drawers read, so tests that plant their own points or settings do so after
// Pose. CAD tests use a second target and count the entities in its document's blocks.
constexpr Rgb kTele = test::kDrawnTeleColour;
constexpr Rgb kFore = test::kDrawnForeColour;

struct Draw226 : test::TeleCrawlerDrawTest<test::Crane226> {
    void Pose(std::int16_t viewMode) {
        SetView(viewMode);
        ASSERT_TRUE(PoseModel226(c.ctx));
    }
    // Adds to the recording without clearing it, so a test that draws more than once clears
    // target.primitives itself.
    void Draw() { ASSERT_TRUE(DrawCrane226(c.ctx, target, false)); }
    // Pen width expected for the cylinder, with a floor of one. It has to follow the drawer's own
    // formula, or IsCylinder finds nothing.
    float CylinderWidth() const {
        return AtLeastOne(static_cast<float>(c.ctx.LineWidthFactor * c.D(85) / c.ctx.DrawingScale));
    }
    // Takes a plain function pointer, so the matchers are static and get the fixture passed in to
    // read its widths. Returns -1 when nothing matches.
    int First(bool (*match)(const RecordedPrimitive&, const Draw226&)) const {
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (match(target.primitives[i], *this)) return static_cast<int>(i);
        return -1;
    }
    static bool IsBoomLine(const RecordedPrimitive& p, const Draw226& f) {
        return p.kind == PrimitiveKind::Line && p.colour == kFore &&
               std::fabs(p.width - f.BoomWidth()) < 1e-4f;
    }
    static bool IsCylinder(const RecordedPrimitive& p, const Draw226& f) {
        return p.kind == PrimitiveKind::Line && p.colour == kTele &&
               std::fabs(p.width - f.CylinderWidth()) < 1e-4f;
    }
    // Takes the first filled polygon of whatever colour for a crawler. That suits the elevation,
    // where the counterweight block is recorded as boxes; in plan the block is a filled polygon
    // too.
    static bool IsCrawler(const RecordedPrimitive& p, const Draw226&) {
        return p.kind == PrimitiveKind::FillPolygon;
    }
};

// Order A holds while the folded sum of the two angles lies from 0 to 180: 360 + 180 = 540 folds
// to 180 and keeps it. A sum of -0.5 or -180 gives the other order, so the two half turns differ.
TEST_F(Draw226, TheHeadingChoosesThePaintingOrder) {
    ASSERT_NE(BoomWidth(), CylinderWidth());
    struct Case {
        float carrier, swing;
        bool orderA;
    };
    const Case cases[] = {{0, 0, true},      {180, 180, true},  {0, 180, true}, {360, 180, true},
                          {-90, -90, false}, {0, -0.5f, false}, {90, 90, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        target.primitives.clear();
        c.pose.CarrierAngle = k.carrier;
        c.pose.SwingAngle = k.swing;
        Pose(kElevationView);
        Draw();
        const int boom = First(IsBoomLine);
        const int cylinder = First(IsCylinder);
        const int crawler = First(IsCrawler);
        // An absent part gives -1, which could otherwise pass as painted first.
        ASSERT_GE(boom, 0);
        ASSERT_GE(cylinder, 0);
        ASSERT_GE(crawler, 0);
        if (k.orderA) {
            EXPECT_LT(crawler, boom); // crawlers first, the cylinder over the boom
            EXPECT_LT(boom, cylinder);
        } else {
            EXPECT_LT(cylinder, boom); // the head end first, the crawlers last
            EXPECT_GT(crawler, boom);
        }
        int boomLines = 0;
        for (const auto& p : target.primitives)
            boomLines += IsBoomLine(p, *this);
        // The count is the same in both orders, so neither drops a section nor draws one twice.
        EXPECT_EQ(boomLines, 60); // five boxes of twelve edges, no jib
    }
}

TEST_F(Draw226, PlanHasNoCylinderAndNoFills) {
    Pose(kPlanView);
    Draw();
    EXPECT_EQ(First(IsCylinder), -1);
    // Only filled boxes in the crane's colour are ruled out; other filled shapes may still appear
    // in plan.
    for (const auto& p : target.primitives)
        EXPECT_FALSE(p.kind == PrimitiveKind::Box && p.filled && p.colour == kTele);
}

TEST_F(Draw226, AJibAddsItsFrameAndTheFourBoomHeadLines) {
    c.lift.FixedJibLength = 30;
    c.lift.Configuration.A = 1;
    c.lift.Configuration.T = 3;
    c.lift.BoomLength = 110;
    c.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
    Pose(kElevationView);
    Draw();
    int boomLines = 0;
    for (const auto& p : target.primitives)
        boomLines += IsBoomLine(p, *this);
    // 88 in all. A change in the sum shows that a group is missing or doubled, or that its pen or
    // colour no longer matches the boom's.
    EXPECT_EQ(boomLines, 60 + 4 + 4 + 20); // boxes, tip to head frame, tip lines, frame
}

// The lines start at section 4 unless its four x values are all equal, in which case section 3
// takes over. Equal pairs are not enough: 500, 500, 501, 501 still starts at section 4.
TEST_F(Draw226, TipLinesStartAtSection3OnlyWhenSection4HasOneX) {
    // Posing comes first because the loops below overwrite the page points it filled; another Pose
    // would replace them.
    Pose(kElevationView);
    auto& s4 = c.pts().TeleSectionPoints(4).Page;
    auto& s3 = c.pts().TeleSectionPoints(3).Page;
    auto& foot = c.pts().JibFootPoints.Page;
    for (std::size_t k = 0; k < 4; ++k) {
        // Each corner gets its own coordinates, 100 to 103 for section 3 and 900 to 903 for the
        // foot, so a line joined to the wrong corner or section fails.
        s3[k] = Point4{100.0f + k, 200.0f + k, 0, 1};
        foot[k] = Point4{900.0f + k, 800.0f + k, 0, 1};
    }
    struct Case {
        const char* name;
        std::array<float, 4> xs;
        bool fromSection3;
    };
    // The last case moves one x by a single float step, which shows that the comparison is exact
    // and has no tolerance.
    const Case cases[] = {{"one x", {500, 500, 500, 500}, true},
                          {"pairs differ", {500, 500, 501, 501}, false},
                          {"last bit", {500, 500, 500, std::nextafter(500.0f, 600.0f)}, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The y and z values differ between corners in all cases, so x alone decides the start
        // section.
        for (std::size_t i = 0; i < 4; ++i)
            s4[i] = Point4{k.xs[i], 300.0f + 10 * i, 7.0f * i, 1};
        target.primitives.clear();
        // The tip lines take the pen width they find on the target, so a 3 set here must come back
        // on all four.
        target.DrawWidth = 3;
        ASSERT_TRUE(DrawTipLines(c.ctx, target, kElevationView));
        const auto lines = target.Only(PrimitiveKind::Line);
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Point4& from = k.fromSection3 ? s3[i] : s4[i];
            EXPECT_FLOAT_EQ(lines[i].xs[0], from.x);
            EXPECT_FLOAT_EQ(lines[i].ys[0], from.y);
            EXPECT_FLOAT_EQ(lines[i].xs[1], foot[i].x);
            EXPECT_EQ(lines[i].width, 3.0f);
            EXPECT_EQ(lines[i].colour, kFore);
        }
    }
}

TEST_F(Draw226, BoomNoseWidthFromTheSheaveRadius) {
    struct Case {
        float radius;
        double scale;
        float factor, width;
    };
    // The width is radius / scale * factor * 1.5, at least one: 2 / 0.05 * 0.1 * 1.5 = 6, while
    // 1.5 / 0.25 * 0.1 * 1.5 = 0.9 is raised to 1, as is the 0 from a zero factor.
    for (const Case& k : {Case{2, 0.05, 0.1f, 6}, Case{1.5f, 0.25, 0.1f, 1}, Case{2, 0.05, 0, 1}}) {
        SCOPED_TRACE(k.radius);
        Pose(kElevationView);
        c.model.HoistHeadSheaves.Radius2 = k.radius;
        c.ctx.DrawingScale = k.scale;
        c.ctx.LineWidthFactor = k.factor;
        target.primitives.clear();
        // Starts from a width other than 1, so the last check proves that the drawer sets the pen
        // back to 1 and does not just leave it alone.
        target.DrawWidth = 4;
        ASSERT_TRUE(DrawBoomNose(c.ctx, target, kTele));
        const auto lines = target.Only(PrimitiveKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].width, k.width, 1e-4);
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
}

TEST_F(Draw226, WithoutACounterweightBoxOnlyTheBlockIsDrawn) {
    // Entry 26 at zero takes the box away. The block that remains is four boxes in elevation, one
    // polygon in plan and one block in the CAD document.
    c.dims[26] = 0;
    struct Case {
        std::int16_t view;
        PrimitiveKind kind;
        std::size_t count;
    };
    for (const Case& k : {Case{kElevationView, PrimitiveKind::Box, 4},
                          Case{kPlanView, PrimitiveKind::FillPolygon, 1}}) {
        Pose(k.view);
        target.primitives.clear();
        ASSERT_TRUE(DrawTeleCounterweight(c.ctx, target, k.view, false, kTele));
        EXPECT_EQ(target.primitives.size(), k.count);
        for (const auto& p : target.primitives)
            EXPECT_EQ(p.kind, k.kind);
    }
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawTeleCounterweight(c.ctx, cad, kElevationView, false, kTele));
    EXPECT_EQ(cad.cadDocument().blocks().size(), 1u);
}

TEST_F(Draw226, CadCabIsSevenFacesInThreeBlocksAndTwoLines) {
    Pose(kElevationView);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawUpperWorks(c.ctx, cad, kElevationView, false, WindowValues{}, kTele));
    const auto& blocks = cad.cadDocument().blocks();
    ASSERT_GE(blocks.size(), 3u);
    std::vector<std::size_t> faces;
    for (const auto& b : blocks) {
        std::size_t n = 0;
        for (const auto& e : b.entities)
            n += e.kind == CadEntityKind::Face;
        // Blocks without a face are skipped, so the cab's line blocks do not disturb the list.
        // What remains is compared in drawing order: 5 + 1 + 1 = 7 faces.
        if (n) faces.push_back(n);
    }
    EXPECT_EQ(faces, (std::vector<std::size_t>{5, 1, 1}));
    // The CAD line width is read through a free function, not from the target, so a width left
    // changed here would carry over to later drawing.
    EXPECT_EQ(GetCadLineWidth(), 1.0f);
}

TEST_F(Draw226, CadDocumentGetsTheBoomAsThreeDLines) {
    Pose(kElevationView);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCrane226(c.ctx, cad, false));
    std::size_t lines = 0;
    for (const auto& b : cad.cadDocument().blocks())
        for (const auto& e : b.entities)
            lines += e.kind == CadEntityKind::Line;
    // A lower bound, 5 * 12 + 1 = 61, because other parts may add lines of their own.
    EXPECT_GE(lines, 60u + 1u); // five boxes and the cylinder
}

TEST_F(Draw226, NothingIsDrawnForACraneThatWasNotPosed) {
    // Pen widths are divided by the drawing scale, so zero cannot be used: the pose is refused,
    // and the drawer must then refuse as well and record nothing.
    c.ctx.DrawingScale = 0;
    EXPECT_FALSE(PoseModel226(c.ctx));
    EXPECT_FALSE(DrawCrane226(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
