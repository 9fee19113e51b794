/*
 * Keeps a single QPrinter for the whole program, built on first use and set up as a PDF writer
 * when the system lists no printer. The print dialog works directly on that object, so what the
 * user sets there holds for later printing. Resetting replaces the object, so a reference from
 * CurrentPrinter must not be kept across ResetCurrentPrinterToPdf.
 */
#include "print/ui/app_printer.h"

#include "platform/folders.h"
#include "platform/qt/qt_printer_port.h"
#include "platform/text_file.h"
#include "print/print_setup.h"

#include <memory>
#include <QMarginsF>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace veltrano {

namespace {

std::unique_ptr<QPrinter> g_printer;

void MakePdf(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    const PaperSize paper = ResolvedDefaultPaperSize();
    // Any default paper other than A4 gives Letter.
    printer.setPageSize(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

std::string KeyOf(const QPrinter& p) {
    // A PDF is told apart by its output file name, a queue by its printer name.
    if (p.outputFormat() == QPrinter::PdfFormat)
        return "PDF file " + p.outputFileName().toStdString();
    return p.printerName().toStdString();
}

} // namespace

QPrinter& CurrentPrinter() {
    if (!g_printer) {
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!SystemHasPrinter()) MakePdf(*g_printer);
    }
    return *g_printer;
}

void ResetCurrentPrinterToPdf() {
    g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    MakePdf(*g_printer);
}

bool SystemHasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool CurrentPrinterIsPdf() {
    // Asking creates the printer if there is none yet.
    return CurrentPrinter().outputFormat() == QPrinter::PdfFormat;
}

std::string CurrentPrinterName() {
    if (CurrentPrinterIsPdf()) return {};
    return CurrentPrinter().printerName().toStdString();
}

bool CPrintDialog::ShowPrinter(QWidget* owner) {
    QPrinter& printer = CurrentPrinter();
    // Taken before the dialog runs, because the dialog changes this same printer object.
    const std::string before = KeyOf(printer);
    QPrintDialog dialog(&printer, owner);
    // A PDF file is always offered, whether or not a queue is installed.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Tested as a bit, so other flags may be set along with it.
    if (flags & 64) {
        // Print setup: choose and set up the printer; no page range to print.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    } else if (Pages.Max() > 0) {
        dialog.setMinMax(Pages.Min(), Pages.Max());
        printer.setFromTo(Pages.FromPage(), Pages.ToPage());
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    // In Qt, from and to both 0 stand for the whole document.
    Pages.TakeReturned(printer.fromPage(), printer.toPage());
    // The log of printer choices, as the program has always kept it.
    std::string log = "Before Comparison: \r\n";
    log += "   New Printer Choice (with Port): " + KeyOf(printer) + "\r\n";
    log += "   Current Printer (with Port): " + before + "\r\n";
    // The folder must exist before the log is appended. A failed write is ignored and the user's
    // choice still stands.
    EnsureUserDataFolder();
    (void)AppendToFile(UserDataFolder() / "op_sys.txt", log);
    return true;
}

CPrintDialog& AppPrintDialog() {
    // The flags and page range stay set from one use to the next.
    static CPrintDialog instance;
    return instance;
}

} // namespace veltrano
