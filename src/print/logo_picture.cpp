/*
 * Asks for a logo picture, starting in the folder of the present one, and puts the choice both in
 * the live preferences and in the stored defaults.
 */
#include "print/logo_picture.h"

#include "platform/dialog_port.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"

#include <filesystem>

namespace veltrano {

void ChooseLogoPicture() {
    FileDialogRequest request;
    request.filter = "Pictures|*.bmp;*.gif;*.jpg;*.ico;*.cur;*.rle;*.wmf;*.emf;*.png";
    auto& p = prefs();
    if (!p.LogoFilename.empty())
        request.initialFolder = std::filesystem::path(p.LogoFilename).parent_path().string();
    auto chosen = dialogs().OpenFileName(request);
    // An empty name counts as a cancel, so LogoFilename and PrintLogo change together or not at
    // all.
    if (!chosen || chosen->empty()) return;
    p.LogoFilename = *chosen;
    p.PrintLogo = true;
    // Stored at once: the logo is the company's, not this job's.
    AppRegistry().SetKeyValue(kDefaultsKey, "LogoFilename", p.LogoFilename, 1);
    AppRegistry().SetKeyValue(kDefaultsKey, "PrintLogo", std::string("TRUE"), 1);
}

} // namespace veltrano
