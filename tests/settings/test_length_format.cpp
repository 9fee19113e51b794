#include "settings/length_format.h"

#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

class LengthFormat : public ::testing::Test {
protected:
    void SetUp() override { SetPhraseVariable(1013, "m"); }
    void useMetric() {
        prefs().MetricUnits = 1;
        prefs().LengthFactor = 0.3048;
    }
    void useGerman() { SetNumberLocale(NumberLocale{",", "."}); }
    test::TestEnv env;
};

} // namespace

TEST_F(LengthFormat, FormatLengthByDigitsAndUnits) {
    struct Case {
        float feet;
        int digits;
        bool metric;
        const char* want;
    };
    const Case cases[] = {
        {12.5f, 1, false, "12.5'"},  {12.5f, 1, true, "3.8m"},    {12.5f, -1, false, "13'"},
        {0.5f, 1, false, ".5'"},     {0.0f, 1, false, ".0'"},     {0.0f, -1, false, "0'"},
        {12.5f, 2, false, "12.50'"}, {12.5f, 3, false, "'"},      {12.5f, 0, true, "m"},
        {-7.25f, 1, false, "-7.3'"}, {100.0f, 2, true, "30.48m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.feet) + " digits " + std::to_string(c.digits) +
                     (c.metric ? " metric" : " feet"));
        prefs().DimensionDigits = c.digits;
        prefs().MetricUnits = c.metric ? 1 : 0;
        EXPECT_EQ(FormatLength(c.feet), c.want);
    }
}

TEST_F(LengthFormat, FormatLengthInGermanLocale) {
    useGerman();
    prefs().DimensionDigits = 1;
    EXPECT_EQ(FormatLength(12.5f), "12,5'");
    prefs().MetricUnits = 1;
    EXPECT_EQ(FormatLength(12.5f), "3,8m");
}

// A German, French or Spanish locale writes a metre mark apart from its
// number ("3,8 m", a no-break space between), English beside it ("3.8m");
// the foot's mark follows the number in every locale.
TEST_F(LengthFormat, TheMetreMarkStandsAsTheLocaleWritesUnits) {
    struct Case {
        const char* language;
        const char* decimal;
        const char* length;
        const char* feet;
        const char* boom;
    };
    const Case cases[] = {
        {"en", ".", "3.8m", "12.5'", "30m Boom"},
        {"de", ",", "3,8\u00a0m", "12,5'", "30\u00a0m Boom"},
        {"fr", ",", "3,8\u00a0m", "12,5'", "30\u00a0m Boom"},
        {"pt", ",", "3,8\u00a0m", "12,5'", "30\u00a0m Boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        NumberLocale locale{c.decimal, "."};
        TakeUnitGaps(c.language, locale);
        SetNumberLocale(locale);
        prefs().DimensionDigits = 1;
        prefs().MetricUnits = 0;
        EXPECT_EQ(FormatLength(12.5f), c.feet);
        useMetric();
        EXPECT_EQ(FormatLength(12.5f), c.length);
        EXPECT_EQ(ConvertLengthsInText("80' - 120' Boom", 100.0f), c.boom);
    }
}

TEST_F(LengthFormat, FormatScaledValue) {
    EXPECT_EQ(FormatScaledValue(10.0f), "10");
    EXPECT_EQ(FormatScaledValue(2.5f), "2.5");
    EXPECT_EQ(FormatScaledValue(2.333f), "2.33");
    useMetric();
    EXPECT_EQ(FormatScaledValue(10.0f), "3.05");
    useGerman();
    EXPECT_EQ(FormatScaledValue(10.0f), "3,05");
}

TEST_F(LengthFormat, FormatWeight) {
    struct Case {
        float weight;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {1500.0f, "1,500", "1.500,0"}, // the ".0" test looks for a full stop only
        {1500.5f, "1,500.5", "1.500,5"},
        {1500.25f, "1,500.25", "1.500,25"},
        {0.0f, "0", "0,0"},
        {0.05f, "0.05", "0,05"},
        {10.1f, "10.1", "10,1"},
        {1234567.0f, "1,234,567", "1.234.567,0"},
        {-2000.0f, "-2,000", "-2.000,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FormatWeight(c.weight), c.english);
    }
    useGerman();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.german);
        EXPECT_EQ(FormatWeight(c.weight), c.german);
    }
}

TEST_F(LengthFormat, FormatWeightInUnits) {
    EXPECT_EQ(FormatWeightInUnits(2000.0f), "2,000");
    useMetric();
    EXPECT_EQ(FormatWeightInUnits(2000.0f), "0.91"); // 0.9072 tonnes
    EXPECT_EQ(FormatWeightInUnits(100000.0f), "45.36");
}

TEST_F(LengthFormat, ConvertLengthsInText) {
    EXPECT_EQ(ConvertLengthsInText("80' - 120' Boom", 100.0f), "100' Boom");
    EXPECT_EQ(ConvertLengthsInText("80' Boom", 82.5f), "82.5' Boom");
    EXPECT_EQ(ConvertLengthsInText("Main Jib", 100.0f), "Main Jib");
    // Without an apostrophe the marker is "m", wherever it stands.
    EXPECT_EQ(ConvertLengthsInText("Main Boom", 100.0f), "100'");
    EXPECT_EQ(ConvertLengthsInText("24m - 36m Jib", 100.0f), "100' Jib");
    useMetric();
    EXPECT_EQ(ConvertLengthsInText("80' - 120' Boom", 100.0f), "30m Boom");
    EXPECT_EQ(ConvertLengthsInText("80' Boom", 82.5f), "25.1m Boom");
}
