#pragma once
// The hand-over of a finished search's outcome to the program (the result
// table the results window shows is the search state's, SearchState::Results;
// the chart picker's list has its own rows), the search of the program's
// present values, and what to tell the user after it.
#include "search/search_job.h"

namespace veltrano {

struct RiggingState;

// Applies a search's outcome on the window thread: the result table, the
// discard statistics, the cancel flag, and the state the serial order of
// the search leaves (the configuration last made current and its code, the
// search's loaded crane file, the working area, the chart's display name and
// the setup distance of the last pose).
void ApplySearchOutcome(const SearchOutcome& outcome);

// A search of the program's present values, taken on the window thread: the
// job specification lifting the selected crane's load (its gross weight
// worked out with `rigging`), the search settings and ticked cranes, the
// crane list, the data folder, the tower pose and the chart-header
// translation. The rigged load is the loads area's to add
// (CurrentRiggedLoadSketchInputs).
SearchJob CurrentSearchJob(const RiggingState& rigging);

// What to tell the user after a search that was not cancelled: the charts
// that could not be searched, by name (the list is then incomplete), and the
// base charts left out for want of a base height. Empty when there is
// nothing to say.
std::string SearchOutcomeMessage(const SearchOutcome& outcome);

} // namespace veltrano
