// A step of the value-adjust tool on a crane that is not the selected one
// reads that crane's own chart and telescopes that crane's own boom: the
// selected crane, on another chart, keeps every value it had.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_pose.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "project/two_sample_cranes.h"
#include "scene/scene_state.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace veltrano;

namespace {

// The sample carrier TC90 telescopes its four 27 ft sections one after
// another out of its 36 ft base section: the percent each is out at a boom
// length.
std::array<std::int16_t, 6> SequentialPercents(float boomLength) {
    std::array<std::int16_t, 6> percents{};
    double out = boomLength - 36.0;
    for (std::size_t k = 0; k < 4; ++k) {
        const double here = std::clamp(out, 0.0, 27.0);
        percents[k] = static_cast<std::int16_t>(std::lround(here / 27.0 * 100.0));
        out -= here;
    }
    return percents;
}

class StepOfAnotherCrane : public test::TwoSampleCranes {
protected:
    // Steps crane 2, the carrier TC90 (booms 36, 49.5, 63 ... 144 ft), from
    // its 36 ft boom while crane 1 is selected: each step lands on its own
    // chart's lengths with its own sections telescoped, and crane 1's record
    // is left as it was.
    void StepCrane2() {
        Crane& stepped = Record(2);
        ASSERT_EQ(scene().SelectedCrane, 1);
        ASSERT_FLOAT_EQ(stepped.BoomLength, 36);
        struct Step {
            const char* name;
            int quantity;
            bool snap, up;
            float value; // the boom angle the bar is set to, without the Snap box
            float boomLength, boomAngle;
        };
        const Step steps[] = {
            {"boom length, Snap up from 36", kQuantityBoomLength, true, true, 0, 49.5f, 60},
            {"boom length, Snap up from 49.5", kQuantityBoomLength, true, true, 0, 63, 60},
            {"boom length, Snap down from 63", kQuantityBoomLength, true, false, 0, 49.5f, 60},
            {"boom angle to 70", kQuantityBoomAngle, false, false, 70, 49.5f, 70},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            const Crane selected = Record(1);
            BarChangeInput in;
            in.quantity = s.quantity;
            in.barsActive = true;
            in.snapTicked = s.snap;
            in.position =
                s.snap ? 100
                       : EncodeBar(DescribeQuantity(stepped, s.quantity), s.value).value_or(0);
            in.lastVerticalValue = s.snap ? in.position + (s.up ? -1 : 1) : 0;
            ASSERT_TRUE(ApplyVerticalBarChange(stepped, in, craneData()).applied);
            EXPECT_FLOAT_EQ(stepped.BoomLength, s.boomLength);
            EXPECT_FLOAT_EQ(stepped.BoomAngle, s.boomAngle);
            EXPECT_EQ(stepped.Data.SectionPercents, SequentialPercents(s.boomLength));
            EXPECT_TRUE(Record(1) == selected);
            EXPECT_EQ(scene().SelectedCrane, 1);
        }
    }
};

TEST_F(StepOfAnotherCrane, ReadsThatCranesChartNotTheSelectedCranes) {
    // The crawler LC150 selected: booms 40 to 300 ft by 10 ft.
    Select(1);
    StepCrane2();
}

TEST_F(StepOfAnotherCrane, TelescopesThatCranesBoomNotTheSelectedCranes) {
    // A second TC90 selected, on its 90 ft boom: its first two sections out.
    Put(1, cranes[1], -60);
    Select(1);
    craneChoice().BoomLength = 90;
    SetWorkingBoomLength(90);
    ASSERT_EQ(selectedCraneData().SectionPercents, SequentialPercents(90));
    StepCrane2();
    EXPECT_EQ(Record(1).Data.SectionPercents, SequentialPercents(90));
}

} // namespace
