#pragma once
// The job-site editor's File menu without the window: clearing, loading and
// saving the job site or the project, asking to save what changed, and the
// flags of what was saved.
#include "site/editor/editor_model.h"

namespace veltrano {

struct RiggingState;

// What a file command did, for the window to redraw and enable.
struct FileCommandResult {
    bool changed = false;        // the site in memory changed (redraw)
    bool stay = true;            // Goto Main: false when the editor may be left
    bool liftDisplay = false;    // Goto > Lift Display enabled afterwards
    bool setLiftDisplay = false; // whether liftDisplay is to be applied
    bool projectRead = false;    // a project was read from its file
};

// Each takes the rigging of the job it saves or loads into.
FileCommandResult EditorClearJobSite(const RiggingState& rigging);
FileCommandResult EditorClearProject(const RiggingState& rigging);
FileCommandResult EditorLoadJobSite(EditorModel& model, RiggingState& rigging);
FileCommandResult EditorLoadProject(EditorModel& model, RiggingState& rigging);
// Save Job Site (project false) and Save Project (with or without the job
// specification); the flags of what was saved are cleared.
bool SaveFromEditor(bool project, bool includeJobSpecs, const RiggingState& rigging);
// Goto > Main Menu and the close box without the lift view: asks to save
// when anything changed; Yes saves the project when it changed, else the
// job site. stay is false when the editor may be left.
FileCommandResult LeaveForMainMenu(const RiggingState& rigging);

} // namespace veltrano
