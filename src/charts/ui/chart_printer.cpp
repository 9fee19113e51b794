/*
 * Draws already composed print lines on a printer or into a PDF. Layout is reckoned in page units,
 * kPrintPageWidth by kPrintPageHeight, and ScaleOf gives the units per device pixel that both
 * measuring and drawing use. Texts measured by PageMeasure therefore fit what PrintLinesOn draws
 * if both get the same printer, page setup and font.
 */
#include "charts/ui/chart_printer.h"

#include "platform/dialog_port.h"
#include "print/ui/app_printer.h"
#include "settings/print_font.h"
#include "text/program_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace veltrano {

namespace {

// Page units per device pixel.
struct PageScale {
    double x = 1, y = 1;
};

PageScale ScaleOf(QPrinter& printer) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PageScale s;
    // The floor of 1 keeps an empty paint rectangle from dividing by zero.
    s.x = kPrintPageWidth / double(std::max(1, page.width()));
    s.y = kPrintPageHeight / double(std::max(1, page.height()));
    return s;
}

} // namespace

QFont ChartPrintFont() {
    const FontSpec spec = InfoBoxFont();
    QFont font;
    if (!spec.name.empty()) font.setFamily(QString::fromStdString(spec.name));
    font.setPointSize(spec.size > 0 ? spec.size : 10);
    font.setItalic(spec.italic);
    font.setBold(spec.bold);
    return font;
}

PrintMeasure PageMeasure(QPrinter& printer, const QFont& font) {
    const PageScale s = ScaleOf(printer);
    // The returned function outlives this call, so it shares ownership of the metrics.
    auto metrics = std::make_shared<QFontMetricsF>(font, &printer);
    return [metrics, s](std::string_view text) {
        return metrics->horizontalAdvance(
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
               s.x;
    };
}

Status PrintLinesOn(QPrinter& printer, const QFont& font, const std::vector<PrintLine>& lines) {
    const PageScale s = ScaleOf(printer);
    QPainter p;
    if (!p.begin(&printer))
        return AppError{errnum::FileNotFound, ProgramText(ProgramTextId::PrinterNotStarted)};
    QFont regular = font;
    regular.setBold(false);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(regular, &printer);
    // Rounded to the nearest whole unit: 12.6 becomes 13.
    const int lineHeight = static_cast<int>(metrics.lineSpacing() * s.y + 0.5);
    // A print tab column is one average character of the font wide.
    const double column = metrics.averageCharWidth() * s.x;
    const std::vector<PlacedLine> placed = PlacePrintLines(lines, lineHeight);
    int page = 1;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Pages count from 1; a line placed two pages on leaves a blank page between.
        while (placed[k].Page > page) {
            printer.newPage();
            ++page;
        }
        p.setFont(lines[k].Bold ? bold : regular);
        // drawText wants the baseline. The ascent is already in device pixels, so only Top is
        // converted.
        const double baseline = placed[k].Top / s.y + QFontMetricsF(p.font(), &printer).ascent();
        for (const PrintCell& c : lines[k].Cells) {
            // Tabs count from 1: tab 1 is x 0, tab 11 ten columns in; without a tab the cell
            // starts at kPrintLeft.
            const double x = c.Tab > 0 ? (c.Tab - 1) * column : kPrintLeft;
            p.drawText(QPointF(x / s.x, baseline), QString::fromStdString(c.Text));
        }
    }
    p.end();
    return {};
}

QPrinter* ChoosePrintTarget() {
    QPrinter& printer = CurrentPrinter();
    if (SystemHasPrinter()) return &printer;
    // No printer: the printout becomes a PDF file.
    FileDialogRequest r;
    r.title = ProgramText(ProgramTextId::PrintToPdfTitle);
    r.filter = "PDF files|*.pdf";
    r.initialName = "load_chart.pdf";
    const auto name = dialogs().SaveFileName(r);
    if (!name || name->empty()) return nullptr;
    // Set on the shared current printer, so both settings outlast this printout.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*name));
    return &printer;
}

} // namespace veltrano
