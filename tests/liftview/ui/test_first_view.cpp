// What a new user meets first, on a machine without a printer: the crane road
// from the main menu through the crane library, the configuration window and
// the chart picker to the lift view shows no message at all (the print area
// is laid out on the default paper), and the lift view at the default scale
// and the window size of a fresh user draws the boom's outline and the hoist
// lines one to three pixels wide.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "parts/part_pen.h"
#include "platform/qt/qt_printer_port.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/fresh_start.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Canvas units to pixels of the rendered canvas (elevation: y up).
QPointF Pixel(const QImage& img, double x, double y) {
    return {x * img.width() / kCanvasUnitsWide, img.height() - y * img.height() / kCanvasUnitsHigh};
}

bool Is(const QImage& img, int x, int y, QRgb colour) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
           (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

// The length of the run of `colour` along a pixel row through (x, y), or 0
// when the pixel nearest it (within two) is not of that colour.
int RunAcross(const QImage& img, double x, int y, QRgb colour) {
    int at = -1;
    for (int d : {0, -1, 1, -2, 2})
        if (Is(img, int(std::lround(x)) + d, y, colour)) {
            at = int(std::lround(x)) + d;
            break;
        }
    if (at < 0) return 0;
    int left = at, right = at;
    while (Is(img, left - 1, y, colour))
        --left;
    while (Is(img, right + 1, y, colour))
        ++right;
    return right - left + 1;
}

// The drawn width, across the line, of the line from a to b (pixels) in
// `colour`: the median over the rows of its middle part of the run along the
// row, times the sine of the line's slope. Lacing or other lines meeting it at
// a few rows do not move the median.
double LineWidth(const QImage& img, QPointF a, QPointF b, QRgb colour) {
    std::vector<double> widths;
    const double dy = b.y() - a.y(), dx = b.x() - a.x();
    const double slope = std::fabs(dy) / std::hypot(dx, dy);
    const int y0 = int(std::lround(std::min(a.y(), b.y()) + 0.2 * std::fabs(dy)));
    const int y1 = int(std::lround(std::max(a.y(), b.y()) - 0.2 * std::fabs(dy)));
    for (int y = y0; y <= y1; ++y) {
        const double x = a.x() + dx * (y - a.y()) / dy;
        if (const int run = RunAcross(img, x, y, colour); run > 0) widths.push_back(run * slope);
    }
    if (widths.size() < 10) return 0;
    std::sort(widths.begin(), widths.end());
    return widths[widths.size() / 2];
}

QString Messages(const test::TestEnv& env) {
    QStringList out;
    for (const auto& s : const_cast<test::TestEnv&>(env).dialogs().shown)
        out << QString::fromStdString(s.kind + ": " + s.prompt);
    return out.join(" | ");
}

} // namespace

