/*
 * Turns a site object's stored corners, angle and tilt into the convex solid that clearances are
 * measured against. BuildSiteSolid makes the whole solid, while BoundSiteSolid gives a box the
 * solid lies in and leaves the hull forms unbuilt. Both first test that the fields are numbers,
 * then send boxes, wedges, pyramids and surfaces through HullPointsOf and the rest through
 * BuildRoundOrSegment. Corners stay in feet until PagePoint places them, and the tilt and turn are
 * applied after that, about a pivot that is handed back with the solid.
 */
#include "collision/site_solids.h"

#include "geometry/angles.h"
#include "scene/line_thickness.h"
#include "site/site_object_kinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrano {

// Feet over the scale plus the view origin, with the depth negated. At scale 2 and origin (10, 20,
// 30) the site point (4, 6, 8) becomes (12, 23, 26). It divides by the scale, so the builders call
// it only once ReadableCorners has found the scale above 0.
Vec3 PagePoint(double x, double y, double z, const SolidFrame& f) {
    return {x / f.DrawingScale + f.ViewOriginX, y / f.DrawingScale + f.ViewOriginY,
            -z / f.DrawingScale + f.ViewOriginZ};
}

// Turns in the x-z plane of the page: at 90 degrees a point 1 to the +x side of c lands 1 to its
// +z side. The return at 0 degrees keeps an unturned point bit for bit, without the rounding of
// taking c off and adding it again.
Vec3 TurnAboutVertical(Vec3 p, double degrees, Vec3 c) {
    if (degrees == 0) return p;
    const double t = DegToRad(degrees), co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dz = p.z - c.z;
    return {c.x + dx * co - dz * si, p.y, c.z + dx * si + dz * co};
}

// The same turn in the x-y plane, +x going towards +y. Applied before TurnAboutVertical, it tilts
// the object along its own length; in the other order the tilt would stay in the page's x-y plane
// whichever way the object faces.
Vec3 TurnInElevation(Vec3 p, double degrees, Vec3 c) {
    if (degrees == 0) return p;
    const double t = DegToRad(degrees), co = std::cos(t), si = std::sin(t);
    const double dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * co - dy * si, c.y + dx * si + dy * co, p.z};
}

bool HasSiteSolid(std::int16_t t) {
    return KindOf(t).Solid != SiteSolidForm::None;
}

// In feet, not drawing units. Of the boxes only a lattice one counts as drawn with lines, so every
// other solid form gives 0.
double DrawnRadiusOfSiteObject(const SiteObject& o) {
    const SiteSolidForm form = KindOf(o.TypeCode).Solid;
    if (form == SiteSolidForm::Segment) return kDrawnLineRadiusFeet;
    if (form == SiteSolidForm::Box && o.DashedOrLattice > 0) return kDrawnLineRadiusFeet;
    return 0.0;
}

namespace {

bool Finite(float v) {
    return std::isfinite(v);
}

} // namespace

namespace {

// Forms made as the hull of a few points. BuildRoundOrSegment takes whatever is not a cylinder for
// a segment, so a new hull form has to be listed here as well.
bool HullForm(SiteSolidForm form) {
    return form == SiteSolidForm::Box || form == SiteSolidForm::Wedge ||
           form == SiteSolidForm::Pyramid || form == SiteSolidForm::Surface;
}

// The points whose hull a box, wedge, pyramid or surface is, and its pivot.
void HullPointsOf(const SiteObject& o, const SolidFrame& f, std::vector<Vec3>& pts, Point4& pivot);

// The solid of an object whose corners and angles are numbers, and its
// pivot (cylinders and segments).
SolidBuild BuildRoundOrSegment(const SiteObject& o, const SolidFrame& f, ConvexShape& solid,
                               Point4& pivot);

// Angle and Tilt are tested for every kind, even one whose solid does not use the tilt. The third
// and fourth corners count only for kinds with four corners, so a stray value there does not
// reject another kind.
bool ReadableCorners(const SiteObject& o, const SolidFrame& f) {
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    bool finite = Finite(o.X1) && Finite(o.Y1) && Finite(o.Z1) && Finite(o.X2) && Finite(o.Y2) &&
                  Finite(o.Z2) && Finite(o.Angle) && Finite(o.Tilt);
    if (kind.FourCorners)
        finite = finite && Finite(o.X3) && Finite(o.Y3) && Finite(o.Z3) && Finite(o.X4) &&
                 Finite(o.Y4) && Finite(o.Z4);
    return finite && f.DrawingScale > 0 && std::isfinite(f.DrawingScale);
}

} // namespace

