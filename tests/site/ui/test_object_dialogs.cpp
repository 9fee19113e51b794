// The object library window (list, import, double-click, delete with its
// question) and the object pictures dialog (choose, clear and fit per side,
// a Windows metafile refused with the side kept).
#include "app/ui/window_geometry.h"
#include "files/job_files.h"
#include "platform/picture_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "platform/settings_store.h"
#include "settings/preferences_state.h"
#include "site/editor/editor_state.h"
#include "site/object_library.h"
#include "site/side_pictures.h"
#include "site/ui/frmObjectImages.h"
#include "site/ui/frmObjectLibrary.h"
#include "support/test_env.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace veltrano;
using test::ClickListItem;
using test::SaveScreen;

namespace {

// Y1 and Z1 keep the values SiteObject starts with; only the far corner is set. Box(10) spans X 10
// to 14.
SiteObject Box(float x) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x, o.X2 = x + 4, o.Y2 = 3, o.Z2 = 4;
    o.Red = 90, o.Green = 120, o.Blue = 160;
    return o;
}

// The boxes start 10 apart and are 4 wide, so they never overlap: Selected(3) spans X 10 to 14, 20
// to 24 and 30 to 34. Each is marked with -1 before it is added, as the state takes the object as
// it stands at that call. A count of 0 gives an untouched state.
SiteObjectsState Selected(int count) {
    SiteObjectsState site;
    for (int i = 1; i <= count; ++i) {
        SiteObject o = Box(float(10 * i));
        o.Selected = -1;
        AddSiteObject(site, o);
    }
    return site;
}

// Returns the path it was given, so a test can create the picture and name it in one statement. An
// existing file at that path is overwritten.
std::filesystem::path WritePng(const std::filesystem::path& path, QColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(4, 4, 56, 40);
    // The painter would otherwise stay active on the image until the function returns, which is
    // after the save.
    p.end();
    image.save(QString::fromStdString(path.string()), "PNG");
    return path;
}

} // namespace

class ObjectDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    // Runs before each test. The labels must be English because the tests compare window titles
    // and file names in messages as text, and the picture tests load their PNG files through the
    // reader set here.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        SetPictureReader(MakeQtPictureReader());
    }
    // The windows are locals of the test functions, so they are gone before the environment they
    // use is dropped, also when a failed check returns early.
    void cleanup() { env.reset(); }

    // The two entries differ in size, one box against three, so the object count tells which entry
    // was imported: 3 after the first import of "tank", and 3 + 3 = 6 after the second.
    void libraryListsImportsAndDeletes() {
        const auto file = env->userDir() / kObjectLibraryFileName;
        QVERIFY(WriteLibraryEntry(file, "crate", Box(1)));
        QVERIFY(SaveSelectionToLibrary(file, "tank", Selected(3)));
        // The window imports into this state by reference, so it is emptied to let the counts
        // below start from zero.
        siteObjects() = SiteObjectsState{};
        int redraws = 0;
        {
            frmObjectLibrary w(siteObjects(), file, [&] { ++redraws; });
            w.show();
            QCOMPARE(w.windowTitle(), QString("Object Library"));
            QCOMPARE(w.lstObjects->count(), 2);
            QCOMPARE(w.lstObjects->item(1)->text(), QString("tank"));
            // With no entry chosen neither button can act, although Import is already the default
            // button.
            QVERIFY(!w.cmdImport->isEnabled());
            QVERIFY(!w.cmdDelete->isEnabled());
            QVERIFY(w.cmdImport->isDefault());
            ClickListItem(w.lstObjects, 1);
            QVERIFY(w.cmdImport->isEnabled());
            QVERIFY(w.cmdDelete->isEnabled());
            QVERIFY(SaveScreen(w, "site", "object_library.png"));
            QTest::mouseClick(w.cmdImport, Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QCOMPARE(siteObjects().ObjectCount(), 3);
        // One redraw for the whole entry, not one for each of its three objects.
        QCOMPARE(redraws, 1);
        QVERIFY(jobFiles().JobSiteModified);

        // A second window on the same file, this time without a redraw callback: the import at the
        // end has to work without one.
        frmObjectLibrary w(siteObjects(), file, {});
        w.show();
        // Delete asks; No keeps the entry.
        ClickListItem(w.lstObjects, 0);
        // The answer is lined up before the click, because the question is asked and answered
        // while the click is being handled.
        env->dialogs().answerButton(mb::No);
        QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
        QCOMPARE(w.lstObjects->count(), 2);
        env->dialogs().answerButton(mb::Yes);
        QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
        QCOMPARE(w.lstObjects->count(), 1);
        // The remaining entry is not chosen automatically after the delete, so Import goes back to
        // disabled.
        QVERIFY(!w.cmdImport->isEnabled());
        // A double-click imports.
        const QRect r = w.lstObjects->visualItemRect(w.lstObjects->item(0));
        // The events go to the viewport, since visualItemRect gives viewport coordinates. Item 0
        // is "tank" now that "crate" is deleted.
        QTest::mousePress(w.lstObjects->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(w.lstObjects->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.lstObjects->viewport(), Qt::LeftButton, {}, r.center());
        // The import runs once the double click has been delivered.
        QTRY_COMPARE(siteObjects().ObjectCount(), 6);
        QCOMPARE(env->dialogs().unscripted, 0);
    }

    // An entry is chosen first, so the import is possible and only Esc prevents it. The final
    // count relies on the site being empty at the start of the test.
    void libraryEscCancels() {
        const auto file = env->userDir() / kObjectLibraryFileName;
        QVERIFY(WriteLibraryEntry(file, "crate", Box(1)));
        frmObjectLibrary w(siteObjects(), file, {});
        w.show();
        ClickListItem(w.lstObjects, 0);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(siteObjects().ObjectCount(), 0);
    }

    // The constructor alone does this work: the window is never shown, and the list, the message
    // and the renamed file are checked right after it is built.
    void oldLibraryIsSetAsideAndTold() {
        const auto file = env->writeUserFile(kObjectLibraryFileName, "3.5\r\nold stuff\r\n");
        frmObjectLibrary w(siteObjects(), file, {});
        QCOMPARE(w.lstObjects->count(), 0);
        QCOMPARE(env->dialogs().shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(env->dialogs().shown[0].prompt).contains("obj_lib.old.txt"));
        QVERIFY(std::filesystem::exists(env->userDir() / kOldObjectLibraryFileName));
    }

    // The dialog writes straight into the box, so each step is checked without closing it. The
    // checks pair index 1 with the front and index 4 with the top.
    void picturesChooseClearAndFitPerSide() {
        SiteObject box = Box(0);
        int redraws = 0;
        const auto red = WritePng(env->userDir() / "front.png", QColor(200, 40, 40));
        const auto blue = WritePng(env->userDir() / "top.png", QColor(40, 40, 200));
        prefs().ProjectDir = (env->userDir() / "My Projects").string();
        frmObjectImages w(box, [&] { ++redraws; });
        w.show();
        QCOMPARE(w.cmbPosition->count(), 5);
        // Front side: choose.
        w.cmbPosition->setCurrentIndex(1);
        env->dialogs().answerText(red.string());
        QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
        QCOMPARE(box.ImageFileFront, red.string());
        QVERIFY(box.ImageFront);
        QVERIFY(!w.Picture1->pixmap().isNull());
        QCOMPARE(w.lblFilename->text(), QString::fromStdString(red.string()));
        QVERIFY(SaveScreen(w, "site", "object_images.png"));
        // Top: choose and keep the picture's scale.
        w.cmbPosition->setCurrentIndex(4);
        // The top has no picture yet, so the label must drop the front's file name.
        QVERIFY(w.lblFilename->text().isEmpty());
        env->dialogs().answerText(blue.string());
        QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
        w.optPosition[1]->click();
        QCOMPARE(box.ImageFitTop, std::int16_t(1));
        QCOMPARE(box.ImageFitFront, std::int16_t(0));
        // Back on the front side the options show its own fit.
        w.cmbPosition->setCurrentIndex(1);
        QVERIFY(w.optPosition[0]->isChecked());
        QCOMPARE(box.ImageFitTop, std::int16_t(1)); // showing it wrote nothing
        // Clear the front.
        QTest::mouseClick(w.cmdClear, Qt::LeftButton);
        QVERIFY(box.ImageFileFront.empty());
        QVERIFY(!box.ImageFront);
        QVERIFY(w.Picture1->pixmap().isNull());
        // Clearing acts on the chosen side only; the top keeps its file.
        QCOMPARE(box.ImageFileTop, blue.string());
        // Four changes were made: two pictures chosen, one fit changed, one picture cleared. More
        // redraws than that are allowed.
        QVERIFY(redraws >= 4);
        // The chooser offers the pictures that can be shown and starts in the
        // project folder, never the program's.
        const auto& chooser = env->dialogs().shown[0];
        QCOMPARE(QString::fromStdString(chooser.kind), QString("open"));
        QCOMPARE(QString::fromStdString(chooser.request.filter),
                 QString("Pictures|*.png;*.jpg;*.jpeg;*.bmp;*.dib;*.gif;*.ico;*.cur;*.svg"));
        QCOMPARE(QString::fromStdString(chooser.request.initialFolder),
                 QString::fromStdString(prefs().ProjectDir));
    }

    void libraryKeepsTheUsersGeometryOnTheScreen() {
        const auto file = env->userDir() / "obj_lib.txt";
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // On a screen of 1920 by 1080 at 0,0 the second case starts at 1819,999 and would end at
        // 2238,1328. To fit at 420 by 330 it must come back with its left at 1500 or less and its
        // top at 750 or less.
        struct Case {
            const char* name;
            QRect chosen;
            bool same; // comes back as chosen; else moved inside the screen
        } cases[] = {
            {"inside the screen", QRect(screen.left() + 40, screen.top() + 50, 420, 330), true},
            // Chosen on a wider screen than this one: its right end and foot
            // lie beyond this screen.
            {"beyond the screen", QRect(screen.right() - 100, screen.bottom() - 80, 420, 330),
             false},
        };
        for (const Case& c : cases) {
            {
                frmObjectLibrary w(siteObjects(), file, {});
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                w.setGeometry(c.chosen);
                // Lets pending move and resize events arrive before the close, after which the
                // stored geometry is expected.
                QCoreApplication::processEvents();
                w.close();
            }
            QVERIFY(
                settingsStore().Read(Hive::CurrentUser, kWindowGeometryKey, "frmObjectLibrary"));
            frmObjectLibrary again(siteObjects(), file, {});
            again.show();
            QVERIFY(QTest::qWaitForWindowExposed(&again));
            const QRect back = again.geometry();
            // Moved inside, the window keeps the size chosen.
            QCOMPARE(back.size(), c.chosen.size());
            // A moved window may land anywhere on the screen, so only containment is checked, and
            // the message gives the position and size found.
            if (c.same)
                QCOMPARE(back, c.chosen);
            else
                QVERIFY2(screen.contains(back),
                         qPrintable(QString(c.name) + QString(": %1,%2 %3x%4")
                                                          .arg(back.x())
                                                          .arg(back.y())
                                                          .arg(back.width())
                                                          .arg(back.height())));
            again.close();
        }
    }

    // No side is chosen here, so both pictures are meant for the side the dialog opens on, which
    // the checks show to be the right one.
    void metafileIsRefusedAndTheSideKept() {
        SiteObject box = Box(0);
        const auto good = WritePng(env->userDir() / "right.png", QColor(40, 160, 40));
        const auto wmf = env->writeUserFile(
            "plan.wmf",
            veltrano::Concat({std::string_view("\xD7\xCD\xC6\x9A", 4), std::string(60, '\0')}));
        frmObjectImages w(box, {});
        env->dialogs().answerText(good.string());
        QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
        // One click uses both answers: the path for the chooser, then OK for the message that
        // refuses the file.
        env->dialogs().answerText(wmf.string());
        env->dialogs().answerButton(mb::OK);
        QTest::mouseClick(w.cmdBrowse, Qt::LeftButton);
        QCOMPARE(box.ImageFileRight, good.string());
        QVERIFY(box.ImageRight);
        // The last dialog is the message, after the two choosers.
        const auto& shown = env->dialogs().shown.back();
        QCOMPARE(QString::fromStdString(shown.kind), QString("msgbox"));
        QVERIFY(QString::fromStdString(shown.prompt).contains("plan.wmf"));
    }
};

// The moc include has to follow because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(ObjectDialogsTest)
#include "test_object_dialogs.moc"
