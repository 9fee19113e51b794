/*
 * Turns typed limits into values and checks the range. Raising the limits does not compare them: a
 * minimum of 5 with a maximum of 1 becomes 5 and 2, which only the range test turns down.
 */
#include "search/sorting_options.h"

#include "text/ui_text.h"

#include <charconv>

namespace veltrano {

void RaiseSortingLimits(SortingValues& v) {
    if (v.Min < 1) v.Min = 1;
    if (v.Max < 2) v.Max = 2;
}

int ToggledSortingOrder(int order) {
    return order == 1 ? 2 : 1;
}

SortingEntry ApplySortingEntry(const std::optional<std::string>& answer, float& value,
                               float lowest) {
    SortingEntry result = SortingEntry::Kept;
    if (answer) {
        const auto a = answer->find_first_not_of(" \t");
        if (a != std::string::npos) {
            const std::string text = answer->substr(a, answer->find_last_not_of(" \t") - a + 1);
            float v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The number must fill the trimmed text: " 12.5 " is taken, while "12 ft" and "+5" are
            // refused.
            if (ec == std::errc() && end == text.data() + text.size()) {
                value = v;
                result = SortingEntry::Taken;
            } else {
                result = SortingEntry::NotANumber;
            }
        }
    }
    if (value < lowest) value = lowest;
    return result;
}

bool SortingRangeAccepted(const SortingValues& v) {
    return v.Max > v.Min;
}

std::string SortingEntryMessage() {
    return UIText(418) + "13" + UIText(419);
}

} // namespace veltrano
