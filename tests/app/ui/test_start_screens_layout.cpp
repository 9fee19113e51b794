// The two start screens laid out by their layouts, in each interface
// language on a 1366x768 and a 1920x1080 screen: every caption whole,
// nothing outside the window or over another control, and each screen's
// arrangement: the first start's logo, disclaimer and three answers centred
// under it; the repeated one's banner, the disclaimer beside the versions
// panel, the answers under the disclaimer and the update check under the
// panel; the release notes under the separator in both.
#include "app/ui/forms.h"
#include "app/ui/frmBrindleSplash.h"
#include "app/ui/frmKestrandSplash.h"
#include "app/ui/screen_fit.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace veltrano;

namespace {

// Mapped through the parent chain, so controls held by different frames compare in one coordinate
// system. QRect's bottom() is top + height - 1: a box at 100 with height 50 ends at 149, and a
// control starting at 150 passes a strict "below" test.
QRect In(const QWidget* window, const QWidget* c) {
    return QRect(c->mapTo(window, QPoint()), c->size());
}

// Runs `look` on the window once it is shown modally, then declines.
void WhileShown(QDialog& window, const std::function<void()>& look, bool& seen) {
    // ShowModal blocks its caller, so the look has to run from a timer inside the dialog's own
    // event loop. `look` is copied into the handler; `window` and `seen` are held by reference and
    // must outlive the showing.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&window, look, &seen, timer] {
        if (QApplication::activeModalWidget() != &window) return;
        // Stopped so the look runs once; deleteLater keeps the timer and this handler's captures
        // alive until the handler has returned.
        timer->stop();
        timer->deleteLater();
        // The fit may resize the window; the events are run so that the look measures the settled
        // layout.
        FitWindowOnScreen(&window);
        QApplication::processEvents();
        seen = true;
        look();
        // Reached even when a QVERIFY in `look` fails, since that returns from `look` alone;
        // without this click the modal loop would go on.
        window.findChild<QPushButton*>("cmdProductInfo_1")->click();
    });
    timer->start();
}

} // namespace

class TestStartScreensLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    // Runs after each data row, failed or skipped ones too. The next row gets new windows, and
    // CurrentForm no longer points at the row's local menu.
    void cleanup() {
        DestroyKestrandSplash();
        DestroyBrindleSplash();
        forms().CurrentForm = nullptr;
    }

    // Four rows for each language: two screen sizes times two windows.
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("first");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (bool first : {true, false})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(l)
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(first ? "first" : "repeated")))
                        << l << s << first;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, first);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        // The main menu the screen is centred over.
        QWidget menu;
        menu.setScreen(screen);
        menu.setGeometry(screen->availableGeometry());
        menu.show();
        forms().CurrentForm = &menu;

        // The casts give both branches one type; the two form classes do not convert to each
        // other.
        QDialog& w = first ? static_cast<QDialog&>(KestrandSplash())
                           : static_cast<QDialog&>(BrindleSplash());
        w.setScreen(screen);
        bool seen = false;
        QStringList faults;
        // A failed check in here ends only this lambda: the test is marked failed, and the window
        // is still closed by WhileShown.
        const auto look = [&] {
            // Every control shown: the note an automatic check shows when it
            // finds updates too.
            if (!first) {
                static_cast<frmBrindleSplash&>(w).lblUpdatesAvailable->show();
                QApplication::processEvents();
            }
            // Collected before the checks below, so an early return from them does not lose the
            // list, which is reported after the window closes.
            faults = test::LayoutFaults(&w, size);
            const auto* disclaimer = w.findChild<QPlainTextEdit*>("txtDisclaimer");
            const auto* notes = w.findChild<QPlainTextEdit*>("txtReleaseNotes");
            const auto* line = w.findChild<QFrame*>(first ? "Line1_1" : "Line1");
            QList<QRect> answers;
            for (int i = 0; i < (first ? 3 : 2); ++i)
                answers << In(&w, w.findChild<QPushButton*>(QString("cmdProductInfo_%1").arg(i)));
            const QRect box = In(&w, disclaimer);
            QVERIFY(answers[0].top() > box.bottom());
            for (int i = 1; i < answers.size(); ++i)
                QVERIFY(answers[i].top() > answers[i - 1].bottom());
            QVERIFY(In(&w, line).top() > answers.back().bottom());
            QVERIFY(In(&w, notes).top() > In(&w, line).bottom());
            if (first) {
                auto& k = static_cast<frmKestrandSplash&>(w);
                QVERIFY(In(&w, k.Image2).bottom() < box.top());
                // Integer rounding needs the tolerance: in a window 800 wide, a centred button
                // from 300 with width 200 has its centre at 399, against 400 for the half width.
                for (const QRect& a : answers)
                    QVERIFY(qAbs(a.center().x() - w.width() / 2) <= 2);
            } else {
                auto& b = static_cast<frmBrindleSplash&>(w);
                const QRect banner = In(&w, b.imgDunmere);
                QCOMPARE(banner.topLeft(), QPoint(0, 0));
                QCOMPARE(banner.width(), w.width());
                QVERIFY(banner.bottom() < box.top());
                const QRect panel = In(&w, b.picBackground);
                QCOMPARE(panel.top(), box.top());
                QVERIFY(panel.left() > box.right());
                // The agree button inside its red frame.
                QVERIFY(In(&w, b.Shape1).contains(answers[0]));
                const QRect check = In(&w, b.cmdCheckUpdates);
                QVERIFY(check.left() > box.right() && check.top() > panel.bottom());
                const QRect note = In(&w, b.lblUpdatesAvailable);
                QVERIFY(note.top() > panel.bottom() && note.bottom() < check.top());
                QVERIFY(qAbs(note.center().x() - check.center().x()) <= 1);
                // Equal top and bottom put the update button in one row with the decline button,
                // at the same height.
                QCOMPARE(check.top(), answers[1].top());
                QCOMPARE(check.bottom(), answers[1].bottom());
            }
            if (lng == lang::English && !first && size == test::kLaptopScreen)
                QVERIFY(test::SaveScreen(w, "app", "start_screen_updates_available.png"));
            if (lng == lang::German)
                QVERIFY(test::SaveScreen(
                    w, "layout",
                    QString("%1_german_%2.png").arg(w.objectName()).arg(size.width())));
        };
        // Must come before ShowModal, which returns only once the window is answered.
        WhileShown(w, look, seen);
        if (first)
            KestrandSplash().ShowModal();
        else
            BrindleSplash().ShowModal();
        // Without this, a look that never ran would leave `faults` empty and the row would pass
        // unchecked.
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestStartScreensLayout)
#include "test_start_screens_layout.moc"
