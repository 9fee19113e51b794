// The pan and zoom pad laid out by its layout, in each interface language on
// a 1366x768 and a 1920x1080 screen: every caption whole, every button
// inside the pad and no two buttons over each other.
#include "app/ui/screen_fit.h"
#include "liftview/ui/frmPanView.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {} // namespace

class TestPanViewLayout : public QObject {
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
    void cleanup() { frmPanView::CloseIfShown(); }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmPanView::ShowFor(nullptr, "frmLiftDisplay");
        frmPanView* pad = frmPanView::Current();
        QVERIFY(pad);
        test::ShowOn(pad, screen);
        const QStringList faults = test::LayoutFaults(pad, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(*pad, "layout",
                                     QString("frmPanView_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestPanViewLayout)
#include "test_pan_view_layout.moc"
