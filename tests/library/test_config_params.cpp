// The configuration parameters as the dialog shows and stores them: value
// texts, the rows each crane type shows and their stacking, and writing the
// entries back, above all without the metric display rounding creeping into
// the stored feet.
#include "library/config_params.h"

#include "support/test_env.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrano;

namespace {

// Returns a copy, so a test can edit the entries while the sheet keeps the texts as first shown.
// Storing needs both, to tell an edited row from an untouched one.
ParamEntries EntriesOf(const ParamSheet& s) {
    return s.shown;
}

} // namespace

TEST(ConfigParams, FormatsValuesWithUpToTwoDecimals) {
    test::TestEnv env;
    struct Case {
        float value;
        const char* dot;
        const char* comma;
    };
    // Values are rounded to two decimals, so 9.999 shows as 10 and 0.004 as 0. With a decimal
    // comma a whole number keeps one decimal, "12,0", while with a dot it is plain "12".
    const Case cases[] = {
        {12.0f, "12", "12,0"},      {12.5f, "12.5", "12,5"},     {12.3456f, "12.35", "12,35"},
        {12.25f, "12.25", "12,25"}, {0.0f, "0", "0,0"},          {0.004f, "0", "0,0"},
        {-3.5f, "-3.5", "-3,5"},    {1234.0f, "1234", "1234,0"}, {9.999f, "10", "10,0"},
        {3.048f, "3.05", "3,05"},   {12.1f, "12.1", "12,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The previous case left the decimal comma set, so the dot has to be restored first.
        ResetNumberLocale();
        EXPECT_EQ(FormatParamValue(c.value), c.dot);
        SetNumberLocale({",", "."});
        EXPECT_EQ(FormatParamValue(c.value), c.comma);
    }
}

TEST(ConfigParams, RowsShownByCraneType) {
    struct Case {
        std::int16_t type;
        float fixedJib, luffingJib;
        std::vector<int> rows;
        bool combo;
    };
    // Row 5 appears only with a fixed jib: type 126 shows it at 40 and hides it at 0. The combo
    // also appears for a luffing jib alone, as for 129 with 60. Type 999 shows 14 rows and no
    // combo.
    const Case cases[] = {
        {126, 40, 0, {4, 5, 6}, true},
        {126, 0, 0, {4, 6}, false},
        {129, 0, 60, {4, 6}, true},
        {127, 30, 0, {4, 5, 6, 10, 18}, true},
        {128, 0, 0, {6}, false},
        {136, 20, 0, {1, 2, 3, 4, 5, 6}, true},
        {140, 0, 0, {1, 2, 3, 4, 6, 10, 18}, false},
        {221, 30, 0, {0, 1, 2, 3, 4, 5, 15}, true},
        {221, 0, 0, {1, 2, 3, 4}, false},
        {223, 0, 0, {1, 2, 3, 4}, false},
        {223, 0, 50, {1, 2, 3, 4}, true},
        {223, 30, 0, {1, 2, 3, 4}, true},
        {224, 30, 0, {1, 2, 3, 4, 5, 15}, true},
        {225, 0, 0, {1, 2, 3, 4, 9}, false},
        {226, 10, 0, {0, 4, 15}, true},
        {229, 10, 0, {0, 4, 5, 9, 15}, true},
        {999, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 18}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " jib " << c.fixedJib << "/" << c.luffingJib);
        const ParamRowsShown s = ShownParamRows(c.type, c.fixedJib, c.luffingJib);
        std::vector<int> got;
        // Collects the indices in ascending order, whatever order the window stacks the rows in.
        for (int i = 0; i < kParamBoxCount; ++i)
            if (s.box[static_cast<std::size_t>(i)]) got.push_back(i);
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(s.combo, c.combo);
    }
}

TEST(ConfigParams, StacksShownRowsAtTheDesignPitch) {
    // Type 126 with a fixed jib: rows 4, 5, 6 and the combo.
    const ParamsLayout l = LayOutParamRows(ShownParamRows(126, 40, 0));
    // The first shown row is at 6 and each further one 22 lower: 6, 28, 50, then the combo at 72.
    // Hidden rows take no space and report -1.
    EXPECT_EQ(l.top[4], 6);
    EXPECT_EQ(l.top[5], 28);
    EXPECT_EQ(l.top[6], 50);
    EXPECT_EQ(l.top[kParamComboLabel], 72);
    EXPECT_EQ(l.top[0], -1);
    EXPECT_EQ(l.buttonsTop, 122);
    EXPECT_EQ(l.heightTwips, 2700);
    // Window order puts 6 and 10 after 18.
    const ParamsLayout all = LayOutParamRows(ShownParamRows(999, 0, 0));
    // Eleven shown rows come before 18, namely 0 to 5, 7, 8, 9, 11 and 15, so it sits at 6 + 11 *
    // 22 = 248. Rows 6 and 10 follow at 270 and 292.
    EXPECT_EQ(all.top[18], 6 + 11 * 22);
    EXPECT_EQ(all.top[6], 6 + 12 * 22);
    EXPECT_EQ(all.top[10], 6 + 13 * 22);
    EXPECT_EQ(all.top[kParamComboLabel], -1);
}

