// Help inside the program, on a computer without a web browser: Help >
// Contents, each window's own Help item and F1 in the windows of the roads
// show the page of that window in the help window, with its pictures;
// links, Back and Forward, Contents and the search work there; nothing is
// handed to an outside program until the user asks for the web browser. In
// another language the page of that language is shown where the guide has
// it, else the English one with a note.
#include "app/help_files.h"
#include "app/ui/forms.h"
#include "app/ui/frmHelpViewer.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmSelectCharts.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "platform/qt/qt_outside_port.h"
#include "search/ui/frmLimitCranes.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/layout_check.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// The window each page is written for: the hand-made table of the guide.
struct Expected {
    const char* window;
    const char* page;
};
constexpr Expected kPages[] = {
    {"frmMainMenu", "main-menu.html"},
    {"frmJobSpec", "job-specification.html"},
    {"frmLimitCranes", "search-filter.html"},
    {"frmCraneSpec", "crane-library.html"},
    {"frmCraneConfig", "crane-configuration.html"},
    {"frmTowerConfig", "tower-cranes.html"},
    {"frmSelectCharts", "chart-selection.html"},
    {"frmLiftDisplay", "lift-view.html"},
};

QString PageOf(const QString& window) {
    for (const Expected& e : kPages)
        if (window == e.window) return e.page;
    return {};
}

frmHelpViewer* Viewer() {
    return frmHelpViewer::Made();
}

