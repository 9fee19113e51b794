// The job specification window laid out by its layouts, in each interface
// language, in English and metric units, on a 1366x768 and a 1920x1080
// screen: every caption whole, every control inside the window, no two
// controls over each other; the sketch takes the room the input column
// leaves and grows with the screen.
#include "app/ui/screen_fit.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/frmJobSpec_common.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

class TestJobSpecLayout : public QObject {
    Q_OBJECT

private slots:
    // The windows kept on the screen, as the program's start does.
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("metric");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (bool metric : {false, true})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                                 .arg(l)
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(metric ? "m" : "ft")))
                        << l << s << metric;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(bool, metric);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        // The lift wizard is not offered at the first opening.
        AppRegistry().SetKeyValue(kJobSpecDefaultsKey, "ShowLiftWizard", std::int32_t(1), 4);
        test::UseLanguage(lang::English);
        test::SetUpReferenceJob({20.0f}, {30.0f}, 50.0);
        if (metric) test::UseMetric();
        frmJobSpec w(liftProject());
        test::ShowOn(&w, screen);
        // The language switched while the window is open, as a user does it.
        test::UseLanguage(lng);
        QApplication::processEvents();
        const QStringList faults =
            test::LayoutFaults(&w, size, [&w](const QWidget* c) { return c == w.picSelect; });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (lng == lang::German && !metric)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmJobSpec_german_%1.png").arg(size.width())));
        // The sketch right of the inputs, over most of the window.
        QVERIFY(w.Picture1->x() > w.txtObstruct[0]->geometry().right());
        QVERIFY(w.Picture1->width() > w.width() / 2);
        QVERIFY(w.Picture1->height() > w.height() * 2 / 3);
        // The selection panel frames the box being edited and its Ok button.
        QLineEdit* box = w.txtObstruct[3];
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(w.picSelect->isVisible());
        QVERIFY(w.picSelect->geometry().contains(box->geometry()));
        QVERIFY(!box->geometry().intersects(
            QRect(w.cmdSelectOk->mapTo(w.centralWidget(), QPoint(0, 0)), w.cmdSelectOk->size())));
        const int room = w.cmdSelectOk->width() - 8;
        QVERIFY(QFontMetrics(w.cmdSelectOk->font()).horizontalAdvance("Ok") <= room);
    }
};

QTEST_MAIN(TestJobSpecLayout)
#include "test_job_spec_layout.moc"
