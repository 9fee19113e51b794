#include "print/logo_picture.h"

#include "platform/dialog_port.h"
#include "settings/preferences_state.h"

#include <filesystem>

namespace veltrano {

void ChooseLogoPicture() {
    FileDialogRequest request;
    request.filter = "Pictures|*.bmp;*.gif;*.jpg;*.ico;*.cur;*.rle;*.wmf;*.emf;*.png";
    auto& p = prefs();
    if (!p.LogoFilename.empty())
        request.initialFolder = std::filesystem::path(p.LogoFilename).parent_path().string();
    auto chosen = dialogs().OpenFileName(request);
    if (!chosen || chosen->empty()) return;
    p.LogoFilename = *chosen;
    p.PrintLogo = true;
}

} // namespace veltrano
