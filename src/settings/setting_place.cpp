#include "settings/setting_place.h"

#include "text/program_texts.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cstdlib>

namespace veltrano {

std::string SettingsFileShown() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/Veltrano/Veltrano4.ini";
    return "~/.config/Veltrano/Veltrano4.ini";
}

std::string SettingsGroupShown(const std::string& key) {
    std::string path;
    for (char c : key)
        path.push_back(c == '\\' ? '/' : c);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    const std::string below = "software/veltrano";
    if (ToLowerAscii(path.substr(0, below.size())) != below ||
        (path.size() > below.size() && path[below.size()] != '/'))
        return Concat({"[HKEY_CURRENT_USER/", path, "]"}); // kept apart, as the file keeps it
    path = path.size() == below.size() ? std::string() : path.substr(below.size() + 1);
    return Concat({"[", path.empty() ? std::string_view("General") : std::string_view(path), "]"});
}

std::string SettingPlace(const std::string& key, const std::string& value) {
    return FillText(ProgramText(ProgramTextId::SettingPlace),
                    {value, SettingsGroupShown(key), SettingsFileShown()});
}

} // namespace veltrano
