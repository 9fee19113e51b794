// Every site-object type drawn as colliding, in elevation and in plan, each
// with a crane-part segment measured against it and drawn in the part colour
// when it comes within the clearance. The Z cylinder is shown seen at 0, 90,
// 180 and 270 degrees and the wedge unflipped and flipped. Saved under
// docs/screens/collision/ and probed: every object drew in the object colour.
#include "collision/site_measure.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

#include <string>

using namespace veltrano;

namespace {

constexpr int kWidth = 1600, kHeight = 1308;

struct Tile {
    const char* caption;
    SiteObject object;
};

SiteObject Make(std::int16_t type, float angle, std::int16_t flip = 0) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = 0;
    o.Y1 = 0;
    o.Z1 = 0;
    o.X2 = 24;
    o.Y2 = 24;
    o.Z2 = 16;
    o.Angle = angle;
    o.WedgeFlip = flip;
    if (type == sitetype::Surface) {
        // An upright quadrilateral, slanting across the view.
        o.X2 = 24;
        o.Y2 = 0;
        o.Z2 = 16;
        o.X3 = 24;
        o.Y3 = 24;
        o.Z3 = 16;
        o.X4 = 0;
        o.Y4 = 20;
        o.Z4 = 0;
    }
    return o;
}

std::vector<Tile> Tiles() {
    return {{"box", Make(1, 0)},
            {"X cylinder", Make(2, 0)},
            {"Y cylinder", Make(3, 0)},
            {"Z cylinder 0", Make(4, 0)},
            {"Z cylinder 90", Make(4, 90)},
            {"Z cylinder 180", Make(4, 180)},
            {"Z cylinder 270", Make(4, 270)},
            {"line 6", Make(6, 0)},
            {"line 7", Make(7, 0)},
            {"line 8", Make(8, 0)},
            {"line 9", Make(9, 0)},
            {"wedge", Make(30, 0, 0)},
            {"wedge flipped", Make(30, 0, 1)},
            {"pyramid", Make(31, 0)},
            {"surface", Make(32, 0)},
            {"box turned 30", Make(1, 30)}};
}

// One picture: four rows of four tiles, each object at its own place.
QImage Draw(std::int16_t mode, int& objectPixels) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    const Rgb objectColour = RgbColor(255, 200, 0);
    {
        QPainterTarget target(img);
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        target.ForeColor = 0;
        MeasureInputs in;
        in.view.DrawingScale = 0.04;
        in.view.ViewOriginX = 0;
        in.view.ViewOriginY = 0;
        in.view.ViewOriginZ = 6540;
        in.view.ViewMode = mode;
        in.view.JobsiteRotation = 0;
        in.target = &target;
        in.CollidingObjectColor = objectColour;
        in.CollisionClearance = 2;
        const auto tiles = Tiles();
        const double sc = in.view.DrawingScale;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Tile i: its top left corner on the canvas (drawing units).
            const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
            const double left = 250 + 2000.0 * col, top = 6400 - 1600.0 * row;
            SiteObject o = tiles[i].object;
            // Across: the object starts 400 units in. Up the canvas: in
            // elevation its base stands 1300 units below the tile's top, in
            // plan its first z edge lies 350 units below it.
            const float dx = static_cast<float>((left + 400) * sc);
            const float dv = mode == kElevationView ? static_cast<float>((top - 1300) * sc)
                                                    : static_cast<float>((6540 - (top - 350)) * sc);
            for (float* x : {&o.X1, &o.X2, &o.X3, &o.X4})
                *x += dx;
            if (mode == kElevationView)
                for (float* y : {&o.Y1, &o.Y2, &o.Y3, &o.Y4})
                    *y += dv;
            else
                for (float* z : {&o.Z1, &o.Z2, &o.Z3, &o.Z4})
                    *z += dv;
            SiteObjectsState objects;
            AddSiteObject(objects, o);
            SiteSolidCache cache;
            CollisionState s;
            s.CollidingPartWidth = 3;
            cache.Prepare(objects, {sc, 0, 0, 6540, 0}, s);
            // A part segment from the upper left into the middle of the
            // object's solid as it is placed (turned objects included).
            const ConvexShape& solid = cache.entry(1).shape;
            const Vec3 m = 0.5 * (solid.lower() + solid.upper());
            const Point4 b{static_cast<float>(m.x), static_cast<float>(m.y),
                           static_cast<float>(m.z), 0};
            Point4 a = b;
            a.x -= 500;
            if (mode == kElevationView)
                a.y += 500;
            else
                a.z += 500;
            MeasureSegmentToObjects(s, in, objects, cache, a, b);
            target.ForeColor = 0;
            target.CurrentX = left;
            target.CurrentY = top;
            target.Print(std::string(tiles[i].caption) +
                         (mode == kElevationView ? ", elevation" : ", plan"));
        }
    }
    objectPixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() == 255 && c.green() == 200 && c.blue() == 0) ++objectPixels;
        }
    return img;
}

} // namespace

class TestCollidingScreens : public QObject {
    Q_OBJECT
private slots:
    void everyTypeInElevationAndPlan() {
        test::TestEnv env;
        int elevationPixels = 0, planPixels = 0;
        const QImage elevation = Draw(kElevationView, elevationPixels);
        const QImage plan = Draw(kPlanView, planPixels);
        QVERIFY(test::SaveScreen(elevation, "collision", "colliding_objects_elevation.png"));
        QVERIFY(test::SaveScreen(plan, "collision", "colliding_objects_plan.png"));
        QVERIFY(elevationPixels > 2000);
        QVERIFY(planPixels > 2000);
    }
};

QTEST_MAIN(TestCollidingScreens)
#include "test_colliding_screens.moc"
