#pragma once
// The stored scale correction of each printer, by its device name.
#include <string>

namespace veltrano {

// PrintMultiplier = the number stored under "Software\Veltrano\PrintMultipliers"
// in the value named by the printer's device name; 0 when there is none.
void LoadPrintMultiplier(const std::string& printerDeviceName);

} // namespace veltrano
