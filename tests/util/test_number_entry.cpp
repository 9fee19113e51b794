// Typed numbers read by the rules of the computer's locale: the separators
// of en_US, de_DE and fr_FR as the C library gives them, each entry read as
// one number, refused with its readings, or no number at all.
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <optional>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// The separators the C library's locale writes numbers with.
std::optional<NumberLocale> SystemLocale(const char* name) {
    locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (!l) return std::nullopt;
    NumberLocale n{nl_langinfo_l(RADIXCHAR, l), nl_langinfo_l(THOUSEP, l)};
    freelocale(l);
    return n;
}

// What an entry should give: a number, the readings of a refusal, or nothing.
struct Want {
    std::optional<double> value;
    std::vector<double> readings;
    static Want Number(double v) { return {v, {}}; }
    static Want Refused(std::vector<double> r) { return {std::nullopt, std::move(r)}; }
    static Want None() { return {std::nullopt, {}}; }
};

void Expect(const NumberEntry& e, const Want& w) {
    if (w.value) {
        ASSERT_EQ(e.kind, NumberEntry::Kind::Number);
        EXPECT_EQ(e.value, *w.value);
    } else if (!w.readings.empty()) {
        ASSERT_EQ(e.kind, NumberEntry::Kind::Ambiguous);
        EXPECT_EQ(e.readings, w.readings);
    } else {
        EXPECT_EQ(e.kind, NumberEntry::Kind::NotNumber);
    }
}

} // namespace

TEST(NumberEntry, LocalesOfTheCLibraryHaveTheirSeparators) {
    // The cases below rest on these: "," or "." grouping, a narrow no-break
    // space in French.
    const auto en = SystemLocale("en_US.UTF-8");
    const auto de = SystemLocale("de_DE.UTF-8");
    const auto fr = SystemLocale("fr_FR.UTF-8");
    ASSERT_TRUE(en && de && fr) << "locales-all is needed";
    EXPECT_EQ(en->decimal, ".");
    EXPECT_EQ(en->group, ",");
    EXPECT_EQ(de->decimal, ",");
    EXPECT_EQ(de->group, ".");
    EXPECT_EQ(fr->decimal, ",");
    EXPECT_TRUE(fr->group == "\u202f" || fr->group == "\u00a0" || fr->group == " ") << fr->group;
}

TEST(NumberEntry, EachLocaleReadsOrRefusesAsItWritesNumbers) {
    const auto en = SystemLocale("en_US.UTF-8");
    const auto de = SystemLocale("de_DE.UTF-8");
    const auto fr = SystemLocale("fr_FR.UTF-8");
    ASSERT_TRUE(en && de && fr);
    using W = Want;
    struct Case {
        const char* text;
        Want en, de, fr;
    };
    const Case cases[] = {
        // A comma where an English locale groups thousands: taken as neither
        // 45 nor 4.5, and 45 is not offered (no one writes 45 so).
        {"4,5", W::Refused({4.5}), W::Number(4.5), W::Number(4.5)},
        {"37,5", W::Refused({37.5}), W::Number(37.5), W::Number(37.5)},
        {"2,5", W::Refused({2.5}), W::Number(2.5), W::Number(2.5)},
        {"0,125", W::Refused({0.125}), W::Number(0.125), W::Number(0.125)},
        {"1,5,0", W::Refused({150}), W::Refused({150}), W::Refused({150})},
        // A full stop is the decimal point everywhere, unless it groups.
        {"4.5", W::Number(4.5), W::Number(4.5), W::Number(4.5)},
        {"-12.5", W::Number(-12.5), W::Number(-12.5), W::Number(-12.5)},
        {"20,000", W::Number(20000), W::Number(20), W::Number(20)},
        {"20.000", W::Number(20), W::Number(20000), W::Refused({20000, 20})},
        {"1,234,567", W::Number(1234567), W::Refused({1234567}), W::Refused({1234567})},
        {"1.234.567", W::Refused({1234567}), W::Number(1234567), W::Refused({1234567})},
        // Both separators, in one order or the other.
        {"1,234.5", W::Number(1234.5), W::Refused({1234.5}), W::Refused({1234.5})},
        {"1.234,5", W::Refused({1234.5}), W::Number(1234.5), W::Refused({1234.5})},
        // Blanks group thousands in French only.
        {"20 000", W::Refused({20000}), W::Refused({20000}), W::Number(20000)},
        {"20\u00a0000,5", W::Refused({20000.5}), W::Refused({20000.5}), W::Number(20000.5)},
        {"20\u202f000", W::Refused({20000}), W::Refused({20000}), W::Number(20000)},
        // A comma at the end: an unfinished number where the comma groups,
        // dropped where it is the decimal separator; what is no number stays
        // none.
        {"12.5,", W::Refused({12.5}), W::Number(12.5), W::Number(12.5)},
        {"4,", W::Refused({4}), W::Number(4), W::Number(4)},
        {"abc", W::None(), W::None(), W::None()},
        {"12 ft", W::None(), W::None(), W::None()},
        {"1e3", W::Number(1000), W::Number(1000), W::Number(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        {
            SCOPED_TRACE("en_US");
            Expect(ReadNumberEntry(c.text, *en), c.en);
        }
        {
            SCOPED_TRACE("de_DE");
            Expect(ReadNumberEntry(c.text, *de), c.de);
        }
        {
            SCOPED_TRACE("fr_FR");
            Expect(ReadNumberEntry(c.text, *fr), c.fr);
        }
    }
    EXPECT_EQ(ReadNumberEntry("  ", *en).kind, NumberEntry::Kind::Empty);
}

TEST(NumberEntry, WhatTheProgramShowsReadsBackAsShown) {
    // A box shows a value in the locale's format; tabbing through it reads
    // the same value again, grouped thousands and all.
    for (const char* name : {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const auto locale = SystemLocale(name);
        ASSERT_TRUE(locale);
        SCOPED_TRACE(name);
        for (double v : {0.5, 2.5, 37.5, 1500.0, 20000.0, 1234567.25, -0.125}) {
            SCOPED_TRACE(v);
            for (const char* pattern : {"###,###,##0.00", "##0.0#", "0.0##", "#,##0.###"}) {
                const std::string shown = FormatNumber(v, pattern, *locale);
                const NumberEntry e = ReadNumberEntry(shown, *locale);
                ASSERT_EQ(e.kind, NumberEntry::Kind::Number) << shown;
                EXPECT_DOUBLE_EQ(e.value, std::stod(FormatNumber(v, pattern, {".", ""})));
            }
        }
    }
}
