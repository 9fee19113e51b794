// The clearance check in the lift view as a user reaches it: the crane road to
// the sample type-126 crane, buildings beside and under its boom, View >
// Collision Detection, checking turned on in the panel. The lift view then
// shows the clearance lines with their labels and the panel the figures;
// a building the boom passes through is drawn in the object colour and the
// boom in the part colour; a second crane gets a crane-to-crane line.
// Pictures with the panel go under docs/screens/collision/.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "collision/clearance_texts.h"
#include "collision/collision_check.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "platform/sound_port.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"
#include "site/site_objects.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

using test::CountColour;

// The lift view with the panel drawn where it stands over it.
void SaveWithPanel(QWidget& lift, QWidget& panel, const QString& name) {
    QImage img = lift.grab().toImage();
    QPainter p(&img);
    const QPoint at(img.width() - panel.width() - 4, 40);
    p.drawPixmap(at, panel.grab());
    p.setPen(QColor(60, 60, 60));
    p.drawRect(QRect(at, panel.size()).adjusted(0, 0, -1, -1));
    p.end();
    const fs::path dir = test::ScreensDir() / "collision";
    fs::create_directories(dir);
    QVERIFY(img.save(QString::fromStdString((dir / name.toStdString()).string())));
}

// Page point to feet on the site.
struct Feet {
    double x, y, z;
};
Feet ToFeet(float px, float py, float pz) {
    const ViewState& v = view();
    return {(px - v.ViewOriginX) * v.DrawingScale, (py - v.ViewOriginY) * v.DrawingScale,
            -(pz - v.ViewOriginZ) * v.DrawingScale};
}

SiteObject Building(double x1, double x2, double height, double z1, double z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = static_cast<float>(x1);
    o.X2 = static_cast<float>(x2);
    o.Y1 = 0;
    o.Y2 = static_cast<float>(height);
    o.Z1 = static_cast<float>(z1);
    o.Z2 = static_cast<float>(z2);
    o.Red = o.Green = o.Blue = 150;
    return o;
}

} // namespace

