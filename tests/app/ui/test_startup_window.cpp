// The real start-up with the Qt host: the main menu is created, sized and shown,
// and the start-up log lists the steps.
#include "app/app_state.h"
#include "app/startup.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_startup_host.h"
#include "support/test_env.h"

#include <QtTest>

using namespace veltrano;

class TestStartupWindow : public QObject {
    Q_OBJECT
private slots:
    void startsAndShowsTheMainMenu() {
        test::TestEnv env;
        QtStartupHost host;
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QVERIFY(MainMenuExists());
        QVERIFY(MainMenu().isVisible());
        QCOMPARE(forms().CurrentForm, static_cast<QWidget*>(&MainMenu()));
        QCOMPARE(MainMenu().windowTitle(), QString("QRDX"));
        auto lines = env.readLines(env.userDir() / "startup.txt");
        QVERIFY(lines.size() >= 10);
        QCOMPARE(QString::fromStdString(lines.back()), QString("frmMainMenu_startup..."));
        QVERIFY(app().MainWindowWidth > 0);
        DestroyMainMenu();
        forms().CurrentForm = nullptr;
    }
};

QTEST_MAIN(TestStartupWindow)
#include "test_startup_window.moc"
