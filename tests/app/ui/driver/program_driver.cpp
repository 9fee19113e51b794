// A user at the keyboard, for tests of the real program: preloaded into
// veltrano4 (LD_PRELOAD), it starts with the application object and every
// 50 ms looks at the windows on screen and answers them as the walk in
// VELTRANO_DRIVER_WALK says. Every step is written to the error output as a
// line "driver: ..." so that a test reads what the program showed.
//   exit          agree to the disclaimer, then File > Exit on the main menu
//   cancel-picker cancel the folder picker; agree and exit as above
//   pick-folder   pick VELTRANO_DRIVER_FOLDER in every folder picker
//   wait          agree to nothing: tell when the agreement is up, then wait
//   time-window   time the start: when the first top-level window is on
//                 screen (or the first one named VELTRANO_DRIVER_WINDOW),
//                 write "driver: shown NAME at MICROSECONDS" (the wall
//                 clock, microseconds since 1970) and end the program at
//                 once with status 0, saving nothing
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

void say(const QString& line) {
    std::fprintf(stderr, "driver: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Each window is told of once.
bool firstTime(QWidget* w) {
    if (w->property("driverSeen").toBool()) return false;
    w->setProperty("driverSeen", true);
    return true;
}

void step() {
    const QByteArray walk = qgetenv("VELTRANO_DRIVER_WALK");
    QWidget* mainMenu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* picker = qobject_cast<QFileDialog*>(w)) {
            if (!firstTime(w)) continue;
            say("folder picker");
            if (walk == "cancel-picker") QTimer::singleShot(0, picker, &QDialog::reject);
            if (walk == "pick-folder") {
                picker->setDirectory(qEnvironmentVariable("VELTRANO_DRIVER_FOLDER"));
                QTimer::singleShot(0, picker, &QDialog::accept);
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (!firstTime(w)) continue;
            say("message: " + box->text().simplified());
            QAbstractButton* answer = box->defaultButton();
            if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
            if (answer) QTimer::singleShot(0, answer, &QAbstractButton::click);
            return;
        }
        if (w->objectName() == "frmKestrandSplash") {
            if (!firstTime(w)) continue;
            say("agreement");
            if (walk == "wait") return;
            if (auto* agree = w->findChild<QPushButton*>("cmdProductInfo_0"))
                QTimer::singleShot(0, agree, &QAbstractButton::click);
            return;
        }
        if (w->objectName() == "frmMainMenu") mainMenu = w;
    }
    if (mainMenu && !QApplication::activeModalWidget() && firstTime(mainMenu)) {
        say("main menu");
        if (auto* exitItem = mainMenu->findChild<QAction*>("MMmnuExit"))
            QTimer::singleShot(0, exitItem, &QAction::trigger);
    }
}

// The widget whose window a native window is, if any.
QWidget* WidgetOf(QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

// Watches every event for the first expose of a top-level window. The window
// paints while its expose is handled; the time is taken when the event loop
// next runs, after that paint.
class FirstWindowClock : public QObject {
public:
    explicit FirstWindowClock(QString wanted) : wanted_(std::move(wanted)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_ || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window->parent()) return false;
        QWidget* widget = WidgetOf(window);
        const QString name = widget ? widget->objectName() : window->objectName();
        if (!wanted_.isEmpty() && name != wanted_) return false;
        done_ = true;
        QPointer<QWindow> guarded(window);
        QTimer::singleShot(0, this, [this, guarded, name] {
            // A window hidden again before it painted (a progress note) does
            // not count; the next one does.
            if (!guarded || !guarded->isExposed()) {
                done_ = false;
                return;
            }
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const long long us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
            std::fprintf(stderr, "driver: shown %s at %lld\n",
                         name.isEmpty() ? "(unnamed)" : name.toUtf8().constData(), us);
            std::fflush(stderr);
            _exit(0);
        });
        return false;
    }

private:
    QString wanted_;
    bool done_ = false;
};

void startDriving() {
    if (qEnvironmentVariableIsEmpty("VELTRANO_DRIVER_WALK")) return;
    if (qgetenv("VELTRANO_DRIVER_WALK") == "time-window") {
        QCoreApplication::instance()->installEventFilter(
            new FirstWindowClock(qEnvironmentVariable("VELTRANO_DRIVER_WINDOW")));
        return;
    }
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &step);
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
