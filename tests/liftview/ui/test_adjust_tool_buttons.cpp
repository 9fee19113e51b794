// The lift view sets the value-adjust tool up for the crane it shows: the
// boom-length button opens the tool on a telescopic sample crane, whose bar
// then telescopes the boom within the configuration's lengths, and leaves it
// closed on a lattice crane; the offset button opens it on a luffing jib.
// Each crane on the site is telescoped within its own lengths.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace veltrano;

namespace {

// The lift view opened on a sample crane, as the crane road leaves it.
struct ShownCrane {
    test::TestEnv env;
    frmLiftDisplay* w = nullptr;
    explicit ShownCrane(const sample::SampleCrane& crane) {
        SetLabelsToEnglish();
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        craneChoice().BoomLength = craneChoice().MinBoomLength;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = 60;
        programValues().pose.BoomLengthStep = 1;
        liftProject().LiftView.NewCraneChosen = 1;
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        w->resize(1100, 760);
        QApplication::processEvents();
    }
    ~ShownCrane() {
        frmLiftDisplay::Unload();
        ClearParseCaches();
    }
    // The tool after a toolbar button; null when the button closed it.
    frmInputIT* Press(int button) {
        w->SSCommand1[static_cast<std::size_t>(button)]->click();
        QApplication::processEvents();
        frmInputIT* t = frmInputIT::Current();
        return t && t->isVisible() ? t : nullptr;
    }
};

} // namespace

class TestAdjustToolButtons : public QObject {
    Q_OBJECT
private slots:
    void boomLengthButtonTelescopesATelescopicBoom() {
        ShownCrane s(sample::TelescopicCarrier221());
        QVERIFY(s.w);
        const float shortest = craneChoice().MinBoomLength;
        const float longest = craneChoice().MaxBoomLength;
        QVERIFY(longest > shortest);
        QCOMPARE(SelectedCraneRecord().AdjustLimits.InputBoomLengthMin, shortest);
        QCOMPARE(SelectedCraneRecord().AdjustLimits.InputBoomLengthMax, longest);
        frmInputIT* t = s.Press(kQuantityBoomLength);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Boom Length (ft)"));
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputBarsActive, std::int16_t(1));
        QVERIFY(t->VScroll1->isEnabled());

