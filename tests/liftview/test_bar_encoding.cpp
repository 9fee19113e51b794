// The value-adjust tool's bar: positions, ends and labels per quantity, the
// decoding back to a value, and the held arrow's ticks.
#include "cranedata/crane_choice.h"
#include "geometry/crane_pose.h"
#include "liftview/bar_encoding.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrano;

namespace {

// Checks the arithmetic between a quantity's value and its whole-number bar position.
// DescribeQuantity builds a bar from the current pose, crane choice, limits, steps and units;
// EncodeBar, BarEndsOf, DecodeBar and QuantityLabel then work from that bar. The tests therefore
// change steps or units first and describe the bar afterwards. BarCentre and ArrowTick are tested
// on plain numbers, without the fixture.
TEST(BarEncoding, CentreRoundsHalvesToEven) {
    struct Case {
        float lo, hi;
        int want;
    };
    // 0..89 has its middle at 44.5 and gives 44, while 0..91 has 45.5 and gives 46; rounding
    // halves up would give 45 for the first. The last row shows that the ends may come in either
    // order.
    const Case cases[] = {{-1000, 1000, 0}, {0, 89, 44},      {0, 91, 46},    {25.6f, 82.4f, 54},
                          {-180, 540, 180}, {-50, 1000, 475}, {120, 100, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        EXPECT_EQ(BarCentre(c.lo, c.hi), c.want);
    }
}

// Each quantity read from the state it names, with the tool's limits and steps.
class QuantityBars : public ::testing::Test {
protected:
    // As a member it is constructed before SetUp writes any state.
    test::TestEnv env;
    void SetUp() override {
        // The captions are compared as English text below.
        SetLabelsToEnglish();
        CranePose& p = pose();
        p.CranePositionX = 10;
        p.CranePositionZ = -20;
        // Above 180, so that both angle labels have to show it less 360.
        p.SwingAngle = 270;
        p.CarrierAngle = 270;
        p.BoomAngle = 60;
        p.LoadRadius = 42;
        CraneChoice& choice = craneChoice();
        // These two limits have their middle at exactly 54, the centre used for the boom angle
        // rows.
        choice.BoomAngleMin = 25.6f;
        choice.BoomAngleMax = 82.4f;
        choice.BoomLength = 180;
        choice.LuffingOffsetMin = 10;
        choice.LuffingOffsetMax = 80;
        choice.LuffingOffset = 30;
        choice.HookHeight = 100;
        AdjustToolLimits& t = SelectedCraneRecord().AdjustLimits;
        t.InputBoomLengthMin = 40;
        t.InputBoomLengthMax = 300;
        t.TrolleyRadiusMin = 10;
        t.TrolleyRadiusMax = 200;
        CranePoseValues& s = programValues().pose;
        s.XStep = 1;
        // Differs from the X step, so a bar that took the wrong step would give another position.
        s.ZStep = 2;
        s.SwingStep = 0.5f;
        s.BoomAngleStep = 0.5f;
        s.BoomLengthStep = 10;
        s.LuffingOffsetStep = 1;
        s.HookHeightStep = 1;
    }
};

TEST_F(QuantityBars, PositionsEndsAndLabelsPerQuantity) {
    struct Case {
        const char* name;
        int quantity;
        bool carrier, metric;
        int position, min, max;
        BarDirection direction;
        const char* label;
        const char* caption;
    };
    // A position is (value - centre) / step + centre, rounded, and the ends follow the same rule.
    // For the boom angle the top is (82.4 - 54) / 0.5 + 54 = 110.8, so 111, and the bottom is
    // (25.6 - 54) / 0.5 + 54 = -2.8, so -3. For Z the centre is 0 and the step 2, so -20 stands at
    // -10.
    const Case cases[] = {
        {"X feet", 0, false, false, 10, -1000, 1000, BarDirection::Horizontal, "10.0",
         "X-Pos (ft)"},
        {"X metric", 0, false, true, 10, -1000, 1000, BarDirection::Horizontal, "3.05",
         "X-Pos (m)"},
        {"Z: top is the smallest", 1, false, false, -10, -500, 500, BarDirection::Normal, "-20.0",
         "Z-Pos (ft)"},
        // centre 180; (270 - 180) / 0.5 + 180
        {"swing above 180 shown less 360", 2, false, false, 360, -540, 900, BarDirection::Normal,
         "-90.0", "Swing Angle(°)"},
        {"carrier: one degree a unit", 2, true, false, 270, -180, 540, BarDirection::Normal,
         "-90.0", "Carrier Angle"},
        // centre 54; top (Min) holds the largest angle
        {"boom angle reversed", 3, false, false, 66, 111, -3, BarDirection::Reversed, "60.0",
         "Boom Angle (°)"},
        // centre 170; (180 - 170) / 10 + 170
        {"boom length reversed", 4, false, false, 171, 183, 157, BarDirection::Reversed, "180.0",
         "Boom Length (ft)"},
        {"offset normal", 5, false, false, 30, 10, 80, BarDirection::Normal, "30.0",
         "Luffing Offset (°)"},
        {"hook height reversed", 6, false, false, 100, 1000, -50, BarDirection::Reversed, "100.0",
         "Hook Height (ft)"},
        {"trolley", 7, false, false, 42, 10, 200, BarDirection::Horizontal, "42.0",
         "Trolley Dist (ft)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every row, so a metric row does not carry over into the next one.
        prefs().MetricUnits = c.metric ? 1 : 0;
        const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), c.quantity, c.carrier);
        ASSERT_TRUE(bar.valid);
        EXPECT_EQ(bar.direction, c.direction);
        EXPECT_EQ(EncodeBar(bar, bar.value), c.position);
        const BarEnds ends = BarEndsOf(bar);
        // The ends are optional, so an end that was refused fails here instead of passing as 0.
        EXPECT_EQ(ends.Min, c.min);
        EXPECT_EQ(ends.Max, c.max);
        EXPECT_EQ(QuantityLabel(bar, bar.value), c.label);
        EXPECT_EQ(UIText(bar.captionSlot), c.caption);
        // The position stands for the value again, to within half a step.
        EXPECT_NEAR(DecodeBar(bar, c.position), bar.value, bar.step / 2 + 1e-3f);
    }
    // The quantities run from 0 to 7; a number on either side gives a bar marked invalid.
    EXPECT_FALSE(DescribeQuantity(SelectedCraneRecord(), 8).valid);
    EXPECT_FALSE(DescribeQuantity(SelectedCraneRecord(), -1).valid);
}

TEST_F(QuantityBars, OneBarUnitIsOneStepInBothUnits) {
    for (int metric = 0; metric <= 1; ++metric) {
        for (int q : {0, 1, 2, 3, 4, 5, 6, 7}) {
            SCOPED_TRACE(testing::Message() << "quantity " << q << " metric " << metric);
            prefs().MetricUnits = static_cast<std::int16_t>(metric);
            const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), q, false);
            const std::optional<int> p = EncodeBar(bar, bar.value);
            ASSERT_TRUE(p);
            // Taking the difference of two decoded neighbours leaves out the centre and the
            // rounding of the first position, so only the size of one unit is compared.
            EXPECT_NEAR(DecodeBar(bar, *p + 1) - DecodeBar(bar, *p), bar.step, 1e-3f);
            // Decoding and encoding again gives the same position: a bar that
            // is only touched does not move the value.
            EXPECT_EQ(EncodeBar(bar, DecodeBar(bar, *p)), *p);
        }
    }
}

