#pragma once
// How loading a chart turns the current crane.

namespace veltrano {

enum class ChartOrientation {
    // The carrier and swing stay as they are.
    Keep,
    // Turned to the chart's working area: a chart chosen for the crane, a
    // project read from its file.
    ToWorkingArea,
    // Turned to the working direction chosen for the room behind the crane at
    // the search's set-up distance: the job specification and the results.
    ForTheSite,
    // Not turned, but the configuration is made current again unless the
    // search evaluated it last: the lift view and everything else.
    Unturned,
};

} // namespace veltrano
