// The lift view laid out by its layouts in each interface language, at the
// full-screen size of a 1366x768 laptop and of a 1920x1080 screen: no caption
// wider than its control, no control outside the window, no two controls
// over each other; the drawing canvas takes the room the tools leave. The
// size and place the user gives the window come back with it.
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
#include "support/ui/layout_check.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

class TestLiftViewLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    void OpenLiftView(int lng) {
        test::UseLanguage(lng);
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        test::UseLanguageFiles(*env);
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth = 1024 * 15;
        app().MainWindowHeight = 700 * 15;
    }
    void cleanup() {
        test::CloseRoadWindows();
        env.reset();
    }

    void fitsInEachLanguageAtBothSizes_data() { test::AddLanguageAndScreenRows(); }
    void fitsInEachLanguageAtBothSizes() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("no offscreen screen of this size");
        OpenLiftView(lng);
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& w = frmLiftDisplay::Instance();
        // Full screen on that screen: the frame fills its work area.
        test::FillWorkArea(&w, screen);
        QVERIFY(w.isVisible());
        const QStringList faults = test::LayoutFaults(&w, size);
        for (const QString& f : faults)
            qInfo().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // The canvas takes what the tools leave: most of the window.
        const QWidget* canvas = w.Picture1;
        QVERIFY2(canvas->width() > w.width() * 3 / 4 && canvas->height() > w.height() * 3 / 4,
                 qPrintable(QString("canvas %1x%2").arg(canvas->width()).arg(canvas->height())));
        // A longer readout title widens the tools' column, never its type.
        for (int i = 5; i <= 8; ++i)
            QCOMPARE(w.Label0[i]->font().pointSizeF(), 8.0);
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
