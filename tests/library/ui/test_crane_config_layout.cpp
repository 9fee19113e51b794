// The crane configuration window laid out by its layouts, in each interface
// language, at the full-screen size of a 1366x768 and a 1920x1080 screen,
// for cranes of two, three and four lists: every caption whole, nothing
// outside the window or over another control, the lists left to right in
// the order of their kind, each centred on its division of the width with
// its check box under it, and Continue and Cancel side by side below them.
#include "app/ui/screen_fit.h"
#include "library/config_window.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "settings/app_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

QRect In(QWidget* w, QWidget* top) {
    return QRect(w->mapTo(top, QPoint()), w->size());
}

} // namespace

class TestCraneConfigLayout : public QObject {
    Q_OBJECT
private slots:
    // The windows kept on the screen, as the program's start does.
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("crane");
        QTest::addColumn<int>("kind");
        // A crawler with a mast list before boom, jib and offset; one of boom,
        // jib and offset; a luffing-jib crawler of boom, luffing jib and
        // fixed jib.
        const struct {
            const char* crane;
            int kind;
        } cranes[] = {{"LC250M", 2}, {"LC150", 1}, {"LC200L", 5}};
        // The crane of four lists in every language, the others in German.
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (const auto& c : cranes)
                    if (l == lang::German || c.kind == 2)
                        QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                     .arg(l)
                                                     .arg(s.width())
                                                     .arg(s.height())
                                                     .arg(c.crane)))
                            << l << s << QString(c.crane) << c.kind;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(QString, crane);
        QFETCH(int, kind);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QVERIFY(test::UseSampleCraneLibrary(env));
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        auto library = std::make_unique<frmCraneSpec>();
        library->Load();
        library->show();
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).contains(crane)) item = *it;
        QVERIFY(item);
        library->Tree1->scrollToItem(item);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(item).center());
        library->Command1->click();
        QPointer<frmCraneConfig> w = qobject_cast<frmCraneConfig*>(library->NextWindowShown.data());
        QVERIFY(w);
        const auto closeAll = qScopeGuard([&] {
            delete w.data();
            library.reset();
        });
        QCOMPARE(w->ConfigKind, kind);
        // New windows open on the first of the test's two screens: the window
        // goes to the screen of the row at the full-screen size its load
        // gave it there.
        w->hide();
        w->resize(app().MainWindowWidth / app().TwipsPerPixelX,
                  app().MainWindowHeight / app().TwipsPerPixelY);
        test::ShowOn(w, screen);
        // Fitted again once the frame is known, as the program does shortly
        // after a window is shown.
        FitWindowOnScreen(w);
        QApplication::processEvents();
        const QStringList faults = test::LayoutFaults(w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        QWidget* c = w->centralWidget();
        const int W = c->width();
        // The heading column centred, the instruction under the description.
        for (QLabel* l : {w->Label1, w->label2, w->Label3}) {
            QVERIFY(l->width() >= 400);
            QVERIFY(qAbs(In(l, c).center().x() - W / 2) <= 2);
        }
        QVERIFY(In(w->Label3, c).top() > In(w->label2, c).bottom());
        // The lists of the kind, left to right, each centred on i x W / (n + 1)
        // (a list wider than its division, for a long caption, moves its
        // neighbours a little), its headings and chosen value above it and
        // its check box below.
        const std::vector<int> shown = ListsShownByKind(kind);
        QListWidget* lists[4] = {w->lvwBoomLength, w->lvwJibLength, w->lvwJibOffset,
                                 w->lvwTowerLength};
        const int n = static_cast<int>(shown.size());
        int lastBottom = 0;
        for (int k = 0; k < 4; ++k)
            if (std::find(shown.begin(), shown.end(), k) == shown.end())
                QVERIFY(!lists[k]->isVisible());
        for (int i = 0; i < n; ++i) {
            const int k = shown[i];
            const QRect list = In(lists[k], c);
            QVERIFY(lists[k]->isVisible());
            QVERIFY2(
                qAbs(list.center().x() - (i + 1) * W / (n + 1)) <= W / 50,
                qPrintable(QString("list %1 at %2 of %3").arg(k).arg(list.center().x()).arg(W)));
            QVERIFY(list.width() >= 100);
            QVERIFY(list.height() >= 142);
            QVERIFY(list.top() > In(w->Label3, c).bottom());
            QVERIFY(In(w->Label4[k], c).bottom() < In(w->Label4[k + 5], c).top());
            QVERIFY(In(w->Label4[k + 5], c).bottom() < In(w->lblSelected[k], c).top());
            QCOMPARE(In(w->lblSelected[k], c).bottom() + 1, list.top());
            const QRect box = In(w->chkSelected[k], c);
            QVERIFY(box.top() > list.bottom());
            QVERIFY(box.left() > list.left() && box.left() < list.center().x());
            lastBottom = std::max(lastBottom, box.bottom());
        }
        // Continue and Cancel below the check boxes, a third and two thirds across.
        const QRect next = In(w->Command1, c);
        const QRect cancel = In(w->Command2, c);
        QVERIFY(next.top() > lastBottom);
        QCOMPARE(cancel.top(), next.top());
        QVERIFY(qAbs(next.center().x() - W / 3) < W / 20);
        QVERIFY(qAbs(cancel.center().x() - 2 * W / 3) < W / 20);
        if (lng == lang::German && crane == "LC250M")
            QVERIFY(test::SaveScreen(*w, "layout",
                                     QString("frmCraneConfig_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestCraneConfigLayout)
#include "test_crane_config_layout.moc"
