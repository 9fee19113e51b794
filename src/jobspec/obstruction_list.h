#pragma once
// The obstruction list editor's lists: the heights of all obstructions, their
// depths, or the width and length of a box or rigged load, each row a label,
// a value in display units and its unit; and the end of an in-place edit of a
// row, which checks the entry and stores it in feet.
#include "jobspec/job_spec.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct PreferencesState;

// What the editor edits.
namespace obstructionedit {
constexpr std::int16_t Heights = 1;
constexpr std::int16_t Depths = 2;
constexpr std::int16_t LoadSize = 4; // row 1 the width, row 2 the length
} // namespace obstructionedit

struct ObstructionListCaptions {
    std::string caption;      // the window's
    std::string labelToolTip; // of the label list
    std::string valueToolTip; // of the value list
};
ObstructionListCaptions ObstructionListCaptionsFor(std::int16_t mode,
                                                   const PreferencesState& units);

struct ObstructionListRow {
    std::string label; // "1", "a1" (metric heights), "Width", ...
    std::string value; // display units, "##0.0#"
    std::string unit;  // "(ft)" or "(m)"
};
// The rows of the mode, from the job, in the display units of `units`.
std::vector<ObstructionListRow> ObstructionListRows(std::int16_t mode, const JobSpecification& j,
                                                    const PreferencesState& units);

// The sketch dimension that goes with a row (1-based): 20 on for heights,
// 30 on for depths, 10 the load width and 11 its length.
std::int16_t ObstructionListDimension(std::int16_t mode, int row);

// The end of an in-place edit of row `row` (1-based): the entry is read as a
// number in the display units of `units`, rounded to two decimals as the row will show it,
// checked for sense and stored in feet. Returns the row's new text; a refused
// entry stores nothing and the error's description is the message to show.
Result<std::string> ApplyObstructionListEntry(std::int16_t mode, int row, const std::string& text,
                                              JobSpecification& j, const PreferencesState& units);

// The lines of the editor's keyboard list, heights and depths only: the
// obstruction's number, its name and its value, e.g. "1 - Obstruction Height
// #1 (ft): 50.0". With `letter` (always in metres) an "a" for heights or a
// "b" for depths goes first.
std::vector<std::string> ObstructionListLines(std::int16_t mode, const JobSpecification& j,
                                              bool letter, const PreferencesState& units);
// The question the keyboard list asks for obstruction `n`: prompt and title.
struct ObstructionLineQuestion {
    std::string prompt, title, proposed;
};
ObstructionLineQuestion ObstructionLineQuestionFor(std::int16_t mode, int n,
                                                   const JobSpecification& j,
                                                   const PreferencesState& units);

} // namespace veltrano
