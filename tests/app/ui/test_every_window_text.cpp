// Every window of each road in each interface language on a 1366x768 laptop
// screen (CTest runs this class on an offscreen screen of that size): the
// crane road for a crawler and for a tower crane, the lift view and the
// windows it opens, the job road with the lift wizard, the crane filter, the
// optimal-crane finder and the results, the site editor and its dialogs, and
// the main menu's own windows, and the first start without a crane data
// folder; with them the messages those roads meet (a clearance and a rigged
// load's height refused, the start screen's update check without a server). No caption is wider
// than its control, no title is cut by the title bar; in every language but English no word of the
// English texts is left outside the names and units a planner reads in every language, and no
// window or message title holds a menu's "&", a blank at its end or another
// name of the program. Every text reads on its background (4.5:1 at least)
// in the palette as shipped and, in English, under Fusion with a dark
// desktop's palette.
#include "app/preferences.h"
#include "app/startup.h"
#include "app/ui/forms.h"
#include "app/ui/frmBrindleSplash.h"
#include "app/ui/frmCalculator.h"
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmKestrandSplash.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_startup_host.h"
#include "app/ui/screen_fit.h"
#include "cad/cad_document.h"
#include "cad/cad_state.h"
#include "cad/dxf_writer.h"
#include "cad/ui/frmVD.h"
#include "cad/ui/frmVDScale.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmLoadChart.h"
#include "charts/ui/frmOutrigger.h"
#include "charts/ui/frmSelectCharts.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmAddNewFolder.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmParams.h"
#include "liftview/ui/frmCustomScale.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmAttachedJib.h"
#include "loads/ui/frmLoadDimens.h"
#include "loads/ui/frmRigging.h"
#include "print/ui/app_printer.h"
#include "print/ui/frmInfoBoxSetup.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "sample_data.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "search/search_state.h"
#include "search/ui/frmLimitCranes.h"
#include "search/ui/frmProgress.h"
#include "search/ui/frmResults.h"
#include "search/ui/frmSortingOptions.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/editor/ui/frmDJDimensionProperties.h"
#include "site/editor/ui/frmDJObjectProperties.h"
#include "site/editor/ui/frmDJPasteSpecial.h"
#include "site/editor/ui/frmDJTextLabel.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/site_objects.h"
#include "site/ui/frmLiftArc.h"
#include "site/ui/frmRotateJobsite.h"
#include "support/sample_library.h"
#include "support/sample_lift.h"
#include "support/test_env.h"
#include "support/thick_flanged_load.h"
#include "support/ui/caption_check.h"
#include "support/ui/contrast_check.h"
#include "support/ui/crane_road.h"
#include "text/desktop_language.h"
#include "text/program_texts.h"
#include "text/ui/frmTranslation.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"
#include "update/update_settings.h"
#include "wizard/finder/optimal_evaluation.h"
#include "wizard/finder/summary_build.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/frmLwcResults.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

const char* const kLanguageNames[] = {"English", "French",  "German",
                                      "Spanish", "Italian", "BrazilianPortuguese"};

// The words of a text, folded: runs of letters; a run with a digit in it
// (a model, a size) is no word.
QStringList WordsOf(const QString& text) {
    QStringList words;
    QString run;
    bool digit = false;
    auto end = [&] {
        if (!digit && run.size() >= 3) words << run.toCaseFolded();
        run.clear();
        digit = false;
    };
    for (QChar c : text) {
        if (c.isLetter())
            run += c;
        else if (c.isDigit() && !run.isEmpty())
            digit = true, run += c;
        else if (c.isDigit())
            digit = true, run += c;
        else
            end();
    }
    end();
    return words;
}

// The text without the paths of files and folders it names (the program's
// own folders, the test's): their parts are names, not words.
QString WithoutPaths(QString text) {
    static const QRegularExpression path(R"((?:^|(?<=[\s(«"„“]))(?:~|\.{1,2})?/[^\s)»"“”]*)");
    return text.remove(path);
}

// The text without the settings it names ("Update Client" in [Programs]):
// their names are the settings file's own in every language.
QString WithoutSettingNames(QString text) {
    static const QRegularExpression setting(
        "[«\"„“]\\s?[^»\"“”]+?\\s?[»\"“”](?=\\s+\\S+\\s+\\[)|\\[[A-Za-z ]+\\]");
    return text.remove(setting);
}

// Names and units a planner reads the same in every language: the program,
// its maker and the sample crane maker, the test's owner, units, file kinds.
const QSet<QString>& NamesAndUnits() {
    static const QSet<QString> names = {
        "veltrano", "kestrand", "brindle", "newvane", "newvanes", "acme",      "cranes", "test",
        "sample",   "lbs",      "kips",    "psi",     "deg",      "dxf",       "pdf",    "jpg",
        "bmp",      "png",      "job",     "spc",     "lng",      "cfg",       "bin",    "ini",
        "pixels",   "gnu",      "general", "public",  "license",  "copyright", "later",
    };
    return names;
}

