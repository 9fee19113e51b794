#include "app/program_state.h"

#include "app/app_state.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "print/print_setup.h"
#include "text/chart_header.h"
#include "text/ui_text.h"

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
}

} // namespace veltrano
