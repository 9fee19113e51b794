/*
 * Checks number formatting, reading back, unit gaps, date order and comparison at display
 * precision, mostly in an English and a German locale. Some calls are given a locale, while others
 * use the one set for the whole program, so a test that switches it must put it back before the
 * next test runs. The display comparisons are tested twice: first on chosen pairs, then on
 * thousands of drawn ones against textEqual and textGreater. These two spell the rule out through
 * formatted text and serve as the reference for the numeric versions.
 */
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace veltrano;

namespace {

// The decimal separator comes first, then the thousands group; the two locales swap the same two
// characters, so a text such as "1,250" is 1250 in one and 1.25 in the other.
const NumberLocale kEnglish{".", ","};
const NumberLocale kGerman{",", "."};

// Restores the locale a test switched to.
class LocaleScope {
public:
    explicit LocaleScope(const NumberLocale& locale) { SetNumberLocale(locale); }
    // This goes back to the program's default, not to the locale in force before the scope, so
    // scopes must not be nested.
    ~LocaleScope() { ResetNumberLocale(); }
};

// The display-precision rules as the text describes them: format with the
// two patterns, compare the texts or the texts read back as numbers.
bool textEqual(float a, float b) {
    // One matching pattern is enough: 1.04 and 1.01 differ as "1.04" and "1.01" but agree as
    // "1.0". 1.04 and 1.06 differ both ways ("1.0" against "1.1"), so they are not equal.
    for (const char* pattern : {"##0.0#", "##0.0"})
        if (FormatNumber(a, pattern) == FormatNumber(b, pattern)) return true;
    return false;
}
// Formatting and reading both use the program locale, so the same locale must be in force for the
// whole call. Being greater under one pattern is enough, which lets a pair be equal and greater at
// once.
bool textGreater(float a, float b) {
    for (const char* pattern : {"##0.0#", "##0.0"}) {
        auto x = ReadLocaleNumber(FormatNumber(a, pattern));
        auto y = ReadLocaleNumber(FormatNumber(b, pattern));
        // ADD_FAILURE records the failure and carries on; the ASSERT macros return without a value
        // and cannot be used in a function that returns bool.
        if (!x || !y) ADD_FAILURE() << "formatted text does not read back";
        if (x && y && *x > *y) return true;
    }
    return false;
}

} // namespace

TEST(NumberFormat, PatternsInEnglishAndGermanLocales) {
    struct Case {
        double value;
        const char* pattern;
        const char* english;
        const char* german;
    };
    // A "0" in a pattern demands a digit and a "#" allows one: "##0.0#" gives "1.0" for 1 and
    // "1.23" for 1.234. A comma in the pattern asks for grouping whatever the locale; the
    // character written comes from the locale, so 1500 is "1.500" in German.
    const Case cases[] = {
        {1.5, "##0.0#", "1.5", "1,5"},
        {1.234, "##0.0#", "1.23", "1,23"},
        {1.0, "##0.0#", "1.0", "1,0"},
        {0.125, "##0.0#", "0.13", "0,13"}, // an exact half goes away from zero
        {-0.125, "##0.0#", "-0.13", "-0,13"},
        {0.375, "0.00", "0.38", "0,38"},
        {2.5, "##0", "3", "3"},
        {-2.5, "##0", "-3", "-3"},
        {3.5, "0", "4", "4"},
        {0.5, "###.0", ".5", ",5"}, // no "0" before the point: no whole digit
        {0.0, "###.0", ".0", ",0"},
        {12.5, "###.0", "12.5", "12,5"},
        {0.05, "###.00", ".05", ",05"},
        {0.0, "###", "", ""},
        {0.0, "##0", "0", "0"},
        {9.96, "0.0", "10.0", "10,0"},           // rounding carries into the whole part
        {999.995, "0.00", "1000.00", "1000,00"}, // the double just above 999.995
        {-0.001, "0.0", "0.0", "0,0"},           // rounds to zero: no minus
        {12.0, "0.0#", "12.0", "12,0"},
        {3.048, "0.0#", "3.05", "3,05"},
        {100.0, "#####0.0#", "100.0", "100,0"},
        {1e7, "##0.0#", "10000000.0", "10000000,0"},
        {1500.0, "###,##0", "1,500", "1.500"},
        {999.0, "###,##0", "999", "999"},
        {-1234567.891, "###,###,##0.00", "-1,234,567.89", "-1.234.567,89"},
        {1234567890.0, "###,###,##0.00", "1,234,567,890.00", "1.234.567.890,00"},
        {0.004, "###,###,##0.00", "0.00", "0,00"},
        {static_cast<double>(2.675f), "0.00", "2.67", "2,67"}, // the float lies below 2.675
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        // The locale is passed in, so these calls do not depend on what SetNumberLocale last set.
        EXPECT_EQ(FormatNumber(c.value, c.pattern, kEnglish), c.english);
        EXPECT_EQ(FormatNumber(c.value, c.pattern, kGerman), c.german);
    }
}

