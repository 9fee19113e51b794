// The sample type-140 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen: both elevation orders (also turned),
// the plan, with a fixed jib, the wagon on straps and on wheels, the
// backstays from the mast head, and on its tyres, saved under
// docs/screens/crane140/ for people to look at. Each picture is probed at the
// computed tip, at the pads and at the wagon.
#include "text/ui_text.h"

#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice140/model140.h"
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
    float originX, carrier, swing, boomAngle, jib;
    double scale = 0.05;
    const char* area = "360 Deg 100% out";
    float boom = 160;
    std::int16_t sub = 226; // the wagon's sub-variant (entry 128)
};

void PoseSampleCrane(const test::TestEnv& env, const Shot& s) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LT300M.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType140));
    if (s.sub != 226) {
        // The same crane with its wagon on straps or its backstays from the
        // mast head, from the same generator.
        const auto entries = sample::Truck140Dimensions(s.sub);
        own.DimensionVector.assign(1, static_cast<float>(entries.size()));
        for (const auto& e : entries)
            own.DimensionVector.push_back(e.Value);
    }
    craneChoice().BoomLength = s.boom;
    craneChoice().FixedJibLength = s.jib;
    craneChoice().FixedJibOffset = s.jib > 0 ? 15.0f : 0.0f;
    own.MastLength = 100;
    own.ConfigurationParameters = ConfigurationValues{};
    own.ConfigurationParameters.N = s.jib > 0 ? 7.0f : 0.0f;
    own.ConfigurationParameters.W = 50;
    own.WorkingArea = s.area;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    prefs().HideLatticeLines = false;
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = 600;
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

class TestCrane140Screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSwingDrawers(); }

    void bothElevationsPlanJibWagonsAndTyres() {
        const Shot shots[] = {
            // Folded headings above 0: the wagon, mast and carrier first, the
            // boom over them; 0 and below the boom head first, the wagon last.
            {"elevation_rear_first.png", kElevationView, 4350, 0, 180, 60, 0, 0.04},
            {"elevation_boom_first.png", kElevationView, 3650, 180, 180, 60, 0, 0.04},
            {"elevation_rear_first_turned.png", kElevationView, 4350, 30, 120, 55, 0, 0.04},
            {"elevation_boom_first_turned.png", kElevationView, 3650, 150, 180, 55, 0, 0.04},
            {"elevation_jib.png", kElevationView, 3500, 180, 180, 65, 60, 0.07, "360 Deg 100% out",
             200},
            {"plan.png", kPlanView, 3300, 200, 170, 55, 0, 0.04},
            {"plan_jib.png", kPlanView, 3300, 200, 170, 55, 40, 0.05, "360 Deg 100% out", 180},
            {"elevation_straps.png", kElevationView, 4350, 0, 180, 60, 0, 0.04, "360 Deg 100% out",
             160, 225},
            {"elevation_wheels.png", kElevationView, 4350, 0, 160, 60, 0, 0.04, "360 Deg 100% out",
             160, 226},
            {"elevation_backstays_mast_head.png", kElevationView, 3650, 180, 180, 60, 0, 0.04,
             "360 Deg 100% out", 160, 400},
            {"plan_straps.png", kPlanView, 3300, 200, 170, 55, 0, 0.04, "360 Deg 100% out", 160,
             225},
            {"on_tires.png", kElevationView, 3500, 160, 180, 60, 0, 0.03, "On Tires 360 Deg", 100},
            {"plan_on_tires.png", kPlanView, 3500, 160, 180, 60, 0, 0.03, "On Tires 360 Deg", 100},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot);
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY(test::SaveScreen(img, "crane140", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(craneModel().HasCarrier, shot.file);
            const bool elevation = shot.viewMode == kElevationView;
            auto probe = [&](const Point4& p, int reach, const char* what) {
                const QPoint at = PixelOf(p.x, elevation ? p.y : p.z);
                QVERIFY2(img.rect().contains(at), qPrintable(QString(shot.file) + " " + what));
                QVERIFY2(test::InkNear(img, at, reach),
                         qPrintable(QString(shot.file) + " " + what));
            };
            probe(craneModel().Sheaves.HeadSheavePoints.Page[1], 5, "tip");
            for (const OutriggerRecord& r : craneModel().OutriggerRecords)
                probe(r.BeamEndPage, 3, "pad");
            probe(craneModel().Lattice.CounterweightHangersPage[0], 3, "wagon hanger");
            probe(craneModel().Lattice.RearFramePinPage[0], 3, "mast head");
            QCOMPARE(craneModel().OutriggersRetracted,
                     std::string(shot.area).find("Tires") != std::string::npos);
        }
    }
};

QTEST_MAIN(TestCrane140Screens)
#include "test_crane140_screens.moc"
