#include "liftview/ui/view_panning.h"

#include "app/ui/forms.h"
#include "site/editor/ui/frmDrawJobsite.h"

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
    MoveViewUp(amount);
    RedrawActiveView();
}
void ShiftViewDown(float amount) {
    MoveViewDown(amount);
    RedrawActiveView();
}
void ShiftViewRight(float amount) {
    MoveViewRight(amount);
    RedrawActiveView();
}
void ShiftViewLeft(float amount) {
    MoveViewLeft(amount);
    RedrawActiveView();
}

} // namespace veltrano
