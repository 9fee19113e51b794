#include "update/update_check.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <ctime>

namespace veltrano {

static UpdateState g_update;

UpdateState& updateState() {
    return g_update;
}
void ResetUpdateState() {
    g_update = UpdateState{};
}

bool AutoCheckSkipped() {
    return FindPathNoCase(ProgramFolder(), "SkipAutoCheck.txt").has_value();
}

float GetDataVersion() {
    auto path = FindPathNoCase(ProgramFolder(), "datavers.txt");
    if (!path) return 0.0f;
    auto lines = ReadTextLines(*path);
    if (!lines || lines.value().empty()) return 0.0f;
    std::string first = lines.value().front();
    if (auto comma = first.find(','); comma != std::string::npos) first.resize(comma);
    auto n = ParseNumber(first);
    return n ? static_cast<float>(*n) : 0.0f;
}

namespace {
fs::path UpdateLogPath() {
    return UserDataFolder() / "update_log.txt";
}
} // namespace

void StartUpdateLog(const ProgressCaption& button) {
    if (button.set) button.set(UIText(1000));
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char date[32];
    std::strftime(date, sizeof date, "%m/%d/%Y", &tm);
    EnsureUserDataFolder();
    (void)WriteFileAtomic(UpdateLogPath(),
                          std::string("Starting Automatic Download Log ") + date + "\r\n");
}

void LogUpdateStep(bool silent, const ProgressCaption* button, const std::string& text) {
    if (silent) return;
    if (button && button->get && button->set) button->set(button->get() + ".");
    (void)AppendToFile(UpdateLogPath(), text + "\r\n");
}

Result<CNetDownload> CreateNetDownload() {
    return AppError{429, "The transfer helper that downloads updates is not available in this "
                         "version of the program."};
}

void CheckForUpdates(int mode, bool silent) {
    auto& u = g_update;
    if (u.UpdateCheckAbandoned) return;
    u.TransferCancelled = false;
    auto net = CreateNetDownload();
    if (net) return;
    if (silent) {
        u.UpdatesFound = false;
        return;
    }
    MsgBox(UIText(1070) + "\r\n\r\n" + net.error().description, mb::OKOnly);
}

} // namespace veltrano
