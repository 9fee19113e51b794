#include "site/cylinder_shape.h"

#include "geometry/angles.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kPi = 3.141592654;

constexpr int kEllipseSteps = 36; // every 10 degrees

// The cosine and sine of each step of the end ellipse, the same for every
// ellipse: worked out once.
struct EllipseSteps {
    std::array<double, kEllipseSteps + 1> cos{}, sin{};
    EllipseSteps() {
        for (int i = 0; i <= kEllipseSteps; ++i) {
            const double t = i * 10 * kPi / 180.0;
            cos[i] = std::cos(t);
            sin[i] = std::sin(t);
        }
    }
};

// The end ellipse about centre (cx, cy) as a polygon: 37 points every 10
// degrees, the last on the first, turned about the centre.
PolygonPoints EndEllipse(float cx, float cy, const CylinderShape& s) {
    static const EllipseSteps steps;
    PolygonPoints ellipse;
    const double a = DegToRad(static_cast<double>(s.turn) + 90.0);
    const double ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i <= kEllipseSteps; ++i) {
        const double dx = s.rx * steps.cos[i], dy = s.ry * steps.sin[i];
        AppendPolygonPoint(ellipse, cx + dx * ca - dy * sa, cy + dx * sa + dy * ca, i == 0);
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
