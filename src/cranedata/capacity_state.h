#pragma once
// A crane's capacity state: the chart row and data column that governed its
// last rating, the column the user locked, and whether a message naming what
// the chart lacks holds on the strip. Each crane on the site holds its own in
// its record; capacityState() is the selected crane's, read through the
// reader the scene installs with the open project's cranes (as the selected
// crane's choice is). The chart lookups of the crane data and the capacity check (charts/)
// read and write it. The strip window's own values, one for the program, are
// in cranedata/capacity_strip_window.h.
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_strip_view.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace veltrano {

struct ConfigurationValues;
struct CraneChoice;
struct RiggingState;

// A held message: the inputs of the rating that showed it and the strip it
// was shown on, which the crane's ratings give again while the hold stands.
struct CapacityHold {
    CapacityRatingInputs For;
    CapacityStripView Strip;
};

struct CapacityState {
    // 0-based file-order index of the chart row whose capacity was chosen.
    std::int16_t CapacityChartRow = 0;
    std::string DataColumnLetter;       // "a".."m"
    std::string LockedDataColumn = "-"; // "a".."m", "z" or "-"
    std::int32_t DataColumnValue = -1;  // the column value rows are matched with
    // 1 while a message naming what the chart lacks stays on the strip.
    std::int16_t CapacityCheckHeld = 0;
    // What that message was shown for; kept whole and never changed, so a
    // copy of the record shares it safely.
    std::shared_ptr<const CapacityHold> HeldRating;
    bool operator==(const CapacityState&) const = default;
};

// The selected crane's capacity state.
CapacityState& capacityState();
// Installs the reader capacityState() reads the selected crane's through.
void SetSelectedCraneCapacityReader(CapacityState& (*reader)());

// While the crane's attached jib is on: its fixed jib length and offset and
// values A and T of its configuration come from the saved values, and value
// X is 1.
void RestoreAttachedJib(const AttachedJibState& jib, CraneChoice& choice,
                        ConfigurationValues& configuration);
// While the crane's attached jib is on: value X, the fixed jib length and
// offset and values A and T become 0.
void SuspendAttachedJib(const AttachedJibState& jib, CraneChoice& choice,
                        ConfigurationValues& configuration);

// The rigging deduction of the job: with rigging weights in use, the
// capacity less the deduction, and unless deductOnly that times the share
// the chart-percentage limit allows (limit / 100; 0 counts as 100, and is
// written back so), in singles, and never above the single at or below
// that share of the reduced capacity itself.
// Without rigging weights the capacity as it is, except that an attached
// jib's weight (the deduction) always comes off while the jib is on: the
// chart rates the main boom without it.
float ApplyRiggingDeduction(float capacity, bool deductOnly, RiggingState& rigging,
                            bool attachedJibOn);

} // namespace veltrano
