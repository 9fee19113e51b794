// The whole crane road on the sample data folder, as a user walks it, once
// for every sample crane: the main menu's Specify a Crane opens the crane
// library, the crane is chosen and configured with its main boom, its chart is
// taken in the chart picker, and the lift view shows the crane posed. View >
// Current Capacity opens the capacity strip: green for a light load, red with
// the capacity message for a load above the chart. Pictures of the lift view
// with its strip, in elevation and plan, go under docs/screens/.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/capacity_check.h"
#include "charts/outrigger_loads.h"
#include "charts/outrigger_overlay.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmOutrigger.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "models/lattice126/model126.h"
#include "models/lattice127/model127.h"
#include "models/lattice128/model128.h"
#include "models/lattice129/model129.h"
#include "models/lattice130/model130.h"
#include "models/lattice131/model131.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice136_139/model139.h"
#include "models/lattice140/model140.h"
#include "models/lattice141/model141.h"
#include "models/telescopic_carrier/model221.h"
#include "models/telescopic_carrier/model223.h"
#include "models/telescopic_carrier/model224_225.h"
#include "models/telescopic_crawler/model226.h"
#include "models/telescopic_crawler/model229.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);

// Pixels in the crane colours: the test's own and the sample folder's (its
// user information file sets the lattice and telescopic colours).
int CranePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 120 && c.green() <= 205 && c.blue() < 80) ++n;
        }
    return n;
}

bool Green(QLabel* l) {
    return l->styleSheet().contains("rgb(0,255,0)");
}
bool Red(QLabel* l) {
    return l->styleSheet().contains("rgb(255,0,0)");
}

// The lift view with the strip drawn where it stands over it.
void SaveWithStrip(QWidget& lift, QWidget& strip, const QString& folder, const QString& name) {
    QImage img = lift.grab().toImage();
    QPainter p(&img);
    const QPoint at = strip.frameGeometry().topLeft() - lift.frameGeometry().topLeft();
    p.drawPixmap(at, strip.grab());
    p.setPen(QColor(60, 60, 60));
    p.drawRect(QRect(at, strip.size()).adjusted(0, 0, -1, -1));
    p.end();
    const fs::path dir = test::ScreensDir() / folder.toStdString();
    fs::create_directories(dir);
    QVERIFY(img.save(QString::fromStdString((dir / name.toStdString()).string())));
}

} // namespace

class TestCraneRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        prefs().OwnerName = "VELTRANO TEST";
        prefs().LatticeCraneColor = kCraneColour;
        prefs().TelescopicCraneColor = kCraneColour;
        prefs().AutoFitToPage = 2;
    }
    void cleanup() {
        forms().CurrentForm = nullptr; // the windows below go with the test
        frmCapacity::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        env.reset();
    }

    void mainMenuToLiftViewWithTheCapacityStrip_data() {
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("boomLength");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QString>("chartTitle");
        QTest::addColumn<double>("leastTip");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("picturePrefix");
        QTest::addColumn<int>("leastPixels"); // in the crane colours, elevation
        QTest::addColumn<QString>("jib");     // the jib list's choice: "0" for none
        QTest::newRow("lattice crawler 126")
            << "LC150"
            << "180"
            << "LC150_MAIN.bin" << int(kCraneType126) << "LC150 Main Boom" << 100.0 << "liftview"
            << "crane_road" << 200 << "0";
        // Its boom is drawn in outline; the upper works carry the colour.
        QTest::newRow("telescopic crawler 226")
            << "TC60"
            << "74"
            << "TC60_MAIN.bin" << int(kCraneType226) << "TC60 Main Boom" << 60.0 << "crane226"
            << "lift_view" << 150 << "0";
        // A luffing-jib crane on a chart of its 52 ft luffing jib.
        QTest::newRow("telescopic crawler 229, luffing jib")
            << "TL80"
            << "80"
            << "TL80_LUFF52.bin" << int(kCraneType229) << "TL80 Luffing Jib 52 ft" << 80.0
            << "crane229"
            << "lift_view" << 150 << "52";
        // A lattice crawler with a mast strut on its main-boom chart.
        QTest::newRow("lattice crawler 128, mast strut")
            << "LC110S"
            << "120"
            << "LC110S_MAIN.bin" << int(kCraneType128) << "LC110S Main Boom" << 80.0 << "crane128"
            << "crane_road" << 200 << "0";
        // A lattice crawler with a leaning mast, its counterweight on a wagon,
        // on the main-boom chart of its 100 ft tower.
        QTest::newRow("lattice crawler 127, mast") << "LC250M"
                                                   << "160"
                                                   << "LC250M_MAIN_M100.bin" << int(kCraneType127)
                                                   << "LC250M Main Boom" << 100.0 << "liftview"
                                                   << "crane_road_127" << 200 << "0";
        // A lattice crawler on the chart of its 80 ft luffing jib.
        QTest::newRow("lattice crawler 129, luffing jib")
            << "LC200L"
            << "140"
            << "LC200L_LUFF80.bin" << int(kCraneType129) << "LC200L Luffing Jib 80 ft" << 150.0
            << "crane129"
            << "crane_road" << 200 << "80";
        // A lattice crawler with a luffing jib and an auxiliary mast on the
        // chart of its 140 ft luffing jib with the auxiliary counterweight.
        QTest::newRow("lattice crawler 130, luffing jib and auxiliary mast")
            << "LC600SL"
            << "180"
            << "LC600SL_LUFF140.bin" << int(kCraneType130) << "LC600SL Luffing Jib 140 ft" << 150.0
            << "liftview"
            << "crane_road_130" << 200 << "140";
        // A lattice crawler with a luffing jib and a leaning rear frame on
        // the chart of its 140 ft luffing jib.
        QTest::newRow("lattice crawler 131, luffing jib and rear frame")
            << "LC300LJ"
            << "160"
            << "LC300LJ_LUFF140.bin" << int(kCraneType131) << "LC300LJ Luffing Jib 140 ft" << 150.0
            << "liftview"
            << "crane_road_131" << 200 << "140";
        QTest::newRow("telescopic carrier 221")
            << "TC90"
            << "90"
            << "TC90_360.bin" << int(kCraneType221) << "TC90 Main Boom" << 60.0 << "crane221"
            << "lift_view" << 150 << "0";
        // A lattice boom on a wheeled carrier, on outriggers fully out.
        QTest::newRow("lattice truck crane 136")
            << "LT110"
            << "120"
            << "LT110_360.bin" << int(kCraneType136) << "LT110 Main Boom" << 80.0 << "liftview"
            << "crane_road_136" << 200 << "0";
        // A lattice truck crane on the chart of its 80 ft luffing jib, on
        // outriggers fully out.
        QTest::newRow("lattice truck crane 139, luffing jib")
            << "LT160L"
            << "140"
            << "LT160L_LUFF80.bin" << int(kCraneType139) << "LT160L Luffing Jib 80 ft" << 150.0
            << "crane139"
            << "crane_road" << 200 << "80";
        // A lattice boom on a wheeled carrier with a mast and its
        // counterweight wagon at 50 ft, on the chart of its 100 ft tower.
        QTest::newRow("lattice truck crane 140, mast and wagon")
            << "LT300M"
            << "160"
            << "LT300M_W50_M100.bin" << int(kCraneType140) << "LT300M Main Boom" << 100.0
            << "liftview"
            << "crane_road_140" << 200 << "0";
        // A lattice truck crane with a luffing jib, a mast and its superlift
        // at 60 ft, on the chart of its 160 ft luffing jib with the 120 ft mast.
        QTest::newRow("lattice truck crane 141, luffing jib, mast and superlift")
            << "LT650SL"
            << "200"
            << "LT650SL_LUFF160.bin" << int(kCraneType141) << "LT650SL Luffing Jib 160 ft" << 200.0
            << "liftview"
            << "crane_road_141" << 200 << "160";
        // A carrier with a luffing jib on a chart of its 60 ft luffing jib.
        QTest::newRow("telescopic carrier 223, luffing jib")
            << "TC130L"
            << "94"
            << "TC130L_LUFF60.bin" << int(kCraneType223) << "TC130L Luffing Jib 60 ft" << 100.0
            << "crane223"
            << "lift_view" << 150 << "60";
        // The large carriers: six sections on the main boom, and a luffing
        // jib with its struts on a chart of its 70 ft luffing jib.
        QTest::newRow("telescopic carrier 224")
            << "TC220"
            << "132"
            << "TC220_MAIN.bin" << int(kCraneType224) << "TC220 Main Boom" << 100.0 << "crane224"
            << "lift_view" << 150 << "0";
        QTest::newRow("telescopic carrier 225, luffing jib")
            << "TC250L"
            << "132"
            << "TC250L_LUFF70.bin" << int(kCraneType225) << "TC250L Luffing Jib 70 ft" << 150.0
            << "crane225"
            << "lift_view" << 150 << "70";
    }
    void mainMenuToLiftViewWithTheCapacityStrip() {
        QFETCH(QString, crane);
        QFETCH(QString, boomLength);
        QFETCH(QString, chart);
        QFETCH(int, typeCode);
        QFETCH(QString, chartTitle);
        QFETCH(double, leastTip);
        QFETCH(QString, folder);
        QFETCH(QString, picturePrefix);
        QFETCH(int, leastPixels);
        QFETCH(QString, jib);
        test::CraneRoadChoice road;
        road.crane = crane, road.boom = boomLength, road.jib = jib, road.chart = chart;
        if (typeCode == kCraneType127 || typeCode == kCraneType140) road.towerLength = "100";
        if (typeCode == kCraneType130) road.towerLength = "110";
        if (typeCode == kCraneType141) road.towerLength = "120";
        // A luffing jib that may carry a top jib lists the top jibs in the
        // third column: none.
        if (typeCode == kCraneType129 || typeCode == kCraneType130 || typeCode == kCraneType131 ||
            typeCode == kCraneType139 || typeCode == kCraneType141)
            road.jibOffset = "0";
        test::WalkCraneRoad(road);
        if (QTest::currentTestFailed()) return;

        // The lift view shows the configured crane on its chart.
        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QCOMPARE(forms().CurrentForm, &lift);
        QVERIFY(lift.isVisible());
        const auto& cd = selectedCraneData();
        QCOMPARE(int(craneChoice().CraneTypeCode), typeCode);
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile), chart);
        QCOMPARE(craneChoice().BoomLength, boomLength.toFloat());
        QCOMPARE(craneChoice().FixedJibLength, 0.0f);
        const bool luffing =
            typeCode == kCraneType229 || typeCode == kCraneType223 || typeCode == kCraneType225;
        if (luffing) {
            QCOMPARE(craneChoice().LuffingJibLength, jib.toFloat());
            // The lift is rated on the luffing-jib chart at its luffing angle.
            QVERIFY(craneChoice().LuffingOffset >= 0.0f && craneChoice().LuffingOffset <= 60.0f);
        }
        if (typeCode == kCraneType129 || typeCode == kCraneType130 || typeCode == kCraneType131 ||
            typeCode == kCraneType139 || typeCode == kCraneType141) {
            QCOMPARE(craneChoice().LuffingJibLength, jib.toFloat());
            QVERIFY2(craneChoice().LuffingOffset >= 10.0f && craneChoice().LuffingOffset <= 70.0f,
                     qPrintable(QString::number(craneChoice().LuffingOffset)));
        }
        QVERIFY(lift.CraneDesc->text().startsWith(chartTitle));
        // A crane chosen anew stands at X -15 with its boom over the rear.
        QCOMPARE(pose().CranePositionX, -15.0f);
        if (luffing) {
            // A luffing-jib chart is tabulated by boom angle: the boom stands
            // at one of its angles (60, 70 or 80 deg).
            const float b = pose().BoomAngle;
            QVERIFY2(b == 60.0f || b == 70.0f || b == 80.0f, qPrintable(QString::number(b)));
        } else if (typeCode == kCraneType129 || typeCode == kCraneType139) {
            const float b = pose().BoomAngle;
            QVERIFY2(b == 65.0f || b == 75.0f || b == 85.0f, qPrintable(QString::number(b)));
        } else if (typeCode == kCraneType131) {
            const float b = pose().BoomAngle;
            QVERIFY2(b == 75.0f || b == 80.0f || b == 85.0f, qPrintable(QString::number(b)));
            // The drawing shows the four slew wheels on the ring.
            RecordingTarget drawn;
            QVERIFY(DrawCraneByType(drawn, false));
            int wheels = 0;
            for (const RecordedPrimitive& p : drawn.primitives)
                wheels +=
                    p.kind == PrimitiveKind::Box && p.filled && p.colour == RgbColor(155, 155, 155);
            QCOMPARE(wheels, 4);
        } else if (typeCode == kCraneType130 || typeCode == kCraneType141) {
            const float b = pose().BoomAngle;
            QVERIFY2(b == 75.0f || b == 80.0f || b == 85.0f, qPrintable(QString::number(b)));
            // The chart rates the lift with the auxiliary (superlift)
            // counterweight, and the drawing shows it where the pose put it.
            QVERIFY(selectedCraneData().DimensionVector[113] != 0.0f);
            RecordingTarget drawn;
            QVERIFY(DrawCraneByType(drawn, false));
            int wheels = 0;
            for (const RecordedPrimitive& p : drawn.primitives)
                wheels +=
                    p.kind == PrimitiveKind::Box && p.filled && p.colour == RgbColor(70, 70, 70);
            QVERIFY2(wheels >= 4, qPrintable(QString::number(wheels)));
        } else {
            QCOMPARE(pose().BoomAngle, 60.0f);
        }

        // A picture people can read: 10 ft per grid cell, the crane in the middle.
        lift.resize(1100, 760);
        view().DrawingScale = FixedGridScale(2, false);
        view().ViewOriginX = 2200;
        view().ViewOriginY = 600;
        view().ViewOriginZ = 3270;
        drawing().LineWidthFactor = 0.12f;
        QApplication::processEvents();
        lift.RedrawLiftView();
        const int elevationPixels = CranePixels(lift.Picture1->Scene());
        QVERIFY2(elevationPixels > leastPixels, qPrintable(QString::number(elevationPixels)));
        QVERIFY(pose().TipHeight > leastTip);

        // View > Current Capacity: a light load is within the chart.
        test::SetSelectedCraneLoadWeight(5000);
        lift.LDmnuCurrentCapacityCurrent->trigger();
        frmCapacity* strip = frmCapacity::Current();
        QVERIFY(strip);
        QVERIFY(strip->isVisible());
        QCOMPARE(capacityStripWindow().CapacityWindowOpen, std::int16_t(1));
        lift.RedrawLiftView();
        QVERIFY2(Green(strip->Label2[9]), qPrintable(strip->lblError->text()));
        if (typeCode == kCraneType224) {
            // The main boom hangs its hook from the head's sheave 2, entry 133
            // below the boom axis and entry 167 back from the boom tip, the
            // boom on its foot pin (entries 84, 83); a ball's line entry 132
            // further out. The strip rates the lift at that radius.
            const auto D = [&](int k) { return double(cd.DimensionVector[std::size_t(k)]); };
            const double b = pose().BoomAngle * kPi / 180.0, BL = craneChoice().BoomLength;
            const double radius = D(84) + (BL - D(167)) * std::cos(b) + D(133) * std::sin(b) +
                                  (craneChoice().HookBlock == -1 ? 0.0 : D(132));
            QVERIFY(D(167) > 0.0);
            QVERIFY2(
                std::fabs(pose().LoadRadius - radius) < 0.01,
                qPrintable(QString::number(pose().LoadRadius) + " " + QString::number(radius)));
            QCOMPARE(strip->Label2[3]->text(),
                     QString::fromStdString(FormatNumber(radius, "##0.0#")));
        }
        SaveWithStrip(lift, *strip, folder, picturePrefix + "_elevation.png");

        // A load above the chart's rating turns the strip red.
        test::SetSelectedCraneLoadWeight(900000);
        lift.RedrawLiftView();
        QVERIFY(Red(strip->Label2[9]));
        QCOMPARE(strip->lblError->text(), QString("Load capacity exceeded."));

        // The plan view re-rates on its redraws too.
        test::SetSelectedCraneLoadWeight(5000);
        lift.actToPlan->trigger();
        QApplication::processEvents();
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        QVERIFY(Green(strip->Label2[9]));
        const int planPixels = CranePixels(lift.Picture1->Scene());
        QVERIFY2(planPixels > 100, qPrintable(QString::number(planPixels)));
        SaveWithStrip(lift, *strip, folder, picturePrefix + "_plan.png");

        if (typeCode != kCraneType221 && typeCode != kCraneType136 && typeCode != kCraneType139 &&
            typeCode != kCraneType140 && typeCode != kCraneType141)
            return;
        // A carrier: View > Outrigger Loads shows its four pad loads from the
        // sample crane's table, and the plan overlay prints them by the pads.
        lift.LDmnuOutriggers->trigger();
        QApplication::processEvents();
        frmOutrigger* pads = frmOutrigger::Current();
        QVERIFY(pads);
        QVERIFY(pads->isVisible());
        lift.RedrawLiftView();
        QVERIFY2(!pads->WarningShown(), qPrintable(pads->lblWarning->text()));
        for (QLabel* l : pads->lblOutrigger)
            QVERIFY2(l->text().toDouble() > 0, qPrintable(l->text()));
        pads->MnuViewLoadsPlan->trigger();
        QVERIFY(sceneWindowFlags().OutriggerLoadsInPlan);
        lift.RedrawLiftView();
        QApplication::processEvents();
        QVERIFY(CurrentOutriggerOverlay(SelectedCraneRecord(), SelectedCraneRecord().PadLoads.Texts,
                                        view(), sceneWindowFlags().OutriggerLoadsInPlan)
                    .has_value());
        SaveWithStrip(lift, *strip, folder, picturePrefix + "_plan_pad_loads.png");
        if (typeCode == kCraneType136)
            QVERIFY(test::SaveScreen(*pads, "charts", "outrigger_window_136.png"));
        else if (typeCode == kCraneType140)
            QVERIFY(test::SaveScreen(*pads, "charts", "outrigger_window_140.png"));
        else if (typeCode == kCraneType141)
            QVERIFY(test::SaveScreen(*pads, "charts", "outrigger_window_141.png"));
        else
            QVERIFY(test::SaveScreen(*pads, folder, "outrigger_window.png"));
        pads->MnuViewLoadsPlan->trigger();
        frmOutrigger::CloseIfShown();
    }
};

QTEST_MAIN(TestCraneRoad)
#include "test_crane_road.moc"
