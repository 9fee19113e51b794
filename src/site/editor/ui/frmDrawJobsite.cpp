#include "site/editor/ui/frmDrawJobsite.h"

#include "platform/dialog_port.h"

namespace veltrano {

bool frmDrawJobsite::Show() {
    MsgBox("The job-site editor is not available in this version of the program yet.",
           mb::Information);
    return false;
}

QWidget* frmDrawJobsite::Window() {
    return nullptr;
}

} // namespace veltrano
