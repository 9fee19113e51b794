/*
 * Keeps one shared state; resetting assigns over it, so references stay valid.
 */
#include "cranedata/wizard_records.h"

namespace veltrano {

static WizardState g_wizard;

WizardState& wizardState() {
    return g_wizard;
}
void ResetWizardState() {
    g_wizard = WizardState{};
}

} // namespace veltrano
