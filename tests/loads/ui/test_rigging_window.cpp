// The rigging weights window scripted through the dialog port: each entry
// is stored at once, shown, and followed by the gross load weight and the
// redraw; a refused value says why and changes nothing. Pictures under
// docs/screens/loads/.
#include "loads/ui/frmRigging.h"

#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace veltrano;

class RiggingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void entriesAreStoredAtOnce() {
        test::TestEnv env;
        SetLabelsToEnglish();
        jobSpec().LoadWeight = 10000;
        liftProject().Rigging.UseRiggingWeights = true;
        int redraws = 0;
        frmRigging w;
        w.afterChange = [&] { ++redraws; };
        QCOMPARE(w.Label1[rigging::RiggingBeam]->text(),
                 QString("Weight of the Rigging Beam (lb)"));
        env.dialogs().answerText("1500");
        w.EnterValue(rigging::HookBlock);
        QCOMPARE(w.Label2[rigging::HookBlock]->text(), QString("1,500"));
        QCOMPARE(jobSpec().GrossLoadWeight, 11500.0f);
        QCOMPARE(redraws, 1);
        // A limit above 100 % is refused with a message; nothing changes.
        env.dialogs().answerText("120");
        w.EnterValue(rigging::SafetyFactor);
        QCOMPARE(liftProject().Rigging.RiggingWeights[rigging::SafetyFactor], 100.0f);
        QCOMPARE(env.dialogs().shown.back().kind, std::string("msgbox"));
        QCOMPARE(redraws, 1);
        w.adjustSize();
        test::SaveScreen(w, "loads", "rigging_feet.png");
    }
    void metricShowsTonnes() {
        test::TestEnv env;
        SetLabelsToEnglish();
        prefs().MetricUnits = 1;
        liftProject().Rigging.RiggingWeights[rigging::HookBlock] = 2500;
        frmRigging w;
        QCOMPARE(w.Label1[rigging::HookBlock]->text(), QString("Weight of the Hook Block (t)"));
        QCOMPARE(w.Label2[rigging::HookBlock]->text(), QString("1.13"));
        w.adjustSize();
        test::SaveScreen(w, "loads", "rigging_metric.png");
    }
};

QTEST_MAIN(RiggingWindowTest)
#include "test_rigging_window.moc"
