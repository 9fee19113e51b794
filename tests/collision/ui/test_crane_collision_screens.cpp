// The sample type-126 crane with its boom through a building, in elevation
// and plan: the crane as its drawer draws it, the building outlined in grey,
// then the clearance check draws the colliding parts in the part colour and
// the building in the object colour. Saved under docs/screens/collision/ and
// probed for both colours.
#include "collision/crane_parts.h"
#include "models/crane126_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "site/single_object_outline.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

using test::CountColour;

QImage Draw(std::int16_t mode, int& partPixels, int& objectPixels, CheckAnswer& answer) {
    test::Crane126 crane;
    crane.ctx.DrawingScale = 1.0 / 28.0;
    crane.ctx.Origin = {5600, 600, 3270};
    crane.ctx.ViewMode = mode;
    crane.ctx.LatticeCraneColor = RgbColor(200, 40, 40);
    // About the line-width factor of the lift view at this scale.
    crane.ctx.LineWidthFactor = 0.3f;
    crane.pose.CarrierAngle = 0;
    crane.pose.SwingAngle = 180;
    crane.pose.BoomAngle = 30;
    if (!ComputeCraneGeometry(crane.ctx).ok()) return {};
    QImage img(1600, 1308, QImage::Format_RGB32);
    img.fill(Qt::white);
    MeasureInputs in;
    in.view.DrawingScale = crane.ctx.DrawingScale;
    in.view.ViewOriginX = crane.ctx.Origin.x;
    in.view.ViewOriginY = crane.ctx.Origin.y;
    in.view.ViewOriginZ = crane.ctx.Origin.z;
    in.view.ViewMode = mode;
    in.view.JobsiteRotation = 0;
    // A building 60 to 80 ft out from the crane, 70 ft high, 40 ft deep.
    SiteObject b;
    b.TypeCode = sitetype::Box;
    b.X1 = -80;
    b.X2 = -60;
    b.Y1 = 0;
    b.Y2 = 70;
    b.Z1 = -20;
    b.Z2 = 20;
    SiteObjectsState objects;
    AddSiteObject(objects, b);
    {
        QPainterTarget target(img);
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        target.DrawWidth = 1;
        DrawSiteObjectOutline(&target, b, in.view, RgbColor(128, 128, 128));
        DrawCrane126(crane.ctx, target, false);
        in.target = &target;
        SiteSolidCache cache;
        CollisionState s;
        s.TestedCraneIndex = 1;
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      s);
        PartLoadInputs load;
        load.load.size = 0;
        CranePartInputs parts;
        parts.TypeCode = 126;
        parts.LineWidthFactor = crane.ctx.LineWidthFactor;
        answer = CheckCraneParts(s, in, load, objects, cache, crane.model, parts).answer;
        target.ForeColor = 0;
        target.CurrentX = 200;
        target.CurrentY = 6300;
        target.Print(std::string("Sample 126 crane, boom through a building, ") +
                     (mode == kElevationView ? "elevation" : "plan"));
    }
    partPixels = CountColour(img, in.CollidingPartColor);
    objectPixels = CountColour(img, in.CollidingObjectColor);
    return img;
}

} // namespace

class TestCraneCollisionScreens : public QObject {
    Q_OBJECT
private slots:
    void boomThroughABuilding() {
        test::TestEnv env;
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            int part = 0, object = 0;
            CheckAnswer answer = CheckAnswer::Clear;
            const QImage img = Draw(mode, part, object, answer);
            QVERIFY(!img.isNull());
            QVERIFY(test::SaveScreen(img, "collision",
                                     mode == kElevationView
                                         ? "crane126_boom_in_building_elevation.png"
                                         : "crane126_boom_in_building_plan.png"));
            QCOMPARE(int(answer), int(CheckAnswer::Collided));
            QVERIFY(part > 50);
            QVERIFY(object > 50);
        }
    }
};

QTEST_MAIN(TestCraneCollisionScreens)
#include "test_crane_collision_screens.moc"
