#pragma once
// Where the drawing goes on an entire-drawing page: a print window that
// holds the whole lift (every crane with its base, the ground line, the hook
// and load, and the site objects the view shows) and keeps the hook, the load
// and the boom tip out from under the title block. The window keeps the
// printer scale while the lift fits the page at it; otherwise it takes the
// next plain scale (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten) at
// which it does.
#include "scene/printed_page.h"

#include <vector>

namespace veltrano {

struct PlaceRect {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return !(right > left) || !(top > bottom); }
};

struct PlacePoint {
    double x = 0, y = 0;
};

struct PagePlacementInput {
    double pageWidthUnits = 6540; // the page, 6540 units high
    double pageScale = 0;         // feet per page unit at the printer scale
    double sourceScale = 0;       // feet per unit of the source canvas
    double printerScale = 0;      // feet per inch
    double canvasWidth = 8000, canvasHeight = 6540;
    PlaceRect extents;                  // the whole lift, source-canvas units
    std::vector<PlacePoint> liftPoints; // hook, load and boom tip, source-canvas units
    std::vector<PlaceRect> blocks;      // what the title block covers, page units
};

struct PagePlacement {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0; // the print window (y1 the top)
    double printerScale = 0;              // feet per inch the page is printed at
    int coveredPoints = 0;                // lift points still under a block
    bool fits = false;                    // the extents lie wholly on the page
};

PagePlacement PlaceEntireDrawing(const PagePlacementInput& in);

// The next plain scale at or above the given one.
double PlainScaleAtLeast(double feetPerInch);

// Puts the placement into the print state: the window, active.
void ApplyPlacement(PrintedPage& state, const PagePlacement& placement);

} // namespace veltrano
