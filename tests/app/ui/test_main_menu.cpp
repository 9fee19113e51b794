// A whole start on the offscreen platform: the start screen answered, the
// main menu shown with its caption, a language switch, the shipped languages
// re-captioning every open window with unique accelerators and captions that
// fit, the window-size items, the 12-hour disclaimer repeat and a
// command-line file on first activation.
#include "app/acceptance_log.h"
#include "app/preferences.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "app/ui/forms.h"
#include "app/ui/frmBrindleSplash.h"
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmKestrandSplash.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_startup_host.h"
#include "app/unattended_dialogs.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/outside_port.h"
#include "platform/qt/qsettings_store.h"
#include "print/ui/frmPrintPreview.h"
#include "print/unattended_print.h"
#include "project/lift_project.h"
#include "search/search_state.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/reg_api.h"
#include "settings/web_links.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/ui/caption_check.h"
#include "support/ui/print_pages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/program_version.h"
#include "util/text_concat.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <QWindow>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Runs `act` on the first modal window that comes up while the caller blocks
// in a modal loop.
void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

void ClickStartScreenButton(int index) {
    WhenModal([index](QWidget* w) {
        auto* button = w->findChild<QPushButton*>(QString("cmdProductInfo_%1").arg(index));
        QVERIFY(button);
        button->click();
    });
}

// A data folder the start-up accepts: it holds "user.inf" with the owner name.
struct StartFixture {
    test::TestEnv env;
    fs::path data = env.root() / "data";
    ScriptedPrintFontPort* fonts = nullptr;
    RecordingOutsidePort* outside = nullptr;
    int endedWith = -1;

    StartFixture() {
        fs::create_directories(data);
        UserInfFile inf;
        inf.nameCodes = EncodeOwnerName("ACME CRANES");
        if (!WriteUserInf(data / "user.inf", inf)) qFatal("user.inf not written");
        AppRegistry().SetKeyValue(kDefaultsKey, "Kestrand Pathname", data.string(), 1);
        auto port = std::make_unique<ScriptedPrintFontPort>();
        port->printerFont = FontSpec{"DejaVu Sans", 10, false, false};
        port->screenFonts = {"Sans", "DejaVu Sans"};
        fonts = port.get();
        setPrintFontPort(std::move(port));
        auto o = std::make_unique<RecordingOutsidePort>();
        outside = o.get();
        setOutsidePort(std::move(o));
        SetProcessEnder([this](int code) { endedWith = code; });
    }
    ~StartFixture() {
        // A window deleted takes the windows it owns with it: each is held by
        // a guarded pointer, never read once it has gone.
        std::vector<QPointer<QWidget>> previews;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmPrintPreview") previews.emplace_back(w);
        for (QPointer<QWidget>& w : previews)
            delete w.data();
        frmResults::Unload();
        if (frmDrawJobsite::IsLoaded()) frmDrawJobsite::Unload();
        if (frmJobSpec::Exists()) frmJobSpec::Unload();
        if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Unload();
        DestroyProgramWindows();
        forms().CurrentForm = nullptr;
        forms().CallerForm = nullptr;
        setPrintFontPort(nullptr);
        setOutsidePort(nullptr);
    }
    std::vector<std::string> StartupLog() { return env.readLines(env.userDir() / "startup.txt"); }
};

QString MenuTitle(const char* name) {
    auto* m = MainMenu().findChild<QMenu*>(name);
    return m ? m->title() : QString();
}

// The shipped language files, by UILanguage: line k + 1 holds slot k in quotes.
const char* const kShippedLanguageFiles[] = {"English", "French",  "German",
                                             "Spanish", "Italian", "BrazilianPortuguese"};

std::vector<QString> ShippedSlots(const char* language) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(fs::path(src ? src : ".") / "resources" / "Language" /
                     (std::string(language) + ".lng"));
    std::vector<QString> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.substr(1, line.size() - 2);
        lines.push_back(QString::fromStdString(line));
    }
    return lines;
}

