/*
 * Turns the crane's stored jib values into display texts and pick lists, and the user's entries
 * back into stored values. Lengths are held in feet and converted only at the edges: multiplied by
 * the factor on the way out, divided by it on the way in, while offsets pass through unchanged.
 * The pick lists come from the rows of the attached-jib file when it yields some, else from the
 * lists in the crane data. Storing checks every entry first and only then calls SetAttachedJib,
 * which changes the jib and the configuration together.
 */
#include "cranedata/attached_jib.h"

#include "cranedata/attached_jib_file.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "loads/rigging_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <cmath>
#include <limits>
#include <optional>

namespace veltrano {

namespace {

constexpr double kMetresPerFoot = 0.3048;

// Shown units per foot: 10 ft shows as 3.048 in metric, and a typed 3.048 divided by the factor is
// 10 ft again.
double Factor(bool metric) {
    return metric ? kMetresPerFoot : 1.0;
}

// The size test must come first: sizes are unsigned, so the subtraction would wrap round for a
// text shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Shown(float feet, bool metric) {
    return FormatAttachedJibValue(static_cast<float>(feet * Factor(metric)));
}

// The configuration list's non-zero entries (element 0 holds the count).
std::vector<std::string> FromList(const std::vector<float>& list, double factor) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i] != 0)
            out.push_back(FormatAttachedJibValue(static_cast<float>(list[i] * factor)));
    if (out.empty()) out.push_back("0");
    return out;
}

// Empty for text that is no number, is not finite or lies beyond a float's range, since the values
// are kept as floats.
std::optional<double> ReadField(const std::string& text) {
    const auto v = ReadEntryNumber(text);
    if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return v;
}

} // namespace

std::string FormatAttachedJibValue(float value) {
    // The format keeps at least one decimal, so 12 comes out as "12.0" and is cut to "12" below,
    // while "12.5" stays. The separator is the locale's, hence the cut by its size.
    std::string s = FormatNumber(value, "######0.0##");
    const std::string& point = numberLocale().decimal;
    if (EndsWith(s, point + "0"))
        s.erase(s.size() - point.size() - 1);
    else if (EndsWith(s, point + "00"))
        s.erase(s.size() - point.size() - 2);
    return s;
}

AttachedJibView AttachedJibViewFor(const AttachedJibState& jib, const CraneData& cd,
                                   const std::string& configFile, bool metric) {
    AttachedJibView v;
    v.show = jib.AttachedJibOn;
    v.length = Shown(jib.AttachedJibValues[0], metric);
    v.offset = FormatAttachedJibValue(jib.AttachedJibValues[1]);
    v.adapter = Shown(jib.AttachedJibValues[2], metric);
    v.transition = Shown(jib.AttachedJibValues[3], metric);
    v.offsets = FromList(cd.JibOffsetList, 1.0);
    if (HasAttachedJibFile(configFile)) {
        AttachedJibFileRead file = ReadAttachedJibFile(configFile);
        v.problem = file.problem;
        // A file without a usable row falls through to the configuration's lengths, yet its
        // problem text stays in the view.
        if (!file.rows.empty()) {
            v.fromFile = true;
            const float shownFeet = jib.AttachedJibValues[0];
            for (const AttachedJibRow& r : file.rows) {
                v.lengths.push_back(Shown(r.Length, metric));
                // Adapters and transitions are gathered only from rows matching the stored length.
                // Both sides are in feet, so the units shown don't affect the match.
                if (EqualAtDisplayPrecision(r.Length, shownFeet)) {
                    v.adapters.push_back(Shown(r.Adapter, metric));
                    v.transitions.push_back(Shown(r.Transition, metric));
                }
            }
            return v;
        }
    }
    // No file, or none that could be used: the configuration's jib lengths.
    v.lengths = FromList(cd.JibLengthList, Factor(metric));
    return v;
}

AttachedJibDistances AttachedJibDistancesFor(const std::string& configFile,
                                             std::string_view shownLength, bool metric) {
    AttachedJibDistances out;
    const auto typed = ReadField(std::string(shownLength));
    if (!typed || !HasAttachedJibFile(configFile)) return out;
    const float feet = static_cast<float>(*typed / Factor(metric));
    for (const AttachedJibRow& r : ReadAttachedJibFile(configFile).rows) {
        if (!EqualAtDisplayPrecision(r.Length, feet)) continue;
        out.adapters.push_back(Shown(r.Adapter, metric));
        out.transitions.push_back(Shown(r.Transition, metric));
    }
    return out;
}

std::string StoreAttachedJib(const CraneFileParts& crane, const AttachedJibChoice& choice,
                             bool metric, const RiggingState& r) {
    struct Field {
        const std::string* text;
        int slot;
        bool length;
    };
    // The order here is the order of AttachedJibValues: length, offset, adapter, transition. The
    // slot picks the field name quoted in a refusal.
    const Field fields[4] = {{&choice.length, 1359, true},
                             {&choice.offset, 1358, false},
                             {&choice.adapter, 1264, true},
                             {&choice.transition, 1275, true}};
    std::array<float, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const auto v = ReadField(*fields[i].text);
        const double stored = v ? *v / (fields[i].length ? Factor(metric) : 1.0) : 0.0;
        // The range is tested again after the division, which can enlarge a metric entry: 2e38 m
        // passes ReadField but is about 6.6e38 ft, more than a float holds.
        if (!v || std::abs(stored) > std::numeric_limits<float>::max())
            return FillText(ProgramText(ProgramTextId::AttachedJibEntryNotANumber),
                            {UIText(fields[i].slot), *fields[i].text});
        values[static_cast<std::size_t>(i)] = static_cast<float>(stored);
    }
    // "Yes" with a length of 0 or less stores the values with the jib off, and needs no deduction.
    const bool on = choice.show && values[0] > 0;
    if (on) {
        if (!r.UseRiggingWeights || !(r.RiggingWeights[rigging::AttachedJibDeduction] > 0))
            return ProgramText(ProgramTextId::AttachedJibNeedsDeduction);
    }
    SetAttachedJib(crane, on, values);
    return {};
}

void SetAttachedJib(const CraneFileParts& crane, bool on, const std::array<float, 4>& values) {
    AttachedJibState& jib = crane.Jib;
    ConfigurationValues& configuration = crane.Data.ConfigurationParameters;
    // The configuration loses the jib it carried, if any.
    SuspendAttachedJib(jib, crane.Choice, configuration);
    // The new state may be set only after the suspend above, which has to see the jib as it was,
    // and before the restore, which works from the new values.
    jib.AttachedJibOn = on;
    jib.AttachedJibValues = values;
    RestoreAttachedJib(jib, crane.Choice, configuration);
}

} // namespace veltrano
