#include "print/ui/frmPrintPreview.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmPrintPreview::ShowModal() {
    MsgBox("The print preview is not available in this version of the program yet; nothing was "
           "printed.",
           mb::Information);
    return false;
}

} // namespace veltrano
