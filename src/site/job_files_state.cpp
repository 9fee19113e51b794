/*
 * Holds one shared job-files record; resetting assigns in place, keeping references valid.
 */
#include "site/job_files_state.h"

namespace veltrano {

namespace {
JobFilesState g_jobFiles;
} // namespace

JobFilesState& jobFiles() {
    return g_jobFiles;
}
void ResetJobFilesState() {
    g_jobFiles = JobFilesState{};
}

} // namespace veltrano