TEST(NumberFormat, UsesTheProgramLocale) {
    // This holds only while the default locale is in force, before the scope below begins.
    EXPECT_EQ(FormatNumber(1.5, "0.0"), "1.5");
    LocaleScope german(kGerman);
    EXPECT_EQ(FormatNumber(1.5, "0.0"), "1,5");
    EXPECT_EQ(GetDecimalSeparator(), ",");
}

// A unit symbol and the percent sign after a number, as each locale's
// language writes them: together in English, apart (a no-break space, a
// narrow one before "%" in French) elsewhere; Italian and Portuguese keep
// "%" beside the number.
TEST(NumberFormat, UnitsAndPercentAsTheLocaleWritesThem) {
    struct Case {
        const char* language;
        const char* metres;
        const char* percent;
    };
    const Case cases[] = {
        {"en", "19m", "91%"},
        {"C", "19m", "91%"},
        {"de", "19\u00a0m", "91\u00a0%"},
        {"fr", "19\u00a0m", "91\u202f%"},
        {"es", "19\u00a0m", "91\u00a0%"},
        {"it", "19\u00a0m", "91%"},
        {"pt", "19\u00a0m", "91%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new locale for each language keeps the gaps of the previous case from leaking into
        // this one.
        NumberLocale locale;
        TakeUnitGaps(c.language, locale);
        // WithUnitSymbol and WithPercent take no locale, so the gaps just filled in have to be
        // made the program's before they are called.
        SetNumberLocale(locale);
        EXPECT_EQ(WithUnitSymbol("19", "m"), c.metres);
        EXPECT_EQ(WithPercent("91"), c.percent);
    }
    // The checks above are EXPECTs, which do not leave the test, so this reset is reached after a
    // mismatch too. An ASSERT in the loop could skip it.
    ResetNumberLocale();
}

TEST(NumberFormat, DecimalSeparator) {
    EXPECT_EQ(GetDecimalSeparator(), ".");
    LocaleScope swiss(NumberLocale{".", "'"});
    EXPECT_EQ(GetDecimalSeparator(), ".");
}

TEST(NumberFormat, DatesInTheLocalesOrder) {
    struct Case {
        const char* pattern;
        const char* want;
    };
    // The pattern gives only the order and the separator: "d/M/yy" still writes two-digit days and
    // months and a four-digit year. An empty pattern or one with a month name falls back to
    // month-day-year with hyphens. Day 7 and month 3 differ, so a swapped order shows.
    const Case cases[] = {
        {"dd.MM.yy", "07.03.2004"},   {"dd/MM/yyyy", "07/03/2004"},  {"d/M/yy", "07/03/2004"},
        {"yyyy-MM-dd", "2004-03-07"}, {"M/d/yy", "03-07-2004"},      {"", "03-07-2004"},
        {"EEE d MMM", "03-07-2004"},  {"d 'de' MMMM", "03-07-2004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        NumberLocale l;
        TakeDatePattern(c.pattern, l);
        EXPECT_EQ(FormatDate(2004, 3, 7, l), c.want);
    }
}

TEST(NumberFormat, ReadLocaleNumber) {
    struct Case {
        const char* text;
        std::optional<double> english;
        std::optional<double> german;
    };
    // Groups must be whole: "1,2345" has four digits after the comma, so English refuses it and
    // German reads 1.2345. "12,34,567" fails in both, as a group of two digits in English and as a
    // second decimal comma in German.
    const Case cases[] = {
        {"12.5", 12.5, std::nullopt}, // in German "." groups thousands, by threes only
        {"12,5", std::nullopt, 12.5},
        {"1,250", 1250.0, 1.25},
        {"12.500", 12.5, 12500.0},
        {"0,125", std::nullopt, 0.125}, // no group starts with a zero
        {"1,2345", std::nullopt, 1.2345},
        {"12,34,567", std::nullopt, std::nullopt},
        {"1,234,567.5", 1234567.5, std::nullopt},
        {"1,234.5", 1234.5, std::nullopt},
        {"1.234,5", std::nullopt, 1234.5},
        {" -3 ", -3.0, -3.0},
        {"+7", 7.0, 7.0},
        {"1e3", 1000.0, 1000.0},
        {".5", 0.5, std::nullopt}, // a group separator needs a digit before it
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12 5", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Optionals are compared whole, so a refused text can never pass for one that reads as
        // zero.
        EXPECT_EQ(ReadLocaleNumber(c.text, kEnglish), c.english);
        EXPECT_EQ(ReadLocaleNumber(c.text, kGerman), c.german);
    }
}

TEST(NumberFormat, LocaleValReadsEitherSeparator) {
    struct Case {
        const char* text;
        float want;
    };
    // These read alike in both locales, even "12.5" in German, which ReadLocaleNumber refuses. The
    // values are exact in a float, so plain equality is enough.
    const Case both[] = {{"12.5,", 12.5f}, {"12.5", 12.5f}, {"7", 7.0f}, {"-0.25", -0.25f}};
    for (const NumberLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : both) {
            SCOPED_TRACE(std::string(c.text) + " with decimal " + locale.decimal);
            auto v = LocaleVal(c.text);
            // A failed result must stop the test here, before value() is asked for below.
            ASSERT_TRUE(v.ok()) << v.error().description;
            EXPECT_EQ(v.value(), c.want);
        }
    }
    LocaleScope german(kGerman);
    EXPECT_EQ(LocaleVal("12,5").value_or(0), 12.5f);
}

TEST(NumberFormat, LocaleValFailures) {
    auto bad = LocaleVal("abc");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().number, errnum::TypeMismatch);
    EXPECT_NE(bad.error().description.find("abc"), std::string::npos);
    // 1e39 is a fine double but lies above the largest float, about 3.4e38, so it overflows and is
    // not a type mismatch.
    auto huge = LocaleVal("1e39");
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().number, errnum::Overflow);
}

