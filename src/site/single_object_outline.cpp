/*
 * Draws one site object as plain lines on the page, in elevation or plan. The object's extents
 * become eight turned page corners, and the outline form of its kind then decides which of them
 * are joined. Elevation draws x against y, plan x against z, from the same corners. A cylinder is
 * reduced to a rectangle around its axis, or to a circle when seen end on.
 */
#include "site/single_object_outline.h"

#include "geometry/matrix4.h"
#include "site/site_object_kinds.h"

#include <cmath>

namespace veltrano {

std::array<Point4, 8> PreparedBoxCorners(const SiteObject& o, const ViewState& v) {
    const double s = v.DrawingScale;
    const float px1 = static_cast<float>(o.X1 / s + v.ViewOriginX);
    const float px2 = static_cast<float>(o.X2 / s + v.ViewOriginX);
    const float py1 = static_cast<float>(o.Y1 / s + v.ViewOriginY);
    const float py2 = static_cast<float>(o.Y2 / s + v.ViewOriginY);
    // Page Z runs opposite to world Z, hence the minus sign; X and Y keep theirs.
    const float pz1 = static_cast<float>(-o.Z1 / s + v.ViewOriginZ);
    const float pz2 = static_cast<float>(-o.Z2 / s + v.ViewOriginZ);
    std::array<Point4, 8> c{};
    // Corners 0 to 3 run round the box at Y2 and 4 to 7 repeat the ring at Y1, so k and k + 4 are
    // the ends of one upright edge. The edge and end-centre code below relies on this numbering.
    const float fx[4] = {px1, px2, px2, px1};
    const float fz[4] = {pz1, pz1, pz2, pz2};
    for (int k = 0; k < 4; ++k) {
        c[static_cast<std::size_t>(k)] = {fx[k], py2, fz[k], 0};
        c[static_cast<std::size_t>(k + 4)] = {fx[k], py1, fz[k], 0};
    }
    if (KindOf(o.TypeCode).FourCorners) {
        auto page = [&](float x, float y, float z) {
            return Point4{static_cast<float>(x / s + v.ViewOriginX),
                          static_cast<float>(y / s + v.ViewOriginY),
                          static_cast<float>(-z / s + v.ViewOriginZ), 0};
        };
        // Only the first ring takes the four individual points; corners 4 to 7 keep the box
        // values.
        c[0] = page(o.X1, o.Y1, o.Z1);
        c[1] = page(o.X2, o.Y2, o.Z2);
        c[2] = page(o.X3, o.Y3, o.Z3);
        c[3] = page(o.X4, o.Y4, o.Z4);
    }
    // A copy, because the loop turns c[0] itself and the other corners still need its unturned
    // place.
    const Point4 pivot = c[0];
    const Point4 origin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, 0};
    for (Point4& p : c) {
        // The order matters: the object's own tilt and angle turn about its first corner, then the
        // whole site turns about the view origin.
        RotatePointInElevation(p, o.Tilt, pivot);
        RotatePointAboutVertical(p, o.Angle, pivot);
        RotatePointAboutVertical(p, v.JobsiteRotation, origin);
    }
    return c;
}

void DrawSiteObjectOutline(DrawingTarget* target, const SiteObject& o, const ViewState& v,
                           Rgb colour) {
    if (!target) return;
    const bool elevation = v.ViewMode == kElevationView;
    auto line = [&](const Point4& a, const Point4& b) {
        if (elevation)
            target->Line(a.x, a.y, b.x, b.y, colour);
        else
            target->Line(a.x, a.z, b.x, b.z, colour);
    };
    const auto c = PreparedBoxCorners(o, v);
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    if (kind.Outline == SiteOutlineForm::BoxEdges) {
        for (int k = 0; k < 4; ++k) {
            line(c[static_cast<std::size_t>(k)], c[static_cast<std::size_t>((k + 1) % 4)]);
            // The wrap is taken before adding 4, so k = 3 joins corner 7 to 4.
            line(c[static_cast<std::size_t>(k + 4)], c[static_cast<std::size_t>((k + 1) % 4 + 4)]);
            line(c[static_cast<std::size_t>(k)], c[static_cast<std::size_t>(k + 4)]);
        }
        return;
    }
    if (kind.Outline == SiteOutlineForm::CornerRing) {
        for (int k = 0; k < 4; ++k)
            line(c[static_cast<std::size_t>(k)], c[static_cast<std::size_t>((k + 1) % 4)]);
        return;
    }
    if (kind.Outline != SiteOutlineForm::CylinderSide) return;
    // The side view: the two end centres, the radius across the axis.
    auto mean = [&](int a, int b, int d, int e) {
        const Point4 &p = c[static_cast<std::size_t>(a)], &q = c[static_cast<std::size_t>(b)],
                     &r = c[static_cast<std::size_t>(d)], &t = c[static_cast<std::size_t>(e)];
        return Point4{(p.x + q.x + r.x + t.x) / 4, (p.y + q.y + r.y + t.y) / 4,
                      (p.z + q.z + r.z + t.z) / 4, 0};
    };
    Point4 e1, e2;
    const Point4 *P, *Q;
    if (kind.Axis == SiteAxis::X) {
        e1 = mean(0, 3, 4, 7);
        e2 = mean(1, 2, 5, 6);
        // P and Q end one edge parallel to the axis, which gives the axis direction on the page.
        P = &c[0];
        Q = &c[1];
    } else {
        e1 = mean(4, 5, 6, 7);
        e2 = mean(0, 1, 2, 3);
        P = &c[0];
        Q = &c[4];
    }
    auto vert = [&](const Point4& p) { return elevation ? p.y : p.z; };
    const double dv = vert(*P) - vert(*Q);
    // An axis level on the page has dv = 0, so the quarter turn is set directly instead of
    // dividing by zero.
    const double a = dv == 0 ? 1.5707963267948966 : std::atan((P->x - Q->x) / dv);
    // Half the Z extent in page units: Z1 = 0, Z2 = 10 at scale 0.5 gives 10.
    const double r = std::fabs(-o.Z2 / v.DrawingScale + o.Z1 / v.DrawingScale) / 2;
    // Unit vector square to the axis: an upright axis has a = 0 and offsets along x, a level one
    // has a quarter turn and offsets vertically.
    const double ux = std::cos(a), uv = -std::sin(a);
    auto off = [&](const Point4& e, double k) {
        Point4 p = e;
        p.x = static_cast<float>(e.x + k * r * ux);
        if (elevation)
            p.y = static_cast<float>(e.y + k * r * uv);
        else
            p.z = static_cast<float>(e.z + k * r * uv);
        return p;
    };
    const double along = std::hypot(e2.x - e1.x, vert(e2) - vert(e1));
    if (along < 1e-3) {
        // Seen along its axis: the end circle.
        target->Circle(e1.x, vert(e1), r, colour, 0, 0, 1.0);
        return;
    }
    const Point4 A = off(e1, 1), B = off(e1, -1), C = off(e2, 1), D = off(e2, -1);
    line(A, C);
    line(B, D);
    line(A, B);
    line(C, D);
}

} // namespace veltrano
