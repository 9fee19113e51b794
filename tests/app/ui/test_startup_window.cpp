// The real start-up with the Qt host: the main menu is created and sized, and
// the start-up log lists the steps.
#include "app/program_exit.h"
#include "app/startup.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_startup_host.h"
#include "settings/app_state.h"
#include "support/test_env.h"

#include <QtTest>

using namespace veltrano;

class TestStartupWindow : public QObject {
    Q_OBJECT
private slots:
    // Without a crane data folder (the pick is cancelled) the start ends in
    // the main menu's own start-up: the window exists but is never shown.
    void startsUpToTheMainMenusOwnStartup() {
        test::TestEnv env;
        SetProcessEnder([](int) {});
        QtStartupHost host;
        QCOMPARE(StartProgram(host, ""), StartOutcome::EndNow);
        QVERIFY(MainMenuExists());
        QVERIFY(!MainMenu().isVisible());
        QCOMPARE(forms().CurrentForm, static_cast<QWidget*>(&MainMenu()));
        auto lines = env.readLines(env.userDir() / "startup.txt");
        QVERIFY(lines.size() >= 10);
        auto handOver = std::find(lines.begin(), lines.end(), "frmMainMenu_startup...");
        QVERIFY(handOver != lines.end());
        QVERIFY(std::find(handOver, lines.end(), "read_user_info...") != lines.end());
        QVERIFY(app().MainWindowWidth > 0);
        DestroyProgramWindows();
        forms().CurrentForm = nullptr;
    }
};

QTEST_MAIN(TestStartupWindow)
#include "test_startup_window.moc"
