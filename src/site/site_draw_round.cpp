// Cylinders and straight lines.
#include "cranedata/current_configuration.h"
#include "geometry/angles.h"
#include "parts/discs.h"
#include "scene/drawing_state.h"
#include "site/cylinder_shape.h"
#include "site/site_draw_parts.h"
#include "site/site_drawer.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kPi = 3.141592654;

bool Elevation(const SiteDrawContext& c) {
    return c.view.ViewMode == kElevationView;
}

// The middle of a face given by its four corners.
Point4 Mean(const Point4& a, const Point4& b, const Point4& d, const Point4& e) {
    return Point4{(a.x + b.x + d.x + e.x) / 4, (a.y + b.y + d.y + e.y) / 4,
                  (a.z + b.z + d.z + e.z) / 4, 0};
}

// The canvas pair of a page point: (x, y) in elevation, (x, z) in plan.
CylinderPoint OnCanvas(const SiteDrawContext& c, double x, double yz) {
    return CylinderPoint{static_cast<float>(x), static_cast<float>(yz)};
}

double Sin(double degrees) {
    return std::sin(DegToRad(degrees));
}
double Cos(double degrees) {
    return std::cos(DegToRad(degrees));
}

// The corners already carry the tilt and both turns, so the middles of two opposite faces give the
// axis ends in their final place. The radius is kept in feet and is divided by the drawing scale
// to match them.
Status CylinderOnCad(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const auto& T = p.top;
    const auto& B = p.bottom;
    Point4 a, b;
    switch (p.kind->Axis) {
    case SiteAxis::X:
        a = Mean(T[0], T[3], B[0], B[3]);
        b = Mean(T[1], T[2], B[1], B[2]);
        break;
    case SiteAxis::Y:
        a = Mean(T[0], T[1], T[2], T[3]);
        b = Mean(B[0], B[1], B[2], B[3]);
        break;
    default:
        a = Mean(T[0], T[1], B[0], B[1]);
        b = Mean(T[2], T[3], B[2], B[3]);
        break;
    }
    return CadAddCylinder(c.target, a, b, p.cylinderRadius / c.view.DrawingScale, p.color, true,
                          true);
}

