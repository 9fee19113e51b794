#pragma once
// Measuring on a drawing of the site, as the lift view and the job-site
// editor both do: the measuring line's readout and the zoom box's size.
#include <cstdint>
#include <string>

namespace veltrano {

// The measuring line's message: X, Y (or Z in plan) and total distance
// between two readouts as shown (rounded to two decimals), one per line.
// `metricUnits` names the unit; the second line is Y in elevation, Z in plan.
std::string MeasurementMessage(bool metricUnits, std::int16_t viewMode, double startX,
                               double startY, double endX, double endY);

// The zoom box's diagonal in feet; a box under 5 ft is too fine to print.
// At the drawing scale (feet per drawing unit) the box was picked at.
double ZoomBoxDiagonalFeet(double drawingScale, float x1, float y1, float x2, float y2);
inline constexpr double kSmallestZoomBoxFeet = 5.0;

} // namespace veltrano
