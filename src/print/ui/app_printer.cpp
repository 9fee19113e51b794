#include "print/ui/app_printer.h"

#include "print/print_setup.h"

#include <memory>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace veltrano {

QPrinter& CurrentPrinter() {
    static std::unique_ptr<QPrinter> printer;
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

bool SystemHasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::string CurrentPrinterName() {
    if (!SystemHasPrinter()) return {};
    return CurrentPrinter().printerName().toStdString();
}

bool CPrintDialog::ShowPrinter(QWidget* owner) {
    QPrintDialog dialog(&CurrentPrinter(), owner);
    if (flags & 64) {
        // Print setup: choose and set up the printer; no page range to print.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    }
    return dialog.exec() == QDialog::Accepted;
}

CPrintDialog& AppPrintDialog() {
    static CPrintDialog instance;
    return instance;
}

} // namespace veltrano
