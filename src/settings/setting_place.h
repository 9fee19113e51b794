#pragma once
// Where the user finds a setting in the settings file, for messages that
// send the user there: "\"Server\" in [Updates] of ~/.config/Veltrano/Veltrano4.ini".
#include <string>

namespace veltrano {

// The settings file as the user finds it (XDG_CONFIG_HOME, else ~/.config).
std::string SettingsFileShown();
// The group a key below "Software\Veltrano" is written in ("[Updates]",
// "[Columns/JobSpec]", "[General]" for the key itself).
std::string SettingsGroupShown(const std::string& key);
// A value of a key: its name, its group and the file.
std::string SettingPlace(const std::string& key, const std::string& value);

} // namespace veltrano
