#include "app/help_files.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "text/ui_text.h"

namespace veltrano {

std::string HelpFileName(std::int32_t uiLanguage) {
    const char* own = nullptr;
    switch (uiLanguage) {
    case 1:
        own = "qrdx_french.hlp";
        break;
    case 2:
        own = "qrdx_german.hlp";
        break;
    case 3:
        own = "qrdx_spanish.hlp";
        break;
    case 4:
        own = "qrdx_italian.hlp";
        break;
    case 5:
        own = "qrdx_brazilianportuguese.hlp";
        break;
    default:
        return "qrdx.hlp";
    }
    if (auto found = FindPathNoCase(ProgramFolder(), own)) return found->filename().string();
    return "qrdx.hlp";
}

std::filesystem::path SetHelpFile() {
    std::string name = HelpFileName(texts().UILanguage);
    return ResolvePathNoCase(ProgramFolder(), name);
}

void ShowHelpTopic(int topic) {
    std::filesystem::path file = SetHelpFile();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        MsgBox("The help file \"" + file.string() + "\" cannot be found, so help topic " +
                   std::to_string(topic) + " cannot be shown.",
               mb::Information);
        return;
    }
    if (Status s = outsidePort().OpenFile(file.string()); !s)
        MsgBox("The help file \"" + file.string() + "\" cannot be opened: " + s.error().description,
               mb::Information);
}

} // namespace veltrano
