/*
 * Settles two choices without a window: the default crane type, kept in a file for the data
 * folder, and the owner's name, kept in the preferences and the stored settings.
 */
#include "app/main_menu_commands.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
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
    constexpr const char* kFile = "crane_type_default.txt";
    if (craneData().DataDir.empty()) return "telescopic";
    // The user's default for this data folder, else one the data folder holds.
    if (auto existing = MadeFileToRead(MadeFileKind::Kept, kFile)) {
        // A file that is empty or cannot be read gives lattice; telescopic is the fallback only
        // when there is no file or no data folder.
        auto lines = ReadTextLines(*existing);
        return lines && !lines.value().empty() && lines.value().front() == "telescopic"
                   ? "telescopic"
                   : "lattice";
    }
    (void)WriteMadeFile(MadeFileKind::Kept, kFile, "telescopic\r\n");
    return "telescopic";
}

bool ChangeOwnerName(const std::optional<std::string>& answer) {
    if (!answer) return false;
    std::string name = EscapeQuotes(*answer);
    // Trimming serves this test only: the name is stored with its outer blanks.
    if (TrimBlanks(name).empty()) return false;
    prefs().OwnerName = name;
    AppRegistry().SetKeyValue(kDefaultsKey, "Owner Banner", name, 1);
    return true;
}

} // namespace veltrano
