// The sample type-131 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in both elevation orders, in plan,
// with its luffing jib alone and with the fixed jib on its tip, and the slew
// ring and upper works close up, and in the lift view's 3-D view, saved
// under docs/screens/crane131/ for people to look at; each whole-crane
// picture is probed at the computed tip sheave so that the drawing and the
// kinematics agree.
#include "text/ui_text.h"

#include "cad/ui/cad_canvas.h"
#include "cad/ui/frmVD.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "models/lattice131/model131.h"
#include "project/lift_project.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QAction>
#include <QImage>
#include <QSlider>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr int kWidth = 1000, kHeight = 818;

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float carrier, swing, boomAngle, luffing, fixedJib;
    double scale;
    bool closeUp; // centred on the slewing centre
    float originX = 4000, originY = 400;
};

void LoadSampleCrane(const test::TestEnv& env, const Shot& s) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC300LJ.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType131));
    craneChoice().BoomLength = 180;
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

} // namespace

class TestCrane131Screens : public QObject {
    Q_OBJECT
private slots:
    void bothElevationsPlanAndJibs() {
        const Shot shots[] = {
            // Heading 180: the boom in front, pointing left, drawn last.
            {"elevation_boom_in_front.png", kElevationView, 0, 180, 80, 40, 0, 0.052, false, 6500},
            // Heading -20: the boom behind, pointing right, the upper works
            // over it.
            {"elevation_boom_behind.png", kElevationView, 0, -20, 80, 40, 0, 0.052, false, 1500},
            {"plan.png", kPlanView, 20, 180, 80, 40, 0, 0.052, false, 6200},
            {"elevation_luffing_jib_alone.png", kElevationView, 0, 180, 85, 55, 0, 0.052, false,
             6500},
            {"elevation_fixed_jib.png", kElevationView, 0, 180, 80, 50, 30, 0.06, false, 6500},
            // The slew ring, the wheels, the blocks and the front plate close
            // up, from the far side (the ties) and from above.
            {"elevation_upper_works.png", kElevationView, 0, -150, 80, 40, 0, 0.02, true},
            {"plan_upper_works.png", kPlanView, 0, 150, 80, 40, 0, 0.02, true},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            LoadSampleCrane(env, shot);
            const bool elev = shot.viewMode == kElevationView;
            if (shot.closeUp) {
                QVERIFY(ComputeCraneGeometry());
                const Point4& c = craneModel().Lattice.BasePositionPage;
                ViewState& v = view();
                v.ViewOriginX += 4000 - c.x;
                if (elev)
                    v.ViewOriginY += 3270 - c.y - 600;
                else
                    v.ViewOriginZ += 3270 - c.z;
            }
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(Crane131Warnings(craneModel()).empty(), shot.file);
            QVERIFY(test::SaveScreen(img, "crane131", shot.file));
            RecordingTarget check;
            QVERIFY2(DrawCraneByType(check, false), shot.file);
            if (!shot.closeUp) {
                const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
                const QPoint at = test::CanvasPixel(tip.x, elev ? tip.y : tip.z, kWidth, kHeight);
                QVERIFY2(img.rect().contains(at), shot.file);
                QVERIFY2(test::InkNear(img, at, 5), shot.file);
                const QPoint empty = shot.originX < 4000
                                         ? test::CanvasPixel(7800, 6000, kWidth, kHeight)
                                         : test::CanvasPixel(200, 6000, kWidth, kHeight);
                QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            } else {
                QVERIFY2(test::InkNear(img, QPoint(kWidth / 2, kHeight / 2), 6), shot.file);
            }
        }
    }

    // The lift view's 3-D view: the bodies as boxes, the ring, wheels and
    // drum as cylinders, shaded and as wires, and the upper works close up.
    void theUpperWorksAreSolidsOfThe3dView() {
        test::TestEnv env;
        SetLabelsToEnglish();
        LoadSampleCrane(env, Shot{"", kElevationView, 0, 150, 80, 40, 30, 0.036, false});
        if (QTest::currentTestFailed()) return;
        // Pictures of the crane alone: the print-area box is switched off.
        prefs().ShowPrintArea = false;
        liftProject().LiftView.NewCraneChosen = 1;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.resize(1280, 800);
        QApplication::processEvents();
        lift.DrawScene();
        QVERIFY(craneModel().GeometryValid);
        lift.LDmnu3DView->trigger();
        QVERIFY(frmVD::IsLoaded());
        frmVD& w = *frmVD::Current();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Form_Activate();
        const CadDocument& doc = w.vd->ActiveDocument();
        QCOMPARE(doc.SkippedBadPoints(), 0);
        int crane = 0;
        for (const auto& b : doc.blocks())
            for (const auto& e : b.entities)
                crane += e.name == "CRANE_OBJECT";
        // At least the nine bodies' six faces each and the nine cylinders.
        QVERIFY2(crane > 9 * 6 + 9, QByteArray::number(crane));
        struct Shot3d {
            int slider;
            const char* file;
        };
        for (const Shot3d& s :
             {Shot3d{1, "crane131_3d_wire.png"}, Shot3d{3, "crane131_3d_shade.png"}}) {
            w.sldRender->setValue(s.slider);
            QVERIFY(test::SaveScreen(w, "crane131", s.file));
        }
        // Close up on the upper works: the view's centre moved onto the
        // slewing centre, then magnified.
        w.vd->view().Pan(160, -310);
        w.vd->Zoom("S", 4.0);
        QVERIFY(test::SaveScreen(w, "crane131", "crane131_3d_shade_upper_works.png"));
        w.vd->EndCommand();
        w.close();
        QApplication::processEvents();
        frmLiftDisplay::Unload();
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        LoadSampleCrane(env, Shot{"", kElevationView, 0, 180, 80, 40, 0, 0.052, false});
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        QVERIFY(!DrawCraneByType(target, false));
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane131Screens)
#include "test_crane131_screens.moc"
