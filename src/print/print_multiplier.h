#pragma once
// The stored scale correction of each printer, by its device name.
#include <string>

namespace veltrano {

struct PrintState;

// The print state's PrintMultiplier = the number stored under
// "Software\Veltrano\PrintMultipliers" in the value named by the printer's
// device name; 0 when there is none.
void LoadPrintMultiplier(PrintState& print, const std::string& printerDeviceName);
// Writes PrintMultiplier as text under the printer's device name; nothing is
// written without a printer.
void SavePrintMultiplier(const PrintState& print, const std::string& printerDeviceName);
// Asks for the multiplier (slot 1258, the present value proposed); a number,
// any number, is kept and saved for the printer. False when the answer is no
// number, blank or cancelled: nothing changes.
bool AskPrintMultiplier(PrintState& print, const std::string& printerDeviceName);
// "&Print Multiplier: " and the present value.
std::string PrintMultiplierCaption(const PrintState& print);

} // namespace veltrano
