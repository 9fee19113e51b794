#pragma once
// The program's current printer and the print dialog over it.
#include <cstdint>
#include <string>

class QPrinter;
class QWidget;

namespace veltrano {

// The current printer, created on first use on the system's default printer.
QPrinter& CurrentPrinter();
// True when the system has at least one printer.
bool SystemHasPrinter();
// The device name of the current printer ("" when there is none).
std::string CurrentPrinterName();

// The print dialog over the system's dialog. flags 64 asks for the
// print-setup form: the user chooses and sets up the printer, nothing prints.
class CPrintDialog {
public:
    std::int32_t flags = 0;
    // Shows the dialog preset from the current printer; the printer the user
    // chose becomes the current printer. false when cancelled.
    bool ShowPrinter(QWidget* owner = nullptr);
};

// The one program-wide instance, created on first use.
CPrintDialog& AppPrintDialog();

} // namespace veltrano
