#pragma once
// Reading job-site and project files of every version from 3.1 to 4.4 into a
// JobDocument. The whole file is read before anything in the program
// changes: a file that does not read whole is refused with its name, the
// line and what was expected there, and the caller keeps the job it had.
#include "files/job_document.h"
#include "jobspec/job_spec.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

// What the file holds; kind 1 reads a job site (anything after the view items
// is left unread), kind 2 a project. `fileName` names the file in errors. A
// project's job specification takes what it does not hold from `baseJob`
// and the job's `baseRigging`, which are left as they are.
Result<JobDocument> ParseJobFile(std::string_view bytes, std::int16_t kind,
                                 const std::string& fileName, const JobSpecification& baseJob,
                                 const RiggingState& baseRigging);

// The version item of a file: a number with "." (or ","); a first item
// without one is the line count of the oldest files, version 3.1.
float JobFileVersionOf(const std::string& firstItem);

} // namespace veltrano
