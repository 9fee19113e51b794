#include "print/page_placement.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kPageHeight = 6540;
// How far a plain scale may grow past the printer scale to hold the lift.
constexpr double kMostGrowth = 64;

int Covered(const PagePlacementInput& in, double x1, double y2, double w, double h) {
    int n = 0;
    for (const PlacePoint& p : in.liftPoints) {
        const double px = (p.x - x1) / w * in.pageWidthUnits;
        const double py = (p.y - y2) / h * kPageHeight;
        for (const PlaceRect& b : in.blocks)
            if (px >= b.left && px <= b.right && py >= b.bottom && py <= b.top) {
                ++n;
                break;
            }
    }
    return n;
}

// The window's corner along one axis, t from 0 (the extents against the low
// side) to 1 (against the high side).
double Slide(double low, double high, double size, double t) {
    return low + (high - size - low) * t;
}

} // namespace

double PlainScaleAtLeast(double s) {
    if (!(s > 0) || !std::isfinite(s)) return s;
    static constexpr double steps[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    double decade = std::pow(10.0, std::floor(std::log10(s)));
    for (int round = 0; round < 2; ++round, decade *= 10)
        for (double step : steps)
            if (step * decade >= s * (1 - 1e-9)) return step * decade;
    return s;
}

PagePlacement PlaceEntireDrawing(const PagePlacementInput& in) {
    PagePlacement out;
    out.printerScale = in.printerScale;
    if (!(in.sourceScale > 0) || !(in.pageScale > 0) || !(in.printerScale > 0)) return out;
    const double w0 = in.pageWidthUnits * in.pageScale / in.sourceScale;
    const double h0 = kPageHeight * in.pageScale / in.sourceScale;
    const PlaceRect& e = in.extents;
    if (e.Empty()) {
        // Nothing measured: the centre of the canvas, as the printer scale gives it.
        out.x1 = static_cast<float>((in.canvasWidth - w0) / 2);
        out.x2 = static_cast<float>(out.x1 + w0);
        out.y2 = static_cast<float>((in.canvasHeight - h0) / 2);
        out.y1 = static_cast<float>(out.y2 + h0);
        return out;
    }
    const double ew = e.right - e.left, eh = e.top - e.bottom;
    // Slide positions across: the middle first, then outwards. Up and down:
    // the lift's bottom (its ground line) on the page's bottom first, then
    // upwards, as the title block heads the page.
    static constexpr double across[] = {0.5, 0.375, 0.625, 0.25, 0.75, 0.125, 0.875, 0, 1};
    static constexpr double upwards[] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
    bool haveBest = false;
    PagePlacement best;
    for (double scale = in.printerScale; scale <= in.printerScale * kMostGrowth;
         scale = PlainScaleAtLeast(scale * 1.0001)) {
        const double f = scale / in.printerScale;
        const double w = w0 * f, h = h0 * f;
        if (ew > w || eh > h) continue;
        for (double tv : upwards)
            for (double th : across) {
                const double x1 = Slide(e.left, e.right, w, th);
                const double y2 = Slide(e.bottom, e.top, h, tv);
                const int covered = Covered(in, x1, y2, w, h);
                if (!haveBest || covered < best.coveredPoints) {
                    haveBest = true;
                    best.x1 = static_cast<float>(x1);
                    best.x2 = static_cast<float>(x1 + w);
                    best.y2 = static_cast<float>(y2);
                    best.y1 = static_cast<float>(y2 + h);
                    best.printerScale = scale;
                    best.coveredPoints = covered;
                    best.fits = true;
                }
                if (covered == 0) return best;
            }
    }
    if (haveBest) return best;
    // Too large for any plain scale in reach: the largest, centred.
    const double f = PlainScaleAtLeast(in.printerScale * kMostGrowth) / in.printerScale;
    const double w = w0 * f, h = h0 * f;
    out.printerScale = in.printerScale * f;
    out.x1 = static_cast<float>((e.left + e.right - w) / 2);
    out.x2 = static_cast<float>(out.x1 + w);
    out.y2 = static_cast<float>((e.bottom + e.top - h) / 2);
    out.y1 = static_cast<float>(out.y2 + h);
    out.coveredPoints = Covered(in, out.x1, out.y2, w, h);
    return out;
}

void ApplyPlacement(PrintedPage& st, const PagePlacement& p) {
    st.PrintWindowActive = 1;
    st.PrintWindowX1 = p.x1;
    st.PrintWindowX2 = p.x2;
    st.PrintWindowY1 = p.y1;
    st.PrintWindowY2 = p.y2;
}

} // namespace veltrano
