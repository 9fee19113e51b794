#pragma once
// What other areas read of the lift-arc window: whether it is shown, its
// "Automatically Set Angles" box, the arc selected in its list, and its
// refresh of the fields. The window itself fills these in.
#include <functional>

namespace veltrano {

struct LiftArcWindowState {
    bool LiftArcWindowShown = false;
    bool AutoSetAngles = false; // the box Check1
    int SelectedArc = -1;       // list position in Combo1 (arc k + 1); -1 none selected
    // frmLiftArc.UpdateDisplay(refill): relabels the list and shows the
    // selected arc's values.
    std::function<void(bool refill)> UpdateDisplay;
};

LiftArcWindowState& liftArcWindow();
void ResetLiftArcWindowState();

} // namespace veltrano