// Words the language writes as English does.
bool SameInLanguage(int lng, const QString& word) {
    static const QSet<QString> french = {"minutes", "surface",    "source", "type",
                                         "angle",   "navigation", "mode"};
    static const QSet<QString> german = {"navigation"};
    return (lng == lang::French && french.contains(word)) ||
           (lng == lang::German && german.contains(word));
}

// Controls that show the crane data's own words: the crane's and the
// chart's descriptions as the data folder gives them, and the tower bases
// it lists.
const QSet<QString>& DataControls() {
    static const QSet<QString> controls = {
        "frmCraneConfig/label2",
        "frmTowerConfig/lblCraneName",
        "frmTowerConfig/cboBase",
        "frmLiftDisplay/CraneDesc",
        "frmCapacity/Label3",
        "frmLoadChart/Label2",
        "frmSelectCharts/Label3",
        "frmResults/Label7",
        "frmLwcResults/lblCraneDescription",
    };
    return controls;
}

// Words that are wrong for what a window shows: a tower crane's jib is its
// boom (Ausleger, flèche), not a fixed jib; a chart is an "abaque"; the
// load is the load, not a base load. An empty road or window stands for
// every one; a text that holds `except` names something else (the
// deduction for an attached fly jib, which the info box lists for every
// crane).
struct WrongTerm {
    int language;
    const char* road;
    const char* window;
    const char* term; // lower case
    const char* except = "";
};
const WrongTerm kWrongTerms[] = {
    {lang::German, "tower", "frmCapacity", "spitze"},
    {lang::German, "tower", "frmSelectCharts", "spitze"},
    {lang::German, "tower", "frmLoadChart", "spitze"},
    {lang::German, "tower", "frmInfoBoxSetup", "spitze", "angebaute spitze"},
    {lang::French, "tower", "frmCapacity", "fléchette"},
    {lang::French, "tower", "frmSelectCharts", "fléchette"},
    {lang::French, "tower", "frmLoadChart", "fléchette"},
    {lang::French, "tower", "frmInfoBoxSetup", "fléchette", "fléchette montée"},
    {lang::Spanish, "tower", "frmCapacity", "plumín"},
    {lang::Italian, "tower", "frmCapacity", "falcone"},
    {lang::French, "", "", "tableau"},
    {lang::French, "", "", "charge de base"},
    {lang::German, "", "", "grundlast"},
};

// A dark desktop's palette (the colours of a common dark theme), as the
// platform theme hands it to the program.
QPalette DarkDesktopPalette() {
    QPalette p;
    const QColor window(0x2a, 0x2e, 0x32), text(0xfc, 0xfc, 0xfc), base(0x1b, 0x1e, 0x20),
        button(0x31, 0x36, 0x3b), dim(0x70, 0x77, 0x7d);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    p.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dim);
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
    p.setColor(QPalette::Mid, QColor(0x1f, 0x22, 0x25));
    p.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x18));
    p.setColor(QPalette::Shadow, QColor(0x0a, 0x0b, 0x0c));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, dim);
    return p;
}

} // namespace

