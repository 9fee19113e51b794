#include "update/update_check.h"

#include "platform/dialog_port.h"
#include "text/ui_text.h"

namespace veltrano {

static UpdateState g_update;

UpdateState& updateState() {
    return g_update;
}
void ResetUpdateState() {
    g_update = UpdateState{};
}

void CheckForUpdates(int mode, bool quiet) {
    (void)mode;
    auto& u = g_update;
    if (u.UpdateCheckAbandoned) return;
    u.TransferCancelled = false;
    if (quiet) {
        u.UpdatesAvailable = false;
        return;
    }
    MsgBox(UIText(1070) + "\r\n\r\nChecking the update server is not available in this version "
                          "of the program.",
           mb::OKOnly);
}

} // namespace veltrano
