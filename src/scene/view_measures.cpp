/*
 * Works out the measuring line's readout text and the zoom box's diagonal, both from the
 * straight-line distance between two points.
 */
#include "scene/view_measures.h"

#include "geometry/view_state.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <cmath>

namespace veltrano {

namespace {

// Halves go away from zero. Ends at 1.004 and 2.006 become 1.00 and 2.01, so their distance reads
// 1.01, where the unrounded ends would give 1.00.
double RoundTo2(double v) {
    return std::round(v * 100.0) / 100.0;
}

} // namespace

std::string MeasurementMessage(bool metricUnits, std::int16_t viewMode, double startX,
                               double startY, double endX, double endY) {
    // The distances are those of the readouts as the user saw them.
    const double dx = std::fabs(RoundTo2(endX) - RoundTo2(startX));
    const double dy = std::fabs(RoundTo2(endY) - RoundTo2(startY));
    const double total = std::sqrt(dx * dx + dy * dy);
    // Only the name is chosen here; the ends must already be in that unit.
    const std::string unit = metricUnits ? UIText(1013) : UIText(1012);
    const std::string second = viewMode == kElevationView ? UIText(1061) : UIText(1062);
    return UIText(1060) + " : " + FormatNumber(dx, "##0.00") + " " + unit + "\n" + second + " : " +
           FormatNumber(dy, "##0.00") + " " + unit + "\n" + UIText(1063) + " : " +
           FormatNumber(total, "##0.00") + " " + unit;
}

// The corners may come in either order, as the differences are squared. A box of 3 by 4 units at 2
// ft per unit gives 10 ft.
double ZoomBoxDiagonalFeet(double drawingScale, float x1, float y1, float x2, float y2) {
    const double dx = (x2 - x1) * drawingScale;
    const double dy = (y2 - y1) * drawingScale;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace veltrano
