// Two scenes where the figure must follow what is drawn: the sample type-128
// crawler with a low wall 2 ft beyond the ends of its tracks (the tracks were
// drawn but not measured), and the sample type-126 crane with a flat roof 3 ft beyond the
// tail of its house. Each is drawn as the lift view draws it, checked with the
// crane's part tests and its drawn solids, and its clearance line drawn;
// saved under docs/screens/collision/ and probed: the line is there and the
// figure is the drawn gap.
#include "collision/collision_check.h"
#include "collision/collision_fixtures.h"
#include "collision/drawn_parts.h"
#include "geometry/view_state.h"
#include "models/crane126_fixture.h"
#include "models/crane128_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/single_object_outline.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace veltrano;

namespace {

constexpr Rgb kGrey = RgbColor(128, 128, 128);
constexpr Rgb kLine = RgbColor(0, 160, 160);
constexpr float kOx = 6400, kOy = 600, kOz = 3270;

using test::CountColour;

// The feet box of the drawn faces and cylinders lower than `belowFeet`.
struct Extent {
    double lx = 1e30, hx = -1e30, lz = 1e30, hz = -1e30, hy = -1e30;
};
Extent DrawnExtent(const CadRecording& cad, double scale, double belowFeet) {
    Extent e;
    for (const CadBlock& b : cad.blocks())
        for (const CadEntity& en : b.entities) {
            const bool face = en.kind == CadEntityKind::Face;
            if (!face && en.kind != CadEntityKind::Cylinder) continue;
            // a cylinder's ends grown by its radius
            const double grow = face ? 0 : en.radius * scale;
            for (int i = 0; i < (face ? 4 : 2); ++i) {
                const double x = (en.coords[3 * i] - kOx) * scale,
                             y = (en.coords[3 * i + 1] - kOy) * scale,
                             z = -(en.coords[3 * i + 2] - kOz) * scale;
                if (y - grow > belowFeet) continue;
                e.lx = std::min(e.lx, x - grow);
                e.hx = std::max(e.hx, x + grow);
                e.lz = std::min(e.lz, z - grow);
                e.hz = std::max(e.hz, z + grow);
                e.hy = std::max(e.hy, y + grow);
            }
        }
    return e;
}

struct Shot {
    QImage img;
    CheckResult answer;
    float clearance = kNothingFound;
    // The radius the measurement turned distances into clearances with.
    float radius = 0;
    int line = 0;
};

template <class Crane>
Shot Take(Crane& crane, std::int16_t mode, const SiteObjectsState& objects, const char* caption) {
    Shot d;
    const double s = crane.ctx.DrawingScale;
    MeasureInputs in;
    in.view.DrawingScale = s;
    in.view.ViewOriginX = kOx;
    in.view.ViewOriginY = kOy;
    in.view.ViewOriginZ = kOz;
    in.view.ViewMode = mode;
    in.CollisionClearance = 1;
    d.img = QImage(1600, 1308, QImage::Format_RGB32);
    d.img.fill(Qt::white);
    QPainterTarget target(d.img);
    WindowValues w;
    SetupDrawingScale(&target, false, w);
    target.DrawWidth = 1;
    for (std::int32_t i = 1; i < objects.NextSiteObject; ++i)
        DrawSiteObjectOutline(&target, objects.at(i), in.view, kGrey);
    crane.ctx.ViewMode = mode;
    view().ViewMode = mode;
    (void)DrawCraneByType(crane.ctx, target, false);
    crane.ctx.ViewMode = kElevationView;
    view().ViewMode = kElevationView;
    RecordingTarget cad(TargetKind::Cad);
    (void)DrawCraneByType(crane.ctx, cad, false);
    in.target = &target;
    SiteSolidCache cache;
    CollisionState cs;
    cs.TestedCraneIndex = 1;
    ResetCraneResults(cs);
    cache.Prepare(objects, {s, kOx, kOy, kOz, 0}, cs);
    PartLoadInputs load;
    load.load.size = 0;
    CranePartInputs parts;
    parts.TypeCode = crane.ctx.CraneTypeCode;
    d.answer =
        CheckCranePartsAsDrawn(cs, in, load, objects, cache, crane.model, parts, cad.cadDocument());
    if (cs.DistCraneToObject < kNothingFound)
        cs.DistCraneToObject = ClearanceFromDistance(cs.DistCraneToObject, cs.ClearanceRadius);
    d.clearance = cs.DistCraneToObject;
    d.radius = cs.ClearanceRadius;
    ClearanceLineStyle style;
    style.craneObject = kLine;
    style.font = ClearanceLabelFont(printFonts());
    DrawCraneClearanceLines(cs, in, style);
    target.ForeColor = 0;
    target.CurrentX = 200;
    target.CurrentY = 6300;
    target.Print(std::string(caption) + ", " + (mode == kElevationView ? "elevation" : "plan"));
    d.line = CountColour(d.img, kLine);
    return d;
}

// The crane at 1/40 drawing scale, posed at `swing` and `boom` degrees and
// drawn into `cad`.
template <class Crane>
bool PoseAndRecord(Crane& crane, float swing, float boom, RecordingTarget& cad) {
    crane.ctx.DrawingScale = 1.0 / 40.0;
    crane.ctx.Origin = {kOx, kOy, kOz};
    crane.ctx.LatticeCraneColor = RgbColor(200, 40, 40);
    crane.ctx.LineWidthFactor = 0.3f;
    view().DrawingScale = crane.ctx.DrawingScale;
    crane.pose.SwingAngle = swing;
    crane.pose.BoomAngle = boom;
    return ComputeCraneGeometry(crane.ctx).ok() && DrawCraneByType(crane.ctx, cad, false).ok();
}

} // namespace

