// The main menu's tool windows laid out by their layouts, in each interface
// language on a 1366x768 and a 1920x1080 screen: the duty-cycle calculator,
// the language editor, the new-folder prompt and the update wait: every
// caption whole, every control inside the window and no two controls over
// each other; the update wait's text inset as designed.
#include "app/ui/frmCalculator.h"
#include "app/ui/screen_fit.h"
#include "app/ui/twips.h"
#include "library/ui/frmAddNewFolder.h"
#include "runner/ui/frmNewvanes.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui/frmTranslation.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltrano;

namespace {

using test::kLayoutLanguageNames;

struct Tool {
    const char* name;
    std::function<std::unique_ptr<QWidget>(int lng, test::TestEnv& env)> open;
    // What the window's own arrangement gives, beyond the common check.
    std::function<void(QWidget*)> arranged = {};
};

// The wait text 200 twips in from the left and right and 120 from the top,
// the window as wide as the text and at least 555 twips high.
void WaitTextInset(QWidget* w) {
    auto* n = static_cast<frmNewvanes*>(w);
    QCOMPARE(n->Label1->pos(), QPoint(TwX(200), TwY(120)));
    QCOMPARE(n->width(), n->Label1->width() + 2 * TwX(200));
    QCOMPARE(n->Label1->width(), n->Label1->sizeHint().width());
    QVERIFY(n->height() >= TwY(555));
    QVERIFY(n->height() >= n->Label1->geometry().bottom() + TwY(120));
}

// A dialog of a fixed size: what its controls need, and no other.
void KeepsItsOwnSize(QWidget* w) {
    const QSize own = w->size();
    QCOMPARE(w->minimumSize(), own);
    QCOMPARE(w->maximumSize(), own);
    w->resize(own + QSize(240, 160));
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), own);
}

const Tool kTools[] = {
    {"frmCalculator", [](int, test::TestEnv&) { return std::make_unique<frmCalculator>(); }},
    {"frmTranslation",
     [](int, test::TestEnv& env) {
         // The custom language is named at the first opening.
         env.dialogs().script.clear();
         env.dialogs().answerText("Klingon");
         return std::make_unique<frmTranslation>();
     }},
    {"frmAddNewFolder", [](int, test::TestEnv&) { return std::make_unique<frmAddNewFolder>(); },
     KeepsItsOwnSize},
    {"frmNewvanes",
     [](int lng, test::TestEnv&) {
         // The update wait takes its texts from the stored language.
         AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Language Preference",
                                   std::int32_t{lng}, 4);
         auto w = std::make_unique<frmNewvanes>();
         w->Form_Load();
         w->Timer1->stop();
         return w;
     },
     WaitTextInset},
};

} // namespace

class TestMainMenuToolsLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void initTestCase() {
        // The windows kept on the screen and their titles fitted, as the
        // program's start does.
        KeepWindowsOnScreen(*qApp);
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseLanguageFiles(*env);
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        for (int t = 0; t < int(std::size(kTools)); ++t)
            for (int l : test::kLayoutLanguages)
                for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                    QTest::newRow(qPrintable(QString("%1 %2 %3x%4")
                                                 .arg(kTools[t].name, kLayoutLanguageNames[l])
                                                 .arg(s.width())
                                                 .arg(s.height())))
                        << t << l << s;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, tool);
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        std::unique_ptr<QWidget> w = kTools[tool].open(lng, *env);
        QCOMPARE(w->objectName(), QString(kTools[tool].name));
        test::ShowOn(w.get(), screen);
        const QStringList faults = test::LayoutFaults(w.get(), size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (kTools[tool].arranged) kTools[tool].arranged(w.get());
        if (QTest::currentTestFailed()) return;
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(
                *w, "layout",
                QString("%1_german_%2.png").arg(kTools[tool].name).arg(size.width())));
    }
};

QTEST_MAIN(TestMainMenuToolsLayout)
#include "test_main_menu_tools_layout.moc"
