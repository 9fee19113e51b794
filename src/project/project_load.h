#pragma once
// Loading a job site or a project file into a project: any project handed
// in, and the one the program has open.
#include "cranedata/chart_orientation.h"
#include "cranedata/data_messages.h"
#include "files/job_document.h"
#include "files/job_files.h"

namespace veltrano {

struct CraneDataState;
struct LiftProject;

// What a load does with the file's crane beyond its items.
struct JobLoadChoices {
    // Whether the site's rigged-load parts switch the rigged load (a job
    // site's read; a project's always do).
    SiteRigging Rigging = SiteRigging::FromSite;
    // How the chart of the one crane a file without a list of cranes makes
    // is turned (only the open project's selected crane is turned).
    ChartOrientation FileCraneChart = ChartOrientation::Keep;
};

// The document's items into `project` (CommitJobItems with its parts), its
// current crane made the selected one, with the job taking that crane's
// pedestal height and load weight; for a project file each crane's files
// (its configuration, chart and companions) read from `folder` into its
// own record as selecting it reads them (ReadCraneFilesInto; the one crane
// of a file without a list of cranes as ReadFileCraneData reads it), the
// load settled (SettleLoadedCrane) and the job's pedestal taken from the
// current crane's base (TakeBaseDistanceAsPedestal).
// Nothing outside `project` changes: no crane is posed, and the view, the
// steps and the title block the file holds are not taken.
// What the crane files gave to tell comes back in order; nothing is shown.
DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project,
                             const CraneDataState& folder, JobLoadChoices choices = {});

// The open project's load (ProgramJobFileSettings' Commit): the document
// committed into `parts` as CommitJobDocument commits it, the chart of a
// file's one crane turned to its working area, what the reads gave to tell
// shown; then the view items (TakeJobViewItems), the current crane's
// colours and state travelling between it and the program's values, the
// crane posed, and a missing crane file noted (NoteOldCraneOfLoad).
void CommitToOpenProject(const JobDocument& doc, SiteRigging rigging, JobParts parts,
                         const JobFileSettings& settings);

// The parts of `project` a job file is written from or read into.
JobParts JobPartsOf(LiftProject& project);

} // namespace veltrano