class TestEveryWindowText : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    int language = lang::English;
    QSet<QString> cut;
    QSet<QString> english;
    QSet<QString> wrongTerms;
    QSet<QString> titles;         // titles with a "&", a blank at an end or another program name
    QSet<QString> unreadable;     // texts below 4.5:1 on their background
    QSet<QString> contrastLooked; // road and window, measured at their first look
    QSet<QString> smaller;        // captions drawn in smaller type than their window's
    QSet<QString> windows;
    QSet<QString> englishWords; // the words of the English texts
    QSet<QString> ownWords;     // the words of the language's own texts
    QString road;               // the road being walked, for the pictures
    QSet<QString> pictured;
    QString shippedStyle;
    QPalette shippedPalette;

    // A window that waits for an answer is looked at and closed.
    void WatchModalWindows(QTimer& timer) {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("looked").toBool()) return;
            w->setProperty("looked", true);
            // Qt's own dialogs (the printer's) by their class.
            if (w->objectName().isEmpty()) w->setObjectName(w->metaObject()->className());
            Look();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        timer.start();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // What each shown window says now.
    void Look() {
        Settle();
        QList<QPointer<QWidget>> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
                w->objectName().isEmpty())
                continue;
            windows << w->objectName();
            shown << w;
            for (const QString& c : test::CaptionsThatDoNotFit({w}))
                cut << c;
            for (const QString& c : SmallerType(w))
                smaller << c;
            if (language == lang::English && !contrastLooked.contains(road + w->objectName())) {
                contrastLooked << road + w->objectName();
                for (const QString& c : test::TextsThatDoNotRead(w))
                    unreadable << c;
            }
            // The lists too (the info box's rows), which show crane data
            // beside the program's words.
            std::vector<test::ShownText> all = test::TextsShownBy(w);
            for (QListWidget* list : w->findChildren<QListWidget*>())
                for (int k = 0; k < list->count(); ++k)
                    all.push_back(
                        {w->objectName() + "/" + list->objectName(), list->item(k)->text()});
            for (const test::ShownText& t : all)
                for (const WrongTerm& wrong : kWrongTerms)
                    if (wrong.language == language && (!*wrong.road || road == wrong.road) &&
                        (!*wrong.window || w->objectName() == wrong.window) &&
                        t.text.toLower().contains(QString::fromUtf8(wrong.term)) &&
                        (!*wrong.except ||
                         !t.text.toLower().contains(QString::fromUtf8(wrong.except))))
                        wrongTerms << QString("%1 \"%2\" in \"%3\"")
                                          .arg(t.where, QString::fromUtf8(wrong.term), t.text);
            LookAtTitle(w->objectName() + "/title", w->windowTitle());
            if (language == lang::English) continue;
            for (const test::ShownText& t : test::TextsShownBy(w))
                if (!DataControls().contains(t.where))
                    for (const QString& word : WordsOf(WithoutCraneData(WithoutPaths(t.text))))
                        if (IsEnglish(word))
                            english << QString("%1 \"%2\" in \"%3\"").arg(t.where, word, t.text);
        }
        for (const QPointer<QWidget>& w : shown)
            Picture(w);
    }

    // With VELTRANO_TEXT_SHOTS set (a folder), each window's first look is
    // saved there as <road>_<language>_<window>.png, frame and all: run on a
    // real display under a window manager for the frames.
    void Picture(QPointer<QWidget> w) {
        const QString folder = qEnvironmentVariable("VELTRANO_TEXT_SHOTS");
        if (folder.isEmpty() || !w) return;
        const QString name =
            QString("%1_%2_%3")
                .arg(road, QString(kLanguageNames[language]).toLower(), w->objectName());
        if (pictured.contains(name)) return;
        pictured << name;
        QTest::qWait(150);
        if (!w || !w->isVisible()) return;
        const QRect f = w->frameGeometry();
        QGuiApplication::primaryScreen()
            ->grabWindow(0, f.x(), f.y(), f.width(), f.height())
            .save(folder + "/" + name + ".png");
    }

    // Captions whose type was made smaller than their parent's to fit.
    static QStringList SmallerType(QWidget* w) {
        QStringList found;
        auto look = [&](QWidget* c, const QString& text) {
            if (!c->isVisibleTo(w) || text.isEmpty() || !c->parentWidget()) return;
            if (!c->testAttribute(Qt::WA_SetFont)) return;
            const double own = c->font().pointSizeF(),
                         around = c->parentWidget()->font().pointSizeF();
            if (own > 0 && around > 0 && own < around - 0.01)
                found << QString("%1/%2: %3 (%4 pt in %5 pt)")
                             .arg(w->objectName(), c->objectName(), text)
                             .arg(own)
                             .arg(around);
        };
        for (QLabel* l : w->findChildren<QLabel*>())
            look(l, l->text());
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            look(b, b->text());
        return found;
    }

    // A title as its window or message box shows it: no menu's "&", no
    // blank at either end, and the program named as every window names it.
    void LookAtTitle(const QString& where, const QString& title) {
        if (title.contains('&')) titles << QString("%1 \"%2\" holds \"&\"").arg(where, title);
        if (title != title.trimmed())
            titles << QString("%1 \"%2\" has a blank at its end").arg(where, title);
        if (title.contains("Veltrano4"))
            titles << QString("%1 \"%2\" names the program otherwise").arg(where, title);
    }

    // The messages, their titles and the file windows' titles the road showed.
    void LookAtMessages() {
        for (const auto& shown : env->dialogs().shown) {
            for (const std::string& title : {shown.title, shown.request.title})
                if (!title.empty())
                    LookAtTitle(QString("%1 title").arg(QString::fromStdString(shown.kind)),
                                QString::fromStdString(title));
            if (language == lang::English) continue;
            for (const std::string& text : {shown.prompt, shown.title, shown.request.title})
                for (const QString& word :
                     WordsOf(WithoutSettingNames(WithoutPaths(QString::fromStdString(text)))))
                    if (IsEnglish(word))
                        english << QString("%1 \"%2\" in \"%3\"")
                                       .arg(QString::fromStdString(shown.kind), word,
                                            QString::fromStdString(text));
        }
    }

    // The text without the descriptions of the cranes on the site, which
    // are the crane data's words (the menus name each crane by them).
    static QString WithoutCraneData(QString text) {
        for (int k = 1; k <= scene().CraneCount; ++k)
            if (const Crane* c = liftProject().CraneAt(k); c && !c->CurrentCraneDescription.empty())
                text.remove(QString::fromStdString(c->CurrentCraneDescription));
        return text;
    }

    bool IsEnglish(const QString& word) const {
        return englishWords.contains(word) && !ownWords.contains(word) &&
               !NamesAndUnits().contains(word) && !SameInLanguage(language, word);
    }

    // The words of the slots and tables in a language; with `differing`,
    // only of the texts that are not the English ones.
    static QSet<QString> Vocabulary(int lng, const std::vector<std::string>* differing) {
        QSet<QString> words;
        auto take = [&](const std::string& text, const std::string& inEnglish) {
            if (differing && text == inEnglish) return;
            for (const QString& w : WordsOf(QString::fromStdString(text)))
                words << w;
        };
        for (int k = 1; k <= kTextSlotCount; ++k)
            take(UIText(k), differing ? (*differing)[static_cast<std::size_t>(k)] : "");
        for (int id = 0; id < int(ProgramTextId::Count); ++id)
            take(ProgramText(ProgramTextId(id), lng),
                 ProgramText(ProgramTextId(id), lang::English));
        return words;
    }

    void UseLanguage(int lng) {
        language = lng;
        MainMenu().MMmnuLanguage_Click(lang::English);
        std::vector<std::string> inEnglish(kTextSlotCount + 1);
        for (int k = 1; k <= kTextSlotCount; ++k)
            inEnglish[static_cast<std::size_t>(k)] = UIText(k);
        englishWords = Vocabulary(lang::English, nullptr);
        MainMenu().MMmnuLanguage_Click(lng);
        ownWords = Vocabulary(lng, &inEnglish);
    }

    // The shipped language files in the program folder.
    void CopyLanguageFiles() {
        const char* src = std::getenv("VELTRANO_SOURCE_DIR");
        QVERIFY(src);
        fs::create_directories(env->programDir() / "Language");
        for (const auto& e : fs::directory_iterator(fs::path(src) / "resources" / "Language"))
            fs::copy_file(e.path(), env->programDir() / "Language" / e.path().filename(),
                          fs::copy_options::overwrite_existing);
    }

    // Shows a window the road opens, looks at it and closes it.
    void Visit(QWidget* w) {
        QVERIFY(w);
        QPointer<QWidget> held(w);
        w->show();
        Look();
        if (held) held->close();
        Settle();
        if (held) delete held.data();
    }

    void CraneRoads() {
        test::CraneRoadChoice crawler{
            .crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"};
        crawler.atEachWindow = [this] { Look(); };
        road = "crane";
        test::WalkCraneRoad(crawler);
        if (QTest::currentTestFailed()) return;
        LiftViewWindows();
        if (QTest::currentTestFailed()) return;
        test::CloseRoadWindows();
        if (auto* t = frmTowerConfig::Loaded()) delete t;

        test::CraneRoadChoice tower{.crane = "TC50", .boom = "", .chart = "TC50_JIB50.bin"};
        tower.atEachWindow = [this] { Look(); };
        road = "tower";
        test::WalkCraneRoad(tower);
        if (QTest::currentTestFailed()) return;
        // The tower's capacity strip and info box name its jib.
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.LDmnuCurrentCapacityCurrent->trigger();
        Look();
        frmCapacity::CloseIfShown();
        frmLoadChart::Show(craneChoice().CurrentChartFile);
        Look();
        if (frmLoadChart* c = frmLoadChart::Current()) c->close();
        Visit(new frmInfoBoxSetup(&lift));
        test::CloseRoadWindows();
        if (auto* t = frmTowerConfig::Loaded()) delete t;
    }

    // The clearance window with the check on and a second crane beside the
    // first, the load not measured (its size is 0): its notes and cells say
    // why in the language.
    void ClearanceWithTwoCranes(frmLiftDisplay& lift) {
        QVERIFY(SetCraneCount(2).ok());
        Crane second = scene().CranesOnSite[1];
        second.CranePositionX += 40;
        second.CranePositionZ -= 60;
        scene().CranesOnSite[2] = second;
        for (Crane* c : {&scene().CranesOnSite[1], &scene().CranesOnSite[2]}) {
            c->Load.ShowBaseLoad = true;
            c->Load.LoadAttached = 1;
            c->Load.LoadShapeKind = 1;
            c->Load.LoadBoxTable.v[3] = 0;
        }
        QVERIFY(frmCollision::Show(&lift, liftProject()));
        frmCollision* panel = frmCollision::Current();
        QVERIFY(panel);
        env->dialogs().answerButton(mb::OK);
        if (!programValues().collision.CollisionCheckOn) panel->chkCollisions->click();
        QVERIFY(programValues().collision.CollisionCheckOn);
        lift.RedrawLiftView();
        QTRY_COMPARE(panel->CraneColumns(), 2);
        QVERIFY2(!liftProject().Clearances.Results.Notes.empty(), "the load was measured");
        Look();
        // A clearance typed that is no number, and one below zero: refused.
        // (The answer left for a message the check's box did not raise goes.)
        env->dialogs().script.clear();
        const std::size_t before = env->dialogs().shown.size();
        for (const char* typed : {"abc", "-2"}) {
            env->dialogs().answerText(std::string(typed));
            panel->lblClearance_Click();
        }
        QCOMPARE(env->dialogs().shown.size() - before, std::size_t(4)); // asked and refused twice
        panel->chkCollisions->click();
        frmCollision::CloseIfShown();
        QVERIFY(SetCraneCount(1).ok());
        lift.RedrawLiftView();
        Settle();
    }

    // The lift view and what its menus and buttons open.
    void LiftViewWindows() {
        road = "liftview";
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.LDmnuCurrentCapacityCurrent->trigger();
        Look();
        lift.SSCommand1[2]->click(); // the value-adjust tool
        Look();
        frmInputIT::Unload();
        frmCapacity::CloseIfShown();
        ClearanceWithTwoCranes(lift);
        if (QTest::currentTestFailed()) return;
        frmLoadChart::Show(craneChoice().CurrentChartFile);
        Look();
        if (frmLoadChart* c = frmLoadChart::Current()) c->close();
        frmOutrigger::Open(&lift, liftProject(), {});
        Look();
        frmOutrigger::CloseIfShown();
        frmPanView::ShowFor(&lift, "frmLiftDisplay");
        Look();
        frmPanView::CloseIfShown();
        frmCustomScale::ShowFor(&lift);
        Look();
        frmCustomScale::CloseIfShown();
        frmVDScale::ShowFor(&lift);
        Look();
        if (frmVDScale* s = frmVDScale::Current()) s->close();
        Visit(new frmRigging(liftProject(), &lift));
        Visit(new frmLoadDimens(liftProject(), &lift));
        Visit(new frmAttachedJib(&lift));
        Visit(new frmInfoBoxSetup(&lift));
        // The preview asks its confirmation as it comes up: the watch for
        // windows that wait for an answer looks at it and closes it.
        auto* preview = new frmPrintPreview(&lift);
        preview->DrawPrintPreview();
        preview->show();
        Look();
        delete preview;
        Settle();
        QVERIFY(frmLiftArc::Show(&lift, liftProject()));
        Look();
        frmLiftArc::Unload();
        frmRotateJobsite::Show(&lift);
        Look();
        if (frmRotateJobsite* r = frmRotateJobsite::Open()) r->close();
        EditorWindows();
    }

    // The site editor and its object dialogs.
    void EditorWindows() {
        road = "editor";
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        Look();
        SiteObject box;
        box.TypeCode = sitetype::Box;
        box.X2 = 10, box.Y2 = 5, box.Z2 = 4;
        box.FontName = "Arial", box.FontSize = 12;
        const std::int32_t b = AddSiteObject(box);
        SiteObject label = box;
        label.TypeCode = sitetype::TextLabel;
        label.Text = "Pad";
        const std::int32_t t = AddSiteObject(label);
        SiteObject dim = box;
        dim.TypeCode = sitetype::XDimensionElevation;
        const std::int32_t d = AddSiteObject(dim);
        Visit(new frmDJObjectProperties(siteObjects(), b, {}));
        Visit(new frmDJTextLabel(
            siteObjects(), t, [](const SiteObject&) { return std::pair<double, double>(1, 1); }));
        Visit(new frmDJDimensionProperties(siteObjects(), d, {}));
        Visit(new frmDJPasteSpecial(siteObjects()));
        frmDrawJobsite::Unload();
        Settle();
    }

    // Specify a Job: the job specification, the lift wizard's steps, the
    // crane filter, the optimal-crane finder, the search and its results.
    void JobRoad() {
        road = "job";
        MainMenu().show();
        MainMenu().Command1->click();
        Look();
        QVERIFY(frmJobSpec::Exists());
        frmJobSpec& job = frmJobSpec::Instance();
        // The menu items that ask for a value or a file, each cancelled:
        // their titles are the items' captions.
        for (void (frmJobSpec::*item)() :
             {&frmJobSpec::JSmnuBoomClearance_Click, &frmJobSpec::JSmnuRearClearance_Click,
              &frmJobSpec::JSmnuCeilingClearance_Click, &frmJobSpec::JSmnuPedestalHeight_Click,
              &frmJobSpec::JSmnuMattingDistance_Click, &frmJobSpec::JSmnuBuildingWidths_Click,
              &frmJobSpec::JSmnuLoadJobSpecs_Click, &frmJobSpec::JSmnuSaveJobSpecs_Click}) {
            env->dialogs().answerText(std::nullopt);
            (job.*item)();
        }
        Settle();
        RiggedLoadHeightRefused(job);
        for (WizardWindow id : {WizardWindow::Step1, WizardWindow::Step2, WizardWindow::Step3,
                                WizardWindow::Step3b, WizardWindow::Step4, WizardWindow::Step4b,
                                WizardWindow::Step5, WizardWindow::Step6, WizardWindow::Step7,
                                WizardWindow::Step8, WizardWindow::Step9, WizardWindow::Step10}) {
            QDialog* step = OpenLiftWizardStep(id, &job);
            QVERIFY2(step, WizardWindowName(id));
            step->show();
            Look();
            step->close();
            Settle();
        }
        Visit(new frmLimitCranes(&job));
        Visit(new frmSortingOptions(&job, [] {}));
        Visit(new frmProgress(&job));
        auto* options = new frmLwcOptions(&job);
        options->PrepareToShow();
        Visit(options);
        FinderRun run;
        run.Criteria = {3, 120, 90, 30, 80};
        run.LwcDataFolder = craneData().DataDir;
        run.LwcSummaryNames = ListCapacitySummaries(craneData().DataDir);
        run.Results =
            FindOptimalCranes(run.LwcSummaryNames, craneData().DataDir, 2, 30000, run.Criteria);
        auto* results = new frmLwcResults(&job, run);
        results->PrepareToShow();
        Visit(results);
        test::SearchSampleCrawlerLift();
        QVERIFY(!liftProject().Search.Results.Rows.empty());
        QVERIFY(frmResults::Show(liftProject()));
        frmResults::Loaded()->PickRow(0);
        Look();
        frmResults::Unload();
        frmJobSpec::Unload();
        Settle();
    }

    // A rigged load's height that it cannot take, typed into the job
    // specification: the box keeps the load's height and the window says why.
    void RiggedLoadHeightRefused(frmJobSpec& job) {
        const JobSpecification jobBefore = jobSpec();
        const RiggingState riggingBefore = liftProject().Rigging;
        QVERIFY(test::HangThickFlangedLoad(liftProject()));
        const RiggingState& r = liftProject().Rigging;
        const std::size_t before = env->dialogs().shown.size();
        job.txtObstruct[6]->setText("1");
        job.txtObstruct_LostFocus(job.Entry(jobinput::LoadHeight));
        Settle();
        QCOMPARE(env->dialogs().shown.size(), before + 1);
        QCOMPARE(GetRiggedLoadHeight(r), 4.0f);
        liftProject().Rigging = riggingBefore;
        jobSpec() = jobBefore;
        job.RefreshJobSpecInputs();
    }

    // The start screens' updates with nothing set up: the Kestrand screen's
    // update client and the Brindle screen's check without an update
    // server; each message names the setting to set.
    void UpdatesNotSetUp() {
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string(), 1);
        const std::size_t before = env->dialogs().shown.size();
        KestrandSplash().StartUpdateClient();
        Settle();
        DestroyKestrandSplash();
        BrindleSplash().cmdCheckUpdates_Click();
        Settle();
        DestroyBrindleSplash();
        QCOMPARE(env->dialogs().shown.size(), before + 2);
    }

    // The messages a planner meets beside the windows: the rigging window's
    // refusals of what was typed, and the title of the file window that
    // prints to a PDF file.
    void MessagesRoad() {
        road = "messages";
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        const std::size_t before = env->dialogs().shown.size();
        {
            frmRigging rigging(liftProject(), &lift);
            for (const auto& [place, typed] :
                 {std::pair<int, const char*>{0, "-5"}, {5, "150"}, {0, "1e39"}, {4, "-2"}}) {
                env->dialogs().answerText(std::string(typed));
                rigging.EnterValue(rigging.Rows[static_cast<std::size_t>(place)]);
            }
        }
        int refusals = 0;
        for (std::size_t k = before; k < env->dialogs().shown.size(); ++k)
            refusals += env->dialogs().shown[k].kind == "msgbox";
        QCOMPARE(refusals, 4);
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        env->dialogs().answerText(std::nullopt); // the file window cancelled
        auto* preview = new frmPrintPreview(&lift);
        preview->DrawPrintPreview();
        (void)preview->PrintPage();
        delete preview;
        printer.setOutputFormat(QPrinter::NativeFormat);
        Settle();
        bool pdf = false;
        for (const auto& shown : env->dialogs().shown)
            pdf = pdf || (shown.kind == "save" && !shown.request.title.empty());
        QVERIFY2(pdf, "the PDF file window was not asked for");
        // The printer dialog, in Qt's words of the language.
        windows.remove("QPrintDialog");
        (void)AppPrintDialog().ShowPrinter(&lift);
        Settle();
        QVERIFY2(windows.contains("QPrintDialog"), "the printer dialog was not shown");
        DxfImportMessages();
    }

    // The DXF import: the question of the drawing's unit, the units it
    // offers, a unit it does not know, and the report of what it made.
    void DxfImportMessages() {
        CadDocument drawing;
        drawing.InsUnits = 1; // inches
        for (int k = 0; k < 3; ++k) {
            CadDocEntity line;
            line.type = CadEntityType::Line;
            line.points = {CadPoint{0, 0, 12.0 * k}, CadPoint{120, 0, 12.0 * k}};
            drawing.AddEntity(line);
        }
        const fs::path path = env->userDir() / "plan.dxf";
        QVERIFY(WriteDxf(drawing, path, DxfVersion::R2000).ok());
        cadState().CadMode = 2;
        frmVD& vd = frmVD::Load(liftProject());
        vd.show();
        env->dialogs().answerText(path.string());
        vd.cmdImport_Click();
        Look();
        const std::size_t before = env->dialogs().shown.size();
        env->dialogs().answerButton(mb::No); // another unit
        env->dialogs().answerText(std::string("cubits"));
        vd.cmdCreateObjects_Click();
        env->dialogs().answerButton(mb::Yes); // the drawing's unit
        env->dialogs().answerButton(mb::No);  // keep the site
        vd.cmdCreateObjects_Click();
        QCOMPARE(env->dialogs().shown.size() - before, std::size_t(6));
        QVERIFY(siteObjects().ObjectCount() >= 3);
        if (frmVD* v = frmVD::Current()) {
            v->close();
            Settle();
            delete frmVD::Current();
        }
        Settle();
    }

    // The main menu's own windows.
    void MainMenuWindows() {
        road = "main";
        // The start screens of both editions, looked at and closed as they
        // wait for the answer.
        (void)KestrandSplash().ShowModal();
        DestroyKestrandSplash();
        (void)BrindleSplash().ShowModal();
        DestroyBrindleSplash();
        UpdatesNotSetUp();
        frmMainMenu& m = MainMenu();
        m.show();
        Look();
        frmHelpAbout* about = ShowHelpAbout(&m);
        Look();
        delete about;
        Visit(new frmCalculator(&m));
        Visit(new frmParams(&m));
        Visit(new frmTranslation(&m));
        Visit(new frmAddNewFolder(&m));
    }

