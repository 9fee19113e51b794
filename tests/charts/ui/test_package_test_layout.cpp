// The package test window laid out by its layout, in each interface
// language on a 1366x768 and a 1920x1080 screen, with its verdicts only and
// with a note being written: every caption whole, every control inside the
// window and no two controls over each other.
#include "app/ui/screen_fit.h"
#include "charts/ui/frmTestPackage.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

using test::kLayoutLanguageNames;

} // namespace

class TestPackageTestLayout : public QObject {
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
    void cleanup() {
        if (frmTestPackage::IsLoaded()) delete &frmTestPackage::Instance();
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("note");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (bool note : {false, true})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(kLayoutLanguageNames[l])
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(note ? "note" : "verdicts")))
                        << l << s << note;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, note);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmTestPackage& w = frmTestPackage::Instance();
        w.ChangeTestLabelTo("Crane Configuration (Main Boom)");
        if (note) w.cmdNotes_Click();
        test::ShowOn(&w, screen);
        QCOMPARE(w.txtNotes->isVisible(), note);
        QCOMPARE(w.cmdOk->isVisible(), note);
        const QStringList faults = test::LayoutFaults(&w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmTestPackage_%1_german_%2.png")
                                         .arg(note ? "note" : "verdicts")
                                         .arg(size.width())));
    }
};

QTEST_MAIN(TestPackageTestLayout)
#include "test_package_test_layout.moc"
