// The 3-D view window: its layout by CadMode and language, the Rotate
// spinner, the orbit read-back, zoom, panning with no mode pressed, closing
// while an orbit runs, printing, the import with its counts and the Create
// command, the CAD Objects window, the DXF export, and the lift view's
// "&3D View" drawing the sample crawler on a small site into it. Pictures of
// the window in each render mode go to docs/screens/cad/.
#include "cad/ui/frmVD.h"

#include "cad/cad_convert.h"
#include "cad/cad_state.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "cad/ui/cad_canvas.h"
#include "cad/ui/frmVDScale.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "models/lattice126/model126.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

using namespace veltrano;

namespace {

// Rounds to the nearest pixel at 15 twips a pixel, the ratio Loaded sets, by adding 7 before the
// integer division: Px(180) is 187 / 15 = 12, Px(500) is 507 / 15 = 33 and Px(12000) is 800. Meant
// for lengths that are not negative, since integer division truncates toward zero.
int Px(int twips) {
    return (twips + 7) / 15;
}

// A face of 10 by 10 feet in the document, so that the view has something
// to fit.
void AddSquare(CadDocument& doc) {
    CadDocEntity f;
    f.type = CadEntityType::Face;
    f.penColor = 1;
    // Document lengths here are in inches, so 120 is ten feet. The square lies at z = 0 with its
    // middle at (60, 60, 0), the point the pan test projects; move the square and that point no
    // longer stands for its middle.
    f.points = {CadPoint{0, 0, 0}, CadPoint{120, 0, 0}, CadPoint{120, 120, 0}, CadPoint{0, 120, 0}};
    doc.AddEntity(f);
}

// Fixture for one window in one CadMode. The window is reached through w for convenience, but
// several tests end with it closed, so w may not be used after such a close; the destructor
// therefore goes back to frmVD::IsLoaded() and frmVD::Current(). env is a member, so it outlives
// the destructor's body and the forms deleted there.
struct Loaded {
    test::TestEnv env;
    frmVD* w = nullptr;
    explicit Loaded(std::int16_t mode) {
        SetLabelsToEnglish();
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth = 12000;
        app().MainWindowHeight = 9000;
        // Mode, pixel ratio and main window size are set before Load, because the window is laid
        // out from them: the layout test expects a width of Px(12000) = 800 and a different set of
        // panels for each mode.
        cadState().CadMode = mode;
        w = &frmVD::Load(liftProject());
    }
    ~Loaded() {
        // The choosers the tests install capture their local paths by reference, and those locals
        // are gone by the time this destructor runs, so the chooser is dropped before anything
        // else happens to the window.
        frmVD::SetPrintChooser(nullptr);
        if (frmVD::IsLoaded()) {
            frmVD* v = frmVD::Current();
            // A close during a running orbit takes effect later, once the command has ended.
            // Ending the command first lets the close and the events after it finish the window
            // here, before the next test loads its own.
            v->vd->EndCommand();
            v->close();
            QApplication::processEvents();
        }
        // Current() is asked again instead of reusing v, which may already have been deleted while
        // the events ran. Deleting a null pointer does nothing, so this also holds when the form
        // has gone or was never opened.
        delete frmVD::Current();
        delete frmVDScale::Current();
    }
};

// button is the one that caused the event and held is the set down after it: a press passes Left
// for both, a move passes NoButton with Left held, a release passes Left with nothing held.
// sendEvent delivers at once and does not take ownership, so the event can live on the stack and
// the handlers have run on return.
void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// Moves in two steps, half way and then the whole way, so a handler that adds up steps and one
// that measures from the press must both end at from + delta. A delta of (30, -20) goes through
// (15, -10). The release is at the last point and so adds no movement.
void Drag(QWidget* to, QPoint from, QPoint delta) {
    SendMouse(to, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(to, QEvent::MouseMove, from + delta / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(to, QEvent::MouseMove, from + delta, Qt::NoButton, Qt::LeftButton);
    SendMouse(to, QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
}

// The sample crane current, as the lift view tests make it.
void MakeSampleCraneCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    // QVERIFY and QCOMPARE return from this helper only, not from the test that called it. The
    // callers therefore look at QTest::currentTestFailed() straight afterwards and stop if the
    // crane could not be loaded.
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    // Needs DataDir and CurrentCraneFile set above. The boom length, chart name, colours and pose
    // are set after it, so that they stand whatever the file brings in.
    QVERIFY(LoadCraneFile().ok());
    // Both sides are cast because QCOMPARE needs two values of the same type.
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType126));
    craneChoice().BoomLength = 180;
    own.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    // The 3-D view of the lift alone: the print-area box is switched off.
    prefs().ShowPrintArea = false;
    prefs().OwnerName = "VELTRANO TEST";
    view().DrawingScale = FixedGridScale(2, false);
    view().ViewOriginX = 2200;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().BoomAngle = 60;
    liftProject().LiftView.NewCraneChosen = 1;
    drawing().LineWidthFactor = 0.12f;
}

// A small site: a building, a shed and a low wall round the crane.
void AddSmallSite() {
    // Takes two opposite corners in feet, y upward, with the smaller value of each axis first.
    auto box = [](float x1, float y1, float z1, float x2, float y2, float z2, int r, int g, int b) {
        SiteObject o;
        o.TypeCode = 1;
        o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
        o.Red = static_cast<std::int16_t>(r);
        o.Green = static_cast<std::int16_t>(g);
        o.Blue = static_cast<std::int16_t>(b);
        AddSiteObject(o);
    };
    // Together the three boxes span x -120 to 120, y 0 to 70 and z -90 to 80. The export test at
    // the end checks exactly these limits after the drawing has been written, read and converted
    // back, and counts their 18 faces, so a box changed here must be changed there too.
    box(60, 0, -40, 120, 70, 30, 150, 150, 170);
    box(-120, 0, 40, -80, 20, 80, 90, 140, 90);
    box(-60, 0, -90, 60, 8, -84, 200, 80, 60);
}

// The middle of the points drawn for the entities of that name, in the
// view's picture.
std::optional<CadScreenPoint> MiddleOfNamed(frmVD& w, const char* name) {
    // Gathers the box round the named points in drawing coordinates and projects its centre once.
    // The result is the picture of the middle of the solid box, which in perspective or at a slant
    // need not be the middle of its outline on the screen. Entities standing directly in the
    // document, outside any block, are not looked at.
    const CadDocument& doc = w.vd->ActiveDocument();
    bool any = false;
    CadPoint lo{}, hi{};
    for (const auto& b : doc.blocks())
        for (const auto& e : b.entities) {
            if (e.name != name) continue;
            for (const CadPoint& p : e.points) {
                // The first point found sets both corners. Starting from the zero points instead
                // would stretch the box to the origin and pull the middle toward it.
                if (!any) lo = hi = p, any = true;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        }
    // No named point gives no value, so a caller can tell a missing crane from one drawn at the
    // corner of the picture.
    if (!any) return std::nullopt;
    return w.vd->view().Project({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2});
}

// The ground slab of a job site and a red upright cylinder on it.
void AddGroundAndCylinder() {
    SiteObject ground;
    ground.TypeCode = 1;
    ground.Role = kGroundObject;
    // The slab is 690 ft square and 100 ft thick with its top at y = 0, the height at which the
    // cylinder starts. The cylinder is 30 ft across and 40 ft high, its near side 70 ft from the
    // origin, so it stands clear beside the crane.
    ground.X1 = -345, ground.X2 = 345, ground.Y1 = -100, ground.Y2 = 0;
    ground.Z1 = -345, ground.Z2 = 345;
    ground.Red = 120, ground.Green = 160, ground.Blue = 90;
    AddSiteObject(ground);
    SiteObject c;
    c.TypeCode = 3;
    c.X1 = 70, c.X2 = 100, c.Y1 = 0, c.Y2 = 40, c.Z1 = -15, c.Z2 = 15;
    // The colour is tied to the pixel test in the scene test, which counts red above 180 with
    // green and blue below 60. The margin leaves room for shading to darken it somewhat.
    c.Red = 230, c.Green = 20, c.Blue = 20;
    AddSiteObject(c);
}

} // namespace

// Qt Test runs each private slot as a test of its own. ShowLiftViewDrawn stands above that section
// so that it is not run as one. The tests share state reached through functions such as view(),
// cadState() and siteObjects(), so each sets up what it relies on and closes its windows before it
// ends.
class TestFrmVD : public QObject {
    Q_OBJECT
    // The lift view shown at 1280x800 with the scene drawn.
    static bool ShowLiftViewDrawn() {
        if (!frmLiftDisplay::ShowAll()) return false;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.resize(1280, 800);
        // Lets the resize be handled before the scene is drawn, so that the drawing is made for
        // the new size.
        QApplication::processEvents();
        lift.DrawScene();
        return true;
    }

private slots:
    // By mode: the panels shown, Select enabled or not; Print 500 twips
    // under the lowest panel and Done 500 under Print, both centred under
    // the panel column; the drawing takes the rest of the lift view's width.
    void layoutsByMode() {
        struct Case {
            std::int16_t mode;
            bool import, exportPanel, select;
        };
        // Modes 2 and 4 are the two imports, to the site and to the crane's load, and share a
        // layout with Select enabled. Mode 1 shows the export panel and mode 3 neither, and in
        // both Select is off.
        const Case cases[] = {{1, false, true, false},
                              {2, true, false, true},
                              {4, true, false, true},
                              {3, false, false, false}};
        for (const Case& c : cases) {
            // Built inside the loop, so each mode gets a fresh window and the last one is closed
            // and deleted at the end of its pass.
            Loaded l(c.mode);
            frmVD& w = *l.w;
            w.show();
            QApplication::processEvents();
            const QString at = QString("mode %1: ").arg(c.mode);
            QCOMPARE(w.fmImport->isVisibleTo(&w), c.import);
            QCOMPARE(w.fmExport->isVisibleTo(&w), c.exportPanel);
            QCOMPARE(w.chkSelect->isEnabled(), c.select);
            QVERIFY(w.fmNavigation->isVisibleTo(&w));
            QVERIFY(!w.lblManyObjects->isVisibleTo(&w));
            QCOMPARE(w.width(), Px(12000));
            const QRect nav = w.fmNavigation->geometry();
            // QRect::right() is the last column inside the rectangle, left + width - 1, so the
            // free gap is the difference less one. Px(180) is 12 pixels; one pixel of slack covers
            // the rounding of twips. The same holds for bottom() in the checks below.
            QVERIFY2(std::abs(nav.left() - w.vd->geometry().right() - 1 - Px(180)) <= 1,
                     qPrintable(at + QString::number(nav.left())));
            // Px(360) = 24 pixels are left over beside the drawing and the panel column, of which
            // the gap checked above takes 12. The slack is 2 because two rounded lengths go into
            // the sum.
            QVERIFY(std::abs(w.vd->width() - (w.width() - nav.width() - Px(360))) <= 2);
            QVERIFY(std::abs(w.vd->y() - Px(120)) <= 1);
            // The export panel takes the import panel's place under the
            // navigation panel.
            const QWidget* lowest =
                c.import ? w.fmImport : (c.exportPanel ? w.fmExport : w.fmNavigation);
            if (lowest != w.fmNavigation)
                QVERIFY(std::abs(lowest->y() - nav.bottom() - 1 - Px(75)) <= 1);
            QVERIFY2(
                std::abs(w.cmdPrint->y() - lowest->geometry().bottom() - 1 - Px(500)) <= 1,
                qPrintable(
                    at +
                    QString("%1 under %2").arg(w.cmdPrint->y()).arg(lowest->geometry().bottom())));
            // Unlike the check above, which runs from the lowest panel's bottom to Print's top,
            // this one runs from top to top: Done starts 33 pixels below the start of Print, the
            // button's own height included.
            QVERIFY(std::abs(w.cmdDone->y() - w.cmdPrint->y() - Px(500)) <= 1);
            for (const QPushButton* b : {w.cmdPrint, w.cmdDone})
                QVERIFY(std::abs(b->geometry().center().x() - nav.center().x()) <= 1);
        }
    }

