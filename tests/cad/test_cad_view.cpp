// The software 3-D view: projection, zoom, pan, orbit, the three render
// modes as a back-to-front list, hit tests and window selection.
#include "cad/cad_document.h"
#include "cad/cad_palette.h"
#include "cad/cad_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A cube of 120 inches at the origin, as one block of six faces.
void AddCube(CadDocument& doc, double x, double y, double z, double size, std::int16_t colour) {
    const std::string name = "Cube" + std::to_string(doc.blocks().size());
    const int b = doc.AddBlock(name, {});
    auto face = [&](CadPoint a, CadPoint c, CadPoint d, CadPoint e) {
        CadDocEntity f;
        f.type = CadEntityType::Face;
        f.penColor = colour;
        f.points = {a, c, d, e};
        doc.AddToBlock(b, f);
    };
    const double X = x + size, Y = y + size, Z = z + size;
    face({x, y, z}, {X, y, z}, {X, Y, z}, {x, Y, z});
    face({x, y, Z}, {X, y, Z}, {X, Y, Z}, {x, Y, Z});
    face({x, y, z}, {X, y, z}, {X, y, Z}, {x, y, Z});
    face({X, y, z}, {X, Y, z}, {X, Y, Z}, {X, y, Z});
    face({X, Y, z}, {x, Y, z}, {x, Y, Z}, {X, Y, Z});
    face({x, Y, z}, {x, y, z}, {x, y, Z}, {x, Y, Z});
    doc.InsertBlock(name, {});
}

struct CadViewTest : ::testing::Test {
    CadDocument doc;
    CadView view;
    CadViewTest() {
        view.SetViewport(800, 600);
        view.SetBackground(RgbColor(255, 255, 255));
    }
    bool AllInside(const CadFrame& f) {
        return std::all_of(f.points.begin(), f.points.end(), [&](const CadScreenPoint& p) {
            return p.x >= 0 && p.x <= f.width && p.y >= 0 && p.y <= f.height;
        });
    }
};

TEST_F(CadViewTest, AnEmptyDrawingZoomsToADefaultViewAboutTheOrigin) {
    view.Zoom(doc, 'E', 0);
    EXPECT_DOUBLE_EQ(view.scale(), 600.0 / 1200.0);
    const CadScreenPoint o = view.Project({0, 0, 0});
    EXPECT_FLOAT_EQ(o.x, 400);
    EXPECT_FLOAT_EQ(o.y, 300);
    EXPECT_TRUE(view.Render(doc).items.empty());
}

TEST_F(CadViewTest, FittingShowsTheWholeDrawingWhateverTheAngles) {
    AddCube(doc, 1000, -500, 0, 120, 1);
    AddCube(doc, -3000, 2000, 600, 60, 3);
    for (const auto& angles : {std::array<float, 3>{60, 0, 20}, std::array<float, 3>{0, 0, 0},
                               std::array<float, 3>{90, 0, 135}}) {
        SCOPED_TRACE(angles[2]);
        view.SetViewAngles(angles);
        view.Zoom(doc, 'A', 0);
        const CadFrame& f = view.Render(doc);
        ASSERT_EQ(f.items.size(), 12u);
        EXPECT_TRUE(AllInside(f));
        // And fills it: the drawing spans most of one side.
        float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
        for (const auto& p : f.points)
            x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y),
            y2 = std::max(y2, p.y);
        EXPECT_TRUE(x2 - x1 > 0.9 * 800 || y2 - y1 > 0.9 * 600);
    }
}

TEST_F(CadViewTest, ThePlanLooksDownWithXRightAndYUp) {
    view.SetViewAngles({0, 0, 0});
    const CadScreenPoint o = view.Project({0, 0, 0});
    const CadScreenPoint x = view.Project({10, 0, 0});
    const CadScreenPoint y = view.Project({0, 10, 0});
    float dz = 0;
    view.Project({0, 0, 10}, &dz);
    EXPECT_GT(x.x, o.x);
    EXPECT_FLOAT_EQ(x.y, o.y);
    EXPECT_LT(y.y, o.y);
    EXPECT_GT(dz, 0.0f); // up is towards the viewer
    // At load the view looks down from 30 degrees above the horizon: up is
    // up on the screen.
    view.SetViewAngles({60, 0, 20});
    EXPECT_LT(view.Project({0, 0, 10}).y, view.Project({0, 0, 0}).y);
}

