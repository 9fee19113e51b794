// The outrigger-load window laid out by its layouts, in each interface
// language, as a sketch and as a table, with and without its warning line,
// on a 1366x768 and a 1920x1080 screen: every caption whole, the title over
// the captions, the three table rows under them in the captions' columns,
// the sketch beside the first three columns with its unit note under them,
// and the warning line under everything.
#include "app/ui/twips.h"
#include "charts/outrigger_loads.h"
#include "charts/ui/frmOutrigger.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/scene_hooks.h"
#include "support/load_weight.h"
#include "support/pad_load_table.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace veltrano;

// Each data row opens a new window on program-wide state, so the test sets every value it depends
// on itself before opening.
class TestOutriggerLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sketch");
        QTest::addColumn<bool>("warning");
        // Two screens, two views and two warning states give eight rows for each language. The row
        // name holds all four values, so a single case can be picked out and run by name.
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (bool sketch : {true, false})
                    for (bool warning : {false, true})
                        QTest::newRow(qPrintable(QString("%1 %2x%3 %4%5")
                                                     .arg(l)
                                                     .arg(s.width())
                                                     .arg(s.height())
                                                     .arg(sketch ? "sketch" : "table")
                                                     .arg(warning ? " warning" : "")))
                            << l << s << sketch << warning;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, sketch);
        QFETCH(bool, warning);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        // Skips this data row only, and before any file is written or window opened.
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        const auto data = env.root() / "data";
        std::filesystem::create_directories(data / "PXJ_Outriggers");
        craneData().DataDir = data.string();
        // The file name repeats the crane name and the boom length of 100 that are set below;
        // change them together.
        QVERIFY(WriteFileAtomic(data / "PXJ_Outriggers" / "TC100_100_0_0_0.orl",
                                WriteOutriggerTable(test::PadLoadTable(
                                    "TC100 pad loads", "Outriggers fully extended")))
                    .ok());
        craneChoice().CurrentChartFile = "TC100.bin";
        craneChoice().CurrentCraneFile = "TC100.cfg";
        craneChoice().CraneTypeCode = 221;
        craneChoice().BoomLength = 100;
        capacityState().DataColumnLetter = 'a';
        pose().LoadRadius = 20;
        pose().SwingAngle = 45;
        // Twice the reference load: the warning line is shown.
        test::SetSelectedCraneLoadWeight(warning ? 15000 : 5000);
        // Set before the window is opened, so that a call for new pad loads through this hook
        // reaches the window.
        sceneServices().UpdateOutriggerLoads = [] { frmOutrigger::RunUpdate(); };
        // Chosen before the window is built, so its captions are measured in the language under
        // test.
        test::UseLanguage(lng);
        QWidget lift;
        lift.setObjectName("frmLiftDisplay");
        lift.setGeometry(40, 40, 900, 600);
        // Closed however the row ends, so the next row opens a new window.
        struct Close {
            // Runs even when a failed check returns early. Being declared after lift, it is
            // destroyed first, so the outrigger window is gone while lift still exists.
            ~Close() {
                frmOutrigger::CloseIfShown();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } close;
        frmOutrigger& w = frmOutrigger::Open(&lift, liftProject(), [] {});
        // The window opens with the sketch, so one trigger of the menu entry switches it to the
        // table.
        if (!sketch) w.MnuGraphicalDisplay->trigger();
        QCOMPARE(w.SketchShown(), sketch);
        // Radius 20 and swing 45 have rows in the table, so the load weight alone decides whether
        // the warning appears.
        QCOMPARE(w.WarningShown(), warning);
        test::ShowOn(&w, screen);
        // The frame lies over the one lift cell it replaces on purpose.
        const QStringList faults =
            test::LayoutFaults(&w, size, [&w](const QWidget* c) { return c == w.fmGraphics; });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // Maps to the window's coordinates, because widgets with different parents cannot be
        // compared by geometry().
        auto at = [&w](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
        // The sketch takes the place of the last four columns, so only the first three are checked
        // beside it.
        const int columns = sketch ? 3 : 7;
        for (int k = 0; k < columns; ++k) {
            const QByteArray where = QString("column %1").arg(k).toUtf8();
            const QRect caption = at(w.lblCaption[k]);
            QVERIFY2(at(w.lblHeader).bottom() < caption.top(), where.constData());
            // Each column's cells one under the other, in the caption's width.
            const QLabel* cells[] = {w.lblLine[k], w.lblValues[k], w.lblLine[7 + k]};
            int above = caption.bottom();
            for (const QLabel* cell : cells) {
                QVERIFY2(!cell->isHidden(), where.constData());
                QVERIFY2(at(cell).left() == caption.left(), where.constData());
                QVERIFY2(at(cell).width() == caption.width(), where.constData());
                // QRect::bottom() is the last pixel row inside, so touching cells pass and
                // overlapping ones fail: a caption 20 high at 40 has its bottom at 59, and a cell
                // at 60 is accepted.
                QVERIFY2(at(cell).top() > above, where.constData());
                above = at(cell).bottom();
            }
            if (k > 0)
                QVERIFY2(at(w.lblCaption[k - 1]).right() < caption.left(), where.constData());
        }
        const int tableBottom = at(w.lblLine[7]).bottom();
        if (sketch) {
            const QRect frame = at(w.fmGraphics);
            QVERIFY(frame.left() > at(w.lblCaption[2]).right());
            QVERIFY(at(w.lblOutriggers).top() > tableBottom);
            QVERIFY(at(w.lblOutriggers).right() < frame.left());
            // The drawing keeps its size, its pad names on it.
            QCOMPARE(w.picGraphics->size(), QSize(TwX(3735), TwY(1710)));
            // Captions 11 to 14 are the pad names and lie on the drawing, so geometry() is already
            // in its coordinates and needs no mapping.
            for (int k = 11; k <= 14; ++k)
                QVERIFY(w.picGraphics->rect().contains(w.lblCaption[k]->geometry()));
        } else {
            QVERIFY(w.fmGraphics->isHidden());
            QVERIFY(w.lblOutriggers->isHidden());
        }
        if (warning) {
            // The lowest part differs by view: the sketch's frame, or the lower table row. The
            // warning has to clear whichever is shown.
            const QWidget* last = sketch ? static_cast<const QWidget*>(w.fmGraphics)
                                         : static_cast<const QWidget*>(w.lblLine[7]);
            QVERIFY(at(w.lblWarning).top() > at(last).bottom());
            // The unit note is hidden in the table view, so its position counts only with the
            // sketch.
            QVERIFY(at(w.lblWarning).top() > at(w.lblOutriggers).bottom() || !sketch);
        }
        // View and width are in the file name, so the four German cases without a warning each
        // keep their own picture. The warning is saved once, under a name of its own.
        if (lng == lang::German && !warning)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmOutrigger_german_%1_%2.png")
                                         .arg(sketch ? "sketch" : "table")
                                         .arg(size.width())));
        if (lng == lang::German && warning && sketch && size == test::kLaptopScreen)
            QVERIFY(test::SaveScreen(w, "layout", "frmOutrigger_german_warning_1366.png"));
    }
};

QTEST_MAIN(TestOutriggerLayout)
#include "test_outrigger_layout.moc"
