/*
 * Wraps a text and draws it line by line, taking positions in twips (1440 to the inch) and moving
 * currentY down past each line, so that a following call continues below.
 */
#include "print/ui/print_wrapped_text.h"

#include "util/wrapped_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace veltrano {

void PrintWrappedText(QPainter& printer, std::int32_t left, const std::string& text,
                      std::int32_t width, std::int32_t& currentY) {
    QPaintDevice* device = printer.device();
    const double dotsPerTwipX = (device ? device->logicalDpiX() : 96) / 1440.0;
    const double dotsPerTwipY = (device ? device->logicalDpiY() : 96) / 1440.0;
    QFontMetricsF metrics(printer.font(), device);
    // A width of 0 means the device's width less left on both sides: 4800 pixels at 600 dpi are
    // 11520 twips, and a left of 720 leaves 10080.
    if (width == 0 && device)
        width = static_cast<std::int32_t>(device->width() / dotsPerTwipX) - 2 * left;
    auto measure = [&](std::string_view piece) {
        return metrics.horizontalAdvance(
                   QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()))) /
               dotsPerTwipX;
    };
    const double lineTwips = metrics.lineSpacing() / dotsPerTwipY;
    for (const std::string& line : WrapTextLines(text, width, measure)) {
        // Qt draws from the baseline, so the ascent is added to make currentY the top of the line.
        printer.drawText(QPointF(left * dotsPerTwipX, currentY * dotsPerTwipY + metrics.ascent()),
                         QString::fromStdString(line));
        currentY += static_cast<std::int32_t>(lineTwips + 0.5);
    }
}

} // namespace veltrano
