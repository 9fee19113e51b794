// The sample tower crane drawn by the lift view's "&3D View" into the 3-D
// view window: the whole tower with both side walkways, the two box parts
// and the four railed platforms of its slewing frame as solids of the CAD
// document, shaded and as wires, saved under docs/screens/tower/.
#include "cad/cad_state.h"
#include "cad/ui/cad_canvas.h"
#include "cad/ui/frmVD.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "models/tower300/model300.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QSlider>
#include <QtTest>

#include <cmath>

using namespace veltrano;

namespace {

// The sample tower as the current crane, 100 ft of mast under a 131 ft jib,
// the trolley 60 ft out.
void MakeSampleTowerCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "TC50.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType300));
    craneChoice().BoomLength = 100;
    craneChoice().FixedJibLength = 131.234f;
    craneChoice().FixedJibOffset = 90;
    craneChoice().LuffingJibLength = 0;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    prefs().HideLatticeLines = false;
    // Pictures of the crane alone: the print-area box is switched off.
    prefs().ShowPrintArea = false;
    view().DrawingScale = 0.036;
    view().ViewOriginX = 4000;
    view().ViewOriginY = 200;
    view().ViewOriginZ = 3270;
    pose().CarrierAngle = 0;
    pose().SwingAngle = 30;
    pose().TrolleyDistance = 60;
    liftProject().LiftView.NewCraneChosen = 1;
    drawing().LineWidthFactor = 0.12f;
}

} // namespace

class TestTower300ThreeDScreens : public QObject {
    Q_OBJECT
private slots:
    void theSlewingFramesPartsAreSolidsOfThe3dView() {
        test::TestEnv env;
        MakeSampleTowerCurrent(env);
        if (QTest::currentTestFailed()) return;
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

        // Every point of the walkways, box parts and platforms is a number,
        // and the document holds at least as many crane entities as the
        // slewing frame's parts alone draw: the walkways' 10 edges and floor
        // slab each, the box parts' solids and the platforms' railings, deck
        // plates and deck boxes.
        const TowerPointSet& p = craneModel().Tower.Page;
        bool finite = true;
        auto check = [&](const auto& group) {
            for (const Point4& q : group)
                finite = finite && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
        };
        check(p.WalkwayACorner);
        check(p.WalkwayBRailTop);
        check(p.BoxPartTop);
        check(p.RailedPlatformDeck);
        check(p.RailedPlatformRailTop);
        QVERIFY(finite);
        int crane = 0;
        for (const auto& b : doc.blocks())
            for (const auto& e : b.entities)
                crane += e.name == "CRANE_OBJECT";
        QVERIFY2(crane > 2 * 11 + 2 + 4 * 9, QByteArray::number(crane));

        struct Shot {
            int slider;
            const char* file;
        };
        for (const Shot& s : {Shot{1, "tower_3d_wire.png"}, Shot{3, "tower_3d_shade.png"}}) {
            w.sldRender->setValue(s.slider);
            QVERIFY(test::SaveScreen(w, "tower", s.file));
        }
        // Close up on the slewing frame: the view's centre moved onto the
        // mast top, then magnified.
        w.vd->view().Pan(195, 190);
        w.vd->Zoom("S", 3.5);
        QVERIFY(test::SaveScreen(w, "tower", "tower_3d_shade_slewing_frame.png"));
        w.vd->EndCommand();
        w.close();
        QApplication::processEvents();
    }
};

QTEST_MAIN(TestTower300ThreeDScreens)
#include "test_tower300_3d_screens.moc"
