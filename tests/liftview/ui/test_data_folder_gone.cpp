// The crane data folder removed while a crane is shown: each thing the user
// does that reads the crane data (a redraw, a zoom, Goto > Crane
// Configuration, another chart, a search) says at most one thing, that the folder is
// missing, naming it; no configuration window opens empty.
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "project/lift_project.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QAction>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

class TestDataFolderGone : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
    }
    void cleanup() {
        test::CloseRoadWindows();
        QApplication::processEvents();
        env.reset();
    }

    void eachReaderSaysTheFolderOnceAndNoWindowOpensEmpty() {
        test::CraneRoadChoice choice;
        choice.crane = "LC150";
        choice.boom = "180";
        choice.chart = "LC150_MAIN.bin";
        test::WalkCraneRoad(choice);
        frmLiftDisplay& w = frmLiftDisplay::Instance();
        QTRY_VERIFY(w.isVisible());
        const std::string folder = craneData().DataDir;
        const fs::path away = folder + ".away";
        fs::rename(folder, away);

        auto& shown = env->dialogs().shown;
        const std::vector<std::pair<const char*, std::function<void()>>> actions = {
            {"a redraw", [&] { w.RedrawLiftView(); }},
            {"a zoom", [&] { w.LDmnuScale2->trigger(); }},
            {"Goto > Crane Configuration", [&] { w.LDmnuGotoCraneConfig->trigger(); }},
            {"another chart", [&] { w.LDmnuLoadChart->trigger(); }},
            {"a search", [&] { frmJobSpec::Instance(liftProject()).Command1_Click(); }},
        };
        for (const auto& [what, act] : actions) {
            NoteUserAction(); // a click or a key, as the folder watch notes it
            const std::size_t before = shown.size();
            // No: keep the folder as it is (no picker).
            env->dialogs().answerButton(mb::No);
            act();
            QApplication::processEvents();
            QVERIFY2(shown.size() - before <= 1, what);
            if (shown.size() > before) {
                QCOMPARE(QString::fromStdString(shown.back().title),
                         QString("Crane data folder missing"));
                QVERIFY2(shown.back().prompt.find(folder) != std::string::npos, what);
                QVERIFY2(shown.back().prompt.find("Choose another crane data folder?") !=
                             std::string::npos,
                         what);
            }
            env->dialogs().script.clear();
            QVERIFY2(!frmCraneConfig::Loaded(), what);
            QVERIFY2(!frmSelectCharts::Loaded(), what);
        }
        // Said at least once, and never as an outdated file or crane type 0.
        QVERIFY(!shown.empty());
        for (const auto& s : shown) {
            QVERIFY(s.prompt.find("outdated") == std::string::npos);
            QVERIFY(s.prompt.find("reinstall") == std::string::npos);
        }
        fs::rename(away, folder);
    }
};

QTEST_MAIN(TestDataFolderGone)
#include "test_data_folder_gone.moc"
