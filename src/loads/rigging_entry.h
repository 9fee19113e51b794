#pragma once
// The entry rules of the rigging weights window: the rows' captions and
// value texts, and the checks a typed value passes before it is stored in
// the job's rigging weights. A value that would rate a lift too high (a
// negative weight or deduction, a limit outside 1 to 100 %, no deduction
// for an attached jib) is refused with a message and nothing changes.
#include <array>
#include <string>
#include <string_view>

namespace veltrano {

struct RiggingState;

// The rows top to bottom, as RiggingWeights places: beam, load line, hook
// block, rigging, % of chart capacity, attached-jib deduction.
inline constexpr std::array<int, 6> kRiggingRowOrder{0, 1, 2, 3, 5, 4};

// "Weight of the Rigging Beam (lb)" ... "% of Chart Capacity (%)".
std::string RiggingRowCaption(int place, bool metric);
// The value label: weights in lb or t ("###,###,##0.00" less trailing
// zeros), the percentage as a plain number.
std::string RiggingRowValue(int place, bool metric, const RiggingState& rigging);

struct RiggingEntry {
    bool stored = false;
    std::string refusal; // the message when the value was refused
};

// Reads the answer typed for a place and stores it in `rigging` (weights
// divided into pounds in metric). An answer that is no number stores nothing
// and says nothing; a value out of range is refused with a message.
RiggingEntry EnterRiggingValue(int place, std::string_view answer, bool metric, bool attachedJibOn,
                               RiggingState& rigging);

} // namespace veltrano
