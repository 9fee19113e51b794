/*
 * Turns the positions of a source and a target around a centre pin into a swing angle, and the
 * speeds and distances of a lift into the time of one full cycle and the cycles per day, week,
 * month and year. ComputeCycleResult takes the angle, both radii and the effective winch speed
 * ready-made in its inputs and calls none of the functions above it. Its result then feeds
 * CycleStepLines, which writes the legs out as text. Values that cannot be worked out come back as
 * an empty optional, or as a message in the caller's language.
 */
#include "app/duty_cycle.h"

#include "text/program_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace veltrano {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The tests overlap on the axes and the first match wins, so every point gets exactly one
// quadrant: x 0, y 5 is in 1, and x 5, y 0 is in 2.
int SourceQuadrant(double x, double y) {
    if (x <= 0 && y >= 0) return 1;
    if (x >= 0 && y >= 0) return 2;
    if (x >= 0 && y <= 0) return 3;
    return 4;
}

// v runs against the source's y: a target at h 5, v -5 lies in quadrant 2, just as a source at x
// 5, y 5 does. The quadrant numbers of both functions can therefore index one table.
int TargetQuadrant(double v, double h) {
    if (v <= 0 && h >= 0) return 2;
    if (v >= 0 && h >= 0) return 3;
    if (v >= 0 && h <= 0) return 4;
    return 1;
}

// The result lies between 0 and 90 degrees, since the signs are left to the quadrants. A point on
// the pin itself has no direction and gives no angle.
std::optional<double> AxisAngle(double across, double along) {
    if (across == 0 && along == 0) return std::nullopt;
    // atan2 of the magnitudes equals |arctan(across / along)| and stays
    // defined, at 90 degrees, when the point lies level with the pin.
    return std::atan2(std::fabs(across), std::fabs(along)) * 180.0 / kPi;
}

// A source at x 5, y 5 is in quadrant 2 at 45 degrees, and a target at h 5, v 5 is in quadrant 3
// at 45, so the table gives 180 - 45 - 45 = 90. The table is not symmetric: with 45 and 45,
// quadrant 1 to 2 gives 90 and 2 to 1 gives 270.
std::optional<float> SwingAngle(const CenterDistances& d) {
    auto a1 = AxisAngle(d.x, d.y);
    auto a2 = AxisAngle(d.h, d.v);
    if (!a1 || !a2) return std::nullopt;
    const double s = *a1, t = *a2;
    const int from = SourceQuadrant(d.x, d.y);
    const int to = TargetQuadrant(d.v, d.h);
    // Rows: source quadrant; columns: target quadrant.
    const double table[4][4] = {
        {std::fabs(s - t), s + t, 180 + s - t, 180 + s + t},
        {360 - s - t, std::fabs(s - t), 180 - s - t, 180 - s + t},
        {180 + s - t, 180 + s + t, std::fabs(s - t), s + t},
        {180 - s - t, 180 - s + t, 360 - s - t, std::fabs(s - t)},
    };
    return static_cast<float>(table[from - 1][to - 1]);
}

double LoadRadius(double across, double along) {
    return std::sqrt(across * across + along * along);
}

// With 4 reeves a winch speed of 120 moves the hook at 30. Zero reeves would divide by zero, so
// there is no result.
std::optional<double> EffectiveWinchSpeed(double reeves, double winchSpeed) {
    if (reeves == 0) return std::nullopt;
    return winchSpeed * (1.0 / reeves);
}

