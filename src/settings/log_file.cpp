#include "settings/log_file.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "text/program_texts.h"

#include <fstream>

namespace veltrano {

namespace {

// The user folder the logs could not be written in, told once: the program
// goes on without logs there (a user folder of another name is tried again).
std::string g_refusedFolder;

bool Refused(const fs::path& folder) {
    return !g_refusedFolder.empty() && g_refusedFolder == folder.string();
}

// The logs cannot be written: the user hears it once, with the folder, and
// the program goes on without them.
void LogsRefused(AppState& a, const fs::path& folder, const std::string& why) {
    a.CurrentLogPath.clear();
    if (Refused(folder)) return;
    g_refusedFolder = folder.string();
    MsgBox(FillText(ProgramText(ProgramTextId::LogsNotWritten), {folder.string(), why}),
           mb::Exclamation, ProgramText(ProgramTextId::LogsNotWrittenTitle));
}

} // namespace

void OpenLogFile(const std::string& name, bool append) {
    auto& a = app();
    const fs::path folder = UserDataFolder();
    if (Refused(folder)) {
        a.CurrentLogPath.clear();
        return;
    }
    fs::path path = ResolvePathNoCase(folder, name);
    a.CurrentLogPath = path.string();
    if (append) return;
    std::string why;
    if (!EnsureUserDataFolder(&why)) {
        LogsRefused(a, folder, why);
        return;
    }
    if (Status s = StartLogFile(path, "Error Log Started....\r\n\r\n"); !s)
        LogsRefused(a, folder, s.error().description);
}

void WriteLogLine(const std::string& text) {
    AppState& a = app();
    const std::string path = a.CurrentLogPath;
    if (path.empty()) return;
    if (Status s = AppendToFile(path, text + "\r\n"); !s)
        LogsRefused(a, fs::path(path).parent_path(), s.error().description);
}

} // namespace veltrano
