#include "files/job_files.h"

namespace veltrano {

namespace {
JobFilesState g_jobFiles;
JobSaveHandler& saveHandler() {
    static JobSaveHandler handler;
    return handler;
}
AppError notAvailable(const std::string& path, const char* what) {
    return AppError{errnum::InvalidCall,
                    std::string("Cannot ") + what + " the job specification file \"" + path +
                        "\": job specification files are not supported in this build"};
}
} // namespace

JobFilesState& jobFiles() {
    return g_jobFiles;
}
void ResetJobFilesState() {
    g_jobFiles = JobFilesState{};
}

// The job-file subsystem supplies the format; until then nothing is read or
// written and the caller is told so.
Status ReadJobSpecs(const std::string& path, std::int16_t) {
    return notAvailable(path, "read");
}
Status WriteJobSpecs(const std::string& path, std::int16_t) {
    return notAvailable(path, "write");
}

bool DoSave(bool include_job_specs) {
    auto& handler = saveHandler();
    return handler ? handler(include_job_specs) : false;
}

void SetJobSaveHandler(JobSaveHandler handler) {
    saveHandler() = std::move(handler);
}

} // namespace veltrano