TEST(DisplayPrecision, DocumentedComparisons) {
    struct Case {
        float a, b;
        bool equal, greater, less;
    };
    // Equal and greater are not opposites here. 1.04 against 1.01 is both, and the same pair
    // turned round is equal and less.
    const Case cases[] = {
        {1.004f, 1.001f, true, false, false}, // both 1.0 at two decimals
        {1.04f, 1.01f, true, true, false},    // greater at two decimals, equal at one
        {1.01f, 1.04f, true, false, true},
        {1.04f, 1.06f, false, false, true},    // 1.04/1.06, then 1.0/1.1
        {1.0451f, 1.0449f, true, true, false}, // 1.05 against 1.04
        {1.0f, 2.0f, false, false, true},
        {2.0f, 1.0f, false, true, false},
        {-1.0f, 1.0f, false, false, true},
        {0.0f, -0.0f, true, false, false},
        {-0.004f, 0.004f, true, false, false}, // both round to zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(EqualAtDisplayPrecision(c.a, c.b), c.equal);
        EXPECT_EQ(GreaterAtDisplayPrecision(c.a, c.b), c.greater);
        EXPECT_EQ(LessAtDisplayPrecision(c.a, c.b), c.less);
        // The text rule itself gives the same answers.
        EXPECT_EQ(textEqual(c.a, c.b), c.equal);
        EXPECT_EQ(textGreater(c.a, c.b), c.greater);
        // Less has no text rule of its own; it is greater with the arguments swapped.
        EXPECT_EQ(textGreater(c.b, c.a), c.less);
    }
    // IsGreater does not round to display precision: both numbers would show as "1.0", yet the
    // first is greater.
    EXPECT_TRUE(IsGreater(1.0001f, 1.0f));
    EXPECT_FALSE(IsGreater(1.0f, 1.0f));
}

