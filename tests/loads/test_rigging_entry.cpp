// The rigging weights' entry rules: captions and values in both unit
// systems, the conversion to pounds, and the values refused because they
// would rate a lift above its chart.
#include "cranedata/capacity_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_entry.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

// Captions are compared word for word, so the labels are set to English before each test.
class RiggingEntryTest : public ::testing::Test {
protected:
    void SetUp() override { SetLabelsToEnglish(); }
    test::TestEnv env;
};

TEST_F(RiggingEntryTest, CaptionsAndValues) {
    EXPECT_EQ(RiggingRowCaption(rigging::RiggingBeam, false), "Weight of the Rigging Beam (lb)");
    EXPECT_EQ(RiggingRowCaption(rigging::HookBlock, true), "Weight of the Hook Block (t)");
    EXPECT_EQ(RiggingRowCaption(rigging::SafetyFactor, true), "% of Chart Capacity (%)");
    EXPECT_TRUE(
        EnterRiggingValue(rigging::HookBlock, "1", true, false, liftProject().Rigging).stored);
    // Weights are held in pounds whatever the entry unit: 1 t is 1 / 0.0004536, about 2204.59 lb.
    // The metric row value turns it back into "1".
    EXPECT_NEAR(liftProject().Rigging.RiggingWeights[rigging::HookBlock], 2204.59, 0.01);
    EXPECT_EQ(RiggingRowValue(rigging::HookBlock, true, liftProject().Rigging), "1");
    EXPECT_TRUE(
        EnterRiggingValue(rigging::RiggingBeam, "1234.5", false, false, liftProject().Rigging)
            .stored);
    EXPECT_EQ(RiggingRowValue(rigging::RiggingBeam, false, liftProject().Rigging), "1,234.5");
    EXPECT_TRUE(
        EnterRiggingValue(rigging::SafetyFactor, "87.5", false, false, liftProject().Rigging)
            .stored);
    EXPECT_EQ(RiggingRowValue(rigging::SafetyFactor, false, liftProject().Rigging), "87.5");
    EXPECT_TRUE(EnterRiggingValue(rigging::SafetyFactor, "100", false, false, liftProject().Rigging)
                    .stored);
    // 100 is the highest percentage taken; 101 is refused further down.
    EXPECT_EQ(RiggingRowValue(rigging::SafetyFactor, false, liftProject().Rigging), "100");
}

TEST_F(RiggingEntryTest, GrossLoadAndCapacity) {
    for (auto [place, text] : {std::pair{rigging::RiggingBeam, "500"},
                               {rigging::SuspendedLoadLine, "200"},
                               {rigging::HookBlock, "1000"},
                               {rigging::Rigging, "300"},
                               {rigging::AttachedJibDeduction, "1000"},
                               {rigging::SafetyFactor, "85"}})
        ASSERT_TRUE(EnterRiggingValue(place, text, false, false, liftProject().Rigging).stored);
    // The gross load adds the four weights hanging on the hook: 10000 + 500 + 200 + 1000 + 300 =
    // 12000. The jib deduction and the percentage do not belong to it; they lower the capacity
    // instead.
    SelectedCraneRecord().LoadWeight = 10000;
    liftProject().Rigging.UseRiggingWeights = true;
    ASSERT_TRUE(GrossLoadWeightOf(SelectedCraneRecord().LoadWeight, liftProject().Rigging).ok());
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 12000);
    // The deduction comes off before the percentage is applied: (20000 - 1000) * 0.85 = 16150. The
    // other order would give 16000.
    EXPECT_FLOAT_EQ(
        ApplyRiggingDeduction(20000, false, liftProject().Rigging, attachedJib().AttachedJibOn),
        16150);
    // Switching the weights off leaves them stored but out of the sum, so the bare load of 10000
    // remains.
    liftProject().Rigging.UseRiggingWeights = false;
    ASSERT_TRUE(GrossLoadWeightOf(SelectedCraneRecord().LoadWeight, liftProject().Rigging).ok());
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 10000);
}

TEST_F(RiggingEntryTest, RefusedValuesChangeNothing) {
    struct Case {
        int place;
        const char* answer;
        bool jibOn;
        bool message;
    };
    // The percentage must lie above 0 and at most at 100. 1e40 is beyond the range of a float. A
    // deduction of 0 is refused while a jib is attached. Text that holds no number is dropped
    // without a message, unlike a number that breaks a rule.
    const Case cases[] = {
        {rigging::HookBlock, "-5", false, true},
        {rigging::AttachedJibDeduction, "-1", false, true},
        {rigging::SafetyFactor, "101", false, true},
        {rigging::SafetyFactor, "0", false, true},
        {rigging::SafetyFactor, "-20", false, true},
        {rigging::RiggingBeam, "1e40", false, true},
        {rigging::AttachedJibDeduction, "0", true, true},
        {rigging::HookBlock, "", false, false},
        {rigging::HookBlock, "abc", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Refilled for each case with six different values, so that a write to any place, even the
        // wrong one, shows in the comparison of the whole list.
        liftProject().Rigging.RiggingWeights = {10, 20, 30, 40, 50, 90};
        const auto before = liftProject().Rigging.RiggingWeights;
        const RiggingEntry e =
            EnterRiggingValue(c.place, c.answer, false, c.jibOn, liftProject().Rigging);
        EXPECT_FALSE(e.stored);
        // An empty refusal text is how a silently dropped entry differs from one that must be
        // explained.
        EXPECT_EQ(!e.refusal.empty(), c.message);
        EXPECT_EQ(liftProject().Rigging.RiggingWeights, before);
    }
    // A deduction above 0 with an attached jib is taken.
    EXPECT_TRUE(
        EnterRiggingValue(rigging::AttachedJibDeduction, "250", false, true, liftProject().Rigging)
            .stored);
}
