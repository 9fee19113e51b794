/*
 * Picks the print-setup dialog from the system's name and a user switch, and logs each choice as
 * one line of text.
 */
#include "app/printer_choice.h"

#include "platform/folders.h"
#include "platform/text_file.h"

namespace veltrano {

PrinterDialogKind ChoosePrinterDialogKind(const std::string& os, bool ignoreNTPrintSetup) {
    // Names must match exactly: "Windows 2000" counts, any longer or unlisted name gets the common
    // dialog.
    bool ntFamily = os == "Windows XP" || os == "Windows NT" || os == "Windows 2000";
    return ntFamily && !ignoreNTPrintSetup ? PrinterDialogKind::PrintDialogClass
                                           : PrinterDialogKind::CommonDialog;
}

Status AppendPrinterDialogLines(PrinterDialogKind kind, const std::string& os,
                                bool ignoreNTPrintSetup) {
    std::string out = kind == PrinterDialogKind::CommonDialog
                          ? "Print Setup: the printer dialog, on " + os
                          : "Print Setup: the Windows NT print-setup dialog, on " + os;
    if (ignoreNTPrintSetup) out += " (print.txt asks for the plain printer dialog)";
    out += "\r\n";
    // The folder must exist before a file in it can be appended to.
    EnsureUserDataFolder();
    return AppendToFile(UserDataFolder() / "op_sys.txt", out);
}

} // namespace veltrano
