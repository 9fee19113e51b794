/*
 * Turns the load window's rows into text and typed answers back into values held in feet, pounds
 * and degrees. Captions, prompts and value texts depend on the load kind, which LoadKindOf derives
 * from the rigged flags and the hook shape. Typed answers pass through ReadLoadRowEntry or
 * ReadLoadAngleEntry, which hand back a LoadEntry with an outcome and a value or a refusal
 * message. Nothing here keeps state, so the caller has to apply a Stored value or show a Refused
 * message.
 */
#include "loads/load_entry.h"

#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kTonnesPerPound = 0.0004536;

// Tested before a typed double is cast to float: NaN, infinity and magnitudes above the largest
// float fail, since converting an out-of-range double is undefined in C++.
bool FitsFloat(double v) {
    return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max();
}

// A plain number: the pattern's digits less a lone decimal separator.
std::string PlainNumber(double v, std::string_view pattern) {
    std::string s = FormatNumber(v, pattern);
    // Only the end of the text is compared, so "45." becomes "45" while "12.5" keeps its
    // separator.
    const std::string& point = numberLocale().decimal;
    if (s.size() >= point.size() && s.compare(s.size() - point.size(), point.size(), point) == 0)
        s.erase(s.size() - point.size());
    return s;
}

// Rounded up at `decimals` places. A float's last-bit noise above a round
// value (1 t held as 2,204.585 lb reads 1.0000001 t) does not lift it a
// whole display step.
double RoundUp(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    // The slack is a millionth of the scaled value, and at least a millionth of a display step. At
    // one decimal 10.01 scales to 100.1 and still rises to 101, giving 10.1, while a scaled
    // 100.00005 stays 100.
    const double slack = 1e-6 * std::max(1.0, std::abs(scaled));
    return std::ceil(scaled - slack) / scale;
}

std::string EntryErrorMessage(int number) {
    return UIText(722) + std::to_string(number) + UIText(number == 13 ? 723 : 724);
}

LoadEntry Refuse(std::string message) {
    LoadEntry e;
    e.outcome = LoadEntry::Refused;
    e.message = std::move(message);
    return e;
}

std::string TooLarge() {
    return ProgramText(ProgramTextId::LoadValueTooLarge);
}

} // namespace

LoadKind LoadKindOf(bool riggedLoadOn, bool riggedIsCylinder, std::int16_t hookLoadShape) {
    if (riggedLoadOn) return riggedIsCylinder ? LoadKind::CustomCylinder : LoadKind::Custom;
    return hookLoadShape == 1 ? LoadKind::Box : LoadKind::Cylinder;
}

LoadShapeChoice NextLoadShape(LoadShapeChoice now, bool hasRiggedLoadObjects) {
    // Tested first, since a cylinder would otherwise go straight back to the box. With rigged
    // objects on the site the clicks run {1, off}, {2, off}, {2, on}, {1, off}; a rigged choice
    // whose objects are gone also falls to the box.
    if (hasRiggedLoadObjects && !now.RiggedLoadOn && now.HookLoadShape == 2) return {2, true};
    if (now.RiggedLoadOn || now.HookLoadShape == 2) return {1, false};
    return {2, false};
}

std::string LoadRowCaption(int row, LoadKind kind, bool metric) {
    const bool round = kind == LoadKind::Cylinder || kind == LoadKind::CustomCylinder;
    // The metric text sits one slot after the imperial one: a box's first row takes 686 in feet
    // and 687 in metres.
    const int m = metric ? 1 : 0;
    switch (row) {
    case loadrow::Shape:
        return UIText(685);
    case loadrow::First:
        return UIText((round ? 688 : 686) + m);
    case loadrow::Second:
        return UIText((round ? 692 : 690) + m);
    case loadrow::Third:
        return UIText(694 + m);
    case loadrow::Weight:
        return UIText(696 + m);
    case loadrow::Angle:
        return UIText(1300) + " " + UIText(170);
    case loadrow::Colour:
        return UIText(1301);
    default:
        return {};
    }
}

std::string LoadShapeText(LoadKind kind) {
    if (IsRiggedKind(kind)) return UIText(1199);
    return UIText(kind == LoadKind::Box ? 698 : 699);
}

std::string LoadLengthText(float feet, bool metric) {
    return FormatNumber(metric ? feet * kMetresPerFoot : static_cast<double>(feet), "##0.0");
}

std::string LoadWeightText(float pounds, bool metric) {
    if (metric) return FormatNumber(RoundUp(pounds * kTonnesPerPound, 2), "##0.0#");
    return FormatNumber(RoundUp(pounds, 1), "##0.0");
}

