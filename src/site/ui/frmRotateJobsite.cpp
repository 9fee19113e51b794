#include "site/ui/frmRotateJobsite.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

void frmRotateJobsite::Show(QWidget*) {
    MsgBox("Rotating the job site is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
