#pragma once
// What the start screens need of the program and data update check. The
// downloads themselves run through the maker's transfer helper, which this
// build cannot drive: creating the transfer object fails with a plain reason,
// so a check reports that it could not run and never claims a result.
#include "util/app_error.h"

#include <functional>
#include <string>

namespace veltrano {

struct UpdateState {
    bool TransferDone = false;
    bool TransferCancelled = false;
    bool UpdateCheckAbandoned = false;
    bool UpdatesFound = false;
};

UpdateState& updateState();
void ResetUpdateState();

// True when "SkipAutoCheck.txt" is beside the program.
bool AutoCheckSkipped();
// The installed data version from "datavers.txt" beside the program; 0 when missing.
float GetDataVersion();

// A button whose caption shows the check's progress; the window supplies it.
struct ProgressCaption {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

// Puts slot 1000 "Working..." on the button and starts "update_log.txt" anew.
void StartUpdateLog(const ProgressCaption& button);
// Unless silent: one more dot on the button, then the text as a line of the update log.
void LogUpdateStep(bool silent, const ProgressCaption* button, const std::string& text);

// The transfer object of the update check.
class CNetDownload {};
// Creates the transfer object; fails in this build, which has no transfer helper.
Result<CNetDownload> CreateNetDownload();

// mode 2, 3 or 4 (update folders); returns at once while UpdateCheckAbandoned.
// Without a transfer object nothing can be downloaded: a silent check leaves
// UpdatesFound false, a check the user asked for says why it could not run.
void CheckForUpdates(int mode, bool silent);

} // namespace veltrano
