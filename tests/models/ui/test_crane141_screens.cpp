// The sample type-141 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen: both elevation orders, the plan, the
// luffing jib alone and with a fixed jib, the superlift on wheels and on
// slings, and on its tyres, saved under docs/screens/crane141/ for people to
// look at, each probed at the computed tip, the pads and the superlift; and
// one sheet of the carrier at five carrier angles with the upper works at
// swing 0 and 90, the near wheels, outriggers and faces over the far ones.
#include "text/ui_text.h"

#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice141/model141.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;
constexpr const char* kSampleFile = "LT650SL.cfg";

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float originX, carrier, swing, boomAngle;
    float luffing = 160, fixedJib = 0;
    double scale = 0.05;
    const char* area = "360 Deg 100% out";
    std::int16_t detail = 0; // the superlift's detail variant; 0: as the file has it
    float originY = 500;
    float boom = 200;
};

void PoseSampleCrane(const test::TestEnv& env, const Shot& s) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = kSampleFile;
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType141));
    if (s.detail != 0) own.DimensionVector[128] = s.detail;
    craneChoice().BoomLength = s.boom;
    craneChoice().LuffingJibLength = s.luffing;
    craneChoice().LuffingOffset = s.luffing > 0 ? 20.0f : 0.0f;
    craneChoice().FixedJibLength = s.fixedJib;
    craneChoice().FixedJibOffset = s.fixedJib > 0 ? 10.0f : 0.0f;
    own.MastLength = 120;
    own.ConfigurationParameters = ConfigurationValues{};
    own.ConfigurationParameters.W = 60;
    own.WorkingArea = s.area;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    prefs().HideLatticeLines = false;
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = s.originY;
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

class TestCrane141Screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSwingDrawers(); }

    void bothElevationsPlanJibsSuperliftAndTyres() {
        const Shot shots[] = {
            // Heading 180: the superlift, mast and carrier first, the boom
            // over them; heading 0: the boom head first, the superlift last.
            {"elevation_superlift_first.png", kElevationView, 5800, 0, 180, 70, 160, 0, 0.07},
            {"elevation_boom_head_first.png", kElevationView, 2200, 180, 180, 70, 160, 0, 0.07},
            {"plan.png", kPlanView, 2400, 200, 170, 70, 160, 0, 0.07},
            {"elevation_luffing_jib_alone.png", kElevationView, 5800, 0, 150, 75, 120, 0, 0.07},
            {"elevation_fixed_jib.png", kElevationView, 5800, 0, 180, 75, 160, 40, 0.08},
            {"plan_fixed_jib.png", kPlanView, 2400, 200, 170, 75, 160, 40, 0.08},
            // The superlift close up, on wheels and hanging on slings.
            {"elevation_superlift_wheels.png", kElevationView, 3000, 0, 150, 70, 120, 0, 0.02,
             "360 Deg 100% out", 226, 900},
            {"elevation_superlift_slings.png", kElevationView, 3000, 0, 150, 70, 120, 0, 0.02,
             "360 Deg 100% out", 225, 900},
            {"plan_superlift_slings.png", kPlanView, 3000, 0, 150, 70, 120, 0, 0.02,
             "360 Deg 100% out", 225},
            {"on_tires.png", kElevationView, 4200, 160, 180, 70, 0, 0, 0.035, "On Tires 360 Deg", 0,
             500, 100},
            {"plan_on_tires.png", kPlanView, 4200, 160, 180, 70, 0, 0, 0.035, "On Tires 360 Deg", 0,
             500, 100},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot);
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY(test::SaveScreen(img, "crane141", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(craneModel().HasCarrier, shot.file);
            const bool elevation = shot.viewMode == kElevationView;
            auto probe = [&](const Point4& p, int reach, const char* what) {
                const QPoint at = PixelOf(p.x, elevation ? p.y : p.z);
                if (!img.rect().contains(at)) return; // a close-up shows part of the crane
                QVERIFY2(test::InkNear(img, at, reach),
                         qPrintable(QString(shot.file) + " " + what));
            };
            // The computed tip: the sheave the hook hangs from.
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            if (shot.scale >= 0.03) {
                const QPoint at = PixelOf(tip.x, elevation ? tip.y : tip.z);
                QVERIFY2(img.rect().contains(at), shot.file);
            }
            probe(tip, 5, "tip");
            for (const OutriggerRecord& r : craneModel().OutriggerRecords)
                probe(r.BeamEndPage, 3, "pad");
            probe(craneModel().Lattice.CounterweightHangersPage[0], 3, "superlift beam");
            probe(craneModel().Lattice.RearFramePinPage[0], 3, "mast head");
            QCOMPARE(craneModel().OutriggersRetracted,
                     std::string(shot.area).find("Tires") != std::string::npos);
        }
    }

    // The carrier at carrier angles 0, 60, 120, -60 and -120, the upper works
    // at swing 0 (top row) and 90 (bottom row), close up on the carrier.
    void carrierInDepthOrder() {
        const float carriers[] = {0, 60, 120, -60, -120};
        const float swings[] = {0, 90};
        constexpr int kPanelW = 600, kPanelH = 491;
        QImage sheet(kPanelW * 5, kPanelH * 2, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 5; ++col) {
                test::TestEnv env;
                // 128 ft across a panel, the slewing axis in the middle.
                const Shot s{"",    kElevationView,     4000, carriers[col], swings[row], 70, 0, 0,
                             0.016, "360 Deg 100% out", 0,    900,           200};
                PoseSampleCrane(env, s);
                const QImage part = test::RenderCurrentCrane(kPanelW, kPanelH);
                QVERIFY(craneModel().GeometryValid);
                painter.drawImage(col * kPanelW, row * kPanelH, part);
                painter.setPen(Qt::black);
                painter.drawText(
                    col * kPanelW + 8, row * kPanelH + 16,
                    QString("carrier %1, swing %2").arg(carriers[col]).arg(swings[row]));
                painter.setPen(QColor(200, 200, 200));
                painter.drawRect(col * kPanelW, row * kPanelH, kPanelW - 1, kPanelH - 1);
            }
        }
        painter.end();
        QVERIFY(test::SaveScreen(sheet, "crane141", "carrier_depth_order.png"));
    }
};

QTEST_MAIN(TestCrane141Screens)
#include "test_crane141_screens.moc"
