// The size and place the user gives the lift view come back with it.
#include "app/ui/frmMainMenu.h"
#include "app/ui/window_geometry.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "platform/settings_store.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The program's language files where the start-up names them.
void UseLanguageFiles(const test::TestEnv& env) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    QVERIFY(src);
    fs::create_directories(env.programDir() / "Language");
    for (const auto& e : fs::directory_iterator(fs::path(src) / "resources" / "Language"))
        fs::copy_file(e.path(), env.programDir() / "Language" / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    texts().LanguageFilePaths = {"\\Language\\English.lng", "\\Language\\Spanish.lng",
                                 "\\Language\\French.lng",  "\\Language\\German.lng",
                                 "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
                                 "\\Language\\Custom.lng"};
}

} // namespace

class TestLiftViewLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    void OpenLiftView(int lng) {
        MainMenu().MMmnuLanguage_Click(lng);
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        UseLanguageFiles(*env);
        prefs().OwnerName = "ACME CRANES";
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth = 1024 * 15;
        app().MainWindowHeight = 700 * 15;
    }
    void cleanup() {
        test::CloseRoadWindows();
        env.reset();
    }

    void theUsersSizeAndPlaceComeBack() {
        OpenLiftView(lang::English);
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = frmLiftDisplay::Instance();
        const QRect chosen(120, 90, 1111, 655);
        w.setGeometry(chosen);
        Settle();
        frmLiftDisplay::Unload();
        QVERIFY(settingsStore().Read(Hive::CurrentUser, kWindowGeometryKey, "frmLiftDisplay"));
        QVERIFY(frmLiftDisplay::ShowAll());
        Settle();
        QCOMPARE(frmLiftDisplay::Instance().geometry(), chosen);

        // Bytes that are no geometry leave the design size.
        frmLiftDisplay::Unload();
        QVERIFY(settingsStore().Write(Hive::CurrentUser, kWindowGeometryKey, "frmLiftDisplay",
                                      StoredValue{regtype::Binary, {1, 2, 3}}));
        QVERIFY(frmLiftDisplay::ShowAll());
        Settle();
        QCOMPARE(frmLiftDisplay::Instance().size(), QSize(1024, 700));
    }
};

QTEST_MAIN(TestLiftViewLayout)
#include "test_lift_view_layout.moc"
