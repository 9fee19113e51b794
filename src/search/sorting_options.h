#pragma once
// The rules of the sorting options: the order of the shown results and the
// window of excess capacity they must lie in.
#include <optional>
#include <string>

namespace veltrano {

struct SortingValues {
    int Order = 1; // 1 ascending, 2 descending
    float Min = 1, Max = 100;
};

// A minimum below 1 becomes 1, a maximum below 2 becomes 2.
void RaiseSortingLimits(SortingValues& v);

// 1 becomes 2; anything else becomes 1.
int ToggledSortingOrder(int order);

enum class SortingEntry { Kept, Taken, NotANumber };
// An input box's answer for a limit: nothing or blanks keep the value; a
// number is taken and raised to `lowest`; anything else is refused and keeps
// the value (raised to `lowest` when below it).
SortingEntry ApplySortingEntry(const std::optional<std::string>& answer, float& value,
                               float lowest);

// Done takes only a maximum above the minimum.
bool SortingRangeAccepted(const SortingValues& v);

// The message for an answer that is not a number (slots 418 and 419).
std::string SortingEntryMessage();

} // namespace veltrano
