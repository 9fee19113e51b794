#include "site/ui/frmMultipleCranes.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmMultipleCranes::PrepareToShow(QWidget*) {
    MsgBox("Several cranes on one site are not available in this version of the program yet.",
           mb::Information);
    return false;
}

void frmMultipleCranes::NextCrane() {}

} // namespace veltrano
