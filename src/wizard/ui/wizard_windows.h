#pragma once
// The window the lift wizard or the optimal-crane finder shows now, and the
// placement of the next one at its place. The wizard's steps install their
// opener here; until they do, a move to a step goes back to the job
// specification.
#include "wizard/lift_wizard.h"

#include <functional>

class QWidget;

namespace veltrano {

// The current wizard or finder window; null once it has closed.
QWidget* CurrentWizardWindow();
// Makes the window current (CurrentWizardForm names it from then on).
void SetCurrentWizardWindow(WizardWindow id, QWidget* window);

// Moves the window to the left and top of the current wizard window; centred
// over the current main window when there is none (or it has closed), or when
// `centreAfterResults` and the current one is the results window.
void PlaceAtCurrentWizardWindow(QWidget* window, bool centreAfterResults);

// Opens a wizard step (by the navigation of the step graph); false when the
// steps are not there.
using WizardStepOpener = std::function<bool(WizardWindow step, QWidget* owner)>;
void SetWizardStepOpener(WizardStepOpener opener);
bool OpenWizardStep(WizardWindow step, QWidget* owner);

} // namespace veltrano