TEST_F(CadViewTest, ZoomInThenOutKeepsTheScaleAndPanFollowsTheMouse) {
    AddCube(doc, 0, 0, 0, 120, 1);
    view.Zoom(doc, 'E', 0);
    const double s = view.scale();
    view.Zoom(doc, 'S', 1.0 / 0.7);
    EXPECT_NEAR(view.scale(), s / 0.7, 1e-12);
    view.Zoom(doc, 'S', 0.7);
    EXPECT_DOUBLE_EQ(view.scale(), s);

    const CadScreenPoint before = view.Project({60, 60, 60});
    view.Pan(25, -40);
    const CadScreenPoint after = view.Project({60, 60, 60});
    EXPECT_NEAR(after.x - before.x, 25, 1e-3);
    EXPECT_NEAR(after.y - before.y, -40, 1e-3);
}

TEST_F(CadViewTest, TheWheelZoomKeepsThePointUnderTheCursor) {
    AddCube(doc, 0, 0, 0, 120, 1);
    view.Zoom(doc, 'E', 0);
    const CadPoint corner{120, 0, 0};
    const CadScreenPoint at = view.Project(corner);
    for (double f : {1.0 / 0.7, 0.7, 1.0 / 0.7 / 0.7}) {
        SCOPED_TRACE(f);
        const double s = view.scale();
        view.ZoomAbout(f, at.x, at.y);
        EXPECT_NEAR(view.scale(), s * f, 1e-9);
        const CadScreenPoint now = view.Project(corner);
        EXPECT_NEAR(now.x, at.x, 1e-3);
        EXPECT_NEAR(now.y, at.y, 1e-3);
    }
}

TEST_F(CadViewTest, TheFirstPictureCanFitTheCraneAloneOnALargeSite) {
    AddCube(doc, 0, 0, 0, 1200, 1);
    // A crane part as the scene drawer leaves it: a named face in a block of
    // its own, inserted into model space.
    CadDocEntity crane;
    crane.type = CadEntityType::Face;
    crane.penColor = 2;
    crane.name = kCraneObjectName;
    crane.points = {CadPoint{300, 300, 1200}, CadPoint{420, 300, 1200}, CadPoint{420, 420, 1260},
                    CadPoint{300, 420, 1260}};
    doc.AddToBlock(doc.AddBlock("CranePart", {}), crane);
    doc.InsertBlock("CranePart", {});
    view.Zoom(doc, 'A', 0);
    const double whole = view.scale();
    EXPECT_TRUE(view.ZoomOnNamed(doc, kCraneObjectName));
    EXPECT_GT(view.scale(), 3 * whole);
    for (const CadPoint& p : crane.points) {
        const CadScreenPoint at = view.Project(p);
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x, 800);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y, 600);
    }
    // Without crane parts the whole drawing is fitted.
    EXPECT_FALSE(view.ZoomOnNamed(doc, "NO_SUCH_NAME"));
    EXPECT_DOUBLE_EQ(view.scale(), whole);
}

// A face of that name, in a block of its own inserted into model space, as
// the scene drawer leaves each part.
void AddNamedFace(CadDocument& doc, const std::string& name,
                  const std::array<CadPoint, 4>& corners) {
    CadDocEntity f;
    f.type = CadEntityType::Face;
    f.penColor = 2;
    f.name = name;
    f.points = corners;
    const std::string block = "Part" + std::to_string(doc.blocks().size());
    doc.AddToBlock(doc.AddBlock(block, {}), f);
    doc.InsertBlock(block, {});
}