// Types 2 and 3 side-on: the band between the two end ellipses.
Status CylinderSide(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const auto& T = p.top;
    const auto& B = p.bottom;
    const bool elev = Elevation(c);
    // The second canvas coordinate: height in elevation, depth in plan.
    auto v = [&](const Point4& q) { return elev ? q.y : q.z; };
    const bool alongX = p.kind->Axis == SiteAxis::X;
    const Point4 e1 = alongX ? Mean(T[0], T[3], B[0], B[3]) : Mean(B[0], B[1], B[2], B[3]);
    const Point4 e2 = alongX ? Mean(T[1], T[2], B[1], B[2]) : Mean(T[0], T[1], T[2], T[3]);
    const Point4& P = T[0];
    // P and Q are two corners on one edge parallel to the axis, so their difference gives the axis
    // direction on the canvas.
    const Point4& Q = alongX ? T[1] : B[0];
    const double dv = static_cast<double>(v(P)) - v(Q);
    // The angle is measured from the canvas vertical. A level axis has dv = 0 and would divide by
    // zero, so it gets the quarter turn directly.
    const double a = dv == 0 ? kPi / 2 : std::atan((static_cast<double>(P.x) - Q.x) / dv);
    const double r = p.cylinderRadius / c.view.DrawingScale;
    // This unit vector is square to the axis: an upright axis has a = 0 and gives (1, 0), so the
    // band's edges lie right and left of it. A level axis gives about (0, -1), with the edges
    // above and below.
    const double ux = std::cos(a), uy = -std::sin(a);

    CylinderShape s;
    s.A1 = OnCanvas(c, e1.x + r * ux, v(e1) + r * uy);
    s.A2 = OnCanvas(c, e1.x - r * ux, v(e1) - r * uy);
    s.B1 = OnCanvas(c, e2.x + r * ux, v(e2) + r * uy);
    s.B2 = OnCanvas(c, e2.x - r * ux, v(e2) - r * uy);
    const double turned = static_cast<double>(c.view.JobsiteRotation) + p.angle;
    // The end ellipse's half width along the axis is how far the end faces the viewer. The flat
    // extents used here are not turned, so tilt and turn enter through the sines and cosines. An
    // untilted X cylinder in elevation has w = 0 at a turn of 0, its ends seen edge-on, and w =
    // half at 90 degrees, its ends seen as full rounds.
    double w = 0, R = 0;
    if (alongX) {
        const double half = std::fabs(p.py2 - p.py1) / 2;
        w = elev ? half * Cos(o.Tilt) * Sin(turned) : half * Sin(o.Tilt);
        R = std::fabs(p.pz2 - p.pz1) / 2;
    } else {
        const double half = std::fabs(p.pz2 - p.pz1) / 2;
        w = elev ? half * Sin(o.Tilt) * Sin(turned) : half * Cos(o.Tilt);
        R = std::fabs(p.px2 - p.px1) / 2;
    }
    s.rx = static_cast<float>(w);
    s.ry = static_cast<float>(R);
    s.turn = static_cast<float>(-a * 180.0 / kPi);
    s.objectAngle = p.angle;
    s.objectTilt = o.Tilt;
    s.tiltOffset = 0;

    CylinderPaint paint;
    paint.window = c.window;
    paint.fill = p.color;
    paint.viewMode = c.view.ViewMode;
    paint.jobsiteRotation = c.view.JobsiteRotation;
    // The order sets the precedence: single-object highlighting wins over selection, and selection
    // over the object's own transparency flag, so a selected cylinder is painted filled even when
    // it is flagged transparent.
    if (c.singleObject > 0) {
        paint.outlineWidth = 2;
        paint.transparent = true;
        paint.outlineColour = c.highlightColor;
    } else if (o.Selected) {
        paint.outlineWidth = o.OutlineWidth;
        paint.transparent = false;
        paint.outlineColour = kSelectionColor;
    } else {
        paint.outlineWidth = o.OutlineWidth;
        paint.transparent = elev ? o.TransparentElevation != 0 : o.TransparentPlan != 0;
        paint.outlineColour = 0;
    }
    DrawCylinderShape(c.target, s, paint);
    return Status{};
}

} // namespace

// For CAD, the elevation call adds the cylinder with its place in space, and the plan call adds
// nothing and reports success. On other targets an X or Y axis goes to the side view, while a Z
// axis is drawn as a disc in elevation and as its footprint in plan.
Status DrawCylinderObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (c.isCad) return Elevation(c) ? CylinderOnCad(c, p, o) : Status{};
    if (p.kind->Axis != SiteAxis::Z) return CylinderSide(c, p, o);
    const auto& F = p.footprint;
    if (Elevation(c)) {
        c.target->ForeColor = o.Selected ? kSelectionColor : 0;
        // Corners 1 and 3 are opposite, so their midpoint is the middle of the footprint however
        // it is turned.
        const Point4 centre{(F[0].x + F[2].x) / 2, (p.py1 + p.py2) / 2, (F[0].z + F[2].z) / 2, 0};
        const DiscView dv{c.view.ViewMode, c.swingAngle, c.view.DrawingScale};
        // Back to feet, like the radius. Page depth runs against site depth, so pz1 - pz2 is
        // positive when Z2 is the larger: Z1 = 10 and Z2 = 30 give a half length of 10 at any
        // scale.
        const float half = static_cast<float>((p.pz1 - p.pz2) / 2 * c.view.DrawingScale);
        const float angle = -p.angle - static_cast<float>(c.view.JobsiteRotation) - c.swingAngle;
        return DrawDisc(*c.target, dv, centre, p.cylinderRadius, half, c.printLike, c.window,
                        p.color, angle, AtLeastOneInt(o.OutlineWidth), o.TransparentElevation != 0);
    }
    return FillPolygonGdi(
        c.target, c.window,
        Polygon4Points(F[0].x, F[0].z, F[1].x, F[1].z, F[2].x, F[2].z, F[3].x, F[3].z), false,
        p.color, AtLeastOneInt(o.OutlineWidth), o.TransparentPlan != 0,
        o.Selected ? kSelectionColor : 0);
}

