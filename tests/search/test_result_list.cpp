// The shown list of the results window, its text copy, the labels of a
// picked row and the discarded-results report.
#include "search/result_list.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Values are read by position, so the order here matters: 2 is the boom angle, 3 the jib, 4 the
// jib offset, 5 the capacity as a multiple of the required load, 6 the load radius, 7 the tip and
// 8 the setup distance. A jib of 0 stands for a row that uses none.
SearchResultRow Row(const char* name, float excess, float jib = 0) {
    SearchResultRow r;
    r.Texts = {name, "C.bin", "C.cfg"};
    r.Values = {3, 120, 0, jib, 0, excess, 45, 110.5f, 12.25f};
    return r;
}

// Keeps the order of the shown rows, so comparing the names checks the sorting as well as the
// filtering.
std::vector<std::string> Names(const ShownList& l) {
    std::vector<std::string> n;
    for (const auto& r : l.Rows)
        n.push_back(r.Texts[0]);
    return n;
}

TEST(ResultList, TheExcessWindowIsInclusiveAndAscendingReverses) {
    const std::vector<SearchResultRow> table = {Row("a", 3), Row("b", 2), Row("c", 2), Row("d", 1),
                                                Row("e", 0.99f)};
    ResultListSettings s;
    s.MinExcessCapacity = 1;
    s.MaxExcessCapacity = 2;
    s.SortResultsByExcess = 2;
    ShownList l = BuildShownList(table, s);
    // Both ends count as inside: b and c at 2 and d at 1 stay, while a at 3 and e at 0.99 make the
    // two rows counted outside. The tied b and c keep their table order.
    EXPECT_EQ(Names(l), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(l.OutsideExcessWindow, 2);
    s.SortResultsByExcess = 1;
    l = BuildShownList(table, s);
    // Equal rows come in the opposite order.
    EXPECT_EQ(Names(l), (std::vector<std::string>{"d", "c", "b"}));
}

TEST(ResultList, HiddenJibsFallBackOnceWhenEveryRowUsesAJib) {
    ResultListSettings s;
    s.HideJibResults = 1;
    // The settings are passed to be changed: a call that falls back clears HideJibResults in s, so
    // the setting has to be ticked again before another case relies on it.
    ShownList l = BuildShownList({Row("a", 2, 40), Row("b", 3)}, s);
    EXPECT_EQ(Names(l), (std::vector<std::string>{"b"}));
    EXPECT_EQ(l.HiddenJibRowCount, 1);
    EXPECT_FALSE(l.ShowedJibsAfterAll);
    EXPECT_EQ(s.HideJibResults, 1);
    l = BuildShownList({Row("a", 2, 40), Row("b", 3, 30)}, s);
    EXPECT_EQ(Names(l), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(l.ShowedJibsAfterAll);
    EXPECT_EQ(s.HideJibResults, 0); // the item is unticked
    // Nothing at all: no fallback, one pass.
    s.HideJibResults = 1;
    l = BuildShownList({}, s);
    EXPECT_TRUE(l.Rows.empty());
    EXPECT_FALSE(l.ShowedJibsAfterAll);
}

TEST(ResultList, TextLinesWithAndWithoutTheTip) {
    const SearchResultRow r = Row("MODEL - 120', 360", 1.5f);
    // The capacity is worked out from the multiple: 1.5 x 10000 gives 15000. The name comes last
    // and may hold commas itself, as here.
    EXPECT_EQ(ResultsTextLine(r, 0, 10000),
              "SETUP: 12.25, LINE: 3, CHART: 120, 45, 0, 0, 0, 15000, MODEL - 120', 360");
    EXPECT_EQ(
        ResultsTextLine(r, 150, 10000),
        "SETUP: 12.25, TIP: 110.5, LINE: 3, CHART: 120, 45, 0, 0, 0, 15000, MODEL - 120', 360");
}

TEST(ResultList, TheTextFileIsWrittenWhole) {
    test::TestEnv env;
    ASSERT_TRUE(
        WriteResultsText(env.userDir() / "My Projects", {Row("a", 2), Row("b", 1)}, 0, 100).ok());
    const auto lines = env.readLines(env.userDir() / "My Projects" / "results.txt");
    ASSERT_EQ(lines.size(), 2u);
    // A match looked for at position 0 only makes this a test of how the line begins; with 0 for
    // the second argument no TIP stands between SETUP and LINE.
    EXPECT_EQ(lines[1].rfind("SETUP: 12.25, LINE: 3", 0), 0u);
}

TEST(ResultList, LabelsInFeetAndMetres) {
    test::TestEnv env;
    SearchResultRow r = Row("a", 1.25f, 40);
    r.Values[2] = 62.4f;
    r.Values[4] = 15;
    PickedRowLabels l = LabelsForRow(r, 10000, 1, false, false);
    EXPECT_EQ(l.LoadRadius, "45.0");
    EXPECT_EQ(l.BoomAngle, "62");
    EXPECT_EQ(l.JibOffsetHeading, UIText(336));
    EXPECT_EQ(l.JibOffset, "15");
    EXPECT_EQ(l.SetupDistance, "12.25");
    EXPECT_EQ(l.ChartCapacity, "12,500");
    EXPECT_EQ(l.RequiredCapacity, "10,000");
    l = LabelsForRow(r, 10000, 0.3048, true, true);
    // 45 ft x 0.3048 is 13.716, shown to two places.
    EXPECT_EQ(l.LoadRadius, "13.72");
    EXPECT_EQ(l.JibOffsetHeading, UIText(569));
    // 12,500 lb is about 5.6699 tonnes and shows as 5.66, cut off rather than rounded up, while
    // the required 10,000 lb, about 4.5359, shows as 4.54. The two labels do not share one
    // rounding.
    EXPECT_EQ(l.ChartCapacity, "5.66");
    EXPECT_EQ(l.RequiredCapacity, "4.54");
    r.Values[2] = 0;
    r.Values[3] = 0;
    // With boom angle and jib both zero the labels show a dash and an empty heading instead of
    // figures.
    l = LabelsForRow(r, 10000, 1, false, false);
    EXPECT_EQ(l.BoomAngle, "-");
    EXPECT_EQ(l.JibOffsetHeading, "");
}

TEST(ResultList, TheReport) {
    test::TestEnv env;
    std::array<std::int64_t, kDiscardReasons> counts{};
    std::array<float, kDiscardReasons> min;
    // The minimum starts high for every reason, but a reason with a count of zero gets no line, so
    // 999 never shows.
    min.fill(999);
    EXPECT_EQ(DiscardedResultsReport(counts, min, 1, false), "");
    counts[13] = 4; // obstruction in the boom clearance
    min[13] = 0.25f;
    counts[22] = 2; // lift offset: square feet
    min[22] = 120;
    const std::string text = DiscardedResultsReport(counts, min, 1, false);
    // Lines follow the index of the reason, so 13 opens the report ahead of 22, and each line
    // starts with its own line break.
    EXPECT_EQ(
        text.rfind("\r\n4" + UIText(1209) + "\t" + UIText(1210) + " > 0.25 " + UIText(166), 0), 0u)
        << text;
    EXPECT_NE(text.find("LIFT OFFSET IS TOO GREAT FOR LOAD RADIUS BY > 120.0 sq ft"),
              std::string::npos)
        << text;
    const std::string metric = DiscardedResultsReport(counts, min, 0.3048, true);
    // An area takes the length factor squared: 120 x 0.3048 x 0.3048 is 11.148.
    EXPECT_NE(metric.find("> 11.148 sq m"), std::string::npos) << metric;
    // Rows beyond reach and rows the chart does not rate have lines of their own.
    EXPECT_EQ(RefusedRowsReport(0, 0), "");
    // The first count is for rows beyond reach, the second for rows the chart does not rate;
    // different numbers show a swap.
    const std::string refused = RefusedRowsReport(3, 7);
    EXPECT_NE(refused.find("\r\n3  RESULTS DISCARDED :   \tLOAD RADIUS BEYOND THE REACH"),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find("\r\n7  RESULTS DISCARDED :   \tLOAD CHART DOES NOT RATE"),
              std::string::npos)
        << refused;
}

TEST(ResultList, CapacityColumn) {
    test::TestEnv env;
    EXPECT_EQ(CapacityColumnCode(2), 1);
    EXPECT_EQ(CapacityColumnCode(3), 2);
    EXPECT_EQ(CapacityColumnCode(1), 0);
    // The padding is part of the expected text, down to the four trailing blanks, so a change of
    // spacing fails here too.
    EXPECT_EQ(CapacityColumnHeader(2, 0, false),
              UIText(454) + std::string(110, ' ') + UIText(1172) + " " + UIText(168) + "    ");
    EXPECT_EQ(CapacityColumnHeader(3, 1, false), UIText(1173) + "    ");
}

} // namespace
} // namespace veltrano
