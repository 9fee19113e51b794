// The windows beside the lift follow the document. The program starts as a
// user meets it, the crane road leads to the lift view of a carrier crane on
// outriggers, and the capacity strip, the outrigger loads and the clearance
// panel are opened over it. Then a crane's pose, chart and load, the rigging,
// the site and the job are changed, each through a command that redraws the
// lift itself where there is one, and each as a command does that tells no
// window (the document edited, then the program's events handled). After
// every command each window shows what the core works out for the lift as it
// stands: the lift view's readouts, the strip against a fresh rating, the pad
// loads against a fresh look-up, the panel against a fresh measurement.
#include "charts/outrigger_loads.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmOutrigger.h"
#include "charts/ui/frmSelectCharts.h"
#include "collision/clearance_texts.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/bar_encoding.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "loads/load_entry.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmLoadDimens.h"
#include "loads/ui/frmRigging.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/project_clearances.h"
#include "project/ui/document_watch.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace veltrano;

namespace {

// A fresh rating of the current crane, on copies of what it reads.
CapacityStripView FreshRating() {
    LiftProject copy = liftProject();
    LiftContext c = ContextOf(copy, CraneIndex{copy.Cranes.CurrentCrane}, ProgramLiftSettings());
    Crane& record = *copy.CraneAt(copy.Cranes.CurrentCrane);
    record.CapacityCheckHeld = 0;
    record.HeldRating.reset();
    return CheckCapacity(c);
}

// A fresh measurement of the cranes' clearances, on a copy of the project.
CraneClearanceResult FreshClearance() {
    LiftProject copy = liftProject();
    const std::vector<LiftContext> cranes = CraneContextsOf(copy, ProgramLiftSettings());
    ClearanceCheck check;
    const ClearanceResults r = MeasureClearances(cranes, copy.Cranes.CurrentCrane,
                                                 ProgramClearanceSettings(nullptr), check);
    return r.Crane(1);
}

QString Cells(const frmCapacity& w) {
    QString s;
    for (int k = 0; k < kStripCells; ++k)
        s += w.Label2[k]->text() + " ";
    return s;
}

QString Cells(const CapacityStripView& v) {
    QString s;
    for (int k = 0; k < kStripCells; ++k)
        s += QString::fromStdString(v.Cells[k]) + " ";
    return s;
}

// The program waits for the user's next command: the events of this one are
// handled first (a timer stands for the command's own event).
void LetTheProgramWait() {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, [] {});
    QTimer::singleShot(40, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestWindowsFollowDocument : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    frmLiftDisplay* lift = nullptr;

    void CheckEveryWindow(const char* step) {
        const Crane& crane = *liftProject().CurrentCrane();
        const double f = prefs().LengthFactor;
        QVERIFY2(lift->Label1[5]->text().toStdString() ==
                     FormatNumber(crane.TipHeight * f, "##0.0#"),
                 qPrintable(QString("%1: tip height %2").arg(step, lift->Label1[5]->text())));
        QCOMPARE(lift->Label1[6]->text().toStdString(),
                 FormatNumber(crane.LoadRadius * f, "##0.0#"));

        frmCapacity* strip = frmCapacity::Current();
        QVERIFY2(strip && strip->isVisible(), step);
        const CapacityStripView rating = FreshRating();
        QVERIFY2(
            Cells(*strip) == Cells(rating),
            qPrintable(QString("%1: strip %2, fresh %3").arg(step, Cells(*strip), Cells(rating))));
        QCOMPARE(lift->Label1[6]->text().toStdString(), rating.Cells[3]);

        frmOutrigger* pads = frmOutrigger::Current();
        QVERIFY2(pads && pads->isVisible(), step);
        const OutriggerLoadsView loads = OutriggerLoadsOf(
            crane, GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
            PadLoadSettingsOf(prefs(), craneData(), app()));
        QVERIFY2(loads.TableFound && !loads.ReadFailed, step);
        for (std::size_t k = 0; k < 4; ++k)
            QVERIFY2(pads->lblOutrigger[k]->text().toStdString() == loads.PadTexts[k],
                     qPrintable(QString("%1: pad %2 shows %3, fresh %4")
                                    .arg(step)
                                    .arg(k)
                                    .arg(pads->lblOutrigger[k]->text(),
                                         QString::fromStdString(loads.PadTexts[k]))));

        frmCollision* panel = frmCollision::Current();
        QVERIFY2(panel && panel->isVisible(), step);
        const CraneClearanceResult clear = FreshClearance();
        QVERIFY2(panel->lblDistCraneToObj[1]->text().toStdString() ==
                     ClearanceLabel(clear.CraneToObject, false),
                 qPrintable(QString("%1: crane to object %2, fresh %3")
                                .arg(step, panel->lblDistCraneToObj[1]->text())
                                .arg(clear.CraneToObject)));
    }

    // Edit > Load; `inside` runs in the open window, which is then closed.
    void InLoadWindow(std::function<void(frmLoadDimens&)> inside) {
        QTimer::singleShot(0, [inside] {
            if (auto* d = qobject_cast<frmLoadDimens*>(QApplication::activeModalWidget())) {
                inside(*d);
                d->accept();
            }
        });
        lift->LDmnuBaseLoadProps->trigger();
    }

    frmInputIT* Tool(int quantity) {
        lift->SSCommand1[static_cast<std::size_t>(quantity)]->click();
        QApplication::processEvents();
        return frmInputIT::Current();
    }
    void Type(int quantity, const char* answer) {
        frmInputIT* t = Tool(quantity);
        QVERIFY(t);
        env->dialogs().answerText(answer);
        QTest::mouseClick(t->lblInput, Qt::LeftButton);
        QApplication::processEvents();
    }

private slots:
    void initTestCase() { WatchOpenProjectAfterEvents(qApp); }
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
    }
    void cleanup() {
        frmCollision::CloseIfShown();
        frmOutrigger::CloseIfShown();
        test::CloseRoadWindows();
        env.reset();
    }

