#include "project/project_page.h"

#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "project/lift_context.h"
#include "project/project_report.h"
#include "project/project_scene.h"
#include "settings/preferences_state.h"

#include <optional>

namespace veltrano {

void DrawProjectPage(LiftProject& project, DrawingTarget& target, PageDrawing page) {
    // The ratings of the title blocks write the chart's values into the
    // folder they are handed: a copy of the program's.
    LiftSettings lift = ProgramLiftSettings();
    CraneDataState folder = *lift.Folder;
    lift.Folder = &folder;
    // What the page takes of the open project, it takes of this one.
    std::optional<ProjectTitleBlockSource> blocks;
    if (!page.Source && page.Rigging) {
        const ReportSettings report{.Preferences = lift.Preferences,
                                    .ViewMode = lift.View->ViewMode,
                                    .PageScaleFeetPerInch =
                                        target.printedPage.PageScaleFeetPerInch};
        page.Source = &blocks.emplace(project, lift, report);
    }
    page.Site = &project.Site;
    if (page.Rigging) page.Rigging = &project.Rigging;
    if (page.ClearanceLines) page.ClearanceLines = &project.Clearances.State.ClearanceLines;
    const double keep = BeginPrintedPage(target, page);
    DrawLiftScene(project, &target, true, 0);
    EndPrintedPage(target, page, keep);
}

} // namespace veltrano
