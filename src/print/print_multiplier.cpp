#include "print/print_multiplier.h"

#include "print/print_setup.h"
#include "settings/reg_api.h"

namespace veltrano {

void LoadPrintMultiplier(const std::string& printerDeviceName) {
    auto& p = printState();
    p.PrintMultiplier = 0.0;
    if (printerDeviceName.empty()) return;
    auto n = AppRegistry()
                 .QueryValue("Software\\Veltrano\\PrintMultipliers", printerDeviceName)
                 .ToNumber();
    if (n) p.PrintMultiplier = n.value();
}

} // namespace veltrano
