#pragma once
// The values of one program and data update check. The start screen that
// runs the checks owns them and hands them to every step of a check.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veltrano {

class CNetDownload;

// A button whose caption shows the check's progress; the window supplies it.
struct ProgressCaption {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    bool usable() const { return get && set; }
};

struct UpdateState {
    bool TransferDone = false;
    bool TransferCancelled = false;
    bool UpdateCheckAbandoned = false;
    bool UpdatesAvailable = false;
    // The update button of the start screen running the current check
    // (empty outside a check); the logged steps add their dots to it.
    ProgressCaption UpdateButton;
    // The transfer object of the start screen running the current check.
    CNetDownload* UpdateNet = nullptr;
    // How the program ends once the update runner has started: the start
    // screen running the check gives its orderly exit. Empty, the program
    // goes on.
    std::function<void()> ExitProgram;
    // The update folder of the current check, ending in "/".
    std::string UpdateFolderUrl;
    // The installers of the current download, in download-list order.
    std::int16_t ExeListCount = 0;
    std::vector<std::string> ExeListEntries{std::string()}; // 1-based; entry 0 unused
    // The newer versions of the version list and their descriptions (entry 0 unused).
    std::vector<float> NewerVersions{0.0f};
    std::vector<std::string> NewerDescriptions{std::string()};
    std::string NewestDescription;
};

} // namespace veltrano
