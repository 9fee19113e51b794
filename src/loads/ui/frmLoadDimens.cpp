#include "loads/ui/frmLoadDimens.h"

#include "loads/ui/frmRigging.h"
#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

void frmLoadDimens::ShowModal(QWidget* parent, std::function<void()> afterChange) {
    // Until the load's own window is part of the program, its rigging
    // weights can still be entered.
    const int answer = MsgBox("The load dimensions window is not available in this version of "
                              "the program yet. Edit the rigging weights instead?",
                              mb::YesNo | mb::Question);
    if (answer != mb::Yes) return;
    frmRigging::ShowModal(parent, std::move(afterChange));
}

} // namespace veltrano
