#include "loads/ui/frmLoadDimens.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

void frmLoadDimens::ShowModal() {
    MsgBox("The load dimensions window is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
