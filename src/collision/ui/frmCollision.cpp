#include "collision/ui/frmCollision.h"

#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

bool frmCollision::Show(QWidget*) {
    MsgBox("Collision detection is not available in this version of the program yet.",
           mb::Information);
    return false;
}

} // namespace veltrano
