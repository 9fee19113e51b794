#pragma once
// The printer's page as drawing measures it: the printer port, the page width
// in units and the lift's scale on it.
#include "util/app_error.h"

#include <array>
#include <optional>
#include <string>

namespace veltrano {

struct PreferencesState;
struct SceneState;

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

// The page width in units for the printer page before the limit: 6540 times
// its aspect in its orientation.
double RawPageWidthUnitsFor(const PrinterPage& page);
// The page width in units for the printer page (6540 times its aspect in its
// orientation; 9540 when that passes 9600).
float PageWidthUnitsFor(const PrinterPage& page);
// The part of the printable width the page units cover: 1, or below 1 when
// the width was limited to 9540 units. Units stay square on paper: a limited
// page keeps the full printable height and leaves the right of the paper free.
double UsedWidthFractionFor(const PrinterPage& page);

// Height over width of the printed page in page units (6540 over the page
// width); 0.75 while no printer page is known.
float PrintedPageProportion();

// Feet per drawing unit of the printed page for the current printer scale:
// PrinterScale x the page width in inches / the page width in units. Without
// a printer it returns the error for the caller to report once. The printer
// scale is the job's (`cranes`), else the preferences' default.
Result<double> CalculateLiftDisplayScale(const SceneState& cranes,
                                         const PreferencesState& preferences);

} // namespace veltrano
