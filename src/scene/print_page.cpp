#include "scene/print_page.h"

#include "settings/preferences_state.h"

#include <algorithm>

namespace veltrano {

namespace {
PrintPageState g_page;
PrinterPort* g_port = nullptr;
} // namespace

PrintPageState& printPage() {
    return g_page;
}
void ResetPrintPageState() {
    g_page = PrintPageState{};
}

PrinterPort* printerPort() {
    return g_port;
}
void SetPrinterPort(PrinterPort* port) {
    g_port = port;
}

float PageWidthUnitsFor(const PrinterPage& page) {
    const double big = std::max(page.pixelWidth, page.pixelHeight);
    const double small = std::min(page.pixelWidth, page.pixelHeight);
    if (big <= 0.0) return 6540.0f;
    const double aspect = page.orientation == 1 ? small / big : big / small;
    float units = static_cast<float>(6540.0 * aspect);
    if (units > 9600.0f) units = 9540.0f;
    return units;
}

Result<double> CalculateLiftDisplayScale() {
    std::optional<PrinterPage> page = g_port ? g_port->DefaultPrinterPage() : std::nullopt;
    if (!page || page->pixelWidth <= 0 || page->pixelHeight <= 0)
        return AppError{482, "No printer is installed, so the printed page cannot be laid out."};
    g_page.PageWidthUnits = PageWidthUnitsFor(*page);
    const double widthInches = page->widthTwips / 1440.0;
    return static_cast<double>(prefs().PrinterScale) * widthInches / g_page.PageWidthUnits;
}

} // namespace veltrano
