// A user at the keyboard, for tests of the real program: preloaded into
// veltrano4 (LD_PRELOAD), it starts with the application object and every
// 50 ms looks at the windows on screen and answers them as the walk in
// VELTRANO_DRIVER_WALK says. Every step is written to the error output as a
// line "driver: ..." so that a test reads what the program showed.
//   exit          agree to the disclaimer, then File > Exit on the main menu
//   cancel-picker cancel the folder picker; agree and exit as above
//   pick-folder   pick VELTRANO_DRIVER_FOLDER in every folder picker
//   wait          agree to nothing: tell when the agreement is up, then wait
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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

void startDriving() {
    if (qEnvironmentVariableIsEmpty("VELTRANO_DRIVER_WALK")) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &step);
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