class TestFirstView : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QtPrinterPort printer;

    // Main menu, Specify a Crane, the 150-ton crawler, 120 ft main boom with
    // no jib, Continue, Display Crane.
    void WalkToTheLiftView(const QString& boom = "120") {
        frmMainMenu& menu = MainMenu();
        menu.show();
        menu.Command3->click();
        auto* library = qobject_cast<frmCraneSpec*>(forms().CurrentForm);
        QVERIFY(library);
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).startsWith("LC150 ")) crane = *it;
        QVERIFY(crane);
        library->Tree1->scrollToItem(crane);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(crane).center());
        library->Command1->click();

        frmCraneConfig* config = frmCraneConfig::Loaded();
        QVERIFY(config);
        test::ClickListItem(config->lvwBoomLength, test::RowOfText(config->lvwBoomLength, boom));
        test::ClickListItem(config->lvwJibLength, test::RowOfText(config->lvwJibLength, "0"));
        QVERIFY(config->Command1->isEnabled());
        config->Command1->click();

        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), QString("LC150_MAIN.bin"));
        picker->Command2->click();
        QApplication::processEvents();
        QVERIFY(frmLiftDisplay::IsLoaded());
        QVERIFY(frmLiftDisplay::Instance().isVisible());
    }

    // The crane's slewing centre on the ground and the whole print-area frame
    // inside the drawn canvas, the frame no smaller than nine tenths of the
    // drawing across or up (the page fills the canvas).
    static void CheckBaseAndFrameOnCanvas(frmLiftDisplay& lift, const QString& crane) {
        const QImage img = lift.Picture1->Scene();
        QVERIFY(!img.isNull());
        const QRectF inside = QRectF(img.rect()).adjusted(1, 1, -1, -1);
        const ViewState& v = view();
        const QPointF base = lift.Picture1->PixelAt(
            pose().CranePositionX / v.DrawingScale + v.ViewOriginX, v.ViewOriginY);
        QVERIFY2(inside.contains(base), qPrintable(QString("%1: base at %2,%3 on %4 x %5")
                                                       .arg(crane)
                                                       .arg(base.x())
                                                       .arg(base.y())
                                                       .arg(img.width())
                                                       .arg(img.height())));
        const PrintAreaState& a = printArea();
        const QPointF topLeft = lift.Picture1->PixelAt(a.g_PrintWindowLeft, a.PrintAreaTop);
        const QPointF bottomRight =
            lift.Picture1->PixelAt(a.g_PrintWindowRight, a.g_PrintWindowBottom);
        const QString frame = QString("%1: frame %2,%3 to %4,%5 on %6 x %7")
                                  .arg(crane)
                                  .arg(topLeft.x())
                                  .arg(topLeft.y())
                                  .arg(bottomRight.x())
                                  .arg(bottomRight.y())
                                  .arg(img.width())
                                  .arg(img.height());
        QVERIFY2(inside.contains(topLeft) && inside.contains(bottomRight), qPrintable(frame));
        const double across = a.g_PrintWindowRight - a.g_PrintWindowLeft;
        const double up = a.PrintAreaTop - a.g_PrintWindowBottom;
        QVERIFY2(across >= 0.9 * kCanvasUnitsWide || up >= 0.9 * kCanvasUnitsHigh,
                 qPrintable(frame));
    }

    static QStringList OpenDialogs() {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w)) out << w->windowTitle();
        return out;
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        test::FreshStart(*env, printer);
    }
    void cleanup() {
        forms().CurrentForm = nullptr; // the windows below go with the test
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        SetPrinterPort(nullptr);
        env.reset();
    }

    void theRoadToTheLiftViewShowsNoMessage() {
        WalkToTheLiftView();
        QVERIFY2(env->dialogs().shown.empty(), qPrintable(Messages(*env)));
        QVERIFY2(OpenDialogs().isEmpty(), qPrintable(OpenDialogs().join(", ")));
        // The print area was laid out on the default paper's page.
        QVERIFY(prefs().ShowPrintArea);
        const PrintAreaState& area = printArea();
        QVERIFY(area.g_PrintWindowRight > area.g_PrintWindowLeft);
        QVERIFY(area.PrintAreaTop > area.g_PrintWindowBottom);
        QVERIFY(area.PrinterPixelWidth > 0);
        // Fit to Page works on that page too, still without a word.
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        const double before = view().DrawingScale;
        lift.LDmnuFitToPage->trigger();
        QApplication::processEvents();
        QVERIFY(view().DrawingScale != before);
        QVERIFY2(env->dialogs().shown.empty(), qPrintable(Messages(*env)));
    }

    // The crane road to a tall or long crane at a window of each size: the
    // first view shows the whole crane, nothing of it on the canvas's edges,
    // the hook inside.
    void theFirstViewHoldsTheWholeCrane_data() {
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("boom");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QSize>("window");
        for (const QSize size : {QSize(1920, 1040), QSize(1366, 728)}) {
            const QString at = QString(" at %1").arg(size.width());
            QTest::newRow(qPrintable("TC50 tower" + at)) << "TC50"
                                                         << ""
                                                         << "TC50_JIB50.bin" << size;
            QTest::newRow(qPrintable("LC150 260 ft" + at)) << "LC150"
                                                           << "300"
                                                           << "LC150_MAIN.bin" << size;
        }
    }
    void theFirstViewHoldsTheWholeCrane() {
        QFETCH(QString, crane);
        QFETCH(QString, boom);
        QFETCH(QString, chart);
        QFETCH(QSize, window);
        app().MainWindowWidth = static_cast<std::int16_t>(window.width() * app().TwipsPerPixelX);
        app().MainWindowHeight = static_cast<std::int16_t>(window.height() * app().TwipsPerPixelY);
        if (crane == "LC150") {
            WalkToTheLiftView(boom);
        } else {
            test::CraneRoadChoice road;
            road.crane = crane, road.boom = boom, road.chart = chart;
            test::WalkCraneRoad(road);
        }
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.resize(window);
        QTest::qWait(300);
        lift.RedrawLiftView();
        const QImage img = lift.Picture1->Scene();
        QVERIFY(!img.isNull());
        const Rgb c = prefs().LatticeCraneColor;
        const QRgb colour = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        QRect drawn;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (Is(img, x, y, colour)) drawn |= QRect(x, y, 1, 1);
        const QString seen = QString("crane drawn over %1,%2 to %3,%4 on %5 x %6")
                                 .arg(drawn.left())
                                 .arg(drawn.top())
                                 .arg(drawn.right())
                                 .arg(drawn.bottom())
                                 .arg(img.width())
                                 .arg(img.height());
        QVERIFY2(drawn.width() > img.width() / 8, qPrintable(seen));
        QVERIFY2(img.rect().adjusted(3, 3, -3, -3).contains(drawn), qPrintable(seen));
        // The hook, at the load radius and the hook height.
        const CranePose& p = pose();
        const double a = DegToRad(p.SwingAngle + p.CarrierAngle);
        const QPointF hook = lift.Picture1->PixelAt(
            (p.LoadRadius * std::cos(a) + p.CranePositionX) / view().DrawingScale +
                view().ViewOriginX,
            craneChoice().HookHeight / view().DrawingScale + view().ViewOriginY);
        QVERIFY2(QRectF(img.rect()).adjusted(3, 3, -3, -3).contains(hook),
                 qPrintable(QString("hook at %1,%2; ").arg(hook.x()).arg(hook.y()) + seen));
        if (crane == "TC50")
            QVERIFY(test::SaveScreen(lift, "tower",
                                     QString("tower_first_view_%1.png").arg(window.width())));
    }

    // One crane after another, as the planner goes back to the crane library
    // from the lift view, the view of the one before scrolled and zoomed
    // away first: each new crane opens fitted to itself, its base on the
    // canvas and the print-area frame whole on it; on the tall LC150 also
    // after an exact 60 degrees with the capacity strip open.
    void eachNewCraneOpensFittedToItself_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1920") << QSize(1920, 1040);
        QTest::newRow("1366") << QSize(1366, 728);
    }
    void eachNewCraneOpensFittedToItself() {
        QFETCH(QSize, window);
        app().MainWindowWidth = static_cast<std::int16_t>(window.width() * app().TwipsPerPixelX);
        app().MainWindowHeight = static_cast<std::int16_t>(window.height() * app().TwipsPerPixelY);
        const test::CraneRoadChoice cranes[] = {
            {.crane = "LC150 ", .boom = "180", .chart = "LC150_MAIN.bin"},
            {.crane = "LT110 ", .boom = "120", .chart = "LT110_360.bin"},
            {.crane = "TC220 ", .boom = "132", .chart = "TC220_MAIN.bin"},
            {.crane = "TC60 ", .boom = "74", .chart = "TC60_MAIN.bin"}};
        for (const test::CraneRoadChoice& road : cranes) {
            if (&road == &cranes[0]) {
                test::WalkCraneRoad(road);
            } else {
                frmLiftDisplay::Instance().LDmnuGotoCraneSpec->trigger();
                QApplication::processEvents();
                test::WalkCraneRoadFromLibrary(road);
            }
            if (QTest::currentTestFailed()) return;
            frmLiftDisplay& lift = frmLiftDisplay::Instance();
            lift.resize(window);
            QTest::qWait(100);
            lift.RedrawLiftView();
            CheckBaseAndFrameOnCanvas(lift, road.crane);
            if (QTest::currentTestFailed()) return;
            if (&road == &cranes[0]) {
                // The boom angle typed exactly, the strip beside the canvas.
                lift.LDmnuCurrentCapacityCurrent->trigger();
                lift.actBoomAngle->trigger();
                QVERIFY(frmInputIT::Current());
                env->dialogs().answerText("60");
                QTest::mouseClick(frmInputIT::Current()->lblInput, Qt::LeftButton);
                QApplication::processEvents();
                QCOMPARE(pose().BoomAngle, 60.0f);
                CheckBaseAndFrameOnCanvas(lift, road.crane + " at 60 degrees");
                if (QTest::currentTestFailed()) return;
                frmInputIT::Unload();
                frmCapacity::CloseIfShown();
            }
            // The planner scrolls the ground out of sight and zooms in.
            MoveViewDown(view(), 5000);
            for (int i = 0; i < 4; ++i)
                (void)ZoomView(view(), true, false);
            lift.RedrawLiftView();
        }
    }

    void outlinesAndHoistLinesAreOneToThreePixelsAtTheDefaultScale() {
        // At the default scale: the lift view does not fit the crane to the
        // page by itself.
        prefs().AutoFitToPage = 2;
        WalkToTheLiftView();
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QCOMPARE(view().DrawingScale, kDefaultDrawingScale);
        QCOMPARE(view().ViewMode, std::int16_t(kElevationView));
        // The window of a fresh user: the size the start-up gave it.
        QCOMPARE(lift.width(), app().MainWindowWidth / app().TwipsPerPixelX);
        lift.RedrawLiftView();
        const QImage img = lift.Picture1->Scene();
        QVERIFY(!img.isNull());
        QVERIFY(craneModel().GeometryValid);

        // The boom's upper and lower chords in elevation.
        const LatticeCranePoints& q = craneModel().Lattice;
        const Rgb crane = prefs().LatticeCraneColor;
        QCOMPARE(crane, RgbColor(235, 165, 25)); // the sample folder's colour
        const QRgb craneColour = qRgb(RedOf(crane), GreenOf(crane), BlueOf(crane));
        for (auto [head, butt] :
             {std::pair{int(BoomChordTopLeftHead), int(BoomChordTopLeftButt)},
              std::pair{int(BoomChordBottomLeftHead), int(BoomChordBottomLeftButt)}}) {
            const Point4 h = TablePoint(q.BoomPage, head), b = TablePoint(q.BoomPage, butt);
            const double w =
                LineWidth(img, Pixel(img, b.x, b.y), Pixel(img, h.x, h.y), craneColour);
            QVERIFY2(w >= 1.0 && w <= 3.0, qPrintable(QString("boom chord %1 px").arg(w)));
        }

        // The block's two hoist lines, from both sides of the head sheave down
        // to the block's widest corners.
        const CraneModelState& m = craneModel();
        const Point4& P = m.HoistPoint;
        const double s = view().DrawingScale;
        const double o = m.HoistSheaveOffset / s, r = m.LatticeScalars.HookUnit;
        const double yh = craneChoice().HookHeight / s + view().ViewOriginY;
        const double ca = std::fabs(std::cos(DegToRad(pose().CarrierAngle + pose().SwingAngle)));
        const double spread = o + (1.25 * r - o) * ca;
        for (double side : {-1.0, 1.0}) {
            const QPointF top = Pixel(img, P.x + side * o, P.y);
            const QPointF bottom = Pixel(img, P.x + side * spread, yh + 4.5 * r);
            const double w = LineWidth(img, top, bottom, qRgb(0, 0, 0));
            QVERIFY2(w >= 1.0 && w <= 3.0, qPrintable(QString("hoist line %1 px").arg(w)));
        }
    }
};

QTEST_MAIN(TestFirstView)
#include "test_first_view.moc"
