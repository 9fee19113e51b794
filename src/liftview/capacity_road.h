#pragma once
// What the lift view's capacity button and Current Capacity item lead to. A
// configuration whose ratings come from its lettered parameters rather than
// from a chart file has those parameters set before any check is made.
namespace veltrano {

struct CraneChoice;
struct CraneDataState;

// What the road to a capacity check reads: the crane's choice of files, the
// crane list it was picked from, and the program's own switches.
struct CapacityRoadInputs {
    const CraneChoice& crane;
    const CraneDataState& data;
    bool dontUseData = false;        // the crane data set aside (Don't Use Data)
    bool developerInEnglish = false; // developer mode with English texts
};

// True when the current configuration needs its parameters set before a
// capacity check: its chart is not a ".bin" chart file, or it has a ".ccg"
// companion file while its crane-list entry does not use the chart index (a
// crane missing from the list counts as not using it) or the crane data is
// set aside (Don't Use Data).
bool ConfigurationNeedsParametersFirst(const CapacityRoadInputs& in);

// The capacity button's caption slot: "Set Parameters" (1294) for a ".ccg"
// configuration without its chart index or with the data set aside, else
// "Check Capacity" (933). Developers working in English always see 933.
int CapacityButtonCaptionSlot(const CapacityRoadInputs& in);

} // namespace veltrano