// The value's distance from the centre and the centre itself are scaled differently: -375 ft
// counts one unit a foot, while the centre becomes 475 x 0.3048 = 144.78. Together they give
// -230.22, which rounds to -230.
TEST_F(QuantityBars, MetricLengthKeepsTheCentreInFeet) {
    prefs().MetricUnits = 1;
    // Hook height -50..1000 ft: centre 475 ft.
    const QuantityBar bar = DescribeQuantity(SelectedCraneRecord(), kQuantityHookHeight);
    const std::optional<int> p = EncodeBar(bar, 100);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, -230); // round((100 - 475) / (0.3048) + 475) x 0.3048)
    // Undoing the sum gives -230 - 144.78 + 475 = 100.22 ft; the 0.22 is what rounding the
    // position lost, and it stays within half a unit.
    EXPECT_NEAR(DecodeBar(bar, *p), 100, 0.5f);
}

TEST_F(QuantityBars, PositionsBeyondAScrollBarAreRefused) {
    // A step of 0 would divide by zero; no position comes back instead.
    programValues().pose.XStep = 0;
    EXPECT_FALSE(EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityX), 10));
    programValues().pose.XStep = 0.001f; // -1000..1000 ft is two million units
    EXPECT_FALSE(BarEndsOf(DescribeQuantity(SelectedCraneRecord(), kQuantityX)).Min);
    // Each position is judged by itself: the ends are refused at this step, but 10 / 0.001 still
    // encodes. The bar is described anew in each check because the step has changed.
    EXPECT_TRUE(EncodeBar(DescribeQuantity(SelectedCraneRecord(), kQuantityX), 10)); // 10 000 fits
}

// Up and left move towards vbMin, down and right towards vbMax, whichever of the two is larger. A
// tick that would pass the end is dropped whole and not shortened: from 104 up to 114 would pass
// 111, so nothing is returned, while 101 lands exactly on 111 and is allowed.
TEST(ArrowTicks, MoveTenUnitsOnlyWhenTheWholeStepFits) {
    struct Case {
        const char* name;
        // The codes are 1 down, 2 up, 3 left and 4 right; 0 means that no arrow is held.
        int code, position, vbMin, vbMax;
        std::optional<int> want;
    };
    const Case cases[] = {
        // reversed bar (Min 111 at the top, Max -3 at the bottom)
        {"up on reversed", 2, 66, 111, -3, 76},
        {"up, 7 units from the top", 2, 104, 111, -3, std::nullopt},
        {"up, exactly 10 from the top", 2, 101, 111, -3, 111},
        {"down on reversed", 1, 66, 111, -3, 56},
        {"down, near the bottom", 1, 5, 111, -3, std::nullopt},
        // normal bar (Min at the top)
        {"up on normal", 2, 0, -500, 500, -10},
        {"down on normal", 1, 0, -500, 500, 10},
        {"down at the end", 1, 495, -500, 500, std::nullopt},
        {"left", 3, 0, -1000, 1000, -10},
        {"left at the end", 3, -995, -1000, 1000, std::nullopt},
        {"right", 4, 990, -1000, 1000, 1000},
        {"no arrow", 0, 0, -1000, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrowTick(c.code, c.position, c.vbMin, c.vbMax), c.want);
    }
}

} // namespace
