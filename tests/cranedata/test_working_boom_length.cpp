/*
 * Checks how SetWorkingBoomLength turns a boom length into a percentage of extension for the
 * telescoping sections. Inputs come from shared state (selected crane, crane choice, capacity
 * state) and from companion files that share the stem of the crane file, T. Each test sets these
 * up, calls SetWorkingBoomLength and reads SectionPercents back from the same state. Entries the
 * call does not write keep their old values, so several tests seed SectionPercents with a marker
 * first.
 */
#include "crane_data_fixture.h"
#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/companion_files.h"
#include "cranedata/crane_choice.h"
#include "cranedata/working_boom_length.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {
using Percents = std::array<std::int16_t, 6>;
// The kind decides how a record is matched: 5 by the data column letter in its text, 2 by its text
// within the chart's working area; 4 on the first record asks for the equal pattern.
BoomComponent Rec(float value, std::array<std::int16_t, 4> p, std::int16_t kind,
                  std::string text = {}) {
    BoomComponent r;
    r.Value = value;
    r.Values = p;
    r.Kind = kind;
    r.Text = std::move(text);
    return r;
}
} // namespace

// Base state is a type 221 crane with three sections and a boom of 40 to 100 ft, so a fully
// extended section adds 20 ft.
class TelescopeTest : public CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        auto& cd = selectedCraneData();
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = "T.cfg";
        choice.CraneTypeCode = 221;
        cd.DimensionVector.assign(211, 0.0f);
        // Entry 0 holds the count of the entries after it, hence 211 elements for 210 dimensions.
        cd.DimensionVector[0] = 210;
        choice.MinBoomLength = 40;
        choice.MaxBoomLength = 100;
        cd.TeleSectionCount = 3;
        capacityState().DataColumnValue = 0;
    }
    void Components(const std::vector<BoomComponent>& recs) {
        Write("T.bcm", WriteBoomComponents(recs));
        // The name of the last list read is kept here; clearing it makes a list rewritten under
        // the same name be read again.
        selectedCraneData().LastComponentFile.clear();
    }
    void ChartLengths(std::vector<float> lengths) {
        // Chart lengths count from 1, so element 0 is only a filler.
        lengths.insert(lengths.begin(), 0.0f);
        selectedCraneData().ChartBoomLengths = lengths;
    }
};

TEST_F(TelescopeTest, EqualPatternWithoutComponentFile) {
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 225;
    cd.DimensionVector[135] = 1.5f;
    cd.DimensionVector[200] = 2.0f;
    choice.MinBoomLength = 40;
    choice.MaxBoomLength = 160;
    SetWorkingBoomLength(100);
    EXPECT_EQ(cd.TeleSectionCount, 6);
    // (100 - 40) / (160 - 40) is 50 % for each of the six sections.
    EXPECT_EQ(cd.SectionPercents, (Percents{50, 50, 50, 50, 50, 50}));

    choice.CraneTypeCode = 221;
    cd.DimensionVector[135] = 0;
    cd.SectionPercents = {9, 9, 9, 9, 9, 9};
    SetWorkingBoomLength(40);
    EXPECT_EQ(cd.TeleSectionCount, 3);
    // With three sections the first four entries are written, and the last two keep the marker 9.
    EXPECT_EQ(cd.SectionPercents, (Percents{0, 0, 0, 0, 9, 9}));
}

TEST_F(TelescopeTest, TelescopingIndexDecidesWithValueI) {
    auto& cd = selectedCraneData();
    cd.ConfigurationParameters.i = 2;
    capacityState().DataColumnValue = 3;
    craneChoice().BoomLength = 70;
    cd.TeleSectionCount = 4;
    // 70 ft lies between the two rows, and the percentages come from the 100 ft row unblended. The
    // component record matches 70 ft exactly, so its values of 1 would show if it were used.
    Write("T.bci",
          WriteTelescopingIndex({{40, {0, 0, 0, 0, 0, 0}, 3}, {100, {100, 100, 0, 0, 0, 0}, 3}}));
    Components({Rec(70, {1, 1, 1, 1}, 1)});
    SetWorkingBoomLength(70);
    EXPECT_EQ(cd.SectionPercents, (Percents{100, 100, 0, 0, 0, 0}));
    EXPECT_TRUE(cd.LastComponentFile.empty()); // the component list was not read
}

