/*
 * Describes the page that printing would use: its printable area in pixels and twips, and its
 * orientation. DefaultPrinterPage takes the current or the system's default printer and falls back
 * to DefaultPaperPage, which lays out a PDF page and keeps the result until the default paper
 * changes.
 */
#include "platform/qt/qt_printer_port.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace veltrano {

std::optional<PrinterPage> PrinterPageOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    if (dpi <= 0) return std::nullopt;
    const QRect paint = layout.paintRectPixels(dpi);
    if (paint.width() <= 0 || paint.height() <= 0) return std::nullopt;
    PrinterPage page;
    page.pixelWidth = paint.width();
    page.pixelHeight = paint.height();
    page.orientation = layout.orientation() == QPageLayout::Portrait ? 1 : 2;
    // A twip is 1/1440 inch: 2550 pixels at 300 dpi are 8.5 inches, or 12240 twips.
    page.widthTwips = paint.width() * 1440.0 / dpi;
    page.heightTwips = paint.height() * 1440.0 / dpi;
    return page;
}

namespace {
std::optional<PrinterPage> PageOf(const QPrinter& printer) {
    return PrinterPageOf(printer);
}
} // namespace

// Never returns ByLocale, which DefaultPaperPage relies on: it takes whatever is not A4 as Letter.
PaperSize ResolvedDefaultPaperSize() {
    const PaperSize chosen = prefs().DefaultPaperSize;
    if (chosen != PaperSize::ByLocale) return chosen;
    return QLocale::system().measurementSystem() == QLocale::MetricSystem ? PaperSize::A4
                                                                          : PaperSize::Letter;
}

std::optional<PrinterPage> QtPrinterPort::DefaultPrinterPage() {
    // Once this callback is set the system's default printer is not asked, even when the callback
    // gives null or a printer without a usable page.
    if (currentPrinter) {
        if (QPrinter* printer = currentPrinter())
            if (auto page = PageOf(*printer)) return page;
        return DefaultPaperPage();
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        if (auto page = PageOf(printer)) return page;
    }
    return DefaultPaperPage();
}

std::optional<PrinterPage> QtPrinterPort::DefaultPaperPage() {
    const PaperSize paper = ResolvedDefaultPaperSize();
    // Compares the resolved paper, so a change of the preference or of the locale's answer lays
    // the page out anew. A layout that gave nothing is not kept and is tried again at the next
    // call.
    if (!paperPage_ || paperSize_ != paper) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageSize(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter));
        pdf.setPageOrientation(QPageLayout::Portrait);
        // The quarter-inch border a desk printer cannot print on, so the print
        // area shown matches what most printers would print.
        pdf.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        paperPage_ = PageOf(pdf);
        paperSize_ = paper;
    }
    return paperPage_;
}

} // namespace veltrano