TEST_F(CadViewTest, TheSceneOpensOnTheCraneWithTheSiteAboutItAndTheSlabAside) {
    // A slab of 1,000 ft square, the crane 20 ft across and 40 ft high
    // 200 ft off its middle, a site object 60 ft beside the crane.
    AddNamedFace(doc, kGroundSlabName,
                 {CadPoint{-6000, -6000, 0}, CadPoint{6000, -6000, 0}, CadPoint{6000, 6000, 0},
                  CadPoint{-6000, 6000, 0}});
    AddNamedFace(doc, kCraneObjectName,
                 {CadPoint{2400, 0, 0}, CadPoint{2640, 0, 0}, CadPoint{2640, 0, 480},
                  CadPoint{2400, 0, 480}});
    AddCube(doc, 3240, -60, 0, 120, 3);
    view.Zoom(doc, 'A', 0);
    const double whole = view.scale();
    view.ZoomOnScene(doc);
    EXPECT_GT(view.scale(), 5 * whole);
    // The crane's middle at the picture's middle.
    const CadScreenPoint c = view.Project({2520, 0, 240});
    EXPECT_NEAR(c.x, 400, 0.5);
    EXPECT_NEAR(c.y, 300, 0.5);
    // The site object in sight, all of it.
    for (double x : {3240.0, 3360.0})
        for (double y : {-60.0, 60.0})
            for (double z : {0.0, 120.0}) {
                const CadScreenPoint p = view.Project({x, y, z});
                EXPECT_TRUE(p.x >= 0 && p.x <= 800 && p.y >= 0 && p.y <= 600) << x << " " << z;
            }
    // The site object is drawn over the slab wherever it stands: the slab
    // comes first in the frame, whatever the depth of its middle.
    {
        const CadFrame& f = view.Render(doc);
        bool slabDone = false;
        for (const CadViewItem& it : f.items) {
            if (!it.ground) slabDone = true;
            EXPECT_FALSE(it.ground && slabDone);
        }
        EXPECT_TRUE(f.items.front().ground);
    }
    // "+" keeps the crane where it is.
    view.Zoom(doc, 'S', 1.0 / 0.7);
    const CadScreenPoint after = view.Project({2520, 0, 240});
    EXPECT_NEAR(after.x, 400, 0.5);
    EXPECT_NEAR(after.y, 300, 0.5);

    // No crane: what is not slab is fitted; the slab alone shows whole.
    CadDocument siteOnly;
    AddNamedFace(siteOnly, kGroundSlabName,
                 {CadPoint{-6000, -6000, 0}, CadPoint{6000, -6000, 0}, CadPoint{6000, 6000, 0},
                  CadPoint{-6000, 6000, 0}});
    AddCube(siteOnly, 3240, -60, 0, 120, 3);
    view.ZoomOnScene(siteOnly);
    EXPECT_GT(view.scale(), 5 * whole);
    const CadScreenPoint m = view.Project({3300, 0, 60});
    EXPECT_NEAR(m.x, 400, 1.0);
    CadDocument slabOnly;
    AddNamedFace(slabOnly, kGroundSlabName,
                 {CadPoint{-6000, -6000, 0}, CadPoint{6000, -6000, 0}, CadPoint{6000, 6000, 0},
                  CadPoint{-6000, 6000, 0}});
    view.ZoomOnScene(slabOnly);
    EXPECT_TRUE(AllInside(view.Render(slabOnly)));
}

TEST_F(CadViewTest, OrbitKeepsTheEyeAboveTheGround) {
    AddCube(doc, 0, 0, 0, 120, 1);
    view.Zoom(doc, 'E', 0);
    // The eye above the ground: a point higher up is nearer the eye than the
    // one under it, and higher on the picture.
    auto eyeAbove = [&] {
        float low = 0, high = 0;
        const CadScreenPoint a = view.Project({60, 60, 0}, &low);
        const CadScreenPoint b = view.Project({60, 60, 1000}, &high);
        return high >= low && b.y <= a.y;
    };
    const std::pair<double, float> drags[] = {{-400, 85}, {-40, 85}, {100, 35}, {400, 0}};
    for (const auto& [dy, tilt] : drags) {
        SCOPED_TRACE(dy);
        view.Orbit(15, dy);
        EXPECT_FLOAT_EQ(view.ViewAngles()[0], tilt);
        EXPECT_TRUE(eyeAbove());
    }
}

TEST_F(CadViewTest, OrbitTurnsAboutThePictureCentre) {
    AddCube(doc, 0, 0, 0, 120, 1);
    view.Zoom(doc, 'E', 0);
    const auto a = view.ViewAngles();
    view.Orbit(40, 20);
    EXPECT_FLOAT_EQ(view.ViewAngles()[2], a[2] + 20);
    EXPECT_FLOAT_EQ(view.ViewAngles()[0], a[0] - 10);
    EXPECT_FLOAT_EQ(view.ViewAngles()[1], a[1]);
    // The cube's centre stays at the middle of the picture.
    const CadScreenPoint c = view.Project({60, 60, 60});
    EXPECT_NEAR(c.x, 400, 1.0);
    EXPECT_NEAR(c.y, 300, 1.0);
}

TEST_F(CadViewTest, WireDrawsEveryEdgeUnfilled) {
    AddCube(doc, 0, 0, 0, 120, 1);
    view.SetRenderMode(CadRenderMode::Wire);
    view.Zoom(doc, 'E', 0);
    const CadFrame& f = view.Render(doc);
    ASSERT_EQ(f.items.size(), 6u);
    for (const auto& it : f.items) {
        EXPECT_EQ(it.kind, CadItemKind::Polygon);
        EXPECT_FALSE(it.filled);
        EXPECT_EQ(it.pen, RgbColor(255, 0, 0));
        EXPECT_EQ(it.count, 4u);
        EXPECT_EQ(it.entity, 0);
    }
}

