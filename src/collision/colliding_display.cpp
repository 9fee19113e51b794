/*
 * Draws one site object again in a given colour, by a way chosen from its kind: the site drawer's
 * outline where the kind has an outline form, else edges worked out here from the object's box.
 * The box corners are scaled into drawing units, Outline::Place turns each into the view, and
 * Outline::Line projects it by dropping one coordinate. In elevation, the edges drawn also depend
 * on the angle the solid is seen from. The target's DrawWidth is borrowed on the way, so a new
 * return after it is changed must put it back.
 */
#include "collision/colliding_display.h"

#include "collision/collision_state.h"
#include "geometry/angles.h"
#include "geometry/matrix4.h"
#include "site/single_object_outline.h"
#include "site/site_object_kinds.h"

#include <cmath>

namespace veltrano {

namespace {

// Borrows the target and the view, so it must not outlive the call that made it. The target is
// used without a null test; DrawCollidingObject makes that test first.
struct Outline {
    DrawingTarget* t;
    const ViewState& v;
    Rgb colour;
    Point4 pivot; // in the lift view
    float angle;

    // The view's transform comes first and the object's own turn second, because the pivot is
    // already in the lift view. In the other order the point and the pivot would be in different
    // coordinates.
    Point4 Place(float x, float y, float z) const {
        Point4 p{x, y, z, 0};
        SiteToView(p, v);
        RotatePointAboutVertical(p, angle, pivot);
        return p;
    }
    // Elevation keeps x and y; the other views look down on the site and keep x and z.
    void Line(const Point4& a, const Point4& b) const {
        if (v.ViewMode == kElevationView)
            t->Line(a.x, a.y, b.x, b.y, colour);
        else
            t->Line(a.x, a.z, b.x, b.z, colour);
    }
    // The footprint's four sides, from its first corner round.
    void Sides(const Point4& p1, const Point4& p2, const Point4& p3, const Point4& p4) const {
        Line(p1, p2);
        Line(p2, p3);
        Line(p3, p4);
        Line(p4, p1);
    }
    // The lines between corners named by their places in `corners`, in order.
    template <std::size_t N>
    void Edges(const Point4* const* corners, const int (&edges)[N][2]) const {
        // Both numbers of a pair index `corners` unchecked, so a table may only name places its
        // caller fills: 0 to 5 for a wedge, 0 to 4 for a pyramid.
        for (const auto& e : edges)
            Line(*corners[e[0]], *corners[e[1]]);
    }
};

// The quarter of the turn (0 to 3) a solid is seen from: below 90 degrees, to
// 180 with it, below 270, and the rest.
int QuarterOf(float theta) {
    // Expects an angle already wrapped to one turn. The limits are uneven: 90 and 180 both give 1,
    // while 270 gives 3.
    return theta < 90 ? 0 : theta <= 180 ? 1 : theta < 270 ? 2 : 3;
}

// A wedge's edges seen in elevation from each quarter, between its base
// corners (0 to 3) and its top edge's ends over z1 (4) and z2 (5).
constexpr int kWedgeEdges[4][6][2] = {{{0, 3}, {3, 5}, {4, 5}, {0, 4}, {2, 3}, {2, 5}},
                                      {{0, 3}, {3, 5}, {4, 5}, {0, 4}, {0, 1}, {1, 4}},
                                      {{2, 5}, {4, 5}, {0, 4}, {0, 1}, {1, 4}, {1, 2}},
                                      {{2, 5}, {4, 5}, {3, 5}, {2, 3}, {1, 4}, {1, 2}}};
// A pyramid's edges seen in elevation from each quarter, between its base
// corners (0 to 3) and its apex (4).
constexpr int kPyramidEdges[4][5][2] = {{{0, 3}, {2, 3}, {0, 4}, {3, 4}, {2, 4}},
                                        {{1, 2}, {2, 3}, {1, 4}, {0, 4}, {3, 4}},
                                        {{1, 2}, {0, 1}, {2, 4}, {1, 4}, {0, 4}},
                                        {{0, 3}, {0, 1}, {3, 4}, {2, 4}, {1, 4}}};

} // namespace

void DrawCollidingObject(DrawingTarget* target, const SiteObject& o, const ViewState& v, Rgb colour,
                         std::int32_t width, float margin) {
    if (!target) return;
    const std::int16_t type = o.TypeCode;
    const SiteObjectKind& kind = KindOf(type);
    const float saved = target->DrawWidth;
    target->DrawWidth = static_cast<float>(width);
    // The margin is not passed on here, so these kinds are drawn at their own size.
    if (kind.Outline != SiteOutlineForm::None) {
        DrawSiteObjectOutline(target, o, v, colour);
        target->DrawWidth = saved;
        return;
    }
    // The rest are drawn from their solid: an end-on cylinder, a line, a
    // wedge or a pyramid.
    const SiteSolidForm solid = kind.Solid;
    const bool lineType = solid == SiteSolidForm::Segment;
    if (!(lineType || solid == SiteSolidForm::Cylinder || solid == SiteSolidForm::Wedge ||
          solid == SiteSolidForm::Pyramid)) {
        target->DrawWidth = saved;
        return;
    }
    const double s = v.DrawingScale;
    // A margin would move a segment's ends and so change its slope; it is drawn between its true
    // ends.
    const float m = lineType ? 0.0f : margin;
    // Z changes sign on the way to the drawing, so the margin's sign is turned for it as well.
    // With scale 0.5, origin 0 and margin 2, a Z1 of 10 gives (2 - 10) / 0.5 = -16 and a Z2 of 20
    // gives (-20 - 2) / 0.5 = -44: both lie 4 outside the plain -20 and -40.
    const float X1 = static_cast<float>((o.X1 - m) / s + v.ViewOriginX);
    const float Y1 = static_cast<float>((o.Y1 - m) / s + v.ViewOriginY);
    const float Z1 = static_cast<float>((m - o.Z1) / s + v.ViewOriginZ);
    const float X2 = static_cast<float>((o.X2 + m) / s + v.ViewOriginX);
    const float Y2 = static_cast<float>((o.Y2 + m) / s + v.ViewOriginY);
    const float Z2 = static_cast<float>((-o.Z2 - m) / s + v.ViewOriginZ);
    // The object turns about its first corner, as the site drawer turns it.
    Point4 pivot{static_cast<float>(o.X1 / s + v.ViewOriginX), 0,
                 static_cast<float>(-o.Z1 / s + v.ViewOriginZ), 0};
    // Built from the corner without the margin, so that growing the box does not shift the centre
    // it turns about.
    SiteToView(pivot, v);
    const Outline out{target, v, colour, pivot, o.Angle};
    const float theta = WrapAngle360(static_cast<float>(v.JobsiteRotation) + o.Angle);
    const bool elevation = v.ViewMode == kElevationView;

    if (solid == SiteSolidForm::Cylinder) {
        if (!elevation) {
            out.Sides(out.Place(X1, Y1, Z1), out.Place(X2, Y1, Z1), out.Place(X2, Y1, Z2),
                      out.Place(X1, Y1, Z2));
        } else {
            // The cylinder lies along z: q1 to q3 run down its middle at the Z1 end, q4 to q6 at
            // the Z2 end, and the lines q1-q4 and q3-q6 are its top and bottom.
            const float xm = (X1 + X2) / 2, ym = (Y1 + Y2) / 2;
            const Point4 q1 = out.Place(xm, Y2, Z1), q2 = out.Place(xm, ym, Z1),
                         q3 = out.Place(xm, Y1, Z1), q4 = out.Place(xm, Y2, Z2),
                         q5 = out.Place(xm, ym, Z2), q6 = out.Place(xm, Y1, Z2);
            out.Line(q1, q4);
            out.Line(q3, q6);
            // Seen exactly side-on, the round ends shrink to upright lines.
            if (theta == 90.0f || theta == 270.0f) {
                out.Line(q1, q3);
                out.Line(q4, q6);
            } else {
                const double r = 0.94 * (X2 - X1) / 2;
                // The aspect makes an ellipse of an end seen at a slant: at 60 degrees the cosine
                // is 0.5 and k is about 2. The 0.0001 keeps the division finite as the cosine
                // nears 0.
                const double k =
                    1.0 / (std::fabs(std::cos(DegToRad(v.JobsiteRotation + o.Angle))) + 0.0001);
                const double d90 = DegToRad(90), d270 = DegToRad(270), d360 = DegToRad(360);
                auto full = [&](const Point4& c) { target->Circle(c.x, c.y, r, colour, 0, 0, k); };
                auto arc = [&](const Point4& c, double a, double b) {
                    target->Circle(c.x, c.y, r, colour, a, b, k);
                };
                // One end is drawn whole and the other as a half. A half that runs through 0 is
                // sent as two arcs, 270 to 360 and 0 to 90. Here 180 belongs to the third case,
                // not to the second as in QuarterOf.
                if (theta < 90) {
                    arc(q2, d90, d270);
                    full(q5);
                } else if (theta < 180) {
                    full(q2);
                    arc(q5, d270, d360);
                    arc(q5, 0, d90);
                } else if (theta < 270) {
                    full(q2);
                    arc(q5, d90, d270);
                } else {
                    arc(q2, 0, d90);
                    arc(q2, d270, d360);
                    full(q5);
                }
            }
        }
    } else if (lineType) {
        float ax = X1, ay = Y1, az = Z1, bx = X2, by = Y2, bz = Z2;
        const int variant = LineVariant(type);
        // The two corners give one diagonal of the box; swapping a single pair of coordinates
        // picks another of its four.
        if (variant == 1) std::swap(az, bz);
        if (variant == 2) std::swap(ay, by);
        if (variant == 3) std::swap(ax, bx);
        // The line's own width wins only when it is wider than the width asked for: an
        // OutlineWidth of 64 at scale 0.5 gives 64 / 32 / 0.5 = 4, which replaces a width of 2 but
        // not one of 6.
        const double w = std::nearbyint(AtLeastOne(static_cast<float>(o.OutlineWidth / 32.0 / s)));
        if (w > target->DrawWidth) target->DrawWidth = static_cast<float>(w);
        out.Line(out.Place(ax, ay, az), out.Place(bx, by, bz));
    } else {
        const Point4 p1 = out.Place(X1, Y1, Z1), p2 = out.Place(X2, Y1, Z1),
                     p3 = out.Place(X2, Y1, Z2), p4 = out.Place(X1, Y1, Z2);
        if (!elevation) {
            out.Sides(p1, p2, p3, p4);
            // From above, the four edges up to the apex fall on the diagonals of the base.
            if (solid == SiteSolidForm::Pyramid) {
                out.Line(p1, p3);
                out.Line(p2, p4);
            }
        } else if (solid == SiteSolidForm::Wedge) {
            const Point4 p5 = out.Place(X1, Y2, Z1), p6 = out.Place(X2, Y2, Z1),
                         p7 = out.Place(X2, Y2, Z2), p8 = out.Place(X1, Y2, Z2);
            const bool flip = o.WedgeFlip == 1;
            // The top edge: P6-P7 over x2 when flipped, P5-P8 over x1 otherwise.
            const Point4& ta = flip ? p6 : p5; // top at the z1 end
            const Point4& tb = flip ? p7 : p8; // top at the z2 end
            // The order must match the numbering of kWedgeEdges. At 45 degrees the quarter is 0,
            // and its first pair {0, 3} joins p1 to p4.
            const Point4* const corners[] = {&p1, &p2, &p3, &p4, &ta, &tb};
            out.Edges(corners, kWedgeEdges[QuarterOf(theta)]);
        } else {
            const Point4 p5 = out.Place((X1 + X2) / 2, Y2, (Z1 + Z2) / 2);
            const Point4* const corners[] = {&p1, &p2, &p3, &p4, &p5};
            out.Edges(corners, kPyramidEdges[QuarterOf(theta)]);
        }
    }
    target->DrawWidth = saved;
}

} // namespace veltrano
