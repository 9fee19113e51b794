#include "platform/qt/qt_printer_port.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace veltrano {

std::optional<PrinterPage> QtPrinterPort::DefaultPrinterPage() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    const QRect paint = layout.paintRectPixels(dpi);
    if (paint.width() <= 0 || paint.height() <= 0 || dpi <= 0) return std::nullopt;
    PrinterPage page;
    page.pixelWidth = paint.width();
    page.pixelHeight = paint.height();
    page.orientation = layout.orientation() == QPageLayout::Portrait ? 1 : 2;
    page.widthTwips = paint.width() * 1440.0 / dpi;
    page.heightTwips = paint.height() * 1440.0 / dpi;
    return page;
}

} // namespace veltrano