    void captionsAndSizesByLanguage() {
        Loaded l(2);
        frmVD& w = *l.w;
        // "Create Selected Objects" is wider than its button: two lines,
        // each within the button, and the button as high as they are.
        auto createFits = [&w] {
            // Run once in English and once in German, each time after the events have been
            // handled, so it sees the geometry the user gets. The 8 pixels taken off the width
            // leave room for the button's edge. A check that fails returns from the lambda only,
            // but the test is still marked as failed.
            const QStringList lines = w.cmdCreateObjects->text().split('\n');
            for (const QString& line : lines)
                QVERIFY2(w.cmdCreateObjects->fontMetrics().horizontalAdvance(line) <=
                             w.cmdCreateObjects->width() - 8,
                         qPrintable(line));
            QVERIFY(w.cmdCreateObjects->height() >=
                    int(lines.size()) * w.cmdCreateObjects->fontMetrics().lineSpacing());
            QVERIFY(w.cmdCreateObjects->height() >= Px(525));
            // The counts under it, inside the panel.
            QVERIFY(w.lblObjectCount->y() > w.cmdCreateObjects->geometry().bottom());
            QVERIFY(w.lblSelectedCount->y() > w.lblObjectCount->geometry().bottom());
            QVERIFY(w.fmImport->rect().contains(w.lblSelectedCount->geometry()));
        };
        // The wording is compared with the line break put back to a space, so it does not matter
        // here where the text breaks; the count that follows then requires exactly one break.
        QCOMPARE(w.cmdCreateObjects->text().split('\n').join(' '),
                 QString("Create Selected Objects"));
        QCOMPARE(w.cmdCreateObjects->text().count('\n'), 1);
        QCOMPARE(w.windowTitle(), QString("View 3D"));
        QCOMPARE(w.cmdZoom[2]->text(), QString("All"));
        QCOMPARE(w.cmdZoom[0]->text(), QString("+"));
        QCOMPARE(w.chkOrbit->text(), QString("Orbit"));
        QCOMPARE(w.cmdDone->text(), QString("&Done"));
        QCOMPARE(w.lblObjectCount->text(), QString("Total Objects"));
        QCOMPARE(w.cmboSaveVersion->currentText(), QString("Default"));
        QCOMPARE(w.cmboSaveVersion->count(), 3);
        // The spinner shows the third view angle with its sign turned: the view starts at 20
        // degrees, hence -20. The rotate and orbit tests follow the same rule.
        QCOMPARE(w.UpDown1->value(), -20);
        QCOMPARE(w.NavigationMode, std::int16_t(0));
        QVERIFY(!w.chkPan->isChecked() && !w.chkOrbit->isChecked() && !w.chkSelect->isChecked());
        w.show();
        QApplication::processEvents();
        createFits();
        texts().UILanguage = lang::German;
        w.TranslateCaptions();
        QApplication::processEvents();
        createFits();
    }

