// Opening a project leaves the user's settings file as it was, byte for byte,
// even once the program writes its preferences back as its end does: the
// project's title block is the project's own, shown by the title-block
// editor, and becomes the user's default only through Save as Default.
#include "app/preferences.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_file_loader.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "geometry/crane_pose.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/qt_printer_port.h"
#include "print/ui/frmInfoBoxSetup.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/cranes_on_site.h"
#include "scene/print_page.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/fresh_start.h"

#include "sample_data.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltrano;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Crane i of the site made the sample crane c, on its first chart.
void Put(int i, const sample::SampleCrane& c, float x) {
    scene().CurrentCrane = static_cast<std::int16_t>(i);
    HandCurrentValuesTo(i);
    craneChoice().CurrentCraneFile = c.ConfigFileName;
    craneChoice().CurrentChartFile = c.Charts.front().FileName;
    QVERIFY(LoadCraneFile().ok());
    craneChoice().BoomLength = c.Charts.front().Chart.Rows.front().BoomLength;
    pose().CranePositionX = x;
    pose().BoomAngle = 60;
    StoreCraneState(i);
    SelectCrane(i);
}

} // namespace

class TestProjectOpenSettings : public QObject {
    Q_OBJECT
private slots:
    void openingAProjectLeavesTheSettingsFileAsItWas() {
        test::TestEnv env;
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        QtPrinterPort printer;
        test::FreshStart(env, printer);

        // A two-crane project with a title block of its own: two rows
        // swapped, more rows in use and a line of its own shown.
        QVERIFY(SetCraneCount(2).ok());
        Put(1, sample::LatticeCrawler126(), -60);
        Put(2, sample::TelescopicCarrier221(), 60);
        JobTitleBlock own{prefs().NumTitleblockItems + 4, prefs().TitleBlockItems};
        std::swap(own.Items[3].order, own.Items[4].order);
        own.Items[21] = {"1", "North yard lift", own.Items[21].order};
        scene().TitleBlock = own;
        const std::string bytes =
            WriteJobDocument(CaptureJobDocument(kProjectFile, true, JobPartsOf(liftProject()),
                                                ProgramJobFileSettings()))
                ->bytes;
        const std::string path = env.writeUserFile("yard.prj", bytes).string();

        // The program as the user's settings leave it, with a new job.
        scene().TitleBlock.reset();
        save_defaults();
        SaveSettingsNow();
        const QByteArray before = FileBytes(ini);
        QVERIFY(!before.isEmpty());
        const PreferencesState prefsBefore = prefs();

        jobFiles().JobFileKind = kProjectFile;
        std::string name = path;
        QVERIFY(DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
        QCOMPARE(liftProject().CraneCount(), std::size_t{2});
        QVERIFY(prefs().TitleBlockItems == prefsBefore.TitleBlockItems);
        QCOMPARE(prefs().NumTitleblockItems, prefsBefore.NumTitleblockItems);
        QVERIFY(scene().TitleBlock.has_value());
        QVERIFY(*scene().TitleBlock == own);
        QCOMPARE(FileBytes(ini), before);

        // The end of the program writes every preference back: still the same.
        save_defaults();
        SaveSettingsNow();
        QCOMPARE(FileBytes(ini), before);

        // The editor shows the project's own line; Save as Default makes the
        // project's title block the user's.
        {
            frmInfoBoxSetup editor;
            QVERIFY(!editor.lstInfo->findItems("North yard lift", Qt::MatchContains).isEmpty());
            editor.cmdSaveDefaults_Click();
        }
        QCOMPARE(prefs().TitleBlockItems[21].text, std::string("North yard lift"));
        QCOMPARE(AppRegistry().QueryValue(kDefaultsKey, "TitleBlock_21_2").ToText(),
                 std::string("North yard lift"));
        SetPrinterPort(nullptr);
        setSettingsStore(nullptr);
    }
};

QTEST_MAIN(TestProjectOpenSettings)
#include "test_project_open_settings.moc"
