/*
 * Turns the job's obstruction heights, depths or load size into display rows and lines, and writes
 * an edited row back. The job holds feet, so output is scaled by LengthFactor while an entry in
 * metres is divided back to feet. Obstructions are numbered from 1 and stored at the same index,
 * so slot 0 is never listed. The mode picks the list throughout, and the preferences passed in
 * pick the unit.
 */
#include "jobspec/obstruction_list.h"

#include "jobspec/job_inputs.h"
#include "settings/preferences_state.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>
#include <limits>

namespace veltrano {

namespace {

constexpr double kMetresPerFoot = 0.3048;

bool metric(const PreferencesState& units) {
    return units.MetricUnits != 0;
}

std::string unit(const PreferencesState& units) {
    return UIText(metric(units) ? 167 : 166);
}

// Returns a pointer into the job itself, so a write through it changes the job at once. An
// obstruction row outside the current count or the list's storage gives null, which the caller
// must test.
float* fieldOf(std::int16_t mode, int row, JobSpecification& j) {
    if (mode == obstructionedit::LoadSize) return row == 1 ? &j.BoxLoadWidth : &j.BoxLoadLength;
    auto& list = mode == obstructionedit::Heights ? j.ObstructionY : j.ObstructionX;
    // The test for row < 1 comes first, so the cast to an unsigned size never sees a negative row.
    if (row < 1 || row > j.NumObstructions || static_cast<std::size_t>(row) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(row)];
}

} // namespace

ObstructionListCaptions ObstructionListCaptionsFor(std::int16_t mode,
                                                   const PreferencesState& units) {
    const bool m = metric(units);
    switch (mode) {
    case obstructionedit::Heights:
        return {UIText(610), UIText(612), UIText(m ? 615 : 613)};
    case obstructionedit::Depths:
        return {UIText(611), UIText(612), UIText(m ? 616 : 614)};
    default:
        return {UIText(m ? 398 : 397), {}, {}};
    }
}

std::vector<ObstructionListRow> ObstructionListRows(std::int16_t mode, const JobSpecification& j,
                                                    const PreferencesState& units) {
    std::vector<ObstructionListRow> rows;
    auto value = [&units](float feet) {
        return FormatNumber(static_cast<double>(feet) * units.LengthFactor, "##0.0#");
    };
    if (mode == obstructionedit::LoadSize) {
        rows.push_back({UIText(1077), value(j.BoxLoadWidth), unit(units)});
        rows.push_back({UIText(176), value(j.BoxLoadLength), unit(units)});
        return rows;
    }
    const auto& list = mode == obstructionedit::Heights ? j.ObstructionY : j.ObstructionX;
    // Only metric rows carry a letter: the second depth is "b2" in metres and plain "2" in feet.
    const std::string letter = metric(units) ? (mode == obstructionedit::Heights ? "a" : "b") : "";
    // Bounded by both the obstruction count and the list's size, so a count larger than the
    // storage cannot read past its end.
    for (int n = 1; n <= j.NumObstructions && static_cast<std::size_t>(n) < list.size(); ++n)
        rows.push_back(
            {letter + std::to_string(n), value(list[static_cast<std::size_t>(n)]), unit(units)});
    return rows;
}

std::int16_t ObstructionListDimension(std::int16_t mode, int row) {
    // Each base is one below the first dimension number of its group because rows start at 1:
    // height row 3 gives 19 + 3 = 22.
    const int base = mode == obstructionedit::Heights  ? 19
                     : mode == obstructionedit::Depths ? 29
                                                       : 9;
    return static_cast<std::int16_t>(base + row);
}

// Every check runs before the single write at the end, so a refusal leaves the job as it was. The
// order matters: the text must be a number, then fit a float, then be rounded, and only the
// rounded value is tested against the limits.
Result<std::string> ApplyObstructionListEntry(std::int16_t mode, int row, const std::string& text,
                                              JobSpecification& j, const PreferencesState& units) {
    float* field = fieldOf(mode, row, j);
    if (!field) return AppError{errnum::InvalidCall, "There is no such row to change."};
    const std::string what = mode == obstructionedit::LoadSize
                                 ? (row == 1 ? UIText(1077) : UIText(176))
                                 : UIText(612) + " " + std::to_string(row);
    // Reading can fail in two ways: with a ready message in refusal, or with no value at all,
    // which gets the general not-a-number message below.
    const TypedNumber typed = ReadTypedNumber(text, what);
    if (!typed.refusal.empty()) return AppError{errnum::TypeMismatch, typed.refusal};
    auto n = typed.value;
    if (!n) return AppError{errnum::TypeMismatch, NotANumberRefusal(TrimBlanks(text), what)};
    if (!std::isfinite(*n)) return AppError{errnum::Overflow, EntryErrorMessage(errnum::Overflow)};
    // The value is narrowed to float for formatting and storing, and converting a double beyond
    // float's range is undefined, so it is refused first.
    if (std::fabs(*n) > static_cast<double>(std::numeric_limits<float>::max()))
        return AppError{errnum::Overflow, EntryErrorMessage(errnum::Overflow)};
    // What is stored is what the row shows.
    const std::string shown = FormatNumber(static_cast<float>(*n), "##0.0#");
    // Reads the rounded text back, so 12.346 is stored as 12.35; the typed number is the fallback
    // if that text cannot be read. A load size of 0.004 rounds to zero here and is then refused as
    // not above zero.
    const double displayed = ReadLocaleNumber(shown).value_or(*n);
    // An entry of 15.24 m becomes 15.24 / 0.3048 = 50 ft; the limits below are therefore compared
    // in feet for both unit systems.
    const double feet = metric(units) ? displayed / kMetresPerFoot : displayed;
    const std::string entry = shown + " " + unit(units);
    // The same sense the input boxes ask of a single obstruction and of the load.
    if (mode == obstructionedit::LoadSize && !(feet > 0.0))
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::EntryMustBeAboveZero), {what})};
    // Zero passes for heights and depths; only the load size has to be above it.
    if (feet < 0.0)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::EntryBelowZero), {what, entry})};
    // The limit itself is still accepted. It is held in feet, so the message converts it to the
    // unit the user typed in.
    if (feet > kLargestLengthFeet) {
        const double largest = kLargestLengthFeet * (metric(units) ? kMetresPerFoot : 1.0);
        return AppError{
            errnum::InvalidCall,
            FillText(ProgramText(ProgramTextId::EntryTooLarge),
                     {what, entry, FormatNumber(largest, "###,###,##0") + " " + unit(units)})};
    }
    *field = static_cast<float>(feet);
    return shown;
}

