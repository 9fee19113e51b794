// The load properties window's entry rules: shapes, captions and value
// texts by units, typed values and their refusals, and the load angle.
#include "loads/load_entry.h"

#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Each test builds its own environment first and sets the labels to English after it, because the
// tests compare English captions and parts of messages.
class LoadEntryTest : public ::testing::Test {
protected:
    void SetUp() override { SetLabelsToEnglish(); }
    test::TestEnv env;
};

} // namespace

TEST_F(LoadEntryTest, ShapeCycle) {
    // Steps on from shape 1, unrigged, and records the kind after each step, so the starting shape
    // itself is not in the list. Four steps are enough to show the wrap: without rigging two kinds
    // alternate, with it the custom kind joins and the cycle has three.
    auto walk = [](bool rigged) {
        std::vector<LoadKind> seen;
        LoadShapeChoice s{1, false};
        for (int i = 0; i < 4; ++i) {
            s = NextLoadShape(s, rigged);
            seen.push_back(LoadKindOf(s.RiggedLoadOn, false, s.HookLoadShape));
        }
        return seen;
    };
    using K = LoadKind;
    EXPECT_EQ(walk(false), (std::vector<K>{K::Cylinder, K::Box, K::Cylinder, K::Box}));
    EXPECT_EQ(walk(true), (std::vector<K>{K::Cylinder, K::Custom, K::Box, K::Cylinder}));
    // A rigged load keeps shape 2.
    EXPECT_EQ(NextLoadShape({2, false}, true), (LoadShapeChoice{2, true}));
    // The second flag turns a rigged custom load into a custom cylinder. An unrigged shape number
    // outside the cycle, such as 7, counts as a cylinder.
    EXPECT_EQ(LoadKindOf(true, true, 2), K::CustomCylinder);
    EXPECT_EQ(LoadKindOf(false, false, 7), K::Cylinder);
}

TEST_F(LoadEntryTest, CaptionsAndTextsByUnits) {
    EXPECT_EQ(LoadRowCaption(loadrow::First, LoadKind::Box, false), "X Dimension (ft)");
    EXPECT_EQ(LoadRowCaption(loadrow::First, LoadKind::CustomCylinder, true), "Radius (m)");
    EXPECT_EQ(LoadRowCaption(loadrow::Second, LoadKind::Custom, false), "Y Dimension (ft)");
    EXPECT_EQ(LoadRowCaption(loadrow::Weight, LoadKind::Box, true), "Load Weight (t)");
    EXPECT_EQ(LoadRowCaption(loadrow::Angle, LoadKind::Box, false), "Load Angle (°)");
    EXPECT_EQ(LoadShapeText(LoadKind::CustomCylinder), "Custom");
    EXPECT_FALSE(ShowsThirdDimension(LoadKind::CustomCylinder));
    // Values come in as feet and pounds and are converted for the text alone: 10 ft is 3.048 m,
    // shown as 3.0.
    EXPECT_EQ(LoadLengthText(10, false), "10.0");
    EXPECT_EQ(LoadLengthText(10, true), "3.0");
    EXPECT_EQ(LoadWeightText(2000, true), "0.91"); // 0.9072 t, never shown lighter
    EXPECT_EQ(LoadWeightText(10000, true), "4.54");
    EXPECT_EQ(LoadWeightText(2204.585f, true), "1.0");
    EXPECT_EQ(LoadWeightText(10000, false), "10000.0");
    EXPECT_EQ(LoadAngleText(45), "45");
    EXPECT_EQ(LoadAngleText(12.5f), "12.5");
    // A rigged load's height is asked as a cylinder's.
    EXPECT_EQ(LoadRowPrompt(loadrow::Second, LoadKind::Custom, true).prompt,
              "Enter cylinder height (m):");
    EXPECT_EQ(LoadAnglePrompt().prompt, "Enter Load Angle (°):");
}

