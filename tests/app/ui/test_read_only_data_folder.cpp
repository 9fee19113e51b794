// A crane data folder the user cannot write (a package's folder, a network
// share): every road of the program over it shows no message and leaves the
// folder exactly as it was. What the program makes from the crane data goes
// to the user's folders. The test makes the sample folder read-only
// (chmod -R a-w); run by tests/app/run_as_user.sh it also runs as a user who
// is not root, for whom the folder really cannot be written.
#include "app/main_menu_commands.h"
#include "app/preferences.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/orl_chart_tests.h"
#include "charts/outrigger_loads.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/attached_jib_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/index_rebuild.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/config_index.h"
#include "library/crane_groups.h"
#include "library/crane_library_model.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/folders.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/sample_library.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"
#include "wizard/finder/summary_build.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <map>
#include <memory>
#include <unistd.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Every entry below the folder with its size and modification time.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::error_code ec;
        const std::uintmax_t size = e.is_regular_file() ? e.file_size(ec) : 0;
        out[fs::relative(e.path(), dir).string()] = {size, e.last_write_time(ec)};
    }
    out["."] = {0, fs::last_write_time(dir)};
    return out;
}

void MakeReadOnly(const fs::path& dir) {
    for (const auto& e : fs::recursive_directory_iterator(dir))
        fs::permissions(e.path(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

} // namespace

class TestReadOnlyDataFolder : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    fs::path data;
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> before;

    // No message was shown, and the data folder is as it was.
    void VerifyUntouched() {
        for (const auto& s : env->dialogs().shown)
            qWarning("shown: %s", s.prompt.c_str());
        QCOMPARE(int(env->dialogs().shown.size()), 0);
        const auto after = Snapshot(data);
        for (const auto& [name, entry] : after)
            QVERIFY2(before.count(name),
                     qPrintable("written into the data folder: " + QString::fromStdString(name)));
        QVERIFY2(after == before, "a file of the data folder was changed");
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        data = craneData().DataDir;
        // The folder as a package installs it: no index of the program's own.
        for (const char* made : {"crane_type_default.txt", "config.grp"})
            fs::remove(data / made);
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().extension() == ".wzd" || e.path().extension() == ".lwc")
                fs::remove(e.path());
        MakeReadOnly(data);
        before = Snapshot(data);
        // Started as root the folder can still be written; the test then
        // proves that nothing tries.
        if (::geteuid() != 0) {
            QVERIFY(::access(data.c_str(), W_OK) != 0);
        }
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        frmCapacity::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        frmLiftDisplay::Unload();
        if (frmJobSpec::Exists()) frmJobSpec::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
        env.reset();
    }

    // Specify a Crane: the library, a telescopic and a lattice crane's
    // configuration (its index made for the first time), the chart picker
    // and the lift view with its capacity strip; the library kept at the end.
    void craneRoad() {
        for (const auto& [crane, boom, chart] : {std::tuple{"TC220", "132", "TC220_MAIN.bin"},
                                                 std::tuple{"LC150", "180", "LC150_MAIN.bin"}}) {
            test::CraneRoadChoice road;
            road.crane = crane, road.boom = boom, road.chart = chart;
            test::WalkCraneRoad(road);
            if (QTest::currentTestFailed()) return;
            QVERIFY(frmLiftDisplay::IsLoaded());
            frmLiftDisplay::Instance().LDmnuCurrentCapacityCurrent->trigger();
            QApplication::processEvents();
            QVERIFY(craneData().CraneList.size() > 1);
            // The index went to the user's cache.
            const std::string wzd = WizardFileName(craneChoice());
            QVERIFY(fs::exists(DataFolderCacheCopies(data) / wzd));
            frmCapacity::CloseIfShown();
            frmLiftDisplay::Unload();
            if (auto* p = frmSelectCharts::Loaded()) delete p;
            if (auto* c = frmCraneConfig::Loaded()) delete c;
        }
        // The preferences saved as at the program's end: the library too.
        save_defaults();
        QVERIFY(fs::exists(DataFolderUserCopies(data) / "config.grp"));
        QVERIFY(LoadCraneGroups().ok());
        QVERIFY(!craneLibraryModel().CraneLibrary.empty());
        VerifyUntouched();
    }

    // Specify a Job: the default crane type is made, changed and read back,
    // the search runs (its capacity summaries and chart index made), the
    // outrigger loads are looked up.
    void jobRoad() {
        frmMainMenu& menu = MainMenu();
        menu.show();
        menu.Command1->click();
        QApplication::processEvents();
        QVERIFY(frmJobSpec::Exists());
        QCOMPARE(CraneTypeDefault(), std::string("telescopic"));
        QVERIFY(fs::exists(DataFolderUserCopies(data) / "crane_type_default.txt"));
        frmJobSpec::Instance().SetCraneDefault("lattice");
        QCOMPARE(CraneTypeDefault(), std::string("lattice"));

        const SearchOutcome out = test::SearchSampleCrawlerLift(0);
        QVERIFY(!out.Rows.empty());
        const SummaryListing summaries = PrepareCapacitySummaries(data, data);
        QVERIFY(summaries.Problems.empty());
        QVERIFY(!summaries.Summaries.empty());
        (void)UpdateOutriggerLoads(
            SelectedCraneRecord(),
            GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
            PadLoadSettingsOf(prefs(), craneData(), app()));
        VerifyUntouched();
    }

    // The crane data folder's own upkeep: the chart index rebuilt, an
    // attached-jib file built, the outrigger-chart checks run.
    void dataUpkeep() {
        QVERIFY(RebuildChartIndexIn(data, true).ok());
        QVERIFY(fs::exists(DataFolderCacheCopies(data) / "master.lst"));
        BuildCraneList();
        QVERIFY(!ReadConfigChartList("LC150.cfg").empty());
        (void)BuildAttachedJibFile("LC150.cfg");
        QVERIFY(RunOrlCapacityCheck(SelectedCraneRecord(),
                                    PadLoadSettingsOf(prefs(), craneData(), app()))
                    .ok());
        VerifyUntouched();
    }
};

QTEST_MAIN(TestReadOnlyDataFolder)
#include "test_read_only_data_folder.moc"
