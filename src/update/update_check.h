#pragma once
// What the start screens need of the program and data update check.
#include "update/downloads.h"
#include "update/net_download.h"
#include "update/proxy.h"
#include "update/update_files.h"
#include "update/update_log.h"
#include "update/update_state.h"

#include <functional>
#include <string>

namespace veltrano {

// The check against the update server, over the transfer object in the
// check's UpdateNet (the start screen sets it). Mode 2, 3 or 4 picks
// the update folder below the server setting; it returns at once while
// UpdateCheckAbandoned. A quiet check logs, shows and asks nothing and only
// leaves its finding in UpdatesAvailable. An interactive check tells or asks
// the user; on Yes it downloads the data packages, verifies each against
// the signed list, writes "exe_list.txt" for the update runner, starts the
// runner and ends the program. A newer program is named, never downloaded:
// it comes through the system's package manager.
void CheckForUpdates(UpdateState& check, int mode, bool quiet);

// The update folder of a mode below the server address: "/Updates/<source>/"
// (2), "/GKV_Updates/custom_updates/<source>/" (3), or the patch folder (4);
// empty for any other mode.
std::string UpdateFolderForMode(const std::string& server, int mode, const std::string& source);

// The file name of the update runner in the program folder.
constexpr const char* kUpdateRunnerName = "newvane";

} // namespace veltrano
