/*
 * Collects the program's own values into one JobFileSettings for the file commands, and sets the
 * commit that brings a file read into the open project.
 */
#include "project/program_job_files.h"

#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "project/project_load.h"
#include "scene/scene_hooks.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

namespace veltrano {

// MattingThickness is passed by address, so a write through it lands directly in the open project.
JobFileSettings ProgramJobFileSettings() {
    // A job file's crane base height is the open project's cranes'.
    JobFileSettings settings{jobFiles(),           view(),
                             programValues(),      prefs(),
                             craneData(),          sceneServices(),
                             app().ProgramVersion, &liftProject().Cranes.LiftView.MattingThickness};
    settings.Commit = &CommitToOpenProject;
    return settings;
}

} // namespace veltrano