TEST_F(TelescopeTest, GroupsByLetterAndWorkingArea) {
    auto& cd = selectedCraneData();
    auto& cap = capacityState();
    Components({Rec(70, {10, 0, 0, 0}, 5, "a"), Rec(70, {20, 0, 0, 0}, 5, "b"),
                Rec(80, {30, 0, 0, 0}, 2, "Front"), Rec(80, {40, 0, 0, 0}, 2, "Rear")});
    cap.DataColumnLetter = 'b';
    SetWorkingBoomLength(70);
    EXPECT_EQ(cd.SectionPercents[0], 20);
    // No record carries the letter c, so the percentages of the previous call stay.
    cap.DataColumnLetter = 'c';
    SetWorkingBoomLength(70);
    EXPECT_EQ(cd.SectionPercents[0], 20); // unchanged

    ChartFile chart;
    chart.WorkingArea = "Over Rear";
    Write("R.bin", WriteChart(chart));
    craneChoice().CurrentChartFile = "R.bin";
    SetWorkingBoomLength(80);
    EXPECT_EQ(cd.SectionPercents[0], 40);
    chart.WorkingArea = "360 Deg";
    Write("R.bin", WriteChart(chart));
    SetWorkingBoomLength(80);
    // Unlike an unmatched letter, a working area that fits neither record sets the percentages to
    // zero.
    EXPECT_EQ(cd.SectionPercents, (Percents{}));
}

TEST_F(TelescopeTest, EqualPatternAskedForByTheFirstRecord) {
    auto& cd = selectedCraneData();
    Components({Rec(40, {0, 0, 0, 0}, 4), Rec(100, {100, 100, 100, 0}, 1)});
    SetWorkingBoomLength(70);
    EXPECT_TRUE(cd.EqualTelescoping);
    // (70 - 40) / (100 - 40) is 50 %.
    EXPECT_EQ(cd.SectionPercents[0], 50);
    SetWorkingBoomLength(100);
    // An exact record at 100 ft takes precedence over the equal pattern and clears the flag set by
    // the call before.
    EXPECT_FALSE(cd.EqualTelescoping);
    EXPECT_EQ(cd.SectionPercents, (Percents{100, 100, 100, 0, 0, 0}));
}

TEST_F(TelescopeTest, LocationListComputesOneSection) {
    auto& cd = selectedCraneData();
    auto& cap = capacityState();
    cd.TeleSectionCount = 3;
    craneChoice().MinBoomLength = 40;
    craneChoice().MaxBoomLength = 100; // step 20
    Components({Rec(64, {100, 60, 0, 0}, 0)});
    Write("T.loc", WriteBoomLocations({{70, 2, "-"}}));
    ChartLengths({60, 70, 80});
    cap.DataColumnLetter = 'a';
    SetWorkingBoomLength(64);
    EXPECT_TRUE(cd.UseNextHigherBoomLength);
    EXPECT_EQ(cd.ComputedSection, 2);
    // 64 ft is no chart length, so the location entry of the next higher one, 70 ft, names section
    // 2. Section 1 keeps its 100 % (20 ft), and section 2 makes up the rest: (64 - 40 - 20) / 20
    // is 20 %, replacing the record's 60.
    EXPECT_EQ(cd.SectionPercents, (Percents{100, 20, 0, 0, 0, 0}));
}

