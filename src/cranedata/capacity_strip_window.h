#pragma once
// The capacity strip window's own values: one for the program whichever
// crane is selected (each crane's rating state is its CapacityState). The
// strip window, the lift scene's redraw, the capacity check's selected-crane
// inputs, the chart lookups' data-column recheck, the value-adjust tool and
// the chart viewer read and write them through capacityStripWindow().
#include <cstdint>

namespace veltrano {

struct CapacityStripWindowState {
    // 1 while the capacity strip window is open: the lift scene's redraws and
    // the windows that change a rating's inputs then run the capacity check.
    std::int16_t CapacityWindowOpen = 0;
    // The strip's percentage display: 0 no percentage, 1 cell and
    // information line, 2 cell only.
    std::int16_t PercentageDisplayMode = 0;
    // Set by the value-adjust tool when a change may call for another data
    // column; the next ChooseDataColumnIfCapFile(false) rechecks it once.
    bool DataColumnRecheckPending = false;
    // One more than the grid row the mouse last went down on in the chart
    // viewer's grid; 0 none (the chart picker keeps its own).
    std::int16_t SelectedGridRow = 0;
};

// The capacity strip window's values.
CapacityStripWindowState& capacityStripWindow();
// Resets them to a closed window with no percentage and no row.
void ResetCapacityStripWindow();

} // namespace veltrano
