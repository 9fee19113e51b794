// The update runner's window: its texts by language, the three-second wait,
// and a run that ends in a message while the window stays live.
#include "runner/ui/frmNewvanes.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "update/update_files.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <string>

using namespace veltrano;

namespace {

// A run on a data folder without the list of files to install.
struct FailedRun {
    bool failed = false; // it ended, as a failure, with a message
    std::string shown;   // the message
    std::string frame;   // the window's own words that open it
};

FailedRun RunWithoutAList(test::TestEnv& env) {
    FailedRun run;
    AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Kestrand Pathname",
                              (env.root() / "data").string(), 1);
    std::filesystem::create_directories(env.root() / "data");
    if (!EnsureDownloadsDir().ok()) return run;
    frmNewvanes w;
    w.Form_Load();
    w.Timer1->stop();
    QSignalSpy ended(&w, &frmNewvanes::runEnded);
    w.Timer1_Timer();
    if (!ended.wait(5000) && ended.count() != 1) return run;
    if (w.outcome.kind != RunOutcome::Failed || env.dialogs().shown.empty()) return run;
    run.failed = true;
    run.shown = env.dialogs().shown.front().prompt;
    run.frame = w.texts.UpdateErrorText;
    return run;
}

} // namespace

class TestNewvanes : public QObject {
    Q_OBJECT
private slots:
    void captionsFollowTheLanguage() {
        const std::pair<int, const char*> cases[] = {{0, "QRDX Update"},
                                                     {1, "Actualisation QRDX"},
                                                     {2, "QRDX-Aktualisierung"},
                                                     {3, "Actualización QRDX"},
                                                     {5, "QRDX Update"}};
        for (const auto& [language, title] : cases) {
            test::TestEnv env;
            AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Language Preference",
                                      std::int32_t{language}, 4);
            frmNewvanes w;
            w.Form_Load();
            QCOMPARE(w.windowTitle(), QString::fromUtf8(title));
            QCOMPARE(w.Label1->text().toStdString(), w.texts.UpdateWaitText);
            QVERIFY(w.width() >= w.Label1->width() + 20);
            QCOMPARE(w.Timer1->interval(), 3000);
            QVERIFY(w.Timer1->isActive());
        }
    }

    void aRunEndsInItsMessage() {
        test::TestEnv env;
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Kestrand Pathname",
                                  (env.root() / "data").string(), 1);
        std::filesystem::create_directories(env.root() / "data");
        auto downloads = EnsureDownloadsDir();
        QVERIFY(downloads.ok());
        env.writeFile(downloads.value() / kExeListFile, "");
        frmNewvanes w;
        w.Form_Load();
        w.show();
        w.Timer1->stop();
        QSignalSpy ended(&w, &frmNewvanes::runEnded);
        w.Timer1_Timer();
        QVERIFY(ended.wait(5000) || ended.count() == 1);
        QCOMPARE(w.outcome.kind, RunOutcome::NoUpdate);
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
        QCOMPARE(env.dialogs().shown[0].prompt, std::string("No update to execute!"));
        QCOMPARE(env.dialogs().shown[0].title, std::string("QRDX Update"));
        QVERIFY(std::filesystem::exists(downloads.value() / "exe_list.bak"));
    }

    // A run that fails names the support phone number set up, and none
    // when none is: the sentence that would name it is left out.
    void aMissingListIsAnErrorThatNamesThePhoneSetUp() {
        struct Case {
            const char* phone; // nullptr: not set
            const char* says;  // what follows the first sentence
        };
        const Case cases[] = {{nullptr, ""},
                              {"+44 20 7946 0321 x12",
                               "  Please call Veltrano customer support at +44 20 7946 0321 "
                               "x12 if your program did not update correctly."}};
        for (const Case& c : cases) {
            test::TestEnv env;
            if (c.phone)
                AppRegistry().SetKeyValue("Software\\Veltrano\\Links", "Support Phone",
                                          std::string(c.phone), 1);
            const FailedRun run = RunWithoutAList(env);
            QVERIFY(run.failed);
            const std::string& shown = run.shown;
            const std::string first = "An error occurred while updating QRDX.";
            QVERIFY2(shown.rfind(first, 0) == 0, shown.c_str());
            QVERIFY2(shown.find("555-0197") == std::string::npos, shown.c_str());
            QVERIFY2(shown.find(std::string(first) + c.says) == 0, shown.c_str());
            QVERIFY(QString::fromStdString(shown).contains("exe_list.txt"));
        }
    }

    // What went wrong is told in the runner's own language, the frame and
    // the reason alike; a language the runner does not speak gets English.
    void aFailedRunSaysWhyInTheRunnersLanguage() {
        const std::pair<int, const char*> cases[] = {
            {2, "„exe_list.txt“ kann im Ordner Downloads nicht geöffnet werden: "},
            {1, "« exe_list.txt » ne peut pas être ouvert dans le dossier Downloads : "},
            {4, "\"exe_list.txt\" cannot be opened in the Downloads folder: "}};
        for (const auto& [language, says] : cases) {
            test::TestEnv env;
            AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Language Preference",
                                      std::int32_t{language}, 4);
            const FailedRun run = RunWithoutAList(env);
            QVERIFY(run.failed);
            const std::string& shown = run.shown;
            QVERIFY2(shown.rfind(run.frame, 0) == 0, shown.c_str());
            QVERIFY2(shown.find(says) != std::string::npos, shown.c_str());
        }
    }
};

QTEST_MAIN(TestNewvanes)
#include "test_newvanes.moc"
