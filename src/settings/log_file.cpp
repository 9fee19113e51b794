#include "settings/log_file.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/app_state.h"

#include <fstream>

namespace veltrano {

void OpenLogFile(const std::string& name, bool append) {
    fs::path path = ResolvePathNoCase(UserDataFolder(), name);
    app().CurrentLogPath = path.string();
    if (append) return;
    std::string why;
    if (!EnsureUserDataFolder(&why)) {
        MsgBox("An error occured creating the log file " + path.string() + ".\r\n\r\n" + why,
               mb::Critical, "Error creating log file");
        return;
    }
    Status s = StartLogFile(path, "Error Log Started....\r\n\r\n");
    if (!s)
        MsgBox("An error occured creating the log file " + path.string() + ".\r\n\r\n" +
                   s.error().description,
               mb::Critical, "Error creating log file");
}

void WriteLogLine(const std::string& text) {
    const std::string& path = app().CurrentLogPath;
    if (path.empty()) return;
    Status s = AppendToFile(path, text + "\r\n");
    if (!s)
        MsgBox("An error occured writing to the log file " + path + ".\r\n\r\n" +
                   s.error().description,
               mb::Critical, "Error writing to log file");
}

} // namespace veltrano
