/*
 * Keeps one PrintMultiplier per printer in the registry, filed under the device name. Loading
 * replaces the number in the print state; asking changes it there and saves it at once. At 0 or
 * below, GetPrintQualityFactor goes by the printer's resolution instead.
 */
#include "print/print_multiplier.h"

#include "platform/dialog_port.h"
#include "print/print_setup.h"
#include "settings/reg_api.h"
#include "text/entry_messages.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

void LoadPrintMultiplier(PrintState& p, const std::string& printerDeviceName) {
    // Cleared first, so a printer with no stored number does not inherit the previous printer's.
    p.PrintMultiplier = 0.0;
    if (printerDeviceName.empty()) return;
    auto n = AppRegistry()
                 .QueryValue("Software\\Veltrano\\PrintMultipliers", printerDeviceName)
                 .ToNumber();
    if (n) p.PrintMultiplier = n.value();
}

void SavePrintMultiplier(const PrintState& print, const std::string& printerDeviceName) {
    if (printerDeviceName.empty()) return;
    AppRegistry().SetKeyValue("Software\\Veltrano\\PrintMultipliers", printerDeviceName,
                              FormatShortest(print.PrintMultiplier), 1);
}

bool AskPrintMultiplier(PrintState& print, const std::string& printerDeviceName) {
    auto answer = InputBox(UIText(1258), {}, EntryNumberText(print.PrintMultiplier));
    if (!answer) return false;
    const TypedNumber typed = ReadTypedNumber(*answer, UIText(1258));
    if (!typed.refusal.empty()) MsgBox(typed.refusal, mb::Exclamation);
    auto n = typed.value;
    // Tested apart from the refusal message, which does not end the function; an infinity or NaN
    // must not reach the state or the registry.
    if (!n || !std::isfinite(*n)) return false;
    print.PrintMultiplier = *n;
    SavePrintMultiplier(print, printerDeviceName);
    return true;
}

// Built from the state at the call, so a caption shown earlier goes stale after a load or an
// entry.
std::string PrintMultiplierCaption(const PrintState& print) {
    return UIText(1257) + FormatShortest(print.PrintMultiplier);
}

} // namespace veltrano
