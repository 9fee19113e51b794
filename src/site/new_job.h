#pragma once
// Starting a new, empty job.
#include <string>

namespace veltrano {

struct JobSiteFileState {
    // The job file the site was last loaded from or saved to.
    std::string JobFileName = "clear.job";
};

JobSiteFileState& jobSiteFile();
void ResetJobSiteFileState();

// No crane type, nothing modified, the crane descriptions emptied, an empty
// job site and the job file name "clear.job".
void NewJob();

} // namespace veltrano
