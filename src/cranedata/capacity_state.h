#pragma once
// Capacity-strip values that the crane data's chart lookups read and write;
// the capacity strip and the capacity check (charts/) set and read them. The
// attached jib that the capacity check switches off and on is the selected
// crane's own (attachedJib()).
#include "cranedata/attached_jib_state.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct CapacityState {
    std::int16_t CapacityChartRow = 0;
    std::string DataColumnLetter;       // "a".."m"
    std::string LockedDataColumn = "-"; // "a".."m", "z" or "-"
    std::int32_t DataColumnValue = -1;  // the column value rows are matched with
    bool CapacityStripLoaded = false;
    bool DataColumnRecheckPending = false;
    std::int16_t CapacityWindowOpen = 0;
    // 1 while a message naming what the chart lacks stays on the strip.
    std::int16_t CapacityCheckHeld = 0;
    // 0 no percentage, 1 cell and information line, 2 cell only.
    std::int16_t PercentageDisplayMode = 0;
    // One more than the grid row the mouse last went down on in the chart
    // viewer's or the chart picker's grid; 0 none.
    std::int16_t SelectedGridRow = 0;
};

CapacityState& capacityState();
void ResetCapacityState();

// While an attached jib is on: fixed jib length and offset and values A and T
// of the current configuration come from the saved values, and value X is 1.
void RestoreAttachedJib();
// While an attached jib is on: value X, the fixed jib length and offset and
// values A and T become 0.
void SuspendAttachedJib();

// The rigging deduction of the job: with rigging weights in use, the
// capacity less the deduction, and unless deductOnly that times the
// chart-percentage limit (0 counts as 100, and is written back so) / 100.
// Without rigging weights the capacity as it is, except that an attached
// jib's weight (the deduction) always comes off while the jib is on: the
// chart rates the main boom without it.
float ApplyRiggingDeduction(float capacity, bool deductOnly);

} // namespace veltrano
