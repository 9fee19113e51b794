#pragma once
// The job-specification text format: the job specification and the rigged
// load's description as a run of label and value items, one item a line. A
// String item stands in double quotes, a number in plain decimal notation
// with "." as the decimal point, a Boolean as #TRUE# or #FALSE#. Lengths are
// in feet and weights in pounds whatever units the user works in.
//
// The same section closes job and project files that carry the job
// specification; files of their own end in ".spc".
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct Crane;

inline constexpr FileKind kJobSpecFileKind{"a job specification", 16 * kMegabyte};

// What one section holds once read.
struct JobSpecSection {
    JobSpecification job;
    RiggingState rigging;
    float LoadWeight = 0.0f; // net: for the crane whose values the job shows
};

// The header label, which also names the lift depth.
std::string JobSpecHeaderLabel(float programVersion);

// The section's lines for the job, the net load weight and the rigging given.
std::vector<std::string> JobSpecSectionLines(const JobSpecification& j, float loadWeight,
                                             const RiggingState& r, float programVersion);

// What is wrong with a file the job readers refused, as the user reads it:
// in English the reader's own account ("line 12: the tilt should be a
// number here, not ..."); in another language the line it stopped at.
std::string DamagedFileDetail(const AppError& error);

// Reads a section from lines[pos] on; on success pos is past it. Values the
// section does not hold are taken from `base` and `baseRigging`. A section
// that does not read as one gives an error naming the line and what was
// wrong; nothing is changed then.
Result<JobSpecSection> ParseJobSpecSection(const std::vector<std::string>& lines, std::size_t& pos,
                                           const JobSpecification& base,
                                           const RiggingState& baseRigging);

// A whole ".spc" file into `job` and its `rigging`, its load weight into the
// record of crane `lifting` (the one whose values the job shows). A file that
// cannot be read, does not read as a job specification or whose load weight
// and rigging weights add up beyond what a weight can hold, is refused whole:
// the job, the crane and the rigging stay as they were and the error says
// which file and why.
Status ReadJobSpecFile(const std::filesystem::path& path, JobSpecification& job, Crane& lifting,
                       RiggingState& rigging);
// `job`, the load weight of crane `lifting` and the job's `rigging` written
// to a ".spc" file, replacing it whole (a failure leaves an existing file as
// it was). Its folder is made when missing. The error's description is the
// message to show.
Status WriteJobSpecFile(const std::filesystem::path& path, const JobSpecification& job,
                        const Crane& lifting, const RiggingState& rigging);
// The same, but a file that already holds exactly those bytes is left as it
// is: the default job specification is saved at every start and after each
// change of preferences, mostly unchanged, and each write waits for the disk.
Status WriteJobSpecFileIfChanged(const std::filesystem::path& path, const JobSpecification& job,
                                 const Crane& lifting, const RiggingState& rigging);

} // namespace veltrano
