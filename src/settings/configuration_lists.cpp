/*
 * Splits semicolon-separated text into file names and uses that to fill three lists of the
 * preferences from the registry values below kDefaultsKey.
 */
#include "settings/configuration_lists.h"

#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"

namespace veltrano {

std::vector<std::string> ConfigurationFileList(std::string_view text) {
    std::vector<std::string> names;
    while (true) {
        const std::size_t end = text.find(';');
        // Without a further ";" end is npos and substr takes the rest, so the last name needs no
        // separator.
        std::string_view name = text.substr(0, end);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
            name.remove_suffix(1);
        // "a.ccg; ;b.ccg" gives two names, as the blank middle part is trimmed to nothing.
        if (!name.empty()) names.emplace_back(name);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return names;
}

// Each list is replaced, not extended, so loading again leaves no old names.
void LoadConfigurationLists(const CRegAPI& reg, PreferencesState& p) {
    auto list = [&reg](const char* name) {
        return ConfigurationFileList(reg.QueryValue(kDefaultsKey, name).ToText());
    };
    p.StrutlessGuyingConfigurations = list(kStrutlessGuyingSetting);
    p.CappedPendantConfigurations = list(kCappedPendantSetting);
    p.HeavyDutyJibConfigurations = list(kHeavyDutyJibSetting);
}

} // namespace veltrano