TEST_F(LoadEntryTest, TypedValues) {
    // An answer equal in number but not in text still counts as typed: 3 against the proposed 3.0
    // is stored, as 3 / 0.3048 = 9.84252 ft. Storing an untouched proposal would lose precision,
    // since 10 ft is proposed as 3.0 m.
    LoadEntry e = ReadLoadRowEntry(loadrow::First, "3", "3.0", true);
    ASSERT_EQ(e.outcome, LoadEntry::Stored);
    EXPECT_NEAR(e.value, 9.84252f, 1e-4);
    e = ReadLoadRowEntry(loadrow::Weight, " 1 ", "0.91", true);
    ASSERT_EQ(e.outcome, LoadEntry::Stored);
    EXPECT_NEAR(e.value, 2204.59f, 0.01);
    // An unchanged proposal, a blank and Cancel store nothing.
    EXPECT_EQ(ReadLoadRowEntry(loadrow::Weight, "4.54", "4.54", true).outcome,
              LoadEntry::Unchanged);
    EXPECT_EQ(ReadLoadRowEntry(loadrow::First, "   ", "3.0", true).outcome, LoadEntry::Unchanged);
    // Zero is accepted as a weight, while the dimension rows refuse it.
    EXPECT_EQ(ReadLoadRowEntry(loadrow::Weight, "0", "5.0", false).outcome, LoadEntry::Stored);
}

TEST_F(LoadEntryTest, Refusals) {
    struct Case {
        int row;
        const char* answer;
        const char* says;
    };
    // 1e40 is beyond the largest float, about 3.4e38. 1e-46 is positive as typed but lies below
    // the smallest float, about 1.4e-45, so it becomes 0 and is refused like a typed 0.
    for (const Case& c :
         {Case{loadrow::First, "abc", "Error # 13"}, Case{loadrow::Second, "0", "greater than 0"},
          Case{loadrow::Third, "-2", "greater than 0"},
          Case{loadrow::Weight, "-1", "cannot be negative"},
          Case{loadrow::Weight, "1e40", "too large"},
          Case{loadrow::First, "1e-46", "greater than 0"}}) {
        const LoadEntry e = ReadLoadRowEntry(c.row, c.answer, "5.0", false);
        EXPECT_EQ(e.outcome, LoadEntry::Refused) << c.answer;
        EXPECT_NE(e.message.find(c.says), std::string::npos) << c.answer << ": " << e.message;
    }
    // Metres that overflow once turned into feet.
    EXPECT_EQ(ReadLoadRowEntry(loadrow::First, "3.4e38", "1.0", true).outcome, LoadEntry::Refused);
}

TEST_F(LoadEntryTest, Angles) {
    struct Step {
        float from;
        int direction;
        float to;
    };
    // A step is 5 degrees and lands on a whole degree: 2.5 - 5 = -2.5 ends as 357, and 357.5 + 5 =
    // 362.5 ends as 3.
    for (const Step& s :
         {Step{0, -1, 355}, Step{355, 1, 0}, Step{2.5f, -1, 357}, Step{357.5f, 1, 3}})
        EXPECT_EQ(StepLoadAngle(s.from, s.direction), s.to) << s.from;
    struct Typed {
        const char* answer;
        float angle;
    };
    // One full turn at most is added or taken off: 370 gives 10, -30 gives 330 and 720 gives 360.
    // What is still out of range then becomes 0, as 730 - 360 = 370 and -400 + 360 = -40 do.
    for (const Typed& t : {Typed{"370", 10}, Typed{"-30", 330}, Typed{"360", 0}, Typed{"720", 360},
                           Typed{"730", 0}, Typed{"-400", 0}}) {
        const LoadEntry e = ReadLoadAngleEntry(t.answer);
        ASSERT_EQ(e.outcome, LoadEntry::Stored) << t.answer;
        EXPECT_EQ(e.value, t.angle) << t.answer;
    }
    // Text that is no number leaves the angle as it was, unlike the load rows, which refuse it
    // with an error.
    EXPECT_EQ(ReadLoadAngleEntry("north").outcome, LoadEntry::Unchanged);
    EXPECT_EQ(ReadLoadAngleEntry("").outcome, LoadEntry::Unchanged);
    EXPECT_EQ(ReadLoadAngleEntry("1e40").outcome, LoadEntry::Refused);
    // Colour 0 is stored as 1.
    EXPECT_EQ(StoredLoadColour(0), 1);
    EXPECT_EQ(StoredLoadColour(0xff), 0xff);
}
