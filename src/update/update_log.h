#pragma once
// The update log "update_log.txt" in the user data folder: started anew by
// each check from the update button, one entry per step. It never holds a
// password, and a proxy user name only as "present".
#include "update/update_state.h"
#include "util/app_error.h"

#include <filesystem>
#include <string>

namespace veltrano {

std::filesystem::path UpdateLogPath();
// Puts slot 1000 "Working..." on the button and starts the log anew; a
// failure to write it reaches the caller.
Status StartUpdateLog(const ProgressCaption& button);
// Unless quiet: one more dot on the button (when given), then the text as an
// entry of the log. Failures are ignored.
void LogUpdateStep(bool quiet, const ProgressCaption* button, const std::string& text);
// The same with the update button of the check.
void LogCheckStep(const UpdateState& check, bool quiet, const std::string& text);

} // namespace veltrano
