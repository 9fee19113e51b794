/*
 * Asks the user for a height or for a picture file that is not where the project says. Heights go
 * in and out in feet and are converted just for the box; the answer also updates the shared view
 * setting MattingIsLattice.
 */
#include "settings/value_prompts.h"

#include "platform/dialog_port.h"
#include "platform/file_exists.h"
#include "platform/folders.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/entry_messages.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace veltrano {

float InputValueWithUnits(float valueFeet, bool kind, ZeroShown zero) {
    const bool metric = prefs().MetricUnits == 1;
    const int prompt = kind ? (metric ? 1673 : 1672) : (metric ? 1337 : 1336);
    const int title = kind ? 1674 : 1338;
    // With metric units 10 feet is 3.048 metres, which the format below offers as 3.05.
    const double shown = metric ? static_cast<double>(valueFeet) * 0.3048 : valueFeet;
    // Where 0 means "no base", a box that offers 0.0 would answer the
    // question for the user.
    const std::string offered = zero == ZeroShown::AsBlank && valueFeet == 0.0f
                                    ? std::string()
                                    : FormatNumber(shown, "##0.0#");
    auto answer = InputBox(UIText(prompt), UIText(title), offered);
    if (!answer || TrimBlanks(*answer).empty()) return 0.0f;
    // The proposed height stands unless a number is read, so a refused answer shows its message
    // and then falls back to it.
    float result = valueFeet;
    const TypedNumber typed = ReadTypedNumber(*answer, UIText(title));
    if (!typed.refusal.empty()) MsgBox(typed.refusal, mb::Exclamation);
    if (auto n = typed.value) result = static_cast<float>(metric ? *n / 0.3048 : *n);
    // A height of 0 or less clears the flag even for a tower.
    programValues().view.MattingIsLattice = result > 0.0f ? kind : false;
    return result;
}

std::string ChoosePictureFile(const std::string& path) {
    if (FileExists(path)) return path;
    const std::string prompt = UIText(1517) + "\"" + GetFileName(path) + "\".  " + UIText(1518) +
                               "\"" + path + "\".\r\n\r\n" + UIText(1519);
    if (MsgBox(prompt, mb::OKCancel, UIText(1520)) != mb::OK) return {};
    FileDialogRequest request;
    auto folder = GetFolderName(path, true);
    // The dialog starts in the picture's old folder while that still exists, otherwise in the
    // program's folder.
    if (folder && !folder->empty() && FolderExists(*folder))
        request.initialFolder = GetFolderName(path, false).value_or(ProgramFolder().string());
    else
        request.initialFolder = ProgramFolder().string();
    request.title = UIText(1521);
    request.initialName = GetFileName(path);
    request.filter =
        UIText(1515) + "(.bmp, .wmf, .emf, .cur, .ico, .dib)|*.bmp;*.wmf;*.emf;*.cur;*.ico;*.dib";
    auto chosen = dialogs().OpenFileName(request);
    // A typed name may have no file behind it, so it counts as no choice, like Cancel.
    if (!chosen || chosen->empty() || !FileExists(*chosen)) return {};
    return *chosen;
}

} // namespace veltrano