std::string LoadAngleText(float degrees) {
    return PlainNumber(degrees, "##0.####");
}

LoadPrompt LoadRowPrompt(int row, LoadKind kind, bool metric) {
    const int m = metric ? 1 : 0;
    const bool round = kind == LoadKind::Cylinder || kind == LoadKind::CustomCylinder;
    switch (row) {
    case loadrow::First:
        return round ? LoadPrompt{UIText(704 + m), UIText(706)}
                     : LoadPrompt{UIText(707 + m), UIText(709)};
    case loadrow::Second:
        // A rigged load's height is asked as a cylinder's, whatever its shape.
        return kind == LoadKind::Box ? LoadPrompt{UIText(713 + m), UIText(715)}
                                     : LoadPrompt{UIText(710 + m), UIText(712)};
    case loadrow::Third:
        return {UIText(716 + m), UIText(718)};
    case loadrow::Weight:
        return {UIText(719 + m), UIText(721)};
    default:
        return {};
    }
}

LoadPrompt LoadAnglePrompt() {
    return {UIText(1302) + " " + UIText(170) + ":", UIText(1300) + " " + UIText(170)};
}

LoadEntry ReadLoadRowEntry(int row, std::string_view answer, std::string_view proposed,
                           bool metric) {
    // Keeps row - First within 0 to 3, the four entries of kTitleSlots; other rows come back
    // Unchanged.
    if (row < loadrow::First || row > loadrow::Weight) return {};
    const std::string typed = TrimBlanks(answer);
    if (typed.empty() || typed == TrimBlanks(proposed)) return {};
    static constexpr int kTitleSlots[] = {709, 712, 718, 721};
    const TypedNumber number = ReadTypedNumber(typed, UIText(kTitleSlots[row - loadrow::First]));
    if (!number.refusal.empty()) return Refuse(number.refusal);
    const std::optional<double> read = number.value;
    if (!read) return Refuse(EntryErrorMessage(13));
    if (!FitsFloat(*read)) return Refuse(TooLarge());
    double value = *read;
    if (row == loadrow::Weight) {
        if (value < 0) return Refuse(ProgramText(ProgramTextId::LoadWeightEntryNegative));
        if (metric) value /= kTonnesPerPound;
    } else {
        if (!(value > 0)) return Refuse(ProgramText(ProgramTextId::LoadDimensionNotAboveZero));
        if (metric) value /= kMetresPerFoot;
    }
    // Checked again because the division enlarges the value: 1e36 tonnes fits a float, but becomes
    // about 2.2e39 pounds, which does not.
    if (!FitsFloat(value)) return Refuse(TooLarge());
    LoadEntry e;
    e.outcome = LoadEntry::Stored;
    e.value = static_cast<float>(value);
    // A dimension such as 1e-50 is above 0 as a double but becomes 0 as a float, so the stored
    // value is tested too. A weight may be 0.
    if (row != loadrow::Weight && !(e.value > 0))
        return Refuse(ProgramText(ProgramTextId::LoadDimensionNotAboveZero));
    return e;
}

float NormaliseTypedLoadAngle(float degrees) {
    float a = degrees;
    // Each wrap runs once and in this order: -30 becomes 330, 725 becomes 365 and then 0, and a
    // tiny negative angle that rounds to 360 when 360 is added goes on to 0 in the second step.
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    if (a < 0 || a > 360) a = 0;
    return a;
}

LoadEntry ReadLoadAngleEntry(std::string_view answer) {
    const TypedNumber number = ReadTypedNumber(answer, UIText(1300));
    if (!number.refusal.empty()) return Refuse(number.refusal);
    const std::optional<double> read = number.value;
    if (!read) return {}; // blank, Cancel or letters keep the angle, without a message
    if (!FitsFloat(*read)) return Refuse(TooLarge());
    LoadEntry e;
    e.outcome = LoadEntry::Stored;
    e.value = NormaliseTypedLoadAngle(static_cast<float>(*read));
    return e;
}

float StepLoadAngle(float degrees, int direction) {
    float a = static_cast<float>(std::nearbyint(static_cast<double>(degrees)));
    // One wrap is enough for an angle within 0 to 360: 2 steps down to -3 and becomes 357, 357
    // steps up to 362 and becomes 2. A direction of 0 counts as up.
    if (direction < 0) {
        a -= 5;
        if (a < 0) a += 360;
    } else {
        a += 5;
        if (a >= 360) a -= 360;
    }
    return a;
}

std::string CylinderRotationMessage() {
    return UIText(1546);
}

std::int32_t StoredLoadColour(std::int32_t picked) {
    return picked == 0 ? 1 : picked;
}

} // namespace veltrano
