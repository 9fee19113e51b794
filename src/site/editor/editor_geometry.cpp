/*
 * Projects site objects, stored in feet, into the current view and answers the editor's questions
 * about them there: where they lie, what is under the pointer and where a point snaps. ViewCorners
 * is the base: GetObjectOutline takes its widened corners for hit testing and outlines, while
 * GetViewExtent takes the plain ones for sizes. FindObjectAt and OutlineShape both pass the
 * outline through LineSegmentOf, so a line is hit where its outline runs. MoveSelectedObjects is
 * the one function here that changes the site.
 */
#include "site/editor/editor_geometry.h"

#include "geometry/angles.h"
#include "site/site_object_kinds.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kFeetPerMetre = 1.0 / 0.3048;

bool IsLineShape(std::int16_t t) {
    return IsLineType(t);
}

// A wider range than LineSegmentOf handles: types 10 to 22 get the line tolerance but are hit by
// their box alone.
bool IsLineWithTolerance(std::int16_t t) {
    return t >= 6 && t <= 22;
}

// Callers divide by the result, so a zero, infinite or NaN scale is replaced by 1.
double ScaleOf(const ViewState& v) {
    return v.DrawingScale != 0 && std::isfinite(v.DrawingScale) ? v.DrawingScale : 1.0;
}

} // namespace

double SnapToDrawIncrement(double value, double increment) {
    // Written as a negated comparison so that a NaN increment is refused as well.
    if (!(increment > 0) || !std::isfinite(increment) || !std::isfinite(value)) return value;
    // Halves go to the even multiple, as the readouts have always rounded.
    const double n = std::nearbyint(value / increment);
    // A tiny increment can make the quotient overflow although both inputs are finite.
    if (!std::isfinite(n)) return value;
    return n * increment;
}

double SnapViewCoordinate(double c, double origin, const ViewState& view,
                          const EditorGeometryOptions& options) {
    if (!(options.DrawIncrement > 0)) return c;
    const double s = ScaleOf(view);
    // Snapping is done in display units, then undone. With origin 4000, scale 0.02 and increment
    // 1, c = 4130 is 2.6 feet, snaps to 3 and returns 4150; in metric it is 0.79 m, snaps to 1 m
    // and returns about 4164.
    double d = (c - origin) * s;
    if (options.Metric) d /= kFeetPerMetre;
    d = SnapToDrawIncrement(d, options.DrawIncrement);
    if (options.Metric) d *= kFeetPerMetre;
    const double r = origin + d / s;
    return std::isfinite(r) ? r : c;
}

std::int16_t mtGetLineShape(std::int16_t oldShape, bool newSlope, std::int16_t viewMode) {
    // Solids and dimension lines keep their tool whatever the slope.
    const SiteDrawForm form = KindOf(oldShape).Draw;
    if (form == SiteDrawForm::Box || form == SiteDrawForm::Cylinder || IsDimensionType(oldShape))
        return oldShape;
    if (!IsLineShape(oldShape)) return 0;
    const int variant = LineVariant(oldShape);
    // The elevation diagonal is a step of 2 in the code and the plan diagonal a step of 1, so
    // changing one view's slope leaves the other's alone. In elevation a rising 6 becomes 8 when
    // it is to fall; in plan 6 becomes 7.
    if (viewMode == kElevationView) {
        const bool falls = (variant & sitetype::kOtherElevationDiagonal) != 0;
        if (!falls) return newSlope ? oldShape : static_cast<std::int16_t>(oldShape + 2);
        return newSlope ? static_cast<std::int16_t>(oldShape - 2) : oldShape;
    }
    const bool other = (variant & sitetype::kOtherPlanDiagonal) != 0;
    if (!other) return newSlope ? oldShape : static_cast<std::int16_t>(oldShape + 1);
    return newSlope ? static_cast<std::int16_t>(oldShape - 1) : oldShape;
}

