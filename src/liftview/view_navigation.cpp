/*
 * Changes and reads the view through one mapping: a canvas coordinate is feet divided by
 * DrawingScale, plus the view origin. Zooming and fitting alter the scale, in steps of 0.9 held
 * within grid cell limits, shifting moves the origin, and the readout runs the mapping backwards.
 * Elevation and plan share the X origin but have separate vertical ones, Y and Z.
 */
#include "liftview/view_navigation.h"

#include "geometry/view_state.h"
#include "scene/drawing_state.h"

#include <cmath>

namespace veltrano {

// A width of zero or less leaves both values as they were. At 800 pixels the line factor becomes
// 0.1.
void SetCanvasWidth(DrawingState& drawing, int pixels) {
    if (pixels <= 0) return;
    drawing.CanvasWidth = static_cast<float>(pixels);
    drawing.LineWidthFactor = static_cast<float>(pixels / kCanvasUnitsWide);
}

namespace {

// DrawingScale is feet per drawing unit, so 260 units cover about one foot at the first constant
// and 3.28 feet, one metre, at the second.
double PerGridUnit(bool metric) {
    return metric ? kScalePerMetreOfGrid : kScalePerFootOfGrid;
}

} // namespace

double GridCellInDisplayUnits(double drawingScale, bool metric) {
    return drawingScale / PerGridUnit(metric);
}

// A scale that is zero, negative or not a number is refused, which also keeps the divisions below
// sound.
void SetScaleAboutCentre(ViewState& v, double newScale) {
    if (!(newScale > 0.0) || !(v.DrawingScale > 0.0)) return;
    // The ratio must be taken before the old scale is overwritten.
    const float r = static_cast<float>(newScale / v.DrawingScale);
    v.DrawingScale = newScale;
    // The canvas's scale height runs downwards (negative), so its centre is -H/2.
    const double halfW = kCanvasUnitsWide / 2.0;
    const double halfH = kCanvasUnitsHigh / 2.0;
    // The distance from origin to centre shrinks as the scale grows: with a ratio of 2, an X
    // origin of 1000 becomes 4000 - 3000 / 2 = 2500.
    v.ViewOriginX = static_cast<float>(halfW - (halfW - v.ViewOriginX) / r);
    v.ViewOriginY = static_cast<float>(halfH - (halfH - v.ViewOriginY) / r);
    v.ViewOriginZ = static_cast<float>(halfH - (halfH - v.ViewOriginZ) / r);
}

bool ZoomView(ViewState& v, bool zoomIn, bool metric) {
    const double next = zoomIn ? v.DrawingScale * 0.9 : v.DrawingScale / 0.9;
    const double cell = GridCellInDisplayUnits(next, metric);
    const double smallest = metric ? 0.3 : 1.0;
    const double largest = metric ? 15.0 : 50.0;
    // Only the limit in the direction of travel is tested, so a view already beyond one limit can
    // still be zoomed back.
    if (zoomIn && cell < smallest) return false;
    if (!zoomIn && cell > largest) return false;
    SetScaleAboutCentre(v, next);
    return true;
}

int FitHeightInView(ViewState& v, double topFeet, bool metric) {
    const double largest = metric ? 15.0 : 50.0;
    int steps = 0;
    // With 100 feet at about 0.01923 and a Y origin of 1300, 5200 + 1300 + 260 passes 6540; one
    // step brings 5200 down to 4680, which fits.
    while (steps < 60 && v.DrawingScale > 0.0 &&
           topFeet / v.DrawingScale + v.ViewOriginY + kGridCellUnits > kCanvasUnitsHigh) {
        const double next = v.DrawingScale / 0.9;
        if (GridCellInDisplayUnits(next, metric) > largest) break;
        v.DrawingScale = next;
        ++steps;
    }
    return steps;
}

int FitCraneInFirstView(ViewState& v, double leftFeet, double rightFeet, double topFeet,
                        bool metric) {
    // Written so that a value that is not a number is turned away too.
    if (!(v.DrawingScale > 0.0) || !(rightFeet >= leftFeet)) return 0;
    const double largest = metric ? 15.0 : 50.0;
    const double margin = kGridCellUnits / 2;
    auto fits = [&](double s) {
        return (rightFeet - leftFeet) / s <= kCanvasUnitsWide - 2 * margin &&
               topFeet / s + v.ViewOriginY + kGridCellUnits <= kCanvasUnitsHigh;
    };
    int steps = 0;
    while (steps < 60 && !fits(v.DrawingScale)) {
        const double next = v.DrawingScale / 0.9;
        if (GridCellInDisplayUnits(next, metric) > largest) break;
        v.DrawingScale = next;
        ++steps;
    }
    const double left = leftFeet / v.DrawingScale + v.ViewOriginX;
    const double right = rightFeet / v.DrawingScale + v.ViewOriginX;
    // Moving one side is enough: a width of at most 7740 placed at 130 ends no further than 7870,
    // the other margin.
    if (right - left <= kCanvasUnitsWide - 2 * margin) {
        if (left < margin)
            v.ViewOriginX += static_cast<float>(margin - left);
        else if (right > kCanvasUnitsWide - margin)
            v.ViewOriginX -= static_cast<float>(right - (kCanvasUnitsWide - margin));
    } else {
        // The zoom-out limit or step count ended the loop with the crane still too wide, so it is
        // centred and overhangs both sides equally.
        v.ViewOriginX += static_cast<float>(kCanvasUnitsWide / 2 - (left + right) / 2);
    }
    return steps;
}

double FixedGridScale(int item, bool metric) {
    static constexpr int kFeet[] = {5, 10, 15, 20};
    static constexpr int kMetres[] = {1, 2, 5, 10};
    if (item < 1 || item > 4) return 0.0;
    const int n = metric ? kMetres[item - 1] : kFeet[item - 1];
    // Rounded to single precision, the form ScaleItemFor compares in, so a scale set from here
    // finds its item again.
    return static_cast<float>(n * PerGridUnit(metric));
}

int ScaleItemFor(double drawingScale, bool metric) {
    const float s = static_cast<float>(drawingScale);
    for (int item = 1; item <= 4; ++item)
        if (s == static_cast<float>(FixedGridScale(item, metric))) return item;
    return 0;
}

void MoveViewUp(ViewState& v, float amount) {
    if (v.ViewMode == kElevationView)
        v.ViewOriginY += amount;
    else
        v.ViewOriginZ += amount;
}

void MoveViewDown(ViewState& v, float amount) {
    MoveViewUp(v, -amount);
}

void MoveViewRight(ViewState& v, float amount) {
    v.ViewOriginX += amount;
}

void MoveViewLeft(ViewState& v, float amount) {
    v.ViewOriginX -= amount;
}

// At scale 0.01, factor 1 and X origin 1000, canvas X 4000 reads 30. In plan the vertical sign is
// turned, so points with a canvas Y above the origin's read negative.
SiteReadout SiteAtCanvas(const ViewState& v, double lengthFactor, double canvasX, double canvasY) {
    const double f = lengthFactor;
    SiteReadout r;
    r.x = (canvasX - v.ViewOriginX) * f * v.DrawingScale;
    if (v.ViewMode == kElevationView)
        r.y = v.DrawingScale * f * (canvasY - v.ViewOriginY);
    else
        r.y = -f * (canvasY - v.ViewOriginZ) * v.DrawingScale;
    return r;
}

} // namespace veltrano
