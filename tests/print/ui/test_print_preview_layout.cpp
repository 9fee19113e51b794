// The print preview and its confirmation laid out by their layouts, in each
// interface language on a 1366x768 and a 1920x1080 screen, with the sample
// crane's drawing on the sheet: every caption whole, every control inside
// the window and no two controls over each other.
#include "app/ui/screen_fit.h"
#include "print/ui/app_printer.h"
#include "print/ui/frmPrintPreview.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/print_pages.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {} // namespace

class TestPrintPreviewLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void initTestCase() {
        // The windows kept on the screen and their titles fitted, as the
        // program's start does.
        KeepWindowsOnScreen(*qApp);
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::MakeSampleCraneCurrent(*env);
        ResetCurrentPrinterToPdf();
        test::UseLanguageFiles(*env);
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        // The preview asks its confirmation as it comes up: both are
        // looked at then, the preview behind the confirmation.
        frmPrintPreview preview(nullptr);
        QStringList faults;
        bool asked = false;
        preview.askConfirmation = [&] {
            asked = true;
            faults << test::LayoutFaults(&preview, size);
            frmPrintOK ok(&preview);
            test::ShowOn(&ok, screen);
            faults << test::LayoutFaults(&ok, size);
            if (lng == lang::German)
                for (QWidget* w : std::initializer_list<QWidget*>{&preview, &ok})
                    if (!test::SaveScreen(
                            *w, "layout",
                            QString("%1_german_%2.png").arg(w->objectName()).arg(size.width())))
                        faults << w->objectName() + ": no picture";
            return 0;
        };
        test::ShowOn(&preview, screen);
        QVERIFY(asked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestPrintPreviewLayout)
#include "test_print_preview_layout.moc"
