// The job-site editor window offscreen: drawing with the Box tool and its
// live sizes, a text label by a press, selecting, resizing by a corner
// handle, moving to the snapped drop, undo, undo and redo of several steps,
// Shift-click, the measuring line, a refused print box, the delete keys and
// the hover outline of a group; the drawing at one scale across and up on
// wide and narrow windows.
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/editor/ui/frmDJObjectProperties.h"
#include "site/editor/ui/frmDJPasteSpecial.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "site/ui/editor_test_view.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <filesystem>
#include <vector>

using namespace veltrano;

namespace {

// Corners are in feet: Y is the height, which the elevation view shows, and Z the depth, which the
// plan shows.
SiteObject Box(float x1, float y1, float z1, float x2, float y2, float z2) {
    return test::EditorTestBox(x1, y1, z1, x2, y2, z2);
}

// Bounds of the pixels two pictures of the same size differ in.
QRect ChangedPixels(const QImage& before, const QImage& after) {
    // Starts as a null rectangle, and uniting with a null one gives just the other, so equal
    // pictures leave it null and isEmpty() tells "no change". The loops run over the size of the
    // second picture, so the first must be at least as large.
    QRect r;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// Drawing units per canvas pixel on a canvas of w x h: the 8000 x 6540 units
// held whole at one scale, centred on (4000, 3270).
double UnitsPerPixel(int w, int h) {
    // The larger quotient wins, so that both directions fit. A 1600 x 654 canvas gives 8000 / 1600
    // = 5 and 6540 / 654 = 10, hence 10 units per pixel: the height is filled, and the width has
    // room for 16000 units, more than the 8000 asked for.
    return std::max(8000.0 / w, 6540.0 / h);
}

} // namespace

// Each test, and each data row of one, runs between init() and cleanup() with its own environment
// and window. Results are mostly read from the shared state behind siteObjects(), editor(),
// prefs() and view(), not from the window, and the tests drive the window through real mouse and
// key events on its canvas.
class EditorWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // Not owned here: init() takes it from Instance(), and it is dangling once Unload() has run,
    // so cleanup() sets it back to null.
    frmDrawJobsite* w = nullptr;

    EditorCanvas* canvas() { return w->Picture1; }
    // The widget pixel of a world point (feet) in the current view.
    QPoint At(double x, double yOrZ) {
        // Dividing by DrawingScale turns feet into units: at 1/52 with the origin at 1000, x = 20
        // gives 20 * 52 + 1000 = 2040. Units count upwards, and in plan the depth is subtracted,
        // so a deeper point lies lower on the screen. The view mode is read at each call, so the
        // same pair means another pixel after a switch to plan.
        const ViewState& v = view();
        const double ux = x / v.DrawingScale + v.ViewOriginX;
        const double uy = v.ViewMode == kElevationView ? yOrZ / v.DrawingScale + v.ViewOriginY
                                                       : v.ViewOriginZ - yOrZ / v.DrawingScale;
        return canvas()->PixelAt(ux, uy).toPoint();
    }
    // Leaves the button down, so a test can look at the state in the middle of a drag; Release()
    // must follow to finish it. The first move has no button held, which puts the pointer at the
    // start before the press.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent move0(QEvent::MouseMove, from, canvas()->mapToGlobal(from), Qt::NoButton,
                          Qt::NoButton, mods);
        QApplication::sendEvent(canvas(), &move0);
        QTest::mousePress(canvas(), Qt::LeftButton, mods, from);
        // The way is split into four moves, so the canvas sees a drag in progress and not one
        // jump.
        for (int k = 1; k <= 4; ++k) {
            // Multiplying before dividing makes the last step, k = 4, land exactly on the end
            // point, whatever the steps before it were rounded to.
            const QPoint p = from + (to - from) * k / 4;
            // As Qt has it for moves, no button caused the event, but the left one is reported as
            // held. The event is built by hand because QTest::mouseMove takes no modifiers, which
            // the Ctrl drag needs.
            QMouseEvent move(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, mods);
            QApplication::sendEvent(canvas(), &move);
        }
    }
    // Give it the same modifiers as the Drag() before it, so that the whole gesture is seen with
    // the key held.
    void Release(QPoint at, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseRelease(canvas(), Qt::LeftButton, mods, at);
    }

