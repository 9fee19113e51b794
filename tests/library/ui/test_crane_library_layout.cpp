// The crane library window laid out by its layouts, in each interface
// language, at the full-screen size of a 1366x768 and a 1920x1080 screen:
// every caption whole, nothing outside the window or over another control,
// the column centred with the tree taking most of its height, and Next and
// Main Menu side by side below the chosen crane's lines.
#include "app/ui/screen_fit.h"
#include "library/ui/frmCraneSpec.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

using namespace veltrano;

class TestCraneLibraryLayout : public QObject {
    Q_OBJECT
private slots:
    // The windows kept on the screen, as the program's start does.
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QVERIFY(test::UseSampleCraneLibrary(env));
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmCraneSpec w;
        w.Load();
        test::ShowOn(&w, screen);
        // Fitted again once the frame is known, as the program does shortly
        // after a window is shown.
        FitWindowOnScreen(&w);
        QApplication::processEvents();
        const QStringList faults = test::LayoutFaults(&w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The column centred, at least 500 pixels wide.
        QVERIFY(w.Tree1->topLevelItemCount() > 0);
        const QRect tree(w.Tree1->mapTo(&w, QPoint()), w.Tree1->size());
        QVERIFY(tree.width() >= 500);
        QVERIFY(qAbs(tree.center().x() - w.width() / 2) <= 2);
        QVERIFY2(tree.height() > w.height() / 2,
                 qPrintable(QString("%1 of %2").arg(tree.height()).arg(w.height())));
        // The two lines under the tree, the buttons under them, a third and
        // two thirds across.
        QVERIFY(w.Label2->mapTo(&w, QPoint()).y() > tree.bottom());
        const int buttonsTop = w.Command1->mapTo(&w, QPoint()).y();
        QVERIFY(buttonsTop > w.Label3->mapTo(&w, QPoint(0, w.Label3->height())).y());
        QCOMPARE(w.Command2->mapTo(&w, QPoint()).y(), buttonsTop);
        const int c1 = w.Command1->mapTo(&w, w.Command1->rect().center()).x();
        const int c2 = w.Command2->mapTo(&w, w.Command2->rect().center()).x();
        QVERIFY(qAbs(c1 - w.width() / 3) < w.width() / 20);
        QVERIFY(qAbs(c2 - 2 * w.width() / 3) < w.width() / 20);
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmCraneSpec_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestCraneLibraryLayout)
#include "test_crane_library_layout.moc"