TEST(ConfigParams, FillsFromTheRecordInTheUsersUnit) {
    test::TestEnv env;
    ConfigurationValues r;
    r.E = 10;
    r.F = 15;
    r.N = 32.25f;
    r.W = 40;
    r.Y = 0;
    r.X = 2;
    const ParamSheet feet = FillParamSheet(r, 126, 40, 0, 0);
    EXPECT_EQ(feet.shown.text[4], "10");
    EXPECT_EQ(feet.shown.text[5], "15");
    EXPECT_EQ(feet.shown.text[6], "32.25");
    // Type 126 does not show row 10, yet its text is filled, so hidden rows have contents that
    // storing must handle too.
    EXPECT_EQ(feet.shown.text[10], "40"); // Y of 0 shows W
    EXPECT_EQ(feet.shown.comboIndex, 1);  // any X but 0 shows "Yes"
    const ParamSheet metric = FillParamSheet(r, 126, 40, 0, 1);
    // 10 ft is 3.048 m and shows as 3.05; 32.25 ft is 9.8298 m and shows as 9.83.
    EXPECT_EQ(metric.shown.text[4], "3.05");
    EXPECT_EQ(metric.shown.text[5], "15"); // degrees are never scaled
    EXPECT_EQ(metric.shown.text[6], "9.83");
    EXPECT_EQ(metric.shown.text[10], "12.19");
}

