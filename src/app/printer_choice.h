#pragma once
// Which print-setup dialog the Print Setup commands use, and the diagnostic
// lines they leave in "op_sys.txt".
#include "util/app_error.h"

#include <string>

namespace veltrano {

enum class PrinterDialogKind { CommonDialog, PrintDialogClass };

// The print dialog class on the NT family unless "print.txt" asks otherwise;
// the common dialog on every other system.
PrinterDialogKind ChoosePrinterDialogKind(const std::string& operatingSystem,
                                          bool ignoreNTPrintSetup);

// Appends the line of one Print Setup to "op_sys.txt": the dialog shown.
Status AppendPrinterDialogLines(PrinterDialogKind kind, const std::string& operatingSystem,
                                bool ignoreNTPrintSetup);

} // namespace veltrano
