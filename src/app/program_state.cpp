/*
 * One function calls the resets of the program's areas in a fixed sequence and keeps no state of
 * its own. What a reset covers is decided in the area that owns the state. The sequence is plain
 * clearing except for one step, which installs the core scene services again once the scene
 * services were reset.
 */
#include "app/program_state.h"

#include "app/core_scene_services.h"
#include "app/program_exit.h"
#include "app/unattended_dialogs.h"
#include "cad/cad_state.h"
#include "charts/capacity_check.h"
#include "charts/outrigger_loads.h"
#include "collision/collision_check.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "library/crane_groups.h"
#include "library/crane_library_build.h"
#include "library/crane_library_model.h"
#include "library/crane_library_session.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_options.h"
#include "loads/rigged/rigged_load_placement.h"
#include "print/print_setup.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/scene_guard.h"
#include "scene/scene_hooks.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"
#include "site/editor/editor_state.h"
#include "site/scene_order.h"
#include "text/chart_header.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "wizard/lift_wizard.h"

namespace veltrano {

// An area that gains program-wide state needs its reset called here, or a value set by one test
// reaches the next.
void ResetAllProgramState() {
    ResetAppState();
    ResetTextState();
    ResetHeaderTranslationState();
    ResetPrintState();
    ResetCraneDataState();
    ResetViewState();
    ResetLiftViewOptionsState();
    ResetCadState();
    ResetLiftViewServices();
    ResetPrintFontState();
    ResetPreferencesState();
    ResetProgramValues();
    // The process ender stays installed; only the ended flag, the exit code and the main menu
    // query go. With the flag still set, ExitProgram would return Ended at once and save nothing.
    ResetProgramExitState();
    ResetJobFilesState();
    ResetJobSpecState();
    ResetRiggedLoadPlacement();
    ResetCraneLibraryState();
    // The open project: its site, its cranes (each with its pose, model state
    // and load), its job and the job's rigging.
    ResetLiftProject();
    ResetSceneGuardState();
    ResetSceneServices();
    // Comes after ResetSceneServices so that the core services are in place afterwards, as
    // InitializeProgram leaves them.
    InstallCoreSceneServices();
    ResetEditorState();
    ResetSceneOrderState();
    ResetNumberLocale();
    ResetCapacityStripWindow();
    ResetCapacityStrip();
    ResetOutriggerTableCache();
    ResetWarningSounds();
    ResetDrawingState();
    ResetPrintAreaState();
    ResetLiftWizardState();
    ResetCraneLibraryModelState();
    ResetCraneSpecState();
    ClearCraneTypeCache();
}

} // namespace veltrano
