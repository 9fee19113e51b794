/*
 * Backs the windows that edit the site-object list with a few independent services. Only the
 * backup has state behind it: the job-file writer sits in one static slot, which SetJobSiteWriter
 * fills and BackupJobsite calls, so a writer has to be installed before a backup can succeed. The
 * group number, the frame and the rubber band work purely from what they are given.
 */
#include "site/site_list_helpers.h"

#include "platform/folders.h"
#include "settings/preferences_state.h"
#include "site/job_files_state.h"
#include "text/program_texts.h"

#include <cmath>
#include <system_error>

namespace veltrano {

namespace {
// Being local to the function, the slot is built on first use, so a writer can be installed even
// during static initialization.
JobSiteWriter& WriterSlot() {
    static JobSiteWriter writer;
    return writer;
}
} // namespace

// Groups 3, 0, 1 take r through 4, 4, 4. The sum is kept in 32 bits so that 32767 + 1 cannot wrap
// before the cap below.
std::int16_t NextGroupNumber(const SiteObjectsState& site) {
    std::int32_t r = 0;
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        const std::int16_t g = site.at(i).GroupNumber;
        if (g >= r) r = g + 1;
    }
    if (r < 1) r = 1;
    if (r > INT16_MAX) r = INT16_MAX;
    return static_cast<std::int16_t>(r);
}

void DrawFrameRect(DrawingTarget* target, double xp, double yp, double xq, double yq, int width) {
    if (!target || width < 1) return;
    if (!std::isfinite(xp) || !std::isfinite(yp) || !std::isfinite(xq) || !std::isfinite(yq))
        return;
    target->DrawWidth = static_cast<float>(width);
    target->Line(xq, yq, xq, yp, 0);
    target->Line(xq, yp, xp, yp, 0);
    target->Line(xp, yp, xp, yq, 0);
    target->Line(xp, yq, xq, yq, 0);
    target->DrawWidth = 1;
}

void SetJobSiteWriter(JobSiteWriter writer) {
    WriterSlot() = std::move(writer);
}

const JobSiteWriter& jobSiteWriter() {
    return WriterSlot();
}

Status BackupJobsite() {
    // Set before anything can fail, so the site counts as modified even when no backup is written.
    jobFiles().JobSiteModified = true;
    const JobSiteWriter& writer = WriterSlot();
    if (!writer)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::JobSiteBackupNoWriter)};
    std::error_code ec;
    const std::filesystem::path folder = ProgramProjectsFolder();
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return AppError{errnum::PathNotFound, FillText(ProgramText(ProgramTextId::FolderNotMade),
                                                       {folder.string(), ec.message()})};
    return writer(folder / kJobsiteBackupFileName, 1, false);
}

// With top 10, a height of 4 gives upper edge 14; a height of -4 gives upper edge 10 and a shown
// height of 4.
CShapeClass::Placement CShapeClass::show(bool liftViewIsMain) const {
    Placement p;
    if (liftViewIsMain) return p;
    p.visible = true;
    p.left = left;
    p.width = Width;
    if (height >= 0) {
        p.top = top + height;
        p.height = height;
    } else {
        p.top = top;
        p.height = -height;
    }
    return p;
}

CShapeClass::Placement CShapeClass::Hide(bool liftViewIsMain) {
    left = top = Width = height = 0;
    return show(liftViewIsMain);
}

} // namespace veltrano