// On NoSolid, or when a field is not a number, solid and pivot are left as they were. A NotFinite
// that comes from the finished solid has already overwritten both, so the result must be looked at
// before either is used.
SolidBuild BuildSiteSolid(const SiteObject& o, const SolidFrame& f, ConvexShape& solid,
                          Point4& pivot) {
    const SiteSolidForm form = KindOf(o.TypeCode).Solid;
    if (form == SiteSolidForm::None) return SolidBuild::NoSolid;
    if (!ReadableCorners(o, f)) return SolidBuild::NotFinite;
    if (!HullForm(form)) return BuildRoundOrSegment(o, f, solid, pivot);
    std::vector<Vec3> pts;
    HullPointsOf(o, f, pts, pivot);
    solid = ConvexShape::Hull(pts);
    return solid.measurable() ? SolidBuild::Built : SolidBuild::NotFinite;
}

// For a hull form solid is not touched and solidBuilt stays false, while the pivot is already
// final. A cylinder or segment is cheap enough to be made outright, and its bounds are then exact.
SolidBuild BoundSiteSolid(const SiteObject& o, const SolidFrame& f, SiteSolidBounds& bounds,
                          ConvexShape& solid, Point4& pivot) {
    const SiteSolidForm form = KindOf(o.TypeCode).Solid;
    bounds.solidBuilt = false;
    if (form == SiteSolidForm::None) return SolidBuild::NoSolid;
    if (!ReadableCorners(o, f)) return SolidBuild::NotFinite;
    if (!HullForm(form)) {
        const SolidBuild b = BuildRoundOrSegment(o, f, solid, pivot);
        bounds.solidBuilt = true;
        // Copied whatever b is, so the bounds count only when Built is returned.
        bounds.lo = solid.lower();
        bounds.hi = solid.upper();
        return b;
    }
    std::vector<Vec3> pts;
    HullPointsOf(o, f, pts, pivot);
    // The hull is unmeasurable exactly when a point is not a number or lies
    // beyond 1e100; otherwise its bounds lie within a few times its flatness
    // tolerance of the points' box (a set kept as a point, segment or flat
    // polygon moves its points and grows by its allowance, each within that
    // tolerance; a solid keeps some of its points).
    constexpr double kFarthest = 1e100;
    // Starts inside out; as points beyond 1e100 are refused, the first one accepted sets both
    // corners.
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (const Vec3& p : pts) {
        if (!IsFinite(p) || std::fabs(p.x) > kFarthest || std::fabs(p.y) > kFarthest ||
            std::fabs(p.z) > kFarthest)
            return SolidBuild::NotFinite;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The padding follows the larger of two tolerances, one from the object's size and one from
    // its distance to the origin. With ext 100 and mag 1000, thin is 1e-5 and pad about 8e-5; with
    // ext 1 and mag 1e6, rounding far out rules, thin is 1e-6 and pad about 9e-6.
    const double ext = Length(hi - lo);
    const double mag = std::max(Length(lo), Length(hi));
    const double thin = std::max(1e-7 * ext, 100 * 1e-14 * std::max(mag, ext));
    const double pad = 8 * thin + 1e-12 * (mag + ext);
    bounds.lo = lo - Vec3{pad, pad, pad};
    bounds.hi = hi + Vec3{pad, pad, pad};
    return SolidBuild::Built;
}

namespace {

// The points keep double precision; only the pivot is narrowed to float. The object margin is not
// read here, so these solids have the object's own size.
void HullPointsOf(const SiteObject& o, const SolidFrame& f, std::vector<Vec3>& pts, Point4& pivot) {
    const SiteSolidForm form = KindOf(o.TypeCode).Solid;
    const double angle = o.Angle, tilt = o.Tilt;
    const Vec3 first = PagePoint(o.X1, o.Y1, o.Z1, f);
    pivot = Point4{static_cast<float>(first.x), static_cast<float>(first.y),
                   static_cast<float>(first.z), 0.0f};
    const double x1 = o.X1, x2 = o.X2, y1 = o.Y1, y2 = o.Y2, z1 = o.Z1, z2 = o.Z2;
    pts.clear();
    if (form == SiteSolidForm::Box) {
        const double lx = std::min(x1, x2), hx = std::max(x1, x2);
        const double ly = std::min(y1, y2), hy = std::max(y1, y2);
        const double lz = std::min(z1, z2), hz = std::max(z1, z2);
        // The drawer turns every corner about its first top corner.
        const Vec3 c = PagePoint(x1, y2, z1, f);
        // Taken from x1, y2 and z1 as stored, not from the sorted limits: with x1 = 10 and x2 = 0
        // the box turns about its x = 10 side.
        pivot =
            Point4{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z), 0.0f};
        for (double x : {lx, hx})
            for (double y : {ly, hy})
                for (double z : {lz, hz})
                    pts.push_back(TurnAboutVertical(TurnInElevation(PagePoint(x, y, z, f), tilt, c),
                                                    angle, c));
        return;
    }
    if (form == SiteSolidForm::Wedge || form == SiteSolidForm::Pyramid) {
        // The base lies flat at y1. The corners need no sorting, since the hull does not depend on
        // their order.
        pts = {PagePoint(x1, y1, z1, f), PagePoint(x2, y1, z1, f), PagePoint(x2, y1, z2, f),
               PagePoint(x1, y1, z2, f)};
        if (form == SiteSolidForm::Wedge) {
            // The high edge stands over x2 when flipped, else over x1. With x from 0 to 10 and y
            // from 0 to 4, a flipped wedge rises from height 0 at x = 0 to 4 at x = 10.
            const double xh = o.WedgeFlip == 1 ? x2 : x1;
            pts.push_back(PagePoint(xh, y2, z1, f));
            pts.push_back(PagePoint(xh, y2, z2, f));
        } else {
            pts.push_back(PagePoint(0.5 * (x1 + x2), y2, 0.5 * (z1 + z2), f));
        }
        // Only the angle is applied; Tilt does not move a wedge or pyramid.
        for (Vec3& p : pts)
            p = TurnAboutVertical(p, angle, first);
        return;
    }
    // Surface: its four corners at their own heights, tilted and turned about
    // the first.
    pts = {first, PagePoint(x2, y2, z2, f), PagePoint(o.X3, o.Y3, o.Z3, f),
           PagePoint(o.X4, o.Y4, o.Z4, f)};
    // first is a copy, so the centre of the turn stays put while the points are overwritten.
    for (Vec3& p : pts)
        p = TurnAboutVertical(TurnInElevation(p, tilt, first), angle, first);
}

SolidBuild BuildRoundOrSegment(const SiteObject& o, const SolidFrame& f, ConvexShape& solid,
                               Point4& pivot) {
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    const double angle = o.Angle, tilt = o.Tilt;
    const Vec3 first = PagePoint(o.X1, o.Y1, o.Z1, f);
    pivot = Point4{static_cast<float>(first.x), static_cast<float>(first.y),
                   static_cast<float>(first.z), 0.0f};
    const double x1 = o.X1, x2 = o.X2, y1 = o.Y1, y2 = o.Y2, z1 = o.Z1, z2 = o.Z2;
    if (kind.Solid == SiteSolidForm::Cylinder) {
        // Widens the cylinder by the margin, in feet, on all six sides; a negative margin counts
        // as 0. The pivot below still comes from the bare corners, so a change of margin does not
        // shift the turned cylinder.
        const double m = std::max(0.0f, f.ObjectMargin);
        const double lx = std::min(x1, x2) - m, hx = std::max(x1, x2) + m;
        const double ly = std::min(y1, y2) - m, hy = std::max(y1, y2) + m;
        const double lz = std::min(z1, z2) - m, hz = std::max(z1, z2) + m;
        // The drawer turns every corner about its first top corner.
        const Vec3 c = PagePoint(x1, y2, z1, f);
        auto place = [&](double x, double y, double z) {
            return TurnAboutVertical(TurnInElevation(PagePoint(x, y, z, f), tilt, c), angle, c);
        };
        pivot =
            Point4{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z), 0.0f};
        const double mx = 0.5 * (lx + hx), my = 0.5 * (ly + hy), mz = 0.5 * (lz + hz);
        const double s = f.DrawingScale;
        // Half extents in drawing units, to match the placed end points: 10 feet across at scale 2
        // gives 2.5.
        const double halfX = 0.5 * (hx - lx) / s, halfY = 0.5 * (hy - ly) / s,
                     halfZ = 0.5 * (hz - lz) / s;
        // The axes are found by placing points one foot from the middle and taking the difference,
        // so they carry the same tilt and turn as the ends.
        const Vec3 o0 = place(mx, my, mz);
        const Vec3 ux = place(mx + 1, my, mz) - o0, uy = place(mx, my + 1, mz) - o0,
                   uz = place(mx, my, mz + 1) - o0;
        // The section holds every form the cylinder is drawn in: the ellipse
        // the box spans across the axis, the round cylinder of the 3-D view
        // (half the depth for types 2 and 3, half the width for type 4), the
        // end-on ellipses of the side view with their half-axes swapped, and
        // the disc of a type 4 seen in elevation, as high as it is wide.
        Vec3 a, b, axis, across;
        double ru, rv;
        // An x or y axis gets a circle of the larger half extent: 4 high and 6 deep at scale 1
        // gives radius 3 both ways. A z axis keeps half the width across and grows only the other
        // radius: 4 wide and 10 high gives 2 and 5.
        if (kind.Axis == SiteAxis::X) {
            a = place(lx, my, mz);
            b = place(hx, my, mz);
            axis = ux;
            across = uy;
            ru = rv = std::max(halfY, halfZ);
        } else if (kind.Axis == SiteAxis::Y) {
            a = place(mx, ly, mz);
            b = place(mx, hy, mz);
            axis = uy;
            across = ux;
            ru = rv = std::max(halfX, halfZ);
        } else {
            a = place(mx, my, lz);
            b = place(mx, my, hz);
            axis = uz;
            across = ux;
            ru = halfX;
            rv = std::max(halfX, halfY);
        }
        solid = ConvexShape::EllipticCylinder(a, b, ru, rv, across, axis);
        return solid.measurable() ? SolidBuild::Built : SolidBuild::NotFinite;
    }
    {
        Vec3 p, q;
        // The variants are the four space diagonals of the box between the two corners, each
        // running from z1 to z2. With x 0 to 10, y 0 to 4 and z 0 to 6, variant 2 joins (0, 4, 0)
        // to (10, 0, 6).
        switch (LineVariant(o.TypeCode)) {
        case 0:
            p = PagePoint(x1, y1, z1, f);
            q = PagePoint(x2, y2, z2, f);
            break;
        case 1:
            p = PagePoint(x2, y2, z1, f);
            q = PagePoint(x1, y1, z2, f);
            break;
        case 2:
            p = PagePoint(x1, y2, z1, f);
            q = PagePoint(x2, y1, z2, f);
            break;
        default:
            p = PagePoint(x2, y1, z1, f);
            q = PagePoint(x1, y2, z2, f);
            break;
        }
        // Both ends turn about the first corner, which lies on the line itself only for variant 0
        // in general; the tilt is not applied.
        solid = ConvexShape::Segment(TurnAboutVertical(p, angle, first),
                                     TurnAboutVertical(q, angle, first));
        return solid.measurable() ? SolidBuild::Built : SolidBuild::NotFinite;
    }
}

} // namespace

} // namespace veltrano