    void rotateSpinnerWrapsAtTheEnds() {
        Loaded l(3);
        frmVD& w = *l.w;
        // from is the value before the step, up its direction, shows what the spinner must hold
        // afterwards and third the angle the view must have got from it.
        struct Case {
            int from;
            bool up;
            int shows;
            float third;
        };
        // A step past either end lands on the other end: up from 175 shows -180, and the view gets
        // the negated value, 180. Down from -175 shows 180 and the view gets -180. The two angles
        // -180 and 180 look alike, so the picture does not jump.
        const Case cases[] = {{175, true, -180, 180}, {-175, false, 180, -180}};
        for (const Case& c : cases) {
            w.UpDown1->setValue(c.from);
            if (c.up)
                w.UpDown1->stepUp();
            else
                w.UpDown1->stepDown();
            QCOMPARE(w.UpDown1->value(), c.shows);
            QCOMPARE(w.vd->GetViewAngles()[2], c.third);
            // The spinner turns the view by its third angle alone; the tilt of 60 and the 0
            // between them must come through each step unchanged.
            QCOMPARE(w.vd->GetViewAngles()[0], 60.0f);
            QCOMPARE(w.vd->GetViewAngles()[1], 0.0f);
        }
        w.UpDown1->setValue(20);
        QCOMPARE(w.vd->GetViewAngles()[2], -20.0f);
    }

    void orbitReadsTheViewBack() {
        Loaded l(3);
        frmVD& w = *l.w;
        w.chkOrbit->click();
        QCOMPARE(w.NavigationMode, std::int16_t(3));
        QCOMPARE(w.vd->RunningCommandCount(), 1);
        // The shown value is the negated angle brought into -180 to 180 as a whole number. 200
        // gives -200, plus 360 is 160; -190 gives 190, less 360 is -170; 180 gives -180; 2.5 gives
        // -2.5, shown as -2.
        const std::pair<float, int> cases[] = {{200, 160}, {-190, -170}, {180, -180}, {2.5f, -2}};
        for (const auto& [third, shows] : cases) {
            w.vd->SetViewAngles({60, 0, third});
            // The angle is set directly and the handler called by hand, which tests the read-back
            // without depending on how far a mouse drag turns the view.
            w.vd_MouseUp(1);
            QCOMPARE(w.UpDown1->value(), shows);
            // The control's own angle is left as it was.
            QCOMPARE(w.vd->GetViewAngles()[2], third);
        }
        // Clicking the pressed button again releases it and keeps the orbit.
        w.chkOrbit->click();
        QVERIFY(!w.chkOrbit->isChecked());
        QCOMPARE(w.NavigationMode, std::int16_t(3));
        // Pan cancels the orbit and starts a pan.
        w.chkPan->click();
        // A newly loaded window has mode 0 as well, so the mode alone does not show that a pan is
        // on; the pressed buttons checked next do.
        QCOMPARE(w.NavigationMode, std::int16_t(0));
        QVERIFY(w.chkPan->isChecked() && !w.chkOrbit->isChecked());
    }

    void zoomInThenOutAndALeftDragPansWithNoMode() {
        Loaded l(3);
        frmVD& w = *l.w;
        AddSquare(w.vd->ActiveDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Called by hand so that the test does not depend on the platform activating the window.
        // The scale is read after it, as the starting point for the zoom.
        w.Form_Activate();
        const double s = w.vd->view().scale();
        w.cmdZoom[0]->click();
        QVERIFY(w.vd->view().scale() > s);
        w.cmdZoom[1]->click();
        // QCOMPARE on doubles allows a tiny relative difference, so minus has to undo plus up to
        // rounding error, not bit for bit.
        QCOMPARE(w.vd->view().scale(), s);

        // Follows the middle of the square through the pan. Project's y grows downward like the
        // mouse position, so an upward drag of 20 must show as -20; rounding takes out the
        // fraction left by the projection.
        const CadScreenPoint before = w.vd->view().Project({60, 60, 0});
        Drag(w.vd, QPoint(200, 200), QPoint(30, -20));
        const CadScreenPoint after = w.vd->view().Project({60, 60, 0});
        QCOMPARE(qRound(after.x - before.x), 30);
        QCOMPARE(qRound(after.y - before.y), -20);
        QCOMPARE(w.vd->RunningCommandCount(), 0); // the release ended the pan
    }

    void doneDuringAnOrbitClosesOnceItHasEnded() {
        Loaded l(3);
        frmVD& w = *l.w;
        w.show();
        w.chkOrbit->click();
        QCOMPARE(w.vd->RunningCommandCount(), 1);
        w.cmdDone->click();
        // The click must end the orbit at once but not take the window away yet: it is still
        // loaded here with no command running. QTRY_VERIFY then keeps the event loop going until
        // the close has happened, and fails if it does not come in time.
        QVERIFY(frmVD::IsLoaded());
        QCOMPARE(w.vd->RunningCommandCount(), 0);
        QTRY_VERIFY(!frmVD::IsLoaded());
    }

    void printsTheViewAsShownAndNamesAFailure() {
        Loaded l(3);
        frmVD& w = *l.w;
        AddSquare(w.vd->ActiveDocument());
        w.show();
        w.Form_Activate();
        const auto pdf = l.env.userDir() / "view.pdf";
        // Stands in for the printer dialog: it sets up the printer and returns true to go on or
        // false for a cancel. pdf is captured by reference and so must live as long as the chooser
        // may be called.
        frmVD::SetPrintChooser([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        w.cmdPrint->click();
        QVERIFY(std::filesystem::exists(pdf));
        QVERIFY(std::filesystem::file_size(pdf) > 500);
        QVERIFY(l.env.dialogs().shown.empty());
        // The page is white round the drawing, whatever the view's backdrop
        // on the screen, and the drawing is on it.
        const QString png = QString::fromStdString((l.env.userDir() / "view").string());
        // Turns the page into a picture at 20 dots an inch, enough to tell paper from ink. With
        // -singlefile the name gets .png and no page number, which is why the image is opened as
        // png + ".png". If pdftoppm cannot be started, execute returns a negative value and the
        // test fails here.
        QCOMPARE(QProcess::execute("pdftoppm", {"-r", "20", "-png", "-singlefile",
                                                QString::fromStdString(pdf.string()), png}),
                 0);
        const QImage page(png + ".png");
        QVERIFY(!page.isNull());
        int white = 0, ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Near-white counts as white, so that soft edges round the lines are not taken for
                // ink.
                if (c.red() > 245 && c.green() > 245 && c.blue() > 245)
                    ++white;
                else
                    ++ink;
            }
        QVERIFY2(white > page.width() * page.height() / 2, qPrintable(QString::number(white)));
        QVERIFY(ink > 0);
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(page.width() - 1, 0), QPoint(0, page.height() - 1),
              QPoint(page.width() - 1, page.height() - 1)})
            QCOMPARE(page.pixelColor(corner), QColor(Qt::white));

        // The folders in this path do not exist, so the printer cannot open its file. The count of
        // one message below relies on the first print having shown none.
        const auto nowhere = l.env.userDir() / "missing" / "folder" / "view.pdf";
        frmVD::SetPrintChooser([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(nowhere.string()));
            return true;
        });
        w.cmdPrint->click();
        QCOMPARE(int(l.env.dialogs().shown.size()), 1);
        QVERIFY(l.env.dialogs().shown[0].prompt.find("could not be printed") != std::string::npos);
        // Cancelled: nothing printed, nothing said.
        frmVD::SetPrintChooser([](QPrinter&, QWidget*) { return false; });
        w.cmdPrint->click();
        QCOMPARE(int(l.env.dialogs().shown.size()), 1);
    }