// A search of the sample crawler for a lift it can make, shown in the
// results window with its first row picked.
void ShowSampleSearchResults() {
    BuildCraneList();
    RebuildCraneIndex(craneData());
    test::SearchSampleCrawlerLift();
    QVERIFY2(!searchState().Results.Rows.empty(), "the sample crawler makes the lift");
    QVERIFY(frmResults::Show());
    frmResults::Loaded()->PickRow(0);
}

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// The shipped language folder in the test's program folder, with the main
// menu, the lift view, the job specification, the results window, the
// job-site editor and the print preview with its confirmation open on a
// sample crane.
void StartWithShippedLanguages(StartFixture& f, QtStartupHost& host) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    QVERIFY(src);
    fs::create_directories(f.env.programDir() / "Language");
    for (const auto& e : fs::directory_iterator(fs::path(src) / "resources" / "Language"))
        fs::copy_file(e.path(), f.env.programDir() / "Language" / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    ClickStartScreenButton(0);
    QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
    MakeSampleCraneCurrent(f.env);
    if (QTest::currentTestFailed()) return;
    QVERIFY(frmLiftDisplay::ShowAll());
    frmJobSpec::Instance().show();
    ShowSampleSearchResults();
    if (QTest::currentTestFailed()) return;
    QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
    // The preview drawn as its activation draws it; the confirmation shown
    // beside it.
    auto* preview = new frmPrintPreview(&frmLiftDisplay::Instance());
    preview->DrawPrintPreview();
    (new frmPrintOK(preview))->show();
    QApplication::processEvents();
}

std::vector<QWidget*> OpenWindows() {
    return {&MainMenu(),           &frmLiftDisplay::Instance(), &frmJobSpec::Instance(),
            frmResults::Loaded(),  frmDrawJobsite::Instance(),  TopLevel("frmPrintPreview"),
            TopLevel("frmPrintOK")};
}

// A menu's name, or for an unnamed one its place among the window's menus.
QString WindowMenuName(const QWidget* window, const QMenu* menu) {
    QString name = menu->objectName();
    if (name.isEmpty())
        name = "menu" + QString::number(window->findChildren<QMenu*>().indexOf(menu));
    return window->objectName() + "/" + name;
}

