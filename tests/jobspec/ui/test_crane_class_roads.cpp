// The crane class the job specification window opens with, by the road that
// opens it: the main menu's Specify a Job takes the default crane type, the
// lift view's Goto > Job Specification the lattice class. Either way the
// option shown, the generic crane of the sketch and the cranes the search
// filter lists are of the one class the job holds.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "jobspec/crane_class.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "search/ui/frmLimitCranes.h"
#include "settings/preferences_state.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"

#include <QAction>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {

QStringList Listed(const frmLimitCranes& f) {
    QStringList rows;
    for (int i = 0; i < f.lstDoCrane->count(); ++i)
        rows << f.lstDoCrane->item(i)->text();
    return rows;
}

bool AnyStartsWith(const QStringList& rows, const QString& prefix) {
    for (const QString& r : rows)
        if (r.startsWith(prefix)) return true;
    return false;
}

} // namespace

class TestCraneClassRoads : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    // The window's class, its option, the sketch's generic crane and the
    // search filter's list agree on one class.
    void ShowsOneClass(frmJobSpec& w, bool telescopic) {
        QCOMPARE(jobSpec().CraneClass, telescopic ? craneclass::Telescopic : craneclass::Lattice);
        QCOMPARE(w.optCraneType[0]->isChecked(), telescopic);
        QCOMPARE(w.optCraneType[1]->isChecked(), !telescopic);
        const CraneClassValues& c = w.WindowState().ClassValues;
        QCOMPARE(QString::fromStdString(c.ClassChartList),
                 QString(telescopic ? "telescop.cfg" : "lattice.cfg"));
        QCOMPARE(c.BoomFootHeight, telescopic ? 10.0f : 8.0f);
        QCOMPARE(c.BoomFootOffset, telescopic ? -5.0f : 5.0f);
        frmLimitCranes filter;
        QVERIFY(!filter.show_cancel);
        const QStringList rows = Listed(filter);
        QVERIFY2(AnyStartsWith(rows, "LC150") == !telescopic, qPrintable(rows.join(" | ")));
        QVERIFY2(AnyStartsWith(rows, "TC60") == telescopic, qPrintable(rows.join(" | ")));
        QVERIFY2(AnyStartsWith(rows, "TL80") == telescopic, qPrintable(rows.join(" | ")));
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
    }
    void cleanup() {
        test::CloseRoadWindows();
        env.reset();
    }

    void theMainMenuOpensTheJobOnTheDefaultCraneType() {
        // No default crane type yet: the main menu takes telescopic.
        MainMenu().Command1_Click();
        QApplication::processEvents();
        QVERIFY(frmJobSpec::Exists());
        frmJobSpec& w = frmJobSpec::Instance();
        ShowsOneClass(w, true);
        // Default Crane Type > Lattice: the next Specify a Job opens on lattice.
        w.JSmnuLattice->trigger();
        frmJobSpec::Unload();
        MainMenu().Command1_Click();
        QApplication::processEvents();
        ShowsOneClass(frmJobSpec::Instance(), false);
    }

    void theLiftViewOpensTheJobOnTheLatticeClass() {
        // A telescopic job, taken to a crane and its lift view.
        jobSpec().CraneClass = craneclass::Telescopic;
        test::CraneRoadChoice road;
        road.crane = "TC60", road.boom = "74", road.chart = "TC60_MAIN.bin";
        test::WalkCraneRoad(road);
        if (QTest::currentTestFailed()) return;
        QVERIFY(frmLiftDisplay::IsLoaded());
        frmLiftDisplay::Instance().LDmnuGotoJobSpec->trigger();
        QApplication::processEvents();
        QVERIFY(frmJobSpec::Exists());
        frmJobSpec& w = frmJobSpec::Instance();
        QVERIFY(w.isVisible());
        ShowsOneClass(w, false);
        // The user's click on Telescopic makes it a telescopic job again.
        w.optCraneType[0]->click();
        ShowsOneClass(w, true);
    }
};

QTEST_MAIN(TestCraneClassRoads)
#include "test_crane_class_roads.moc"
