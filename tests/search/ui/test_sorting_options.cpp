// The sorting options dialog: limits raised on opening, answers, the order
// toggle, and Done's range check.
#include "search/ui/frmSortingOptions.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

class TestSortingOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
    }
    void cleanup() { env.reset(); }

    void limitsAnswersAndDone() {
        prefs().MinExcessCapacity = 0.5f;
        prefs().MaxExcessCapacity = 1.5f;
        prefs().SortResultsByExcess = 1;
        int refills = 0;
        frmSortingOptions d(nullptr, [&] { ++refills; });
        QCOMPARE(d.Label2[1]->text(), QString("1.00"));
        QCOMPARE(d.Label2[2]->text(), QString("2.00"));
        QCOMPARE(d.Label2[0]->text(), QString::fromStdString(UIText(596)));
        d.ToggleSortingOrder();
        QCOMPARE(d.Label2[0]->text(), QString::fromStdString(UIText(597)));
        d.ToggleSortingOrder();
        QCOMPARE(prefs().SortResultsByExcess, 1);
        QCOMPARE(refills, 0); // not re-sorted before Done
        // A non-number is refused and the value kept; Cancel keeps.
        env->dialogs().answerText("abc");
        d.EditMinExcess();
        QCOMPARE(d.Label2[1]->text(), QString("1.00"));
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().prompt),
                 QString::fromStdString(UIText(418) + "13" + UIText(419)));
        env->dialogs().answerText(std::nullopt);
        d.EditMaxExcess();
        QCOMPARE(d.Label2[2]->text(), QString("2.00"));
        // 5 / 5 refused, 5 / 5.01 taken.
        env->dialogs().answerText("5");
        d.EditMinExcess();
        env->dialogs().answerText("5");
        d.EditMaxExcess();
        d.show();
        QVERIFY(test::SaveScreen(d.grab().toImage(), "search", "sorting_options.png"));
        d.cmdDone->click();
        QCOMPARE(QString::fromStdString(env->dialogs().shown.back().prompt),
                 QString::fromStdString(UIText(602)));
        QCOMPARE(refills, 0);
        env->dialogs().answerText("5.01");
        d.EditMaxExcess();
        d.cmdDone->click();
        QCOMPARE(refills, 1);
        QCOMPARE(prefs().MaxExcessCapacity, 5.01f);
    }
};

QTEST_MAIN(TestSortingOptions)
#include "test_sorting_options.moc"
