#include "site/ui/frmLiftArc.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmLiftArc::Show(QWidget*) {
    MsgBox("Lift arcs are not available in this version of the program yet.", mb::Information);
    return false;
}

void frmLiftArc::Unload() {}

} // namespace veltrano