double mtPointToLineDistSqrd(double x1, double y1, double x2, double y2, double xp, double yp) {
    if (x1 == x2) {
        const bool between = (yp > std::min(y1, y2)) && (yp < std::max(y1, y2));
        // The 0 past the ends counts as a hit in FindObjectAt, whose box test has already limited
        // how far past the point can be.
        return between ? (x2 - xp) * (x2 - xp) : 0.0;
    }
    if (y1 == y2) {
        const bool between = (xp > std::min(x1, x2)) && (xp < std::max(x1, x2));
        return between ? (y2 - yp) * (y2 - yp) : 0.0;
    }
    // Finds the foot of the perpendicular on the endless line, without stopping at the ends. For
    // (0,0)-(10,10) and the point (0,10) the foot is about (5,5) and the result about 50. The
    // small constants added to the divisors make it slightly approximate.
    const double m = (y2 - y1) / (x2 - x1 + 0.0000001);
    const double b = y1 - x1 * m;
    const double r = -1.0 / (m + 0.0001);
    const double xf = ((yp - xp * r) - b) / (m + 1.0 / (m + 0.0001));
    const double yf = xf * m + b;
    return (yp - yf) * (yp - yf) + (xp - xf) * (xp - xf);
}

std::array<Point4, 4> ViewCorners(const SiteObject& o, const ViewState& view, bool widenCylinders,
                                  bool feet) {
    const bool elevation = view.ViewMode == kElevationView;
    const double s = ScaleOf(view);
    double y1 = o.Y1, y2 = o.Y2, z1 = o.Z1, z2 = o.Z2;
    double y3 = o.Y3, y4 = o.Y4;
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    if (widenCylinders) {
        if (elevation && SeenEndOn(kind, elevation)) {
            const double d = std::fabs(y1 - y2) * s;
            y1 -= d;
            y2 += d;
        } else if (SeenEndOn(kind, elevation)) {
            const double d = std::fabs(z1 - z2) * s;
            z1 -= d;
            z2 += d;
        }
    }
    std::array<Point4, 4> p{};
    const bool surface = kind.FourCorners;
    // One set of corners serves both views. Unless the kind has four corners of its own, P1 and P2
    // lie at z1 and height y2, P3 and P4 at z2 and height y1, so the order runs round the shape in
    // plan and in elevation alike.
    const double px[4] = {o.X1, surface ? o.X2 : o.X2, surface ? o.X3 : o.X2,
                          surface ? o.X4 : o.X1};
    const double pz[4] = {z1, surface ? z2 : z1, surface ? o.Z3 : z2, surface ? o.Z4 : z2};
    // Kinds with a caption ignore the jobsite rotation and Angle; labels turn by Tilt at the end
    // instead.
    const bool plain = kind.Caption != SiteCaption::None;
    const double t = plain ? 0.0 : DegToRad(view.JobsiteRotation);
    const double c = std::cos(t), sn = std::sin(t);
    for (int i = 0; i < 4; ++i) {
        p[i].x = static_cast<float>(px[i] * c + pz[i] * sn);
        // Z is negated, so at zero rotation a larger world Z lies lower on the plan.
        p[i].z = static_cast<float>(px[i] * sn - pz[i] * c);
    }
    // The first corner is the pivot and stays in place.
    if (!plain)
        for (int i = 1; i < 4; ++i)
            RotatePointAboutVertical(p[i], o.Angle, p[0]);
    const double heights[4] = {surface ? y1 : y2, surface ? y2 : y2, surface ? y3 : y1,
                               surface ? y4 : y1};
    for (int i = 0; i < 4; ++i) {
        if (feet) {
            p[i].y = static_cast<float>(heights[i]);
        } else {
            p[i].x = static_cast<float>(p[i].x / s + view.ViewOriginX);
            p[i].z = static_cast<float>(p[i].z / s + view.ViewOriginZ);
            p[i].y = static_cast<float>(heights[i] / s + view.ViewOriginY);
        }
    }
    // Must follow the loop above, because the turn in elevation works on the finished x and y.
    if (kind.Caption == SiteCaption::Label) {
        for (int i = 1; i < 4; ++i) {
            if (elevation)
                RotatePointInElevation(p[i], o.Tilt, p[0]);
            else
                RotatePointAboutVertical(p[i], o.Tilt, p[0]);
        }
    }
    return p;
}

std::array<Point4, 4> GetObjectOutline(const SiteObject& o, const ViewState& view) {
    return ViewCorners(o, view, true, false);
}