class TestClearanceLiftView : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        prefs().OwnerName = "VELTRANO TEST";
        prefs().ShowPrintArea = false;
        prefs().AutoFitToPage = 2;
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        frmCollision::CloseIfShown();
        frmCapacity::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        setSoundPort(nullptr);
        env.reset();
    }

    void nearAndCollidingInTheLiftView() {
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();

        lift.resize(1400, 860);
        view().DrawingScale = FixedGridScale(2, false) * 1.15;
        view().ViewOriginX = 3000;
        view().ViewOriginY = 500;
        view().ViewOriginZ = 3270;
        drawing().LineWidthFactor = 0.12f;
        // A box load of 10 x 8 x 10 ft on the hook.
        for (auto* t : {&scene().CranesOnSite[1]}) {
            t->Load.LoadShapeKind = 1;
            t->Load.LoadBoxTable.v[3] = 10;
            t->Load.LoadBoxTable.v[4] = 8;
            t->Load.LoadBoxTable.v[5] = 10;
            t->Load.ShowBaseLoad = true;
            t->Load.LoadAttached = 1;
        }
        SelectedCraneRecord().Load.LoadShapeKind = 1;
        SelectedCraneRecord().Load.LoadBoxTable.at(1, 2) = 10;
        SelectedCraneRecord().Load.LoadBoxTable.at(2, 2) = 8;
        SelectedCraneRecord().Load.LoadBoxTable.at(3, 2) = 10;
        SelectedCraneRecord().Load.ShowBaseLoad = true;
        SelectedCraneRecord().Load.LoadAttached = 1;
        lift.RedrawLiftView();
        QCOMPARE(int(craneChoice().CraneTypeCode), 126);

        // A building 4 ft under the middle of the boom, one the load hangs beside.
        const auto& b = craneModel().Lattice.BoomPage;
        float mx = 0, my = 0, mz = 0;
        for (int k = 1; k <= 8; ++k) {
            mx += b.X[static_cast<std::size_t>(k)] / 8;
            my += b.Y[static_cast<std::size_t>(k)] / 8;
            mz += b.Z[static_cast<std::size_t>(k)] / 8;
        }
        const Feet mid = ToFeet(mx, my, mz);
        AddSiteObject(Building(mid.x - 1.5, mid.x + 1.5, mid.y - 13, mid.z - 30, mid.z + 30));
        // A low shed beside the load, 6 ft out from its side.
        const Feet load =
            ToFeet(SelectedCraneRecord().Load.LoadPointX, SelectedCraneRecord().Load.LoadPointY,
                   SelectedCraneRecord().Load.LoadPointZ);
        AddSiteObject(Building(load.x + 11, load.x + 31, load.y + 2, load.z - 15, load.z + 15));

        auto port = std::make_unique<RecordingSoundPort>();
        RecordingSoundPort* sounds = port.get();
        setSoundPort(std::move(port));
        lift.LDmnuCollision->trigger();
        frmCollision* panel = frmCollision::Current();
        QVERIFY(panel);
        // Beside, not over, the quick buttons, which stay: Check Capacity
        // may be the next the planner presses.
        QVERIFY(lift.cmdCheckCapacity->isVisible());
        const QRect checkCapacity(lift.cmdCheckCapacity->mapToGlobal(QPoint(0, 0)),
                                  lift.cmdCheckCapacity->size());
        QVERIFY(!panel->frameGeometry().intersects(checkCapacity));
        warningSounds().WarningSoundsOn = true;
        warningSounds().CollisionSoundFile = (env->programDir() / "snd_collision.wav").string();
        env->writeProgramFile("snd_collision.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
        env->dialogs().answerButton(mb::OK); // no load attached, perhaps
        panel->chkCollisions->click();
        QVERIFY(programValues().collision.CollisionCheckOn);
        QApplication::processEvents();
        lift.RedrawLiftView();

        const CraneClearanceResult& r = liftProject().Clearances.Results.Crane(1);
        QCOMPARE(int(r.Parts.answer), int(CheckAnswer::Clear));
        QCOMPARE(int(r.Load.answer), int(CheckAnswer::Clear));
        QVERIFY2(r.LoadToObject > 4 && r.LoadToObject < 7,
                 qPrintable(QString::number(r.LoadToObject)));
        QVERIFY2(r.CraneToObject > 1 && r.CraneToObject < 8,
                 qPrintable(QString::number(r.CraneToObject)));
        QCOMPARE(panel->lblDistCraneToObj[1]->text(),
                 QString::fromStdString(ClearanceLabel(r.CraneToObject, false)));
        QVERIFY(liftProject().Clearances.State.ClearanceLines.Count() >= 1);
        QVERIFY(sounds->played.empty());
        SaveWithPanel(lift, *panel, "lift_view_near_elevation.png");
        lift.actToPlan->trigger();
        QApplication::processEvents();
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        QVERIFY(liftProject().Clearances.State.ClearanceLines.Count() >= 1);
        SaveWithPanel(lift, *panel, "lift_view_near_plan.png");
        lift.actToElevation->trigger();
        QApplication::processEvents();

        // A taller building farther out: the boom passes through it.
        const Feet tip = ToFeet(b.X[1], b.Y[1], b.Z[1]);
        const Feet far{mid.x + (tip.x - mid.x) * 0.5, mid.y + (tip.y - mid.y) * 0.5,
                       mid.z + (tip.z - mid.z) * 0.5};
        AddSiteObject(Building(far.x - 6, far.x + 6, far.y + 10, far.z - 25, far.z + 25));
        lift.RedrawLiftView();
        QCOMPARE(int(liftProject().Clearances.Results.Crane(1).Parts.answer),
                 int(CheckAnswer::Collided));
        QCOMPARE(panel->lblDistCraneToObj[1]->text(), QString("0.0 ft"));
        QVERIFY(!sounds->played.empty());
        const QImage img = lift.Picture1->Scene();
        QVERIFY(CountColour(img, programValues().collision.CollidingPartColor) > 30);
        QVERIFY(CountColour(img, programValues().collision.CollidingObjectColor) > 30);
        SaveWithPanel(lift, *panel, "lift_view_colliding_elevation.png");

        // A second crane beside the first: a crane-to-crane line and a column B.
        // Each crane is measured with its own load where it hangs.
        const float loadBefore = liftProject().Clearances.Results.Crane(1).LoadToObject;
        QVERIFY(SetCraneCount(2).ok());
        Crane second = scene().CranesOnSite[1];
        second.CranePositionX += 40;
        second.CranePositionZ -= 60;
        second.SwingAngle += 25;
        second.CurrentCraneDescription = "LC150 beside";
        scene().CranesOnSite[2] = second;
        QTRY_COMPARE(panel->CraneColumns(), 2);
        lift.RedrawLiftView();
        QVERIFY(liftProject().Clearances.Results.Crane(2).CraneToCrane < 9999);
        QCOMPARE(liftProject().Clearances.Results.Crane(1).LoadToObject, loadBefore);
        QCOMPARE(liftProject().Clearances.Results.Crane(1).CraneToCrane,
                 liftProject().Clearances.Results.Crane(2).CraneToCrane);
        QVERIFY(panel->lblDistCraneToCrane[1]->text().endsWith(" ft"));
        lift.actToPlan->trigger();
        QApplication::processEvents();
        SaveWithPanel(lift, *panel, "lift_view_two_cranes_plan.png");
        lift.actToElevation->trigger();
        QApplication::processEvents();
        SaveWithPanel(lift, *panel, "lift_view_two_cranes_elevation.png");
    }
};

QTEST_MAIN(TestClearanceLiftView)
#include "test_clearance_lift_view.moc"
