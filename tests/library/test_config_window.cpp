// The configuration window's decisions without its widgets: the layout kind
// of each crane type, where the lists stand, the check-box widths by
// language, and Next's completion of the lettered parameters from the
// dimensions and the ".jib" file.
#include "library/config_window.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "library_fixture.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(ConfigWindowLayout, KindOfEachCraneType) {
    struct Case {
        std::int16_t type;
        int jibs;
        int kind;
    };
    // Some types have a fixed kind, while for others the jib count decides: 129 gives kind 4 with
    // one jib, 5 with two and 0 with none, and 300 gives 4 with exactly one jib and 5 with none or
    // three. Kind 0 is the layout without lists or headings, as the tests below show.
    const Case cases[] = {{126, 3, 1}, {101, 0, 1}, {112, 1, 2}, {103, 2, 2}, {108, 1, 3},
                          {129, 1, 4}, {129, 2, 5}, {129, 0, 0}, {130, 1, 6}, {130, 2, 7},
                          {141, 3, 7}, {300, 1, 4}, {300, 0, 5}, {300, 3, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " with " << c.jibs << " jibs");
        EXPECT_EQ(ConfigKindOf(c.type, c.jibs), c.kind);
    }
}

TEST(ConfigWindowLayout, ListsShownLeftToRight) {
    using V = std::vector<int>;
    EXPECT_EQ(ListsShownByKind(1), (V{0, 1, 2}));
    // The numbers are list indexes in screen order, so kind 2 puts list 3 to the left of list 0
    // and does not append it.
    EXPECT_EQ(ListsShownByKind(2), (V{3, 0, 1, 2}));
    EXPECT_EQ(ListsShownByKind(4), (V{0, 1}));
    EXPECT_EQ(ListsShownByKind(6), (V{3, 0, 1}));
    EXPECT_EQ(ListsShownByKind(0), V{});
}

TEST(ConfigWindowLayout, ColumnsByDesignScreenWidth) {
    struct Case {
        int width, offset, top;
    };
    // The last two widths fall outside the usual steps: 1152 gets the offset of 1280, and 600 gets
    // the offset of 640 but not its lower button row at 5940.
    const Case cases[] = {{640, 750, 5940},  {800, 610, 5610},  {1024, 440, 5610},
                          {1280, 350, 5610}, {1152, 350, 5610}, {600, 750, 5610}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ColumnPlacingFor(c.width).offset, c.offset);
        EXPECT_EQ(ColumnPlacingFor(c.width).buttonTop, c.top);
    }
    // The lefts divide 9600 into count + 1 equal steps and subtract the offset: two columns step
    // by 3200, so 3200 - 750 = 2450 and 6400 - 750 = 5650; three step by 2400 and four by 1920.
    EXPECT_EQ(ColumnLefts(2, 750), (std::vector<int>{2450, 5650}));
    EXPECT_EQ(ColumnLefts(3, 350), (std::vector<int>{2050, 4450, 6850}));
    EXPECT_EQ(ColumnLefts(4, 440), (std::vector<int>{1480, 3400, 5320, 7240}));
}

TEST(ConfigWindowLayout, CheckBoxWidthsByLanguage) {
    EXPECT_EQ(CheckBoxWidths(lang::English, 7), (std::array<int, 2>{100, 100}));
    EXPECT_EQ(CheckBoxWidths(lang::Spanish, 7), (std::array<int, 2>{128, 140}));
    // In Spanish the first width also depends on the kind, 130 for kind 1 against 128 for kind 7.
    EXPECT_EQ(CheckBoxWidths(lang::Spanish, 1), (std::array<int, 2>{130, 140}));
    EXPECT_EQ(CheckBoxWidths(lang::German, 1), (std::array<int, 2>{125, 125}));
}

TEST(ConfigWindowLayout, HeadingsFollowTheUnits) {
    SetLabelsToEnglish();
    // The unit is passed in by the caller, so the "(ft)" texts below hold only while MetricUnits
    // is not 1. Kind 1 shows three lists and has six headings.
    const auto feet = ListHeadings(1, prefs().MetricUnits == 1);
    ASSERT_EQ(feet.size(), 6u);
    EXPECT_EQ(feet[0].text, "Main Boom");
    EXPECT_EQ(feet[4].text, "Length (ft)");
    EXPECT_EQ(ListHeadings(3, prefs().MetricUnits == 1)[5].text, "Height (ft)");
    EXPECT_EQ(CheckBoxCaptions(6)[0].text, "Mast Length Selected");
    EXPECT_TRUE(ListHeadings(0, prefs().MetricUnits == 1).empty());
}

class ConfigNextTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        auto& cd = selectedCraneData();
        // The stem of this name leads to the companion files, so the tests write "T130.ccg" and
        // "T130.jib" whatever type code they set.
        craneChoice().CurrentCraneFile = "T130.cfg";
        cd.DimensionVector.assign(300, 0.0f);
        // Each element holds its own index, so an expected value tells which element was read: W =
        // 104 means element 104. Element 0 holds the highest index, 299, instead.
        for (std::size_t i = 1; i < cd.DimensionVector.size(); ++i)
            cd.DimensionVector[i] = static_cast<float>(i);
        cd.DimensionVector[0] = 299;
        craneChoice().FixedJibOffset = 15;
    }
    ConfigurationValues& P() { return selectedCraneData().ConfigurationParameters; }
};

TEST_F(ConfigNextTest, WithoutCcgFileNothingChanges) {
    craneChoice().CraneTypeCode = 130;
    // B is given a value beforehand so that the test catches a completion that clears the
    // parameters as well as one that fills them.
    P().B = 7;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().E, 0.0f);
    EXPECT_EQ(P().B, 7.0f);
}

TEST_F(ConfigNextTest, LettersTakenFromTheDimensionsByType) {
    Write("T130.ccg", "x\r\n");
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 130;
    choice.FixedJibLength = 0;
    P().B = 7;
    // X starts at 1 so that the 0 expected below proves the completion wrote it; from a fresh 0
    // the check would pass untouched.
    P().X = 1;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().E, 4.0f);
    EXPECT_EQ(P().F, 15.0f);
    EXPECT_EQ(P().W, 104.0f);
    EXPECT_EQ(P().Y, 105.0f);
    EXPECT_EQ(P().N, 16.0f);
    EXPECT_EQ(P().X, 0);
    EXPECT_EQ(P().B, 7.0f); // not a letter of this type

    // The letters persist between calls, so without this reset the values of type 130 could pass
    // for those of type 223.
    P() = {};
    choice.CraneTypeCode = 223;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().B, 43.0f);
    EXPECT_EQ(P().E, 73.0f);
    EXPECT_EQ(P().F, 0.0f);
    // No reset is needed here: F was just seen to be 0 for type 223, so 15 can only come from this
    // call.
    choice.CraneTypeCode = 221;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().F, 15.0f);
}

TEST_F(ConfigNextTest, JibFileFirstMatchingTripleOnly) {
    Write("T130.ccg", "x\r\n");
    // The heading line is passed over. Length 40 matches two rows, and the first gives T = 3 and A
    // = 4; had the later row won, both would be 9.
    Write("T130.jib", "Jib, second, adapter\r\n20,1.5,2.5\r\n40,3,4\r\n40,9,9\r\n");
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 130;
    choice.FixedJibLength = 40;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().J, 40.0f);
    EXPECT_EQ(P().T, 3.0f);
    EXPECT_EQ(P().A, 4.0f);
    EXPECT_EQ(P().K, 0.0f);

    // Type 225 takes the second value as the luffing adapter length, and the
    // luffing jib is the key without a fixed jib.
    P() = {};
    choice.CraneTypeCode = 225;
    choice.FixedJibLength = 0;
    choice.LuffingJibLength = 20;
    ASSERT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
    EXPECT_EQ(P().K, 1.5f);
    EXPECT_EQ(P().T, 0.0f);
    EXPECT_EQ(P().A, 2.5f);
}

TEST_F(ConfigNextTest, DamagedJibFileIsReportedAndKeepsTheLettersSet) {
    Write("T130.ccg", "x\r\n");
    // The row has two of its three numbers. The letters from the dimensions are set before this
    // file is read, so E is already 4 when the error comes back, while T is still 0.
    Write("T130.jib", "Jib\r\n20,1.5\r\n");
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 126;
    choice.FixedJibLength = 40;
    Status st = CompleteConfigurationParameters(selectedCraneData(), craneChoice());
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().description.find("T130.jib"), std::string::npos);
    EXPECT_EQ(P().E, 4.0f);
    EXPECT_EQ(P().T, 0.0f);
}

TEST_F(ConfigNextTest, NoJibLengthLeavesTheJibFileUnread) {
    Write("T130.ccg", "x\r\n");
    Write("T130.jib", "not numbers at all\r\nx,y,z\r\n");
    // No jib length is set in this test, so there is no key to look up and the unreadable rows
    // cannot cause an error.
    craneChoice().CraneTypeCode = 126;
    EXPECT_TRUE(CompleteConfigurationParameters(selectedCraneData(), craneChoice()).ok());
}

} // namespace
} // namespace veltrano
