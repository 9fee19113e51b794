#include "app/ui/printer_dialog.h"

#include "app/printer_choice.h"
#include "app/ui/forms.h"
#include "print/print_multiplier.h"
#include "print/print_setup.h"
#include "print/ui/app_printer.h"
#include "settings/app_state.h"
#include "settings/print_font.h"

namespace veltrano {

void ShowPrinterDialog() {
    // Without a printer the dialog still offers a PDF file.
    const std::string& os = app().OperatingSystem;
    bool ignore = printState().g_IgnoreNTPrintSetup;
    PrinterDialogKind kind = ChoosePrinterDialogKind(os, ignore);
    // A diagnostic file that cannot be written skips the dialog, as any other
    // failure here does; the printer's scale is still read.
    if (AppendPrinterDialogLines(kind, os, ignore)) {
        CPrintDialog& dialog = AppPrintDialog();
        dialog.flags = 64;
        dialog.ShowPrinter(forms().CurrentForm);
    }
    LoadPrintMultiplier(printState(), CurrentPrinterName());
}

} // namespace veltrano