// Each menu's repeated accelerator letters (case-folded), by window and menu;
// `texts` gets the captions that use each letter.
QMap<QString, QSet<QChar>> RepeatedAccelerators(QMap<QString, QStringList>& texts) {
    QMap<QString, QSet<QChar>> repeats;
    for (QWidget* w : OpenWindows())
        for (QMenu* menu : w->findChildren<QMenu*>()) {
            QSet<QChar> seen;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                const QString t = QString(a->text()).replace("&&", "");
                const qsizetype at = t.indexOf('&');
                if (at < 0 || at + 1 >= t.size()) continue;
                const QChar letter = t[at + 1].toCaseFolded();
                if (seen.contains(letter)) repeats[WindowMenuName(w, menu)].insert(letter);
                seen.insert(letter);
                texts[WindowMenuName(w, menu) + " &" + letter] << a->text();
            }
        }
    return repeats;
}

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void acceptedDisclaimerShowsTheMainMenu() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QVERIFY(MainMenu().isVisible());
        QCOMPARE(forms().CurrentForm, static_cast<QWidget*>(&MainMenu()));
        QCOMPARE(MainMenu().windowTitle(), QString("Main Menu: ACME CRANES"));
        QCOMPARE(KestrandSplash().answer, 6);

        auto lines = f.env.readLines(AcceptanceLogPath());
        QCOMPARE(lines.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(lines[0]).contains(
            QString::fromStdString(" accepted the Kestrand Veltrano version " +
                                   ProgramVersionText() + " disclaimer on ")));

        // The start-up steps, each logged before it runs, in order.
        const char* steps[] = {"frmMainMenu_startup...",   "GetOperatingSystem...",
                               "global_initialize...",     "load_defaults...",
                               "GetOutriggerDirectory...", "OptimizeNumber...",
                               "Check window sizes...",    "Check language preferences...",
                               "LoadTranslationFiles...",  "TranslateCaptions...",
                               "read_user_info..."};
        auto log = f.StartupLog();
        std::size_t at = 0;
        for (const char* step : steps) {
            auto it = std::find(log.begin() + static_cast<long>(at), log.end(), step);
            QVERIFY2(it != log.end(), step);
            at = static_cast<std::size_t>(it - log.begin()) + 1;
        }
        QCOMPARE(MainMenu().Command1->text(), QString::fromStdString(UIText(198)));
        QCOMPARE(MenuTitle("MMmnuFile"), QString("&File"));
    }

    void declinedDisclaimerEndsTheProgram() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(1);
        QCOMPARE(StartProgram(host, ""), StartOutcome::EndNow);
        QVERIFY(!MainMenu().isVisible());
        QCOMPARE(KestrandSplash().answer, 7);
        QVERIFY(!fs::exists(AcceptanceLogPath()));
    }

    void acceptanceThatCannotBeLoggedStillStands() {
        StartFixture f;
        // A folder where the log file should be: it cannot be opened for append.
        fs::create_directories(AcceptanceLogPath());
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QVERIFY(MainMenu().isVisible());
        bool told = false;
        for (const auto& s : f.env.dialogs().shown)
            told |= s.prompt.find("QRDX Accept.log") != std::string::npos;
        QVERIFY(told);
    }

    void languageSwitchRecaptionsTheMainMenu() {
        StartFixture f;
        // A German language file: line k + 1 fills slot k; blank texts keep theirs.
        std::string lng = "1723\r\n";
        for (int slot = 1; slot <= 1723; ++slot) {
            std::string text = slot == 17    ? "&Datei"
                               : slot == 188 ? "Hauptmen\xc3\xbc: "
                               : slot == 198 ? "Auftrag festlegen"
                               : slot == 265 ? "\xc3\x9c"
                                               "ber Kestrand Veltrano"
                                             : "";
            lng += "\"" + text + "\"\r\n";
        }
        f.env.writeProgramFile("Language/German.lng", lng);
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        // The About box open meanwhile follows the switch too.
        QPointer<frmHelpAbout> about = ShowHelpAbout(&m);
        m.MMmnuLanguage_Click(2);
        QCOMPARE(texts().UILanguage, 2);
        QCOMPARE(about->windowTitle(), QString::fromUtf8("\xc3\x9c"
                                                         "ber Kestrand Veltrano"));
        QCOMPARE(m.windowTitle(), QString::fromUtf8("Hauptmen\xc3\xbc: ACME CRANES"));
        QCOMPARE(MenuTitle("MMmnuFile"), QString("&Datei"));
        QCOMPARE(m.Command1->text(), QString("Auftrag festlegen"));
        QVERIFY(m.MMmnuLanguageItems[2]->isChecked());
        QVERIFY(!m.MMmnuLanguageItems[0]->isChecked());
        QCOMPARE(AppRegistry().QueryValue(kDefaultsKey, "UseCustomLanguage").ToInt32().value_or(-1),
                 0);
        m.MMmnuLanguage_Click(0);
        QCOMPARE(MenuTitle("MMmnuFile"), QString("&File"));
        QCOMPARE(m.windowTitle(), QString("Main Menu: ACME CRANES"));
        QCOMPARE(about->windowTitle(), QString("About Kestrand Veltrano"));
        about->close();
    }

    void everyOpenWindowFollowsEachShippedLanguage() {
        StartFixture f;
        QtStartupHost host;
        StartWithShippedLanguages(f, host);
        if (QTest::currentTestFailed()) return;
        frmMainMenu& m = MainMenu();
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        frmJobSpec& job = frmJobSpec::Instance();
        frmResults& results = *frmResults::Loaded();
        frmDrawJobsite& editor = *frmDrawJobsite::Instance();
        auto& ok = *qobject_cast<frmPrintOK*>(TopLevel("frmPrintOK"));
        for (QWidget* w : OpenWindows())
            QVERIFY(w);
        const QString owner = QString::fromStdString(prefs().OwnerName);
        // The editor's title is its own, in the program's texts.
        const ProgramTextId editorTitle = view().ViewMode == kElevationView
                                              ? ProgramTextId::EditorTitleElevation
                                              : ProgramTextId::EditorTitlePlan;
        for (int language : {1, 2, 3, 4, 5, 0}) {
            const char* name = kShippedLanguageFiles[language];
            const std::vector<QString> lines = ShippedSlots(name);
            QCOMPARE(int(lines.size()), 1724);
            auto slot = [&](int k) { return lines[static_cast<std::size_t>(k)]; };
            m.MMmnuLanguage_Click(language);
            QCOMPARE(texts().UILanguage, language);
            // A few captions of each open window against the file's own texts.
            const std::pair<QString, QString> shown[] = {
                {m.windowTitle(), slot(188) + owner},
                {MenuTitle("MMmnuFile"), slot(17)},
                {m.Command1->text(), slot(198)},
                {m.MMmnuLanguage->title(), slot(51)},
                {lift.cmdCheckCollision->text(), slot(1158)},
                {lift.cmdView3D->text(), slot(1679)},
                {lift.Label5->text(), slot(325)},
                {job.windowTitle(), slot(385) + owner},
                {job.Command1->text(), slot(413)},
                {job.Label6->text(), slot(411)},
                {job.optCraneType[0]->text(), slot(155)},
                {job.JSmnuFile->title(), slot(17)},
                {results.windowTitle(), slot(447) + owner},
                {results.Command1->text(), slot(165)},
                {results.Command2->text(), slot(456)},
                {results.Label6->text(), slot(455)},
                {results.RmnuGoto->title(), slot(34)},
                {editor.windowTitle(),
                 QString::fromStdString(ProgramText(editorTitle, language)) + owner},
                {editor.Label5->text(), slot(512)},
                {editor.Label6->text(), slot(326)},
                {editor.findChild<QMenu*>("DJmnuEdit")->title(), slot(41)},
                {ok.Label1->text(), slot(560)},
                {ok.cmdPrintSetup->text(), slot(1220)}};
            for (const auto& [got, want] : shown) {
                QVERIFY2(!want.trimmed().isEmpty(), name);
                QVERIFY2(got == want,
                         qPrintable(QString("%1: \"%2\" is not \"%3\"").arg(name, got, want)));
            }
            // No menu of an open window is left without a caption.
            for (QWidget* w : OpenWindows())
                for (QMenu* menu : w->findChildren<QMenu*>()) {
                    QVERIFY2(!menu->title().trimmed().isEmpty() || menu->objectName().isEmpty(),
                             qPrintable(QString(name) + ": " + WindowMenuName(w, menu)));
                }
        }
        QCOMPARE(m.Command1->text(), QString::fromStdString(UIText(198)));
        QCOMPARE(job.Command1->text(), QString::fromStdString(UIText(413)));
    }

    void menuAcceleratorsStayUniqueInEveryShippedLanguage() {
        StartFixture f;
        QtStartupHost host;
        StartWithShippedLanguages(f, host);
        if (QTest::currentTestFailed()) return;
        // A letter English repeats in a menu is that menu's own choice.
        QMap<QString, QStringList> captions;
        const QMap<QString, QSet<QChar>> english = RepeatedAccelerators(captions);
        QStringList broken;
        for (int language = 1; language < 6; ++language) {
            MainMenu().MMmnuLanguage_Click(language);
            captions.clear();
            const QMap<QString, QSet<QChar>> repeats = RepeatedAccelerators(captions);
            for (auto it = repeats.begin(); it != repeats.end(); ++it)
                for (QChar letter : it.value())
                    if (!english.value(it.key()).contains(letter))
                        broken << QString("%1 %2: %3")
                                      .arg(kShippedLanguageFiles[language], it.key(),
                                           captions.value(it.key() + " &" + letter).join(" | "));
        }
        MainMenu().MMmnuLanguage_Click(0);
        for (const QString& b : broken)
            qInfo().noquote() << b;
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join("\n")));
    }

    void germanAndFrenchCaptionsFitTheirControlsOnALaptopScreen() {
        StartFixture f;
        QtStartupHost host;
        StartWithShippedLanguages(f, host);
        if (QTest::currentTestFailed()) return;
        QStringList cut;
        for (int language : {lang::German, lang::French}) {
            MainMenu().MMmnuLanguage_Click(language);
            // The main windows take the screen; the dialogs keep their size.
            for (QWidget* w : OpenWindows())
                if (qobject_cast<QMainWindow*>(w)) w->resize(1366, 768);
            QApplication::processEvents();
            for (const QString& c : test::CaptionsThatDoNotFit(OpenWindows()))
                cut << QString(kShippedLanguageFiles[language]) + " " + c;
            // The lift wizard's steps take their captions as they open.
            for (WizardWindow id :
                 {WizardWindow::Step1, WizardWindow::Step2, WizardWindow::Step3,
                  WizardWindow::Step3b, WizardWindow::Step4, WizardWindow::Step4b,
                  WizardWindow::Step5, WizardWindow::Step6, WizardWindow::Step7,
                  WizardWindow::Step8, WizardWindow::Step9, WizardWindow::Step10}) {
                QDialog* step = OpenLiftWizardStep(id, &frmJobSpec::Instance());
                QVERIFY2(step, WizardWindowName(id));
                step->show();
                QApplication::processEvents();
                for (const QString& c : test::CaptionsThatDoNotFit({step}))
                    cut << QString(kShippedLanguageFiles[language]) + " " + c;
                step->close();
                QApplication::processEvents();
            }
        }
        MainMenu().MMmnuLanguage_Click(0);
        for (const QString& c : cut)
            qInfo().noquote() << c;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    void windowSizeItemsFollowTheScreen() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        const int w = QGuiApplication::primaryScreen()->geometry().width();
        WindowSizeMenu want = WindowSizeMenuFor(w);
        QCOMPARE(m.MMmnuWindowSize->menuAction()->isEnabled(), want.enabled);
        QCOMPARE(m.MMmnuWindowSize800_600->isVisible(), want.show800);
        QCOMPARE(m.MMmnuWindowSize1024_768->isVisible(), want.show1024);
        QCOMPARE(m.MMmnuWindowSize640_480->isVisible(), true);

        // After 640 x 480 that item is disabled when the Options menu opens;
        // after Full Screen, Full Screen is.
        m.ChooseWindowSize(640, 480);
        m.MMmnuOptions_Click();
        QVERIFY(!m.MMmnuWindowSize640_480->isEnabled());
        QVERIFY(m.MMmnuWindowSize800_600->isEnabled() ||
                !want.show800); // hidden items are disabled too
        QCOMPARE(app().MainWindowWidth, 640 * app().TwipsPerPixelX);
        QCOMPARE(m.width(), 640);
        m.MMmnuWindowSizeFullScreen_Click();
        m.MMmnuOptions_Click();
        QVERIFY(!m.MMmnuWindowSizeFullScreen->isEnabled());
        QVERIFY(m.MMmnuWindowSize640_480->isEnabled());
    }

    void windowSizeMenuTable() {
        struct Case {
            int w;
            bool enabled, show800, show1024;
        };
        const Case cases[] = {{640, false, true, true},
                              {800, true, false, false},
                              {1024, true, true, false},
                              {1280, true, true, true},
                              {900, true, true, false}};
        for (const auto& c : cases) {
            WindowSizeMenu m = WindowSizeMenuFor(c.w);
            QCOMPARE(m.enabled, c.enabled);
            QCOMPARE(m.change, c.w != 640);
            if (!m.change) continue;
            QCOMPARE(m.show800, c.show800);
            QCOMPARE(m.show1024, c.show1024);
            QVERIFY(m.show640 && m.showFullScreen);
        }
    }

    // Options > Default Directory shows exactly while Ctrl is held, on the
    // first visit as on every later one, however the menu is opened.
    void ctrlShowsTheDefaultDirectoryItem() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        auto visit = [&m] {
            emit m.MMmnuOptions->aboutToShow();
            return m.MMmnuDefaultDir->isVisible();
        };
        QVERIFY(!visit()); // the first visit, no key pressed yet
        QWindow* window = m.windowHandle();
        QVERIFY(window);
        QTest::keyPress(window, Qt::Key_A);
        QVERIFY(!visit());
        QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(m.MMmnuDefaultDir->isVisible());
        QVERIFY(visit());
        // Released while the menu was open: the menu, not the main menu,
        // saw it, so the main menu's flag is still set. The next visit does
        // not show the item.
        QTest::keyRelease(window, Qt::Key_Control);
        m.CtrlHeld = true;
        QVERIFY(!visit());
        QVERIFY(!visit());
    }

    void disclaimerRepeatsAfterTwelveHours() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        using namespace std::chrono;
        steady_clock::time_point now{};
        m.disclaimerRepeat.SetClock([&] { return now; });
        now += minutes(720);
        m.Timer1_Timer();
        QVERIFY(!BrindleSplash().isVisible());
        QCOMPARE(f.endedWith, -1);
        // The 721st minute: the repeated start screen; agreeing goes on.
        now += minutes(1);
        ClickStartScreenButton(0);
        m.Timer1_Timer();
        QCOMPARE(BrindleSplash().answer, 6);
        QCOMPARE(f.endedWith, -1);
        QCOMPARE(m.disclaimerRepeat.DisclaimerTicks, 0);
        auto lines = f.env.readLines(AcceptanceLogPath());
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY(QString::fromStdString(lines[1]).contains(QString::fromStdString(
            " accepted the QRDX version " + ProgramVersionText() + " disclaimer")));
        // Twelve hours later, declining ends the program.
        now += minutes(721);
        ClickStartScreenButton(1);
        m.Timer1_Timer();
        QCOMPARE(BrindleSplash().answer, 7);
        QCOMPARE(f.endedWith, 0);
    }

    // Until the disclaimer is answered nothing but the start screen answers:
    // the main menu's menus, their mnemonics and its buttons are held, at
    // the first start and at the repeat twelve hours on.
    void nothingButTheStartScreenAnswersUntilTheDisclaimerIsAccepted() {
        StartFixture f;
        QtStartupHost host;
        bool firstHeld = false;
        WhenModal([&](QWidget* screen) {
            firstHeld = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != screen && !screen->isAncestorOf(w) && w->isEnabled()) {
                    firstHeld = false;
                    qWarning("not held: %s", qPrintable(w->objectName()));
                }
            screen->findChild<QPushButton*>("cmdProductInfo_0")->click();
        });
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QVERIFY(firstHeld);
        frmMainMenu& m = MainMenu();
        QVERIFY(m.isEnabled());
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));

        using namespace std::chrono;
        steady_clock::time_point now{};
        m.disclaimerRepeat.SetClock([&] { return now; });
        now += minutes(721);
        // What answered while the screen was up; the screen is answered
        // whatever the checks find.
        bool tried = false;
        QStringList answered;
        WhenModal([&](QWidget* screen) {
            tried = true;
            if (m.isEnabled()) answered << "the main menu";
            // The Goto menu by its mnemonic and by a click on its title.
            QTest::keyClick(&m, Qt::Key_G, Qt::AltModifier);
            QApplication::processEvents();
            if (QApplication::activePopupWidget()) answered << "Alt+G";
            if (auto* popup = QApplication::activePopupWidget()) popup->close();
            QMenuBar* bar = m.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(m.MMmnuGoto->menuAction()).center());
            QApplication::processEvents();
            if (QApplication::activePopupWidget()) answered << "a click on Goto";
            if (auto* popup = QApplication::activePopupWidget()) popup->close();
            m.Command3->click(); // the crane selection's button
            QApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmCraneSpec" && w->isVisible())
                    answered << "the crane selection";
            screen->findChild<QPushButton*>("cmdProductInfo_0")->click();
        });
        m.Timer1_Timer();
        QVERIFY(tried);
        QVERIFY2(answered.isEmpty(), qPrintable(answered.join(", ")));
        QCOMPARE(BrindleSplash().answer, 6);
        QVERIFY(m.isEnabled());
        QVERIFY(m.Command3->isEnabled());
    }

    void commandLineFileIsOpenedOnFirstActivation() {
        StartFixture f;
        fs::path job = f.env.writeFile(f.env.root() / "jobs with blanks" / "site one.job", "x");
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, veltrano::Concat({"\"", job.string(), "\""})),
                 StartOutcome::RunEventLoop);
        QVERIFY(app().OpenJobAtStart);
        MainMenu().Form_Activate();
        QVERIFY(!app().OpenJobAtStart);
        bool namedTheFile = false, fileDialog = false;
        for (const auto& s : f.env.dialogs().shown) {
            namedTheFile |= s.prompt.find(job.string()) != std::string::npos;
            fileDialog |= s.kind == "open";
        }
        QVERIFY2(namedTheFile, "the command-line file is the one loaded");
        QVERIFY2(!fileDialog, "no file dialog for a command-line file");
        QVERIFY(MainMenu().isVisible()); // no window to hand over to yet
    }

    void unattendedPrintShowsNoStartScreen() {
        StartFixture f;
        fs::path prj = f.env.writeFile(f.env.root() / "p.prj", "x");
        QtStartupHost host;
        // The run prints and ends from the start-up: this file is no
        // project, so it ends with status 2 and no window is left waiting.
        QCOMPARE(StartProgram(host, "/pt Office_Printer.pdf** " + prj.string()),
                 StartOutcome::EndNow);
        QCOMPARE(app().PrintToPrinter, std::string("Office_Printer.pdf"));
        QCOMPARE(app().UnattendedExitStatus, unattended::FileUnreadable);
        QVERIFY(!fs::exists(AcceptanceLogPath()));
    }

    void menuCommandsTellWhatTheyCannotDo() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        auto& shown = f.env.dialogs().shown;

        // Help without a help file says which file is missing.
        shown.clear();
        m.MMmnuHelpContents->trigger();
        QCOMPARE(shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(shown[0].prompt).contains("qrdx.hlp"));
        QVERIFY(f.outside->requests.empty());
        f.env.writeProgramFile("qrdx.hlp", "help");
        m.MMmnuHelpOnLine->trigger();
        QCOMPARE(f.outside->requests.size(), std::size_t(1));
        QCOMPARE(f.outside->requests[0].kind, std::string("file"));

        // Specify A Crane opens the crane library in the main menu's place.
        shown.clear();
        m.Command3->click();
        QVERIFY(forms().CurrentForm);
        QCOMPARE(forms().CurrentForm->objectName(), QString("frmCraneSpec"));
        QVERIFY(forms().CurrentForm->isVisible());
        QVERIFY(!m.isVisible());
        forms().CurrentForm->close(); // its close box brings the main menu back
        QVERIFY(m.isVisible());

        // A project folder outside both known folders is the custom one, named.
        prefs().ProjectDir = (f.env.root() / "elsewhere").string();
        m.MMmnuOptions_Click();
        QVERIFY(m.MMmnuProjectDirCUSTOM->isChecked());
        QVERIFY(!m.MMmnuProjectDirAPP->isChecked());
        QVERIFY(m.MMmnuProjectDirCUSTOM->text().endsWith(
            " (\"" + QString::fromStdString(prefs().ProjectDir) + "\")"));

        // How to Reinstall: the command and where the settings are kept are
        // said, and the program goes on.
        shown.clear();
        f.env.dialogs().answerButton(mb::OK);
        m.MMmnuReinstallDLLs->trigger();
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].title, std::string("Kestrand Veltrano"));
        QVERIFY(shown[0].prompt.find("sudo apt install --reinstall veltrano4 veltrano4-data") !=
                std::string::npos);
        QVERIFY(shown[0].prompt.find("~/.config/Veltrano/Veltrano4.ini") != std::string::npos);
        QCOMPARE(f.endedWith, -1);
    }

    void closingTheWindowGoesThroughExit() {
        StartFixture f;
        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        MainMenu().close();
        QCOMPARE(f.endedWith, 0);
        QVERIFY(MainMenu().isVisible()); // the close itself was cancelled
    }

    void screenshots() {
        StartFixture f;
        AppRegistry().SetKeyValue(kLinksKey, "Web Host", std::string("www.kestrandveltrano.com"),
                                  1);
        AppRegistry().SetKeyValue(kLinksKey, "Support Email",
                                  std::string("support@kestrandveltrano.com"), 1);
        f.env.writeProgramFile("release_notes.txt",
                               "Kestrand Veltrano 4.4 (r2)\n\n- Start screens and main menu on "
                               "Linux desktops.\n- Printout fonts from the installed fonts.\n");
        fs::path out = test::ScreensDir() / "app";
        fs::create_directories(out);
        QtStartupHost host;
        WhenModal([out](QWidget* w) {
            w->grab().save(QString::fromStdString((out / "start_screen.png").string()));
            w->findChild<QPushButton*>("cmdProductInfo_0")->click();
        });
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        frmMainMenu& m = MainMenu();
        m.ChooseWindowSize(800, 600);
        QApplication::processEvents();
        QVERIFY(m.grab().save(QString::fromStdString((out / "main_menu.png").string())));
        frmHelpAbout* about = ShowHelpAbout(&m);
        QApplication::processEvents();
        // The build's version, the licence by name and where its text is.
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(),
                 frmHelpAbout::VersionText(ProgramVersionText()));
        // The notice breaks into lines at the window's width.
        const QString notice = about->findChild<QLabel*>("lblCopyright")->text().replace('\n', ' ');
        QVERIFY2(notice.contains("GPL-3.0-or-later") && notice.contains("licence text: "),
                 qPrintable(notice));
        QVERIFY(!notice.contains("All rights reserved"));
        QVERIFY(about->findChild<QLabel*>("lblCopyright")->geometry().bottom() <
                about->findChild<QFrame*>("Line2")->geometry().top());
        QVERIFY(about->grab().save(QString::fromStdString((out / "about_box.png").string())));
        about->close();
        WhenModal([out](QWidget* w) {
            w->grab().save(QString::fromStdString((out / "repeated_start_screen.png").string()));
            w->findChild<QPushButton*>("cmdProductInfo_0")->click();
        });
        BrindleSplash().ShowModal();
    }

    // The settings file is written once for a run of changes, not once per
    // value: a whole first start and a switch to metric units store hundreds
    // of values and write the file a handful of times, and a reopen reads
    // every value back.
    void aStartAndAUnitsSwitchWriteTheSettingsFileAHandfulOfTimes() {
        StartFixture f;
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        auto owned = std::make_unique<QSettingsStore>(ini);
        QSettingsStore* store = owned.get();
        setSettingsStore(std::move(owned));
        AppRegistry().SetKeyValue(kDefaultsKey, "Kestrand Pathname", f.data.string(), 1);
        store->Sync();
        const long long valuesBefore = store->ValuesWritten();
        const long long writesBefore = store->FileWrites();

        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QCoreApplication::processEvents();
        const long long startValues = store->ValuesWritten() - valuesBefore;
        const long long startWrites = store->FileWrites() - writesBefore;
        qInfo("start: %lld values stored, %lld file writes", startValues, startWrites);
        QVERIFY(startValues >= 100);
        QVERIFY(startWrites >= 1);
        QVERIFY(startWrites <= 3);

        QVERIFY(MainMenu().MMmnuMetric);
        MainMenu().MMmnuMetric->trigger();
        QCoreApplication::processEvents();
        const long long switchValues = store->ValuesWritten() - valuesBefore - startValues;
        const long long switchWrites = store->FileWrites() - writesBefore - startWrites;
        qInfo("units switch: %lld values stored, %lld file writes", switchValues, switchWrites);
        QVERIFY(switchValues >= 10);
        QVERIFY(switchWrites >= 1);
        QVERIFY(switchWrites <= 2);

        // Nothing waits in memory: another reader of the file sees it all.
        QSettingsStore reopened(ini);
        QCOMPARE(reopened.ValueNames(Hive::CurrentUser, kDefaultsKey).size(),
                 store->ValueNames(Hive::CurrentUser, kDefaultsKey).size());
        QCOMPARE(reopened.Read(Hive::CurrentUser, kDefaultsKey, "Kestrand Pathname"),
                 store->Read(Hive::CurrentUser, kDefaultsKey, "Kestrand Pathname"));
        setSettingsStore(nullptr);
    }

    // A second start reads the file the first one left, as the next run of
    // the program does, and writes back much of what it read: hundreds of
    // values again, and still a handful of file writes.
    void aSecondStartWritesTheSettingsFileAHandfulOfTimes() {
        StartFixture f;
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        AppRegistry().SetKeyValue(kDefaultsKey, "Kestrand Pathname", f.data.string(), 1);
        {
            QtStartupHost host;
            ClickStartScreenButton(0);
            QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
            QCoreApplication::processEvents();
        }
        DestroyProgramWindows();
        forms().CurrentForm = nullptr;
        // The first start's store closes (and writes what it holds) here.
        auto owned = std::make_unique<QSettingsStore>(ini);
        QSettingsStore* store = owned.get();
        setSettingsStore(std::move(owned));
        QVERIFY(store->KeyExists(Hive::CurrentUser, kDefaultsKey));

        QtStartupHost host;
        ClickStartScreenButton(0);
        QCOMPARE(StartProgram(host, ""), StartOutcome::RunEventLoop);
        QCoreApplication::processEvents();
        const long long values = store->ValuesWritten();
        const long long writes = store->FileWrites();
        qInfo("second start: %lld values stored, %lld file writes", values, writes);
        QVERIFY(values >= 100);
        QVERIFY(writes >= 1);
        QVERIFY(writes <= 3);
        QCOMPARE(QSettingsStore(ini).Read(Hive::CurrentUser, kDefaultsKey, "Kestrand Pathname"),
                 store->Read(Hive::CurrentUser, kDefaultsKey, "Kestrand Pathname"));
        setSettingsStore(nullptr);
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
