#include "app/printer_choice.h"

#include "platform/folders.h"
#include "platform/text_file.h"

namespace veltrano {

PrinterDialogKind ChoosePrinterDialogKind(const std::string& os, bool ignoreNTPrintSetup) {
    bool ntFamily = os == "Windows XP" || os == "Windows NT" || os == "Windows 2000";
    return ntFamily && !ignoreNTPrintSetup ? PrinterDialogKind::PrintDialogClass
                                           : PrinterDialogKind::CommonDialog;
}

Status AppendPrinterDialogLines(PrinterDialogKind kind, const std::string& os,
                                bool ignoreNTPrintSetup) {
    std::string out = "\r\n";
    out +=
        std::string("Ignore NT Print Setup? ") + (ignoreNTPrintSetup ? "True" : "False") + "\r\n";
    out += (kind == PrinterDialogKind::CommonDialog ? "Using CMDialog1.ShowPrinter: "
                                                    : "Using PrintDlg.ShowPrinter: ") +
           os + "\r\n";
    out += "\r\n";
    EnsureUserDataFolder();
    return AppendToFile(UserDataFolder() / "op_sys.txt", out);
}

} // namespace veltrano
