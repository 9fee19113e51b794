#include "print/ui/frmInfoBoxSetup.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

void frmInfoBoxSetup::ShowModal() {
    MsgBox("The info box setup is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
