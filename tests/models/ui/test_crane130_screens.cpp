// The sample type-130 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in both elevation orders, in plan,
// with its luffing jib alone and with the fixed jib, its auxiliary
// counterweight on the wheeled carrier and on a tray, and the lattice boxes
// of its extended layout at the boom head close up, saved under
// docs/screens/crane130/ for people to look at; each whole-crane picture is
// probed at the computed tip sheave so that the drawing and the kinematics
// agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice130/model130.h"
#include "platform/picture_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr int kWidth = 1000, kHeight = 818;

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float carrier, swing, boomAngle, luffing, fixedJib;
    double scale;
    // What the picture is centred on: 0 the whole crane (origin given), 1 the
    // boom head, 2 the auxiliary counterweight.
    int centre;
    float originX = 4000, originY = 400;
    float style = 0; // second model variant; 0: as the file has it
};

void LoadSampleCrane(const test::TestEnv& env, const Shot& s) {
    SetPictureReader(MakeQtPictureReader());
    TakePicturesLeftOut();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC600SL.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType130));
    if (s.style != 0) own.DimensionVector[128] = s.style;
    craneChoice().BoomLength = 180;
    own.MastLength = 110;
    craneChoice().LuffingJibLength = 140;
    craneChoice().LuffingOffset = s.luffing;
    craneChoice().FixedJibLength = s.fixedJib;
    craneChoice().FixedJibOffset = s.fixedJib > 0 ? 10.0f : 0.0f;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = s.originY;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = s.carrier;
    p.SwingAngle = s.swing;
    p.BoomAngle = s.boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

// Moves the view so that the page point comes to the middle of the window.
void CentreOn(const Point4& p, bool elevation) {
    ViewState& v = view();
    v.ViewOriginX += 4000 - p.x;
    if (elevation)
        v.ViewOriginY += 3270 - p.y;
    else
        v.ViewOriginZ += 3270 - p.z;
}

} // namespace

class TestCrane130Screens : public QObject {
    Q_OBJECT
private slots:
    void bothElevationsPlanJibsCounterweightAndBoxes() {
        const Shot shots[] = {
            // Heading 180: the boom in front, pointing left, drawn last.
            {"elevation_boom_in_front.png", kElevationView, 0, 180, 80, 40, 40, 0.052, 0, 6500},
            // Heading -20: the boom behind, pointing right, the mast and the
            // counterweight over it.
            {"elevation_boom_behind.png", kElevationView, 0, -20, 80, 40, 40, 0.052, 0, 1500},
            {"plan.png", kPlanView, 20, 180, 80, 40, 40, 0.052, 0, 6200},
            {"elevation_luffing_jib_alone.png", kElevationView, 0, 180, 85, 55, 0, 0.052, 0, 6500},
            {"elevation_fixed_jib.png", kElevationView, 0, 180, 80, 50, 40, 0.06, 0, 6500},
            // The counterweight on its wheeled carrier and on a tray, the
            // mast's struts and foot links and the side panels close up.
            {"elevation_carrier_wheels.png", kElevationView, 0, 150, 80, 40, 0, 0.024, 2},
            {"elevation_tray.png", kElevationView, 0, 150, 80, 40, 0, 0.024, 2, 4000, 400, 225},
            {"plan_carrier_wheels.png", kPlanView, 0, 150, 80, 40, 0, 0.024, 2},
            // The boom head: the latticed frame and the luffing jib's foot
            // box of the extended layout, with the jib lines.
            {"elevation_extended_boxes.png", kElevationView, 0, 180, 80, 40, 0, 0.014, 1},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            LoadSampleCrane(env, shot);
            const bool elev = shot.viewMode == kElevationView;
            if (shot.centre != 0) {
                QVERIFY(ComputeCraneGeometry());
                const auto& q = craneModel().Lattice;
                CentreOn(shot.centre == 1 ? q.JibFootLeftPage : q.RearFramePinPage[2], elev);
            }
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(MastUprightWarning130(craneModel()).empty(), shot.file);
            QVERIFY(test::SaveScreen(img, "crane130", shot.file));
            QVERIFY2(TakePicturesLeftOut().empty(), shot.file);
            if (shot.centre == 0) {
                const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
                const QPoint at = test::CanvasPixel(tip.x, elev ? tip.y : tip.z, kWidth, kHeight);
                QVERIFY2(img.rect().contains(at), shot.file);
                QVERIFY2(test::InkNear(img, at, 5), shot.file);
                const QPoint empty = shot.originX < 4000
                                         ? test::CanvasPixel(7800, 6000, kWidth, kHeight)
                                         : test::CanvasPixel(200, 6000, kWidth, kHeight);
                QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            } else {
                // The close-ups: ink in the middle, where the view was centred.
                QVERIFY2(test::InkNear(img, QPoint(kWidth / 2, kHeight / 2), 6), shot.file);
            }
        }
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        LoadSampleCrane(env, Shot{"", kElevationView, 0, 180, 80, 40, 0, 0.052, 0});
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        QVERIFY(!DrawCraneByType(target, false));
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane130Screens)
#include "test_crane130_screens.moc"