    void everyWindowShowsTheLiftAfterEachCommand() {
        QVERIFY(prefs().ShowPrintArea);
        test::WalkCraneRoad({.crane = "TC90", .boom = "90", .jib = "0", .chart = "TC90_360.bin"});
        if (QTest::currentTestFailed()) return;
        lift = &frmLiftDisplay::Instance();
        QVERIFY(lift->isVisible());
        test::SetSelectedCraneLoadWeight(4000);
        // A shed 40 ft behind the crane, inside its tail swing at some slews.
        SiteObject shed;
        shed.TypeCode = sitetype::Box;
        shed.X1 = -60, shed.X2 = -45, shed.Y1 = 0, shed.Y2 = 12, shed.Z1 = -20, shed.Z2 = 20;
        AddSiteObject(shed);
        lift->LDmnuCurrentCapacityCurrent->trigger();
        lift->LDmnuOutriggers->trigger();
        test::TurnClearanceCheckOn(*lift, *env);
        if (QTest::currentTestFailed()) return;
        LetTheProgramWait();
        CheckEveryWindow("opened");

        Crane& crane = *liftProject().CurrentCrane();
        struct Step {
            const char* what;
            std::function<void()> command;
        };
        const Step steps[] = {
            // Commands that redraw the lift themselves.
            {"boom angle typed", [&] { Type(kQuantityBoomAngle, "50"); }},
            {"swing typed", [&] { Type(kQuantitySwing, "90"); }},
            {"boom length typed", [&] { Type(kQuantityBoomLength, "76.5"); }},
            // The job window beside the lift: its sketch works out the tip
            // the job needs, which is not the crane's.
            {"load weight typed in the job window",
             [&] {
                 const float smallestBoom = crane.MinBoomLength;
                 frmJobSpec& job = frmJobSpec::Instance(liftProject());
                 job.show();
                 QVERIFY(QTest::qWaitForWindowExposed(&job));
                 QLineEdit* box = job.txtObstruct[jobinput::LoadWeight];
                 box->setFocus(Qt::MouseFocusReason);
                 QApplication::processEvents();
                 box->selectAll();
                 QTest::keyClicks(box, "15000");
                 QTest::mouseClick(job.cmdSelectOk, Qt::LeftButton);
                 QCOMPARE(liftProject().SelectedCrane().LoadWeight, 15000.0f);
                 QCOMPARE(crane.MinBoomLength, smallestBoom);
             }},
            {"load weight in Edit > Load",
             [&] {
                 env->dialogs().answerText("9000");
                 InLoadWindow([](frmLoadDimens& d) { d.EditLoadWeight(); });
                 QCOMPARE(liftProject().SelectedCrane().LoadWeight, 9000.0f);
             }},
            {"hook block in the rigging window",
             [&] {
                 InLoadWindow([this](frmLoadDimens& d) {
                     if (!d.chkUseRiggingWeights->isChecked()) d.chkUseRiggingWeights->click();
                     QTimer::singleShot(0, [this] {
                         if (auto* r =
                                 qobject_cast<frmRigging*>(QApplication::activeModalWidget())) {
                             env->dialogs().answerText("1500");
                             r->EnterValue(r->Rows[rigging::HookBlock]);
                             r->accept();
                         }
                     });
                     d.cmdRigging->click();
                 });
                 QCOMPARE(liftProject().Rigging.RiggingWeights[rigging::HookBlock], 1500.0f);
             }},
            // The same parts changed as a command does that tells no window.
            {"pose", [&] { crane.BoomAngle = 65, crane.SwingAngle = 200; }},
            {"chart's boom length", [&] { crane.BoomLength = 90; }},
            {"load", [&] { crane.LoadWeight = 3000; }},
            {"job's load weight", [&] { test::SetSelectedCraneLoadWeight(12000); }},
            {"rigging",
             [&] {
                 liftProject().Rigging.UseRiggingWeights = true;
                 liftProject().Rigging.RiggingWeights[0] = 800;
             }},
            {"site", [&] { liftProject().Site.at(1).X2 = -30; }},
        };
        for (const Step& s : steps) {
            s.command();
            if (QTest::currentTestFailed()) return;
            QApplication::processEvents();
            LetTheProgramWait();
            CheckEveryWindow(s.what);
            if (QTest::currentTestFailed()) return;
        }

        // The print preview's title block follows a load change made while
        // the page is shown. The title block shows the load weight, which
        // the shipped one leaves off.
        prefs().TitleBlockItems[12].shown.assign(1, '1');
        std::vector<RecordedPrimitive> sheet;
        auto drawn = [&](const std::string& text) {
            return std::any_of(sheet.begin(), sheet.end(), [&](const RecordedPrimitive& p) {
                return p.kind == PrimitiveKind::Text && p.text == text;
            });
        };
        frmPrintPreview preview(lift);
        preview.recordSheet = &sheet;
        bool asked = false;
        preview.askConfirmation = [&] {
            asked = true;
            [&] {
                // The gross weight, with the rigging in: 12,000 + 800 + 1,500 lb.
                QVERIFY2(drawn("*14,300"), "the gross load weight before");
                sheet.clear();
                env->dialogs().answerText("7000");
                InLoadWindow([](frmLoadDimens& d) { d.EditLoadWeight(); });
                QApplication::processEvents();
                LetTheProgramWait();
                QVERIFY2(!sheet.empty(), "the page drawn again");
                // 7,000 + 800 + 1,500 lb.
                QVERIFY2(drawn("*9,300") && !drawn("*14,300"), "the new gross load weight");
            }();
            return 0;
        };
        preview.show();
        QTRY_VERIFY(asked);
    }
};

QTEST_MAIN(TestWindowsFollowDocument)
#include "test_windows_follow_document.moc"
