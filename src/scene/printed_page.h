#pragma once
// What drawing needs of the printed page: its width in drawing units, the zoom
// box and the print quality. The print area sets them (print/print_page.h).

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
};

PrintPageState& printPage();
void ResetPrintPageState();

} // namespace veltrano
