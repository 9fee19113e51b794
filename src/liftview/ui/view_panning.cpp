#include "liftview/ui/view_panning.h"

#include "app/ui/forms.h"
#include "site/editor/ui/frmDrawJobsite.h"

#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"

namespace veltrano {

void RedrawActiveView() {
    // The results window's preview while it shifts its own view.
    if (frmResults* results = frmResults::Loaded(); results && app().CallerForm == "frmResults") {
        results->DrawPreview();
        return;
    }
    // The job-site editor while it is the main window, else the lift view.
    if (frmDrawJobsite* editorWindow = frmDrawJobsite::Instance();
        editorWindow && forms().CurrentForm == editorWindow) {
        editorWindow->ApplyRedraw(EditorRedraw::Full);
        return;
    }
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().DrawScene();
}

void ShiftViewUp(float amount) {
    MoveViewUp(view(), amount);
    RedrawActiveView();
}
void ShiftViewDown(float amount) {
    MoveViewDown(view(), amount);
    RedrawActiveView();
}
void ShiftViewRight(float amount) {
    MoveViewRight(view(), amount);
    RedrawActiveView();
}
void ShiftViewLeft(float amount) {
    MoveViewLeft(view(), amount);
    RedrawActiveView();
}

} // namespace veltrano
