#pragma once
// Loading a job site or a project file. A file is read whole before anything
// changes; one that does not read is refused with a message naming the file,
// the line and what was expected, and the job in memory stays as it was.
#include "cranedata/chart_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/checked_read.h"
#include "scene/scene_state.h"
#include "site/site_objects.h"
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
// `project` is the open project the file is read into (its rigging is what
// a project's job specification takes what it does not hold from, and the
// rigging read goes into it); `settings` the program's values the load
// reads and sets, with the step that commits the file read (its Commit;
// none: nothing is loaded).
bool DoLoad(std::string& fileName, JobParts project, const JobFileSettings& settings);
bool DoLoad(std::string& fileName, bool startNewJob, JobParts project,
            const JobFileSettings& settings);

// Loads `path` as JobFileKind says, without a dialog, into the open
// `project`, committed by `settings.Commit`; a failure is shown.
bool loadit(const std::string& path, SiteRigging rigging, JobParts project,
            const JobFileSettings& settings);

// The file read and checked whole, nothing changed; a project's job
// specification takes what it does not hold from `baseJob` and
// `baseRigging`.
Result<JobDocument> ReadJobFileForLoad(const std::filesystem::path& path, std::int16_t kind,
                                       const JobSpecification& baseJob,
                                       const RiggingState& baseRigging);
// The document's own items into `parts`, and nothing outside them: the
// site's objects and, for a project, the cranes' records, the current crane,
// the job specification, the rigging and the job's printer scale. Each
// crane's hook load comes with its record; a file that keeps no list of
// cranes makes crane 1 of its current-crane items. No file is read: the
// crane data of a record stays as it was until the crane is selected. The
// crane selected before stays selected (record 0 when the list is cut below
// it), so the caller decides how the current crane is made selected.
void CommitJobItems(const JobDocument& doc, JobParts parts);
// The selected crane's hook load after a load: for a project, shown or not
// by its tables; for a project, or a job site read with FromSite, the rigged
// load switched on by the site's rigged-load parts.
void SettleLoadedCrane(const JobDocument& doc, SiteRigging rigging, JobParts parts);
// Once the crane's data is read: a crane on a pedestal (its configuration
// parameter S) gives its base distance to the job as the pedestal height;
// any other crane leaves the job with none. A crane from a file's list of
// cranes keeps its pedestal height apart from its matting distance, and its
// base distance is packed as the file's base item is: the pedestal height
// when not 0, else the matting distance. A crane made from a file's
// current-crane items holds the base item in its matting distance.
void TakeBaseDistanceAsPedestal(Crane& current, JobSpecification& job, bool fromList);

// The crane data of the one crane a file without a list of cranes makes:
// the crane data its configuration gives (the values the file holds are
// kept over what the configuration file gives, but not a type code the data
// folder does not confirm), then its chart from `sources`, turned as
// `orientation` says, and its working boom length. What the reads gave to
// tell comes back in order; nothing is shown.
DataReport ReadFileCraneData(Crane& crane, const CraneFileSources& sources,
                             ChartOrientation orientation);

// What a project file keeps of the program's view rather than of the
// project, taken into `settings` once the file's items are in `parts`: the
// file's version, the plan orders started again, the site's rotation, a
// project's scale, origin, matting and value-adjust steps, and the drawing
// style a large site is drawn in.
void TakeJobViewItems(const JobDocument& doc, const SiteObjectsState& site,
                      const JobFileSettings& settings);
// The old crane of a project whose configuration file is missing from the
// data folder (`current`, the crane the file made current), noted for the
// window that asks for a new one; any other load converts no old project.
void NoteOldCraneOfLoad(const JobDocument& doc, const Crane& current, JobFilesState& files);

} // namespace veltrano
