/*
 * Checks the number conversions that take no locale: strict parsing of a whole text, rounding of
 * halves to even, narrowing to 16 and 32 bits, and the shortest text for a value. Refused texts
 * and numbers out of range come back as an empty optional.
 */
#include "util/number_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(NumberText, ParseIsLocaleIndependentAndStrict) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    const Case cases[] = {
        {"12.5", 12.5},       {"  7 ", 7.0},           {"-3", -3.0},
        {"+4.25", 4.25},      {"1e3", 1000.0},         {"12,5", std::nullopt},
        {"", std::nullopt},   {"  ", std::nullopt},    {"abc", std::nullopt},
        {"5x", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumber(c.text), c.want);
    }
}

TEST(NumberText, RoundsHalvesToEvenAndChecksRanges) {
    struct Case {
        double in;
        double want;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2.
    const Case cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2}, {-2.5, -2},
                          {-1.5, -2}, {2.51, 3}, {3.49, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.want);
    }
    // Rounding comes before the range check, so 32767.4 still fits.
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(32767.5), std::nullopt); // rounds to 32768
    EXPECT_EQ(ToInt16(-32768.0), -32768);
    EXPECT_EQ(ToInt16(-32769.0), std::nullopt);
    EXPECT_EQ(ToInt32(2147483648.0), std::nullopt);
}

TEST(NumberText, ShortestTextReadsBack) {
    // The float must be formatted as a float: widened to double, 4.4f is about 4.4000001.
    EXPECT_EQ(FormatShortest(4.4f), "4.4");
    EXPECT_EQ(FormatShortest(1.5), "1.5");
    EXPECT_EQ(FormatShortest(10.0f), "10");
}
