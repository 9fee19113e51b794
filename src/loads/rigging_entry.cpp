/*
 * Builds the caption and value texts of the rigging weight rows and stores a typed answer in the
 * rigging state. Weights are held in pounds whatever the display unit, so the value text converts
 * on the way out and the entry converts on the way in, while the percentage is never converted. An
 * entry is parsed, checked and converted before its single write, so a refused or blank answer
 * leaves the state as it was.
 */
#include "loads/rigging_entry.h"

#include "loads/rigging_state.h"
#include "settings/length_format.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <cmath>
#include <limits>

namespace veltrano {

namespace {

constexpr float kTonnesPerPound = 0.0004536f;
// Indexed by place in RiggingWeights, not by row on the window; kRiggingRowOrder shows place 5
// before place 4.
constexpr int kCaptionSlots[6] = {1342, 1343, 1344, 1345, 1346, 1347};

} // namespace

std::string RiggingRowCaption(int place, bool metric) {
    if (place < 0 || place > 5) return {};
    if (place == rigging::SafetyFactor) return UIText(kCaptionSlots[place]) + " (%)";
    return UIText(kCaptionSlots[place]) + " " + UIText(metric ? 169 : 168);
}

std::string RiggingRowValue(int place, bool metric, const RiggingState& rigging) {
    if (place < 0 || place > 5) return {};
    const float v = rigging.RiggingWeights[place];
    if (place == rigging::SafetyFactor) {
        // A plain number: no fixed digits and no lone decimal separator.
        std::string s = FormatNumber(v, "##########0.######");
        const std::string& point = numberLocale().decimal;
        if (s.size() >= point.size() &&
            s.compare(s.size() - point.size(), point.size(), point) == 0)
            s.erase(s.size() - point.size());
        return s;
    }
    // A stored 10000 lb shows as 4.536 t in metric.
    return FormatWeight(metric ? v * kTonnesPerPound : v);
}

RiggingEntry EnterRiggingValue(int place, std::string_view answer, bool metric, bool attachedJibOn,
                               RiggingState& rigging) {
    RiggingEntry out;
    if (place < 0 || place > 5) return out;
    const TypedNumber number = ReadTypedNumber(answer, UIText(kCaptionSlots[place]));
    if (!number.refusal.empty()) {
        out.refusal = number.refusal;
        return out;
    }
    const std::optional<double> read = number.value;
    if (!read) return out; // blank, Cancel or letters: nothing changes, nothing is said
    double value = *read;
    // NaN must be stopped here, because it compares false with every limit below and would pass
    // them all.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        out.refusal = ProgramText(ProgramTextId::RiggingNumberTooLarge);
        return out;
    }
    if (place == rigging::SafetyFactor) {
        if (value < 1 || value > 100) {
            out.refusal = ProgramText(ProgramTextId::RiggingChartPercentRange);
            return out;
        }
    } else {
        if (value < 0) {
            out.refusal = place == rigging::AttachedJibDeduction
                              ? ProgramText(ProgramTextId::RiggingJibDeductionNegative)
                              : ProgramText(ProgramTextId::RiggingWeightNegative);
            return out;
        }
        // The other direction of RiggingRowValue: 4.536 t typed becomes about 10000 lb.
        if (metric) value /= kTonnesPerPound;
        // Converting from tonnes enlarges the value about 2205 times, so one that fitted a float
        // before may not fit now.
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            out.refusal = ProgramText(ProgramTextId::RiggingNumberTooLarge);
            return out;
        }
        // A deduction of 0 is accepted while no jib is attached.
        if (place == rigging::AttachedJibDeduction && attachedJibOn && !(value > 0)) {
            out.refusal = ProgramText(ProgramTextId::RiggingJibDeductionRequired);
            return out;
        }
    }
    rigging.RiggingWeights[place] = static_cast<float>(value);
    out.stored = true;
    return out;
}

} // namespace veltrano
