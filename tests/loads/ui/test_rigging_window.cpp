// The rigging weights window scripted through the dialog port: each entry
// is stored at once, shown, and followed by the gross load weight and the
// redraw; a refused value says why and changes nothing. Opened on another
// project, it changes that project's rigging and weights alone. Pictures
// under docs/screens/loads/.
#include "jobspec/job_crane_values.h"
#include "loads/ui/frmRigging.h"

#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

using namespace veltrano;

class RiggingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void entriesAreStoredAtOnce() {
        test::TestEnv env;
        SetLabelsToEnglish();
        SelectedCraneRecord().LoadWeight = 10000;
        liftProject().Rigging.UseRiggingWeights = true;
        int redraws = 0;
        frmRigging w(liftProject());
        w.afterChange = [&] { ++redraws; };
        QCOMPARE(w.Rows[rigging::RiggingBeam].caption->text(),
                 QString("Weight of the Rigging Beam (lb)"));
        env.dialogs().answerText("1500");
        w.EnterValue(w.Rows[rigging::HookBlock]);
        QCOMPARE(w.Rows[rigging::HookBlock].value->text(), QString("1,500"));
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 11500.0f);
        QCOMPARE(redraws, 1);
        // A limit above 100 % is refused with a message; nothing changes.
        env.dialogs().answerText("120");
        w.EnterValue(w.Rows[rigging::SafetyFactor]);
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
        frmRigging w(liftProject());
        QCOMPARE(w.Rows[rigging::HookBlock].caption->text(),
                 QString("Weight of the Hook Block (t)"));
        QCOMPARE(w.Rows[rigging::HookBlock].value->text(), QString("1.13"));
        w.adjustSize();
        test::SaveScreen(w, "loads", "rigging_metric.png");
    }

    // Opened on a copy of the open project, the window stores in the copy's
    // rigging and gross load weight; the deduction is checked against the
    // copy's current crane's attached jib. The open project stays as it was.
    void editsTheProjectItWasOpenedOn() {
        test::TestEnv env;
        SetLabelsToEnglish();
        SelectedCraneRecord().LoadWeight = 10000;
        liftProject().Rigging.UseRiggingWeights = true;
        liftProject().Rigging.RiggingWeights = {0, 0, 0, 0, 500, 100};
        struct Case {
            const char* name;
            bool copyJibOn, openJibOn;
            int place;
            const char* answer;
            float copyValue; // the copy's weight at place afterwards
            float copyGross;
            bool refused;
        };
        const Case cases[] = {
            {"hook block", false, false, rigging::HookBlock, "1500", 1500, 11500, false},
            {"beam", false, true, rigging::RiggingBeam, "250", 250, 10550, false},
            {"deduction", true, false, rigging::AttachedJibDeduction, "800", 800, 10300, false},
            {"no deduction under the copy's jib", true, false, rigging::AttachedJibDeduction, "0",
             400, 10300, true},
            {"no deduction under the open project's jib only", false, true,
             rigging::AttachedJibDeduction, "0", 0, 10300, false},
        };
        for (const Case& c : cases) {
            attachedJib().AttachedJibOn = c.openJibOn;
            auto copy = std::make_unique<LiftProject>(liftProject());
            copy->SelectedCrane().LoadWeight = 10000;
            copy->Rigging.RiggingWeights = {0, 0, 300, 0, 400, 100};
            Crane* copyCrane = copy->CurrentCrane();
            QVERIFY2(copyCrane, c.name);
            copyCrane->AttachedJibOn = c.copyJibOn;
            const std::array<float, 6> openWeights = liftProject().Rigging.RiggingWeights;
            const float openGross =
                GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging);
            const std::size_t messages = env.dialogs().shown.size();
            frmRigging w(*copy);
            QVERIFY2(&w.Project() == copy.get(), c.name);
            env.dialogs().answerText(c.answer);
            w.EnterValue(w.Rows[static_cast<std::size_t>(c.place)]);
            QVERIFY2(copy->Rigging.RiggingWeights[c.place] == c.copyValue, c.name);
            QVERIFY2(GrossLoadWeightLiftedBy(copy->SelectedCrane(), copy->Rigging) == c.copyGross,
                     c.name);
            // The prompt, and a message only for a refusal.
            QVERIFY2(env.dialogs().shown.size() == messages + (c.refused ? 2 : 1), c.name);
            QVERIFY2(liftProject().Rigging.RiggingWeights == openWeights, c.name);
            QVERIFY2(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging) ==
                         openGross,
                     c.name);
            QVERIFY2(attachedJib().AttachedJibOn == c.openJibOn, c.name);
        }
    }
};

QTEST_MAIN(RiggingWindowTest)
#include "test_rigging_window.moc"
