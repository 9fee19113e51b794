// A seeded random walk over the program's windows, offscreen: from the main
// menu on the sample data, a bounded number of clicks, double clicks, menu
// picks and keys, each on a window that is up at that moment (inside any
// window that waits for an answer, too; an exit it reaches is recorded and
// the walk goes on). Among the keys are Alt and Ctrl shortcuts, and now and
// then an entry no box takes is typed into an input before a shortcut, Tab
// or a click moves on. Message boxes are real ones, each with its own event
// loop (the steps go on inside it); pickers and input boxes stay scripted.
// The walk ends clean: no crash, and the windows still go down whole. The
// seed is printed; VELTRANO_MONKEY_SEED and VELTRANO_MONKEY_STEPS replay a
// walk or make it longer.
#include "app/program_exit.h"
#include "app/startup.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_startup_host.h"
#include "app/user_info.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/outside_port.h"
#include "platform/qt/qt_dialog_port.h"
#include "search/ui/frmResults.h"
#include "settings/print_font.h"
#include "settings/reg_api.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "support/test_env.h"

#include "sample_data.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

std::uint32_t SeedToWalk() {
    if (const char* s = std::getenv("VELTRANO_MONKEY_SEED"); s && *s)
        return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    return 20261227u;
}

int StepsToWalk() {
    if (const char* s = std::getenv("VELTRANO_MONKEY_STEPS"); s && *s)
        return std::max(1, std::atoi(s));
    return 300;
}

// Menu items the walk leaves alone: they print, leave the program or start
// programs of their own, none of which a walk over the windows is about.
bool LeftAlone(const QAction* a) {
    const QString t = a->text().toLower();
    return t.contains("print") || t.contains("exit") || t.contains("help") || t.contains("dxf") ||
           t.contains("cad") || t.contains("update");
}

// Message boxes through Qt (a loop of their own, as the user meets them);
// everything else answered by the scripted port.
class RealMessageBoxes : public ScriptedDialogPort {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        return QtDialogPort().MsgBox(prompt, style, title);
    }
};

class Walk {
public:
    Walk(std::uint32_t seed, int steps) : rng_(seed), left_(steps) {}

    bool Done() const { return left_ <= 0; }
    int Exits() const { return exits_; }
    int Taken() const { return taken_; }
    // Told each step's number and what it does, just before it acts.
    std::function<void(int, const QString&)> report;

    // One action on whatever is up now.
    void Step() {
        if (Done()) return;
        --left_;
        ++taken_;
        what_ = "nothing";
        Report();
        // An exit the walk reached is counted and the walk goes on: the
        // test's ender only records it, the windows stay.
        if (ProgramEnded()) {
            ++exits_;
            ResetProgramExitState();
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            what_ = "in a menu";
            PickInMenu(menu);
            return;
        }
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = PickWindow();
        if (!window) return;
        what_ =
            QString("in %1 \"%2\"").arg(window->metaObject()->className(), window->windowTitle());
        switch (Pick(9)) {
        case 0:
            OpenAMenu(window);
            break;
        case 1:
        case 2:
        case 3:
            ClickAControl(window, false);
            break;
        case 4:
            ClickAControl(window, true);
            break;
        case 5:
            TypeARefusedEntry(window);
            break;
        default:
            PressAKey(window);
            break;
        }
    }

private:
    void Report() {
        if (report) report(taken_, what_);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QWidget* PickWindow() {
        QList<QWidget*> up;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isEnabled() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                up << w;
        return up.isEmpty() ? nullptr : up[Pick(int(up.size()))];
    }

    void OpenAMenu(QWidget* window) {
        QMenuBar* bar = window->findChild<QMenuBar*>();
        if (!bar || !bar->isVisible()) return;
        QList<QAction*> titles;
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && a->menu()) titles << a;
        if (titles.isEmpty()) return;
        QAction* title = titles[Pick(int(titles.size()))];
        what_ += ": the menu " + title->text();
        Report();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    }

    void PickInMenu(QMenu* menu) {
        QList<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !LeftAlone(a)) items << a;
        if (items.isEmpty() || Pick(5) == 0) {
            Report();
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QAction* item = items[Pick(int(items.size()))];
        what_ += ": " + item->text();
        const QRect r = menu->actionGeometry(item);
        if (r.isEmpty()) {
            menu->close();
            return;
        }
        Report();
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
    }

