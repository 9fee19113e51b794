#pragma once
// The printer's page and the scale of the printed lift. What drawing reads of
// the printed page (its width in drawing units, the zoom box, the print
// quality) is printPage(), kept by the scene.
#include "scene/printed_page.h"
#include "util/app_error.h"

#include <array>
#include <optional>
#include <string>

namespace veltrano {

// The default printer's page as drawing needs it.
struct PrinterPage {
    int pixelWidth = 0;  // printable width in pixels
    int pixelHeight = 0; // printable height in pixels
    int orientation = 1; // 1 portrait, 2 landscape
    double widthTwips = 0.0;
    double heightTwips = 0.0;
};

// Answers which printer page is current; the Qt side installs one that asks
// the system, tests install their own. Without one there is no printer.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual std::optional<PrinterPage> DefaultPrinterPage() = 0;
};

PrinterPort* printerPort();
void SetPrinterPort(PrinterPort* port);

// The page width in units for the printer page (6540 times its aspect in its
// orientation; 9540 when that passes 9600).
float PageWidthUnitsFor(const PrinterPage& page);

// Feet per drawing unit of the printed page for the current printer scale:
// PrinterScale x the page width in inches / PageWidthUnits. Sets
// PageWidthUnits. Without a printer it changes nothing and returns the error
// for the caller to report once.
Result<double> CalculateLiftDisplayScale();

} // namespace veltrano
