#include "site/cylinder_shape.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr double kPi = 3.141592654;

// The end ellipse about centre (cx, cy) as a polygon: 37 points every 10
// degrees, the last on the first, turned about the centre.
PolygonPoints EndEllipse(float cx, float cy, const CylinderShape& s) {
    PolygonPoints ellipse;
    const double a = DegToRad(static_cast<double>(s.turn) + 90.0);
    const double ca = std::cos(a), sa = std::sin(a);
    for (int k = 0; k <= 360; k += 10) {
        const double t = k * kPi / 180.0;
        const double dx = s.rx * std::cos(t), dy = s.ry * std::sin(t);
        AppendPolygonPoint(ellipse, cx + dx * ca - dy * sa, cy + dx * sa + dy * ca, k == 0);
    }
    return ellipse;
}

void FillEnd(DrawingTarget* target, float cx, float cy, const CylinderShape& s,
             const CylinderPaint& p) {
    const auto width = static_cast<std::int16_t>(AtLeastOne(p.outlineWidth));
    (void)FillPolygonGdi(target, p.window, EndEllipse(cx, cy, s), p.windowRelative, p.fill, width,
                         p.transparent, p.outlineColour);
}

} // namespace

bool CylinderEndBIsFar(const CylinderShape& s, std::int16_t viewMode, float jobsiteRotation) {
    if (viewMode == kElevationView) return WrapAngle360(jobsiteRotation + s.objectAngle) <= 180.0f;
    return s.objectTilt + s.tiltOffset <= 0.0f;
}

void DrawCylinderShape(DrawingTarget* target, const CylinderShape& s, const CylinderPaint& p) {
    if (!target) return;
    const float ax = (s.A1.x + s.A2.x) / 2, ay = (s.A1.y + s.A2.y) / 2;
    const float bx = (s.B1.x + s.B2.x) / 2, by = (s.B1.y + s.B2.y) / 2;
    const bool bFar = CylinderEndBIsFar(s, p.viewMode, p.jobsiteRotation);

    if (bFar)
        FillEnd(target, bx, by, s, p);
    else
        FillEnd(target, ax, ay, s, p);

    // The side face carries no outline: the silhouette lines below draw its
    // long edges and the ends their rims.
    (void)FillPolygonGdi(
        target, p.window,
        Polygon4Points(s.A1.x, s.A1.y, s.A2.x, s.A2.y, s.B2.x, s.B2.y, s.B1.x, s.B1.y),
        p.windowRelative, p.fill, 0, p.transparent, 0);

    const Rgb line = p.outlineColour != 0 ? p.outlineColour : RgbColor(0, 0, 0);
    target->ForeColor = line;
    target->DrawWidth = AtLeastOne(p.outlineWidth);
    target->Line(s.A1.x, s.A1.y, s.B1.x, s.B1.y, line);
    target->Line(s.A2.x, s.A2.y, s.B2.x, s.B2.y, line);
    // Seen nearly edge-on the ends are lines.
    if (std::fabs(s.rx) < 10.0f) {
        target->Line(s.A1.x, s.A1.y, s.A2.x, s.A2.y, line);
        target->Line(s.B1.x, s.B1.y, s.B2.x, s.B2.y, line);
    }
    target->DrawWidth = 1;

    if (bFar)
        FillEnd(target, ax, ay, s, p);
    else
        FillEnd(target, bx, by, s, p);
}

} // namespace veltrano
