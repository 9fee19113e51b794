// The lift view on the sample data folder's type-126 crane, made current
// through the crane data reader: it draws the posed crane in elevation and
// plan, shows the readouts in the chosen units, carries the full menu tree
// with its captions, and its toolbar, scale items, pan pad, custom scale
// window and canvas tools act on the view. Pictures of the window go to
// docs/screens/liftview/.
#include "liftview/ui/frmLiftDisplay.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "library/crane_library_session.h"
#include "liftview/ui/frmCustomScale.h"
#include "liftview/ui/frmPanView.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "models/lattice126/model126.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/scene_order.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);

// The sample crane current, posed as a newly chosen crane would be.
void MakeSampleCraneCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType126));
    craneChoice().BoomLength = 180;
    own.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
    prefs().LatticeCraneColor = kCraneColour;
    prefs().OwnerName = "VELTRANO TEST";
    view().DrawingScale = FixedGridScale(2, false); // 10 ft per grid cell
    view().ViewOriginX = 2200;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().BoomAngle = 60;
    liftProject().LiftView.NewCraneChosen = 1;
    drawing().LineWidthFactor = 0.12f;
}

// Pixels of the crane's colour in the picture (the grid and ground have none).
int CranePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 80) ++n;
        }
    return n;
}

struct Opened {
    test::TestEnv env;
    frmLiftDisplay* w = nullptr;
    Opened() {
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        w->resize(1100, 760);
        QApplication::processEvents();
        w->DrawScene();
    }
    ~Opened() { frmLiftDisplay::Unload(); }
};

} // namespace

class TestLiftDisplay : public QObject {
    Q_OBJECT
private slots:
    void aCraneBeingAddedKeepsThePlaceFoundForIt() {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        QVERIFY(SetCraneCount(2).ok());
        scene().CurrentCrane = 2;
        pose().CranePositionX = 35;
        pose().CranePositionZ = 30;
        craneRoad().AddingCraneToSite = true;
        QVERIFY(frmLiftDisplay::ShowAll());
        QCOMPARE(pose().CranePositionX, 35.0f);
        QCOMPARE(pose().CranePositionZ, 30.0f);
        QVERIFY(!craneRoad().AddingCraneToSite);
        frmLiftDisplay::Unload();
    }
    void drawsTheSampleCraneInElevationAndPlan() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        // A newly chosen crawler stands at X -15 with the boom over the rear.
        QCOMPARE(pose().CranePositionX, -15.0f);
        QCOMPARE(pose().CarrierAngle, 180.0f);
        QCOMPARE(pose().SwingAngle, 180.0f);
        QCOMPARE(liftProject().LiftView.NewCraneChosen, std::int16_t(0));
        QVERIFY(w.windowTitle().startsWith("Elevation View: VELTRANO TEST"));
        QVERIFY(CranePixels(w.Picture1->Scene()) > 200);
        QVERIFY(pose().TipHeight > 100.0f);
        QCOMPARE(w.Label1[5]->text().toStdString(), FormatNumber(pose().TipHeight, "##0.0#"));
        QCOMPARE(w.Label1[6]->text().toStdString(), FormatNumber(pose().LoadRadius, "##0.0#"));
        QCOMPARE(w.Label0[8]->text(), QString("Y position (ft)"));
        QCOMPARE(w.CraneDesc->text(), QString::fromStdString(selectedCraneData().ChartDisplayName));
        QVERIFY(test::SaveScreen(w, "liftview", "lift_view_elevation.png"));

