#pragma once
// What the start screens need of the program and data update check.
#include "update/downloads.h"
#include "update/net_download.h"
#include "update/proxy.h"
#include "update/update_files.h"
#include "update/update_log.h"
#include "update/update_state.h"

namespace veltrano {

// mode 2, 3 or 4 (update folders); returns at once while UpdateCheckAbandoned.
// The check over the update server is not part of this version yet: a quiet
// check leaves UpdatesAvailable false, one the user asked for says so.
void CheckForUpdates(int mode, bool quiet);

} // namespace veltrano