// The pictures of the page shown, each loaded.
int PicturesShown(QTextBrowser* page) {
    int pictures = 0;
    for (QTextBlock b = page->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl url = page->source().resolved(QUrl(f.toImageFormat().name()));
            const QVariant picture = page->document()->resource(QTextDocument::ImageResource, url);
            if (picture.isNull() || qvariant_cast<QImage>(picture).isNull()) return -1;
            ++pictures;
        }
    return pictures;
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    RecordingOutsidePort* port = nullptr;
    QByteArray path;
    QTemporaryDir noPrograms;

    // The guide as it is installed beside the program.
    static void CopyGuide(const fs::path& to) {
        const fs::path built = QCoreApplication::applicationDirPath().toStdString();
        fs::copy(built / "help", to / "help", fs::copy_options::recursive);
        fs::create_directory_symlink(built / "screens", to / "screens");
    }

    // F1 in `w` shows `page` at the window's topic, and nothing outside.
    void PressF1(QWidget* w, const QString& page) {
        QVERIFY(w);
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key_F1);
        QApplication::processEvents();
        QVERIFY2(Viewer() && Viewer()->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(Viewer()->CurrentPageName(), page);
        QVERIFY(Viewer()->CurrentAnchor().startsWith("topic-"));
        QVERIFY(port->requests.empty());
    }

    // The window's Help > Contents shows the contents, its own Help item
    // its page.
    void HelpMenu(QWidget* w, const QString& page) {
        QAction* contents = nullptr;
        QAction* own = nullptr;
        for (QAction* a : w->findChildren<QAction*>()) {
            if (a->objectName().endsWith("HelpContents")) contents = a;
            if (a->objectName().endsWith("HelpOnLine")) own = a;
        }
        if (!contents) return; // a window without a Help menu
        contents->trigger();
        QApplication::processEvents();
        QCOMPARE(Viewer()->CurrentPageName(), QString("index.html"));
        QCOMPARE(Viewer()->CurrentAnchor(), QString("topic-1914"));
        QVERIFY(own);
        own->trigger();
        QApplication::processEvents();
        QCOMPARE(Viewer()->CurrentPageName(), page);
        QVERIFY(port->requests.empty());
    }

    void AtWindow() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) w = forms().CurrentForm;
        QVERIFY(w);
        const QString page = PageOf(w->objectName());
        QVERIFY2(!page.isEmpty(), qPrintable(w->objectName()));
        PressF1(w, page);
        HelpMenu(w, page);
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        CopyGuide(ProgramFolder());
        auto recording = std::make_unique<RecordingOutsidePort>();
        port = recording.get();
        setOutsidePort(std::move(recording));
        // No browser, no xdg-open: nothing on the path.
        path = qgetenv("PATH");
        qputenv("PATH", noPrograms.path().toLocal8Bit());
        InstallHelpWindow(*qApp);
    }
    void cleanup() {
        RemoveHelpWindow();
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        test::CloseRoadWindows();
        qputenv("PATH", path);
        setOutsidePort(nullptr);
        env.reset();
    }

    void mainMenuContentsAndItsOwnPage() {
        MainMenu().show();
        PressF1(&MainMenu(), "main-menu.html");
        HelpMenu(&MainMenu(), "main-menu.html");
        frmHelpViewer* help = Viewer();
        QVERIFY(PicturesShown(help->txtPage) > 0);
        QVERIFY(!help->lblNote->isVisible());
        // The contents page links every page; a link opens it, Back and
        // Forward walk the pages seen.
        help->cmdContents->click();
        QCOMPARE(help->CurrentPageName(), QString("index.html"));
        emit help->txtPage->anchorClicked(QUrl("several-cranes.html"));
        QCOMPARE(help->CurrentPageName(), QString("several-cranes.html"));
        QVERIFY(PicturesShown(help->txtPage) > 0);
        QVERIFY(help->cmdBack->isEnabled());
        help->cmdBack->click();
        QCOMPARE(help->CurrentPageName(), QString("index.html"));
        help->cmdForward->click();
        QCOMPARE(help->CurrentPageName(), QString("several-cranes.html"));
        QVERIFY(port->requests.empty());
        // The web browser only on the user's word: the page's file address.
        help->cmdBrowser->click();
        QCOMPARE(port->requests.size(), std::size_t(1));
        QCOMPARE(port->requests[0].kind, std::string("url"));
        QVERIFY(QString::fromStdString(port->requests[0].target)
                    .endsWith("/help/en/several-cranes.html"));
    }

    void searchFindsThePagesThatHoldTheWords() {
        MainMenu().show();
        PressF1(&MainMenu(), "main-menu.html");
        frmHelpViewer* help = Viewer();
        const int all = help->lstPages->count();
        QCOMPARE(all, int(std::size(kHelpTopicPages)));
        QVERIFY(help->Search("mast sections") > 0);
        QList<QString> found;
        for (int i = 0; i < help->lstPages->count(); ++i)
            found << help->lstPages->item(i)->data(Qt::UserRole).toString();
        QVERIFY(found.contains("tower-cranes.html"));
        QVERIFY(!found.contains("uninstalling.html"));
        QVERIFY(help->lblNote->isVisible());
        // F1 starts afresh: the search's list gives way to every page.
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        QCOMPARE(help->lstPages->count(), all);
        QVERIFY(help->txtSearch->text().isEmpty());
        QCOMPARE(help->Search("zqxjkv"), 0);
        QCOMPARE(help->lstPages->count(), 0);
        QCOMPARE(help->Search(""), all);
    }

    void craneRoadWindowsOpenTheirPages() {
        test::CraneRoadChoice crawler;
        crawler.crane = "LC150";
        crawler.boom = "180";
        crawler.chart = "LC150_MAIN.bin";
        crawler.atEachWindow = [this] { AtWindow(); };
        test::WalkCraneRoad(crawler);
        if (QTest::currentTestFailed()) return;
        test::CloseRoadWindows();
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        test::CraneRoadChoice tower;
        tower.crane = "TC50";
        tower.chart = "TC50_JIB50.bin";
        tower.atEachWindow = [this] { AtWindow(); };
        test::WalkCraneRoad(tower);
    }

    void jobRoadWindowsOpenTheirPages() {
        MainMenu().show();
        MainMenu().Command1->click();
        QVERIFY(frmJobSpec::Exists());
        frmJobSpec& job = frmJobSpec::Instance();
        PressF1(&job, "job-specification.html");
        HelpMenu(&job, "job-specification.html");
        auto* filter = new frmLimitCranes(&job);
        filter->show();
        PressF1(filter, "search-filter.html");
        delete filter;
        frmJobSpec::Unload();
    }

    // The language chosen under Options > Language: Help in a window opens
    // that window's page of the guide in the language; a language the guide
    // is not written in opens the English page, with the note.
    void eachLanguageOpensItsPageOfTheWindowAsked_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mainMenuTitle");
        QTest::addColumn<QString>("jobTitle");
        QTest::newRow("German") << int(lang::German) << "de"
                                << "Das Hauptmenü"
                                << "Die Hubspezifikation";
        QTest::newRow("French") << int(lang::French) << "fr"
                                << "Le menu principal"
                                << "La spécification du levage";
        QTest::newRow("Spanish") << int(lang::Spanish) << "en"
                                 << "The main menu"
                                 << "The job specification";
    }
    void eachLanguageOpensItsPageOfTheWindowAsked() {
        QFETCH(int, lng);
        QFETCH(QString, folder);
        QFETCH(QString, mainMenuTitle);
        QFETCH(QString, jobTitle);
        test::UseLanguageFiles(*env);
        MainMenu().show();
        test::UseLanguage(lng);
        const bool english = folder == "en";
        auto shows = [&](const QString& page, const QString& title) {
            frmHelpViewer* help = Viewer();
            QVERIFY(help && help->isVisible());
            const QString file = help->txtPage->source().toLocalFile();
            QVERIFY2(file.endsWith("/help/" + folder + "/" + page), qPrintable(file));
            QCOMPARE(help->txtPage->documentTitle(), title);
            QCOMPARE(help->lblNote->isVisible(), english);
        };
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        QApplication::processEvents();
        shows("main-menu.html", mainMenuTitle);
        if (QTest::currentTestFailed()) return;
        MainMenu().Command1->click();
        QVERIFY(frmJobSpec::Exists());
        frmJobSpec& job = frmJobSpec::Instance();
        QAction* own = nullptr;
        for (QAction* a : job.findChildren<QAction*>())
            if (a->objectName().endsWith("HelpOnLine")) own = a;
        QVERIFY(own);
        own->trigger();
        QApplication::processEvents();
        shows("job-specification.html", jobTitle);
        // A link on the page leads to the page of the same language.
        emit Viewer()->txtPage->anchorClicked(QUrl("search-filter.html"));
        QVERIFY(Viewer()->txtPage->source().toLocalFile().endsWith("/help/" + folder +
                                                                   "/search-filter.html"));
        QVERIFY(port->requests.empty());
        frmJobSpec::Unload();
        test::UseLanguage(lang::English);
    }

    // An open help window follows Options > Language as every other window
    // does: its captions, the list's titles and the page shown; Back does
    // not lead to the pages of the old language.
    void followsTheLanguageSwitch() {
        test::UseLanguageFiles(*env);
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help && help->isVisible());
        emit help->txtPage->anchorClicked(QUrl("crane-library.html"));
        QVERIFY(help->cmdBack->isEnabled());
        test::UseLanguage(lang::German);
        QCOMPARE(help->windowTitle(),
                 QString::fromStdString(ProgramText(ProgramTextId::HelpWindowCaption)));
        QVERIFY(help->windowTitle() != QString::fromStdString(ProgramText(
                                           ProgramTextId::HelpWindowCaption, lang::English)));
        QCOMPARE(help->cmdBrowser->text(),
                 QString::fromStdString(ProgramText(ProgramTextId::HelpOpenInBrowser)));
        QVERIFY2(help->txtPage->source().toLocalFile().endsWith("/help/de/crane-library.html"),
                 qPrintable(help->txtPage->source().toString()));
        QCOMPARE(help->txtPage->documentTitle(), QString("Die Kranbibliothek"));
        QCOMPARE(help->lstPages->item(0)->text(), QString("Veltrano4-Benutzerhandbuch"));
        QVERIFY(!help->cmdBack->isEnabled());
        test::UseLanguage(lang::English);
        QCOMPARE(help->txtPage->documentTitle(), QString("The crane library"));
        QVERIFY(port->requests.empty());
    }

    // The list on the left gives the pages in the order of the guide's
    // contents, then any page the contents leave out.
    void listsThePagesInTheGuidesReadingOrder() {
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help);
        QFile index(QString::fromStdString((ProgramFolder() / "help/en/index.html").string()));
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(index.readAll());
        const QString contents = html.mid(html.indexOf("<ol>"));
        QStringList order{"index.html"};
        static const QRegularExpression link(R"re(href="([a-z0-9-]+\.html)")re");
        for (auto m = link.globalMatch(contents.left(contents.indexOf("</ol>"))); m.hasNext();) {
            const QString page = m.next().captured(1);
            if (!order.contains(page)) order << page;
        }
        QVERIFY(order.size() > 20);
        QStringList listed;
        for (int i = 0; i < help->lstPages->count(); ++i)
            listed << help->lstPages->item(i)->data(Qt::UserRole).toString();
        QCOMPARE(listed.mid(0, order.size()), order);
        QCOMPARE(listed.at(1), QString("start.html"));
        QCOMPARE(listed.size(), int(std::size(kHelpTopicPages)));
    }

    // A search opens the first page it lists, at the first place that holds
    // the first word; F1 after it starts afresh.
    void aSearchOpensTheFirstPageFound() {
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help);
        help->txtSearch->setText("outrigger loads");
        QTest::keyClick(help->txtSearch, Qt::Key_Return);
        QVERIFY(help->lstPages->count() > 1);
        const QString first = help->lstPages->item(0)->data(Qt::UserRole).toString();
        QCOMPARE(help->CurrentPageName(), first);
        QCOMPARE(help->lstPages->currentRow(), 0);
        QCOMPARE(help->txtPage->textCursor().selectedText().toLower(), QString("outrigger"));
        // One page found opens as well.
        QCOMPARE(help->Search("QtProject.conf"), 1);
        QCOMPARE(help->CurrentPageName(), QString("uninstalling.html"));
    }

    // A window opened afresh has nothing to go back to, and Escape closes it.
    void aFreshWindowHasBackOffAndEscapeClosesIt() {
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->cmdBack->isEnabled());
        QVERIFY(!help->cmdForward->isEnabled());
        emit help->txtPage->anchorClicked(QUrl("clearances.html"));
        QVERIFY(help->cmdBack->isEnabled());
        QTest::keyClick(help->txtSearch, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        QVERIFY(!help->cmdBack->isEnabled());
        QTest::keyClick(help->txtPage, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // With no web browser set up, the desktop's opener (xdg-open) finds no
    // program: Open in Web Browser says so and names the page's address
    // once. An opener that shows the page gets the address and no message
    // follows.
    void openInWebBrowserWithoutABrowserNamesTheAddress() {
        const QString opener = noPrograms.filePath("xdg-open");
        const QString asked = noPrograms.filePath("asked.txt");
        auto writeOpener = [&](int exitCode) {
            QFile f(opener);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QString("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                        .arg(asked)
                        .arg(exitCode)
                        .toUtf8());
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        };
        setOutsidePort(std::make_unique<QtOutsidePort>());
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help);
        const QString address = help->txtPage->source().toString();
        QVERIFY(address.startsWith("file:///"));

        writeOpener(3); // xdg-open's "no method available"
        env->dialogs().shown.clear();
        help->cmdBrowser->click();
        QCOMPARE(env->dialogs().shown.size(), std::size_t(1));
        const QString told = QString::fromStdString(env->dialogs().shown[0].prompt);
        QCOMPARE(told,
                 QString::fromStdString(FillText(ProgramText(ProgramTextId::NoBrowserForAddress),
                                                 {address.toStdString()})));
        QCOMPARE(told.count(address), 1);
        QCOMPARE(told.count("file://"), 1);

        writeOpener(0);
        env->dialogs().shown.clear();
        help->cmdBrowser->click();
        QVERIFY(env->dialogs().shown.empty());
        QFile got(asked);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(got.readAll()).trimmed(),
                 help->txtPage->source().toString(QUrl::FullyEncoded));
    }

    // German: the German page where the guide has one, else the English one
    // with a note in German; links lead to the German pages.
    void theInterfaceLanguagesPages() {
        const fs::path guide = ProgramFolder() / "help";
        if (!fs::exists(guide / "de" / "index.html")) {
            fs::create_directories(guide / "de");
            fs::copy_file(guide / "en" / "index.html", guide / "de" / "index.html");
        }
        fs::remove(guide / "de" / "tower-cranes.html");
        texts().UILanguage = lang::German;
        MainMenu().show();
        QTest::keyClick(&MainMenu(), Qt::Key_F1);
        frmHelpViewer* help = Viewer();
        QVERIFY(help);
        help->ShowTopic(kHelpContents);
        QVERIFY(help->txtPage->source().toLocalFile().endsWith("/help/de/index.html"));
        QVERIFY2(!help->lblNote->isVisible(),
                 qPrintable(help->lblNote->text() + " " + help->txtPage->source().toString()));
        QCOMPARE(help->windowTitle(), QString("Hilfe zu Kestrand Veltrano"));
        emit help->txtPage->anchorClicked(QUrl("tower-cranes.html"));
        QVERIFY(help->txtPage->source().toLocalFile().endsWith("/help/en/tower-cranes.html"));
        QVERIFY(help->lblNote->isVisible());
        QCOMPARE(help->lblNote->text(),
                 QString("Diese Seite ist nicht übersetzt; sie wird auf Englisch angezeigt."));
        // From an English page, a link leads back to the German page.
        emit help->txtPage->anchorClicked(QUrl("index.html"));
        QVERIFY(help->txtPage->source().toLocalFile().endsWith("/help/de/index.html"));
        texts().UILanguage = lang::English;
        QVERIFY(port->requests.empty());
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