    void ClickAControl(QWidget* window, bool twice) {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget())))
                controls << w;
        }
        if (controls.isEmpty()) return;
        QWidget* target = controls[Pick(int(controls.size()))];
        if (auto* b = qobject_cast<QAbstractButton*>(target); b && LeftAloneButton(b)) return;
        const QPoint at(std::uniform_int_distribution<int>(1, target->width() - 1)(rng_),
                        std::uniform_int_distribution<int>(1, target->height() - 1)(rng_));
        what_ += QString(": %1 %2 %3")
                     .arg(twice ? "double click on" : "click on", target->metaObject()->className(),
                          target->objectName());
        if (twice) {
            Report();
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        } else {
            Report();
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
    }

    static bool LeftAloneButton(const QAbstractButton* b) {
        const QString t = b->text().toLower();
        return t.contains("print") || t.contains("exit") || t.contains("help");
    }

    // An entry no input takes (a word, a number too large, a lone sign),
    // typed over an input's text; the next step moves on from it.
    void TypeARefusedEntry(QWidget* window) {
        QList<QLineEdit*> inputs;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) inputs << e;
        if (inputs.isEmpty()) return;
        static const char* const entries[] = {"J9Z", "1e39", "x", "-", "9e99"};
        QLineEdit* input = inputs[Pick(int(inputs.size()))];
        const char* entry = entries[Pick(int(std::size(entries)))];
        what_ += QString(": the entry %1 in %2").arg(entry, input->objectName());
        Report();
        input->setFocus(Qt::MouseFocusReason);
        input->selectAll();
        QTest::keyClicks(input, entry);
        // Then, as often as not, off it at once: Tab, or a menu's Alt key.
        switch (Pick(3)) {
        case 0:
            what_ += ", then Tab";
            Report();
            QTest::keyClick(input, Qt::Key_Tab);
            break;
        case 1:
            if (QMenuBar* bar = window->findChild<QMenuBar*>(); bar && bar->isVisible()) {
                QList<QKeySequence> keys;
                for (QAction* a : bar->actions())
                    if (a->isVisible() && a->isEnabled() && a->menu() &&
                        !QKeySequence::mnemonic(a->text()).isEmpty())
                        keys << QKeySequence::mnemonic(a->text());
                if (keys.isEmpty()) break;
                const QKeySequence key = keys[Pick(int(keys.size()))];
                what_ += ", then " + key.toString();
                Report();
                QTest::keySequence(window, key);
            }
            break;
        default:
            break;
        }
    }

    void PressAKey(QWidget* window) {
        static const Qt::Key keys[] = {
            Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Space,  Qt::Key_A,      Qt::Key_W,  Qt::Key_Z,    Qt::Key_F,
            Qt::Key_G,      Qt::Key_H,      Qt::Key_O,      Qt::Key_S,  Qt::Key_9,    Qt::Key_0,
            Qt::Key_Period, Qt::Key_Minus,  Qt::Key_Delete};
        const Qt::Key key = keys[Pick(int(std::size(keys)))];
        // Now and then with Alt (the menus' and buttons' mnemonics) or Ctrl
        // (the menus' shortcuts).
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            const int m = Pick(4);
            if (m == 0) mods = Qt::AltModifier;
            if (m == 1) mods = Qt::ControlModifier;
        }
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window) focus = window;
        what_ += QString(": key %1%2 on %3")
                     .arg(mods == Qt::AltModifier       ? "Alt+"
                          : mods == Qt::ControlModifier ? "Ctrl+"
                                                        : "",
                          QKeySequence(key).toString(), focus->metaObject()->className());
        Report();
        QTest::keyClick(focus, key, mods);
    }

    std::mt19937 rng_;
    int left_;
    int taken_ = 0;
    int exits_ = 0;
    QString what_;
};

// Closes what waits for an answer, innermost first, one window a turn. A
// window that stays up after Escape's answer (reject), as one that closes only
// with its own Done button does, is ended as a dialog whatever it answers
// (done), then hidden; a window still up after that is named in `stuck`.
class Closer {
public:
    // true when nothing waits any more.
    bool Turn() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return false;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return true;
        if (modal != last_) {
            last_ = modal;
            tries_ = 0;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        switch (tries_++) {
        case 0:
            if (dialog)
                dialog->reject();
            else
                modal->close();
            break;
        case 1:
            if (dialog) dialog->done(QDialog::Rejected);
            break;
        case 2:
            modal->hide();
            break;
        default:
            if (tries_ > 10)
                stuck = QString("%1 \"%2\"")
                            .arg(modal->metaObject()->className(), modal->windowTitle());
            break;
        }
        return false;
    }

    QString stuck;

private:
    QPointer<QWidget> last_;
    int tries_ = 0;
};

