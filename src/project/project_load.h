#pragma once
// Loading a job site or a project file into a project handed in, not the
// one the program has open.
#include "files/job_document.h"

namespace veltrano {

struct LiftProject;

// The document's items into `project` (CommitJobItems with its parts), its
// current crane made the selected one, with the job taking that crane's
// pedestal height and load weight, and the load settled (SettleLoadedCrane,
// the rigged load by the site's parts). Nothing outside `project` changes:
// no data file is read, so each crane keeps the crane data its record held,
// and the view, the steps and the title block the file holds are not taken.
void CommitJobDocument(const JobDocument& doc, LiftProject& project);

} // namespace veltrano
