// The site-object drawer on the recording target: what each kind of object
// draws in each view, where the load and the hook go, and what is left out.
#include "cad/cad_document.h"
#include "cranedata/crane_choice.h"
#include "geometry/view_state.h"
#include "scene/canvas_texts.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_state.h"
#include "scene/picture.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "site/scene_order.h"
#include "site/site_draw_parts.h"
#include "site/site_drawer.h"
#include "site/site_list_helpers.h"
#include "site/site_objects.h"
#include "support/open_site_drawing.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace veltrano {
namespace {

SiteObject BoxAt(float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = 100, o.Green = 150, o.Blue = 200;
    return o;
}

struct SiteDrawerFixture : ::testing::Test {
    test::TestEnv env;
    RecordingTarget canvas{TargetKind::Canvas, CanvasOwner::LiftDisplay, 800, 654};
    int hooks = 0;

    void SetUp() override {
        view().DrawingScale = 0.1;
        view().ViewOriginX = 4000, view().ViewOriginY = 1000, view().ViewOriginZ = 3000;
        view().JobsiteRotation = 0;
        sceneServices().DrawHookAndLines = [this](const CraneTypeContext&, DrawingTarget&,
                                                  std::int16_t, Rgb) { ++hooks; };
    }
    // The objects in list order, the crane before all of them (or after).
    void Order(bool craneFirst = true) {
        SceneOrder& o = sceneOrder();
        const std::int32_t nso = siteObjects().NextSiteObject;
        o.SceneDrawOrder.assign(1, 0);
        o.PlanObjectOrder.assign(1, 0);
        for (std::int32_t i = 1; i < nso; ++i) {
            o.SceneDrawOrder.push_back(i);
            o.PlanObjectOrder.push_back(i);
        }
        o.CraneScenePosition = {0, craneFirst ? 1 : nso};
        o.PlanCranePosition = craneFirst ? 1 : nso;
        o.LoadScenePosition = o.HookScenePosition = nso;
        o.PlanLoadPosition = o.PlanHookPosition = nso;
    }
    SiteDrawReport Draw(bool before = false, std::int32_t single = 0, Rgb highlight = 0) {
        Order();
        canvas.BeginTextLayout(); // a new drawing
        SiteDrawRequest r;
        r.target = &canvas;
        r.beforeCrane = before;
        r.keepContents = true;
        r.singleObject = single;
        r.highlightColor = highlight;
        r.craneSlot = 1;
        return DrawOpenProjectSite(r);
    }
    std::vector<RecordedPrimitive> Fills() const { return canvas.Only(PrimitiveKind::FillPolygon); }
};

// ---- preparation ---------------------------------------------------------

TEST_F(SiteDrawerFixture, BoxCornersTurnByTheirAngleThenByTheSite) {
    view().JobsiteRotation = 90;
    SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
    b.Angle = 30;
    PreparedObject p;
    ASSERT_TRUE(PrepareSiteObject(b, KindOf(b.TypeCode), view(), p));
    // Page: x = x / 0.1 + 4000, z = -z / 0.1 + 3000. Corner 3 (10, 20) lies
    // (100, -200) from corner 1; turned 30 about it, then 90 about the origin.
    const double a = 30 * M_PI / 180;
    const double dx = 100 * std::cos(a) + 200 * std::sin(a);
    const double dz = 100 * std::sin(a) - 200 * std::cos(a);
    // Corner 1 (4000, 3000) is the view origin: the site turn leaves it.
    EXPECT_NEAR(p.footprint[0].x, 4000, 1e-3);
    EXPECT_NEAR(p.footprint[0].z, 3000, 1e-3);
    // (dx, dz) turned by 90: (-dz, dx).
    EXPECT_NEAR(p.footprint[2].x, 4000 - dz, 1e-2);
    EXPECT_NEAR(p.footprint[2].z, 3000 + dx, 1e-2);
    EXPECT_NEAR(p.top[2].x, p.footprint[2].x, 1e-2);
    EXPECT_NEAR(p.top[2].y, 1050, 1e-3);
    EXPECT_NEAR(p.bottom[2].y, 1000, 1e-3);
}

TEST_F(SiteDrawerFixture, DamagedRecordsAreLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SiteObject bad = BoxAt(0, 0, 0, 10, 5, 20);
    bad.X2 = nan;
    AddSiteObject(bad);
    SiteObject wide = BoxAt(0, 0, 0, 10, 5, 20);
    wide.OutlineWidth = -3;
    AddSiteObject(wide);
    SiteObject unknown = BoxAt(0, 0, 0, 10, 5, 20);
    unknown.TypeCode = 40;
    AddSiteObject(unknown);
    SiteObject good = BoxAt(0, 0, 0, 10, 5, 20);
    AddSiteObject(good);
    EXPECT_EQ(Draw().objectsDrawn, 1);
    for (const RecordedPrimitive& p : canvas.primitives)
        for (double x : p.xs)
            EXPECT_TRUE(std::isfinite(x));
    // A scale of 0 draws nothing at all.
    canvas.primitives.clear();
    view().DrawingScale = 0;
    EXPECT_EQ(Draw().objectsDrawn, 0);
    EXPECT_TRUE(canvas.primitives.empty());
}

// ---- the load and the hook -----------------------------------------------

TEST_F(SiteDrawerFixture, LoadAndHookComeFromTheCallTheOrderNames) {
    craneChoice().CurrentCraneFile = "sample.cfg";
    craneChoice().CraneTypeCode = 113;
    AddSiteObject(BoxAt(0, 0, 0, 10, 5, 20));
    AddSiteObject(BoxAt(30, 0, 0, 40, 5, 20));
    struct Case {
        std::int16_t viewMode;
        bool loadBefore, hookBefore;
        std::int16_t cranes;
        bool editorHidesCrane;
        std::int32_t single;
        // Whether the before-crane call and the final call draw them.
        bool loadInBefore, loadInAfter, hookInBefore, hookInAfter;
    };
    const Case cases[] = {
        {kElevationView, true, true, 1, false, 0, true, false, true, false},
        {kElevationView, false, false, 1, false, 0, false, true, false, true},
        {kElevationView, true, false, 1, false, 0, true, false, false, true},
        {kElevationView, true, true, 2, false, 0, false, false, false, false},
        {kElevationView, true, true, 1, true, 0, false, false, false, false},
        {kElevationView, true, true, 1, false, 1, false, false, false, false},
        // In plan the load goes before the crane and the hook after it.
        {kPlanView, false, true, 1, false, 0, true, false, false, true},
        {kPlanView, true, true, 2, false, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        view().ViewMode = c.viewMode;
        scene().CraneCount = c.cranes;
        scene().EditorShowsCrane = !c.editorHidesCrane;
        RecordingTarget editor{TargetKind::Canvas, CanvasOwner::DrawJobsite, 800, 654};
        Order(false);
        sceneOrder().LoadBeforeCrane = c.loadBefore ? -1 : 0;
        sceneOrder().HookBeforeCrane = c.hookBefore ? -1 : 0;
        SiteDrawRequest r;
        r.target = c.editorHidesCrane ? &editor : &canvas;
        r.keepContents = true;
        r.singleObject = c.single;
        r.craneSlot = 1;
        r.beforeCrane = true;
        const SiteDrawReport before = DrawOpenProjectSite(r);
        r.beforeCrane = false;
        const SiteDrawReport after = DrawOpenProjectSite(r);
        EXPECT_EQ(before.loadAtSlot != 0, c.loadInBefore);
        EXPECT_EQ(after.loadAtSlot != 0, c.loadInAfter);
        EXPECT_EQ(before.hookAtSlot != 0, c.hookInBefore);
        EXPECT_EQ(after.hookAtSlot != 0, c.hookInAfter);
    }
}

TEST_F(SiteDrawerFixture, InPlanASkippedRiggedPartKeepsTheLoadAtItsSlot) {
    craneChoice().CurrentCraneFile = "sample.cfg";
    craneChoice().CraneTypeCode = 113;
    view().ViewMode = kPlanView;
    SiteObject part = BoxAt(0, 0, 0, 10, 5, 20);
    part.Role = kRiggedLoadPart;
    AddSiteObject(BoxAt(30, 0, 0, 40, 5, 20));
    AddSiteObject(part);
    Order(false);
    sceneOrder().PlanLoadPosition = 2; // the rigged part's slot
    sceneOrder().PlanCranePosition = 3;
    SiteDrawRequest r{&canvas, true, false, true, 0, 0, 1};
    const SiteDrawReport rep = DrawOpenProjectSite(r);
    EXPECT_EQ(rep.loadAtSlot, 2);
    EXPECT_EQ(rep.objectsDrawn, 1);
}

// ---- boxes -----------------------------------------------------------------

TEST_F(SiteDrawerFixture, BoxFacesFollowTheViewedAngle) {
    // Which faces a box shows, by their first two corners' page x at
    // rotation 0 (x1 = 4000, x2 = 4100): the horizontal face first.
    struct Case {
        float angle, tilt;
        int faces;
    };
    const Case cases[] = {{0, 0, 3},       {89.99f, 0, 3}, {90, 0, 3}, {180, 0, 3},
                          {180.01f, 0, 3}, {270, 0, 3},    {0, -5, 3}, {180.01f, -5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ResetSiteObjectsState();
        canvas.primitives.clear();
        SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
        b.Angle = c.angle;
        b.Tilt = c.tilt;
        AddSiteObject(b);
        Draw();
        EXPECT_EQ(static_cast<int>(Fills().size()), c.faces);
    }
    // The horizontal face: the top while the box is seen from its first
    // half-turn and not tilted down, else the bottom. Top and bottom differ
    // in height only; a tilt of -5 lifts corner 2 of the bottom above the
    // top's height at corner 1.
    auto firstFaceIsTop = [&](float angle, float tilt) {
        ResetSiteObjectsState();
        canvas.primitives.clear();
        SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
        b.Angle = angle;
        b.Tilt = tilt;
        AddSiteObject(b);
        PreparedObject p;
        PrepareSiteObject(b, KindOf(b.TypeCode), view(), p);
        Draw();
        const RecordedPrimitive f = Fills().front();
        const double y = canvas.ToPixelY(p.top[0].y);
        return std::fabs(f.ys[0] - std::round(y)) <= 1;
    };
    EXPECT_TRUE(firstFaceIsTop(0, 0));
    EXPECT_TRUE(firstFaceIsTop(180, 0));
    EXPECT_FALSE(firstFaceIsTop(180.01f, 0));
    EXPECT_FALSE(firstFaceIsTop(270, 0));
    EXPECT_FALSE(firstFaceIsTop(0, -5));
    EXPECT_TRUE(firstFaceIsTop(270, -5));
}

TEST_F(SiteDrawerFixture, APicturedSideSeenSquareOnHasNoEdges) {
    auto pic = std::make_shared<Picture>();
    pic->width = 4, pic->height = 2, pic->pixels.assign(8, 0xFF00FF00u);
    for (float angle : {0.0f, 0.5f}) {
        SCOPED_TRACE(angle);
        ResetSiteObjectsState();
        canvas.primitives.clear();
        SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
        b.Angle = angle;
        b.ImageFileRight = "right.png";
        b.ImageRight = pic;
        AddSiteObject(b);
        Draw();
        const auto lines = canvas.Only(PrimitiveKind::Line);
        EXPECT_EQ(lines.empty(), angle == 0.0f);
        const auto pictures = canvas.Only(PrimitiveKind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        if (angle == 0.0f) {
            // Face 3-4 from T4 (x1, top, z2) to B3 (x2, bottom, z2): it hangs
            // from the top edge.
            EXPECT_NEAR(pictures[0].xs[0], 4000, 1e-3);
            EXPECT_NEAR(pictures[0].xs[1], 4100, 1e-3);
            EXPECT_NEAR(pictures[0].ys[0], 1050, 1e-3);
            EXPECT_NEAR(pictures[0].ys[1], 1000, 1e-3);
            EXPECT_FALSE(pictures[0].keepScale);
        }
    }
    // A named picture that did not load leaves the face plain.
    ResetSiteObjectsState();
    canvas.primitives.clear();
    SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
    b.ImageFileRight = "missing.png";
    AddSiteObject(b);
    EXPECT_EQ(Draw().objectsDrawn, 1);
    EXPECT_TRUE(canvas.Only(PrimitiveKind::Picture).empty());
    EXPECT_EQ(Fills().size(), 3u);
}

TEST_F(SiteDrawerFixture, HighlightAndSelectionEdgeTheBox) {
    SiteObject b = BoxAt(0, 0, 0, 10, 5, 20);
    AddSiteObject(b);
    Draw(false, 1, RgbColor(0, 200, 0));
    EXPECT_TRUE(Fills().empty()); // unfilled
    for (const RecordedPrimitive& l : canvas.Only(PrimitiveKind::Line)) {
        EXPECT_EQ(l.colour, RgbColor(0, 200, 0));
        EXPECT_EQ(l.width, 2);
    }
    canvas.primitives.clear();
    siteObjects().at(1).Selected = -1;
    Draw(false, 1, RgbColor(0, 200, 0));
    for (const RecordedPrimitive& l : canvas.Only(PrimitiveKind::Line))
        EXPECT_EQ(l.colour, kSelectionColor);
}

TEST_F(SiteDrawerFixture, DrawStylesWireTheFacesAndBlackenThem) {
    AddSiteObject(BoxAt(0, 0, 0, 10, 5, 20));
    for (std::int16_t style : {1, 2}) {
        canvas.primitives.clear();
        view().SiteDrawStyle = style;
        Draw();
        EXPECT_TRUE(Fills().empty());
        const Rgb want = style == 1 ? RgbColor(100, 150, 200) : 0;
        for (const RecordedPrimitive& l : canvas.Only(PrimitiveKind::Line))
            EXPECT_EQ(l.colour, want);
    }
}

TEST_F(SiteDrawerFixture, TheCadViewGetsOneBlockPerSolidAndNoCanvasTexts) {
    RecordingTarget cad{TargetKind::Cad, CanvasOwner::Other, 800, 654};
    AddSiteObject(BoxAt(0, 0, 0, 10, 5, 20));
    SiteObject cyl = BoxAt(20, 0, 0, 30, 10, 10);
    cyl.TypeCode = sitetype::YCylinder;
    AddSiteObject(cyl);
    SiteObject line = BoxAt(0, 0, 0, 10, 10, 10);
    line.TypeCode = 6;
    AddSiteObject(line);
    SiteObject label = BoxAt(0, 0, 250, 10, 5, 250);
    label.TypeCode = sitetype::TextLabel;
    label.Text = "north";
    AddSiteObject(label);
    SiteObject wedge = BoxAt(0, 0, 0, 10, 5, 20);
    wedge.TypeCode = sitetype::Wedge;
    AddSiteObject(wedge);
    Order();
    SiteDrawRequest r{&cad, false, false, true, 0, 0, 1};
    DrawOpenProjectSite(r);
    const CadRecording& doc = cad.cadDocument();
    int faces = 0, cylinders = 0, lines = 0;
    for (const CadBlock& b : doc.blocks())
        for (const CadEntity& e : b.entities) {
            faces += e.kind == CadEntityKind::Face;
            cylinders += e.kind == CadEntityKind::Cylinder;
            lines += e.kind == CadEntityKind::Line;
        }
    // A solid box one six-face block, a cylinder one cylinder, a line one
    // line, the wedge its base, its upright side, its slope and its two
    // ends; the label no text on the canvas (the drawing's own text).
    EXPECT_EQ(faces, 6 + 5);
    EXPECT_EQ(cylinders, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(cad.Only(PrimitiveKind::Text).empty());
}

// ---- wedges and pyramids ---------------------------------------------------

TEST_F(SiteDrawerFixture, OnlyFlipOneTurnsAWedgeOver) {
    auto uprightFrames = [&](std::int16_t flip) {
        ResetSiteObjectsState();
        canvas.primitives.clear();
        SiteObject w = BoxAt(0, 0, 0, 10, 5, 20);
        w.TypeCode = sitetype::Wedge;
        w.WedgeFlip = flip;
        AddSiteObject(w);
        Draw();
        return canvas.Only(PrimitiveKind::Box).size();
    };
    // At angle 0 an unflipped wedge shows its end triangle and its upright
    // face (one filled rectangle); a flipped one its slope and triangle.
    EXPECT_EQ(uprightFrames(0), 1u);
    EXPECT_EQ(uprightFrames(2), 1u);
    EXPECT_EQ(uprightFrames(-1), 1u);
    EXPECT_EQ(uprightFrames(1), 0u);
}

TEST_F(SiteDrawerFixture, APyramidInPlanShowsItsDiagonalsInBlack) {
    view().ViewMode = kPlanView;
    SiteObject p = BoxAt(0, 0, 0, 10, 5, 20);
    p.TypeCode = sitetype::Pyramid;
    p.TransparentPlan = -1;
    AddSiteObject(p);
    Draw();
    const auto lines = canvas.Only(PrimitiveKind::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].colour, 0);
    EXPECT_EQ(lines.back().colour, 0);
    EXPECT_NEAR(lines.back().xs[0], 4100, 1e-3); // FC2 to FC4
}

// ---- dimensions --------------------------------------------------------------

struct DimensionCase {
    std::int16_t gapWidth = 2, gapStart = 50, centre = 50;
    float arrow = 0;
    std::string caption = "10'";
};

TEST_F(SiteDrawerFixture, DimensionLinesBreakForTheirCaption) {
    auto draw = [&](const DimensionCase& d) {
        ResetSiteObjectsState();
        canvas.primitives.clear();
        SiteObject o = BoxAt(0, 0, 250, 100, 4, 250);
        o.TypeCode = sitetype::XDimensionElevation;
        o.GapWidthOrTextLeft = d.gapWidth;
        o.GapStart = d.gapStart;
        o.CenterLine = d.centre;
        o.ArrowLength = d.arrow;
        o.Text = d.caption;
        o.OutlineWidth = 1;
        AddSiteObject(o);
        Draw();
        return canvas.Only(PrimitiveKind::Line);
    };
    // Two extension lines, the near piece and the far piece.
    EXPECT_EQ(draw({}).size(), 4u);
    // Gap width 0: the whole line as well.
    EXPECT_EQ(draw({0}).size(), 4u);
    // A gap past the far end: no far piece.
    EXPECT_EQ(draw({2, 95}).size(), 3u);
    // An empty caption keeps a gap of 20 units per step.
    const auto empty = draw({2, 50, 50, 0, ""});
    ASSERT_EQ(empty.size(), 4u);
    EXPECT_NEAR(empty[3].xs[0] - empty[2].xs[1], 40, 1e-3);
    // Arrows: four more lines; none for 0 or less.
    EXPECT_EQ(draw({2, 50, 50, 1}).size(), 8u);
    EXPECT_EQ(draw({2, 50, 50, -1}).size(), 4u);
    // Gap start 0: the near piece has no length.
    const auto atStart = draw({2, 0});
    EXPECT_EQ(atStart[2].xs[0], atStart[2].xs[1]);
    // Centre line 0 and 100: on the box edges.
    EXPECT_NEAR(draw({2, 50, 0})[2].ys[0], 1000, 1e-3);
    EXPECT_NEAR(draw({2, 50, 100})[2].ys[0], 1040, 1e-3);
}

TEST_F(SiteDrawerFixture, APrintedCaptionCrossingThePageEdgeIsLeftOut) {
    RecordingTarget printer{TargetKind::Printer, CanvasOwner::Other, 800, 654};
    SiteObject o = BoxAt(0, 0, 250, 40, 4, 250);
    o.TypeCode = sitetype::XDimensionElevation;
    o.Text = "40'";
    o.GapStart = 50;
    o.GapWidthOrTextLeft = 1;
    AddSiteObject(o);
    SiteObject far = o;
    far.X1 = 2000, far.X2 = 2040; // well past the page's right edge
    AddSiteObject(far);
    Order();
    SiteDrawRequest r{&printer, false, true, true, 0, 0, 1};
    DrawOpenProjectSite(r);
    EXPECT_EQ(printer.Only(PrimitiveKind::Text).size(), 1u);
    EXPECT_EQ(printer.Only(PrimitiveKind::Line).size(), 8u);
}

// ---- labels ------------------------------------------------------------------

TEST_F(SiteDrawerFixture, LabelsShowInTheirViewAtTheirRotation) {
    SiteObject label = BoxAt(0, 0, 250, 10, 5, 250);
    label.TypeCode = sitetype::TextLabel;
    label.Text = "gate";
    label.MadeAtRotation = 330;
    AddSiteObject(label);
    auto texts = [&] {
        canvas.primitives.clear();
        Draw();
        return canvas.Only(PrimitiveKind::Text).size();
    };
    view().JobsiteRotation = 330;
    EXPECT_EQ(texts(), 1u);
    view().JobsiteRotation = -30; // the same rotation
    EXPECT_EQ(texts(), 1u);
    view().JobsiteRotation = 90;
    EXPECT_EQ(texts(), 0u);
    siteObjects().at(1).ShowAtAllAngles = -1;
    EXPECT_EQ(texts(), 1u);
    // Never in plan; not with labels off; not on the rotation preview.
    view().ViewMode = kPlanView;
    EXPECT_EQ(texts(), 0u);
    view().ViewMode = kElevationView;
    siteObjects().ShowTextLabels = false;
    EXPECT_EQ(texts(), 0u);
    siteObjects().ShowTextLabels = true;
    RecordingTarget preview{TargetKind::Canvas, CanvasOwner::RotateJobsite, 800, 654};
    Order();
    SiteDrawRequest r{&preview, false, false, true, 0, 0, 1};
    DrawOpenProjectSite(r);
    EXPECT_TRUE(preview.Only(PrimitiveKind::Text).empty());
}

TEST_F(SiteDrawerFixture, ASelectedLabelIsFramedLevelOrWrittenRedTurned) {
    SiteObject label = BoxAt(0, 0, 250, 10, 5, 250);
    label.TypeCode = sitetype::TextLabel;
    label.Text = "gate";
    label.Selected = -1;
    AddSiteObject(label);
    Draw();
    EXPECT_EQ(canvas.Only(PrimitiveKind::Box).size(), 1u);
    siteObjects().at(1).Tilt = 15;
    canvas.primitives.clear();
    Draw();
    EXPECT_TRUE(canvas.Only(PrimitiveKind::Box).empty());
    // The recording target's text colour is its ForeColor when written.
    const auto texts = canvas.Only(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colour, kSelectionColor);
}

// A Letter landscape page printable over 10.5 by 8 inches.
class LetterLandscape : public PrinterPort {
public:
    std::optional<PrinterPage> DefaultPrinterPage() override {
        PrinterPage p;
        p.pixelWidth = 12600;
        p.pixelHeight = 9600;
        p.orientation = 2;
        p.widthTwips = 10.5 * 1440;
        p.heightTwips = 8 * 1440;
        return p;
    }
};

TEST_F(SiteDrawerFixture, ALongLabelBreaksIntoTheSameLinesOnScreenAndOnThePage) {
    // 405 characters: 45 words of eight letters and a blank.
    std::string text;
    for (int k = 0; k < 45; ++k)
        text += std::string(k == 0 ? "" : " ") + "word" + std::to_string(1000 + k);
    text += std::string(405 - text.size(), 'x');
    ASSERT_EQ(text.size(), 405u);
    LetterLandscape letter;
    struct Case {
        const char* name;
        PrinterPort* port;
    };
    for (const Case& page : {Case{"no printer", nullptr}, Case{"Letter landscape", &letter}}) {
        SCOPED_TRACE(page.name);
        SetPrinterPort(page.port);
        RecordingTarget printer{TargetKind::Printer, CanvasOwner::Other, 800, 654};
        std::vector<std::vector<RecordedPrimitive>> written;
        for (RecordingTarget* t : {&canvas, &printer}) {
            SCOPED_TRACE(t == &canvas ? "canvas" : "page");
            ClearSiteObjects();
            siteObjects().ShowTextLabels = true;
            // High on the canvas, with room below it.
            SiteObject label = BoxAt(0, 400, 250, 10, 405, 250);
            label.TypeCode = sitetype::TextLabel;
            label.Text = text;
            AddSiteObject(label);
            label.Text = "gate"; // short, at the same place: one line
            AddSiteObject(label);
            Order();
            t->primitives.clear();
            t->BeginTextLayout();
            SiteDrawRequest r{t, false, t == &printer, true, 0, 0, 1};
            DrawOpenProjectSite(r);
            written.push_back(t->Only(PrimitiveKind::Text));
            const auto& texts = written.back();
            ASSERT_GE(texts.size(), 3u);
            // One line below the other, all of the text written once, in order.
            std::string joined;
            for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
                if (k > 0) {
                    EXPECT_LT(texts[k].ys[0], texts[k - 1].ys[0]);
                }
                joined += (k ? " " : "") + texts[k].text;
            }
            EXPECT_EQ(joined, text);
            // The label written after it at the same place goes above or
            // below it, clear of its lines (13 pixels of 10 units high).
            EXPECT_EQ(texts.back().text, "gate");
            const double gate = texts.back().ys[0], lineHeight = 130;
            EXPECT_TRUE(gate - lineHeight >= texts.front().ys[0] - 1e-6 ||
                        gate <= texts[texts.size() - 2].ys[0] - lineHeight + 1e-6)
                << gate;
        }
        // The page writes the lines the canvas writes.
        ASSERT_EQ(written[0].size(), written[1].size());
        for (std::size_t k = 0; k < written[0].size(); ++k)
            EXPECT_EQ(written[0][k].text, written[1][k].text) << k;
        if (page.port) {
            // Each line is no wider than the page's frame less 30 units on
            // either side (10.5 in less 120 of 8583.75 units) at the page's
            // size of the 8 pt info-box font: 1.7 x 8 points, and the
            // recording's cells are those of an 8 point font (6 pixels of 20
            // a point in 15 twips).
            const double frameInches = 10.5 * (8583.75 - 120) / 8583.75;
            for (std::size_t k = 0; k + 1 < written[1].size(); ++k) {
                const double ems = written[1][k].text.size() * 6 / (8 * 20.0 / 15);
                EXPECT_LE(ems * 1.7 * 8 / 72, frameInches) << k;
            }
        }
    }
    SetPrinterPort(nullptr);
}

TEST(CanvasTexts, AWordWiderThanTheLineIsCutAtACharacterBoundary) {
    RecordingTarget t{TargetKind::Canvas, CanvasOwner::LiftDisplay, 800, 654};
    t.Scale(0, 6540, 8000, 0);
    // Ten pixels (100 units) a byte: 550 units hold five bytes, two of the
    // two-byte letters and never half of one.
    t.charWidth = 10;
    const std::string e = "\xc3\xa9";
    const std::vector<std::string> lines = WrapTextToWidth(t, "ab " + e + e + e + e + " cd", 550);
    const std::vector<std::string> want = {"ab", e + e, e + e, "cd"};
    EXPECT_EQ(lines, want);
    EXPECT_EQ(WrapTextToWidth(t, "short", 0), std::vector<std::string>{"short"});
}

// ---- lines and cylinders -------------------------------------------------------

TEST_F(SiteDrawerFixture, OnlyLineCodesSixToNineAreDrawn) {
    for (std::int16_t code = 6; code <= 25; ++code) {
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            ResetSiteObjectsState();
            canvas.primitives.clear();
            view().ViewMode = mode;
            SiteObject l = BoxAt(0, 0, 0, 10, 10, 10);
            l.TypeCode = code;
            AddSiteObject(l);
            Draw();
            EXPECT_EQ(canvas.Only(PrimitiveKind::StyledSegment).size(), code <= 9 ? 1u : 0u)
                << code;
        }
    }
}

TEST_F(SiteDrawerFixture, AnUprightCylinderInPlanIsAnEllipse) {
    view().ViewMode = kPlanView;
    SiteObject c = BoxAt(0, 0, 0, 10, 20, 10);
    c.TypeCode = sitetype::YCylinder;
    AddSiteObject(c);
    Draw();
    // Two end ellipses of 37 points, the band between them has no area.
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].xs.size(), 37u);
}