private slots:
    // The environment comes first, then the labels and the view, so the window opens with all of
    // them in place. A failed check here makes QtTest skip the test itself.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseEditorTestView();
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        w = frmDrawJobsite::Instance();
        // A fixed size keeps the pixel positions the same from test to test. The events are then
        // run so that the layout has given the canvas its final size before At() asks it for
        // pixels.
        w->resize(1400, 1000);
        QApplication::processEvents();
    }
    void cleanup() {
        // The window goes before the environment it ran in, and events still queued by the unload
        // are run while that environment is alive.
        frmDrawJobsite::Unload();
        QApplication::processEvents();
        w = nullptr;
        env.reset();
    }

    void boxToolDrawsExactBoxWithLiveSizes() {
        // Tool buttons count from 0, while the tool number this one sets is 1.
        w->SSCommand1[0]->click();
        QCOMPARE(editor().DrawTool, std::int16_t(1));
        Drag(At(0, 0), At(20, 10));
        // Read before Release(), as these are the texts and lines of the drag still under way:
        // first the width, then the height.
        const DragFeedback f = w->model.Feedback();
        QCOMPARE(f.texts.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(f.texts[0].text), QString("20.0"));
        QCOMPARE(QString::fromStdString(f.texts[1].text), QString("10.0"));
        QVERIFY(!f.lines.empty()); // the dimension lines and arrows
        test::SaveScreen(*w, "editor", "editor_drag_sizes.png");
        Release(At(20, 10));
        QCOMPARE(siteObjects().ObjectCount(), 1);
        // Objects are numbered from 1. The exact floats can be asked for because drawn points snap
        // to the drawing increment, which takes up the rounding to whole pixels done in At().
        const SiteObject& o = siteObjects().at(1);
        QCOMPARE(o.X1, 0.0f);
        QCOMPARE(o.X2, 20.0f);
        QCOMPARE(o.Y1, 0.0f);
        QCOMPARE(o.Y2, 10.0f);
        QVERIFY(jobFiles().JobSiteModified);
    }

    void textLabelByPress() {
        // The answer has to be waiting before the click, because the press asks for the text
        // before mouseClick() returns.
        env->dialogs().answerText(std::string("North gate"));
        w->SSCommand1[4]->click();
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 30));
        QCOMPARE(siteObjects().ObjectCount(), 1);
        QCOMPARE(QString::fromStdString(siteObjects().at(1).Text), QString("North gate"));
        QCOMPARE(siteObjects().at(1).TypeCode, sitetype::TextLabel);
    }

    void selectResizeMoveUndo() {
        // The object goes straight into the site, past the window, so the window must be told to
        // redraw before the test clicks on it.
        AddSiteObject(Box(0, 0, 0, 20, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        QCOMPARE(editor().SelectedObject, 1);
        QCOMPARE(editor().DrawTool, drawtool::Selected);
        test::SaveScreen(*w, "editor", "editor_selected_handles.png");
        // The upper right handle (5) to (25, 15).
        Drag(At(20, 10), At(25, 15));
        Release(At(25, 15));
        // The dragged corner follows the pointer, and the opposite one stays: X1 is still 0.
        QCOMPARE(siteObjects().at(1).X2, 25.0f);
        QCOMPARE(siteObjects().at(1).Y2, 15.0f);
        QCOMPARE(siteObjects().at(1).X1, 0.0f);
        // Select again and move by the middle to a snapped drop.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        Drag(At(10, 5), At(13.4, 7.2));
        Release(At(13.4, 7.2));
        // The drag covers 3.4 ft across and 2.2 ft up, which snap to 3 and 2. Both X ends shift by
        // the same 3, so 0..25 becomes 3..28 and the width is kept.
        QCOMPARE(siteObjects().at(1).X1, 3.0f);
        QCOMPARE(siteObjects().at(1).Y1, 2.0f);
        QCOMPARE(siteObjects().at(1).X2, 28.0f);
        // One Undo takes back the move only: X is 0..25 again, as the resize left it, not the
        // 0..20 of the start.
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(siteObjects().at(1).X1, 0.0f);
        QCOMPARE(siteObjects().at(1).X2, 25.0f);
    }

    void undoThreeStepsAndRedoTwo() {
        AddSiteObject(Box(40, 0, 0, 50, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        // A snapshot of the elevation corners of the whole site, in object order, so that two
        // states compare with one QCOMPARE. NextSiteObject is one past the last object in use, so
        // the loop stops before it.
        auto objects = [] {
            std::vector<std::array<float, 4>> r;
            for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i) {
                const SiteObject& o = siteObjects().at(i);
                r.push_back({o.X1, o.Y1, o.X2, o.Y2});
            }
            return r;
        };
        // The selection is cleared first, since its handles would otherwise show up as differences
        // between two pictures of the same site. The copy keeps its pixels while the scene is
        // drawn again. Calling this ends any selection, so the next step has to select anew.
        auto shown = [this] {
            w->model.ClearSelection();
            w->ApplyRedraw(EditorRedraw::Full);
            return canvas()->Scene().copy();
        };
        const auto original = objects();
        const QImage originalShown = shown();
        // An object added past the window leaves no step to undo, so the history starts empty
        // here.
        QVERIFY(!w->DJmnuUndo->isEnabled());
        QVERIFY(!w->DJmnuRedo->isEnabled());
        // Draw a box, move it, draw another.
        w->SSCommand1[0]->click();
        Drag(At(0, 0), At(20, 10));
        Release(At(20, 10));
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        Drag(At(10, 5), At(13.4, 7.2));
        Release(At(13.4, 7.2));
        // The state after two steps, the draw and the move: the box already there and the new one,
        // moved from X = 0 to 3.
        const auto second = objects();
        QCOMPARE(second.size(), std::size_t(2));
        QCOMPARE(second[1][0], 3.0f);
        const QImage secondShown = shown();
        w->SSCommand1[0]->click();
        Drag(At(60, 0), At(70, 20));
        Release(At(70, 20));
        const auto third = objects();
        QCOMPARE(third.size(), std::size_t(3));

        // Three steps back, by key and by menu in turn, to show that both walk the same history:
        // first the second drawn box goes, then the move, then the first drawn box.
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(objects(), second);
        w->DJmnuUndo->trigger();
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(objects(), original);
        QVERIFY(!w->DJmnuUndo->isEnabled());
        QVERIFY(w->DJmnuRedo->isEnabled());
        // The picture has to match as well as the data, or something of the undone objects would
        // still be on the screen.
        QVERIFY(ChangedPixels(originalShown, shown()).isEmpty());

        // Two of the three steps are done again, the draw and the move. One is left to redo, so
        // both menu items are enabled afterwards.
        QTest::keyClick(canvas(), Qt::Key_Y, Qt::ControlModifier);
        w->DJmnuRedo->trigger();
        QCOMPARE(objects(), second);
        QVERIFY(w->DJmnuUndo->isEnabled());
        QVERIFY(w->DJmnuRedo->isEnabled());
        QVERIFY(ChangedPixels(secondShown, shown()).isEmpty());
        // Ctrl+Shift+Z is a second key for Redo, and must not be taken for the Undo of Ctrl+Z. It
        // brings back the last step, after which nothing is left to redo.
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(objects(), third);
        QVERIFY(!w->DJmnuRedo->isEnabled());
        QCOMPARE(w->DJmnuRedo->text(), QString("&Redo"));
    }

    void shiftClickAdds() {
        AddSiteObject(Box(0, 0, 0, 10, 10, 10));
        AddSiteObject(Box(20, 0, 0, 30, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 5));
        // Shift is sent both as a key press and as a modifier of the click, so the test holds
        // whichever of the two the canvas goes by.
        QTest::keyPress(canvas(), Qt::Key_Shift);
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::ShiftModifier, At(25, 5));
        QTest::keyRelease(canvas(), Qt::Key_Shift);
        QCOMPARE(siteObjects().SelectedCount, 2);
    }

    void ctrlDragMeasures() {
        // The measuring ends in a message box when the button is let go, so its answer is set
        // before the drag.
        env->dialogs().answerButton(mb::OK);
        Drag(At(0, 0), At(3, 4), Qt::ControlModifier);
        // The line is checked while the button is still down.
        QVERIFY(editor().MeasureLineShown);
        test::SaveScreen(*w, "editor", "editor_measuring_line.png");
        Release(At(3, 4), Qt::ControlModifier);
        QVERIFY(!env->dialogs().shown.empty());
        const QString m = QString::fromStdString(env->dialogs().shown.back().prompt);
        // The 3-4-5 triangle gives whole figures: 3 ft across, 4 ft up and a length of sqrt(9 +
        // 16) = 5 ft. Only the figures are looked for, so the wording around them is free to
        // change.
        QVERIFY2(m.contains("3.00 ft") && m.contains("4.00 ft") && m.contains("5.00 ft"),
                 qPrintable(m));
    }

    void smallPrintBoxRefused() {
        w->model.StartPrintZoomBox();
        env->dialogs().answerButton(mb::OK);
        Drag(At(0, 0), At(2, 1));
        Release(At(2, 1));
        // The refusal also ends the picking, so the next drag on the canvas is an ordinary one
        // again.
        QVERIFY(!w->model.PickingPrintZoomBox());
        QVERIFY(!env->dialogs().shown.empty());
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().prompt),
                 QString::fromStdString(UIText(370)));
    }

    void deleteKeysMarkModified() {
        AddSiteObject(Box(0, 0, 0, 10, 10, 10));
        AddSiteObject(Box(20, 0, 0, 30, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        // Cleared after the set-up, so that only the keys below can set it.
        jobFiles().JobSiteModified = false;
        // With nothing selected the Delete key changes nothing, and so must not mark the site as
        // modified either.
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QVERIFY(!jobFiles().JobSiteModified);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 5));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QVERIFY(jobFiles().JobSiteModified);
        QCOMPARE(siteObjects().ObjectCount(), 1);
        // Cleared once more, so the check after Ctrl+X does not pass on the mark the Delete key
        // left.
        jobFiles().JobSiteModified = false;
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(25, 5));
        QTest::keyClick(canvas(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(jobFiles().JobSiteModified);
        QCOMPARE(siteObjects().ObjectCount(), 0);
    }

    // The Delete key deletes as Edit > Delete does, the site backed up with
    // it; Ctrl+X, which every desktop reads as Cut, copies the object before
    // it deletes it, so that Ctrl+V brings it back.
    void deleteBacksUpAndCtrlXCuts() {
        int backups = 0;
        const JobSiteWriter kept = jobSiteWriter();
        SetJobSiteWriter([&](const std::filesystem::path& p, std::int16_t, bool) {
            if (p.filename() == kJobsiteBackupFileName) ++backups;
            return Status{};
        });
        AddSiteObject(Box(0, 0, 0, 10, 10, 10));
        AddSiteObject(Box(20, 0, 0, 30, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 5));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QCOMPARE(siteObjects().ObjectCount(), 1);
        QCOMPARE(backups, 1);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(25, 5));
        QTest::keyClick(canvas(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(siteObjects().ObjectCount(), 0);
        // Each deletion makes one backup of its own: one for the Delete key above, one for the cut
        // here.
        QCOMPARE(backups, 2);
        QVERIFY(editor().HaveCopiedObject);
        QTest::keyClick(canvas(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(siteObjects().ObjectCount(), 1);
        const SiteObject& back = siteObjects().at(1);
        // Only the size is compared, 30 - 20 = 10 as in the object cut, because where the paste
        // lands is not what this test is about.
        QCOMPARE(back.X2 - back.X1, 10.0f);
        // The menu shows Delete on the Delete key.
        QCOMPARE(w->DJmnuDelete->shortcut(), QKeySequence(Qt::Key_Delete));
        SetJobSiteWriter(kept);
    }

    void hoverOutlinesGroup() {
        SiteObject a = Box(0, 0, 0, 10, 10, 10), b = Box(20, 0, 0, 30, 15, 10);
        // The shared group number is what ties the two boxes together; apart from it they are
        // separate objects with a 10 ft space between them.
        a.GroupNumber = b.GroupNumber = 2;
        AddSiteObject(a);
        AddSiteObject(b);
        w->ApplyRedraw(EditorRedraw::Full);
        const QPoint p = At(5, 5);
        // No button is held, so this is a hover and cannot start a selection or a drag.
        QMouseEvent move(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         {});
        QApplication::sendEvent(canvas(), &move);
        QCOMPARE(editor().HighlightedObject, 1);
        const QImage shot = canvas()->grab().toImage();
        // The other member's outline is red too.
        const QPoint edge = At(30, 7);
        bool red = false;
        // The point (30, 7) is on the right side of the second box, which runs from 0 to 15 ft up.
        // Two pixels either way allow for the rounding of the edge to a pixel, and one red pixel
        // among the five is enough.
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = shot.pixelColor(edge.x() + dx, edge.y());
            red = red || (c.red() > 200 && c.green() < 80);
        }
        QVERIFY(red);
        test::SaveScreen(*w, "editor", "editor_group_highlight.png");
    }

    void menusInEnglishMetricAndSpanish() {
        const char* menus[] = {"DJmnuFile",    "DJmnuEdit", "DJmnuView1",
                               "DJmnuOptions", "DJmnuGoto", "DJmnuHelp"};
        // A popup menu is a window of its own, so rendering the editor does not include it. The
        // menu is therefore grabbed by itself and painted onto a picture of the window, just below
        // the menu bar.
        auto shoot = [&](const QString& suffix) {
            for (const char* name : menus) {
                QMenu* m = w->findChild<QMenu*>(name);
                QVERIFY(m);
                m->popup(w->mapToGlobal(QPoint(10, 20)));
                QApplication::processEvents();
                QImage menuShot = m->grab().toImage();
                QImage sheet(w->size(), QImage::Format_RGB32);
                w->render(&sheet);
                QPainter p(&sheet);
                p.drawImage(QPoint(8, w->menuBar()->height()), menuShot);
                // The painter has to be finished with the image before the image is saved.
                p.end();
                // Adding 5 skips the "DJmnu" at the start of the name, so "DJmnuFile" gives
                // editor_menu_File_english.png.
                test::SaveScreen(sheet, "editor",
                                 QString("editor_menu_%1_%2.png").arg(name + 5).arg(suffix));
                m->hide();
            }
        };
        QCOMPARE(w->DJmnuCopy->text(), QString("&Copy"));
        // The Edit items carry real shortcuts, which the menu draws itself;
        // the keys stay with the drawing box.
        const std::pair<QAction*, QKeySequence> keys[] = {
            {w->DJmnuCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
            {w->DJmnuPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
            {w->DJmnuDelete, QKeySequence(Qt::Key_Delete)},
            {w->DJmnuUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {w->DJmnuRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)}};
        for (const auto& [action, key] : keys) {
            QCOMPARE(action->shortcut(), key);
            // With this context Qt fires the shortcut only while the widget the action belongs to
            // has the focus, so the menu can show the key while the canvas handles the key press
            // itself.
            QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
            // Qt shows what follows a tab in the text of an action in the shortcut column, so a
            // tab here would compete with the real shortcut.
            QVERIFY2(!action->text().contains('\t'), qPrintable(action->text()));
        }
        QCOMPARE(w->findChild<QMenu*>("DJmnuFile")->title(), QString("&File"));
        shoot("english");
        prefs().MetricUnits = 1;
        // Changing the preference alone does not change the captions on show; they are made anew
        // by this call, here as after the change of language below.
        w->TranslateEditorCaptions();
        QCOMPARE(w->Label0[7]->text(), QString("X position (m)"));
        QCOMPARE(w->DJmnuScale3->text(), QString("Grid=5 m"));
        shoot("metric");
        prefs().MetricUnits = 0;
        SetLabelsToSpanish();
        texts().UILanguage = lang::Spanish;
        w->TranslateEditorCaptions();
        QCOMPARE(w->Label5->font().family(), QString("Arial"));
        shoot("spanish");
        SetLabelsToEnglish();
        texts().UILanguage = lang::English;
    }

    void printScreenSavesPicture() {
        // The name is given without an extension; the picture is then looked for under the same
        // name with .png added.
        const QString path = QString::fromStdString((env->userDir() / "shot").string());
        env->dialogs().answerText(path.toStdString());
        w->DJmnuPrintScreen->trigger();
        QImage saved(path + ".png");
        QVERIFY(!saved.isNull());
        // The saved picture is the size of the canvas: the drawing alone, without tools and menu
        // bar.
        QCOMPARE(saved.size(), canvas()->size());
    }

    void snapIncrementMenu() {
        env->dialogs().answerText(std::string("2.5"));
        w->DJmnuDrawIncrement->trigger();
        QCOMPARE(prefs().DrawIncrement, 2.5);
        // The caption carries the value with its unit, so it has to be made again when the
        // increment changes.
        QCOMPARE(w->DJmnuDrawIncrement->text(), QString("Object Snap &Increment: 2.5 ft"));
    }

    void clearJobSiteResetsSelection() {
        AddSiteObject(Box(0, 0, 0, 10, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(5, 5));
        QCOMPARE(editor().SelectedObject, 1);
        jobFiles().JobSiteModified = false;
        w->DJmnuClearJobsite->trigger();
        QCOMPARE(siteObjects().ObjectCount(), 0);
        QCOMPARE(editor().SelectedObject, 0);
        // Called directly, as no menu is opened here: it brings the enabled state of the Edit
        // items up to date before they are checked.
        w->EditMenuOpening();
        // Clearing the site also leaves nothing to undo, and with no object selected there are no
        // properties to open.
        QVERIFY(!w->DJmnuUndo->isEnabled());
        QVERIFY(!w->DJmnuObjectProps->isEnabled());
    }

    void gridIsDottedAndSwitches() {
        programValues().view.GridOn = 1;
        prefs().ShowPrintArea = false; // the grid's pixels, not the print-area box's
        w->ApplyRedraw(EditorRedraw::Full);
        // Grid dots are 260 units apart, which is 5 ft at 52 units a foot, so 260 * 20 = 5200
        // falls on a dot both across and up.
        const QPoint dot = canvas()->PixelAt(260 * 20, 260 * 20).toPoint();
        QCOMPARE(canvas()->Scene().pixelColor(dot), QColor(Qt::black));
        QCOMPARE(canvas()->Scene().pixelColor(dot + QPoint(3, 3)), QColor(Qt::white));
        test::SaveScreen(*w, "editor", "editor_grid.png");
        w->DJmnuGrid->trigger();
        // GridOn is 1 for shown and 2 for hidden, so the switch is not a plain true or false. The
        // dot is gone without an ApplyRedraw() here, so the menu item redraws by itself.
        QCOMPARE(programValues().view.GridOn, std::int16_t(2));
        QCOMPARE(canvas()->Scene().pixelColor(dot), QColor(Qt::white));
    }

    void arrowsGridAndDimensionLine() {
        prefs().ShowPrintArea = false; // the grid's pixels, not the print-area box's
        w->DJmnuScaleOnOff(1);
        QCOMPARE(programValues().view.GridOn, std::int16_t(1));
        QVERIFY(w->DJmnuGrid->isChecked());
        AddSiteObject(Box(0, 0, 0, 20, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        // A new X dimension above the box, with the caption offered.
        env->dialogs().answerText(std::string("20.0'"));
        w->SSCommand1[6]->click();
        Drag(At(0, 14), At(20, 19));
        Release(At(20, 19));
        // Number 1 is the box and number 2 the dimension just drawn.
        QCOMPARE(siteObjects().ObjectCount(), 2);
        const SiteObject& d = siteObjects().at(2);
        QCOMPARE(d.TypeCode, sitetype::XDimensionElevation);
        QCOMPARE(d.X2 - d.X1, 20.0f);
        QVERIFY(d.GapStart > 0 && d.GapStart < 50);
        QCOMPARE(d.Z1, 1001.0f);
        test::SaveScreen(*w, "editor", "editor_new_dimension.png");
        // The axis arrows while a property dialog is open.
        w->c_draw_arrows = true;
        // The flag is read when the canvas paints, so grab() shows the arrows without a redraw of
        // the scene, and they are gone again from the next grab() once the flag is off.
        const QImage shown = canvas()->grab().toImage();
        const int H = canvas()->height(), W = canvas()->width();
        // One probe near the middle of the lower edge and one near the middle of the right edge,
        // one for each axis.
        QCOMPARE(shown.pixelColor(W / 2, H - 40), QColor(0, 0, 160));
        QCOMPARE(shown.pixelColor(W - 20, H / 2), QColor(0, 0, 160));
        test::SaveScreen(*w, "editor", "editor_arrows.png");
        w->c_draw_arrows = false;
        QVERIFY(canvas()->grab().toImage().pixelColor(W / 2, H - 40) != QColor(0, 0, 160));
        // Clearing keeps the dotted background only.
        w->mtClearScreen();
        const QPoint dot = canvas()->PixelAt(260 * 20, 260 * 20).toPoint();
        QCOMPARE(canvas()->Scene().pixelColor(dot), QColor(Qt::black));
        // This point is the middle of the box added above. The object itself has not been deleted,
        // only the picture of it cleared.
        QCOMPARE(canvas()->Scene().pixelColor(At(10, 5)), QColor(Qt::white));
        w->DJmnuScaleOnOff(2);
        QVERIFY(!w->DJmnuGrid->isChecked());
        QCOMPARE(programValues().view.GridOn, std::int16_t(2));
    }

    void selectedBoxInPlanShowsItsSizePoints() {
        AddSiteObject(Box(0, 0, 0, 20, 10, 10));
        w->model.SetPlanView();
        w->ApplyRedraw(EditorRedraw::Full);
        // At() now goes by the plan, so the second value is a depth: (10, 5) is the middle of a
        // box 0..10 ft deep.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        QCOMPARE(editor().SelectedObject, 1);
        QCOMPARE(editor().DrawTool, drawtool::Selected);
        // Square 5 sits on the corner (20, 10) of the plan.
        const EditorRect& q = editor().SizePoints[4];
        QVERIFY(q.left < 20 * 52 + 1000 && q.right > 20 * 52 + 1000);
        const QImage shown = canvas()->grab().toImage();
        QCOMPARE(shown.pixelColor(At(20, 10)), QColor(0, 0, 128));
        test::SaveScreen(*w, "editor", "editor_selected_plan.png");
        // Dragging the middle of the lower edge makes the box deeper.
        Drag(At(10, 10), At(10, 14));
        Release(At(10, 14));
        // Only the dragged side moves: the far depth goes from 10 to 14 and the near one stays at
        // 0.
        QCOMPARE(siteObjects().at(1).Z2, 14.0f);
        QCOMPARE(siteObjects().at(1).Z1, 0.0f);
    }

    void propertiesAndPasteSpecialFromTheEditMenu() {
        AddSiteObject(Box(0, 0, 0, 20, 10, 10));
        w->ApplyRedraw(EditorRedraw::Full);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        QVERIFY(w->DJmnuObjectProps->isEnabled());
        bool arrows = false, opened = false;
        // The dialog is modal and trigger() does not return until it is closed, so the code that
        // works it is queued beforehand and runs from the event loop of the dialog itself.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<frmDJObjectProperties*>(QApplication::activeModalWidget());
            // With another window or none in front, opened stays false and the check after
            // trigger() fails.
            if (!d) return;
            opened = true;
            // The flag is copied while the dialog is open, since it is off again by the time
            // trigger() returns.
            arrows = w->c_draw_arrows;
            d->Text1->setText("12");
            d->cmdOK_Click();
        });
        w->DJmnuObjectProps->trigger();
        QVERIFY(opened);
        QVERIFY(arrows);
        QVERIFY(!w->c_draw_arrows);
        QCOMPARE(siteObjects().at(1).Y2, 12.0f);
        QVERIFY(jobFiles().JobSiteModified);
        // Copy, then three copies along X in one batch that one Undo removes.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        QVERIFY(!w->DJmnuPasteSpecial->isEnabled());
        w->DJmnuCopy->trigger();
        QVERIFY(w->DJmnuPasteSpecial->isEnabled());
        // Set back, or the check below would pass on the first dialog.
        opened = false;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<frmDJPasteSpecial*>(QApplication::activeModalWidget());
            if (!d) return;
            opened = true;
            d->Text1[0]->setText("3");
            d->cmdMakeCopies_Click();
        });
        w->DJmnuPasteSpecial->trigger();
        QVERIFY(opened);
        // The copied box and its three copies, 1 + 3 = 4. As the copies are one step of the
        // history, a single Ctrl+Z leaves the one box.
        QCOMPARE(siteObjects().ObjectCount(), 4);
        QCOMPARE(siteObjects().at(4).X1, 20.0f);
        QVERIFY(w->DJmnuUndo->isEnabled());
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(siteObjects().ObjectCount(), 1);
    }

    // Both kinds of canvas are covered. On the wide windows the height limits the scale; on the
    // tall one the width does: 700 - 110 = 590 pixels, or 8000 / 590 = about 13.6 units per pixel.
    void aSquareIsDrawnSquare_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("mode");
        QTest::newRow("1920x1040 elevation") << QSize(1920, 1040) << int(kElevationView);
        QTest::newRow("1920x1040 plan") << QSize(1920, 1040) << int(kPlanView);
        QTest::newRow("1366x728 elevation") << QSize(1366, 728) << int(kElevationView);
        QTest::newRow("1366x728 plan") << QSize(1366, 728) << int(kPlanView);
        QTest::newRow("tall 700x1000 elevation") << QSize(700, 1000) << int(kElevationView);
    }
    void aSquareIsDrawnSquare() {
        QFETCH(QSize, window);
        QFETCH(int, mode);
        programValues().view.GridOn = 0;
        if (mode == kPlanView)
            w->model.SetPlanView();
        else
            w->model.SetElevationView();
        // The view is set in full here, because the expected size below rests on 52 units to a
        // foot.
        view().DrawingScale = 1.0 / 52;
        view().ViewOriginX = view().ViewOriginY = 1000;
        view().ViewOriginZ = 5000;
        w->resize(window);
        QApplication::processEvents();
        const int cw = canvas()->width(), ch = canvas()->height();
        QCOMPARE(cw, window.width() - 110); // the canvas takes the room right of the tools
        w->ApplyRedraw(EditorRedraw::Full);
        // Taken before the box is added, so the comparison leaves out the ground and whatever else
        // is always drawn and finds the bounds of the box alone.
        const QImage empty = canvas()->Scene().copy();
        // 20 ft across and 20 ft up (elevation) or deep (plan), clear of the ground.
        AddSiteObject(Box(10, 10, 10, 30, 30, 30));
        w->ApplyRedraw(EditorRedraw::Full);
        const QRect drawn = ChangedPixels(empty, canvas()->Scene());
        QVERIFY(!drawn.isEmpty());
        // One pixel of difference is allowed, since the edges across and up are rounded to pixels
        // separately.
        QVERIFY2(std::abs(drawn.width() - drawn.height()) <= 1,
                 qPrintable(QString("drawn %1 x %2 px").arg(drawn.width()).arg(drawn.height())));
        // 20 ft = 1040 units at one scale both ways.
        const double side = 1040 / UnitsPerPixel(cw, ch);
        QVERIFY2(std::abs(drawn.width() - side) <= 2.0,
                 qPrintable(QString("drawn %1 px, side %2 px").arg(drawn.width()).arg(side)));
        // Nothing of the drawing's 8000 x 6540 units is cut: its corners are on the canvas.
        const double upp = UnitsPerPixel(cw, ch);
        // In the direction that limits the scale the units fill the canvas exactly, from 0 to cw
        // or ch, so half a pixel is allowed for floating-point error.
        QVERIFY(cw / 2.0 - 4000 / upp >= -0.5 && cw / 2.0 + 4000 / upp <= cw + 0.5);
        QVERIFY(ch / 2.0 - 3270 / upp >= -0.5 && ch / 2.0 + 3270 / upp <= ch + 0.5);
        if (window == QSize(1920, 1040) && mode == kElevationView)
            test::SaveScreen(*w, "editor", "editor_square_1920.png");
        if (window == QSize(1366, 728) && mode == kElevationView)
            test::SaveScreen(*w, "editor", "editor_square_1366.png");
    }

    void hoverReadsTheSitePointUnderThePointer_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("1920x1040") << QSize(1920, 1040) << 12.5 << 7.25;
        // -30 ft is unit 1000 - 52 * 30 = -560, left of the drawing's own units but still on the
        // wide canvas. The rows further down reach past the other edges in the same way, such as
        // 150 ft at unit 8800.
        QTest::newRow("1920x1040 left of the 8000 units") << QSize(1920, 1040) << -30.0 << 40.0;
        QTest::newRow("1920x1040 right of the 8000 units") << QSize(1920, 1040) << 150.0 << 3.0;
        QTest::newRow("1366x728") << QSize(1366, 728) << 12.5 << 7.25;
        QTest::newRow("1366x728 far right") << QSize(1366, 728) << 148.0 << 90.0;
        QTest::newRow("tall 700x1000 below the 6540 units") << QSize(700, 1000) << 40.0 << -22.0;
    }
    void hoverReadsTheSitePointUnderThePointer() {
        QFETCH(QSize, window);
        QFETCH(double, x);
        QFETCH(double, y);
        // A very fine snap, so that the reading shows where the pointer really is and is not
        // pulled to a coarse step that would hide an error.
        prefs().DrawIncrement = 0.01;
        w->resize(window);
        QApplication::processEvents();
        const int cw = canvas()->width(), ch = canvas()->height();
        // By hand: 1 ft = 52 units from (1000, 1000); the canvas centre shows
        // unit (4000, 3270); one scale both ways.
        const double upp = UnitsPerPixel(cw, ch);
        // Worked out without At(), which asks the canvas itself through PixelAt() and would share
        // any error with what is tested. Pixels count downwards and units upwards, hence the minus
        // in the next line.
        const double px = cw / 2.0 + (1000 + 52 * x - 4000) / upp;
        const double py = ch / 2.0 - (1000 + 52 * y - 3270) / upp;
        // Makes sure that the row's point is on the canvas at all, as the test means nothing
        // otherwise.
        QVERIFY(px >= 0 && px < cw && py >= 0 && py < ch);
        const QPoint p(int(std::lround(px)), int(std::lround(py)));
        QMouseEvent move(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         {});
        QApplication::sendEvent(canvas(), &move);
        // Within the half pixel the pointer was rounded by (and the 0.01 snap).
        const double tol = 0.5 * upp / 52 + 0.01;
        const double rx = w->Label1[7]->text().toDouble(), ry = w->Label1[8]->text().toDouble();
        QVERIFY2(std::abs(rx - x) <= tol && std::abs(ry - y) <= tol,
                 qPrintable(QString("read (%1, %2), wanted (%3, %4) within %5")
                                .arg(rx)
                                .arg(ry)
                                .arg(x)
                                .arg(y)
                                .arg(tol)));
        // And a box drawn from that pixel starts at that site point.
        w->SSCommand1[0]->click();
        // 10 ft are 520 units, or 80 pixels at 6.5 units per pixel. The same count is used both
        // ways, with a minus for up.
        const QPoint to =
            p + QPoint(int(std::lround(10 * 52 / upp)), -int(std::lround(10 * 52 / upp)));
        Drag(p, to);
        Release(to);
        QCOMPARE(siteObjects().ObjectCount(), 1);
        const SiteObject& o = siteObjects().at(1);
        QVERIFY(std::abs(o.X1 - x) <= tol && std::abs(o.Y1 - y) <= tol);
        // 10 ft both ways on the screen is 10 ft both ways on the site.
        QVERIFY(std::abs((o.X2 - o.X1) - 10) <= 2 * tol && std::abs((o.Y2 - o.Y1) - 10) <= 2 * tol);
    }

    void gridDotsCoverTheWidenedWindow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPointF>("units");
        // The points are whole multiples of the 260-unit cell, such as -780 = -3 * 260 and 8320 =
        // 32 * 260, so a dot is due at each. Most lie outside the 8000 x 6540 units, where only a
        // grid that fills the whole canvas has dots.
        QTest::newRow("1920x1040 left of unit 0") << QSize(1920, 1040) << QPointF(-780, 2600);
        QTest::newRow("1920x1040 right of unit 8000") << QSize(1920, 1040) << QPointF(8320, 2600);
        QTest::newRow("1366x728 inside") << QSize(1366, 728) << QPointF(5200, 5200);
        QTest::newRow("1366x728 right of unit 8000") << QSize(1366, 728) << QPointF(9100, 520);
        QTest::newRow("tall 700x1000 below unit 0") << QSize(700, 1000) << QPointF(2600, -1300);
    }
    void gridDotsCoverTheWidenedWindow() {
        QFETCH(QSize, window);
        QFETCH(QPointF, units);
        programValues().view.GridOn = 1;
        prefs().ShowPrintArea = false; // the grid's pixels, not the print-area box's
        view().ViewOriginY = -2000;    // the ground band out of the way
        w->resize(window);
        QApplication::processEvents();
        w->ApplyRedraw(EditorRedraw::Full);
        const int cw = canvas()->width(), ch = canvas()->height();
        const double upp = UnitsPerPixel(cw, ch);
        const QPoint dot(int(std::lround(cw / 2.0 + (units.x() - 4000) / upp)),
                         int(std::lround(ch / 2.0 - (units.y() - 3270) / upp)));
        // A row whose point is off the canvas fails here, before a pixel outside the picture is
        // read.
        QVERIFY(QRect(0, 0, cw, ch).contains(dot));
        QCOMPARE(canvas()->Scene().pixelColor(dot), QColor(Qt::black));
        // One cell (260 units) is far more than 3 pixels here: no dot next to it.
        QCOMPARE(canvas()->Scene().pixelColor(dot + QPoint(3, 3)), QColor(Qt::white));
    }

    void aDimensionDrawnOnAWideCanvas_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("endY"); // where the drag ends, feet up
        // The drag starts 14 ft up, so 19 ends higher than it began, while the rows with 14 run
        // level.
        QTest::newRow("1920x1040") << QSize(1920, 1040) << 19.0;
        QTest::newRow("1366x728") << QSize(1366, 728) << 19.0;
        QTest::newRow("1920x1040, along a line") << QSize(1920, 1040) << 14.0;
        QTest::newRow("1366x728, along a line") << QSize(1366, 728) << 14.0;
    }
    // The placed dimension as it showed while it was drawn: the caption in
    // the gap in the middle of the line, and an arrowhead at either end.
    void aDimensionDrawnOnAWideCanvas() {
        QFETCH(QSize, window);
        QFETCH(double, endY);
        programValues().view.GridOn = 0;
        prefs().ShowPrintArea = false; // the grid's pixels, not the print-area box's
        w->resize(window);
        QApplication::processEvents();
        w->ApplyRedraw(EditorRedraw::Full);
        const QImage empty = canvas()->Scene().copy();
        // The caption is asked for while the dimension is being placed, so the answer has to be
        // ready before the drag ends.
        env->dialogs().answerText(std::string("40.0'"));
        w->SSCommand1[6]->click();
        Drag(At(0, 14), At(40, endY));
        Release(At(40, endY));
        QCOMPARE(siteObjects().ObjectCount(), 1);
        // The ends where the pointer was pressed and let go.
        const SiteObject& d = siteObjects().at(1);
        QCOMPARE(d.X1, 0.0f);
        QCOMPARE(d.X2, 40.0f);
        w->ApplyRedraw(EditorRedraw::Full);
        const QImage shown = canvas()->Scene();
        // Only the x of these points is used; the height of the line is found from the picture
        // below.
        const int x1 = At(0, 0).x(), x2 = At(40, 0).x();
        auto changed = [&](int x, int y) {
            // A pixel counts when it differs from the empty picture and is dark now. Red needs a
            // limit of its own: pure red has a gray value of 255 * 11 / 32 = 87, which would pass
            // as dark.
            return empty.pixel(x, y) != shown.pixel(x, y) && qGray(shown.pixel(x, y)) < 100 &&
                   qRed(shown.pixel(x, y)) < 150;
        };
        // The dimension line: the dark row with the most changed pixels between the ends.
        int lineRow = -1, most = 0;
        for (int y = 0; y < shown.height(); ++y) {
            int n = 0;
            for (int x = x1; x <= x2; ++x)
                n += changed(x, y);
            // Only a strictly larger count replaces the best one, so the topmost of equal rows is
            // kept, and lineRow stays -1 if nothing dark was drawn.
            if (n > most) most = n, lineRow = y;
        }
        QVERIFY(lineRow >= 0);
        // The gap: where the line stops from either end.
        int g1 = x1 + 1, g2 = x2 - 1;
        while (g1 < x2 && changed(g1, lineRow))
            ++g1;
        while (g2 > x1 && changed(g2, lineRow))
            --g2;
        QVERIFY2(g1 < g2, "the line has a gap");
        // The caption: what changed between the arrowheads off the line's rows.
        QVERIFY(d.ArrowLength > 0);
        // ArrowLength is in feet and x1 is the pixel of 0 ft, so the difference is the length of
        // the arrowhead in pixels.
        const int arrow = At(d.ArrowLength, 0).x() - x1;
        // The line's row and its two neighbours are left out, as are the arrowheads with three
        // pixels to spare, so what is left between the ends is the caption.
        QRect caption;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = x1 + arrow + 3; x <= x2 - arrow - 3; ++x)
                if (std::abs(y - lineRow) > 1 && changed(x, y)) caption |= QRect(x, y, 1, 1);
        QVERIFY(!caption.isEmpty());
        const QString seen = QString("gap %1..%2, caption %3..%4")
                                 .arg(g1)
                                 .arg(g2)
                                 .arg(caption.left())
                                 .arg(caption.right());
        // The caption has to sit within the gap, give or take two pixels, and the next check wants
        // its middle within 12 pixels of the middle of the line.
        QVERIFY2(caption.left() >= g1 - 2 && caption.right() <= g2 + 2, qPrintable(seen));
        QVERIFY2(std::abs((caption.left() + caption.right()) / 2 - (x1 + x2) / 2) < 12,
                 qPrintable(seen));
        // The arrowheads: strokes above and below the line just inside each end.
        auto strokes = [&](int from, int to) {
            bool above = false, below = false;
            for (int x = std::min(from, to); x <= std::max(from, to); ++x)
                for (int dy = 2; dy <= 6; ++dy) {
                    above = above || changed(x, lineRow - dy);
                    below = below || changed(x, lineRow + dy);
                }
            return above && below;
        };
        QVERIFY(strokes(x1 + 2, x1 + 10));
        QVERIFY(strokes(x2 - 10, x2 - 2));
        if (endY == 14.0 && window.width() == 1366)
            test::SaveScreen(*w, "editor", "editor_dimension_along_a_line.png");
    }

    void escapeEndsDragUnchanged() {
        w->SSCommand1[0]->click();
        Drag(At(0, 0), At(10, 10));
        // Pressed while the button is still down. The release that follows belongs to a drag
        // already ended and must not add the box after all.
        QTest::keyClick(canvas(), Qt::Key_Escape);
        Release(At(10, 10));
        QCOMPARE(siteObjects().ObjectCount(), 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is declared in a .cpp file, so the code moc makes for it has to be
// compiled in here.
QTEST_MAIN(EditorWindowTest)
#include "test_editor_window.moc"
