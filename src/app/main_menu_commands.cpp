#include "app/main_menu_commands.h"

#include "cranedata/crane_data_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace veltrano {

std::string CraneTypeDefault() {
    const std::string& dataDir = craneData().DataDir;
    if (dataDir.empty()) return "telescopic";
    if (auto existing = FindPathNoCase(dataDir, "crane_type_default.txt")) {
        auto lines = ReadTextLines(*existing);
        return lines && !lines.value().empty() && lines.value().front() == "telescopic"
                   ? "telescopic"
                   : "lattice";
    }
    (void)AppendToFile(fs::path(dataDir) / "crane_type_default.txt", "telescopic\r\n");
    return "telescopic";
}

bool ChangeOwnerName(const std::optional<std::string>& answer) {
    if (!answer) return false;
    std::string name = EscapeQuotes(*answer);
    if (TrimBlanks(name).empty()) return false;
    prefs().OwnerName = name;
    AppRegistry().SetKeyValue(kDefaultsKey, "Owner Banner", name, 1);
    return true;
}

} // namespace veltrano
