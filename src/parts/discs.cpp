/*
 * Draws a wheel or similar disc with thickness, standing upright and turned about the vertical. In
 * elevation it is two ellipses joined by a band, or a plain rectangle when nearly edge-on; in plan
 * it is a turned rectangle. The carrier wheel is placed through the carrier matrix and then handed
 * to the disc routine on a canvas, or made a cylinder in the CAD document.
 */
#include "parts/discs.h"

#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/carrier_model.h"
#include "parts/part_pen.h"

#include <cmath>
#include <string>

namespace veltrano {

// The centre is in page units, but radius and half thickness are in feet and are divided by the
// drawing scale here. The angle is added to the view's swing angle.
Status DrawDisc(DrawingTarget& t, const DiscView& v, const Point4& centre, float radius,
                float halfThickness, bool printFlag, const WindowValues& w, Rgb colour, float angle,
                std::int16_t drawWidth, bool outlineOnly) {
    const float phi = v.SwingAngle + angle;
    const double rad = DegToRad(phi);
    const double sn = std::sin(rad), cs = std::cos(rad);
    // Height over width of the ellipse. The small term keeps it finite edge-on, where it reaches
    // 10000.
    const double aspect = 1.0 / (std::fabs(cs) + 0.0001);
    const double ds = v.DrawingScale;
    const float lineWidth = drawWidth > 0 ? static_cast<float>(drawWidth) : 1.0f;
    if (v.ViewMode == kElevationViewMode) {
        t.fillStyle = FillStyle::Solid;
        t.FillColor = colour;
        const double x = centre.x, y = centre.y;
        // Sideways shift of each face from the centre: half a foot at scale 0.05 and 30 degrees
        // gives 10 * 0.5 = 5 page units.
        const double dx = halfThickness / ds * sn;
        const float f = FoldAngle180(phi);
        const double ry = radius / ds;
        // Only the ellipses are resized, by 0.94 without the print flag and by 1.03 with it on a
        // target that is not a printer. The band between them keeps the true radius.
        double adjusted = radius;
        if (!printFlag)
            adjusted *= 0.94;
        else if (!t.isPrinter())
            adjusted *= 1.03;
        const double r = adjusted / ds;
        t.DrawWidth = lineWidth;
        // While the cosine is positive the face on the +dx side has the larger page z and so lies
        // farther back. It is painted first, letting the nearer face cover it and the band.
        const bool plusFirst = f < 90.0f || f > 270.0f;
        const double firstX = plusFirst ? x + dx : x - dx;
        const double lastX = plusFirst ? x - dx : x + dx;
        // The canvas ellipse's radius is its half-height from an aspect of 1
        // upwards; the target takes the half-width.
        auto face = [&](double fx) {
            const double across = aspect >= 1.0 ? r / aspect : r;
            t.Circle(fx, y, across, t.ForeColor, 0.0, 0.0, aspect);
        };
        // The limit of 20 is reached at about 3 degrees from edge-on; from there the ellipses are
        // too thin and a rectangle stands in for the disc.
        if (aspect < 20.0) {
            if (outlineOnly) t.fillStyle = FillStyle::Transparent;
            face(firstX);
            // A disc of no thickness is complete with its single ellipse.
            if (halfThickness != 0.0f) {
                t.drawStyle = DrawStyle::Solid;
                if (!outlineOnly) t.Box(x - dx, y + ry, x + dx, y - ry, colour, true);
                t.Line(x - dx, y + ry, x + dx, y + ry, t.ForeColor);
                t.Line(x - dx, y - ry, x + dx, y - ry, t.ForeColor);
                face(lastX);
            }
        } else {
            if (outlineOnly) t.fillStyle = FillStyle::Transparent;
            if (t.fillStyle == FillStyle::Solid)
                t.Box(x - dx, y + ry, x + dx, y - ry, colour, true);
            t.Box(x - dx, y + ry, x + dx, y - ry, kBlack, false);
        }
        t.drawStyle = DrawStyle::Solid;
        t.fillStyle = FillStyle::Transparent;
        t.FillColor = 0;
        return Status{};
    }
    // The diameter runs along (cs, -sn) and the thickness along (sn, cs) in page x and z. At angle
    // 0 with R = 40 and T = 10 the result is 80 long in x and 20 deep in z.
    const double R = radius / ds, T = halfThickness / ds;
    const double p1x = centre.x + R * cs, p1z = centre.z - R * sn;
    const double p2x = centre.x - R * cs, p2z = centre.z + R * sn;
    const double nx = sn, nz = cs;
    const double q[4][2] = {{p1x - T * nx, p1z - T * nz},
                            {p1x + T * nx, p1z + T * nz},
                            {p2x + T * nx, p2z + T * nz},
                            {p2x - T * nx, p2z - T * nz}};
    if (!outlineOnly) {
        Status s = FillPolygonGdi(
            &t, w,
            Polygon4Points(q[0][0], q[0][1], q[1][0], q[1][1], q[2][0], q[2][1], q[3][0], q[3][1]),
            false, colour, drawWidth < 1 ? 0 : drawWidth, false, kBlack);
        if (!s) return s;
    }
    // The edges are drawn in either case, so an outline-only disc still shows its rectangle.
    t.DrawWidth = lineWidth;
    for (int n = 0; n < 4; ++n)
        t.Line(q[n][0], q[n][1], q[(n + 1) % 4][0], q[(n + 1) % 4][1], kBlack);
    return Status{};
}

Status DrawCarrierWheel(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                        bool printFlag, const WindowValues& w) {
    if (!c.Model || !c.Pose || !c.DimensionVector) return NotPosedError();
    // The wheel sits at the end of the carrier's rear section, so it is left
    // out when the carrier block gives that section no length.
    const int block = CarrierBlockOffset(c.CraneTypeCode);
    // Picks the entry that holds the rear section's length: a carrier block at 60 makes it entry
    // 90, while types without a block use 130 or 30.
    const std::size_t guard = block > 0                        ? std::size_t(block) + 30
                              : IsLatticeType(c.CraneTypeCode) ? 130
                                                               : 30;
    if (c.DimensionVector->size() <= guard)
        return AppError{9, "The crane's dimensions have no entry " + std::to_string(guard) +
                               " for its carrier wheel."};
    if ((*c.DimensionVector)[guard] == 0.0f) return Status{};
    const CraneModelState& m = *c.Model;
    Point4 centre = m.CarrierWheelCentre;
    // Moves the wheel along the carrier by the signed x distance between the two body box corners.
    centre.x += m.CarrierBodyBox[0].x - m.CarrierBodyBox[1].x;
    centre.w = 1.0f;
    const Point4 P = TransformToPage(m.Matrices.CarrierMatrix(), centre, c.Origin);
    const float radius = m.Axles.TyreRadius, half = m.Axles.HalfTyreWidth;
    if (IsCadTarget(&t)) {
        const double h = DegToRad(c.Pose->CarrierAngle + 90.0f);
        const Point4 end{static_cast<float>(P.x + 2.0 * half * std::sin(h)), P.y,
                         static_cast<float>(P.z + 2.0 * half * std::cos(h)), 1.0f};
        return CadAddCylinder(&t, P, end, radius, kCarrierTyreGrey, true, true);
    }
    t.FillColor = 0;
    t.fillStyle = FillStyle::Solid;
    // DrawDisc adds the swing angle and divides by the scale, so both are undone in advance. With
    // carrier 30 and swing 50 it gets 70 and works with 120, the carrier heading plus 90, whatever
    // the swing.
    const DiscView view{viewMode, c.Pose->SwingAngle, c.DrawingScale};
    Status s = DrawDisc(t, view, P, static_cast<float>(radius * c.DrawingScale),
                        static_cast<float>(half * c.DrawingScale), printFlag, w, kCarrierTyreGrey,
                        c.Pose->CarrierAngle - c.Pose->SwingAngle + 90.0f, 0, false);
    t.fillStyle = FillStyle::Transparent;
    return s;
}

} // namespace veltrano
