/*
 * Stands between the user and the loss of unsaved work: a command looks at the modified flags, may
 * put a question, and then saves, clears or stops. JobFileKind is set just before each save, 1 for
 * the job site and 2 for the project. ClearProject empties the site through ClearJobsite, and
 * ConfirmJobSiteClear tells that function whether to ask.
 */
#include "liftview/lift_view_files.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "liftview/lift_view_options.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "text/ui_text.h"

namespace veltrano {

namespace {
constexpr int kSaveQuestion = mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2;
}

void EmptyJobSite(SiteObjectsState& list, JobSiteValues& site) {
    ClearSiteObjects(list);
    // Both order lists keep two zero entries, so index 1 stays valid after the clear.
    site.PlanObjectOrder.assign(2, 0);
    site.PlanHitOrder.assign(2, 0);
}

ClearOutcome ClearJobsite(JobParts parts, const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    if (files.JobSiteModified) {
        // With ConfirmJobSiteClear at 0 the answer counts as Yes, so a modified site is emptied
        // without a box.
        const int answer = files.ConfirmJobSiteClear ? MsgBox(UIText(331), kSaveQuestion) : mb::Yes;
        if (answer == mb::Cancel) return ClearOutcome::Cancelled;
        if (answer == mb::No) {
            files.JobFileKind = 1;
            // The flag drops only after a written save, so a site still unsaved is asked about
            // again at the next clear.
            if (DoSave(false, parts, settings)) files.JobSiteModified = false;
            files.ConfirmJobSiteClear = 1;
            return ClearOutcome::Saved;
        }
    }
    EmptyJobSite(parts.Site, settings.Values.site);
    liftViewOptions().JobSiteFileName = "clear.job";
    files.JobSiteModified = false;
    files.ConfirmJobSiteClear = 1;
    return ClearOutcome::Cleared;
}

ClearOutcome ClearProject(JobParts parts, const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    if (files.JobSiteModified || files.ProjectModified) {
        const int answer = MsgBox(UIText(331), kSaveQuestion);
        if (answer == mb::Cancel) return ClearOutcome::Cancelled;
        if (answer == mb::No) {
            files.JobFileKind = 2;
            if (DoSave(false, parts, settings)) {
                files.JobSiteModified = false;
                files.ProjectModified = false;
            }
            return ClearOutcome::Saved;
        }
    }
    // The user has answered for the whole project by now; ClearJobsite skips its own question and
    // sets this back to 1.
    files.ConfirmJobSiteClear = 0;
    Crane& selected = SelectedRecordOf(parts.Cranes);
    CraneData& d = selected.Data;
    CraneChoice& choice = selected;
    choice.CraneTypeCode = 0;
    // The outcome needs no check: with no question put, it can only be Cleared.
    ClearJobsite(parts, settings);
    files.JobSiteModified = false;
    files.ProjectModified = false;
    d.ChartDisplayName.clear();
    d.WorkingArea.clear();
    choice.CurrentChartFile.clear();
    settings.Values.CurrentCraneDescription.clear();
    // A cleared project is a new job: it prints at the user's preferred scale
    // with the user's default title block.
    SceneState& cranes = parts.Cranes;
    cranes.PrinterScale = 0;
    cranes.TitleBlock.reset();
    return ClearOutcome::Cleared;
}

bool AskSaveBeforeLeaving(JobParts parts, const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    if (!files.JobSiteModified && !files.ProjectModified) return true;
    const int answer = MsgBox(UIText(367), kSaveQuestion);
    if (answer == mb::Cancel) return false;
    if (answer == mb::Yes) {
        // DoSaveFile tells a failed save from other outcomes, which the plain true or false of
        // DoSave cannot.
        files.JobFileKind = 2;
        // A save that failed has told the user why; going on could replace
        // the unsaved site.
        if (DoSaveFile(false, parts, settings) == SaveOutcome::Failed) return false;
    }
    return true;
}

bool SaveFromLiftView(bool project, bool includeJobSpecs, JobParts parts,
                      const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    files.JobFileKind = project ? 2 : 1;
    if (!DoSave(includeJobSpecs, parts, settings)) return false;
    files.JobSiteModified = false;
    // Saving only the job site leaves the project's own changes marked as unsaved.
    if (project) files.ProjectModified = false;
    return true;
}

} // namespace veltrano