// Modes other than heights and depths give an empty list. The letter appears when asked for or
// whenever the units are metric.
std::vector<std::string> ObstructionListLines(std::int16_t mode, const JobSpecification& j,
                                              bool letter, const PreferencesState& units) {
    std::vector<std::string> lines;
    if (mode != obstructionedit::Heights && mode != obstructionedit::Depths) return lines;
    const bool heights = mode == obstructionedit::Heights;
    const auto& list = heights ? j.ObstructionY : j.ObstructionX;
    const std::string mark = (letter || metric(units)) ? (heights ? "a" : "b") : "";
    for (int n = 1; n <= j.NumObstructions && static_cast<std::size_t>(n) < list.size(); ++n) {
        const std::string number = std::to_string(n);
        lines.push_back(
            mark + number + UIText(heights ? 604 : 607) + number +
            UIText(metric(units) ? 606 : 605) +
            FormatNumber(list[static_cast<std::size_t>(n)] * units.LengthFactor, "##0.0#"));
    }
    return lines;
}

// Any mode other than heights is treated as depths.
ObstructionLineQuestion ObstructionLineQuestionFor(std::int16_t mode, int n,
                                                   const JobSpecification& j,
                                                   const PreferencesState& units) {
    const bool heights = mode == obstructionedit::Heights;
    const std::string number = std::to_string(n);
    const std::string name = UIText(heights ? 604 : 607);
    ObstructionLineQuestion q;
    q.prompt =
        UIText(heights ? 608 : 609) + number + name + number + UIText(metric(units) ? 606 : 605);
    // The title names the obstruction without the " - " that joins the
    // name to the list line's number.
    std::string title = TrimBlanks(name + number);
    // Trimming has already removed the leading blank of the joiner, so only a dash and one blank
    // at the very start are cut; a dash further on in the name stays.
    if (title.rfind("- ", 0) == 0) title = TrimBlanks(title.substr(2));
    q.title = title;
    const auto& list = heights ? j.ObstructionY : j.ObstructionX;
    // A number beyond the list proposes 0 instead of reading outside it.
    const float v =
        static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : 0.0f;
    q.proposed = FormatNumber(v * units.LengthFactor, "##0.0#");
    return q;
}

} // namespace veltrano
