#pragma once
// The settings that name crane configuration files drawn or built in a way
// of their own: the telescopic carriers whose boom guying arms stand without
// the strut between them, the luffing-jib carriers (type 223) whose pendant
// is held within its capped reach of the jib pivot, and the six-section
// carriers (types 224 and 225) that carry a heavy-duty jib. Each is a text
// value below the preferences' key, the file names separated by ";"; none is
// named unless the value names it.
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

inline constexpr const char* kStrutlessGuyingSetting = "Strutless Guying Configurations";
inline constexpr const char* kCappedPendantSetting = "Capped Pendant Configurations";
inline constexpr const char* kHeavyDutyJibSetting = "Heavy Duty Jib Configurations";

// The file names of a setting's text: split at ";", blanks at either end of
// a name removed, empty names left out, in the order written.
std::vector<std::string> ConfigurationFileList(std::string_view text);

class CRegAPI;
struct PreferencesState;
// Reads the three settings into the preferences' lists; a missing value
// gives an empty list.
void LoadConfigurationLists(const CRegAPI& reg, PreferencesState& preferences);

} // namespace veltrano