    void importCountsCreatesAndTheCadObjectsWindowMovesThem() {
        Loaded l(2);
        frmVD& w = *l.w;
        // A drawing of three lines and a block inserted twice.
        CadDocument drawing;
        // AddBlock returns the index that AddToBlock takes, while InsertBlock goes by name. The
        // second insert is 240 inches along x, which is where the later X1 of 20 ft comes from.
        const int b = drawing.AddBlock("Shed", {});
        CadDocEntity f;
        f.type = CadEntityType::Face;
        f.points = {CadPoint{0, 0, 0}, CadPoint{120, 0, 0}, CadPoint{120, 120, 0},
                    CadPoint{0, 120, 0}};
        drawing.AddToBlock(b, f);
        drawing.InsertBlock("Shed", {0, 0, 0});
        drawing.InsertBlock("Shed", {240, 0, 0});
        for (int k = 0; k < 3; ++k) {
            CadDocEntity line;
            line.type = CadEntityType::Line;
            line.points = {CadPoint{0, 0, 12.0 * k}, CadPoint{120, 0, 12.0 * k}};
            drawing.AddEntity(line);
        }
        const auto path = l.env.userDir() / "plan.dxf";
        QVERIFY(WriteDxf(drawing, path, DxfVersion::R2000).ok());

        // Answers are queued before the call that asks for them and are used up in the order of
        // the questions. A question added to or dropped from a command shifts the answers after
        // it.
        l.env.dialogs().answerText(path.string());
        w.cmdImport_Click();
        // The panel counts 6, but only five site objects come of it further on: a face for each of
        // the two inserts and the three lines. The count is therefore not the number of objects to
        // expect on the site.
        QCOMPARE(w.TotalObjectCount, 6);
        QCOMPARE(w.lblObjectCount->text(), QString("6 Total Objects"));
        QCOMPARE(w.lblSelectedCount->text(), QString("0 Selected Objects"));
        QVERIFY(w.cmdCreateObjects->isEnabled());
        QCOMPARE(w.cmdCreateObjects->text().replace('\n', ' '), QString("Create All Objects"));
        QVERIFY(!w.lblManyObjects->isVisibleTo(&w));

        // A damaged file: said so, and the drawing held stays.
        const auto bad = l.env.writeUserFile("bad.dxf", "  0\nSECTION\n  2\nENTITIES\n");
        l.env.dialogs().answerText(bad.string());
        w.cmdImport_Click();
        QVERIFY(l.env.dialogs().shown.back().prompt.find("bad.dxf") != std::string::npos);
        QCOMPARE(w.TotalObjectCount, 6);

        // Create, keeping the site: two faces where the sheds stand, three lines.
        SiteObject kept;
        kept.TypeCode = 1;
        kept.X2 = kept.Y2 = kept.Z2 = 1;
        AddSiteObject(kept);
        jobFiles().JobSiteModified = false;
        // Emptied so that the indexes below count from this Create: 0 is the question about the
        // unit, 1 the one about clearing the site, and the last the report.
        l.env.dialogs().shown.clear();
        l.env.dialogs().answerButton(mb::Yes); // the drawing's unit
        l.env.dialogs().answerButton(mb::No);
        w.cmdCreateObjects_Click();
        QCOMPARE(siteObjects().ObjectCount(), 1 + 5);
        QCOMPARE(l.env.dialogs().shown[1].prompt, UIText(1578));
        QVERIFY(l.env.dialogs().shown.back().prompt.find("5 objects were made") !=
                std::string::npos);
        // Site objects are numbered from 1. The one kept is 1, so the imported ones start at 2,
        // the value FirstImportedObject must hold; 2 and 3 are the two sheds. The second shed's
        // first corner is at 240 inches, so its X1 is 20 ft.
        QCOMPARE(siteObjects().at(2).TypeCode, std::int16_t(32));
        QCOMPARE(siteObjects().at(3).X1, 20.0f);
        QVERIFY(jobFiles().JobSiteModified);
        QVERIFY(cadState().CadObjectsImported);
        QCOMPARE(cadState().FirstImportedObject, 2);
        QTRY_VERIFY(!frmVD::IsLoaded());

        // The CAD Objects window moves and scales those five only.
        frmVDScale::ShowFor(nullptr);
        frmVDScale& s = *frmVDScale::Current();
        QCOMPARE(s.Label2->text(), QString("1.0"));
        view().ViewMode = kPlanView;
        s.arrowup->click();
        // What an arrow does depends on the view: up in plan takes 10 ft off Z, up in elevation
        // adds 10 ft to Y, and right adds 10 ft to X, from 20 to 30. Object 1 was there before the
        // import and must stay at 0.
        QCOMPARE(siteObjects().at(3).Z1, -10.0f);
        QCOMPARE(siteObjects().at(1).Z1, 0.0f);
        view().ViewMode = kElevationView;
        s.arrowup->click();
        QCOMPARE(siteObjects().at(3).Y1, 10.0f);
        s.arrowrt->click();
        QCOMPARE(siteObjects().at(3).X1, 30.0f);
        // A deletion before them moves them down; they are still the ones moved.
        (void)DeleteSiteObject(siteObjects(), 1);
        s.arrow_lt_sm->click();
        // With object 1 deleted, the shed that was 3 is now 2. The small arrow moves 1 ft, from 30
        // to 29; had the window kept the old numbers, this shed might have been passed over.
        QCOMPARE(siteObjects().at(2).X1, 29.0f);
        s.cmdScreenPlus->click();
        QCOMPARE(s.Label2->text(), QString("1.1"));
        s.cmdScreenMinus->click();
        QCOMPARE(s.Label2->text(), QString("1.0"));
        s.cmdScreenMinus->click();
        // A click multiplies or divides by 1.1 and does not add or take off 0.1: from 1.0 down is
        // 1 / 1.1 = 0.9091. That is why two clicks up from here give 1.1 again.
        QCOMPARE(s.Label2->text(), QString("0.9091"));
        s.cmdScreenPlus->click();
        s.cmdScreenPlus->click();
        QCOMPARE(s.Label2->text(), QString("1.1"));
        const float before = siteObjects().at(2).X1;
        l.env.dialogs().answerText("2");
        s.Label2_Click();
        QCOMPARE(s.Label2->text(), QString("2.0"));
        // A typed scale is the total against the import, not a further factor. With 1.1 already
        // applied, typing 2 multiplies the coordinates by 2 / 1.1, about 1.818.
        QVERIFY(std::fabs(siteObjects().at(2).X1 - before * 2.0f / 1.1f) < 1e-3f);
        // A typed text that is no scale is said so and changes nothing; a
        // cancelled box says nothing.
        const float scaled = siteObjects().at(2).X1;
        // One case of each kind: no number, a negative one, zero, and one far too large. Each
        // leaves both the label and the coordinates as they were.
        for (const char* typed : {"two", "-1", "0", "1e9"}) {
            l.env.dialogs().answerText(std::string(typed));
            s.Label2_Click();
            QCOMPARE(l.env.dialogs().shown.back().kind, std::string("msgbox"));
            QVERIFY(l.env.dialogs().shown.back().prompt.find("is not a scale") !=
                    std::string::npos);
            QCOMPARE(s.Label2->text(), QString("2.0"));
            QCOMPARE(siteObjects().at(2).X1, scaled);
        }
        l.env.dialogs().answerText(std::nullopt);
        s.Label2_Click();
        // With no value the box counts as cancelled. The input box itself is then the last thing
        // shown, which proves that no message followed it.
        QCOMPARE(l.env.dialogs().shown.back().kind, std::string("input"));
        QCOMPARE(siteObjects().at(2).X1, scaled);
        QVERIFY(test::SaveScreen(s, "cad", "cad_objects_window.png"));
        s.close();
        QApplication::processEvents();
    }