Status DrawLineObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const auto& F = p.footprint;
    // The variant picks the diagonal of the footprint and which of its ends is high. 0 and 2 join
    // the first and third corners, 1 and 3 the second and fourth; within each pair the two heights
    // are swapped.
    const int variant = LineVariant(o.TypeCode); // 0 .. 3
    if (c.isCad) {
        if (!Elevation(c)) return Status{};
        auto at = [&](int k, float y) { return Point4{F[k].x, y, F[k].z, 0}; };
        switch (variant) {
        case 0:
            return CadAddLine(c.target, at(0, p.py1), at(2, p.py2), p.color);
        case 1:
            return CadAddLine(c.target, at(1, p.py2), at(3, p.py1), p.color);
        case 2:
            return CadAddLine(c.target, at(0, p.py2), at(2, p.py1), p.color);
        default:
            return CadAddLine(c.target, at(1, p.py1), at(3, p.py2), p.color);
        }
    }
    PolygonPoints line;
    // These cases must pair corners and heights as the CAD cases above do, or the export would
    // slope differently from the screen.
    if (Elevation(c)) {
        switch (variant) {
        case 0:
            line = Polygon2Points(F[2].x, p.py2, F[0].x, p.py1);
            break;
        case 1:
            line = Polygon2Points(F[1].x, p.py2, F[3].x, p.py1);
            break;
        case 2:
            line = Polygon2Points(F[2].x, p.py1, F[0].x, p.py2);
            break;
        default:
            line = Polygon2Points(F[1].x, p.py1, F[3].x, p.py2);
            break;
        }
    } else if (variant == 0 || variant == 2) {
        // Heights don't show in plan, so the two variants that share a diagonal give the same
        // line.
        line = Polygon2Points(F[2].x, F[2].z, F[0].x, F[0].z);
    } else {
        line = Polygon2Points(F[3].x, F[3].z, F[1].x, F[1].z);
    }
    const float pen = ScaledPenWidth(o.OutlineWidth, c.lineWidthFactor, c.view.DrawingScale);
    // The cap is applied before the conversion to int, and a pen that isn't finite becomes 1. The
    // later minimum of 1 keeps thin lines visible: a pen of 0.3 rounds to 0 and is drawn 1 wide,
    // and one of 640 is drawn 200 wide.
    const int width =
        std::isfinite(pen) ? static_cast<int>(std::nearbyint(std::min(pen, 200.0f))) : 1;
    Status st = DrawStyledPolyline(c.target, c.window, line, false, p.color, std::max(width, 1),
                                   o.DashedOrLattice == 1);
    if (o.Selected) {
        // After a turn, the first corner need not be the leftmost, so the selection box takes the
        // extremes of the four corners and stays square to the canvas. In elevation the heights
        // are used as they are, since the turns don't change them.
        const float minX = MinOf4(F[0].x, F[1].x, F[2].x, F[3].x);
        const float maxX = MaxOf4(F[0].x, F[1].x, F[2].x, F[3].x);
        if (Elevation(c)) {
            c.target->Box(minX, p.py1, maxX, p.py2, kSelectionColor, false);
        } else {
            const float minZ = MinOf4(F[0].z, F[1].z, F[2].z, F[3].z);
            const float maxZ = MaxOf4(F[0].z, F[1].z, F[2].z, F[3].z);
            c.target->Box(minX, minZ, maxX, maxZ, kSelectionColor, false);
        }
    }
    // The status is that of the line itself; the selection box doesn't alter it.
    return st;
}

} // namespace veltrano
