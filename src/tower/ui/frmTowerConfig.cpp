#include "tower/ui/frmTowerConfig.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmTowerConfig::Show() {
    MsgBox(
        "The tower crane configuration window is not available in this version of the program yet.",
        mb::Information);
    return false;
}

} // namespace veltrano
