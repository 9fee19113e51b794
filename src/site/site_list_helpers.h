#pragma once
// Small services around the site-object list that several windows share:
// the next free group number, the black frame the wedge drawer outlines with,
// the backup job file written before editing, and the placement of the
// editor's rubber-band rectangle.
#include "scene/drawing_target.h"
#include "site/site_objects.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace veltrano {

// One more than the highest group number of the site, and never below 1: 0
// means "no group", so a group made on an empty site still is a group.
std::int16_t NextGroupNumber(const SiteObjectsState& site);

// The rectangle (xp, yp)-(xq, yq) outlined in black, `width` pixels wide;
// the draw width is 1 afterwards. A width below 1 draws nothing and leaves
// the draw width alone.
void DrawFrameRect(DrawingTarget* target, double xp, double yp, double xq, double yq, int width);

// The name of the backup job file in "My Projects".
inline constexpr const char* kJobsiteBackupFileName = "last_jobsite_backup.job";

// Writes the current job site to a file: the job-file writer installs it.
// `fileKind` 1 job site, 2 project; `includeJobSpecs` false ends the file
// with "no comment". The write is atomic.
using JobSiteWriter = std::function<Status(const std::filesystem::path& path, std::int16_t fileKind,
                                           bool includeJobSpecs)>;
void SetJobSiteWriter(JobSiteWriter writer);
const JobSiteWriter& jobSiteWriter();

// Marks the job site modified and writes it to "last_jobsite_backup.job" in
// the program's "My Projects" folder, without a message. The file kind of
// the open job is left as it was. Fails (and tells why) when the folder
// cannot be made or no writer is installed.
Status BackupJobsite();

// Where the editor's rubber band is to stand, in the drawing box's units
// (Y up): `show` computes the rectangle from the four members.
class CShapeClass {
public:
    double left = 0, top = 0, Width = 0, height = 0;
    struct Placement {
        double left = 0, top = 0, width = 0, height = 0; // top: the upper edge
        bool visible = false;
    };
    // The rectangle: with a height of 0 or more its upper edge is at top +
    // height, else at top; the height shown is the absolute value. Nothing
    // shows while the lift view is the main screen.
    Placement show(bool liftViewIsMain) const;
    // All four members 0, the band shrunk to the origin.
    Placement Hide(bool liftViewIsMain);
};

} // namespace veltrano
