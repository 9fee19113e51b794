#pragma once
// What the lift view's File and Goto items do to the job site and the
// project around the file dialogs: the questions before a destructive step,
// the save the user asks for, and the emptying of the site. The window
// redraws and navigates; everything else is here.
#include "files/job_files.h"

namespace veltrano {

struct JobSiteValues;

// Each command below works on the open project's `parts` with the program's
// `settings` the file commands read and set; each save writes the project
// with its rigging.

// The site's objects and the plan's order lists emptied to their single
// spare record.
void EmptyJobSite(SiteObjectsState& list, JobSiteValues& site);

enum class ClearOutcome { Cleared, Saved, Cancelled };

// Clear Job Site: a changed site is asked about first (unless the project
// clear already asked); No saves it instead of clearing, Cancel changes
// nothing. Cleared: the site is empty and named "clear.job".
ClearOutcome ClearJobsite(JobParts parts, const JobFileSettings& settings);

// Clear Project: asks once when anything changed; Yes clears the job site
// without a second question and forgets the crane type, the chart and crane
// texts (the crane file is kept). Cleared means the lift view goes on to the
// main menu; Saved and Cancelled keep it.
ClearOutcome ClearProject(JobParts parts, const JobFileSettings& settings);

// The question before leaving for the job specification or the search
// results while the work is changed: Yes saves the project (saved or the
// dialog cancelled, the road goes on; a failed save stops it), No goes on,
// Cancel stops. False: stop.
bool AskSaveBeforeLeaving(JobParts parts, const JobFileSettings& settings);

// Save Job Site, Save Project, Save Project with Job Specification: the save
// and the change flags it clears. True when written.
bool SaveFromLiftView(bool project, bool includeJobSpecs, JobParts parts,
                      const JobFileSettings& settings);

} // namespace veltrano
