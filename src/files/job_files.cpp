#include "files/job_files.h"

#include "files/job_spec_file.h"

namespace veltrano {

// A section inside an open job or project file is read and written by the
// job-file reader and writer with ParseJobSpecSection and JobSpecSectionLines.
Status ReadJobSpecs(const std::string& path, std::int16_t fileNumber, JobSpecification& job,
                    Crane& lifting, RiggingState& rigging) {
    if (fileNumber != -1)
        return AppError{errnum::BadFileMode,
                        "The job specification section of an open file is read by its file's "
                        "own reader."};
    return ReadJobSpecFile(path, job, lifting, rigging);
}

Status WriteJobSpecs(const std::string& path, std::int16_t fileNumber, const JobSpecification& job,
                     const Crane& lifting, const RiggingState& rigging) {
    if (fileNumber != -1)
        return AppError{errnum::BadFileMode,
                        "The job specification section of an open file is written by its file's "
                        "own writer."};
    return WriteJobSpecFile(path, job, lifting, rigging);
}

} // namespace veltrano