TEST_F(CadViewTest, HideFillsFacesInTheBackgroundFromBackToFront) {
    AddCube(doc, 0, 0, 0, 120, 5);
    AddCube(doc, 0, 0, 500, 120, 1); // above: nearer the viewer looking down
    view.SetRenderMode(CadRenderMode::Hide);
    view.Zoom(doc, 'E', 0);
    const CadFrame& f = view.Render(doc);
    ASSERT_EQ(f.items.size(), 12u);
    for (std::size_t i = 0; i < f.items.size(); ++i) {
        EXPECT_TRUE(f.items[i].filled);
        EXPECT_EQ(f.items[i].fill, f.background);
        if (i) {
            EXPECT_LE(f.items[i - 1].depth, f.items[i].depth);
        }
    }
    // The upper cube's top face is drawn last.
    EXPECT_EQ(f.items.back().entity, 1);
    EXPECT_EQ(f.items.back().pen, RgbColor(255, 0, 0));
}

TEST_F(CadViewTest, ShadeLightsFacesTowardsTheViewerMost) {
    AddCube(doc, 0, 0, 0, 120, 7);
    doc.AddLight("Light1");
    view.SetBackground(RgbColor(7, 0, 0)); // dark: the foreground shows white
    view.SetViewAngles({0, 0, 0});         // the plan: the top faces the viewer
    view.SetRenderMode(CadRenderMode::Shade);
    view.Zoom(doc, 'E', 0);
    const CadFrame& f = view.Render(doc);
    ASSERT_EQ(f.items.size(), 6u);
    const CadViewItem& top = f.items.back();
    EXPECT_EQ(top.fill, RgbColor(255, 255, 255));
    // Edge-on faces get the ambient half of the light; the bottom comes
    // first, the four sides next.
    EXPECT_EQ(f.items[1].fill, RgbColor(128, 128, 128));
    EXPECT_EQ(top.edgeMask, 0u);
}

TEST_F(CadViewTest, ACylinderInHideShowsItsOutlineAndBothEnds) {
    CadDocEntity c;
    c.type = CadEntityType::Circle;
    c.radius = 12;
    c.extrusion = {1, 0, 0};
    c.thickness = 240;
    c.filled = true;
    c.penColor = 1;
    doc.AddEntity(c);
    view.SetViewAngles({90, 0, 0}); // from the side: the axis runs across
    view.SetRenderMode(CadRenderMode::Hide);
    view.Zoom(doc, 'E', 0);
    const CadFrame& f = view.Render(doc);
    // 16 sides and two end discs; the outline is the edge between a side
    // towards the viewer and one away from it: two of them.
    ASSERT_EQ(f.items.size(), 18u);
    int outline = 0;
    for (const auto& it : f.items)
        if (it.count == 4 && (it.edgeMask & 0b0010u)) ++outline;
    EXPECT_EQ(outline, 2);
    view.SetRenderMode(CadRenderMode::Wire);
    EXPECT_EQ(view.Render(doc).items.size(), 2u + 4u); // two rings, four lines
}

TEST_F(CadViewTest, HitTestFindsTheNearestEntityAndWindowSelectionTheWholeOnes) {
    AddCube(doc, 0, 0, 0, 120, 1);
    AddCube(doc, 0, 0, 500, 120, 3);
    CadDocEntity l;
    l.type = CadEntityType::Line;
    l.points = {CadPoint{-600, 0, 0}, CadPoint{-400, 0, 0}};
    doc.AddEntity(l);
    view.SetViewAngles({0, 0, 0});
    view.SetRenderMode(CadRenderMode::Shade);
    view.Zoom(doc, 'E', 0);
    view.Render(doc);
    const CadScreenPoint c = view.Project({60, 60, 0});
    // Both cubes lie under the centre; the upper one is nearer.
    EXPECT_EQ(view.HitTest(c.x, c.y), std::optional<std::size_t>(1));
    const CadScreenPoint m = view.Project({-500, 0, 0});
    EXPECT_EQ(view.HitTest(m.x, m.y + 2), std::optional<std::size_t>(2));
    EXPECT_FALSE(view.HitTest(m.x, m.y + 20));
    // A window round the cubes only.
    const CadScreenPoint a = view.Project({-10, -10, 0}), b = view.Project({130, 130, 0});
    EXPECT_EQ(view.SelectWindow(a.x, a.y, b.x, b.y), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(view.SelectWindow(a.x, a.y, c.x, c.y).empty());
}

TEST_F(CadViewTest, APolyfaceHidesTheEdgesItsFileMarksInvisible) {
    CadDocEntity p;
    p.type = CadEntityType::Polyface;
    p.penColor = 2;
    p.vertices = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    p.faces = {{1, 2, -3, 0, 0}, {3, 4, -1, 0, 0}};
    doc.AddEntity(p);
    view.SetRenderMode(CadRenderMode::Wire);
    view.Zoom(doc, 'E', 0);
    const CadFrame& f = view.Render(doc);
    ASSERT_EQ(f.items.size(), 2u);
    EXPECT_EQ(f.items[0].edgeMask, 0b011u);
    EXPECT_EQ(f.items[0].pen, CadPaletteColour(2));
}

} // namespace
} // namespace veltrano