// Ends the test program, naming the seed and the last step, when the walk
// takes no step for `limit`: a step that never returns (a wait that no event
// ends) shows as that step rather than as the test's time running out.
class StepWatch {
public:
    StepWatch(std::uint32_t seed, std::chrono::seconds limit)
        : seed_(seed), limit_(limit), thread_([this] { Watch(); }) {}
    ~StepWatch() {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Took(int step, const QString& what) {
        std::lock_guard lock(mutex_);
        step_ = step;
        what_ = what.toStdString();
        last_ = std::chrono::steady_clock::now();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!over_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (!over_ && std::chrono::steady_clock::now() - last_ > limit_) {
                std::fprintf(stderr,
                             "monkey walk: seed %u took no step for %lld s after step %d (%s); "
                             "replay with VELTRANO_MONKEY_SEED=%u\n",
                             seed_, static_cast<long long>(limit_.count()), step_, what_.c_str(),
                             seed_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::uint32_t seed_;
    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    int step_ = 0;
    std::string what_ = "the start";
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

} // namespace

class TestMonkeyWalk : public QObject {
    Q_OBJECT
private slots:
    void aSeededWalkOverTheWindowsEndsClean() {
        const std::uint32_t seed = SeedToWalk();
        const int steps = StepsToWalk();
        qInfo("monkey walk: seed %u, %d steps (replay with VELTRANO_MONKEY_SEED=%u)", seed, steps,
              seed);
        test::TestEnv env;
        setDialogPort(std::make_unique<RealMessageBoxes>());
        const fs::path data = env.root() / "data";
        QVERIFY(sample::WriteSampleDataFolder(data));
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Kestrand Pathname",
                                  data.string(), 1);
        auto fonts = std::make_unique<ScriptedPrintFontPort>();
        fonts->printerFont = FontSpec{"DejaVu Sans", 10, false, false};
        fonts->screenFonts = {"Sans", "DejaVu Sans"};
        setPrintFontPort(std::move(fonts));
        setOutsidePort(std::make_unique<RecordingOutsidePort>());
        // An exit the walk reaches ends the walk, not the test program.
        SetProcessEnder([](int) {});

        // The start screen is accepted; then the walk.
        QTimer accept;
        accept.setInterval(5);
        connect(&accept, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* b = w->findChild<QAbstractButton*>("cmdProductInfo_0")) {
                    accept.stop();
                    b->click();
                }
        });
        accept.start();
        QtStartupHost host;
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        accept.stop();

        Walk walk(seed, steps);
        StepWatch watch(seed, std::chrono::seconds(60));
        walk.report = [&](int step, const QString& what) { watch.Took(step, what); };
        // Each step is a timer of its own, set before the step is taken: a
        // step that opens a window which waits for an answer (its own loop)
        // has the next steps taken inside that window's loop.
        bool walking = true;
        // The closing turns go on until the test ends: a message told once
        // the event that raised it has ended can open after the last turn
        // found nothing waiting, and no one would answer it.
        bool finished = false;
        Closer closer;
        QObject pace;
        std::function<void()> next = [&] {
            // Once the steps are walked, every window that waits for an
            // answer is closed, each in its own turn, before the walk stops.
            if (walk.Done()) {
                if (finished) return;
                watch.Took(walk.Taken(), "closing what waits for an answer");
                // The next turn is set before this one is taken, as a step
                // is: closing a window can open another that waits for an
                // answer (an edit left open there refused as it closes),
                // and that window's loop then has the next turns.
                QTimer::singleShot(1, &pace, next);
                if (closer.Turn() || !closer.stuck.isEmpty()) walking = false;
                return;
            }
            QTimer::singleShot(1, &pace, next);
            walk.Step();
        };
        QTimer::singleShot(1, &pace, next);
        QTRY_VERIFY_WITH_TIMEOUT(!walking, 240000);
        QApplication::processEvents();
        QVERIFY2(closer.stuck.isEmpty(),
                 qPrintable(QString("seed %1: %2 would not close").arg(seed).arg(closer.stuck)));
        qInfo("monkey walk: seed %u walked %d steps, reaching the program's exit %d times", seed,
              steps, walk.Exits() + (ProgramEnded() ? 1 : 0));

        // The windows go down whole.
        frmResults::Unload();
        if (frmDrawJobsite::IsLoaded()) frmDrawJobsite::Unload();
        if (frmJobSpec::Exists()) frmJobSpec::Unload();
        if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Unload();
        std::vector<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() != "frmMainMenu" && w->objectName() != "frmKestrandSplash" &&
                w->objectName() != "frmBrindleSplash")
                left.emplace_back(w);
        for (QPointer<QWidget>& w : left)
            delete w.data();
        DestroyProgramWindows();
        QApplication::processEvents();
        finished = true;
        forms().CurrentForm = nullptr;
        forms().CallerForm = nullptr;
        setPrintFontPort(nullptr);
        setOutsidePort(nullptr);
    }
};

QTEST_MAIN(TestMonkeyWalk)
#include "test_monkey_walk.moc"
