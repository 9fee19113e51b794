// The lift view sets the value-adjust tool up for the crane it shows: the
// boom-length button opens the tool on a telescopic sample crane, whose bar
// then telescopes the boom within the configuration's lengths, and leaves it
// closed on a lattice crane; the offset button opens it on a luffing jib.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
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
        liftView().NewCraneChosen = 1;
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
        QCOMPARE(adjustLimits().InputBoomLengthMin, shortest);
        QCOMPARE(adjustLimits().InputBoomLengthMax, longest);
        frmInputIT* t = s.Press(kQuantityBoomLength);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Boom Length (ft)"));
        QCOMPARE(liftView().InputBarsActive, std::int16_t(1));
        QVERIFY(t->VScroll1->isEnabled());

        // Up the reversed bar: the next length of the chart and a higher
        // tip, each step; the longest boom of the configuration ends it.
        const std::vector<float>& lengths = craneData().ChartBoomLengths;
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

    void boomLengthButtonStaysClosedOnALatticeBoom() {
        ShownCrane s(sample::LatticeCrawler126());
        QVERIFY(s.w);
        const float boom = craneChoice().BoomLength;
        QVERIFY(s.Press(kQuantityBoomAngle));
        QVERIFY(!s.Press(kQuantityBoomLength));
        QVERIFY(!liftView().InputToolShown);
        QCOMPARE(craneChoice().BoomLength, boom);
        // Nor is there a luffing jib to step.
        QVERIFY(!s.Press(kQuantityOffset));
    }

    void offsetButtonOpensOnALuffingJib() {
        ShownCrane s(sample::LuffingCarrier223());
        QVERIFY(s.w);
        frmInputIT* t = s.Press(kQuantityOffset);
        QVERIFY(t);
        QCOMPARE(liftView().InputBarsActive, std::int16_t(1));
        QVERIFY(s.Press(kQuantityBoomLength));
    }
};

QTEST_MAIN(TestAdjustToolButtons)
#include "test_adjust_tool_buttons.moc"
