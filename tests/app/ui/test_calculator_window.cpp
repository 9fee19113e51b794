// The duty-cycle calculator window: live radius, angle and hook-speed
// updates, Calculate with its checks, and a picture of the window.
#include "app/ui/frmCalculator.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace veltrano;

// Every test makes its own TestEnv before the window, so the window is destroyed first and the
// dialogs recorded in one test never reach the next. The boxes are driven through setText and
// click, with no event loop needed except for the picture.
class TestCalculatorWindow : public QObject {
    Q_OBJECT
private slots:
    // The expected texts use a decimal point; a default locale with a decimal comma could
    // otherwise change numbers formatted through QLocale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void opensWithTheDesignEntriesAndEmptyOutputs() {
        test::TestEnv env;
        frmCalculator w;
        QCOMPARE(w.windowTitle(), QString("Duty Cycle Productivity Caclulator"));
        QCOMPARE(w.txtCenterDist[0]->text(), QString("5"));
        QCOMPARE(w.txtLoadRadius[0]->text(), QString("7.07"));
        QCOMPARE(w.txtAngle->text(), QString("90.0"));
        QCOMPARE(w.txtSpeed[2]->text(), QString("5"));
        QVERIFY(w.txtSpeed[2]->isReadOnly());
        QCOMPARE(w.txtProductionInputs[2]->text(), QString("50"));
        QVERIFY(w.txtProductionResults[0]->text().isEmpty());
        QCOMPARE(w.lstResults->count(), 0);
        QVERIFY(w.cmdCaclulateResults->isDefault());
    }

    // Calculates from the untouched starting entries, so a changed default in the window changes
    // the expected figures here too.
    void calculateFillsTheListAndOutputs() {
        test::TestEnv env;
        frmCalculator w;
        w.cmdCaclulateResults->click();
        QCOMPARE(w.lstResults->count(), 17);
        QCOMPARE(w.lstResults->item(0)->text(), QString("Time to swing = \t\t\t0.05 minutes"));
        QCOMPARE(w.lstResults->item(1)->text(), QString("Time to dig = \t\t\t2.0 minutes"));
        const char* want[5] = {"12.1", "34.7", "173.6", "694.2", "8677.7"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.txtProductionResults[i]->text(), QString(want[i]));
        // A calculation that passes its checks raises no message.
        QCOMPARE(env.dialogs().shown.size(), std::size_t(0));
        w.show();
        // The picture is grabbed only once the window is exposed, and a failed save fails the
        // test.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto dir = test::ScreensDir() / "app";
        std::filesystem::create_directories(dir);
        QVERIFY(w.grab().save(QString::fromStdString((dir / "frmCalculator.png").string())));
    }

    void typingFollowsLive() {
        test::TestEnv env;
        frmCalculator w;
        w.txtCenterDist[0]->setText("3");
        w.txtCenterDist[1]->setText("4");
        QCOMPARE(w.txtLoadRadius[0]->text(), QString("5.0"));
        // Boxes 0 and 1 feed only the first radius: 3 and 4 give 5.0, while the second keeps its
        // starting 7.07 until boxes 2 and 3 change.
        QCOMPARE(w.txtLoadRadius[1]->text(), QString("7.07"));
        w.txtCenterDist[2]->setText("6");
        w.txtCenterDist[3]->setText("8");
        QCOMPARE(w.txtLoadRadius[1]->text(), QString("10.0"));
        QCOMPARE(w.txtAngle->text(), QString("90.0"));
        // A box that is not a number leaves the radius and the angle as they were.
        w.txtCenterDist[3]->setText("8x");
        QCOMPARE(w.txtLoadRadius[1]->text(), QString("10.0"));
        QCOMPARE(w.txtAngle->text(), QString("90.0"));
        w.txtSpeed[0]->setText("4");
        // The hook speed falls as this entry rises; both results fit 10 divided by it: 10 / 4 =
        // 2.5 and 10 / 3 = 3.33.
        QCOMPARE(w.txtSpeed[2]->text(), QString("2.5"));
        w.txtSpeed[0]->setText("3");
        QCOMPARE(w.txtSpeed[2]->text(), QString("3.33"));
        // An empty box and a zero, which cannot divide, both leave the last good result standing.
        w.txtSpeed[0]->setText("");
        QCOMPARE(w.txtSpeed[2]->text(), QString("3.33"));
        w.txtSpeed[0]->setText("0");
        QCOMPARE(w.txtSpeed[2]->text(), QString("3.33"));
        w.txtSpeed[3]->setText("9");
        QCOMPARE(w.txtAngle->text(), QString("90.0"));
    }

    void anEmptyOrBadEntryStopsCalculateWithAMessage() {
        test::TestEnv env;
        frmCalculator w;
        w.cmdCaclulateResults->click();
        const QString cycle = w.txtProductionResults[0]->text();
        w.txtProductionInputs[0]->setText("");
        // Another input changes as well, so a calculation that ran on past the empty box could
        // show up in the outputs compared below.
        w.txtSpeed[4]->setText("20");
        w.cmdCaclulateResults->click();
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
        QVERIFY(env.dialogs().shown[0].prompt.find("Working Hours / Day") != std::string::npos);
        QCOMPARE(w.txtProductionResults[0]->text(), cycle);
        QCOMPARE(w.lstResults->count(), 17);
        // Messages pile up in the record, hence back() for the newest one.
        w.txtProductionInputs[0]->setText("seven");
        w.cmdCaclulateResults->click();
        QVERIFY(env.dialogs().shown.back().prompt.find("not a number") != std::string::npos);
        // The hours are made valid again so that the zero swing speed is the entry refused.
        w.txtProductionInputs[0]->setText("7");
        w.txtSpeed[3]->setText("0");
        w.cmdCaclulateResults->click();
        QVERIFY(env.dialogs().shown.back().prompt.find("Swing Speed") != std::string::npos);
        QCOMPARE(w.txtProductionResults[0]->text(), cycle);
    }
};

QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
