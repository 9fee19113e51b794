#pragma once
// The update runner's work: the list "exe_list.txt" that the update check
// left in the Downloads folder, each entry a data package checked and
// installed in list order, one line per entry in "exe_list.log", the
// installed version in "datavers.txt", and the list retired to
// "exe_list.bak" after the last entry. Any failed entry stops the run: the
// entries after it are left, and the list stays for the next run.
#include "runner/data_unpack.h"
#include "util/app_error.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

constexpr const char* kExeListLogFile = "exe_list.log";
constexpr const char* kExeListBackupFile = "exe_list.bak";

// What the run needs, gathered on the window thread before the work starts.
struct RunnerInputs {
    std::filesystem::path downloads;       // the per-user Downloads folder
    std::filesystem::path dataDir;         // the crane data folder
    std::filesystem::path dataVersionFile; // "datavers.txt"
    std::string publicKeyPem;              // the update key
    int installedHundredths = 0;           // the data version installed now
    InstallOptions install;
};

// The inputs from the settings and folders of this user; an error names
// what is missing (no data folder set, an unreadable key file).
Result<RunnerInputs> CurrentRunnerInputs();

// The entries of "exe_list.txt", one a line; a missing list is an error.
// A line with a comma, a path or a name that is not a data package is an
// error that names it.
Result<std::vector<std::string>> ReadExeList(const std::filesystem::path& downloads);
// Appends "<date time>  :  <entry>" to "exe_list.log".
void AppendRunLog(const std::filesystem::path& downloads, const std::string& entry);
// Replaces "exe_list.bak" by the list; failures are ignored.
void RetireExeList(const std::filesystem::path& downloads);

struct RunOutcome {
    enum Kind { Success, NoUpdate, Failed } kind = Failed;
    std::string detail; // for Failed: which entry and why
    int installedHundredths = 0;
};

// The whole run. Safe to call off the window thread: it reads no settings.
RunOutcome RunUpdateList(const RunnerInputs& inputs);

} // namespace veltrano