TEST(ConfigParams, StoreCases) {
    test::TestEnv env;
    struct Case {
        const char* name;
        std::int16_t metric;
        int row;
        const char* text; // nullptr: left as shown
        char letter;
        float want;
        bool refused;
    };
    // Each case edits at most one row. A refused text leaves the old value: 1e39 is beyond the
    // range of a float, and a transition of 40 is beyond the jib of 30, so T stays 12. Row 5 holds
    // degrees, so its 15 is stored unscaled even in metres.
    const Case cases[] = {
        {"feet, typed", 0, 4, "12.5", 'E', 12.5f, false},
        {"metres, typed", 1, 4, "3", 'E', 3.0f / 0.3048f, false},
        {"decimal comma typed as dot", 0, 6, "7.25", 'N', 7.25f, false},
        {"letters keep the value", 0, 1, "abc", 'B', 4.125f, true},
        {"empty keeps the value", 0, 1, "", 'B', 4.125f, true},
        {"too large keeps the value", 0, 1, "1e39", 'B', 4.125f, true},
        {"negative accepted", 0, 2, "-2", 'C', -2.0f, false},
        {"zero accepted", 0, 2, "0", 'C', 0.0f, false},
        {"jib offset unscaled in metres", 1, 5, "15", 'F', 15.0f, false},
        {"transition within the jib", 0, 15, "20", 'T', 20.0f, false},
        {"transition beyond the jib", 0, 15, "40", 'T', 12.0f, true},
        {"transition letters", 0, 15, "x", 'T', 12.0f, true},
        {"transition emptied", 0, 15, "", 'T', 12.0f, true},
        {"hidden row keeps extra decimals", 0, 8, nullptr, 'J', 30.123456f, false},
        {"carrier radius takes W", 0, 10, nullptr, 'Y', 40.0f, false},
        {"unchanged metric length exact", 1, 4, nullptr, 'E', 10.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigurationValues r;
        r.B = 4.125f;
        r.C = 1;
        r.E = 10;
        r.J = 30.123456f;
        r.N = 5;
        r.T = 12;
        r.W = 40;
        // An impossible start value, so the check against r.F below shows that storing also sets
        // the separate jib offset.
        float offset = -1;
        // Type 224 hides rows 6, 8 and 10, so the cases on those rows show that hidden entries are
        // stored as well.
        ParamSheet sheet = FillParamSheet(r, 224, 30, 0, c.metric);
        ParamEntries e = EntriesOf(sheet);
        if (c.text) e.text[static_cast<std::size_t>(c.row)] = c.text;
        const ParamStoreOutcome out = StoreParamEntries(sheet, e, r, offset, 30, c.metric);
        EXPECT_FLOAT_EQ(static_cast<float>(GetConfigurationValue(r, c.letter)), c.want);
        EXPECT_EQ(!out.ok(), c.refused);
        EXPECT_EQ(offset, r.F);
        // After a refused transition the outcome carries the text to put back in row 15: the old
        // value of 12 as shown in feet.
        if (c.row == 15 && c.refused) {
            EXPECT_TRUE(out.row15Reset);
            EXPECT_EQ(out.row15Text, "12");
        }
    }
}

TEST(ConfigParams, ComboStoresAFlag) {
    test::TestEnv env;
    // An X of 2 shows as "Yes" and is stored as 1, so storing reduces it to a flag even if nobody
    // touched the combo.
    for (int x : {0, 1, 2}) {
        SCOPED_TRACE(x);
        ConfigurationValues r;
        r.X = static_cast<std::int16_t>(x);
        float offset = 0;
        ParamSheet sheet = FillParamSheet(r, 126, 40, 0, 0);
        (void)StoreParamEntries(sheet, sheet.shown, r, offset, 40, 0);
        EXPECT_EQ(r.X, x == 0 ? 0 : 1);
    }
    ConfigurationValues r;
    float offset = 0;
    ParamSheet sheet = FillParamSheet(r, 126, 40, 0, 0);
    ParamEntries e = sheet.shown;
    e.comboIndex = 1;
    (void)StoreParamEntries(sheet, e, r, offset, 40, 0);
    EXPECT_EQ(r.X, 1);
}

TEST(ConfigParams, MetricRoundTripsDoNotDrift) {
    test::TestEnv env;
    // Every value shown in metres and stored again, many times over, keeps
    // its feet exactly; one that the user types moves once and then stays.
    for (float feet : {10.0f, 0.1f, 12.3456f, 33.3333f, 250.75f, 1.0e-3f}) {
        SCOPED_TRACE(feet);
        ConfigurationValues r;
        r.E = feet;
        r.N = feet;
        r.W = feet;
        r.T = feet;
        float offset = 0;
        // Each round fills from what the last one stored, so any loss would show. Parsing the
        // shown text would turn 12.3456 ft into 3.76 m and then about 12.336 ft.
        for (int round = 0; round < 20; ++round) {
            // Type 999 shows the rows under test, and a jib of 1000 leaves room for the largest
            // transition, 250.75, which would otherwise be refused.
            ParamSheet sheet = FillParamSheet(r, 999, 1000, 0, 1);
            const ParamStoreOutcome out = StoreParamEntries(sheet, sheet.shown, r, offset, 1000, 1);
            EXPECT_TRUE(out.ok());
        }
        EXPECT_EQ(r.E, feet);
        EXPECT_EQ(r.N, feet);
        EXPECT_EQ(r.W, feet);
        EXPECT_EQ(r.Y, feet); // filled from W, stored once
        EXPECT_EQ(r.T, feet);
    }
    ConfigurationValues r;
    r.E = 10;
    float offset = 0;
    ParamSheet sheet = FillParamSheet(r, 126, 0, 0, 1);
    ParamEntries e = sheet.shown;
    e.text[4] = "3.05"; // the text as shown: nothing to store
    (void)StoreParamEntries(sheet, e, r, offset, 0, 1);
    // Converting 3.05 back would have stored about 10.007 ft. An unchanged text must leave the 10
    // alone.
    EXPECT_EQ(r.E, 10.0f);
    e.text[4] = "3.1";
    (void)StoreParamEntries(sheet, e, r, offset, 0, 1);
    const float typed = r.E;
    // Compared exactly: the typed number is divided by 0.3048 as a float, giving about 10.17 ft.
    EXPECT_EQ(typed, 3.1f / 0.3048f);
    // Apply again with the same text, then reopen and OK: no further drift.
    (void)StoreParamEntries(sheet, e, r, offset, 0, 1);
    EXPECT_EQ(r.E, typed);
    for (int round = 0; round < 10; ++round) {
        ParamSheet again = FillParamSheet(r, 126, 0, 0, 1);
        // The stored feet must show again as the text that was typed, otherwise reopening the
        // dialog would already look like an edit.
        EXPECT_EQ(again.shown.text[4], "3.1");
        (void)StoreParamEntries(again, again.shown, r, offset, 0, 1);
    }
    EXPECT_EQ(r.E, typed);
}

TEST(ConfigParams, FeetValuesKeepTheirDecimalsUnlessEdited) {
    test::TestEnv env;
    ConfigurationValues r;
    r.E = 12.3456f;
    r.N = 7.891f;
    float offset = 0;
    ParamSheet sheet = FillParamSheet(r, 126, 0, 0, 0);
    EXPECT_EQ(sheet.shown.text[4], "12.35");
    ParamEntries e = sheet.shown;
    e.text[6] = " 7.5 "; // blanks around a typed number are fine
    (void)StoreParamEntries(sheet, e, r, offset, 0, 0);
    // The row shows 12.35 but was not edited, so the value keeps all its decimals although another
    // row was changed in the same call.
    EXPECT_EQ(r.E, 12.3456f);
    EXPECT_EQ(r.N, 7.5f);
}

TEST(ConfigParams, ReadsTheUsersDecimalComma) {
    test::TestEnv env;
    // Must come before FillParamSheet, because the texts are formatted with the locale in force at
    // that moment.
    SetNumberLocale({",", "."});
    ConfigurationValues r;
    r.E = 12;
    float offset = 0;
    ParamSheet sheet = FillParamSheet(r, 126, 0, 0, 0);
    EXPECT_EQ(sheet.shown.text[4], "12,0");
    ParamEntries e = sheet.shown;
    e.text[4] = "12,75";
    e.text[6] = "3.5"; // a dot is taken too
    (void)StoreParamEntries(sheet, e, r, offset, 0, 0);
    EXPECT_EQ(r.E, 12.75f);
    EXPECT_EQ(r.N, 3.5f);
}