private slots:
    // The windows kept on the screen and their captions fitted, as the
    // program's start does.
    void initTestCase() {
        KeepWindowsOnScreen(*qApp);
        shippedStyle = QApplication::style()->name();
        shippedPalette = QApplication::palette();
    }

    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        CopyLanguageFiles();
        // The language files where the start-up names them.
        texts().LanguageFilePaths = {
            "\\Language\\English.lng", "\\Language\\Spanish.lng",
            "\\Language\\French.lng",  "\\Language\\German.lng",
            "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
            "\\Language\\Custom.lng"};
        prefs().OwnerName = "ACME CRANES";
        // The program's full-screen size on this screen, as its start works
        // it out: the screen's width and the work area's height.
        const QScreen* screen = QGuiApplication::primaryScreen();
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        app().MainWindowWidth =
            static_cast<std::int16_t>(std::min(32767, screen->geometry().width() * 15));
        app().MainWindowHeight =
            static_cast<std::int16_t>(std::min(32767, screen->availableGeometry().height() * 15));
        auto port = std::make_unique<ScriptedPrintFontPort>();
        port->printerFont = FontSpec{"DejaVu Sans", 10, false, false};
        port->screenFonts = {"Sans", "DejaVu Sans"};
        setPrintFontPort(std::move(port));
        cut.clear();
        english.clear();
        wrongTerms.clear();
        titles.clear();
        smaller.clear();
        unreadable.clear();
        contrastLooked.clear();
        windows.clear();
    }
    void cleanup() {
        test::CloseRoadWindows();
        if (QApplication::style()->name() != shippedStyle ||
            QApplication::palette() != shippedPalette) {
            QApplication::setStyle(QStyleFactory::create(shippedStyle));
            QApplication::setPalette(shippedPalette);
        }
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        setPrintFontPort(nullptr);
        env.reset();
    }

    // The first start on a desktop in each language with no crane data
    // folder chosen yet and an empty home: the boxes before the first window
    // and the start screen, with and without the sample data installed
    // beside the program (its offer answered Yes; without it a folder
    // without user.inf is picked, which ends the start).
    void firstStartWithoutDataFolder_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("sample");
        QTest::newRow("German") << int(lang::German) << "de_DE.UTF-8" << false;
        QTest::newRow("German, sample data") << int(lang::German) << "de_DE.UTF-8" << true;
        QTest::newRow("French") << int(lang::French) << "fr_FR.UTF-8" << false;
        QTest::newRow("French, sample data") << int(lang::French) << "fr_FR.UTF-8" << true;
        QTest::newRow("Spanish") << int(lang::Spanish) << "es_ES.UTF-8" << false;
        QTest::newRow("Italian") << int(lang::Italian) << "it_IT.UTF-8" << false;
        QTest::newRow("Brazilian Portuguese, sample data")
            << int(lang::BrazilianPortuguese) << "pt_BR.UTF-8" << true;
    }
    void firstStartWithoutDataFolder() {
        QFETCH(int, lng);
        QFETCH(QString, desktop);
        QFETCH(bool, sample);
        UseLanguage(lng); // the vocabularies, then a machine that never ran the program
        DestroyProgramWindows();
        forms().CurrentForm = nullptr;
        env.reset(); // the one before puts the program's state back as it goes
        env = std::make_unique<test::TestEnv>();
        CopyLanguageFiles();
        const QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const std::string locale = desktop.toStdString();
        SetDesktopEnvironmentReader([locale](const char* name) -> const char* {
            return std::string_view(name) == "LANG" ? locale.c_str() : nullptr;
        });
        if (sample)
            QVERIFY(sample::WriteSampleDataFolder(env->programDir() / kBundledSampleDataFolder));
        const fs::path empty = env->root() / "Empty";
        fs::create_directories(empty);
        if (sample) {
            env->dialogs().answerButton(mb::Yes); // the sample data
        } else {
            env->dialogs().answerButton(mb::OK);       // what the program needs
            env->dialogs().answerText(empty.string()); // a folder without user.inf
        }
        road = "start";
        QTimer modal;
        WatchModalWindows(modal);
        QtStartupHost host;
        QCOMPARE(StartProgram(host, ""), StartOutcome::EndNow); // the start screen declined
        modal.stop();
        qputenv("HOME", homeBefore);
        QCOMPARE(texts().UILanguage, std::int32_t(lng));
        QVERIFY2(env->dialogs().shown.size() >= (sample ? 1u : 4u), "the boxes were not shown");
        if (!sample) {
            // The end names the folder that was picked, and says no more
            // than what to do about it.
            const std::string& end = env->dialogs().shown.back().prompt;
            QVERIFY2(end.find(empty.string()) != std::string::npos, end.c_str());
        }
        QCOMPARE(windows.contains("frmKestrandSplash"), sample);
        LookAtMessages();
        QStringList faults = english.values() + titles.values();
        faults.sort();
        for (const QString& f : faults)
            qInfo().noquote() << kLanguageNames[lng] << f;
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(
                QString("%1 English words, %2 titles").arg(english.size()).arg(titles.size())));
        DestroyProgramWindows();
        forms().CurrentForm = nullptr;
    }

    void everyWindowOfEachRoad_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<bool>("dark");
        for (int l : {lang::German, lang::French, lang::Spanish, lang::Italian,
                      lang::BrazilianPortuguese, lang::English})
            QTest::newRow(kLanguageNames[l]) << l << false;
        QTest::newRow("English on a dark desktop") << int(lang::English) << true;
    }
    void everyWindowOfEachRoad() {
        QFETCH(int, lng);
        QFETCH(bool, dark);
        if (dark) {
            // A dark desktop: Qt's Fusion style with the theme's dark palette.
            QApplication::setStyle(QStyleFactory::create("Fusion"));
            QApplication::setPalette(DarkDesktopPalette());
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (screen.width() != 1366 || screen.height() != 768)
            QSKIP("runs on a 1366x768 screen (the CTest's offscreen screen)");
        UseLanguage(lng);
        QTimer modal;
        WatchModalWindows(modal);
        MainMenuWindows();
        if (QTest::currentTestFailed()) return;
        CraneRoads();
        if (QTest::currentTestFailed()) return;
        JobRoad();
        if (QTest::currentTestFailed()) return;
        test::WalkCraneRoad(
            {.crane = "LC150", .boom = "180", .jib = "0", .chart = "LC150_MAIN.bin"});
        if (QTest::currentTestFailed()) return;
        MessagesRoad();
        if (QTest::currentTestFailed()) return;
        LookAtMessages();
        for (const char* expected :
             {"frmMainMenu", "frmCraneSpec", "frmCraneConfig", "frmSelectCharts", "frmTowerConfig",
              "frmLiftDisplay", "frmCapacity", "frmJobSpec", "frmResults", "frmDrawJobsite",
              "frmLwcResults", "frmPrintPreview"})
            QVERIFY2(windows.contains(expected), expected);
        QStringList faults = cut.values() + english.values() + wrongTerms.values() +
                             unreadable.values() + titles.values();
        faults.sort();
        for (const QString& f : faults)
            qInfo().noquote() << kLanguageNames[lng] << f;
        QStringList small = smaller.values();
        small.sort();
        for (const QString& f : small)
            qInfo().noquote() << kLanguageNames[lng] << "smaller type:" << f;
        qInfo().noquote() << kLanguageNames[lng] << windows.size() << "windows";
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString("%1 captions cut, %2 English words, %3 wrong terms, %4 "
                                    "texts that do not read on their background, %5 titles")
                                .arg(cut.size())
                                .arg(english.size())
                                .arg(wrongTerms.size())
                                .arg(unreadable.size())
                                .arg(titles.size())));
    }
};

QTEST_MAIN(TestEveryWindowText)
#include "test_every_window_text.moc"
