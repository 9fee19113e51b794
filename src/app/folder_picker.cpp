#include "app/folder_picker.h"

#include "app/program_exit.h"
#include "platform/dialog_port.h"
#include "text/ui_text.h"

namespace veltrano {

namespace {
// Nothing when the user cancelled; empty text for a choice that is no folder
// of the file system.
std::optional<std::string> showPicker(const std::string& initialFolder, const std::string& title) {
    auto chosen = dialogs().PickFolder(title, initialFolder);
    if (!chosen) return std::nullopt;
    return *chosen;
}
} // namespace

std::string PickFolder(const std::string& initialFolder, const std::string& title) {
    auto chosen = showPicker(initialFolder, title);
    if (!chosen && !MainMenuVisible()) ExitProgram(false);
    return chosen.value_or(std::string());
}

std::string PickOutriggerFolder(const std::string& initialFolder, const std::string& title) {
    auto chosen = showPicker(initialFolder, title);
    if (!chosen && !MainMenuVisible()) {
        // The language's own wording where its table gives one.
        const std::string& told = texts().InvalidOutriggerFolderMessage;
        MsgBox(told.empty() ? std::string(InvalidOutriggerFolderMessage) : told, mb::OKOnly);
    }
    return chosen.value_or(std::string());
}

} // namespace veltrano
