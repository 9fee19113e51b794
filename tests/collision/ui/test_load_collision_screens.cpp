// The hook, the load and a rigged load of the sample type-126 crane near
// buildings, drawn as the lift view draws them and then checked: the hoist
// lines beside a wall with their clearance line and label, a box load 1 ft
// from a building in elevation and plan (the load outlined in the part
// colour, the building in the object colour), and a rigged load whose load
// box touches a wall (that one part drawn again in the part colour). Saved
// under docs/screens/collision/ and probed for the colours.
#include "collision/colliding_display.h"
#include "collision/collision_check.h"
#include "collision/collision_fixtures.h"
#include "collision/hoist_lines.h"
#include "collision/load_check.h"
#include "collision/rigged_load_check.h"
#include "models/crane126_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/hoist_point.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "settings/print_font.h"
#include "site/single_object_outline.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr Rgb kGrey = RgbColor(128, 128, 128);

using test::CountColour;

using test::BoxObject;

// HoistLines runs the hoist line check and the other two the load check, so a scene fills either
// craneToObject or loadToObject with the figure its test reads.
enum class Scene { HoistLines, Load, RiggedLoad };

// The two figures are clearances, already converted from raw distances, and stay at kNothingFound
// when nothing was measured. A null img means the crane geometry could not be computed.
struct Drawn {
    QImage img;
    CheckResult answer;
    float craneToObject = kNothingFound, loadToObject = kNothingFound;
    int part = 0, object = 0;
};