class TestDrawnClearanceScreens : public QObject {
    Q_OBJECT
private slots:
    void crawlerBesideALowWall() {
        test::TestEnv env;
        // The lacing is left out, as the check leaves it out of the drawing
        // it measures.
        prefs().HideLatticeLines = true;
        test::Crane128 crane;
        RecordingTarget cad(TargetKind::Cad);
        QVERIFY(PoseAndRecord(crane, 20, 60, cad));
        // The tracks' far ends, then a wall 4 ft high 2 ft beyond them, the
        // boom reaching over it.
        const Extent e = DrawnExtent(cad.cadDocument(), crane.ctx.DrawingScale, 3.5);
        QVERIFY(e.hx > e.lx);
        SiteObjectsState objects;
        const float x = static_cast<float>(e.hx + 2);
        AddSiteObject(objects, test::BoxObject(x, 0, static_cast<float>(e.lz - 15), x + 1.5f, 4,
                                               static_cast<float>(e.hz + 15)));
        for (std::int16_t mode : {kPlanView, kElevationView}) {
            const Shot d = Take(crane, mode, objects, "Type 128 crawler 2 ft from a low wall");
            QVERIFY(test::SaveScreen(d.img, "collision",
                                     mode == kPlanView ? "crawler_beside_low_wall_plan.png"
                                                       : "crawler_beside_low_wall_elevation.png"));
            QCOMPARE(int(d.answer.answer), int(CheckAnswer::Clear));
            // 2 ft from the drawn track: the clearance of a 2 ft distance.
            QVERIFY(std::fabs(d.clearance - ClearanceFromDistance(2.0f, d.radius)) < 0.02f);
            QVERIFY(d.line > 0);
        }
    }
    void craneBesideAFlatRoof() {
        test::TestEnv env;
        prefs().HideLatticeLines = true;
        test::Crane126 crane;
        crane.lift.BoomLength = 120;
        RecordingTarget cad(TargetKind::Cad);
        QVERIFY(PoseAndRecord(crane, 180, 62, cad));
        // A flat roof (four corners at one height, as a surface) 3 ft beyond
        // the crane's lowest 12 ft in x, a little lower than their top.
        const Extent e = DrawnExtent(cad.cadDocument(), crane.ctx.DrawingScale, 12);
        QVERIFY(e.hx > e.lx);
        SiteObjectsState objects;
        SiteObject roof;
        roof.TypeCode = sitetype::Surface;
        const float x = static_cast<float>(e.hx + 3), y = static_cast<float>(e.hy - 1);
        const float z1 = static_cast<float>(e.lz - 10), z2 = static_cast<float>(e.hz + 10);
        roof.X1 = x;
        roof.Y1 = y;
        roof.Z1 = z1;
        roof.X2 = x + 30;
        roof.Y2 = y;
        roof.Z2 = z1;
        roof.X3 = x + 30;
        roof.Y3 = y;
        roof.Z3 = z2;
        roof.X4 = x;
        roof.Y4 = y;
        roof.Z4 = z2;
        AddSiteObject(objects, roof);
        AddSiteObject(objects, test::BoxObject(x, 0, z1, x + 30, y, z2));
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            const Shot d = Take(crane, mode, objects, "Type 126 crane 3 ft from a flat roof");
            QVERIFY(test::SaveScreen(d.img, "collision",
                                     mode == kElevationView ? "crane_beside_flat_roof_elevation.png"
                                                            : "crane_beside_flat_roof_plan.png"));
            QCOMPARE(int(d.answer.answer), int(CheckAnswer::Clear));
            QVERIFY(d.clearance <= ClearanceFromDistance(3.0f, d.radius) + 0.01f);
            QVERIFY(d.clearance > 1);
            QVERIFY(d.line > 20);
        }
    }
};

QTEST_MAIN(TestDrawnClearanceScreens)
#include "test_drawn_clearance_screens.moc"