double GetViewExtent(const SiteObject& o, int extent, bool feet, const ViewState& view) {
    const auto p = ViewCorners(o, view, false, feet);
    // Labels and four-cornered kinds may have any corner outermost, so they need the true
    // extremes. Other kinds report fixed corners: an unturned box with X1 = 30 and X2 = 10 has
    // "left" 30 and "right" 10, and callers must allow for that order.
    const bool extremes = IsTextLabel(o) || KindOf(o.TypeCode).FourCorners;
    auto lo = [&](float Point4::*m) { return std::min({p[0].*m, p[1].*m, p[2].*m, p[3].*m}); };
    auto hi = [&](float Point4::*m) { return std::max({p[0].*m, p[1].*m, p[2].*m, p[3].*m}); };
    switch (extent) {
    case 1:
        return extremes ? lo(&Point4::x) : p[0].x;
    case 2:
        return extremes ? hi(&Point4::x) : p[1].x;
    case 3:
        return extremes ? hi(&Point4::z) : p[0].z;
    case 4:
        return extremes ? lo(&Point4::z) : p[2].z;
    case 5:
        return extremes ? hi(&Point4::y) : p[0].y;
    case 6:
        return extremes ? lo(&Point4::y) : p[2].y;
    default:
        return 0;
    }
}

bool EditorShowsCaptionedObject(const SiteObject& o, const ViewState& view,
                                const EditorGeometryOptions& options) {
    if (!options.ShowTextLabels) return false;
    if (!ShownAtSiteRotation(o, view.JobsiteRotation)) return false;
    if (IsTextLabel(o)) {
        // A label belongs to the view it was made in.
        if (view.ViewMode == kElevationView)
            return o.Z1 == kViewLabelPlane && o.Z2 == kViewLabelPlane;
        return o.Y1 == kViewLabelPlane && o.Y2 == kViewLabelPlane;
    }
    return true;
}

bool LineSegmentOf(std::int16_t type, const std::array<Point4, 4>& p, std::int16_t viewMode,
                   double& x1, double& y1, double& x2, double& y2) {
    if (type < 6 || type > 9) return false;
    if (viewMode == kElevationView) {
        // The x values follow the plan diagonal, P1-P3 for 6 and 8 and P2-P4 for 7 and 9, so a
        // turned line keeps its true ends. The heights are then picked to make 6 and 7 rise and 8
        // and 9 fall, which is why some ends mix two corners.
        switch (type) {
        case 6:
            x1 = p[0].x, y1 = p[3].y, x2 = p[2].x, y2 = p[1].y;
            break;
        case 7:
            x1 = p[1].x, y1 = p[1].y, x2 = p[3].x, y2 = p[3].y;
            break;
        case 8:
            x1 = p[0].x, y1 = p[0].y, x2 = p[2].x, y2 = p[2].y;
            break;
        default:
            x1 = p[3].x, y1 = p[0].y, x2 = p[1].x, y2 = p[2].y;
            break;
        }
        return true;
    }
    if (type == 6 || type == 8) {
        x1 = p[0].x, y1 = p[0].z, x2 = p[2].x, y2 = p[2].z;
    } else {
        x1 = p[1].x, y1 = p[1].z, x2 = p[3].x, y2 = p[3].z;
    }
    return true;
}

