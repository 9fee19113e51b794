#include "liftview/ui/frmLiftDisplay.h"

#include "platform/dialog_port.h"

namespace veltrano {

bool frmLiftDisplay::ShowAll() {
    MsgBox("The lift view is not available in this version of the program yet.", mb::Information);
    return false;
}

QWidget* frmLiftDisplay::Window() {
    return nullptr;
}

} // namespace veltrano
