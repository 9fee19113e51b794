#include "files/editor_file_commands.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/editor/editor_menus.h"
#include "text/ui_text.h"

namespace veltrano {

namespace {

constexpr int kSaveQuestion = mb::YesNoCancel + mb::Exclamation + mb::DefaultButton2;

enum class ClearAnswer { Clear, Kept };

// "Clear without saving?" for a modified job: Yes clears; No saves (the
// flags of what was saved cleared) and clears nothing; Cancel keeps all.
ClearAnswer AskClearWithoutSaving(std::int16_t kind, const RiggingState& rigging) {
    JobFilesState& files = jobFiles();
    const int answer = MsgBox(UIText(331), kSaveQuestion);
    if (answer == mb::Yes) return ClearAnswer::Clear;
    if (answer == mb::No) {
        files.JobFileKind = kind;
        if (DoSave(false, rigging)) {
            files.JobSiteModified = false;
            if (kind == 2) files.ProjectModified = false;
        }
    }
    return ClearAnswer::Kept;
}

} // namespace

FileCommandResult EditorClearJobSite(const RiggingState& rigging) {
    FileCommandResult r;
    JobFilesState& files = jobFiles();
    files.JobFileKind = 1;
    if (files.JobSiteModified && AskClearWithoutSaving(1, rigging) == ClearAnswer::Kept) return r;
    NewEmptyJobsite();
    files.JobSiteModified = false;
    r.changed = true;
    return r;
}

namespace {

void ResetProject() {
    CraneData& c = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CraneTypeCode = 0;
    choice.CurrentChartFile.clear();
    choice.CurrentCraneFile.clear();
    FindCurrentCraneIndex();
    c.ChartDisplayName.clear();
    c.WorkingArea.clear();
    // A cleared project is a new job: it prints at the user's preferred scale
    // with the user's default title block.
    scene().PrinterScale = 0;
    scene().TitleBlock.reset();
}

// Reads the job site (kind 1) or project (kind 2) file the user picks.
bool LoadForEditor(std::int16_t kind, RiggingState& rigging) {
    jobFiles().JobFileKind = kind;
    std::string name;
    return DoLoad(name, rigging);
}

// A file read into the editor: nothing of the site before it stays selected,
// highlighted or to be undone.
void ForgetSelectionAndUndo(EditorModel& model) {
    model.ClearSelection();
    editor().SelectedObject = 0;
    editor().HighlightedObject = 0;
    model.EndUndoSteps();
}

} // namespace

FileCommandResult EditorClearProject(const RiggingState& rigging) {
    FileCommandResult r;
    JobFilesState& files = jobFiles();
    if ((files.JobSiteModified || files.ProjectModified) &&
        AskClearWithoutSaving(2, rigging) == ClearAnswer::Kept)
        return r;
    ResetProject();
    NewEmptyJobsite();
    files.JobSiteModified = files.ProjectModified = false;
    r.changed = true;
    r.setLiftDisplay = true;
    r.liftDisplay = false;
    return r;
}

FileCommandResult EditorLoadJobSite(EditorModel& model, RiggingState& rigging) {
    FileCommandResult r;
    const bool loaded = LoadForEditor(1, rigging);
    if (loaded) {
        ForgetSelectionAndUndo(model);
        jobFiles().JobSiteModified = false;
    }
    model.RememberCeilingObject();
    r.changed = true;
    return r;
}

FileCommandResult EditorLoadProject(EditorModel& model, RiggingState& rigging) {
    FileCommandResult r;
    const bool loaded = LoadForEditor(2, rigging);
    model.RememberCeilingObject();
    if (loaded) {
        ForgetSelectionAndUndo(model);
    }
    CraneChoice& choice = craneChoice();
    programValues().site.LastLiftCraneFile = choice.CurrentCraneFile;
    programValues().site.LastLiftChartFile = choice.CurrentChartFile;
    r.setLiftDisplay = !choice.CurrentCraneFile.empty() && !IsNonBinChart();
    r.liftDisplay = r.setLiftDisplay;
    scene().EditorShowsCrane = true;
    if (loaded) jobFiles().JobSiteModified = jobFiles().ProjectModified = false;
    r.projectRead = loaded;
    r.changed = true;
    return r;
}

bool SaveFromEditor(bool project, bool includeJobSpecs, const RiggingState& rigging) {
    JobFilesState& files = jobFiles();
    files.JobFileKind = project ? 2 : 1;
    if (DoSaveFile(includeJobSpecs, rigging) != SaveOutcome::Saved) return false;
    files.JobSiteModified = false;
    if (project) files.ProjectModified = false;
    return true;
}

FileCommandResult LeaveForMainMenu(const RiggingState& rigging) {
    FileCommandResult r;
    JobFilesState& files = jobFiles();
    if (files.JobSiteModified || files.ProjectModified) {
        const int answer = MsgBox(UIText(515), kSaveQuestion);
        if (answer == mb::Cancel) return r;
        if (answer == mb::Yes && !SaveFromEditor(files.ProjectModified, false, rigging)) return r;
    }
    r.stay = false;
    return r;
}

} // namespace veltrano