        // Up the reversed bar: the next length of the chart and a higher
        // tip, each step; the longest boom of the configuration ends it.
        const std::vector<float>& lengths = selectedCraneData().ChartBoomLengths;
        QVERIFY(lengths.size() > 2);
        for (int step = 0; step < 12; ++step) {
            const float boom = craneChoice().BoomLength, tip = pose().TipHeight;
            t->VScroll1->setValue(t->VScroll1->value() + 1);
            if (boom == longest) {
                QCOMPARE(craneChoice().BoomLength, longest);
                break;
            }
            QVERIFY(craneChoice().BoomLength > boom);
            QVERIFY(craneChoice().BoomLength <= longest);
            QVERIFY(std::find(lengths.begin(), lengths.end(), craneChoice().BoomLength) !=
                    lengths.end());
            QVERIFY(pose().TipHeight > tip);
        }
        QCOMPARE(craneChoice().BoomLength, longest);
    }

    // The boom-length bar keeps its longest end at the top: its own top
    // arrow and the trough above the thumb lengthen the boom, the bottom
    // arrow shortens it, as the thumb moves.
    void theReversedBarStepsTowardsTheArrowClicked() {
        ShownCrane s(sample::TelescopicCarrier221());
        QVERIFY(s.w);
        frmInputIT* t = s.Press(kQuantityBoomLength);
        QVERIFY(t);
        QScrollBar* bar = t->VScroll1;
        const QPoint topArrow(bar->width() / 2, 3);
        const QPoint bottomArrow(bar->width() / 2, bar->height() - 3);
        const float shortest = craneChoice().BoomLength;
        QTest::mouseClick(bar, Qt::LeftButton, {}, topArrow);
        const float longer = craneChoice().BoomLength;
        QVERIFY(longer > shortest);
        QTest::mouseClick(bar, Qt::LeftButton, {}, topArrow);
        QVERIFY(craneChoice().BoomLength > longer);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bottomArrow);
        QCOMPARE(craneChoice().BoomLength, longer);
    }

    // Holding a small arrow steps at once and keeps stepping; letting go
    // stops the repeat and leaves the focus on the bar that arrow steps.
    void aHeldArrowRepeatsUntilItIsLetGo() {
        ShownCrane s(sample::TelescopicCarrier221());
        QVERIFY(s.w);
        frmInputIT* t = s.Press(kQuantityBoomLength);
        QVERIFY(t);
        QVERIFY(t->arrow_up_sm->isVisible());
        const int before = t->VScroll1->value();
        QTest::mousePress(t->arrow_up_sm, Qt::LeftButton);
        QVERIFY(t->VScroll1->value() != before);
        QVERIFY(t->Timer1->isActive());
        QTest::mouseRelease(t->arrow_up_sm, Qt::LeftButton);
        QVERIFY(!t->Timer1->isActive());
        QCOMPARE(t->focusWidget(), static_cast<QWidget*>(t->VScroll1));
    }

    void boomLengthButtonStaysClosedOnALatticeBoom() {
        ShownCrane s(sample::LatticeCrawler126());
        QVERIFY(s.w);
        const float boom = craneChoice().BoomLength;
        QVERIFY(s.Press(kQuantityBoomAngle));
        QVERIFY(!s.Press(kQuantityBoomLength));
        QVERIFY(!frmLiftDisplay::Instance().ViewState().InputToolShown);
        QCOMPARE(craneChoice().BoomLength, boom);
        // Nor is there a luffing jib to step.
        QVERIFY(!s.Press(kQuantityOffset));
    }

    // Two telescopic cranes with different boom ranges on one site, the
    // second put there without the lift view having shown it (as a project
    // read leaves its cranes): switched in turn on the several-cranes bar,
    // the open tool telescopes each between its own configuration's shortest
    // and longest boom, and no further.
    void eachCraneOnTheBarTelescopesWithinItsOwnLengths() {
        ShownCrane s(sample::TelescopicCarrier221());
        QVERIFY(s.w);
        float shortest[3] = {0, craneChoice().MinBoomLength, 0};
        float longest[3] = {0, craneChoice().MaxBoomLength, 0};
        QVERIFY(SetCraneCount(2).ok());
        StoreCraneState(1);
        HandCurrentValuesTo(2);
        const sample::SampleCrane crawler = sample::TelescopicCrawler226();
        craneChoice().CurrentCraneFile = crawler.ConfigFileName;
        craneChoice().CurrentChartFile = crawler.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        shortest[2] = craneChoice().MinBoomLength;
        longest[2] = craneChoice().MaxBoomLength;
        craneChoice().BoomLength = shortest[2];
        StoreCraneState(2);
        QVERIFY(shortest[1] != shortest[2] && longest[1] != longest[2]);
        scene().CurrentCrane = 1;
        SelectCrane(1);
        QVERIFY(s.Press(kQuantityBoomLength));

        QVERIFY(frmMultipleCranes::PrepareToShow(s.w));
        frmMultipleCranes* cranesBar = frmMultipleCranes::Shown();
        QVERIFY(cranesBar);
        for (int crane : {2, 1, 2}) {
            cranesBar->ChooseCrane(crane - 1);
            QApplication::processEvents();
            QCOMPARE(int(scene().CurrentCrane), crane);
            frmInputIT* t = frmInputIT::Current();
            QVERIFY(t && t->isVisible());
            QCOMPARE(int(frmLiftDisplay::Instance().ViewState().InputQuantity),
                     kQuantityBoomLength);
            // The bar run to each end a step at a time, with lengths below
            // the chart's first allowed: the shortest and longest boom seen
            // are this crane's.
            selectedCraneData().UseNextHigherBoomLength = true;
            QScrollBar* bar = t->VScroll1;
            float least = craneChoice().BoomLength, most = least;
            for (int direction : {1, -1})
                for (int step = 0; step < 40; ++step) {
                    bar->setValue(bar->value() + direction);
                    least = std::min(least, craneChoice().BoomLength);
                    most = std::max(most, craneChoice().BoomLength);
                }
            const QString which = QString("crane %1: %2 to %3").arg(crane).arg(least).arg(most);
            QVERIFY2(least == shortest[crane], qPrintable(which));
            QVERIFY2(most == longest[crane], qPrintable(which));
            QCOMPARE(SelectedCraneRecord().AdjustLimits.InputBoomLengthMin, shortest[crane]);
            QCOMPARE(SelectedCraneRecord().AdjustLimits.InputBoomLengthMax, longest[crane]);
        }
        cranesBar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void offsetButtonOpensOnALuffingJib() {
        ShownCrane s(sample::LuffingCarrier223());
        QVERIFY(s.w);
        frmInputIT* t = s.Press(kQuantityOffset);
        QVERIFY(t);
        QCOMPARE(frmLiftDisplay::Instance().ViewState().InputBarsActive, std::int16_t(1));
        QVERIFY(s.Press(kQuantityBoomLength));
    }
};

QTEST_MAIN(TestAdjustToolButtons)
#include "test_adjust_tool_buttons.moc"