CycleOutcome ComputeCycleResult(const CycleInputs& in, std::int32_t language) {
    auto text = [language](ProgramTextId id) { return ProgramText(id, language); };
    auto fail = [](std::string message) { return CycleOutcome{std::nullopt, std::move(message)}; };
    auto named = [&](ProgramTextId message, ProgramTextId entry) {
        return fail(FillText(text(message), {text(entry)}));
    };
    using Id = ProgramTextId;
    // The three speeds are divisors below, so they are checked first. Written as !(x > 0), the
    // test also turns away NaN, which x <= 0 would let through.
    if (!(in.swingSpeed > 0)) return named(Id::CalcMustBeAboveZero, Id::CalcSwingSpeed);
    if (!(in.effectiveWinch > 0)) return fail(text(Id::CalcHookSpeedNotAboveZero));
    if (!(in.boomSpeed > 0)) return named(Id::CalcMustBeAboveZero, Id::CalcBoomSpeed);
    if (in.depth < 0) return named(Id::CalcMustNotBeNegative, Id::CalcBelowGround);
    if (in.height < 0) return named(Id::CalcMustNotBeNegative, Id::CalcAboveGround);
    if (in.hours < 0 || in.days < 0 || in.weeks < 0) return fail(text(Id::CalcCalendarNegative));
    CycleResult r;
    // The speed counts turns per minute: 90 degrees at 2 is a quarter turn, 0.125 minutes.
    r.swing = (in.angle / 360.0) / in.swingSpeed;
    r.dig = in.depth / in.effectiveWinch;
    r.hook = in.height / in.effectiveWinch;
    // Booming in and booming out take the same time, so only the size of the change counts.
    r.boom = std::fabs(in.targetRadius - in.sourceRadius) / in.boomSpeed;
    // Lower to ground, dig, raise out, raise clear, swing, boom, lower,
    // release, raise, boom back, swing back.
    r.cycle =
        r.hook + r.dig + r.dig + r.hook + r.swing + r.boom + r.hook + r.hook + r.boom + r.swing;
    // The sum holds four hook legs and two each of dig, swing and boom. It is 0 when depth, height
    // and angle are 0 and the radii are equal, and 60 / cycle would then divide by zero.
    if (!(r.cycle > 0)) return fail(text(Id::CalcCycleTakesNoTime));
    const double perHour = 60.0 / r.cycle;
    r.perDay = in.hours * perHour;
    r.perWeek = in.days * in.hours * perHour;
    // A month counts as four weeks, while the year uses the weeks entered. A cycle of 2 minutes
    // gives 30 an hour; 8 hours, 5 days and 50 weeks make 240, 1,200, 4,800 and 60,000.
    r.perMonth = in.days * 4 * in.hours * perHour;
    r.perYear = in.hours * in.days * in.weeks * perHour;
    return {r, {}};
}

std::string FormatDecimals(double value, int minDecimals, int maxDecimals, char decimalPoint) {
    const double scale = std::pow(10.0, maxDecimals);
    // Halves away from zero; the nudge keeps values such as 0.125 that
    // binary holds a hair low from rounding down.
    double scaled = std::fabs(value) * scale;
    // 1.005 times 100 comes out just under 100.5 and still rounds to 101. The nudge grows with the
    // value, as the spacing of doubles does.
    scaled = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
    // The sign is decided after rounding, so -0.001 at two decimals gives no minus sign before a
    // zero.
    const bool negative = value < 0 && scaled > 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, scaled / scale);
    std::string text = buf;
    // Drop optional trailing zeros down to the minimum.
    std::size_t point = text.find('.');
    if (point != std::string::npos) {
        std::size_t keep = point + 1 + static_cast<std::size_t>(minDecimals);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        if (minDecimals == 0 && text.back() == '.') text.pop_back();
        // The point may just have been removed above, so it is looked for again before it is
        // replaced.
        if (text.find('.') != std::string::npos) text[point] = decimalPoint;
    }
    return negative ? "-" + text : text;
}

// The first four lines give the time of each kind of leg. Those after the blank follow the order
// of the sum in ComputeCycleResult, so a leg added there needs its line here too; releasing the
// load shows as 0.0 and adds nothing.
std::vector<std::string> CycleStepLines(const CycleResult& r, char decimalPoint,
                                        std::int32_t language) {
    using Id = ProgramTextId;
    const std::string& minutes = ProgramText(Id::CalcMinutes, language);
    auto m = [&](double v) { return FormatDecimals(v, 1, 2, decimalPoint) + " " + minutes; };
    const std::string S = m(r.swing), D = m(r.dig), H = m(r.hook), B = m(r.boom), none = m(0);
    auto line = [&](Id id, const std::string& time) {
        return FillText(ProgramText(id, language), {time});
    };
    return {
        line(Id::CalcTimeToSwing, S),
        line(Id::CalcTimeToDig, D),
        line(Id::CalcTimeToHook, H),
        line(Id::CalcTimeToBoom, B),
        " ",
        line(Id::CalcLowerToGround, H),
        line(Id::CalcLowerToDigPoint, D),
        line(Id::CalcRaiseFromDigPoint, D),
        line(Id::CalcRaiseFromGround, H),
        line(Id::CalcSwingToTarget, S),
        line(Id::CalcBoomToTarget, B),
        line(Id::CalcLowerToGround, H),
        line(Id::CalcReleaseLoad, none),
        line(Id::CalcRaiseFromGround, H),
        line(Id::CalcBoomToSource, B),
        line(Id::CalcSwingToSource, S),
        ProgramText(Id::CalcReadyToRepeat, language),
    };
}

} // namespace veltrano