TEST_F(SiteDrawerFixture, TheSetupMeasureFollowsTheCurrentCrane) {
    SiteObject d = BoxAt(0, 0, 250, 0, 4, 250);
    d.TypeCode = sitetype::XDimensionElevation;
    d.Role = kGeneratedDimension;
    AddSiteObject(d);
    for (float x : {-20.0f, 0.0f, 35.0f}) {
        UpdateSetupDimensions(siteObjects(), x);
        const SiteObject& o = siteObjects().at(1);
        EXPECT_EQ(o.X1, std::min(x, 0.0f));
        EXPECT_EQ(o.X2, std::max(x, 0.0f));
        EXPECT_FALSE(o.Text.empty());
    }
}

// ---- list helpers --------------------------------------------------------------

TEST(SiteListHelpers, NextGroupNumberIsNeverBelowOne) {
    test::TestEnv env;
    EXPECT_EQ(NextGroupNumber(siteObjects()), 1);
    for (std::int16_t g : {0, 3, 1}) {
        SiteObject o;
        o.TypeCode = sitetype::Box;
        o.GroupNumber = g;
        AddSiteObject(o);
    }
    EXPECT_EQ(NextGroupNumber(siteObjects()), 4);
    ResetSiteObjectsState();
    SiteObject loose;
    loose.TypeCode = sitetype::Box;
    AddSiteObject(loose);
    EXPECT_EQ(NextGroupNumber(siteObjects()), 1);
}

