// The tower configuration window laid out by its layouts, in each interface
// language, at the full-screen size of a 1366x768 and a 1920x1080 screen:
// every caption whole, nothing outside the window or over another control,
// the jib column in the middle with a frame centred in the room on each side
// of it, the hook height under the jib list and Continue and Cancel below
// it, centred on 0.4 and 0.6 of the width.
#include "app/ui/forms.h"
#include "app/ui/screen_fit.h"
#include "library/ui/frmCraneSpec.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

using namespace veltrano;

namespace {

QRect In(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint()), w->size());
}

} // namespace

class TestTowerConfigLayout : public QObject {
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
        QWidget menu;
        menu.setObjectName("frmMainMenu");
        QPointer<frmCraneSpec> library = new frmCraneSpec(&menu);
        library->Load();
        // The library on the screen, so the window its Next opens comes up
        // over it there.
        test::ShowOn(library, screen);
        forms().CurrentForm = library;
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).contains("TC50")) crane = *it;
        QVERIFY(crane);
        library->Tree1->scrollToItem(crane);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(crane).center());
        library->Command1->click();
        QPointer<frmTowerConfig> w = qobject_cast<frmTowerConfig*>(library->NextWindowShown.data());
        QVERIFY(w);
        test::ShowOn(w, screen);
        // Fitted again once the frame is known, as the program does shortly
        // after a window is shown.
        FitWindowOnScreen(w);
        QApplication::processEvents();

        const QStringList faults = test::LayoutFaults(w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const int W = w->width();
        // The name under the title, as wide and at the same left; the
        // request centred under them.
        const QRect title = In(w->lblCraneHeader, w), name = In(w->lblCraneName, w);
        QCOMPARE(name.left(), title.left());
        QCOMPARE(name.width(), title.width());
        QVERIFY(name.top() >= title.bottom());
        QVERIFY(qAbs(title.center().x() - W / 2) <= 2);
        const QRect request = In(w->lblHeader, w);
        QVERIFY(request.top() > name.bottom());
        QVERIFY(qAbs(request.center().x() - W / 2) <= 2);
        // The jib column in the middle, the frames beside it, each centred
        // in its room, all three starting on one line under the request.
        const QRect list = In(w->lvwJibLength, w), jib = In(w->lblJibLength, w);
        QVERIFY(qAbs(list.center().x() - W / 2) <= 2);
        QVERIFY(jib.bottom() < list.top());
        const QRect base = In(w->fmTowerBase, w), sections = In(w->fmTowerSections, w);
        QVERIFY(base.right() < list.left());
        QVERIFY(sections.left() > list.right());
        QVERIFY(qAbs(base.center().x() - list.left() / 2) <= 2);
        QVERIFY(qAbs(sections.center().x() - (list.right() + W) / 2) <= 2);
        QCOMPARE(base.top(), jib.top());
        QCOMPARE(sections.top(), jib.top());
        QVERIFY(base.top() > request.bottom());
        // Each section row's count box right of its length, inside the frame.
        for (int i = 0; i < 3; ++i) {
            const QRect label = In(w->lblNumSections[i], w), box = In(w->cboNumSections[i], w);
            QVERIFY(w->cboNumSections[i]->isVisible());
            QVERIFY(label.right() < box.left());
            QVERIFY(qAbs(label.center().y() - box.center().y()) <= 2);
            QVERIFY(box.top() > In(w->lblTowerSections, w).bottom());
        }
        // The hook height centred under the list, the buttons under it.
        const QRect hook = In(w->lblHookHeightLabel, w), height = In(w->lblHookHeight, w);
        QVERIFY(hook.top() > list.bottom());
        QVERIFY(hook.top() > base.bottom() && hook.top() > sections.bottom());
        QVERIFY(height.top() >= hook.bottom());
        QVERIFY(qAbs(hook.center().x() - W / 2) <= 2);
        const QRect ok = In(w->cmdOK, w), cancel = In(w->cmdCancel, w);
        QVERIFY(ok.top() > height.bottom());
        QCOMPARE(cancel.top(), ok.top());
        QVERIFY(qAbs(ok.center().x() - 2 * W / 5) < W / 20);
        QVERIFY(qAbs(cancel.center().x() - 3 * W / 5) < W / 20);
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(*w, "layout",
                                     QString("frmTowerConfig_german_%1.png").arg(size.width())));
        // The window tells its size by its screen's.
        QCOMPARE(w->screen(), screen);
        QVERIFY(W > size.width() * 9 / 10);
        forms().CurrentForm = nullptr;
        delete w.data();
        delete library.data();
    }
};

QTEST_MAIN(TestTowerConfigLayout)
#include "test_tower_config_layout.moc"
