#include "charts/ui/frmTestPackage.h"

#include "platform/dialog_port.h"

namespace veltrano {

void frmTestPackage::Start() {
    MsgBox("The crane-data package test is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
