// File > Print > Zoom in the site editor, offscreen, with the printing
// tests' private CUPS queue as the installed printer: the prompt, a box
// drawn with the mouse opening the print preview of that box once, a box
// too fine refused, no printer refusing the command; after each the next
// drag draws an object as usual.
#include "geometry/view_state.h"
#include "print/ui/app_printer.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/ui/editor_test_view.h"
#include "support/test_env.h"
#include "support/ui/cups_queue.h"
#include "text/ui_text.h"

#include <QPointer>
#include <QToolButton>
#include <QtTest>

using namespace veltrano;

class EditorPrintZoomTest : public QObject {
    Q_OBJECT
    test::PrivateCupsQueue cups;
    std::unique_ptr<test::TestEnv> env;
    frmDrawJobsite* w = nullptr;

    EditorCanvas* canvas() { return w->Picture1; }
    // The widget pixel of a world point (feet) in elevation.
    QPoint At(double x, double y) { return test::EditorPixelAt(*canvas(), x, y); }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k) {
            const QPoint p = from + (to - from) * k / 4;
            QMouseEvent move(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(canvas(), &move);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    QList<frmPrintPreview*> Previews() const { return w->findChildren<frmPrintPreview*>(); }
    // A box drawn with the Box tool is an ordinary drag again.
    void NextDragDrawsABox() {
        const int objects = siteObjects().ObjectCount();
        const std::size_t dialogs = env->dialogs().shown.size();
        w->SSCommand1[0]->click();
        Drag(At(60, 0), At(70, 10));
        QCOMPARE(siteObjects().ObjectCount(), objects + 1);
        QCOMPARE(siteObjects().at(siteObjects().NextSiteObject - 1).X2, 70.0f);
        QCOMPARE(env->dialogs().shown.size(), dialogs);
        QVERIFY(Previews().isEmpty());
    }

private slots:
    void initTestCase() {
        const QString failed = cups.Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(SystemHasPrinter(), "the private queue is not the installed printer");
    }
    void cleanupTestCase() { cups.Stop(); }

    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        printFonts().InfoBoxFontName = "Arial";
        test::UseEditorTestView();
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        w = frmDrawJobsite::Instance();
        w->resize(1400, 1000);
        QApplication::processEvents();
    }
    void cleanup() {
        frmDrawJobsite::Unload();
        QApplication::processEvents();
        w = nullptr;
        env.reset();
    }

    void drawnBoxIsPrintedOrRefused() {
        struct Case {
            const char* name;
            double toX; // feet right of the press at (0, 0)
            bool printed;
        };
        const Case cases[] = {
            {"40 ft across: printed", 40, true},
            {"2 ft across: too fine", 2, false},
        };
        for (const Case& c : cases) {
            qInfo() << c.name;
            env->dialogs().shown.clear();
            w->model.HideMTShape(); // the plain pointer, nothing selected
            w->DJmnuPrintZoom->trigger();
            QCOMPARE(env->dialogs().shown.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(env->dialogs().shown[0].prompt),
                     QString("Using the mouse, draw a zoom box to print"));
            QCOMPARE(QString::fromStdString(env->dialogs().shown[0].title),
                     QString("Print Zoom Box"));
            QVERIFY(w->model.PickingPrintZoomBox());

            // The box keeps the page's proportion while it is dragged.
            QTest::mousePress(canvas(), Qt::LeftButton, {}, At(0, 0));
            const QPoint to = At(c.toX, 3);
            QMouseEvent move(QEvent::MouseMove, to, canvas()->mapToGlobal(QPointF(to)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(canvas(), &move);
            const PrintZoomBox dragged = w->model.PrintZoomPick().Box();
            QCOMPARE(dragged.x1, 1000.0f);
            QCOMPARE(dragged.y1, 1000.0f);
            // The press snaps to the foot; a move with the plain pointer does not.
            QVERIFY(std::abs(dragged.x2 - canvas()->UnitsAt(QPointF(to)).x()) < 1e-3);
            QVERIFY(std::abs((dragged.y2 - dragged.y1) -
                             PrintedPageProportion() * (dragged.x2 - dragged.x1)) < 0.01);

            PrintedPage seen;
            int asked = 0;
            QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
            const QList<frmPrintPreview*> previews = Previews();
            if (!c.printed) {
                QVERIFY(previews.isEmpty());
                QCOMPARE(env->dialogs().shown.size(), std::size_t(2));
                QCOMPARE(QString::fromStdString(env->dialogs().shown[1].prompt),
                         QString::fromStdString(UIText(370)));
                QVERIFY(!w->model.PickingPrintZoomBox());
                NextDragDrawsABox();
                continue;
            }
            QCOMPARE(previews.size(), qsizetype(1));
            QPointer<frmPrintPreview> preview(previews[0]);
            QVERIFY(!preview->isModal());
            preview->askConfirmation = [&] {
                ++asked;
                seen = preview->PageView();
                return 0; // cancelled: nothing printed
            };
            // Until the page is done the pick lasts and the print area stays out.
            QVERIFY(w->model.PickingPrintZoomBox());
            QTRY_VERIFY(preview.isNull());
            QCOMPARE(asked, 1);
            QCOMPARE(seen.PrintWindowActive, 1);
            QCOMPARE(seen.PrintWindowX1, dragged.x1);
            QCOMPARE(seen.PrintWindowY1, dragged.y1);
            QCOMPARE(seen.PrintWindowX2, dragged.x2);
            QCOMPARE(seen.PrintWindowY2, dragged.y2);
            QVERIFY(!w->model.PickingPrintZoomBox());
            QCOMPARE(env->dialogs().shown.size(), std::size_t(1)); // only the prompt
            NextDragDrawsABox();
        }
    }

    void noPrinterRefusesTheCommand() {
        w->model.printerInstalled = [] { return false; };
        w->DJmnuPrintZoom->trigger();
        const auto& shown = env->dialogs().shown;
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(shown[0].prompt), QString("No Printer Installed"));
        QCOMPARE(QString::fromStdString(shown[1].prompt), QString::fromStdString(UIText(1522)));
        QCOMPARE(QString::fromStdString(shown[1].title),
                 QString("Cannot Communicate With Default Printer"));
        QVERIFY(!w->model.PickingPrintZoomBox());
        NextDragDrawsABox();
    }
};

QTEST_MAIN(EditorPrintZoomTest)
#include "test_editor_print_zoom.moc"
