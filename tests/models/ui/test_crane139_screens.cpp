// The sample type-139 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen: in elevation at both headings and
// turned (the carrier in its depth order under the upper works), in plan,
// with the luffing jib alone, with a fixed jib on its tip, with the main boom
// only and on its tyres, saved under docs/screens/crane139/ for people to
// look at. Each picture is probed at the computed tip and at the pads.
#include "text/ui_text.h"

#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice136_139/model139.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float originX, carrier, swing, boomAngle;
    float luffingJib = 80, luffing = 30, fixedJib = 0;
    double scale = 0.05;
    const char* area = "360 Deg 100% out";
    float boom = 140;
};

void PoseSampleCrane(const test::TestEnv& env, const Shot& s) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LT160L.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType139));
    craneChoice().BoomLength = s.boom;
    craneChoice().LuffingJibLength = s.luffingJib;
    craneChoice().LuffingOffset = s.luffing;
    craneChoice().FixedJibLength = s.fixedJib;
    craneChoice().FixedJibOffset = s.fixedJib > 0 ? 10.0f : 0.0f;
    own.ConfigurationParameters = ConfigurationValues{};
    own.ConfigurationParameters.N = s.fixedJib > 0 ? 6.0f : 0.0f;
    own.WorkingArea = s.area;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    prefs().HideLatticeLines = false;
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = 700;
    v.ViewOriginZ = 3270;
    v.JobsiteRotation = 0;
    CranePose& p = pose();
    p.CarrierAngle = s.carrier;
    p.SwingAngle = s.swing;
    p.BoomAngle = s.boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

QPoint PixelOf(double x, double y) {
    return test::CanvasPixel(x, y, kWidth, kHeight);
}

} // namespace

class TestCrane139Screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSwingDrawers(); }

    void elevationsPlanJibsAndTyres() {
        const Shot shots[] = {
            // Folded headings above 0: the carrier first, the boom over it;
            // 0 and below the boom head first, the carrier over it.
            {"elevation_boom_right.png", kElevationView, 1200, 180, 180, 75},
            {"elevation_boom_left.png", kElevationView, 6800, 0, 180, 75},
            {"elevation_boom_right_turned.png", kElevationView, 1200, 150, 180, 70},
            {"elevation_boom_left_turned.png", kElevationView, 6800, 30, 180, 70},
            {"elevation_luffing_jib_alone.png", kElevationView, 1500, 180, 180, 85, 100, 50},
            {"elevation_fixed_jib.png", kElevationView, 1200, 180, 180, 80, 80, 20, 20},
            {"elevation_main_boom_only.png", kElevationView, 2000, 180, 180, 65, 0, 30, 0},
            {"plan.png", kPlanView, 2400, 200, 170, 75},
            {"plan_fixed_jib.png", kPlanView, 2400, 200, 170, 75, 80, 30, 20},
            {"on_tires.png", kElevationView, 2500, 160, 180, 65, 0, 0, 0, 0.04, "On Tires 360 Deg",
             100},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot);
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight, nullptr);
            QVERIFY(test::SaveScreen(img, "crane139", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(craneModel().HasCarrier, shot.file);
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at = PixelOf(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            QVERIFY2(img.rect().contains(at), shot.file);
            QVERIFY2(test::InkNear(img, at, 5), shot.file);
            for (const OutriggerRecord& r : craneModel().OutriggerRecords) {
                const QPoint pad =
                    PixelOf(r.BeamEndPage.x,
                            shot.viewMode == kElevationView ? r.BeamEndPage.y : r.BeamEndPage.z);
                if (img.rect().contains(pad)) QVERIFY2(test::InkNear(img, pad, 3), shot.file);
            }
        }
    }
};

QTEST_MAIN(TestCrane139Screens)
#include "test_crane139_screens.moc"
