#pragma once
// Loading a job site or a project file. A file is read whole before anything
// changes; one that does not read is refused with a message naming the file,
// the line and what was expected, and the job in memory stays as it was.
#include "files/job_document.h"
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <filesystem>
#include <functional>
#include <string>

namespace veltrano {

// The most a job site or a project file may hold; a larger file is refused
// unread.
inline constexpr FileKind kJobSiteFileKind{"a job site", 64 * kMegabyte};
inline constexpr FileKind kProjectFileKind{"a project", 64 * kMegabyte};

// With a name, loads that file; with an empty name, lets the user choose one
// (job sites, or projects when JobFileKind is 2, starting in the project
// folder). true when a file was loaded (fileName then names it); false when
// the user cancelled or the file could not be loaded, which the user is told.
// With startNewJob the program starts a new job just before the file's
// contents are taken, so a cancelled or refused load keeps the old one.
// `jobRigging` is the rigging of the job the file is read into: a project's
// job specification takes what it does not hold from it, and the rigging
// read goes into it.
bool DoLoad(std::string& fileName, RiggingState& jobRigging);
bool DoLoad(std::string& fileName, bool startNewJob, RiggingState& jobRigging);

// Whether a job site read switches the rigged load on and off by the rigged
// load's parts on the site (a project's always does): the site the search
// results hand on keeps the rigging the result was posed with.
enum class SiteRigging { FromSite, AsSet };

// Hands the matting thickness (feet) a project was saved with to the lift
// view, which keeps it; the shell installs it, and without it none is kept.
void SetMattingThicknessReceiver(std::function<void(float)> receiver);

// Loads `path` as JobFileKind says, without a dialog, into the job whose
// rigging is `jobRigging`; a failure is shown.
bool loadit(const std::string& path, SiteRigging rigging, RiggingState& jobRigging);

// The file read and checked whole, nothing changed; a project's job
// specification takes what it does not hold from `baseRigging`.
Result<JobDocument> ReadJobFileForLoad(const std::filesystem::path& path, std::int16_t kind,
                                       const RiggingState& baseRigging);
// Takes a document that read whole into the program: the site, the view
// items and, for a project, the crane, lift, title block, load, rigging,
// cranes on the site and job specification, then the work after a load.
// The rigging read goes into the job's `jobRigging`.
void CommitJobDocument(const JobDocument& doc, SiteRigging rigging, RiggingState& jobRigging);

} // namespace veltrano