// Builds one scene and takes it through a fixed order: pose the crane, place the objects relative
// to its hook, draw everything in plain colours, run the check over that drawing, then count the
// marked pixels.
Drawn Draw(Scene what, std::int16_t mode) {
    Drawn d;
    test::Crane126 crane;
    crane.ctx.DrawingScale = 1.0 / 40.0;
    // The same origin is repeated in in.view, in cache.Prepare and in the hook conversion below.
    // Change all of them together, or the crane and the objects no longer share one place.
    crane.ctx.Origin = {6400, 600, 3270};
    crane.ctx.ViewMode = mode;
    crane.ctx.LatticeCraneColor = RgbColor(200, 40, 40);
    crane.ctx.LineWidthFactor = 0.3f;
    crane.pose.SwingAngle = 180;
    crane.pose.BoomAngle = 62;
    crane.lift.BoomLength = 120;
    crane.lift.HookBlock = -1;
    // The heights fit the objects placed below: the upper slings start at 45 ft, and the box load
    // is centred 3 ft under a hook at 30 ft.
    crane.lift.HookHeight = what == Scene::RiggedLoad ? 45 : 30;
    // Returning here leaves img null, which each test checks before it looks at any figure.
    if (!ComputeCraneGeometry(crane.ctx).ok()) return d;
    SelectHoistPoint(crane.ctx, true);
    const double s = crane.ctx.DrawingScale;
    const Point4& hp = crane.model.HoistLinePoint;
    // Drawing units back to site feet, with z running the other way: at scale 1/40 a hook at x
    // 4000, z 3670 lies at hx = -60, hz = -10.
    const float hx = static_cast<float>((hp.x - 6400) * s),
                hz = static_cast<float>(-(hp.z - 3270) * s);

    MeasureInputs in;
    in.view.DrawingScale = s;
    in.view.ViewOriginX = 6400;
    in.view.ViewOriginY = 600;
    in.view.ViewOriginZ = 3270;
    in.view.ViewMode = mode;
    in.view.JobsiteRotation = 0;
    in.CollisionClearance = 2;
    SiteObjectsState objects;
    PartLoadInputs load;
    // Here feet become drawing units: (30 - 3) * 40 + 600 = 1680. The load is 12 ft long, so its
    // far end is at hx - 6, and the building face at hx - 7 leaves the 1 ft gap.
    load.load = {false, hp.x, static_cast<float>((30 - 3) / s + 600), hp.z, 12, 6, 8, 180};
    std::vector<SiteObject> parts;
    if (what == Scene::HoistLines) {
        // A wall 3 ft on the crane's side of the hook, up past the block.
        AddSiteObject(objects, BoxObject(hx + 4.5f, 0, hz - 25, hx + 6.5f, 70, hz + 25));
    } else if (what == Scene::Load) {
        // A building 1 ft beyond the load's far end.
        AddSiteObject(objects, BoxObject(hx - 27, 0, hz - 20, hx - 7, 40, hz + 20));
    } else {
        // A spreader bar on two slings from the hook, the load box on two
        // more, and a wall the load box just touches.
        const float bar = 37;
        // Each part is kept twice: in `parts` to be drawn in its own colour, and in `objects` for
        // the check. The owner is crane 1, the same index as TestedCraneIndex below.
        auto part = [&](SiteObject o) {
            o.Role = kRiggedLoadPart;
            o.OwnerCrane = 1;
            parts.push_back(o);
            AddSiteObject(objects, o);
        };
        for (float x : {-7.0f, 7.0f}) {
            // For a line the two corners are its ends, not a minimum and a maximum, so the second
            // x may be the smaller one, as it is for -7.
            SiteObject sling = BoxObject(hx, 45, hz, hx + x, bar + 1, hz);
            sling.TypeCode = 6;
            part(sling);
        }
        SiteObject b = BoxObject(hx - 8, bar, hz - 0.5f, hx + 8, bar + 1, hz + 0.5f);
        b.TypeCode = sitetype::XCylinder;
        part(b);
        for (float x : {-7.0f, 7.0f}) {
            SiteObject l = BoxObject(hx + x, 28, hz, hx + x, bar, hz);
            l.TypeCode = 6;
            part(l);
        }
        // The box's left side and the wall's right side are both hx - 9, and the heights 22 to 28
        // lie within the wall's 0 to 35, so the two faces touch.
        part(BoxObject(hx - 9, 22, hz - 4, hx + 9, 28, hz + 4));
        AddSiteObject(objects, BoxObject(hx - 30, 0, hz - 20, hx - 9, 35, hz + 20));
        in.RiggedLoadOn = true;
        // The slings hang 2 ft from the wall: only the load box comes within 1 ft.
        in.CollisionClearance = 1;
        load.rigged = true;
    }
    d.img = QImage(1600, 1308, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is drawn or
    // counted.
    d.img.fill(Qt::white);
    {
        // The target lives only in this block, so painting has ended before the pixels are counted
        // and the image is returned.
        QPainterTarget target(d.img);
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        target.DrawWidth = 1;
        // Site objects count from 1, and NextSiteObject is one past the last. Rigged parts are
        // skipped because they are drawn from `parts` below.
        for (std::int32_t i = 1; i < objects.NextSiteObject; ++i)
            if (objects.at(i).Role != kRiggedLoadPart)
                DrawSiteObjectOutline(&target, objects.at(i), in.view, kGrey);
        (void)DrawCrane126(crane.ctx, target, false);
        (void)DrawHookAndLines(crane.ctx, target, mode, crane.ctx.LatticeCraneColor);
        // Drawn before the check, so that the colour it gives a colliding part lands on top. Drawn
        // afterwards, this brown would cover the mark.
        for (const SiteObject& o : parts)
            DrawCollidingObject(&target, o, in.view, RgbColor(90, 60, 30), 1, 0);
        if (what == Scene::Load) DrawLoadOutline(in, load.load, RgbColor(0, 0, 0), 1);
        in.target = &target;
        SiteSolidCache cache;
        CollisionState cs;
        cs.TestedCraneIndex = 1;
        // Prepared once all objects are added, with the scale and origin of in.view, because the
        // checks below measure against this cache.
        cache.Prepare(objects, {s, 6400, 600, 3270, 0}, cs);
        if (what == Scene::HoistLines)
            d.answer =
                CheckHoistLineCollisions(cs, in, objects, cache, HookAndLinesPoints(crane.ctx));
        else
            d.answer = CheckLoadCollisions(cs, in, load, objects, cache);
        // Converted in place and only once, since a second pass would apply the radius twice. The
        // kNothingFound marker is left as it is, because it is not a distance.
        if (cs.DistCraneToObject < kNothingFound)
            cs.DistCraneToObject = ClearanceFromDistance(cs.DistCraneToObject, cs.ClearanceRadius);
        if (cs.DistLoadToObject < kNothingFound)
            cs.DistLoadToObject = ClearanceFromDistance(cs.DistLoadToObject, cs.ClearanceRadius);
        d.craneToObject = cs.DistCraneToObject;
        d.loadToObject = cs.DistLoadToObject;
        ClearanceLineStyle style;
        style.craneObject = RgbColor(0, 160, 160);
        style.loadObject = RgbColor(0, 160, 0);
        style.font = ClearanceLabelFont(printFonts());
        DrawCraneClearanceLines(cs, in, style);
        target.ForeColor = 0;
        target.CurrentX = 200;
        target.CurrentY = 6300;
        const char* name = what == Scene::HoistLines ? "Hoist lines and hook beside a wall"
                           : what == Scene::Load     ? "Box load 1 ft from a building"
                                                     : "Rigged load, its load box against a wall";
        target.Print(std::string(name) + ", " + (mode == kElevationView ? "elevation" : "plan"));
    }
    // Counted over the whole picture, so the plain colours used above must stay different from the
    // two collision colours.
    d.part = CountColour(d.img, in.CollidingPartColor);
    d.object = CountColour(d.img, in.CollidingObjectColor);
    return d;
}

} // namespace

