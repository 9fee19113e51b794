#include "loads/ui/frmAttachedJib.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

void frmAttachedJib::ShowModal() {
    MsgBox("The attached jib window is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
