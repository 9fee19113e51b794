/*
 * Turns feet and pounds into display text: a value is scaled, a pattern is picked for it,
 * FormatNumber writes the digits, and lengths may then get a unit mark. The forms that are given
 * their units hold the logic, while the short overloads at the end only pass in values from
 * prefs(). Both weight formatters end in weightText.
 */
#include "settings/length_format.h"

#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <cmath>

namespace veltrano {

namespace {
constexpr float kFeetToMetres = 0.3048f;
// A rounded factor for general weights; FormatCapacityInTonnes uses kTonnesPerPoundExact instead,
// so the two can differ slightly for the same pounds.
constexpr double kPoundsToTonnes = 0.0004536;

std::string weightText(double weight) {
    std::string text = FormatNumber(weight, "###,###,##0.00");
    // Two steps, so one decimal survives where it counts: "12.50" becomes "12.5", while "12.00"
    // becomes "12.0" and then "12".
    if (!text.empty() && text.back() == '0') text.pop_back();
    // A full stop whatever the locale: with a decimal comma a whole value
    // keeps its ",0".
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}
} // namespace

double LengthFactorOrOne(double lengthFactor) {
    // NaN fails the comparison too and so gives 1.
    return lengthFactor > 0 ? lengthFactor : 1.0;
}

std::string FormatLengthValue(float value, std::int32_t dimensionDigits) {
    switch (dimensionDigits) {
    case -1:
        return FormatNumber(value, "##0");
    case 1:
        return FormatNumber(value, "###.0");
    case 2:
        return FormatNumber(value, "###.00");
    default:
        return {};
    }
}

std::string LengthUnitName(bool metric) {
    const std::string& unit = UIText(metric ? 1013 : 1012);
    return unit.empty() ? std::string(metric ? "m" : "ft") : unit;
}

std::string FormatLength(float lengthFeet, const PreferencesState& units) {
    // The factor follows MetricUnits alone; units.LengthFactor plays no part here.
    const bool metric = units.MetricUnits != 0;
    const float factor = metric ? kFeetToMetres : 1.0f;
    const std::string mark = metric ? UIText(1013) : std::string("'");
    // The product is taken in single precision, as the value is held.
    const float product = lengthFeet * factor;
    // The foot's mark follows the number; the metre's stands as the locale
    // writes a unit.
    auto marked = [&](const std::string& number) {
        return metric ? WithUnitSymbol(number, mark) : number + mark;
    };
    // An infinite or NaN product bypasses DimensionDigits, so it gets the same pattern whatever
    // the setting.
    if (!std::isfinite(product)) return marked(FormatNumber(product, "#####0.0#"));
    return marked(FormatLengthValue(product, units.DimensionDigits));
}

std::string FormatScaledValue(float lengthFeet, double lengthFactor) {
    const double x = static_cast<double>(lengthFeet) * lengthFactor;
    // The test is on the scaled value: 100 ft at factor 1 uses "0", but at 0.3048 it is 30.48 and
    // uses "0.0#".
    return FormatNumber(x, x == std::trunc(x) ? "0" : "0.0#");
}

std::string FormatWeight(float weight) {
    return weightText(weight);
}

std::string FormatWeightInUnits(float weightPounds, bool metric) {
    if (metric) return weightText(weightPounds * kPoundsToTonnes);
    return weightText(weightPounds);
}

std::string FormatCapacityInTonnes(double pounds, std::string_view pattern) {
    const auto point = pattern.find('.');
    // Every character after the point counts as a decimal place, so the pattern must end with its
    // digits.
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    // With "##0.0#" there are two decimals and the scale is 100: 12345 lb are 5.5996 t, cut to 559
    // hundredths and shown from 5.59, where rounding would give 5.60.
    const double scale = std::pow(10.0, decimals);
    const double tonnes = pounds * kTonnesPerPoundExact;
    // Cut toward zero at the last decimal shown, then shown at that place.
    const double cut = std::trunc(tonnes * scale) / scale;
    return FormatNumber(cut, pattern);
}

std::string ConvertLengthsInText(const std::string& text, float lengthFeet,
                                 const PreferencesState& units) {
    // The foot mark wins when the text holds both.
    const char marker = text.find('\'') != std::string::npos ? '\'' : 'm';
    const std::string unitMark = units.MetricUnits == 1 ? "m" : "'";
    std::string tail = text;
    bool found = false;
    std::size_t pos = tail.find(marker);
    while (pos != std::string::npos) {
        found = true;
        tail = tail.substr(pos + 1);
        // A "-" still ahead means a range, so the cut moves on to the next mark: "100'-120' x"
        // leaves "-120' x" first, then " x". With 50 ft in feet the result is "50' x".
        if (tail.find('-') == std::string::npos) break;
        pos = tail.find(marker);
    }
    if (!found) return text;
    const char* pattern = lengthFeet == std::trunc(lengthFeet) ? "###" : "###.0";
    const std::string number =
        FormatNumber(static_cast<double>(lengthFeet) * units.LengthFactor, pattern);
    return (units.MetricUnits == 1 ? WithUnitSymbol(number, unitMark) : number + unitMark) + tail;
}

// The same in the units the program's preferences choose.
std::string FormatLengthValue(float value) {
    // prefs() is read at each call, so a changed setting shows in the next text formatted.
    return FormatLengthValue(value, prefs().DimensionDigits);
}
std::string FormatLength(float lengthFeet) {
    return FormatLength(lengthFeet, prefs());
}
std::string FormatScaledValue(float lengthFeet) {
    return FormatScaledValue(lengthFeet, prefs().LengthFactor);
}
std::string FormatWeightInUnits(float weightPounds) {
    return FormatWeightInUnits(weightPounds, prefs().MetricUnits != 0);
}
std::string ConvertLengthsInText(const std::string& text, float lengthFeet) {
    return ConvertLengthsInText(text, lengthFeet, prefs());
}

} // namespace veltrano
