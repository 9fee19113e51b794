// A generated site with a crane standing between two buildings, painted in
// the scene order as the flat side faces the order is built from: elevation
// at 0 and 45 degrees and the plan. Saved under docs/screens/scene/ and
// probed: the far building lies behind the crane, the near one over it.
#include "geometry/view_state.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "site/scene_order.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

#include <random>

using namespace veltrano;

namespace {

constexpr int kWidth = 1200, kHeight = 981;
constexpr Rgb kNear = RgbColor(90, 140, 220), kFar = RgbColor(110, 190, 110),
              kCrane = RgbColor(230, 60, 40), kOther = RgbColor(200, 200, 200);

SiteObject Box(float x1, float z1, float x2, float z2, float y2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1, o.Z1 = z1, o.X2 = x2, o.Z2 = z2, o.Y2 = y2;
    return o;
}

struct Site {
    SiteObjectsState objects;
    SceneOrderInputs in;
    Site() {
        AddSiteObject(objects, Box(-30, 20, 10, 40, 30));   // 1: in front of the crane
        AddSiteObject(objects, Box(-10, -50, 40, -25, 45)); // 2: behind it
        std::mt19937 rng(7);
        // Lower blocks far behind, which everything else covers.
        std::uniform_real_distribution<float> across(-150, 130), back(-220, -100), size(5, 20),
            height(5, 25);
        for (int k = 0; k < 12; ++k) {
            const float x = across(rng), z = back(rng);
            AddSiteObject(objects, Box(x, z, x + size(rng), z + size(rng), height(rng)));
        }
        in.site = &objects;
        in.view.DrawingScale = 0.06;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 900;
        in.view.ViewOriginZ = 3270;
        SceneCrane c;
        c.TipHeight = 60;
        c.HookHeight = 40;
        c.LoadRadius = 30;
        c.FrontExtent = 15, c.SideExtent = 8, c.RearExtent = 15;
        in.cranes = {c};
        in.load.RiggedLoadOn = true; // no load in the picture
    }
};

Rgb ColourOf(std::int32_t item, const SceneOrderBuilder& b) {
    if (b.IsCraneItem(item)) return kCrane;
    return item == 1 ? kNear : item == 2 ? kFar : kOther;
}

void Face(DrawingTarget& t, const WindowValues& w, const ItemFace& f, Rgb colour, bool plan) {
    const auto y = [plan](const Point4& p) { return plan ? p.z : p.y; };
    (void)FillPolygonGdi(
        &t, w, Polygon4Points(f[1].x, y(f[1]), f[2].x, y(f[2]), f[3].x, y(f[3]), f[4].x, y(f[4])),
        false, colour, 1, false, 0);
}

// Elevation: every item's two faces, back to front, the crane at its place.
QImage PaintElevation(Site& s, std::int16_t rotation) {
    s.in.view.JobsiteRotation = rotation;
    SceneOrder order;
    SceneOrderRun run;
    SceneOrderBuilder b(s.in, order, run);
    b.BuildSceneOrder();
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainterTarget t(img);
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    const auto paint = [&](std::int32_t item) {
        Face(t, w, b.SceneFacesA[static_cast<std::size_t>(item)], ColourOf(item, b), false);
        Face(t, w, b.SceneFacesB[static_cast<std::size_t>(item)], ColourOf(item, b), false);
    };
    for (std::size_t p = 1; p <= order.SceneDrawOrder.size(); ++p) {
        if (static_cast<std::int32_t>(p) == order.CraneScenePosition[1]) paint(b.NSO());
        if (p < order.SceneDrawOrder.size()) paint(order.SceneDrawOrder[p]);
    }
    t.ForeColor = 0;
    t.CurrentX = 150;
    t.CurrentY = 6300;
    t.Print("Elevation at " + std::to_string(rotation) + " degrees, painted back to front");
    return img;
}

QImage PaintPlan(Site& s) {
    s.in.view.JobsiteRotation = 0;
    SceneOrder order;
    SceneOrderRun run;
    SceneOrderBuilder b(s.in, order, run);
    b.BuildPlanOrder();
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainterTarget t(img);
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    const ViewState plan = [&] {
        ViewState v = s.in.view;
        v.ViewMode = kPlanView;
        return v;
    }();
    const auto paint = [&](const SiteObject& o, Rgb colour) {
        const ObjectViewExtents e = ComputeObjectViewExtents(o, plan, 0);
        (void)FillPolygonGdi(
            &t, w, Polygon4Points(e.minH, e.minV, e.maxH, e.minV, e.maxH, e.maxV, e.minH, e.maxV),
            false, colour, 1, false, 0);
    };
    SiteObject crane = Box(-15, -8, 15, 8, 60);
    for (std::size_t p = 1; p <= order.PlanObjectOrder.size(); ++p) {
        if (static_cast<std::int32_t>(p) == order.PlanCranePosition) paint(crane, kCrane);
        if (p < order.PlanObjectOrder.size()) {
            const std::int32_t i = order.PlanObjectOrder[p];
            paint(s.objects.at(i), i == 1 ? kNear : i == 2 ? kFar : kOther);
        }
    }
    t.ForeColor = 0;
    t.CurrentX = 150;
    t.CurrentY = 6300;
    t.Print("Plan, painted from the lowest to the highest");
    return img;
}

Rgb At(const QImage& img, double x, double y) {
    const QColor c = img.pixelColor(int(x / 8000.0 * kWidth), int(kHeight - y / 6540.0 * kHeight));
    return RgbColor(c.red(), c.green(), c.blue());
}

} // namespace

class TestSceneOrderScreens : public QObject {
    Q_OBJECT
private slots:
    void craneBetweenBuildings() {
        test::TestEnv env;
        Site s;
        const QImage e0 = PaintElevation(s, 0);
        QVERIFY(test::SaveScreen(e0, "scene", "scene_order_elevation_0.png"));
        // World (0, 20 ft): the near building (up to 30 ft) covers the crane;
        // (0, 40 ft): above it the crane covers the far building (up to 45 ft).
        const double s0 = 1 / s.in.view.DrawingScale;
        QCOMPARE(At(e0, 4000, 900 + 20 * s0), kNear);
        QCOMPARE(At(e0, 4000, 900 + 40 * s0), kCrane);
        QCOMPARE(At(e0, 4000 + 30 * s0, 900 + 40 * s0), kFar);

        const QImage e45 = PaintElevation(s, 45);
        QVERIFY(test::SaveScreen(e45, "scene", "scene_order_elevation_45.png"));
        QCOMPARE(At(e45, 4000, 900 + 20 * s0), kNear);
        QCOMPARE(At(e45, 4000, 900 + 40 * s0), kCrane);

        const QImage plan = PaintPlan(s);
        QVERIFY(test::SaveScreen(plan, "scene", "scene_order_plan.png"));
        // The crane (tip 60 ft) is higher than both buildings: painted over them.
        QCOMPARE(At(plan, 4000, 3270), kCrane);
        QCOMPARE(At(plan, 4000 + 25 * s0, 3270 + 40 * s0), kFar); // depth: -Z
        QCOMPARE(At(plan, 4000 - 25 * s0, 3270 - 30 * s0), kNear);
    }
};

QTEST_MAIN(TestSceneOrderScreens)
#include "test_scene_order_screens.moc"
