#include "cranedata/capacity_state.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_number.h"
#include "support/test_env.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

struct Expect {
    char letter;
    double value;
};

struct CodeCase {
    const char* code;
    std::vector<Expect> want; // every other field must be 0
    bool ok = true;
};

void CheckRecord(const ConfigurationValues& r, const std::vector<Expect>& want) {
    for (char letter : std::string("ABCDEFGHIJKLMNPQRSTUVWXYZbcdefgil")) {
        double expected = 0;
        for (const auto& e : want)
            if (e.letter == letter) expected = e.value;
        EXPECT_FLOAT_EQ(GetConfigurationValue(r, letter), expected) << "letter " << letter;
    }
}

} // namespace

TEST(ConfigurationCode, ParsesLettersSeparatorsAndValues) {
    test::TestEnv env;
    const CodeCase cases[] = {
        {"Boom", {}},
        {"BOOM,A=5", {}},
        {"boomerang A=5", {}},
        {"A=12.5,B=3", {{'A', 12.5}, {'B', 3}}},
        {"A 12,5,B 3", {{'A', 12}, {'B', 3}}}, // a comma always ends a value
        {"A=1,5", {{'A', 1}}},                 // the stray item 5 is no letter
        {"E:6.5;,J=40", {}, false},            // "6.5;" is no number
        {"L=1,U=2,X=1", {{'L', 1}, {'U', 2}, {'X', 1}}},
        {"R=2.5", {{'R', 2}}}, // integer fields round halves to even
        {"R=3.5", {{'R', 4}}},
        {"a=5,O=5", {}},     // neither small a nor O is a letter of the code
        {"A12", {{'A', 2}}}, // the value starts two characters after the letter
        {"J=40,F=15", {{'J', 40}, {'F', 15}}},
        {"A=1,A=2", {{'A', 2}}}, // a letter given twice keeps the later value
        {"b=1,c=2,d=3,e=4,f=5,g=6,i=2,l=1",
         {{'b', 1}, {'c', 2}, {'d', 3}, {'e', 4}, {'f', 5}, {'g', 6}, {'i', 2}, {'l', 1}}},
        {"H=6, E=6.5", {{'H', 6}, {'E', 6.5}}},
        {"T=-2.25", {{'T', -2.25}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ConfigurationValues r;
        r.Z = 99; // the record is cleared first
        Status st = ParseConfigurationCode(c.code, r);
        EXPECT_EQ(st.ok(), c.ok) << (st ? "" : st.error().description);
        if (c.ok) CheckRecord(r, c.want);
    }
}

TEST(ConfigurationCode, ACommaEndsTheValueEvenAsADecimalMark) {
    test::TestEnv env;
    ConfigurationValues r;
    // Codes separate items with commas, so "12,5" is 12 and a stray item 5.
    ASSERT_TRUE(ParseConfigurationCode("B=3,A=12,5", r));
    EXPECT_FLOAT_EQ(r.B, 3);
    EXPECT_FLOAT_EQ(r.A, 12);
    // The value text is read with "." or "," as decimal mark and a trailing
    // comma dropped.
    EXPECT_EQ(ReadDataNumber("12,5"), 12.5f);
    EXPECT_EQ(ReadDataNumber(" 12, "), 12.0f);
    EXPECT_EQ(ReadDataNumber("x"), std::nullopt);
}

TEST(ConfigurationCode, FailuresNameTheCodeAndKeepEarlierValues) {
    test::TestEnv env;
    struct Case {
        const char* code;
        std::vector<Expect> kept;
    };
    const Case cases[] = {
        {"A=1,B", {{'A', 1}}},       // trailing letter: no room for a value
        {"A=1,B=", {{'A', 1}}},      // letter next to last
        {"A=1,B=x,C=2", {{'A', 1}}}, // a value that is no number
        {"A=1,R=99999", {{'A', 1}}}, // beyond a 16-bit field
        {"Main boom", {}},           // "M" then "in boom" is no number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ConfigurationValues r;
        Status st = ParseConfigurationCode(c.code, r);
        ASSERT_FALSE(st);
        EXPECT_NE(st.error().description.find(c.code), std::string::npos);
        CheckRecord(r, c.kept);
    }
}

TEST(ConfigurationCode, FormattedCodeParsesBack) {
    test::TestEnv env;
    ConfigurationValues r;
    r.E = 6.5f;
    r.J = 40;
    r.F = 15;
    r.L = 1;
    r.b = -2.75f;
    r.i = 3;
    ConfigurationValues back;
    ASSERT_TRUE(ParseConfigurationCode(FormatConfigurationCode(r), back));
    EXPECT_EQ(back, r);
    EXPECT_EQ(FormatConfigurationCode(ConfigurationValues{}), "Boom");
}

TEST(ConfigurationCode, AttachedJibIsPutBackIntoTheCurrentConfiguration) {
    test::TestEnv env;
    AttachedJibState& jib = attachedJib();
    jib.AttachedJibOn = true;
    jib.AttachedJibValues = {30, 10, 2.5f, 4};
    ConfigurationValues chart;
    ASSERT_TRUE(ParseConfigurationCode("A=7,T=9", chart));
    // The record parsed keeps its own values ...
    EXPECT_FLOAT_EQ(chart.A, 7);
    // ... while the current configuration gets the attached jib's.
    const auto& cd = selectedCraneData();
    EXPECT_FLOAT_EQ(craneChoice().FixedJibLength, 30);
    EXPECT_FLOAT_EQ(craneChoice().FixedJibOffset, 10);
    EXPECT_FLOAT_EQ(cd.ConfigurationParameters.A, 2.5f);
    EXPECT_FLOAT_EQ(cd.ConfigurationParameters.T, 4);
    EXPECT_EQ(cd.ConfigurationParameters.X, 1);
}

TEST(ConfigurationCode, ResetClearsTheCurrentConfiguration) {
    test::TestEnv env;
    selectedCraneData().ConfigurationParameters.E = 5;
    selectedCraneData().ConfigurationParameters.X = 1;
    ResetConfigurationCode();
    EXPECT_EQ(selectedCraneData().ConfigurationParameters, ConfigurationValues{});
}
