// Two cranes of different types on one site, as a user puts them there: the
// crane road for the first, Options > Multiple Cranes and Add for the second
// (the crane library, its configuration and chart), then the bar's list to
// switch between them. The lift view's readouts and the capacity strip show
// each crane's own figures: the second crane's load radius as its own
// dimensions give it, the first crane's as it showed them alone.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace veltrano;

namespace {

constexpr double kExactPi = 3.14159265358979323846;

// What the lift view and the strip show for the current crane.
struct Figures {
    QString tipHeight, loadRadius;
    QStringList strip;
    QString message;
    bool operator==(const Figures&) const = default;
};

Figures Shown(frmLiftDisplay& lift, frmCapacity& strip) {
    Figures f;
    f.tipHeight = lift.Label1[5]->text();
    f.loadRadius = lift.Label1[6]->text();
    for (QLabel* cell : strip.Label2)
        f.strip << cell->text();
    f.message = strip.lblError->text();
    return f;
}

QString Describe(const Figures& f) {
    return "tip " + f.tipHeight + ", radius " + f.loadRadius + ", strip " + f.strip.join(" | ") +
           ", message \"" + f.message + "\"";
}

// The capacity strip over the lift view, opened from View > Current Capacity
// unless it is open already.
frmCapacity* Strip(frmLiftDisplay& lift) {
    if (!frmCapacity::Current()) lift.LDmnuCurrentCapacityCurrent->trigger();
    return frmCapacity::Current();
}

} // namespace

class TestTwoCranesOnTheBar : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        prefs().OwnerName = "VELTRANO TEST";
    }
    void cleanup() {
        if (auto* bar = frmMultipleCranes::Shown()) bar->close();
        test::CloseRoadWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // The luffing-jib crawler LC300LJ (type 131) first, then the carrier
    // TC220 (type 224), which has no luffing jib, added on the bar.
    void eachCraneShowsItsOwnFiguresOnTheBar() {
        test::CraneRoadChoice first;
        first.crane = "LC300LJ";
        first.boom = "160";
        first.jib = "140";
        first.jibOffset = "0";
        first.chart = "LC300LJ_LUFF140.bin";
        test::WalkCraneRoad(first);
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay* lift = &frmLiftDisplay::Instance();
        test::SetSelectedCraneLoadWeight(5000);
        frmCapacity* strip = Strip(*lift);
        QVERIFY(strip);
        lift->RedrawLiftView();
        const Figures alone = Shown(*lift, *strip);
        QVERIFY2(alone.message.isEmpty(), qPrintable(Describe(alone)));

        // Options > Multiple Cranes; Add opens the crane library for crane B.
        lift->LDmnuMultiCrane->trigger();
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        bar->cmdAddCrane->click();
        QApplication::processEvents();
        QCOMPARE(int(scene().CraneCount), 2);
        test::CraneRoadChoice second;
        second.crane = "TC220";
        second.boom = "132";
        second.chart = "TC220_MAIN.bin";
        test::WalkCraneRoadFromLibrary(second);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(scene().CraneCount), 2);
        QCOMPARE(int(scene().CurrentCrane), 2);
        QCOMPARE(QString::fromStdString(craneChoice().CurrentCraneFile), QString("TC220.cfg"));
        lift = &frmLiftDisplay::Instance();
        test::SetSelectedCraneLoadWeight(5000);
        strip = Strip(*lift);
        QVERIFY(strip);
        lift->RedrawLiftView();

        // Crane B's load radius from its own dimensions: the main boom hangs
        // the hook from the head's sheave 2, entry 133 below the boom axis
        // and entry 167 back from the boom tip, the boom on its foot pin
        // (entries 84, 83); a ball's line entry 132 further out.
        const std::vector<float>& dv = selectedCraneData().DimensionVector;
        QVERIFY(dv.size() > 167);
        const auto D = [&](int k) { return double(dv[std::size_t(k)]); };
        const double b = pose().BoomAngle * kExactPi / 180.0, BL = craneChoice().BoomLength;
        const double radius = D(84) + (BL - D(167)) * std::cos(b) + D(133) * std::sin(b) +
                              (craneChoice().HookBlock == -1 ? 0.0 : D(132));
        QCOMPARE(craneChoice().BoomLength, 132.0f);
        QCOMPARE(craneChoice().LuffingJibLength, 0.0f);
        const Figures added = Shown(*lift, *strip);
        const QString radiusText = QString::fromStdString(FormatNumber(radius, "##0.0#"));
        QVERIFY2(added.loadRadius == radiusText, qPrintable(Describe(added) + " / " + radiusText));
        QCOMPARE(added.strip[3], radiusText);
        QCOMPARE(added.strip[0], QString("132.0"));
        QVERIFY2(added.message.isEmpty() || added.message == "Load capacity exceeded.",
                 qPrintable(Describe(added)));
        QVERIFY(!added.strip[9].isEmpty());

        // The bar's list switches between them: each shows its own figures.
        bar = frmMultipleCranes::Shown();
        if (!bar) {
            lift->LDmnuMultiCrane->trigger();
            bar = frmMultipleCranes::Shown();
        }
        QVERIFY(bar);
        QCOMPARE(bar->lstCranes->count(), 2);
        for (int crane : {1, 2, 1, 2}) {
            bar->ChooseCrane(crane - 1);
            QApplication::processEvents();
            QCOMPARE(int(scene().CurrentCrane), crane);
            QCOMPARE(bar->lblCrane->text(), QString(crane == 1 ? "A" : "B"));
            strip = Strip(*lift);
            QVERIFY(strip);
            const Figures seen = Shown(*lift, *strip);
            const Figures& own = crane == 1 ? alone : added;
            QVERIFY2(seen == own, qPrintable("crane " + QString::number(crane) + ": " +
                                             Describe(seen) + " / alone: " + Describe(own)));
        }
    }
};

QTEST_MAIN(TestTwoCranesOnTheBar)
#include "test_two_cranes_on_the_bar.moc"