    // A plan in metres from another CAD program: the unit is named before
    // anything is made, the user may take another, and the closing message
    // says which was applied.
    void aMetrePlanComesInInMetresOrInTheUnitChosen() {
        const auto plan = test::SourceDir() / "tests" / "cad" / "files" / "metre_plan.dxf";
        // answer replies to the question about the unit. typed is the unit entered after a No and
        // is null after a Yes, when no unit is asked for. question and taken are the texts
        // expected in that language.
        struct Case {
            const char* what;
            int answer;
            const char* typed;
            const char* applied;
            float lineLength; // feet
            std::int32_t language = lang::English;
            const char* question = "The drawing gives its lengths in metres.";
            const char* taken = "Its lengths were taken as ";
        };
        // In German the question, the offered units and the report are
        // German, and a unit may be typed as German names it.
        const Case cases[] = {{"as named", mb::Yes, nullptr, "metres", 10 / 0.3048f},
                              {"feet chosen", mb::No, "ft", "feet", 10.0f},
                              {"German", mb::No, "Fu\u00DF", "Fu\u00DF", 10.0f, lang::German,
                               "Die Zeichnung gibt ihre L\u00E4ngen in Meter an.",
                               "Ihre L\u00E4ngen wurden in "}};
        for (const Case& c : cases) {
            Loaded l(2);
            frmVD& w = *l.w;
            texts().UILanguage = c.language;
            // Each pass answers No to clearing the site, so objects left by the pass before would
            // add to the two that are expected.
            ClearSiteObjects();
            l.env.dialogs().answerText(plan.string());
            w.cmdImport_Click();
            QCOMPARE(w.TotalObjectCount, 2);
            l.env.dialogs().shown.clear();
            l.env.dialogs().answerButton(c.answer);
            if (c.typed) l.env.dialogs().answerText(std::string(c.typed));
            l.env.dialogs().answerButton(mb::No); // keep the site
            w.cmdCreateObjects_Click();
            const auto& shown = l.env.dialogs().shown;
            // Three dialogs when the named unit is accepted: the unit, clearing the site, and the
            // report. A No to the first puts the box for the unit in between, as number 1, and
            // makes it four; the report is last either way.
            QVERIFY2(shown.size() >= 3, c.what);
            QCOMPARE(shown[0].prompt.substr(0, std::string(c.question).size()),
                     std::string(c.question));
            QVERIFY2(shown.back().prompt.find(std::string(c.taken) + c.applied) !=
                         std::string::npos,
                     shown.back().prompt.c_str());
            if (c.typed) {
                const std::string offered = shown[1].prompt;
                QVERIFY2(offered.find(c.applied) != std::string::npos, offered.c_str());
            }
            texts().UILanguage = lang::English;
            QCOMPARE(siteObjects().ObjectCount(), 2);
            const SiteObject& line = siteObjects().at(1);
            QVERIFY2(std::fabs(line.X2 - line.X1 - c.lineLength) < 0.01f, c.what);
            QTRY_VERIFY(!frmVD::IsLoaded());
        }
    }

    void theManyObjectsWarningShowsAboveOneThousand() {
        Loaded l(2);
        frmVD& w = *l.w;
        // Pins the limit on both sides: 1000 objects give no warning and 1001 do. Both imports go
        // into the same window, so the second count of 1001, not 2001, also shows that an import
        // replaces the drawing held before.
        for (const auto& [count, warned] : {std::pair{1000, false}, std::pair{1001, true}}) {
            CadDocument drawing;
            for (int k = 0; k < count; ++k) {
                CadDocEntity line;
                line.type = CadEntityType::Line;
                line.points = {CadPoint{0, 0, 12.0 * k}, CadPoint{120, 0, 12.0 * k}};
                drawing.AddEntity(line);
            }
            const auto path = l.env.userDir() / ("lines" + std::to_string(count) + ".dxf");
            QVERIFY(WriteDxf(drawing, path, DxfVersion::R2000).ok());
            l.env.dialogs().answerText(path.string());
            w.cmdImport_Click();
            QCOMPARE(w.TotalObjectCount, count);
            // isVisibleTo tells whether the label would show if the window did, so it can be asked
            // here before the window is first shown, further down, for its picture.
            QCOMPARE(w.lblManyObjects->isVisibleTo(&w), warned);
            QVERIFY(w.cmdCreateObjects->isEnabled());
            QCOMPARE(w.cmdCreateObjects->text().replace('\n', ' '), QString("Create All Objects"));
        }
        QCOMPARE(w.lblManyObjects->text(),
                 QString("This CAD file contains a large number of objects.  For performance "
                         "issues, it is recommended that you select less than 1000 objects to "
                         "import."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(test::SaveScreen(w.grab().toImage(), "cad", "frmVD_many_objects.png"));
    }

    // Import > Create Selected Objects > "Would you like to clear the current
    // jobsite?" Yes, with unsaved work on the site and the "don't ask" flag
    // that loading an old project without a crane leaves behind: the clear
    // still asks "Clear without saving?", and Cancel keeps the site.
    void createsClearAsksBeforeUnsavedWorkGoesWhateverALoadLeft() {
        Loaded l(2);
        frmVD& w = *l.w;
        ClearSiteObjects();
        SiteObject kept;
        kept.TypeCode = 1;
        kept.X2 = 20, kept.Y2 = 10, kept.Z2 = 20;
        AddSiteObject(kept);
        jobFiles().JobSiteModified = true;
        jobFiles().ConfirmJobSiteClear = 0;
        CadDocEntity f;
        f.type = CadEntityType::Face;
        f.points = {CadPoint{120, 0, 60}, CadPoint{240, 0, 60}, CadPoint{240, 120, 60},
                    CadPoint{120, 120, 60}};
        w.vd->ActiveDocument().AddEntity(f);
        // The face was put straight into the document without an import, so the count and the
        // Create button are brought up to date by hand before Create is called.
        w.CountCadObjects(false);
        w.SetCreateButton();
        l.env.dialogs().shown.clear();
        l.env.dialogs().answerButton(mb::Yes);    // the drawing's unit
        l.env.dialogs().answerButton(mb::Yes);    // clear the site
        l.env.dialogs().answerButton(mb::Cancel); // "Clear without saving?"
        w.cmdCreateObjects_Click();
        const auto& shown = l.env.dialogs().shown;
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [](const auto& d) { return d.prompt == "Clear without saving?"; }));
        QCOMPARE(siteObjects().ObjectCount(), 1);
        // The object left must be the one from before, 20 ft wide, and not the imported face
        // standing in its place with the count still at one.
        QVERIFY(siteObjects().at(1).X2 == 20.0f);
        QVERIFY(jobFiles().JobSiteModified);
    }

