/*
 * Settles unsaved changes first, then deletes objects until only rigged-load parts remain; the
 * file name and the confirmation flag are set only after that loop has finished.
 */
#include "cad/cad_clear_jobsite.h"

#include "files/job_files.h"
#include "liftview/lift_view_options.h"
#include "platform/dialog_port.h"
#include "site/site_objects.h"
#include "text/ui_text.h"

namespace veltrano {

bool CadClearJobsite(JobParts parts, const JobFileSettings& settings) {
    SiteObjectsState& site = parts.Site;
    JobFilesState& files = settings.Files;
    if (files.JobSiteModified) {
        // Button 2 is No, so pressing Enter saves instead of discarding.
        const int answer =
            files.ConfirmJobSiteClear
                ? MsgBox(UIText(331), mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2,
                         UIText(1142))
                : mb::Yes;
        if (answer == mb::Cancel) return false;
        if (answer == mb::No) {
            // A save that was cancelled or failed keeps the site as it is.
            files.JobFileKind = 1;
            if (!DoSave(false, parts, settings)) return false;
            files.JobSiteModified = false;
        }
    }
    // Each pass searches again from 1, so no index is kept across a deletion. With roles load,
    // user, load, the first pass finds 2 and the next finds none.
    for (;;) {
        std::int32_t found = 0;
        for (std::int32_t i = 1; i < site.NextSiteObject; ++i)
            if (site.at(i).Role != kRiggedLoadPart) {
                found = i;
                break;
            }
        if (!found) break;
        if (!DeleteSiteObject(site, found)) return false;
    }
    liftViewOptions().JobSiteFileName = "clear.job";
    files.JobSiteModified = false;
    // Switching the question off therefore lasts for one completed clear.
    files.ConfirmJobSiteClear = 1;
    return true;
}

} // namespace veltrano
