/*
 * Tells the user that importing is unavailable and returns false, changing no load.
 */
#include "loads/rigged_load_import.h"

#include "platform/dialog_port.h"

namespace veltrano {

bool ImportRiggedLoad() {
    MsgBox("Importing a rigged load is not available in this version of the program yet.",
           mb::Information);
    return false;
}

} // namespace veltrano
