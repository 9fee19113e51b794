#pragma once
// The program's current printer and the print dialog over it.
#include "print/page_range.h"

#include <cstdint>
#include <string>

class QPrinter;
class QWidget;

namespace veltrano {

// The current printer, created on first use: the system's default printer,
// or, with no printer installed, a PDF writer on the default paper (a PDF
// can always be printed).
QPrinter& CurrentPrinter();
// True when the system has at least one printer (a CUPS queue).
bool SystemHasPrinter();
// True when the current printer writes a PDF file rather than to a queue.
bool CurrentPrinterIsPdf();
// The device name of the current printer ("" when there is none).
std::string CurrentPrinterName();
// The current printer becomes the PDF writer on the default paper again.
void ResetCurrentPrinterToPdf();

// The print dialog over the system's dialog. flags 64 asks for the
// print-setup form: the user chooses and sets up the printer (a CUPS queue
// or a PDF file), nothing prints.
class CPrintDialog {
public:
    std::int32_t flags = 0;
    bool CancelError = false;
    PageRange Pages;

    // Shows the dialog preset from the current printer; the printer the user
    // chose becomes the current printer and "op_sys.txt" records it. false
    // when cancelled, with nothing changed.
    bool ShowPrinter(QWidget* owner = nullptr);
};

// The one program-wide instance, created on first use.
CPrintDialog& AppPrintDialog();

} // namespace veltrano
