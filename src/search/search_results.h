#pragma once
// The hand-over of a finished search's outcome to the program (the result
// table the results window shows is the project's, SearchState::Results;
// the chart picker's list has its own rows), the search of a crane's
// lift, and what to tell the user after it.
#include "search/search_job.h"

#include <cstdint>

namespace veltrano {

struct Crane;
struct CraneDataState;
struct JobSpecification;
struct RiggingState;
struct SearchState;
struct SearchValues;

// Applies a search's outcome on the window thread: the result table, the
// discard statistics and the cancel flag into `search`, the project's search
// state, and the state the serial order of
// the search leaves (the configuration last made current and its code, the
// search's loaded crane file, the working area, the chart's display name and
// the setup distance of the last pose) into `crane`, the selected crane's
// record (the configuration is made current for the selected crane), and the
// data folder's lists `folder`.
void ApplySearchOutcome(const SearchOutcome& outcome, SearchState& search, Crane& crane,
                        CraneDataState& folder);

// What a search is taken from on the window thread: the job specification,
// the crane whose load it lifts and whose pose a tower's extent is worked
// out at, the rigging its gross weight is worked out with, the search
// settings and ticked cranes, the data folder and its crane list, and the
// site's rotation (degrees).
struct SearchJobSources {
    const JobSpecification& Job;
    const Crane& Lifting;
    const RiggingState& Rigging;
    const SearchValues& Search;
    const CraneDataState& Data;
    std::int16_t JobsiteRotation = 0;
};

// A search of those values: the job lifting the crane's load, the search
// settings and ticked cranes, the crane list, the data folder, the tower pose
// and the chart-header translation. The rigged load is the loads area's to
// add (CurrentRiggedLoadSketchInputs).
SearchJob CurrentSearchJob(const SearchJobSources& sources);

// What to tell the user after a search that was not cancelled: the charts
// that could not be searched, by name (the list is then incomplete). Empty
// when there is nothing to say.
std::string SearchOutcomeMessage(const SearchOutcome& outcome);
// The base charts left out for want of a base height, said once, in the
// results window over the list; empty when none was.
std::string SkippedBaseChartsNote(int skipped);

} // namespace veltrano
