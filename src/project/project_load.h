#pragma once
// Loading a job site or a project file into a project handed in, not the
// one the program has open.
#include "cranedata/data_messages.h"
#include "files/job_document.h"
#include "files/job_files.h"

namespace veltrano {

struct CraneDataState;
struct LiftProject;

// The document's items into `project` (CommitJobItems with its parts), its
// current crane made the selected one, with the job taking that crane's
// pedestal height and load weight; for a project file each crane's files
// (its configuration, chart and companions) read from `folder` into its
// own record as selecting it reads them (ReadCraneFilesInto), the load
// settled (SettleLoadedCrane, the rigged load by the site's parts) and the
// job's pedestal taken from the current crane's base (TakeBaseDistanceAsPedestal).
// Nothing outside `project` changes: no crane of the open project is
// selected, read into or posed, the chart is not turned to its working area,
// and the view, the steps and the title block the file holds are not taken.
// What the crane files gave to tell comes back in order; nothing is shown.
DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project,
                             const CraneDataState& folder);
// The same with the program's data folder (craneData()).
DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project);

// The parts of `project` a job file is written from or read into.
JobParts JobPartsOf(LiftProject& project);

} // namespace veltrano
