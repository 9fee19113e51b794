#pragma once
// The job-site editor's File menu without the window: clearing, loading and
// saving the job site or the project, asking to save what changed, and the
// flags of what was saved.
#include "files/job_files.h"
#include "site/editor/editor_model.h"

namespace veltrano {

// What a file command did, for the window to redraw and enable.
struct FileCommandResult {
    bool changed = false;        // the site in memory changed (redraw)
    bool stay = true;            // Goto Main: false when the editor may be left
    bool liftDisplay = false;    // Goto > Lift Display enabled afterwards
    bool setLiftDisplay = false; // whether liftDisplay is to be applied
    bool projectRead = false;    // a project was read from its file
};

// Each works on the open project's `parts` it saves, clears or loads into,
// with the program's `settings` the file commands read and set.
FileCommandResult EditorClearJobSite(JobParts parts, const JobFileSettings& settings);
FileCommandResult EditorClearProject(JobParts parts, const JobFileSettings& settings);
FileCommandResult EditorLoadJobSite(EditorModel& model, JobParts parts,
                                    const JobFileSettings& settings);
FileCommandResult EditorLoadProject(EditorModel& model, JobParts parts,
                                    const JobFileSettings& settings);
// Save Job Site (project false) and Save Project (with or without the job
// specification); the flags of what was saved are cleared.
bool SaveFromEditor(bool project, bool includeJobSpecs, JobParts parts,
                    const JobFileSettings& settings);
// Goto > Main Menu and the close box without the lift view: asks to save
// when anything changed; Yes saves the project when it changed, else the
// job site. stay is false when the editor may be left.
FileCommandResult LeaveForMainMenu(JobParts parts, const JobFileSettings& settings);

} // namespace veltrano
