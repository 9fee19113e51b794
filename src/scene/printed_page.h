#pragma once
// What a print-like drawing needs of the page it fills: the page's width in
// drawing units, the part of the source drawing it shows, the printer's
// quality factor and the scale the page is printed at. A target carries the
// page it is drawing (DrawingTarget::printedPage); the print preview fills it.

namespace veltrano {

struct PrintedPage {
    // Width of the printed page for a page height of 6540 units.
    float PageWidthUnits = 6540.0f;
    // The part of the source drawing the page shows, in the source canvas's
    // units; the corners may come in any order. While PrintWindowActive is 1
    // a print-like target's coordinate window is this rectangle.
    int PrintWindowActive = 0;
    float PrintWindowX1 = 0.0f, PrintWindowX2 = 0.0f;
    float PrintWindowY1 = 0.0f, PrintWindowY2 = 0.0f;
    // The printer's print quality over 300, or 1.
    float PrintQualityFactor = 1.0f;
    // The scale (feet per inch) the page is drawn at when an entire drawing
    // had to take a larger one than the printer scale to hold the whole
    // lift; 0 otherwise.
    float PageScaleFeetPerInch = 0.0f;
};

// A zoom box the user drags on a drawing to print: two corners in the
// drawing's units, in any order.
struct PrintZoomBox {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

} // namespace veltrano
