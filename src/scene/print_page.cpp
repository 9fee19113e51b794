/*
 * Turns the default printer's page into drawing units and a scale for the lift. The unlimited
 * width feeds both the limited width and the used fraction, so those two must keep the same limit.
 * The port is asked again on each call; no page is cached here.
 */
#include "scene/print_page.h"

#include "scene/scene_state.h"
#include "settings/preferences_state.h"

#include <algorithm>

namespace veltrano {

namespace {
PrinterPort* g_port = nullptr;
} // namespace

PrinterPort* printerPort() {
    return g_port;
}
void SetPrinterPort(PrinterPort* port) {
    // Only the pointer is kept and nothing here deletes it, so the port must outlive its use; null
    // uninstalls it.
    g_port = port;
}

double RawPageWidthUnitsFor(const PrinterPage& page) {
    // Sorting the sides lets orientation alone decide the aspect: 3000 x 2000 pixels gives 4360
    // units as portrait, 9810 otherwise.
    const double big = std::max(page.pixelWidth, page.pixelHeight);
    const double small = std::min(page.pixelWidth, page.pixelHeight);
    if (big <= 0.0 || small <= 0.0) return 6540.0;
    const double aspect = page.orientation == 1 ? small / big : big / small;
    return 6540.0 * aspect;
}

float PageWidthUnitsFor(const PrinterPage& page) {
    const double raw = RawPageWidthUnitsFor(page);
    if (raw > 9600.0) return 9540.0f;
    return static_cast<float>(raw);
}

double UsedWidthFractionFor(const PrinterPage& page) {
    const double raw = RawPageWidthUnitsFor(page);
    return raw > 9600.0 ? 9540.0 / raw : 1.0;
}

float PrintedPageProportion() {
    std::optional<PrinterPage> page = g_port ? g_port->DefaultPrinterPage() : std::nullopt;
    if (!page || page->pixelWidth <= 0 || page->pixelHeight <= 0) return 0.75f;
    return static_cast<float>(6540.0 / PageWidthUnitsFor(*page));
}

Result<double> CalculateLiftDisplayScale(const SceneState& cranes,
                                         const PreferencesState& preferences) {
    std::optional<PrinterPage> page = g_port ? g_port->DefaultPrinterPage() : std::nullopt;
    if (!page || page->pixelWidth <= 0 || page->pixelHeight <= 0)
        return AppError{482, "No printer is installed, so the printed page cannot be laid out."};
    const float pageWidthUnits = PageWidthUnitsFor(*page);
    // The inches the page units cover: all of the printable width, or the
    // part of it a limited page uses, so that a unit is as tall as it is wide.
    const double widthInches = page->widthTwips / 1440.0 * UsedWidthFractionFor(*page);
    // On a limited page 9540 cancels out, leaving the full width in inches over the unlimited
    // units.
    return static_cast<double>(PrinterScaleOf(cranes, preferences)) * widthInches / pageWidthUnits;
}

} // namespace veltrano