TEST(DisplayPrecision, DisplayUnitsMatchTheFormattedDigits) {
    struct Case {
        float value;
        int decimals;
        double want;
    };
    // The value is scaled by ten to the number of decimals and rounded, halves away from zero:
    // 0.125 at two decimals is 12.5, so 13. The float 1.005f lies just below 1.005 and gives 100,
    // not 101. The last result is too large for a float, so the units have to be a double.
    const Case cases[] = {{1.005f, 2, 100.0},    {0.125f, 2, 13.0},   {-0.125f, 2, -13.0},
                          {0.25f, 1, 3.0},       {-0.25f, 1, -3.0},   {-0.004f, 2, 0.0},
                          {123.456f, 1, 1235.0}, {3.4e38f, 2, 3.4e40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        // The float nearest 3.4e38 is not exactly that number, so the huge case is compared by
        // ratio.
        if (std::fabs(c.want) < 1e30)
            EXPECT_EQ(DisplayUnits(c.value, c.decimals), c.want);
        else
            EXPECT_NEAR(DisplayUnits(c.value, c.decimals) / c.want, 1.0, 1e-6);
    }
}

// The numeric comparisons are the text rule, value for value: exact halves,
// values a hair on either side of them, neighbours, signs, large values, and
// both decimal separators.
TEST(DisplayPrecision, NumericRuleEqualsTextRule) {
    std::vector<float> values = {0.0f,   -0.0f,  0.005f, 0.015f,      0.125f,  0.375f,  0.625f,
                                 1.005f, 1.015f, 2.675f, 1.045f,      1.05f,   0.05f,   0.95f,
                                 9.995f, 99.95f, 1e6f,   16777216.0f, 3.4e38f, 1.0e-30f};
    // Halves of a hundredth from -3.995 to 4.005, and of a tenth from -39.95 to 40.05. Few of them
    // are exact in a float; 0.125 (k = 12) is one.
    for (int k = -400; k <= 400; ++k) {
        float half = static_cast<float>((k + 0.5) / 100.0);
        values.push_back(half);
        // The second argument only sets the direction: this is the next float up, and the line
        // below takes the next one down.
        values.push_back(std::nextafter(half, 1e9f));
        values.push_back(std::nextafter(half, -1e9f));
        float halfTenth = static_cast<float>((k + 0.5) / 10.0);
        values.push_back(halfTenth);
        values.push_back(std::nextafter(halfTenth, 1e9f));
        values.push_back(std::nextafter(halfTenth, -1e9f));
    }
    // The fixed seed draws the same pairs on each run with the same standard library, so a
    // mismatch can be repeated.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> wide(-500.0f, 500.0f);
    for (int i = 0; i < 400; ++i)
        values.push_back(wide(rng));

    for (const NumberLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        // Both bounds are included, hence the size less one.
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        std::uniform_real_distribution<float> nudge(-0.02f, 0.02f);
        for (int i = 0; i < 6000; ++i) {
            float a = values[pick(rng)];
            // Odd rounds pair two listed values, while even rounds move the first by at most 0.02.
            // Without the near pairs, few would be close enough for rounding to decide the answer.
            float b = i % 2 ? values[pick(rng)] : a + nudge(rng);
            // Hexadecimal floats show the exact value; in decimal, two neighbouring floats could
            // print alike.
            SCOPED_TRACE(::testing::Message()
                         << std::hexfloat << a << " vs " << b << " decimal " << locale.decimal);
            // ASSERT stops at the first wrong pair instead of reporting thousands, and the scope
            // still resets the locale on the way out.
            ASSERT_EQ(EqualAtDisplayPrecision(a, b), textEqual(a, b));
            ASSERT_EQ(GreaterAtDisplayPrecision(a, b), textGreater(a, b));
            ASSERT_EQ(LessAtDisplayPrecision(a, b), textGreater(b, a));
        }
    }
}
