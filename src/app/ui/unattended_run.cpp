/*
 * Carries out a print run with nobody at the screen. InstallUnattendedDialogsFor comes first: it
 * marks the run and swaps in another dialog port. RunUnattendedPrint then goes one way: check the
 * file, choose a target, load the file through the main menu, frame the drawing in a preview and
 * print it. A step that fails leaves through Fail, so each return hands EndUnattended the same
 * status it gives the caller.
 */
#include "app/ui/unattended_run.h"

#include "app/ui/frmMainMenu.h"
#include "app/unattended_dialogs.h"
#include "geometry/view_state.h"
#include "platform/qt/qt_printer_port.h"
#include "print/page_layout.h"
#include "print/ui/frmPrintPreview.h"
#include "print/unattended_print.h"
#include "project/lift_project.h"
#include "scene/print_page.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "util/number_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <memory>

namespace veltrano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The paper of a PDF: the default queue's, else the locale's, landscape.
void SetPdfPaper(QPrinter& printer, const std::string& defaultQueue) {
    QPageSize size;
    // `size` starts invalid, so an empty queue name, or a queue that reports no page size, falls
    // through to the locale: Letter for the four territories below, A4 elsewhere.
    if (!defaultQueue.empty()) size = QPrinterInfo::printerInfo(Q(defaultQueue)).defaultPageSize();
    if (!size.isValid()) {
        const QLocale::Territory t = QLocale::system().territory();
        const bool letter = t == QLocale::UnitedStates || t == QLocale::Canada ||
                            t == QLocale::Mexico || t == QLocale::Philippines;
        size = QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
    }
    printer.setPageSize(size);
    printer.setPageOrientation(QPageLayout::Landscape);
}

// Returns the status it was given, so a caller can report and leave in one statement.
int Fail(int status, const std::string& line) {
    EndUnattended(status, line);
    return status;
}

} // namespace

void InstallUnattendedDialogsFor(const std::string& commandLine) {
    // Lower-casing first makes /PT and /pt alike.
    if (ToLowerAscii(commandLine).find("/pt") == std::string::npos) return;
    app().UnattendedRun = true;
    setDialogPort(std::make_unique<UnattendedDialogPort>());
}

int RunUnattendedPrint(frmMainMenu& menu) {
    const AppState& a = app();
    const std::string file = a.CommandLineFile;
    const QFileInfo info(Q(file));
    if (!info.isFile() || !info.isReadable())
        return Fail(unattended::FileUnreadable,
                    "The file " + file + " could not be opened: " +
                        (info.exists() ? "it cannot be read." : "there is no such file."));

    // Choose where the page goes before anything is opened.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    std::vector<std::string> queues;
    for (const QString& n : names)
        queues.push_back(n.toStdString());
    const std::string defaultQueue = QPrinterInfo::defaultPrinterName().toStdString();
    const UnattendedTarget target = ChooseUnattendedTarget(a.PrintToPrinter, queues, defaultQueue);
    // Reported before the target is checked, so the notes also come out when nothing can be
    // printed.
    for (const std::string& note : target.notes)
        ReportUnattended(note);
    if (target.kind == UnattendedTarget::Kind::None)
        return Fail(unattended::NoPrinter, "Nothing was printed: no printer is installed and the "
                                           "command line names no PDF file.");

    // Open the file in its window: a project in the lift view, a job site in
    // the editor.
    menu.FromCommandLine = true;
    // Read before the next line clears it: the flag decides which loader runs.
    const bool project = a.OpenProjectAtStart;
    app().OpenJobAtStart = app().OpenProjectAtStart = false;
    const bool opened = project ? menu.MMmnuLoadProject_Click() : menu.MMmnuLoadJobsite_Click();
    // Cleared before the result is looked at, so a failed load does not leave it set.
    menu.FromCommandLine = false;
    if (!opened)
        return Fail(unattended::FileUnreadable, "The file " + file + " could not be read.");
    // Runs the events the load left queued before the active window is asked for below.
    QApplication::processEvents();

    QPrinter printer(QPrinter::HighResolution);
    if (target.kind == UnattendedTarget::Kind::Pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The absolute path is what the check and the report below read back, so a relative name
        // is shown in full.
        printer.setOutputFileName(QFileInfo(Q(target.pdfPath)).absoluteFilePath());
        // For a PDF the queue only lends its default paper; nothing is sent to it.
        SetPdfPaper(printer, target.queue);
    } else {
        printer.setPrinterName(Q(target.queue));
        if (!printer.isValid())
            return Fail(unattended::NoPrinter, "The printer " + target.queue + " cannot be used.");
    }

    // The entire drawing: the whole lift of the opened drawing, clear of the
    // title block, at the printer scale held after loading or the next plain
    // scale that holds it.
    QWidget* source = QApplication::activeWindow();
    frmPrintPreview preview(source);
    const auto page = PrinterPageOf(printer);
    if (!page) return Fail(unattended::PrintFailed, "The printer reports no paper to print on.");
    const PageSetup setup = ComputePageSetup(*page, PrinterScaleOf(liftProject().Cranes, prefs()));
    (void)preview.FrameEntireDrawing(printer, setup, view().DrawingScale);
    const Status printed = preview.PrintPageOn(printer);
    if (!printed)
        return Fail(unattended::PrintFailed,
                    "The page could not be printed: " + printed.error().description);
    // A PDF must be there and hold something.
    if (target.kind == UnattendedTarget::Kind::Pdf) {
        // A successful PrintPageOn is not enough for a PDF: a missing or zero-length file is still
        // reported as PrintFailed.
        const QFileInfo pdf(printer.outputFileName());
        if (!pdf.isFile() || pdf.size() == 0)
            return Fail(unattended::PrintFailed, "The PDF file " +
                                                     printer.outputFileName().toStdString() +
                                                     " could not be written.");
    }
    const std::string where = target.kind == UnattendedTarget::Kind::Pdf
                                  ? printer.outputFileName().toStdString()
                                  : "printer " + target.queue;
    EndUnattended(unattended::Printed, "Printed " + file + " on " + where + ".");
    return unattended::Printed;
}

} // namespace veltrano