std::int32_t FindObjectAt(double h, double v, const SiteObjectsState& site, const ViewState& view,
                          const SceneOrder& order, const EditorGeometryOptions& options) {
    const double s = ScaleOf(view);
    // The margin round a box is the draw increment, but at least 1, in drawing units: 50 units at
    // scale 0.02.
    const double T = std::max(options.DrawIncrement, 1.0) / s;
    const bool elevation = view.ViewMode == kElevationView;
    const std::vector<std::int32_t>& list =
        elevation ? order.SceneDrawOrder : order.PlanObjectOrder;
    const std::int32_t nso = site.NextSiteObject;
    // Runs backwards through the drawing order, so what is drawn last is found first. Slot 0 is
    // not used.
    for (std::int32_t pos = nso - 1; pos >= 1; --pos) {
        // The order list may be shorter than the site or hold an index that is no longer valid;
        // such entries are passed over.
        if (static_cast<std::size_t>(pos) >= list.size()) continue;
        const std::int32_t i = list[static_cast<std::size_t>(pos)];
        if (!site.IsObjectIndex(i)) continue;
        const SiteObject& o = site.at(i);
        if (!EditorShowsObject(o, view, options)) continue;
        const auto p = GetObjectOutline(o, view);
        const bool line = IsLineWithTolerance(o.TypeCode);
        const double L = line ? std::max<double>(o.OutlineWidth, 5) / s / 4 : 0.0;
        auto vert = [&](const Point4& q) { return elevation ? q.y : q.z; };
        auto inBox = [&](std::initializer_list<int> idx, double g) {
            double hmin = 1e300, hmax = -1e300, vmin = 1e300, vmax = -1e300;
            for (int k : idx) {
                hmin = std::min<double>(hmin, p[k].x);
                hmax = std::max<double>(hmax, p[k].x);
                vmin = std::min<double>(vmin, vert(p[k]));
                vmax = std::max<double>(vmax, vert(p[k]));
            }
            return hmin - g <= h && h <= hmax + g && vmin - g <= v && v <= vmax + g;
        };
        bool boxed;
        if (!line)
            boxed = inBox({0, 1, 2, 3}, T);
        else if (elevation)
            boxed = (o.TypeCode == 6 || o.TypeCode == 8) ? inBox({0, 2}, L) : inBox({1, 3}, L);
        else
            boxed = inBox({0, 1, 2, 3}, L) || inBox({0, 1, 2, 3}, T);
        if (!boxed) continue;
        double x1, y1, x2, y2;
        if (LineSegmentOf(o.TypeCode, p, view.ViewMode, x1, y1, x2, y2)) {
            const double d = mtPointToLineDistSqrd(x1, y1, x2, y2, h, v);
            // Compares a squared distance times the scale. At scale 0.02 and width 5, L is 62.5,
            // so d must stay below 6250, about 79 units from the line.
            if (!(2 * L > d * s)) continue;
        }
        // Ends the search instead of going on, so in plan nothing drawn before the ground can be
        // found through it.
        if (!elevation && o.Role == kGroundObject) return 0;
        return i;
    }
    return 0;
}

void MoveSelectedObjects(SiteObjectsState& site, double dx, double dy, double dz) {
    // Checked before the loop so that a bad offset cannot leave part of the selection moved.
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return;
    const float fx = static_cast<float>(dx), fy = static_cast<float>(dy),
                fz = static_cast<float>(dz);
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        SiteObject& o = site.at(i);
        if (!o.Selected) continue;
        bool moveY = true, moveZ = true;
        if (IsTextLabel(o)) {
            // Shifting the marker pair would fail the exact comparison in
            // EditorShowsCaptionedObject, and the label would vanish from its view.
            if (o.Z1 == kViewLabelPlane && o.Z2 == kViewLabelPlane) moveZ = false;
            if (o.Y1 == kViewLabelPlane && o.Y2 == kViewLabelPlane) moveY = false;
        }
        // All four corners move, also for kinds that read just two, so the stored coordinates stay
        // in step.
        o.X1 += fx, o.X2 += fx, o.X3 += fx, o.X4 += fx;
        if (moveY) o.Y1 += fy, o.Y2 += fy, o.Y3 += fy, o.Y4 += fy;
        if (moveZ) o.Z1 += fz, o.Z2 += fz, o.Z3 += fz, o.Z4 += fz;
    }
}

OutlinePath OutlineShape(const SiteObject& o, const ViewState& view) {
    OutlinePath path;
    const auto p = GetObjectOutline(o, view);
    const bool elevation = view.ViewMode == kElevationView;
    double x1, y1, x2, y2;
    if (LineSegmentOf(o.TypeCode, p, view.ViewMode, x1, y1, x2, y2)) {
        path.points = {{x1, y1}, {x2, y2}};
        return path;
    }
    path.closed = true;
    // The corners are joined in order, so an object turned in plan keeps its turned shape.
    if (!elevation && !IsTextLabel(o)) {
        for (const Point4& q : p)
            path.points.emplace_back(q.x, q.z);
        return path;
    }
    double hmin = 1e300, hmax = -1e300, vmin = 1e300, vmax = -1e300;
    for (const Point4& q : p) {
        const double vv = elevation ? q.y : q.z;
        hmin = std::min<double>(hmin, q.x);
        hmax = std::max<double>(hmax, q.x);
        vmin = std::min(vmin, vv);
        vmax = std::max(vmax, vv);
    }
    // Runs clockwise from the upper left, with Y up. A tilted label therefore gets the upright
    // rectangle around it.
    path.points = {{hmin, vmax}, {hmax, vmax}, {hmax, vmin}, {hmin, vmin}};
    return path;
}

} // namespace veltrano
