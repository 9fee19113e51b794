// Every window of the crane road and the job road inside the screen's work
// area, title bar included, and no caption wider than its control: the lift
// view with its capacity strip, clearance panel and value-adjust tool, the
// crane library and the results window with its filled columns. Run it on a
// real display (QT_QPA_PLATFORM=xcb under a window manager) to check the
// frames the window manager adds; offscreen the frame is the window itself.
#include "app/ui/screen_fit.h"
#include "charts/ui/frmCapacity.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/index_rebuild.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "search/crane_search.h"
#include "search/search_results.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/load_weight.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

// Opens the program's real windows on sample data and measures where they end up on the screen.
// init() gives each test a fresh environment with a crane data folder, and cleanup() closes the
// windows before that environment goes. A typical test fills the shared state through
// SampleCrane(), shows the lift view, lets events run in Settle(), then compares geometry or asks
// Faults() for complaints. Sizes and view settings live in program-wide state such as app(),
// view() and pose(), so they are set before the window that uses them is opened.
class TestWindowsOnScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // The available geometry leaves out what the desktop reserves, such as panels and task bars.
    static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The program's full-screen size: the screen's width and the work
    // area's height.
    static void FullScreenDesign() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        // The sizes are 16-bit twips, so the product is capped before the cast. A 1920 px screen
        // gives 28800 and fits; 2560 px would give 38400, which is cut to 32767, or 2184 whole
        // pixels.
        app().MainWindowWidth = static_cast<std::int16_t>(std::min(32767, screen.width() * 15));
        app().MainWindowHeight =
            static_cast<std::int16_t>(std::min(32767, WorkArea().height() * 15));
    }

    // Frames and late placements arrive as events after show() has returned, so geometry read
    // straight away may be out of date. Four rounds of 120 ms give them about half a second.
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            QApplication::processEvents();
            QTest::qWait(120);
        }
    }

    // Every shown window inside the work area; every shown one-line caption
    // within its control.
    static QStringList Faults() {
        // Faults are collected as text instead of failing at the first one, so a single failure
        // message can list all of them, one per line.
        QStringList out;
        const QRect area = WorkArea();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Hidden windows, popups and tool tips are left out; only windows that stay on the
            // screen are held to the work area.
            if (!top->isVisible() || top->windowType() == Qt::Popup ||
                top->windowType() == Qt::ToolTip)
                continue;
            const QString name = top->objectName();
            // frameGeometry() counts the title bar and borders, so a window whose contents fit can
            // still be reported for its frame.
            if (!area.contains(top->frameGeometry()))
                out << QString("%1: frame %2,%3 %4x%5 outside %6,%7 %8x%9")
                           .arg(name)
                           .arg(top->frameGeometry().x())
                           .arg(top->frameGeometry().y())
                           .arg(top->frameGeometry().width())
                           .arg(top->frameGeometry().height())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height());
            // isVisible() is false for a child of a hidden parent, so captions on panels that are
            // not showing are not judged.
            for (QLabel* l : top->findChildren<QLabel*>())
                if (l->isVisible() && CaptionCut(l))
                    out << QString("%1.%2: \"%3\" cut at %4 px")
                               .arg(name, l->objectName(), l->text())
                               .arg(l->width());
            for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
                if (b->isVisible() && CaptionCut(b))
                    out << QString("%1.%2: \"%3\" cut at %4 px")
                               .arg(name, b->objectName(), b->text())
                               .arg(b->width());
        }
        return out;
    }

    // Sets the shared state a lift view opens from: crane file, chart, boom length and angle,
    // scale, origin, elevation view and load weight. Tests that open a second lift view call it
    // again, so that both start from the same values.
    static void SampleCrane() {
        CraneData& d = selectedCraneData();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().BoomLength = 180;
        d.ChartDisplayName = "LC150 Main Boom - 360 Deg";
        view().DrawingScale = FixedGridScale(1, false);
        view().ViewOriginX = 2200;
        view().ViewOriginY = 300;
        view().ViewOriginZ = 3270;
        view().ViewMode = kElevationView;
        pose().BoomAngle = 60;
        liftProject().LiftView.NewCraneChosen = 1;
        test::SetSelectedCraneLoadWeight(1000);
    }

