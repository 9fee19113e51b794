#include "liftview/ui/view_panning.h"

#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"

namespace veltrano {

void RedrawActiveView() {
    // The job-site editor and the results preview draw their own canvases
    // when they are built; until then only the lift view has one.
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
