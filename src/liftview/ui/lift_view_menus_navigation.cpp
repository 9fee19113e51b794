// The lift view's Goto, Edit, Help and View menus: the roads to the other
// main screens (each shows the next screen and then unloads the lift view),
// the editors of the load, the info box and the job site, the help, and the
// windows that show more about the current lift.
#include "app/help_files.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/window_layout.h"
#include "app/user_info.h"
#include "cad/cad_state.h"
#include "cad/ui/frmVD.h"
#include "charts/outrigger_folder.h"
#include "charts/ui/frmCapacity.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/adjust_tool_setup.h"
#include "liftview/lift_view_files.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "loads/ui/frmLoadDimens.h"
#include "platform/dialog_port.h"
#include "print/ui/frmInfoBoxSetup.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "search/search_state.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/web_links.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/site_objects.h"
#include "site/ui/frmMultipleCranes.h"
#include "site/ui/frmRotateJobsite.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

namespace veltrano {

namespace {

constexpr int kHelpWithLiftDisplay = 1928;

// A busy pointer for the length of a road; put back however it ends.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void frmLiftDisplay::onBaseLoadProps() {
    // Each change in the window is a command of its own, the lift drawn again
    // after it; closed, the lift is drawn once more.
    frmLoadDimens::ShowModal(liftProject(), this, [this] { RedrawLiftView(); });
    ProjectCommand command(liftProject());
    RedrawLiftView();
}

void frmLiftDisplay::onHelpContents() {
    BusyPointer busy;
    ShowHelpTopic(kHelpContents);
}

void frmLiftDisplay::onHelpOnLine() {
    BusyPointer busy;
    ShowHelpTopic(kHelpWithLiftDisplay);
}

void frmLiftDisplay::onHelpFAQ() {
    OpenWebFAQ();
}

void frmLiftDisplay::LeaveFor(QWidget* next) {
    if (!next) return;
    next->show();
    forms().CurrentForm = next;
    UnloadLater();
}

void frmLiftDisplay::GotoMainMenu() {
    if (!DisplayIdle()) return;
    BusyPointer busy;
    setEnabled(false);
    QWidget* mm = &MainMenu();
    CenterOverCurrentForm(mm);
    LeaveFor(mm);
}

void frmLiftDisplay::GotoCraneSpec() {
    if (!DisplayIdle()) return;
    BusyPointer busy;
    setEnabled(false);
    // The main menu's road into the library: the index rebuilt, the library
    // read, the main menu hidden and the library current.
    MainMenu().Command3_Click();
    UnloadLater();
}

void frmLiftDisplay::GotoCraneConfig() {
    // The configurations of a crane data folder that has gone cannot be
    // listed: said once, and no empty window opens.
    if (!CraneDataFolderAtHand()) return;
    liftProject().LiftView.ReturnedFromLiftView = 1;
    const CraneDataState& d = craneData();
    const bool listFlag =
        d.CurrentCraneListIndex > 0 &&
        static_cast<std::size_t>(d.CurrentCraneListIndex) < d.CraneList.size() &&
        d.CraneList[static_cast<std::size_t>(d.CurrentCraneListIndex)].UsesChartIndex;
    if (craneChoice().CurrentChartFile.find(".bin") == std::string::npos && listFlag) return;
    if (craneChoice().CurrentCraneFile.empty()) return;
    if (!DisplayIdle()) return;
    if (CraneTraitsOf(craneChoice().CraneTypeCode).Tower) {
        if (frmTowerConfig::Show()) UnloadLater();
        return;
    }
    frmMainMenu& mm = MainMenu();
    if (!mm.craneLibraryWindow_) {
        mm.craneLibraryWindow_ = new frmCraneSpec(&mm);
        mm.craneLibraryWindow_->Load();
    }
    setEnabled(false);
    LeaveFor(new frmCraneConfig(mm.craneLibraryWindow_));
}

void frmLiftDisplay::GotoJobSpec() {
    if (!AskSaveBeforeLeaving(JobPartsOf(liftProject()), ProgramJobFileSettings())) return;
    EmptyJobSite(liftProject().Site, programValues().site);
    if (!DisplayIdle()) return;
    BusyPointer busy;
    setEnabled(false);
    if (frmJobSpec::Exists()) frmJobSpec::Unload();
    LeaveFor(&frmJobSpec::Instance(liftProject()));
}

void frmLiftDisplay::GotoResults() {
    if (!liftProject().Search.SearchResultsAvailable) {
        LDmnuGotoResults->setEnabled(false);
        return;
    }
    if (!AskSaveBeforeLeaving(JobPartsOf(liftProject()), ProgramJobFileSettings())) return;
    pose().CarrierAngle = 180;
    view().JobsiteRotation = 0;
    if (frmResults::Show(liftProject())) UnloadLater();
}

void frmLiftDisplay::EditJobsite() {
    app().CallerForm = "frmLiftDisplay";
    if (!DisplayIdle()) return;
    BusyPointer busy;
    if (!frmDrawJobsite::Show(liftProject(), sceneOrder())) return;
    const bool capacityShown = state_.CapacityWindowShown;
    LeaveFor(frmDrawJobsite::Window());
    // The capacity strip closes with the lift view and comes back with it.
    state_.CapacityWindowShown = capacityShown;
    KeepViewStateForNextView();
}

// ---- View menu

void frmLiftDisplay::onView3D() {
    cadState().CadMode = 3;
    frmVD::DrawLiftScene(liftProject());
}

void frmLiftDisplay::onCurrentCraneSpecs() {
    MsgBox(CurrentCraneSpecsMessage(craneChoice(), selectedCraneData(),
                                    programValues().CurrentCraneDescription,
                                    prefs().MetricUnits == 1),
           mb::OKOnly, UIText(345));
    RedrawLiftView();
}

void frmLiftDisplay::onSetOutriggerDirectory() {
    BrowseOutriggerDirectory();
}

void frmLiftDisplay::onCollision() {
    // The panel stands under the quick buttons, which stay: Check Capacity
    // is what the planner may want next.
    if (!frmCollision::Show(this, liftProject())) return;
    Picture1->setFocus();
}

void frmLiftDisplay::onRotateJobSite() {
    frmRotateJobsite::Show(this);
}

void frmLiftDisplay::onResetJobSite() {
    view().JobsiteRotation = 0;
    RedrawLiftView();
    Picture1->update();
}

void frmLiftDisplay::onViewTextDuringRotation() {
    bool& shown = siteObjects().ShowTextLabels;
    shown = !shown;
    DrawScene();
    LDmnuViewTextDuringRotation->setChecked(shown);
}

void frmLiftDisplay::onMultiCrane() {
    // Opening the bar always marks the current crane.
    scene().HighlightCurrentCrane = true;
    frmMultipleCranes::PrepareToShow(this);
}

void frmLiftDisplay::ViewMenuOpening() {
    LDmnuResetJobSite->setEnabled(view().JobsiteRotation != 0);
    LDmnuOutriggers->setEnabled(true);
    LDmnuViewTextDuringRotation->setChecked(siteObjects().ShowTextLabels);
}

// ---- the next crane of the site

void frmLiftDisplay::NextCrane() {
    if (frmMultipleCranes::IsShown()) {
        frmMultipleCranes::NextCrane();
        return;
    }
    SceneState& s = scene();
    std::int16_t next = static_cast<std::int16_t>(s.CurrentCrane + 1);
    if (next > s.CraneCount || !IsValidCraneIndex(next)) next = 1;
    s.CurrentCrane = next;
    SelectCrane(next);
    // The tool steps the new current crane within its own configuration.
    SetBoomLengthLimits(liftProject().SelectedCrane(), craneData());
    if (state_.CapacityWindowShown || frmCapacity::Current()) {
        // Opened again, the strip reads the new crane's chart.
        frmCapacity::CloseIfShown();
        frmCapacity::Open(this, ViewState(), [this] { RedrawLiftView(); });
    }
    DrawScene();
}

} // namespace veltrano