        // The view button switches to plan and back.
        QVERIFY(w.SSCommand1[15]->isVisible());
        w.SSCommand1[15]->click();
        QCOMPARE(view().ViewMode, kPlanView);
        QVERIFY(w.windowTitle().startsWith("Plan View: "));
        QCOMPARE(w.Label0[8]->text(), QString("Z position (ft)"));
        QVERIFY(w.SSCommand1[14]->isVisible() && !w.SSCommand1[15]->isVisible());
        QVERIFY(w.LDmnuViewPlan->isChecked() && !w.LDmnuViewElev->isChecked());
        QVERIFY(CranePixels(w.Picture1->Scene()) > 100);
        QVERIFY(test::SaveScreen(w, "liftview", "lift_view_plan.png"));
        w.SSCommand1[14]->click();
        QCOMPARE(view().ViewMode, kElevationView);
    }

    void menuTreeCaptionsAndItemsNotYetAvailable() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        const QList<QAction*> top = w.menuBar()->actions();
        QStringList names;
        for (QAction* a : top)
            names << a->text();
        QCOMPARE(names, QStringList({"&File", "&Edit", "&View", "&Goto", "&Options", "&Help"}));
        QCOMPARE(w.LDmnuExit->text(), QString("E&xit Kestrand Veltrano"));
        QCOMPARE(w.LDmnuScale2->text(), QString("Grid=10 ft"));
        QVERIFY(w.LDmnuScale2->isChecked());
        QVERIFY(!w.LDmnuConfigParams->isVisible());
        QVERIFY(!w.LDmnuMattingIsLattice->isEnabled());
        QCOMPARE(w.SSCommand1[10]->toolTip(), QString("Zoom In"));
        // Save Project asks for the file's name; cancelled, nothing changes.
        const int before = int(o.env.dialogs().shown.size());
        w.LDmnuSaveProject->trigger();
        QCOMPARE(int(o.env.dialogs().shown.size()), before + 1);
        QCOMPARE(QString::fromStdString(o.env.dialogs().shown.back().kind), QString("save"));
        // Every item can be triggered without harm.
        for (const char* name : {"LDmnuLoadProject", "LDmnu3DView", "LDmnuCollision",
                                 "LDmnuSetLoadRadius", "LDmnuHelpContents", "LDmnuXRes"})
            w.findChild<QAction*>(name)->trigger();
        // Metric units: the titles and scale items in metres.
        prefs().MetricUnits = 1;
        prefs().LengthFactor = 0.3048;
        w.TranslateCaptions();
        QCOMPARE(w.Label0[5]->text(), QString("Tip Height (m)"));
        QCOMPARE(w.LDmnuScale1->text(), QString("Grid=1 m"));
    }

    void zoomScaleItemsPanAndCustomScale() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        const double start = view().DrawingScale;
        w.SSCommand1[10]->click();
        QCOMPARE(view().DrawingScale, start * 0.9);
        QVERIFY(w.LDmnuScaleCustom->isChecked());
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputBarsActive, std::int16_t(1));
        w.LDmnuScale1->trigger();
        QCOMPARE(ScaleItemFor(view().DrawingScale, false), 1);
        QVERIFY(w.LDmnuScale1->isChecked() && !w.LDmnuScaleCustom->isChecked());

        // The pan pad: a big DOWN arrow moves the picture up 500 units.
        w.SSCommand1[9]->click();
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputQuantity, std::int16_t(9));
        QVERIFY(frmPanView::Current());
        auto* down = frmPanView::Current()->findChild<QToolButton*>("arrowdn");
        QVERIFY(down);
        const float y = view().ViewOriginY;
        down->click();
        QCOMPARE(view().ViewOriginY, y + 500);

        // The custom scale window follows the toolbar zoom and takes a typed scale.
        w.LDmnuScaleCustom->trigger();
        frmCustomScale* cs = frmCustomScale::Current();
        QVERIFY(cs && frmCustomScale::Shown());
        QCOMPARE(cs->Label2[1]->text(), QString("5.0"));
        o.env.dialogs().answerText("100");
        cs->EditScreenScale();
        QCOMPARE(cs->Label2[1]->text(), QString("100.0"));
        o.env.dialogs().answerText("abc");
        cs->EditScreenScale();
        QVERIFY(QString::fromStdString(o.env.dialogs().shown.back().prompt)
                    .startsWith("Your entry is invalid; Error # 13"));
        QCOMPARE(cs->Label2[1]->text(), QString("100.0"));
        o.env.dialogs().answerText("0.5");
        cs->EditScreenScale(); // under 1 ft per grid
        QCOMPARE(cs->Label2[1]->text(), QString("100.0"));
        cs->cmdScreenPlus_Click(); // the "+" stops at 20 ft per grid
        QCOMPARE(cs->Label2[1]->text(), QString("100.0"));
        cs->Command1_Click();
        QVERIFY(!frmCustomScale::Shown());
    }

    void theCanvasFillsAWideWindowWithTheDrawingAtItsScale() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        struct Size {
            const char* name;
            int width, height;
        };
        for (const Size& s : {Size{"1920 x 1080", 1920, 1040}, Size{"1366 x 768", 1366, 728}}) {
            const QString at = QString(s.name) + ": ";
            w.resize(s.width, s.height);
            QTest::qWait(400); // past the refits into the screen after a resize
            w.DrawScene();
            LiftCanvas* c = w.Picture1;
            const int cw = c->width(), ch = c->height();
            // The canvas runs to the window's right edge, not to the
            // 8000 x 6540 proportion.
            QVERIFY2(c->geometry().right() >= w.centralWidget()->width() - 10,
                     qPrintable(at + QString("canvas ends at %1").arg(c->geometry().right())));
            QVERIFY2(cw > ch * 8000 / 6540 + 100, qPrintable(at + QString::number(cw)));
            // Reference: 6540 units over the canvas height, the 8000 units
            // centred across. The site origin lies at the view origin.
            const double perUnit = ch / 6540.0;
            const double drawingLeft = (cw - 8000 * perUnit) / 2;
            const QPointF origin(drawingLeft + view().ViewOriginX * perUnit,
                                 ch - view().ViewOriginY * perUnit);
            // Sent to the canvas itself: the window may stand partly off the
            // small offscreen screen.
            auto hover = [c](QPointF p) {
                QMouseEvent move(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(c, &move);
            };
            hover(origin);
            // Within a pixel: 10 ft per 260 units.
            const double footPerPixel = 10.0 / 260.0 / perUnit;
            QVERIFY2(std::abs(w.Label1[7]->text().toDouble()) <= footPerPixel,
                     qPrintable(at + w.Label1[7]->text()));
            QVERIFY2(std::abs(w.Label1[8]->text().toDouble()) <= footPerPixel,
                     qPrintable(at + w.Label1[8]->text()));
            // 100 px right and up is 100 px of site in both directions: not stretched.
            hover(origin + QPointF(100, -100));
            const double x = w.Label1[7]->text().toDouble(), y = w.Label1[8]->text().toDouble();
            QVERIFY2(std::abs(x - 100 * footPerPixel) <= 1.5 * footPerPixel,
                     qPrintable(at + w.Label1[7]->text()));
            QVERIFY2(std::abs(y - 100 * footPerPixel) <= 1.5 * footPerPixel,
                     qPrintable(at + w.Label1[8]->text()));
            QVERIFY(test::SaveScreen(w, "liftview", QString("lift_view_wide_%1.png").arg(s.width)));
        }
    }

    void aWideCanvasDrawsTheCraneAsTheDrawingsOwnAspectDoes() {
        Opened o;
        QVERIFY(o.w);
        // The same scene on an 800 x 654 picture (the drawing's proportions)
        // and on one 400 pixels wider: the wider one holds the first,
        // 200 pixels in, pixel for pixel (grid, ground, crane).
        const QSize narrow(800, 654), wide(1200, 654);
        auto draw = [](QSize px) {
            const CanvasWindow window = CanvasWindowFor(px.width(), px.height());
            SetCanvasWidth(drawing(), int(std::lround(DrawingWidthPixels(window, px.width()))));
            QImage img(px, QImage::Format_RGB32);
            (void)DrawLiftCanvas(img, BuildGridBackground(px, true, window),
                                 CanvasOwner::LiftDisplay, window);
            return img;
        };
        const QImage a = draw(narrow);
        const QImage b = draw(wide).copy(QRect(QPoint(200, 0), narrow));
        QVERIFY(CranePixels(a) > 200);
        QCOMPARE(CranePixels(b), CranePixels(a));
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
        // Texts placed from the canvas's edges may differ; the drawing does not.
        QVERIFY2(differing < a.width() * a.height() / 200, qPrintable(QString::number(differing)));
    }

    void pointerReadoutMeasureAndZoomBoxOnTheOverlay() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        LiftCanvas* c = w.Picture1;
        const QImage scene = c->Scene();
        const QPoint a = c->PixelAt(view().ViewOriginX, view().ViewOriginY).toPoint();
        QTest::mouseMove(c, a);
        QVERIFY(std::abs(w.Label1[7]->text().toDouble()) < 1.0); // within a pixel
        QVERIFY(std::abs(w.Label1[8]->text().toDouble()) < 1.0);
        // Ctrl drag: the line lies on the overlay and the drawing stays as it was.
        QTest::mousePress(c, Qt::LeftButton, Qt::ControlModifier, a);
        const QPoint b = a + QPoint(120, -80);
        QMouseEvent move(QEvent::MouseMove, QPointF(b), c->mapToGlobal(QPointF(b)), Qt::NoButton,
                         Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(c, &move);
        QVERIFY(c->MeasureLineShown());
        QCOMPARE(c->Scene(), scene);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::ControlModifier, b);
        QVERIFY(!c->MeasureLineShown());
        const QString msg = QString::fromStdString(o.env.dialogs().shown.back().prompt);
        QVERIFY2(msg.startsWith("X Distance : ") && msg.contains("Total Distance : "),
                 qPrintable(msg));
        // A zoom box under 5 ft is refused and ends the mode.
        w.LDmnuPrintZoom->trigger();
        QVERIFY(c->PickingZoomBox());
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, a + QPoint(1, 1));
        QVERIFY(QString::fromStdString(o.env.dialogs().shown.back().prompt)
                    .startsWith("This zoom resolution is too fine"));
        QVERIFY(!c->PickingZoomBox());
        // A box large enough is handed on as dragged, its height following
        // the page's proportion, and the mode lasts until the print ends.
        QPointF chosen[2];
        bool handedOn = false;
        c->onZoomBoxChosen = [&] {
            handedOn = true;
            chosen[0] = QPointF(c->ZoomBox().x1, c->ZoomBox().y1);
            chosen[1] = QPointF(c->ZoomBox().x2, c->ZoomBox().y2);
        };
        w.LDmnuPrintZoom->trigger();
        const QPoint far = a + QPoint(c->width() / 3, c->height() / 4);
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, a);
        QMouseEvent drag(QEvent::MouseMove, QPointF(far), c->mapToGlobal(QPointF(far)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &drag);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, far);
        QVERIFY(handedOn);
        const QPointF start = c->UnitsAt(QPointF(a));
        QVERIFY(std::abs(chosen[0].x() - start.x()) < 1e-3);
        QVERIFY(std::abs(chosen[0].y() - start.y()) < 1e-3);
        QVERIFY(std::abs(chosen[1].x() - c->UnitsAt(QPointF(far)).x()) < 1e-3);
        QVERIFY(std::abs(std::abs(chosen[1].y() - chosen[0].y()) -
                         PrintedPageProportion() * std::abs(chosen[1].x() - chosen[0].x())) < 0.5);
        QVERIFY(c->PickingZoomBox());
        c->EndZoomBoxPick();
        QVERIFY(!c->PickingZoomBox());
    }

    void theChartLineNamesTheChartOfTheCraneChosenOnTheBar() {
        Opened o;
        QVERIFY(o.w);
        frmLiftDisplay& w = *o.w;
        // Crane A: the LC150 on its main-boom chart.
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        LoadChartFile(craneChoice().CurrentChartFile, true);
        QVERIFY(SetCraneCount(2).ok());
        StoreCraneState(1);
        // Crane B: the LC100 on its own main-boom chart.
        HandCurrentValuesTo(2);
        craneChoice().CurrentCraneFile = "LC100.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC100_MAIN.bin";
        craneChoice().BoomLength = 100;
        StoreCraneState(2);
        scene().CurrentCrane = 1;
        SelectCrane(1);
        w.RedrawLiftView();
        QVERIFY(w.CraneDesc->text().startsWith("LC150 Main Boom - "));

        QVERIFY(frmMultipleCranes::PrepareToShow(&w));
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        bar->ChooseCrane(1);
        QCOMPARE(int(scene().CurrentCrane), 2);
        QVERIFY2(w.CraneDesc->text().startsWith("LC100 Main Boom - "),
                 qPrintable(w.CraneDesc->text()));
        QCOMPARE(w.CraneDescription, selectedCraneData().ChartDisplayName);
        bar->ChooseCrane(0);
        QCOMPARE(int(scene().CurrentCrane), 1);
        QVERIFY2(w.CraneDesc->text().startsWith("LC150 Main Boom - "),
                 qPrintable(w.CraneDesc->text()));
        bar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void hideAllAndShowAllKeepThePanPad() {
        Opened o;
        QVERIFY(o.w);
        o.w->SSCommand1[9]->click();
        frmLiftDisplay::HideAll();
        QVERIFY(!o.w->isVisible());
        QVERIFY(frmPanView::Current());
        QVERIFY(!frmPanView::Current()->isVisible());
        QVERIFY(frmLiftDisplay::ShowAll());
        QVERIFY(o.w->isVisible() && frmPanView::Current()->isVisible());
    }
    void aRedrawAskedForWhileTheViewDrawsComesAfterIt() {
        Opened o;
        QVERIFY(o.w);
        // A drawing long enough to look for a stop click, which handles the
        // events that wait: one of them swings the boom and redraws, as a key
        // on the view does.
        SceneProgressPort& port = sceneProgressPort();
        const auto prepare = port.Prepare;
        const auto look = port.StopRequested;
        port.Prepare = [&](CanvasOwner owner, std::int32_t total) {
            prepare(owner, total);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        };
        bool looking = false, redrawnWhileLooking = false;
        port.StopRequested = [&](CanvasOwner owner) {
            looking = true;
            const bool stop = look(owner);
            looking = false;
            return stop;
        };
        QTimer::singleShot(0, o.w, [&] {
            redrawnWhileLooking = looking;
            pose().BoomAngle = 45;
            o.w->Picture1->Redraw();
        });
        o.w->DrawScene();
        port.Prepare = prepare;
        port.StopRequested = look;
        QVERIFY(redrawnWhileLooking);
        const QImage shown = o.w->Picture1->Scene();
        QVERIFY(CranePixels(shown) > 200);
        // The picture is the later pose's, whole.
        o.w->DrawScene();
        QCOMPARE(shown, o.w->Picture1->Scene());
    }
    void nothingGivenUpGoesWhileTheViewDrawsOrShows() {
        // Drawings long enough to look for a stop click. A widget given up
        // for deletion beforehand must outlive each drawing: the window being
        // shown walks its children, and the drawing's callers use theirs.
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        frmLiftDisplay& w = frmLiftDisplay::Instance(); // which sets up the port
        SceneProgressPort& port = sceneProgressPort();
        const auto prepare = port.Prepare;
        const auto finish = port.Finish;
        const std::shared_ptr<void> restore(nullptr, [&](void*) {
            port.Prepare = prepare;
            port.Finish = finish;
            frmLiftDisplay::Unload();
        });
        bool building = false, goneWhileBuilding = false;
        port.Prepare = [&](CanvasOwner owner, std::int32_t total) {
            prepare(owner, total);
            building = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        };
        port.Finish = [&](CanvasOwner owner) {
            building = false;
            finish(owner);
        };
        auto giveUp = [&](QWidget* parent) {
            QPointer<QWidget> child = new QWidget(parent);
            QObject::connect(child, &QObject::destroyed, [&] { goneWhileBuilding |= building; });
            child->deleteLater();
            return child;
        };
        // The first showing sends the canvas its size, which redraws it.
        QPointer<QWidget> child = giveUp(w.centralWidget());
        QVERIFY(frmLiftDisplay::ShowAll());
        QVERIFY(!goneWhileBuilding);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!child);
        // A redraw of the shown view, run from an event as a menu runs it.
        child = giveUp(w.centralWidget());
        bool ran = false;
        QTimer::singleShot(0, &w, [&] {
            w.DrawScene();
            ran = true;
        });
        while (!ran)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QVERIFY(!goneWhileBuilding);
        QCoreApplication::processEvents(); // deleted once the drawing has ended
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!child);
    }
};

QTEST_MAIN(TestLiftDisplay)
#include "test_lift_display.moc"