private slots:
    // This acts on the whole application, so it is done once, before the first init().
    void initTestCase() { KeepWindowsOnScreen(*qApp); }

    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const fs::path data = env->root() / "data";
        fs::create_directories(data);
        QVERIFY(sample::WriteSampleDataFolder(data).ok());
        craneData().DataDir = data.string();
        // The sample files are on disk and DataDir names their folder before the list and the
        // index are built.
        BuildCraneList();
        RebuildCraneIndex(craneData());
        prefs().OwnerName = "VELTRANO TEST";
        // Every test starts at full-screen size; one that wants another size overwrites it before
        // showing its window.
        FullScreenDesign();
    }
    void cleanup() {
        // Qt Test also runs this after a failed test and after tests that opened none of these
        // windows, so each call has to cope with a window that is not there. The environment goes
        // last, once the windows are closed and pending events have run.
        frmCapacity::CloseIfShown();
        frmResults::Unload();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        env.reset();
    }

    // A message box opens centred on the window it belongs to, the file
    // picker's own "already exists ... replace?" box included.
    void messageBoxesOpenCentredOnTheirWindow() {
        const QString existing = QString::fromStdString((env->root() / "site.djs").string());
        {
            // The file has to exist, or the picker would accept the name without asking. The inner
            // block closes it before the picker is used.
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget owner;
        owner.setGeometry(150, 140, 900, 600);
        owner.show();
        QFileDialog picker(&owner, "Save", existing);
        // Qt's own picker asks its replace question in a QMessageBox, which the timer below can
        // find; a native dialog would not show up as a Qt widget.
        picker.setOption(QFileDialog::DontUseNativeDialog);
        picker.setAcceptMode(QFileDialog::AcceptSave);
        const std::function<void()> opens[] = {
            [&] { QMessageBox::question(&owner, "Title", "A question?"); },
            [&] {
                // The picker is placed off the owner's centre: its own centre is near 550,390 and
                // the owner's near 600,440. A box centred on the wrong one of the two is about 50
                // px out each way, far beyond the tolerance.
                picker.setGeometry(300, 200, 500, 380);
                picker.show();
                picker.selectFile(existing);
                // accept() is protected in QFileDialog but public in QDialog, so the virtual call
                // goes through the base class.
                static_cast<QDialog&>(picker).accept(); // the picker's Save
                // Rejecting the replace question leaves the picker open, so it is hidden by hand.
                picker.hide();
            }};
        for (const auto& open : opens) {
            QRect box, over;
            // open() does not return while the message box is up. The box can therefore only be
            // measured from a timer that fires inside the box's own event loop, polling until it
            // is visible.
            auto* timer = new QTimer;
            timer->setInterval(20);
            QObject::connect(timer, &QTimer::timeout, [&, timer] {
                auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!m || !m->isVisible()) return;
                // Stopped before the wait below: qWait() runs events, so a timer still ticking
                // would enter this handler again.
                timer->stop();
                timer->deleteLater();
                QTest::qWait(100); // past the placing once the frame is known
                box = m->frameGeometry();
                // Both frames are copied now, while box and parent are on the screen. The reject()
                // that follows ends the box's loop and lets open() return.
                over = m->parentWidget()->window()->frameGeometry();
                m->reject();
            });
            timer->start();
            open();
            // The rectangle is still invalid if open() came back without a message box having been
            // seen.
            QVERIFY(box.isValid());
            const QPoint off = box.center() - over.center();
            // manhattanLength() adds the distances in x and y, so 2 px each way still passes;
            // halving odd sizes already costs a pixel.
            QVERIFY2(
                off.manhattanLength() <= 4,
                qPrintable(QString("box centre %1,%2 off its window's").arg(off.x()).arg(off.y())));
        }
    }

    void liftViewAndItsToolWindows() {
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        Settle();
        QVERIFY2(Faults().isEmpty(), qPrintable(Faults().join('\n')));
        // The description line under the canvas is inside the window.
        QVERIFY(lv.CraneDesc->geometry().bottom() < lv.centralWidget()->height());

        lv.LDmnuCurrentCapacityCurrent->trigger();
        QVERIFY(frmCapacity::Current());
        lv.SSCommand1[2]->click(); // the value-adjust tool
        // Faults() walks all top-level windows, so this second pass judges the strip and the tool
        // together with the lift view behind them.
        Settle();
        QVERIFY(frmInputIT::IsLoaded());
        QVERIFY2(Faults().isEmpty(), qPrintable(Faults().join('\n')));
        // The tool stands beside the toolbar, not over it.
        const QRect tool = frmInputIT::Current()->frameGeometry();
        // The canvas's left edge in screen coordinates, the same system as the tool's frame, marks
        // where the toolbar ends.
        const QPoint canvas = lv.Picture1->mapToGlobal(QPoint(0, 0));
        QVERIFY2(tool.left() >= canvas.x(), qPrintable(QString::number(tool.left())));
        // Its title is not cut to "...".
        QVERIFY(QFontMetrics(QApplication::font())
                    .horizontalAdvance(frmInputIT::Current()->windowTitle()) <
                frmInputIT::Current()->width());
    }

    void theHideArrowLeavesTheShowArrowThatBringsTheQuickButtonsBack() {
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        Settle();
        frmLiftDisplay::Instance().imgDown->click();
        // isHidden() looks at the widget's own state, while isVisible() also needs every parent to
        // be shown. The pair proves that the panel itself was put away and that the arrow can
        // really be seen.
        QVERIFY(frmLiftDisplay::Instance().picCapacity->isHidden());
        QVERIFY(frmLiftDisplay::Instance().imgUp->isVisible());
        // The next lift view opens as the user left the last one.
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        Settle();
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        // The hidden state has to outlive the window: this is a new lift view after an Unload(),
        // and nobody has pressed the hide arrow in it.
        QVERIFY(lv.picCapacity->isHidden());
        QVERIFY(lv.imgUp->isVisible());
        lv.imgUp->click();
        // Checking the buttons themselves rules out one that is shown inside a panel still hidden.
        QVERIFY(lv.cmdCheckCollision->isVisible());
        QVERIFY(lv.cmdCheckCapacity->isVisible());
        QVERIFY(lv.imgUp->isHidden());
    }

    void theQuickButtonsComeBackWithTheNextLiftView() {
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay::Instance().LDmnuCurrentCapacityCurrent->trigger();
        // The quick buttons stay while the strip is open.
        QVERIFY(!frmLiftDisplay::Instance().picCapacity->isHidden());
        // The lift view closes while the capacity strip is open.
        frmLiftDisplay::Instance().close();
        // The window is closed as a user would close it, with the strip still open, and the events
        // this causes run before Unload().
        QApplication::processEvents();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        QApplication::processEvents();
        // The hide arrow was never pressed here, so having had the strip open must not be
        // remembered as a wish to hide the buttons.
        QVERIFY(!frmLiftDisplay::Instance().picCapacity->isHidden());
        QVERIFY(frmLiftDisplay::Instance().imgUp->isHidden());
    }

    void theQuickButtonsComeBackAfterGotoWithTheStripOpen() {
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay::Instance().LDmnuCurrentCapacityCurrent->trigger();
        QVERIFY(frmCapacity::Current());
        QVERIFY(!frmLiftDisplay::Instance().picCapacity->isHidden());
        // Goto > Main Menu while the strip is open, then the next lift view.
        frmLiftDisplay::Instance().LDmnuGotoMain->trigger();
        // The test does not unload anything itself: the menu action alone has to take down both
        // the lift view and the strip, and that may need events to run.
        Settle();
        QVERIFY(!frmLiftDisplay::IsLoaded());
        QVERIFY(!frmCapacity::Current());
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        Settle();
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        QVERIFY(lv.cmdCheckCollision->isVisible());
        QVERIFY(lv.cmdCheckCapacity->isVisible());
        QVERIFY(lv.imgUp->isHidden());
    }

    void thePanPadStandsBelowTheMenuBar() {
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        Settle();
        lv.actPanView->trigger();
        Settle();
        QWidget* pad = nullptr;
        // The pad is looked up by object name among the top-level windows, and only a visible one
        // counts.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmPanView" && top->isVisible()) pad = top;
        QVERIFY(pad);
        Settle();
        const QMenuBar* bar = lv.menuBar();
        // A y equal to the bar's height is the first row below it, so a pad that just touches the
        // bar passes.
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
        // A frame the window manager has not reported is as tall as the lift view's.
        const int title = lv.geometry().top() - lv.frameGeometry().top();
        // Takes the higher of the reported frame top and the top worked out from the lift view's
        // title bar. With a title of 30 and both pad tops at 70, because no frame is known yet,
        // the pad counts as starting at 40.
        const int padTop = std::min(pad->frameGeometry().top(), pad->geometry().top() - title);
        QVERIFY2(padTop >= barBottom,
                 qPrintable(QString("pad at %1, menu bar ends at %2").arg(padTop).arg(barBottom)));
        // cleanup() does not name the pad, so it is closed here.
        pad->close();
    }

    // The boom tip put where the strip opens: the strip opens with the tip
    // and the hook in sight, clear of it.
    void theStripLeavesTheBoomTipInSight() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // At most 1366 x 15 = 20490 twips, which fits 16 bits without a further cap. This replaces
        // the size from init() and so has to come before the lift view is shown.
        app().MainWindowWidth = static_cast<std::int16_t>(std::min(1366, screen.width()) * 15);
        app().MainWindowHeight = static_cast<std::int16_t>(std::min(728, screen.height()) * 15);
        SampleCrane();
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        Settle();
        LiftCanvas* c = lv.Picture1;
        ViewState& v = view();
        const CranePose& p = pose();
        // Swing and carrier angle add up to the boom's direction in plan. The elevation shows only
        // the part of the radius along X: all of it at 0 degrees, none at 90.
        const double a = (p.SwingAngle + p.CarrierAngle) * M_PI / 180.0;
        const double tipX = p.LoadRadius * std::cos(a) + p.CranePositionX;
        // Reads the view origin through a reference at each call, so the same lambda gives the
        // tip's place before and after the view moves.
        auto tipPixel = [&] {
            const QPointF at = c->PixelAt(tipX / v.DrawingScale + v.ViewOriginX,
                                          p.TipHeight / v.DrawingScale + v.ViewOriginY);
            return c->mapToGlobal(at.toPoint());
        };
        // The tip 60 px left of the canvas's right edge, 30 px below its top.
        const QPointF want = c->UnitsAt(QPointF(c->width() - 60, 30));
        // The tip's present place, turned back into canvas units. The origin is added after
        // scaling, so adding the difference to it moves the tip by just that much, give or take
        // the rounding to whole pixels.
        const QPointF now = c->UnitsAt(c->mapFromGlobal(tipPixel()));
        v.ViewOriginX += static_cast<float>(want.x() - now.x());
        v.ViewOriginY += static_cast<float>(want.y() - now.y());
        lv.RedrawLiftView();
        lv.LDmnuCurrentCapacityCurrent->trigger();
        Settle();
        QVERIFY(frmCapacity::Current());
        const QRect strip = frmCapacity::Current()->frameGeometry();
        // Measured again after the strip has opened, because opening it may have shifted the view.
        const QPoint tip = tipPixel();
        const QString seen = QString("tip at %1,%2, strip %3,%4 %5x%6")
                                 .arg(tip.x())
                                 .arg(tip.y())
                                 .arg(strip.x())
                                 .arg(strip.y())
                                 .arg(strip.width())
                                 .arg(strip.height());
        // Both checks are needed: the first alone would also pass with the tip pushed off the
        // canvas, the second alone with the tip under the strip.
        QVERIFY2(!strip.contains(tip), qPrintable(seen));
        QVERIFY2(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(tip), qPrintable(seen));
        test::SaveScreen(lv, "liftview", "lift_view_strip_beside_the_tip.png");
    }

    void resultsFillEveryColumn() {
        const SearchOutcome out = test::SearchSampleCrawlerLift();
        // Without rows, the loops over the grid below would have nothing to check.
        QVERIFY(!out.Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults* w = frmResults::Loaded();
        QVERIFY(w);
        Settle();
        QVERIFY2(Faults().isEmpty(), qPrintable(Faults().join('\n')));
        QVERIFY(w->Grid1->horizontalHeader()->isVisible());
        const GridTableModel& g = *w->Grid1Rows;
        for (int c = 0; c < g.columnCount(); ++c) {
            // A heading over every column that holds anything.
            bool filled = false;
            // One non-empty cell in any row is enough to make a heading compulsory; a column that
            // is empty throughout may go without.
            for (int r = 0; r < g.rowCount(); ++r)
                if (!g.Cell(r, c).isEmpty()) filled = true;
            if (filled) QVERIFY2(!g.Heading(c).isEmpty(), qPrintable(QString::number(c)));
        }
        // Model, boom, offset and capacity of the first row, from its values.
        QVERIFY(!g.Cell(0, 0).isEmpty());
        // The boom cell must begin with a number and a foot mark, such as 180' or 62.5'; whatever
        // follows is free.
        QVERIFY2(g.Cell(0, 1).contains(QRegularExpression("^\\d+(\\.\\d+)?'")),
                 qPrintable(g.Cell(0, 1)));
        QVERIFY(!g.Cell(0, g.columnCount() - 1).isEmpty());
        // No cell cut: each fits its column on the row's lines.
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c) {
                const QString text = g.Cell(r, c);
                if (text.isEmpty()) continue;
                const QTableView& v = *w->Grid1;
                // Lays the text out in the column's width less 8 px, in a box too tall to limit
                // it, to find the height it needs once wrapped. In a 100 px column it wraps at 92
                // px; if that takes 32 px, the row must be at least 32 px high.
                const QRect need = v.fontMetrics().boundingRect(
                    QRect(0, 0, v.columnWidth(c) - 8, 10000), Qt::TextWordWrap, text);
                QVERIFY2(need.height() <= v.rowHeight(r),
                         qPrintable(QString("%1,%2 \"%3\"").arg(r).arg(c).arg(text)));
            }
        // The grid and the preview use the window's height.
        const int H = w->centralWidget()->height();
        // With 800 px of height the preview must reach below 600. Windows under 760 px are exempt.
        QVERIFY(w->Picture1->geometry().bottom() > H * 3 / 4 || H < 760);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc file is included after it; without that
// the program does not link.
QTEST_MAIN(TestWindowsOnScreen)
#include "test_windows_on_screen.moc"
