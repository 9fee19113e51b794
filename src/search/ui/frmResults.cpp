#include "search/ui/frmResults.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmResults::Show() {
    MsgBox("The search results window is not available in this version of the program yet.",
           mb::Information);
    return false;
}

} // namespace veltrano