    void aLoadImportThatGivesNothingChangesNothing() {
        Loaded l(4);
        frmVD& w = *l.w;
        SiteObject part;
        part.TypeCode = 1;
        part.Role = kRiggedLoadPart;
        part.OwnerCrane = 1;
        AddSiteObject(part);
        CadDocEntity arc; // without sweep: it draws nothing
        arc.type = CadEntityType::Arc;
        arc.radius = 12;
        w.vd->ActiveDocument().AddEntity(arc);
        w.CountCadObjects(false);
        w.SetCreateButton();
        w.cmdCreateObjects_Click();
        // The crane's old part is still there, although a load import normally replaces it. The
        // drawing therefore has to be converted and found empty before anything is removed from
        // the site. The window stays open as well, so the user can import something else.
        QCOMPARE(siteObjects().ObjectCount(), 1);
        QVERIFY(l.env.dialogs().shown.back().prompt.find("no parts for the load") !=
                std::string::npos);
        QVERIFY(!SelectedCraneRecord().Load.RiggedLoadOn);
        QVERIFY(frmVD::IsLoaded());
    }

    void aLoadImportReplacesTheCranesPartsAndTheWindowMovesThemOnly() {
        Loaded l(4);
        frmVD& w = *l.w;
        scene().CurrentCrane = 1;
        // The x position serves as a label: 100, 0 and 300 tell the building, this crane's old
        // part and the other crane's part apart after the objects have been renumbered.
        auto object = [](std::int16_t role, std::int16_t crane, float x) {
            SiteObject o;
            o.TypeCode = 1;
            o.Role = role;
            o.OwnerCrane = crane;
            o.X1 = x, o.X2 = x + 1, o.Y2 = 1, o.Z2 = 1;
            AddSiteObject(o);
        };
        object(kUserObject, 1, 100);     // a building
        object(kRiggedLoadPart, 1, 0);   // this crane's old load
        object(kRiggedLoadPart, 2, 300); // another crane's load
        // A face 10 ft by 10 ft, 5 ft up.
        CadDocEntity f;
        f.type = CadEntityType::Face;
        // In feet the face spans 10 to 20 in the drawing's x and 0 to 10 in its y, at a height of
        // 5. It does not start out centred, so the limits of -5 and 5 checked below can come only
        // from the import moving it.
        f.points = {CadPoint{120, 0, 60}, CadPoint{240, 0, 60}, CadPoint{240, 120, 60},
                    CadPoint{120, 120, 60}};
        w.vd->ActiveDocument().AddEntity(f);
        w.CountCadObjects(false);
        w.SetCreateButton();
        jobFiles().JobSiteModified = false;
        w.cmdCreateObjects_Click();
        // No question: the old part went, the others stay in their order.
        QCOMPARE(l.env.dialogs().shown.front().prompt.find("clear"), std::string::npos);
        // One part went and one came. The building stays number 1, the other crane's part moves
        // from 3 to 2, and the new part is added at the end as 3.
        QCOMPARE(siteObjects().ObjectCount(), 3);
        QCOMPARE(siteObjects().at(1).X1, 100.0f);
        QCOMPARE(siteObjects().at(2).OwnerCrane, std::int16_t(2));
        const SiteObject& part = siteObjects().at(3);
        QCOMPARE(part.Role, kRiggedLoadPart);
        QCOMPARE(part.OwnerCrane, std::int16_t(1));
        // Centred under the hook and hung just below it.
        QCOMPARE(std::min({part.X1, part.X2, part.X3, part.X4}), -5.0f);
        QCOMPARE(std::max({part.X1, part.X2, part.X3, part.X4}), 5.0f);
        QCOMPARE(std::max({part.Y1, part.Y2, part.Y3, part.Y4}), -0.01f);
        QVERIFY(SelectedCraneRecord().Load.RiggedLoadOn);
        QVERIFY(jobFiles().JobSiteModified);
        QTRY_VERIFY(!frmVD::IsLoaded());

        // The CAD Objects window moves the new part and nothing else.
        frmVDScale::ShowFor(nullptr);
        frmVDScale& s = *frmVDScale::Current();
        view().ViewMode = kElevationView;
        s.arrowrt->click();
        // The two corners lay at -5 and 5, in either order, so their sum was 0. Moving both by 10
        // ft makes it 20, whichever corner comes first.
        QCOMPARE(siteObjects().at(3).X1 + siteObjects().at(3).X2, 20.0f);
        QCOMPARE(siteObjects().at(1).X1, 100.0f);
        QCOMPARE(siteObjects().at(2).X1, 300.0f);
        s.close();
        QApplication::processEvents();
    }

    void fiftyObjectsOnTheSiteDrawItsObjectsInTheThirdStyle() {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        // The site's total after Create decides: 48 + 1 = 49 objects keep the first style, 49 + 1
        // = 50 switch to index 2, the third.
        for (const auto& [kept, style] : {std::pair{48, 0}, std::pair{49, 2}}) {
            ClearSiteObjects();
            for (int k = 0; k < kept; ++k) {
                SiteObject o;
                o.TypeCode = 1;
                o.X1 = 10.0f * k, o.X2 = o.X1 + 5, o.Y2 = 5, o.Z2 = 5;
                AddSiteObject(o);
            }
            // Puts the first style back on each pass, so that a change seen after Create was made
            // by Create.
            lift.drawStyleActions[0]->trigger();
            cadState().CadMode = 2;
            frmVD& w = frmVD::Load(liftProject());
            CadDocEntity line;
            line.type = CadEntityType::Line;
            line.points = {CadPoint{0, 0, 0}, CadPoint{120, 0, 0}};
            w.vd->ActiveDocument().AddEntity(line);
            env.dialogs().answerButton(mb::Yes); // the drawing's unit
            env.dialogs().answerButton(mb::No);
            w.cmdCreateObjects_Click();
            QCOMPARE(siteObjects().ObjectCount(), kept + 1);
            QCOMPARE(int(view().SiteDrawStyle), style);
            QCOMPARE(lift.chkViewMode[2]->isChecked(), style == 2);
            QCOMPARE(view().ViewMode, kPlanView);
            QTRY_VERIFY(!frmVD::IsLoaded());
        }
        delete frmVDScale::Current();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
    }

