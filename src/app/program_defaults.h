#pragma once
// The first values of the program-wide state, given once per run early in
// the main menu's start-up. The preferences and the user information read
// right after overwrite many of them.
#include "settings/program_values.h"

namespace veltrano {

struct AppState;
struct JobFilesState;
struct LiftProject;
struct PreferencesState;
struct ViewState;

// What the start gives its start values: the open project (its cranes, job
// and rigging), the program's values, the user's preferences, the view, the
// program's run state and the job files' state.
struct ProgramStartState {
    LiftProject& Project;
    ProgramValues& Values;
    PreferencesState& Preferences;
    ViewState& View;
    AppState& Program;
    JobFilesState& Files;
};

// Gives each of those its start value, creates the program-wide registry
// object and reads the few registry values nothing else reads at start,
// writing three defaults back when they are missing.
void global_initialize(const ProgramStartState& start);

} // namespace veltrano
