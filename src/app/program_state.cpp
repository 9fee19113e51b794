#include "app/program_state.h"

#include "app/app_state.h"
#include "app/main_menu_state.h"
#include "app/print_font.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "print/print_setup.h"
#include "text/chart_header.h"
#include "text/ui_text.h"
#include "update/update_check.h"

namespace veltrano {

void ResetAllProgramState() {
    ResetAppState();
    ResetTextState();
    ResetHeaderTranslationState();
    ResetPrintState();
    ResetCraneDataState();
    ResetViewState();
    ResetCranePose();
    ResetCraneModelState();
    ResetMainMenuState();
    ResetPrintFontState();
    ResetUpdateState();
}

} // namespace veltrano