    void exportWritesADxfFileThatReadsBack() {
        Loaded l(1);
        frmVD& w = *l.w;
        AddSquare(w.vd->ActiveDocument());
        // The name is given without an extension; the file is expected with .dxf added to it, and
        // the message for the missing folder below names where.dxf in the same way.
        const auto name = l.env.userDir() / "exported";
        l.env.dialogs().answerText(name.string());
        w.cmboSaveVersion->setCurrentIndex(0);
        w.cmdSave_Click();
        QCOMPARE(l.env.dialogs().shown.back().kind, std::string("save"));
        const auto file = l.env.userDir() / "exported.dxf";
        QVERIFY(std::filesystem::exists(file));
        CadDocument back;
        QVERIFY(ReadDxf(file, back).ok());
        QCOMPARE(back.entities().size(), std::size_t(1));
        // A folder that is not there: said so.
        l.env.dialogs().answerText((l.env.userDir() / "no" / "where").string());
        w.cmdSave_Click();
        QVERIFY(l.env.dialogs().shown.back().prompt.find("where.dxf") != std::string::npos);
        // Cancelled: nothing written, nothing said.
        const auto shown = l.env.dialogs().shown.size();
        w.cmdSave_Click();
        // The one more is the save box itself. No answer was queued for it, which counts as a
        // cancel, and no message may follow.
        QCOMPARE(l.env.dialogs().shown.size(), shown + 1);
    }

    void aRiggedLoadHangsFromTheHookInThe3dView() {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        AddSmallSite();
        // High enough that the load hangs clear above the 70 ft block.
        craneChoice().HookHeight = 100;
        // A box load on four legs, 10 ft below the hook.
        auto& r = liftProject().Rigging;
        r.RiggedLoadType = 1;
        r.RiggedLoadDimensions = {"20' 0''", "6' 0''", "12' 0''"};
        r.NumSpreaderBars = 0;
        r.HitchType = 11;
        r.HitchDims = {"1' 0''", "10' 0''", "2' 0''"};
        r.RiggedLoadOn = true;
        // Needs the dimensions and hitch filled in above. It makes the parts on the site, and the
        // two flags after it turn the load on for the selected crane, all before the lift view is
        // drawn and the 3-D view taken from it.
        QVERIFY(BuildRiggedLoad(liftProject().Rigging, false));
        SelectedCraneRecord().Load.RiggedLoadOn = true;
        SelectedCraneRecord().Load.ShowBaseLoad = true;
        QVERIFY(ShowLiftViewDrawn());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.LDmnu3DView->trigger();
        QVERIFY(frmVD::IsLoaded());
        frmVD& w = *frmVD::Current();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Form_Activate();
        // The load's parts are in the drawing beside the crane and the site.
        int rigged = 0;
        // Site objects run from 1, and NextSiteObject is the number after the last one, so it is
        // not itself read.
        for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
            rigged += siteObjects().at(i).Role == kRiggedLoadPart;
        QVERIFY(rigged > 0);
        int entities = 0;
        for (const auto& b : w.vd->ActiveDocument().blocks())
            entities += int(b.entities.size());
        QVERIFY(entities > 60);
        w.sldRender->setValue(3);
        QVERIFY(test::SaveScreen(w, "loads", "rigged_load_3d_shade.png"));
        w.vd->EndCommand();
        w.close();
        QApplication::processEvents();
    }

    // Lift view > "&3D View" and "Export Jobsite To DXF" on a job site with
    // its ground slab: the crane in the middle of the first picture with the
    // cylinder beside it in sight, "+" keeps the crane in the picture, an
    // orbit never takes the eye under the ground, and All brings the first
    // view back, angles and all.
    void theSceneOpensOnTheCraneAndAllBringsThatViewBack() {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        AddGroundAndCylinder();
        QVERIFY(ShowLiftViewDrawn());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        for (const char* item : {"LDmnu3DView", "LDmnuExportCadFile"}) {
            lift.findChild<QAction*>(item)->trigger();
            QVERIFY2(frmVD::IsLoaded(), item);
            frmVD& w = *frmVD::Current();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.Form_Activate();
            const QSize size = w.vd->size();
            // Allows a tenth of the width and of the height to either side of the middle, for
            // instance 80 pixels in a drawing 800 wide. Being a lambda, it returns to the test on
            // a failure, hence the look at currentTestFailed() after the first call.
            auto centred = [&](const char* what) {
                const auto c = MiddleOfNamed(w, "CRANE_OBJECT");
                QVERIFY2(c, what);
                QVERIFY2(std::fabs(c->x - size.width() / 2.0) < size.width() * 0.1 &&
                             std::fabs(c->y - size.height() / 2.0) < size.height() * 0.1,
                         qPrintable(QString("%1 %2: %3, %4").arg(item, what).arg(c->x).arg(c->y)));
            };
            centred("first picture");
            if (QTest::currentTestFailed()) return;
            // The cylinder on the slab shows, in its own red.
            {
                const QImage shown = w.vd->grab().toImage();
                int red = 0;
                // Looks at every second pixel each way, a quarter of the picture, so 500 hits
                // stand for about 2000 red pixels.
                for (int y = 0; y < shown.height(); y += 2)
                    for (int x = 0; x < shown.width(); x += 2) {
                        const QColor c = shown.pixelColor(x, y);
                        red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
                    }
                QVERIFY2(red > 500, qPrintable(QString::number(red)));
            }
            const double first = w.vd->view().scale();
            for (int i = 0; i < 3; ++i)
                w.cmdZoom[0]->click();
            // Three clicks must enlarge by more than 2.5 times together, which takes an average of
            // about 1.36 a click. By then a crane off the middle would have moved well out of it.
            QVERIFY(w.vd->view().scale() > first * 2.5);
            centred("after + three times");
            // Dragged far up and far down in orbit: the eye stays above the
            // ground, between the plan and the horizon.
            w.chkOrbit->click();
            Drag(w.vd, QPoint(300, 100), QPoint(40, 400));
            // The first angle is the tilt: 0 looks straight down on the plan and 90 is the
            // horizon. Dragging down raises it and must stop short of 90; dragging up lowers it
            // and must stop at 0.
            QVERIFY(w.vd->GetViewAngles()[0] < 90.0f);
            Drag(w.vd, QPoint(300, 500), QPoint(0, -400));
            QVERIFY(w.vd->GetViewAngles()[0] < 90.0f);
            QVERIFY(w.vd->GetViewAngles()[0] >= 0.0f);
            w.cmdZoom[2]->click();
            // The parentheses round the array are needed, because the macro would otherwise take
            // the commas inside the braces as separating its arguments.
            QCOMPARE(w.vd->GetViewAngles(), (std::array<float, 3>{60.0f, 0.0f, 20.0f}));
            QCOMPARE(w.UpDown1->value(), -20);
            QCOMPARE(w.vd->view().scale(), first);
            centred("after All");
            QVERIFY(test::SaveScreen(w, "cad",
                                     std::string(item) == "LDmnu3DView"
                                         ? "view3d_opens_on_crane.png"
                                         : "view3d_export_opens_on_crane.png"));
            w.vd->EndCommand();
            w.close();
            QApplication::processEvents();
        }
        frmLiftDisplay::Unload();
    }

