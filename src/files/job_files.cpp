#include "files/job_files.h"

#include "files/job_spec_file.h"
#include "jobspec/job_crane_values.h"

namespace veltrano {

// A section inside an open job or project file is read and written by the
// job-file reader and writer with ParseJobSpecSection and JobSpecSectionLines.
Status ReadJobSpecs(const std::string& path, std::int16_t fileNumber, JobSpecification& job,
                    RiggingState& rigging) {
    if (fileNumber != -1)
        return AppError{errnum::BadFileMode,
                        "The job specification section of an open file is read by its file's "
                        "own reader."};
    return ReadJobSpecFile(path, job, rigging);
}
Status ReadJobSpecFileFor(const std::filesystem::path& path, JobSpecification& job, Crane& lifting,
                          RiggingState& rigging) {
    if (Status s = ReadJobSpecFile(path, job, rigging); !s) return s;
    KeepJobLoadWeightWith(job, lifting);
    return {};
}

Status WriteJobSpecs(const std::string& path, std::int16_t fileNumber, const JobSpecification& job,
                     const RiggingState& rigging) {
    if (fileNumber != -1)
        return AppError{errnum::BadFileMode,
                        "The job specification section of an open file is written by its file's "
                        "own writer."};
    return WriteJobSpecFile(path, job, rigging);
}

} // namespace veltrano