TEST_F(TelescopeTest, BetweenRecordsThreeSections) {
    auto& cd = selectedCraneData();
    cd.TeleSectionCount = 3;
    craneChoice().MinBoomLength = 40;
    craneChoice().MaxBoomLength = 100; // step 20
    struct Case {
        const char* name;
        std::array<std::int16_t, 4> lower, upper;
        float lowerLength, upperLength, L;
        Percents want;
    };
    // The length beyond the lower record is shared by the sections that differ between the two
    // records. In row 5, 30 ft over three sections of 20 ft gives 50 % each; 12.5 ft of 20 is 62.5
    // %, rounded to the even 62.
    const Case cases[] = {
        {"row 2", {0, 0, 0, 0}, {100, 0, 0, 0}, 40, 60, 50, {50, 0, 0, 0, 0, 0}},
        {"row 1", {100, 100, 0, 0}, {100, 100, 100, 0}, 80, 100, 90, {100, 100, 50, 0, 0, 0}},
        {"row 5", {0, 0, 0, 0}, {100, 100, 100, 0}, 40, 100, 70, {50, 50, 50, 0, 0, 0}},
        {"halves to even", {0, 0, 0, 0}, {100, 0, 0, 0}, 40, 60, 52.5f, {62, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Components({Rec(c.lowerLength, c.lower, 0), Rec(c.upperLength, c.upper, 0)});
        ChartLengths({c.lowerLength, c.upperLength});
        // Cleared so that no case passes on the result of the one before.
        cd.SectionPercents = {};
        SetWorkingBoomLength(c.L);
        EXPECT_EQ(cd.SectionPercents, c.want);
    }
}

TEST_F(TelescopeTest, BetweenRecordsFourSectionsAndBeyond) {
    auto& cd = selectedCraneData();
    cd.DimensionVector[129] = 1; // four sections
    craneChoice().MinBoomLength = 40;
    craneChoice().MaxBoomLength = 120; // step 20
    struct Case {
        const char* name;
        std::array<std::int16_t, 4> lower, upper;
        float lowerLength, upperLength, L;
        Percents want;
    };
    // In the equal pair, 12 ft over two sections of 20 ft gives 30 % each. At 70 ft no record lies
    // above, so the percentages stay as they were.
    const Case cases[] = {
        {"row 2 equal pair", {0, 0, 0, 0}, {60, 60, 0, 0}, 40, 64, 52, {30, 30, 0, 0, 0, 0}},
        {"row 7",
         {0, 100, 100, 100},
         {100, 100, 100, 100},
         100,
         120,
         110,
         {50, 100, 100, 100, 0, 0}},
        {"no upper record", {0, 0, 0, 0}, {60, 60, 0, 0}, 40, 64, 70, {7, 7, 7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Components({Rec(c.lowerLength, c.lower, 0), Rec(c.upperLength, c.upper, 0)});
        ChartLengths({c.lowerLength, c.upperLength});
        cd.SectionPercents = {7, 7, 7, 7, 7, 7};
        SetWorkingBoomLength(c.L);
        EXPECT_EQ(cd.TeleSectionCount, 4);
        Percents want = c.want;
        // Four sections leave the last two entries unwritten, so they hold the marker and not the
        // zeros listed in the cases.
        if (std::string(c.name) != "no upper record") want[4] = want[5] = 7;
        EXPECT_EQ(cd.SectionPercents, want);
    }
    // Five sections: nothing changes.
    cd.DimensionVector[135] = 1;
    // These records would give 50 % for the first section of a three-section boom, as in row 2
    // above.
    Components({Rec(40, {0, 0, 0, 0}, 0), Rec(60, {100, 0, 0, 0}, 0)});
    ChartLengths({40, 60});
    cd.SectionPercents = {7, 7, 7, 7, 7, 7};
    SetWorkingBoomLength(50);
    EXPECT_EQ(cd.TeleSectionCount, 5);
    EXPECT_EQ(cd.SectionPercents, (Percents{7, 7, 7, 7, 7, 7}));
}