    void theLiftViewsItemDrawsTheSampleCraneInto() {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        AddSmallSite();
        QVERIFY(ShowLiftViewDrawn());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        // From the plan: the 3-D view is drawn in elevation, the plan kept.
        lift.ChangeViewPlan();
        view().ViewMode = kPlanView;
        lift.LDmnu3DView->trigger();
        QCOMPARE(view().ViewMode, kPlanView);
        QCOMPARE(cadState().CadMode, std::int16_t(3));
        QVERIFY(frmVD::IsLoaded());
        frmVD& w = *frmVD::Current();
        QVERIFY(w.isVisible());
        QCOMPARE(w.width(), lift.width());
        QVERIFY(!w.fmImport->isVisibleTo(&w) && !w.fmExport->isVisibleTo(&w));
        const CadDocument& doc = w.vd->ActiveDocument();
        QVERIFY(doc.blocks().size() > 50);
        QCOMPARE(doc.blocks()[0].name, std::string("Block1"));
        // The conditional below yields one of these two variables itself, so the increment after
        // it counts into the crane or, for any other name, into the site.
        int crane = 0, site = 0;
        for (const auto& b : doc.blocks())
            for (const auto& e : b.entities)
                (e.name == "CRANE_OBJECT" ? crane : site)++;
        QVERIFY(crane > 20);
        QVERIFY(site >= 18); // three boxes of six faces
        QCOMPARE(doc.SkippedBadPoints(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Form_Activate();

        struct Shot {
            int slider;
            const char* file;
        };
        for (const Shot& s : {Shot{1, "view3d_wire.png"}, Shot{2, "view3d_hide.png"},
                              Shot{3, "view3d_shade.png"}}) {
            w.sldRender->setValue(s.slider);
            QCOMPARE(w.vd->view().renderMode(), static_cast<CadRenderMode>(s.slider));
            QVERIFY(test::SaveScreen(w, "cad", s.file));
        }
        // An orbit with the mouse, read back into the spinner.
        w.chkOrbit->click();
        Drag(w.vd, QPoint(300, 300), QPoint(-80, 40));
        // Half a degree to the pixel: 80 pixels to the left turn the view by -40, from 20 to -20.
        // The spinner shows the negated value, 20.
        QCOMPARE(w.vd->GetViewAngles()[2], 20.0f - 40.0f);
        QCOMPARE(w.UpDown1->value(), 20);
        QVERIFY(test::SaveScreen(w, "cad", "view3d_after_orbit.png"));

        // Printed to a PDF file as it is shown; the page rasterised to be
        // looked at.
        const auto pdf = env.userDir() / "view3d.pdf";
        frmVD::SetPrintChooser([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        w.cmdPrint->click();
        frmVD::SetPrintChooser(nullptr);
        // Also covers opening the view from the menu, as no dialog has been shown since the test
        // began.
        QVERIFY(env.dialogs().shown.empty());
        QVERIFY(std::filesystem::file_size(pdf) > 2000);
        // Here the tool is looked up first, so the PDF is checked by its size alone where pdftoppm
        // is not installed.
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (!pdftoppm.isEmpty()) {
            const QString page = QString::fromStdString((env.userDir() / "page").string());
            QCOMPARE(QProcess::execute(pdftoppm, {"-png", "-r", "72", "-singlefile",
                                                  QString::fromStdString(pdf.string()), page}),
                     0);
            const QImage printed(page + ".png");
            QVERIFY(!printed.isNull());
            int drawn = 0;
            for (int y = 0; y < printed.height(); y += 2)
                for (int x = 0; x < printed.width(); x += 2)
                    drawn += printed.pixelColor(x, y) != QColor(Qt::white);
            QVERIFY2(drawn > 2000, qPrintable(QString::number(drawn)));
            QVERIFY(test::SaveScreen(printed, "cad", "view3d_print_pdf.png"));
        }

        // A second drawing starts again from Block1 and keeps the view.
        const auto angles = w.vd->GetViewAngles();
        // doc refers to the window's own document, which is drawn into again. If the second
        // drawing were added to the first, the count would double.
        const std::size_t blocks = doc.blocks().size();
        lift.LDmnu3DView->trigger();
        QCOMPARE(doc.blocks().size(), blocks);
        QCOMPARE(w.vd->GetViewAngles(), angles);
        // The orbit started above may still be running and would put the close off; ended first,
        // the window is gone after one round of events, as checked below without waiting.
        w.vd->EndCommand();
        w.close();
        QApplication::processEvents();
        QVERIFY(!frmVD::IsLoaded());

        // Export: the export panel where the import panel would be.
        lift.LDmnuExportCadFile->trigger();
        QCOMPARE(cadState().CadMode, std::int16_t(1));
        QVERIFY(frmVD::IsLoaded());
        frmVD& x = *frmVD::Current();
        QVERIFY(x.fmExport->isVisibleTo(&x) && !x.fmImport->isVisibleTo(&x));
        QVERIFY(QTest::qWaitForWindowExposed(&x));
        x.Form_Activate();
        QVERIFY(test::SaveScreen(x, "cad", "view3d_export.png"));
        // The export in both versions reads back whole, the crane on its
        // layer, and the site made into objects again lies where it was.
        for (int choice : {0, 2}) {
            const auto file = env.userDir() / (choice == 0 ? "lift12.dxf" : "lift2000.dxf");
            env.dialogs().answerText(file.string());
            x.cmboSaveVersion->setCurrentIndex(choice);
            x.cmdSave_Click();
            CadDocument back;
            QVERIFY(ReadDxf(file, back).ok());
            const CadDocument& drawn = x.vd->ActiveDocument();
            QCOMPARE(back.blocks().size(), drawn.blocks().size());
            QCOMPARE(back.entities().size(), drawn.entities().size());
            int craneBack = 0, craneDrawn = 0;
            for (const auto& b : back.blocks())
                for (const auto& e : b.entities)
                    craneBack += e.name == "CRANE_OBJECT";
            for (const auto& b : drawn.blocks())
                for (const auto& e : b.entities)
                    craneDrawn += e.name == "CRANE_OBJECT";
            QCOMPARE(craneBack, craneDrawn);
            const CadConversion again = ConvertCadDrawing(back, nullptr, {});
            // The limits start inside out, so the first corner replaces them. If no object came
            // back they would stay at 1e9 and -1e9 and the checks below would fail.
            float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f, z1 = 1e9f, z2 = -1e9f;
            for (const SiteObject& o : again.objects)
                for (const auto& [px, py, pz] :
                     {std::tuple{o.X1, o.Y1, o.Z1}, std::tuple{o.X2, o.Y2, o.Z2},
                      std::tuple{o.X3, o.Y3, o.Z3}, std::tuple{o.X4, o.Y4, o.Z4}}) {
                    x1 = std::min(x1, px), x2 = std::max(x2, px);
                    y1 = std::min(y1, py), y2 = std::max(y2, py);
                    z1 = std::min(z1, pz), z2 = std::max(z2, pz);
                }
            // These are the limits of the three boxes from AddSmallSite and nothing more. A 180 ft
            // boom at 60 degrees rises about 156 ft, far above the 70 found here, so the check
            // also shows that the crane's entities were not made into site objects.
            QVERIFY(std::fabs(x1 + 120) < 0.01f && std::fabs(x2 - 120) < 0.01f);
            QVERIFY(std::fabs(y1) < 0.01f && std::fabs(y2 - 70) < 0.01f);
            QVERIFY(std::fabs(z1 + 90) < 0.01f && std::fabs(z2 - 80) < 0.01f);
        }
        x.close();
        QApplication::processEvents();
        frmLiftDisplay::Unload();
    }
};

// Supplies a main function with a QApplication, which the windows need. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFrmVD)
#include "test_frmVD.moc"