TEST(SiteListHelpers, FrameRectDrawsFourBlackEdgesAndPutsTheWidthBack) {
    RecordingTarget t;
    t.DrawWidth = 4;
    DrawFrameRect(&t, 0, 0, 10, 10, 0);
    EXPECT_TRUE(t.primitives.empty());
    EXPECT_EQ(t.DrawWidth, 4);
    DrawFrameRect(&t, 0, 0, 10, 10, 3);
    ASSERT_EQ(t.primitives.size(), 4u);
    EXPECT_EQ(t.primitives[0].width, 3);
    EXPECT_EQ(t.DrawWidth, 1);
}

TEST(SiteListHelpers, TheRubberBandHangsFromItsUpperEdge) {
    CShapeClass s;
    s.left = 10, s.top = 100, s.Width = 20, s.height = 40;
    EXPECT_EQ(s.show(false).top, 140);
    EXPECT_EQ(s.show(false).height, 40);
    s.height = -40;
    EXPECT_EQ(s.show(false).top, 100);
    EXPECT_EQ(s.show(false).height, 40);
    EXPECT_FALSE(s.show(true).visible);
}

TEST(SiteListHelpers, ABackupWithoutAWriterIsNoSuccess) {
    test::TestEnv env;
    SetJobSiteWriter({});
    EXPECT_FALSE(BackupJobsite().ok());
    std::filesystem::path written;
    SetJobSiteWriter([&](const std::filesystem::path& p, std::int16_t kind, bool specs) {
        written = p;
        EXPECT_EQ(kind, 1);
        EXPECT_FALSE(specs);
        return Status{};
    });
    EXPECT_TRUE(BackupJobsite().ok());
    EXPECT_EQ(written.filename(), "last_jobsite_backup.job");
    SetJobSiteWriter({});
}

} // namespace
} // namespace veltrano
