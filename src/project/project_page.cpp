#include "project/project_page.h"

#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "project/lift_context.h"
#include "project/project_report.h"
#include "project/project_scene.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <optional>

namespace veltrano {

PageSettings ProgramPageSettings() {
    PageSettings s;
    s.Preferences = &prefs();
    s.View = &view();
    s.Drawing = &drawing();
    const ProgramValues& values = programValues();
    s.CollisionCheckOn = values.collision.CollisionCheckOn;
    s.GroundColorR = values.load.GroundColorR;
    s.GroundColorG = values.load.GroundColorG;
    s.GroundColorB = values.load.GroundColorB;
    s.OutriggerLoadsInPlan = sceneWindowFlags().OutriggerLoadsInPlan;
    return s;
}

void DrawProjectPage(LiftProject& project, DrawingTarget& target, PageDrawing page) {
    if (!page.Settings.View) page.Settings = ProgramPageSettings();
    // What the page takes of the open project, it takes of this one. The
    // ratings of the title blocks write the chart's values into a copy of
    // the program's data folder.
    std::optional<PageTitleBlocks> blocks;
    if (!page.Source && page.Rigging)
        page.Source =
            &blocks.emplace(project, ProgramLiftSettings(), target.printedPage.PageScaleFeetPerInch)
                 .Source();
    page.Site = &project.Site;
    if (page.Rigging) page.Rigging = &project.Rigging;
    if (page.ClearanceLines) page.ClearanceLines = &project.Clearances.State.ClearanceLines;
    const double keep = BeginPrintedPage(target, page);
    DrawLiftScene(project, &target, true, 0);
    // The pad loads shown are this project's, of the crane it has selected.
    page.PadLoadCrane = &project.SelectedCrane();
    EndPrintedPage(target, page, keep);
}

void DrawPrintedPage(DrawingTarget& target, const PageDrawing& page) {
    DrawProjectPage(liftProject(), target, page);
}

} // namespace veltrano
