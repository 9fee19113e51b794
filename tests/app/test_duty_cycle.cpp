// The duty-cycle arithmetic: swing angles in every quadrant pair, radii,
// cycle times and production, shown as the window shows them.
#include "app/duty_cycle.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

// Angles are swung clockwise seen from above: a source at 45 degrees and a target at 135 degrees,
// counted counterclockwise from the right, give 270.0 and not 90.0. Within one quadrant the plain
// difference counts instead. For {5, 5, -6, 1} the target lies 6 up and 1 right, at 80.5 degrees,
// so the result is 80.5 - 45 = 35.5.
TEST(DutyCycle, WorkedCasesAndQuadrants) {
    struct Case {
        const char* name;
        CenterDistances d;
        const char* radius0;
        const char* radius1;
        const char* angle;
    };
    // x right and y up for the source; v down and h right for the target.
    const Case cases[] = {
        {"design entries", {5, 5, 5, 5}, "7.07", "7.07", "90.0"},
        {"3-4-5 and 6-8-10", {3, 4, 6, 8}, "5.0", "10.0", "90.0"},
        {"source upper left", {-5, 5, 5, 5}, "7.07", "7.07", "180.0"},
        {"both upper right", {5, 5, -5, 5}, "7.07", "7.07", "0.0"},
        {"target upper left", {5, 5, -5, -5}, "7.07", "7.07", "270.0"},
        {"same quadrant, target left of source", {5, 5, -6, 1}, "7.07", "6.08", "35.5"},
        {"source above the pin, target below", {0, 5, 5, 0}, "5.0", "5.0", "180.0"},
        {"source lower right, target lower left", {5, -5, 5, -5}, "7.07", "7.07", "90.0"},
        {"source lower left, target upper right", {-5, -5, -5, 5}, "7.07", "7.07", "180.0"},
        {"source upper left, target lower left", {-5, 5, 5, -5}, "7.07", "7.07", "270.0"},
        {"source level with the pin", {5, 0, 5, 5}, "5.0", "7.07", "45.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The radius is the straight distance from the pin, so the signs drop out: {-6, 1} gives
        // the root of 37, shown as 6.08. The two numbers after the value are the fewest and the
        // most decimals shown, which is why 5 reads "5.0" and not "5.00".
        EXPECT_EQ(FormatDecimals(LoadRadius(c.d.x, c.d.y), 1, 2), c.radius0);
        EXPECT_EQ(FormatDecimals(LoadRadius(c.d.v, c.d.h), 1, 2), c.radius1);
        auto angle = SwingAngle(c.d);
        // The assertion stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(angle.has_value());
        EXPECT_EQ(FormatDecimals(*angle, 1, 1), c.angle);
    }
    // A source or target exactly on the pin has no direction, so there is no angle, not an angle
    // of 0.
    EXPECT_FALSE(SwingAngle({0, 0, 5, 5}).has_value());
    EXPECT_FALSE(SwingAngle({5, 5, 0, 0}).has_value());
}

// Points on an axis must fall in a definite quadrant, so the rules' handling of zero matters. The
// two functions number differently: (0, 5) is 1 for a source but 2 for a target, and (-5, -5) is 4
// against 1, so their results cannot be compared directly.
TEST(DutyCycle, QuadrantRulesTestInTheirOrder) {
    EXPECT_EQ(SourceQuadrant(0, 5), 1);
    EXPECT_EQ(SourceQuadrant(5, 0), 2);
    EXPECT_EQ(SourceQuadrant(0, -5), 3);
    EXPECT_EQ(SourceQuadrant(-5, -5), 4);
    EXPECT_EQ(TargetQuadrant(0, 5), 2);
    EXPECT_EQ(TargetQuadrant(5, 0), 3);
    EXPECT_EQ(TargetQuadrant(5, -5), 4);
    EXPECT_EQ(TargetQuadrant(-5, -5), 1);
}

TEST(DutyCycle, DesignEntriesGiveTheWorkedCycle) {
    CycleInputs in;
    in.angle = 90.0;
    in.swingSpeed = 5;
    in.depth = 10;
    in.height = 10;
    in.effectiveWinch = 5;
    in.sourceRadius = 7.07;
    in.targetRadius = 7.07;
    in.boomSpeed = 7;
    in.hours = 7;
    in.days = 5;
    in.weeks = 50;
    auto out = ComputeCycleResult(in);
    ASSERT_TRUE(out.result.has_value()) << out.error;
    const CycleResult& r = *out.result;
    struct Shown {
        double value;
        int maxDecimals;
        const char* text;
    };
    const Shown shown[] = {
        {r.swing, 2, "0.05"},    {r.dig, 2, "2.0"},        {r.hook, 2, "2.0"},
        {r.boom, 2, "0.0"},      {r.cycle, 1, "12.1"},     {r.perDay, 1, "34.7"},
        {r.perWeek, 1, "173.6"}, {r.perMonth, 1, "694.2"}, {r.perYear, 1, "8677.7"},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(FormatDecimals(s.value, 1, s.maxDecimals), s.text);
    }
    auto lines = CycleStepLines(r);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Time to swing = \t\t\t0.05 minutes");
    EXPECT_EQ(lines[4], " ");
    EXPECT_EQ(lines[10], "Booming from Source Radius to Target Radius: \t0.0 minutes");
    EXPECT_EQ(lines[12], "Releasing Load: \t\t\t\t0.0 minutes");
    EXPECT_EQ(lines[16], "Ready to repeat...");
    EXPECT_EQ(CycleStepLines(r, ',')[0], "Time to swing = \t\t\t0,05 minutes");
}

TEST(DutyCycle, BoomTimeAndHookSpeed) {
    // The values are positional, so a member inserted into CycleInputs would shift them. Here the
    // radius goes from 5 to 10 at a boom speed of 7, which takes 5 / 7 = 0.71 minutes.
    CycleInputs in{90.0, 5, 10, 10, 5, 5.0, 10.0, 7, 7, 5, 50};
    auto out = ComputeCycleResult(in);
    ASSERT_TRUE(out.result);
    EXPECT_EQ(FormatDecimals(out.result->boom, 1, 2), "0.71");
    // The second argument is divided by the first: 10 / 4 = 2.5 and 10 / 3 = 3.33. A first
    // argument of zero gives no speed at all.
    EXPECT_EQ(FormatDecimals(*EffectiveWinchSpeed(4, 10), 1, 2), "2.5");
    EXPECT_EQ(FormatDecimals(*EffectiveWinchSpeed(3, 10), 1, 2), "3.33");
    EXPECT_FALSE(EffectiveWinchSpeed(0, 10).has_value());
}

TEST(DutyCycle, UnusableEntriesAreNamed) {
    const CycleInputs good{90.0, 5, 10, 10, 5, 7.07, 7.07, 7, 7, 5, 50};
    struct Case {
        const char* name;
        CycleInputs in;
        const char* mentions;
    };
    // Starts from a fresh copy of the good entries for each case, so the refusal can be traced to
    // the entries that the case changed.
    auto with = [&](auto change) {
        CycleInputs c = good;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"zero swing speed", with([](CycleInputs& c) { c.swingSpeed = 0; }), "Swing Speed"},
        {"zero hook speed", with([](CycleInputs& c) { c.effectiveWinch = 0; }), "Effective Winch"},
        {"negative boom speed", with([](CycleInputs& c) { c.boomSpeed = -1; }), "Boom Speed"},
        {"negative depth", with([](CycleInputs& c) { c.depth = -1; }), "Below Ground"},
        {"negative weeks", with([](CycleInputs& c) { c.weeks = -1; }), "weeks"},
        {"cycle of no time", with([](CycleInputs& c) {
             // Zero is accepted for these three entries one by one, and the radii are already
             // equal. Together they make a cycle of 0 minutes, which would become the divisor of
             // the cycles per day, so the sum needs its own refusal.
             c.angle = 0;
             c.depth = 0;
             c.height = 0;
         }),
         "no time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = ComputeCycleResult(c.in);
        EXPECT_FALSE(out.result.has_value());
        EXPECT_NE(out.error.find(c.mentions), std::string::npos) << out.error;
    }
}

// 2.675 has no exact binary form and is stored slightly below the half, so cutting or plain printf
// rounding would show 2.67; the formatter must still give 2.68. A value that rounds to zero loses
// its minus sign, as -0.001 does, while -0.05 keeps it and becomes -0.1.
TEST(DutyCycle, FormatsRoundHalvesAwayFromZero) {
    EXPECT_EQ(FormatDecimals(0.125, 1, 2), "0.13");
    EXPECT_EQ(FormatDecimals(2.675, 1, 2), "2.68");
    EXPECT_EQ(FormatDecimals(-0.05, 1, 1), "-0.1");
    EXPECT_EQ(FormatDecimals(-0.001, 1, 2), "0.0");
    EXPECT_EQ(FormatDecimals(1234.5, 1, 2), "1234.5");
    EXPECT_EQ(FormatDecimals(7.0, 1, 2), "7.0");
}

TEST(DutyCycle, StepsAndRefusalsSpeakTheInterfaceLanguage) {
    const CycleInputs good{90.0, 5, 10, 10, 5, 7.07, 7.07, 7, 7, 5, 50};
    CycleInputs still = good;
    still.swingSpeed = 0;
    // One result serves every language: it holds numbers, and the words and decimal mark are added
    // when the lines are made.
    const CycleResult r = *ComputeCycleResult(good).result;
    struct Case {
        std::int32_t language;
        char point;
        const char* swing;
        const char* release;
        const char* repeat;
        const char* refusal;
    };
    const Case cases[] = {
        {lang::English, '.', "Time to swing = \t\t\t0.05 minutes",
         "Releasing Load: \t\t\t\t0.0 minutes", "Ready to repeat...",
         "Swing Speed (rpm) must be greater than zero."},
        {lang::German, ',', "Zeit zum Schwenken = \t0,05 Minuten", "Last absetzen: \t0,0 Minuten",
         "Bereit zur Wiederholung...",
         "Der Wert „Schwenkgeschwindigkeit (rpm)“ muss größer als null sein."},
        {lang::French, ',', "Temps d'orientation = \t0,05 minutes",
         "Dépose de la charge : \t0,0 minutes", "Prêt à recommencer...",
         "La valeur « Vitesse d'orientation (rpm) » doit être supérieure à zéro."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto lines = CycleStepLines(r, c.point, c.language);
        ASSERT_EQ(lines.size(), 17u);
        EXPECT_EQ(lines[0], c.swing);
        EXPECT_EQ(lines[12], c.release);
        EXPECT_EQ(lines[16], c.repeat);
        EXPECT_EQ(ComputeCycleResult(still, c.language).error, c.refusal);
    }
    // Every motion has its own line in each language, none left in English.
    for (std::int32_t l = lang::French; l < lang::Count; ++l) {
        SCOPED_TRACE(l);
        // Both lists use the point as decimal mark, so a line that differs does so by its words
        // and not by a comma in its number.
        const auto english = CycleStepLines(r, '.', lang::English);
        const auto lines = CycleStepLines(r, '.', l);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i != 4) {
                EXPECT_NE(lines[i], english[i]) << i;
            }
    }
}
