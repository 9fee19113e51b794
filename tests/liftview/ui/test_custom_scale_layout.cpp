// The custom scale window laid out by its layouts, in each interface language
// and in feet and metres, on a 1366x768 and a 1920x1080 screen: every caption
// whole and on one line, the two scales one above the other, each with its
// value and its - and + buttons on its row, the tick, the pan arrows and the
// close button below them.
#include "liftview/ui/frmCustomScale.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using namespace veltrano;

class TestCustomScaleLayout : public QObject {
    Q_OBJECT

private slots:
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
        if (metric) {
            prefs().MetricUnits = 1;
            prefs().LengthFactor = 0.3048;
        }
        test::UseLanguage(lng);
        // Closed however the row ends, so the next row opens a new window.
        struct Close {
            ~Close() {
                frmCustomScale::CloseIfShown();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } close;
        frmCustomScale::ShowFor(nullptr);
        frmCustomScale* w = frmCustomScale::Current();
        QVERIFY(w);
        test::ShowOn(w, screen);
        const QStringList faults = test::LayoutFaults(w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // One line for the tick's caption: its box is as high as one line.
        QVERIFY(!w->chkShowPrintArea->text().contains('\n'));
        auto row = [w](const QWidget* c) { return c->mapTo(w, QPoint(0, c->height() / 2)).y(); };
        for (int i : {1, 2}) {
            QPushButton* minus = i == 1 ? w->cmdScreenMinus : w->cmdPrinterMinus;
            QPushButton* plus = i == 1 ? w->cmdScreenPlus : w->cmdPrinterPlus;
            QCOMPARE(row(w->Label2[i]), row(w->Label1[i]));
            QCOMPARE(row(minus), row(w->Label1[i]));
            QVERIFY(w->Label1[i]->geometry().right() < w->Label2[i]->geometry().left());
            QVERIFY(w->Label2[i]->geometry().right() < minus->geometry().left());
            QVERIFY(minus->geometry().right() < plus->geometry().left());
        }
        QVERIFY(row(w->Label1[1]) < row(w->Label1[2]));
        QVERIFY(w->chkShowPrintArea->geometry().top() > w->Label1[2]->geometry().bottom());
        QVERIFY(w->Command1->geometry().left() > w->chkShowPrintArea->geometry().right());
        auto* up = w->findChild<QToolButton*>("arrow_up_sm");
        auto* down = w->findChild<QToolButton*>("arrow_dn_sm");
        QVERIFY(up && down && row(up) < row(down));
        if (lng == lang::German && !metric)
            QVERIFY(test::SaveScreen(*w, "layout",
                                     QString("frmCustomScale_german_%1.png").arg(size.width())));
        if (lng == lang::French && !metric && size == test::kLaptopScreen)
            QVERIFY(test::SaveScreen(*w, "layout", "frmCustomScale_french_1366.png"));
    }
};

QTEST_MAIN(TestCustomScaleLayout)
#include "test_custom_scale_layout.moc"