// Each test saves its picture before it probes the answer and the colours, so a failed probe still
// leaves a picture to look at.
class TestLoadCollisionScreens : public QObject {
    Q_OBJECT
private slots:
    void hoistLinesBesideAWall() {
        test::TestEnv env;
        const Drawn d = Draw(Scene::HoistLines, kElevationView);
        QVERIFY(!d.img.isNull());
        QVERIFY(test::SaveScreen(d.img, "collision", "hoist_lines_beside_wall_elevation.png"));
        QCOMPARE(int(d.answer.answer), int(CheckAnswer::Clear));
        // Above 2 because the scene's clearance limit is 2 ft and the answer is Clear; below 4
        // because the wall face is only 4.5 ft from the hook's centre line.
        QVERIFY(d.craneToObject > 2 && d.craneToObject < 4);
        QCOMPARE(d.part, 0);
    }
    void loadAgainstABuilding() {
        test::TestEnv env;
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            const Drawn d = Draw(Scene::Load, mode);
            QVERIFY(!d.img.isNull());
            QVERIFY(test::SaveScreen(d.img, "collision",
                                     mode == kElevationView ? "load_colliding_elevation.png"
                                                            : "load_colliding_plan.png"));
            QCOMPARE(int(d.answer.answer), int(CheckAnswer::Collided));
            // The 1 ft gap is expected as about 0.866, not 1, because the figure has been through
            // ClearanceFromDistance. The tolerance absorbs float rounding between feet and drawing
            // units.
            QVERIFY(std::fabs(d.loadToObject - std::sqrt(0.75f)) < 1e-3);
            QVERIFY(d.part > 50);
            QVERIFY(d.object > 50);
        }
    }
    void riggedLoadWithOneCollidingPart() {
        test::TestEnv env;
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            const Drawn d = Draw(Scene::RiggedLoad, mode);
            QVERIFY(!d.img.isNull());
            QVERIFY(test::SaveScreen(d.img, "collision",
                                     mode == kElevationView ? "rigged_load_colliding_elevation.png"
                                                            : "rigged_load_colliding_plan.png"));
            QCOMPARE(int(d.answer.answer), int(CheckAnswer::Collided));
            // QCOMPARE compares floats relatively, so against zero it needs practically an exact
            // 0. Moving the wall even slightly off the box fails here.
            QCOMPARE(d.loadToObject, 0.0f);
            QVERIFY(d.part > 50);
            QVERIFY(d.object > 50);
        }
    }
};

QTEST_MAIN(TestLoadCollisionScreens)
#include "test_load_collision_screens.moc"
