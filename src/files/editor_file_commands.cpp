#include "files/editor_file_commands.h"

#include "cranedata/chart_loader.h"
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
ClearAnswer AskClearWithoutSaving(std::int16_t kind, JobParts parts,
                                  const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    const int answer = MsgBox(UIText(331), kSaveQuestion);
    if (answer == mb::Yes) return ClearAnswer::Clear;
    if (answer == mb::No) {
        files.JobFileKind = kind;
        if (DoSave(false, parts, settings)) {
            files.JobSiteModified = false;
            if (kind == 2) files.ProjectModified = false;
        }
    }
    return ClearAnswer::Kept;
}

} // namespace

FileCommandResult EditorClearJobSite(JobParts parts, const JobFileSettings& settings) {
    FileCommandResult r;
    JobFilesState& files = settings.Files;
    files.JobFileKind = 1;
    if (files.JobSiteModified && AskClearWithoutSaving(1, parts, settings) == ClearAnswer::Kept)
        return r;
    NewEmptyJobsite();
    files.JobSiteModified = false;
    r.changed = true;
    return r;
}

namespace {

// The selected crane's choice and data cleared (the data folder's current
// crane with them), and the job's own printer scale and title block.
void ResetProject(CraneChoice& choice, CraneData& c, SceneState& cranes, CraneDataState& folder) {
    choice.CraneTypeCode = 0;
    choice.CurrentChartFile.clear();
    choice.CurrentCraneFile.clear();
    FindCraneListIndex(folder, choice.CurrentCraneFile);
    c.ChartDisplayName.clear();
    c.WorkingArea.clear();
    // A cleared project is a new job: it prints at the user's preferred scale
    // with the user's default title block.
    cranes.PrinterScale = 0;
    cranes.TitleBlock.reset();
}

// Reads the job site (kind 1) or project (kind 2) file the user picks.
bool LoadForEditor(std::int16_t kind, JobParts parts, const JobFileSettings& settings) {
    settings.Files.JobFileKind = kind;
    std::string name;
    return DoLoad(name, parts, settings);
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

FileCommandResult EditorClearProject(JobParts parts, const JobFileSettings& settings) {
    FileCommandResult r;
    JobFilesState& files = settings.Files;
    if ((files.JobSiteModified || files.ProjectModified) &&
        AskClearWithoutSaving(2, parts, settings) == ClearAnswer::Kept)
        return r;
    Crane& selected = SelectedRecordOf(parts.Cranes);
    ResetProject(selected, selected.Data, parts.Cranes, settings.Folder);
    NewEmptyJobsite();
    files.JobSiteModified = files.ProjectModified = false;
    r.changed = true;
    r.setLiftDisplay = true;
    r.liftDisplay = false;
    return r;
}

FileCommandResult EditorLoadJobSite(EditorModel& model, JobParts parts,
                                    const JobFileSettings& settings) {
    FileCommandResult r;
    JobFilesState& files = settings.Files;
    const bool loaded = LoadForEditor(1, parts, settings);
    if (loaded) {
        ForgetSelectionAndUndo(model);
        files.JobSiteModified = false;
    }
    model.RememberCeilingObject();
    r.changed = true;
    return r;
}

FileCommandResult EditorLoadProject(EditorModel& model, JobParts parts,
                                    const JobFileSettings& settings) {
    FileCommandResult r;
    JobFilesState& files = settings.Files;
    const bool loaded = LoadForEditor(2, parts, settings);
    model.RememberCeilingObject();
    if (loaded) {
        ForgetSelectionAndUndo(model);
    }
    // The crane selected once the file is in: the project's current crane.
    const CraneChoice& choice = SelectedRecordOf(parts.Cranes);
    auto& site = settings.Values.site;
    site.LastLiftCraneFile = choice.CurrentCraneFile;
    site.LastLiftChartFile = choice.CurrentChartFile;
    r.setLiftDisplay = !choice.CurrentCraneFile.empty() && !IsNonBinChart(choice);
    r.liftDisplay = r.setLiftDisplay;
    parts.Cranes.EditorShowsCrane = true;
    if (loaded) files.JobSiteModified = files.ProjectModified = false;
    r.projectRead = loaded;
    r.changed = true;
    return r;
}

bool SaveFromEditor(bool project, bool includeJobSpecs, JobParts parts,
                    const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    files.JobFileKind = project ? 2 : 1;
    if (DoSaveFile(includeJobSpecs, parts, settings) != SaveOutcome::Saved) return false;
    files.JobSiteModified = false;
    if (project) files.ProjectModified = false;
    return true;
}

FileCommandResult LeaveForMainMenu(JobParts parts, const JobFileSettings& settings) {
    FileCommandResult r;
    JobFilesState& files = settings.Files;
    if (files.JobSiteModified || files.ProjectModified) {
        const int answer = MsgBox(UIText(515), kSaveQuestion);
        if (answer == mb::Cancel) return r;
        if (answer == mb::Yes && !SaveFromEditor(files.ProjectModified, false, parts, settings))
            return r;
    }
    r.stay = false;
    return r;
}

} // namespace veltrano
