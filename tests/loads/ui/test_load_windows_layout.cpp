// The load windows laid out by their layouts, in each interface language on
// a 1366x768 and a 1920x1080 screen: the load properties for a box, a
// cylinder and a load under a spreader bar, the rigging weights and the
// attached jib: every caption whole, every control inside the window and no
// two controls over each other.
#include "app/ui/screen_fit.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmAttachedJib.h"
#include "loads/ui/frmLoadDimens.h"
#include "loads/ui/frmRigging.h"
#include "project/lift_project.h"
#include "scene/hook_load_state.h"
#include "scene/scene_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltrano;

namespace {

using test::kLayoutLanguageNames;

// Sets the load up as the row names it and opens the window.
struct Showing {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

std::unique_ptr<QWidget> LoadOf(std::int16_t shape, std::int16_t spreaderBars) {
    HookLoadState& l = SelectedCraneRecord().Load;
    l.LoadShapeKind = shape;
    l.RiggedLoadOn = false;
    liftProject().Rigging.NumSpreaderBars = spreaderBars;
    return std::make_unique<frmLoadDimens>(liftProject());
}

const Showing kShowings[] = {
    {"box load", [] { return LoadOf(1, -1); }},
    {"cylinder load", [] { return LoadOf(kCylinderLoad, -1); }},
    {"load under a spreader bar", [] { return LoadOf(1, 1); }},
    {"rigging weights", [] { return std::make_unique<frmRigging>(liftProject()); }},
    {"attached jib", [] { return std::make_unique<frmAttachedJib>(); }},
};

} // namespace

class TestLoadWindowsLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    // One sample crane for every row.
    void initTestCase() {
        // The windows kept on the screen and their titles fitted, as the
        // program's start does.
        KeepWindowsOnScreen(*qApp);
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const auto folder = env->root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().BoomLength = 180;
        SelectedCraneRecord().LoadWeight = 10000;
        liftProject().Rigging.UseRiggingWeights = true;
        test::UseLanguageFiles(*env);
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("showing");
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        for (int k = 0; k < int(std::size(kShowings)); ++k)
            for (int l : test::kLayoutLanguages)
                for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                    QTest::newRow(qPrintable(QString("%1 %2 %3x%4")
                                                 .arg(kShowings[k].name, kLayoutLanguageNames[l])
                                                 .arg(s.width())
                                                 .arg(s.height())))
                        << k << l << s;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, showing);
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        std::unique_ptr<QWidget> w = kShowings[showing].open();
        test::ShowOn(w.get(), screen);
        const QStringList faults = test::LayoutFaults(w.get(), size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(
                *w, "layout",
                QString("%1_%2_german_%3.png")
                    .arg(w->objectName(), QString(kShowings[showing].name).replace(' ', '_'))
                    .arg(size.width())));
    }
};

QTEST_MAIN(TestLoadWindowsLayout)
#include "test_load_windows_layout.moc"
