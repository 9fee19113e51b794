#pragma once
// What drawing needs of the printed page: its width in drawing units, the zoom
// box, the title block layout flags and the scale of the printed lift.
#include "util/app_error.h"

#include <array>
#include <optional>
#include <string>

namespace veltrano {

struct PrintPageState {
    // Width of the printed page for a page height of 6540 units.
    float PageWidthUnits = 6540.0f;
    // 1 while printing the zoom box instead of the whole page.
    int PrintZoomActive = 0;
    float PrintZoomBoxX1 = 0.0f, PrintZoomBoxX2 = 0.0f;
    float PrintZoomBoxY1 = 0.0f, PrintZoomBoxY2 = 0.0f;
    // The printer's print quality over 300, or 1.
    float PrintQualityFactor = 1.0f;
    // The print preview's sheet width and the printed page width it stands
    // for (drawing units); texts on the preview scale by their ratio. 0 while
    // no preview has been laid out.
    float PreviewSheetWidth = 0.0f;
    float PrinterScaleWidth = 0.0f;
};

PrintPageState& printPage();
void ResetPrintPageState();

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
