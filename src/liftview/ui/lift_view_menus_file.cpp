// The lift view's File menu and its Print submenu: projects and job sites
// loaded, saved and cleared, the CAD and rigged-load exchanges, fit to page,
// printing and the printer settings, and the way out of the program.
#include "app/program_exit.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/printer_dialog.h"
#include "cad/cad_state.h"
#include "cad/ui/frmVD.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "geometry/crane_pose.h"
#include "library/crane_library_session.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/adjust_tool_setup.h"
#include "liftview/lift_view_files.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/canvas_picture.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "loads/rigged/rigged_load_import.h"
#include "platform/dialog_port.h"
#include "print/print_multiplier.h"
#include "print/print_setup.h"
#include "print/ui/app_printer.h"
#include "print/ui/frmInfoBoxSetup.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "project/project_load.h"
#include "scene/drawing_state.h"
#include "scene/load_on_hook.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"
#include "site/ui/frmLiftArc.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <filesystem>

namespace veltrano {

void frmLiftDisplay::onSaveProject() {
    SaveFromLiftView(true, false, JobPartsOf(liftProject()), ProgramJobFileSettings());
    RedrawLiftView();
}

void frmLiftDisplay::onSaveProjectWithJobSpecs() {
    SaveFromLiftView(true, true, JobPartsOf(liftProject()), ProgramJobFileSettings());
    RedrawLiftView();
}

void frmLiftDisplay::onImportCadFile() {
    cadState().CadMode = 2;
    frmVD::ShowForImport(this, liftProject());
}

void frmLiftDisplay::onSaveJobsite() {
    SaveFromLiftView(false, false, JobPartsOf(liftProject()), ProgramJobFileSettings());
    RedrawLiftView();
}

void frmLiftDisplay::onExportCadFile() {
    // The scene goes to the CAD window in elevation whatever the lift view
    // shows; the lift view keeps its own view.
    cadState().CadMode = 1;
    frmVD::DrawLiftScene(liftProject());
}

void frmLiftDisplay::onImportRiggedLoad() {
    ImportRiggedLoad(liftProject().Rigging);
    DrawScene();
}

void frmLiftDisplay::onImportCadLoad() {
    cadState().CadMode = 4;
    frmVD::ShowForImport(this, liftProject());
}

void frmLiftDisplay::onExit() {
    ExitProgram(true);
}

void frmLiftDisplay::onInfoBoxSetup() {
    frmInfoBoxSetup::ShowModal();
    RedrawLiftView();
}

void frmLiftDisplay::onPrintSetup() {
    ShowPrinterDialog();
    RedrawLiftView();
    LDmnuPrintMultiplier->setText(ToQ(PrintMultiplierCaption(printState())));
    RedrawLiftView();
}

void frmLiftDisplay::onFontSetup() {
    (void)ChoosePrintFont(printFontPort());
    RedrawLiftView();
}

void frmLiftDisplay::ClearJobsite() {
    // The command always asks before unsaved work goes: a flag left at 0 by
    // loading an old project holds only for the clear that comes with it.
    liftView().ConfirmJobSiteClear = 1;
    if (veltrano::ClearJobsite(JobPartsOf(liftProject()), ProgramJobFileSettings()) !=
        ClearOutcome::Cleared)
        return;
    RedrawLiftView();
}

void frmLiftDisplay::ClearProject() {
    if (veltrano::ClearProject(JobPartsOf(liftProject()), ProgramJobFileSettings()) !=
        ClearOutcome::Cleared)
        return;
    CraneDescription.clear();
    SetPlainCaption(CraneDesc, std::string());
    // No redraw: the lift view goes on to the main menu at once, and a scene
    // update would read the crane file (which is kept) back into the crane.
    GotoMainMenu();
}

void frmLiftDisplay::LoadJobsite() {
    JobFilesState& files = jobFiles();
    files.JobFileKind = 1;
    std::string name;
    if (DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings())) {
        files.JobSiteModified = false;
        searchState().SearchResultsAvailable = false;
    }
    SetViewModeCheckBox();
    RedrawLiftView();
}

void frmLiftDisplay::LoadProject() {
    frmLiftArc::Unload();
    JobFilesState& files = jobFiles();
    files.JobFileKind = 2;
    std::string name;
    if (DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings())) {
        // The chart viewer and the lift view go on from a project just read;
        // the tool steps its current crane within that crane's configuration.
        SetBoomLengthLimits(liftProject().SelectedCrane(), craneData());
        app().CallerForm = "frmJobLoadSave";
        files.JobSiteModified = false;
        files.ProjectModified = false;
        searchState().SearchResultsAvailable = false;
        Crane& crane = SelectedCraneRecord();
        KeepReadSetDownHeading(crane.Load, crane);
        const bool attached = crane.Load.LoadAttached == 1;
        SSCommand1[12]->setVisible(attached);
        SSCommand1[13]->setVisible(!attached);
    }
    SetViewModeCheckBox();
    if (files.JobFileVersion > 3.1f) {
        RedrawLiftView();
    } else if (craneChoice().CurrentCraneFile.empty()) {
        liftView().ConfirmJobSiteClear = 0;
        craneChoice().CraneTypeCode = 0;
        files.JobSiteModified = false;
        files.ProjectModified = false;
        RedrawLiftView();
    }
    CraneDescription = selectedCraneData().ChartDisplayName;
    SetPlainCaption(CraneDesc, CraneDescription);
    LDmnuViewTextDuringRotation->setChecked(siteObjects().ShowTextLabels);
    if (craneRoad().ConvertingOldProject) {
        // The crane of an old project is chosen again in the crane library.
        frmMainMenu& mm = MainMenu();
        mm.Command3_Click();
        UnloadLater();
    }
}

void frmLiftDisplay::FitToPage() {
    app().CallerForm = "frmLiftDisplay";
    FitDrawingToPage();
}

void frmLiftDisplay::FitDrawingToPage() {
    // The fit is worked out on a page of the canvas's size; the canvas is
    // then drawn once more in full, grid and print-area frame included.
    QImage page(Picture1->size().isEmpty() ? QSize(800, 654) : Picture1->size(),
                QImage::Format_RGB32);
    SetCanvasWidth(liftView(), drawing(), page.width());
    {
        QPainterTarget target(page);
        LiftProject& open = liftProject();
        SceneServices& sv = sceneServices();
        if (sv.SetMousePointer) sv.SetMousePointer(11);
        veltrano::FitToPage(target, FitDiagnosticsWanted(),
                            {open.Cranes, open.Site, view(), prefs(), open.Job.LoadHeight,
                             [] { return PlacePageAsPrinted(); }});
        if (sv.SetMousePointer) sv.SetMousePointer(0);
    }
    LDmnuPrintArea->setChecked(prefs().ShowPrintArea);
    DrawScene();
}

void frmLiftDisplay::PrintMenuOpening() {
    const std::string& os = app().OperatingSystem;
    if (os == "Windows 2000" || os == "Windows XP") LDmnuPrintScreen->setEnabled(false);
}

void frmLiftDisplay::PrintEntireDrawing() {
    // A PDF can always be printed: no printer message before the user prints.
    // The entire drawing ends a zoom box pick.
    Picture1->EndZoomBoxPick();
    (void)frmPrintPreview::ShowModal(this, [this] { RedrawLiftView(); });
}

void frmLiftDisplay::PrintScreen() {
    // The screen dump: the canvas as it is shown, measuring marks included,
    // saved as a picture the user can print or attach.
    SaveCanvasPicture(*Picture1, "lift_view.png");
    Picture1->setFocus();
}

} // namespace veltrano
