#include "app/program_exit.h"

#include "app/unattended_dialogs.h"

#include "app/preferences.h"
#include "app/startup.h"
#include "files/job_files.h"
#include "platform/dialog_port.h"
#include "platform/settings_store.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

namespace veltrano {

namespace {
struct ExitState {
    ProcessEnder ender;
    std::function<bool()> mainMenuVisible;
    bool ended = false;
    int exitCode = 0;
};
ExitState& state() {
    static ExitState s;
    return s;
}
} // namespace

void SetProcessEnder(ProcessEnder ender) {
    state().ender = std::move(ender);
}

void EndProcessNow(int exitCode) {
    // The first end holds: a later one (a window that ends while it is
    // being taken down) changes nothing.
    if (state().ended) return;
    state().ended = true;
    // An unattended print run ends with what it did, never a plain success.
    if (app().UnattendedRun) exitCode = UnattendedFinalStatus();
    state().exitCode = exitCode;
    if (state().ender) state().ender(exitCode);
}

bool ProgramEnded() {
    return state().ended;
}

int ProgramExitCode() {
    return state().exitCode;
}

void SetMainMenuVisibleQuery(std::function<bool()> query) {
    state().mainMenuVisible = std::move(query);
}
bool MainMenuVisible() {
    return state().mainMenuVisible ? state().mainMenuVisible() : false;
}

void ResetProgramExitState() {
    // The ender installed by a test stays until the test replaces it.
    state().ended = false;
    state().exitCode = 0;
    state().mainMenuVisible = nullptr;
}

ExitOutcome ExitProgram(bool allowCancel) {
    // Once the program has ended nothing more is asked or saved.
    if (ProgramEnded()) return ExitOutcome::Ended;
    SaveDimensions();
    SaveQuickButtonSetting(prefs());
    auto& files = jobFiles();
    while (files.JobSiteModified || files.ProjectModified) {
        const bool onlySite = files.JobSiteModified && !files.ProjectModified;
        const int style =
            (allowCancel ? mb::YesNoCancel : mb::YesNo) | mb::Exclamation | mb::DefaultButton2;
        const int answer = MsgBox(UIText(onlySite ? 515 : 550), style);
        if (answer == mb::Cancel && allowCancel) {
            save_defaults();
            return ExitOutcome::Cancelled;
        }
        if (answer != mb::Yes) break; // No: the changes are dropped by choice
        files.JobFileKind = files.ProjectModified ? 2 : 1;
        if (DoSave(false, JobPartsOf(liftProject()), ProgramJobFileSettings())) break;
        // Not saved (cancelled or failed): ask again rather than lose the work.
    }
    save_defaults();
    SaveSettingsNow();
    EndProcessNow(0);
    return ExitOutcome::Ended;
}

} // namespace veltrano
