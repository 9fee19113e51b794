/*
 * Draws the two sheaves of a boom head and the bar between them from centres and radii the model
 * already holds, in one of three forms. The CAD target is tested first, so the view mode has no
 * effect on it. The two canvas branches paint in order, later strokes over earlier ones, and meet
 * again at the width reset.
 */
#include "parts/main_head_sheaves.h"

#include "geometry/angles.h"
#include "parts/hook_and_lines.h"
#include "parts/part_pen.h"
#include "scene/primitives.h"

#include <cmath>

namespace veltrano {

bool MainHeadBelowJib(const CraneLiftValues& lift) {
    return lift.FixedJibLength != 0.0f || lift.LuffingJibLength != 0.0f;
}

Status DrawMainHeadSheaves(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                           Rgb colour, bool jibFitted) {
    // Tested before the pose, so a crane without a jib gets success even when it was never posed.
    if (!jibFitted) return Status{};
    if (!CranePosed(c)) return NotPosedError();
    const CraneModelState& m = *c.Model;
    const Point4& A = m.Sheaves.BoomHeadSheavePoints.Page[0];
    const Point4& B = m.Sheaves.BoomHeadSheavePoints.Page[1];
    const float radiusA = m.BoomHeadSheaves.Radius1, radiusB = m.BoomHeadSheaves.Radius2;
    // Page radii for the lines and cylinders below: 2 at a scale of 0.5 becomes 4. DrawSheave is
    // given the undivided radii instead.
    const double rA = radiusA / c.DrawingScale, rB = radiusB / c.DrawingScale;
    const double h = DegToRad(c.Pose->CarrierAngle + c.Pose->SwingAngle);
    const double sh = std::sin(h), ch = std::cos(h);

    if (IsCadTarget(&t)) {
        // Both sheaves are as long as twice the first one's radius.
        auto across = [&](const Point4& p, double k) {
            // (sh, ch) is square to the boom's plan direction (ch, -sh). At h = 0 the boom runs
            // along x and the cylinder along z, from z + rA to z - rA.
            return Point4{static_cast<float>(p.x + k * rA * sh), p.y,
                          static_cast<float>(p.z + k * rA * ch), 1.0f};
        };
        Status s = CadAddCylinder(&t, across(A, 1), across(A, -1), rA, kBlack, true, true);
        if (s) s = CadAddCylinder(&t, across(B, 1), across(B, -1), rB, kBlack, true, true);
        if (s) s = CadAddCylinder(&t, A, B, rB, colour, true, true);
        return s;
    }

    const float f = c.LineWidthFactor;
    if (viewMode == kElevationViewMode) {
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        DrawSheave(c, t, A, radiusA, 0.5f, m.SheaveAspect1);
        DrawSheave(c, t, B, radiusB, 0.5f, m.SheaveAspect2);
        t.fillStyle = FillStyle::Transparent;
        t.DrawWidth = AtLeastOne(static_cast<float>(rB * f * 1.5));
        t.Line(A.x, A.y, B.x, B.y, colour);
    } else {
        t.DrawWidth = AtLeastOne(static_cast<float>(rB * f * 2.1));
        t.Line(A.x, A.z, B.x, B.z, colour);
        // Both sheave lines take their thickness from the second radius; only the length follows
        // each sheave's own.
        t.DrawWidth = AtLeastOne(static_cast<float>(rB * f * 1.5));
        // Each sheave seen from above: a line through its centre along the
        // boom's plan direction, as long as its diameter.
        for (const auto& [p, r] : {std::pair{A, rA}, std::pair{B, rB}})
            t.Line(p.x - r * ch, p.z + r * sh, p.x + r * ch, p.z - r * sh, kBlack);
    }
    t.DrawWidth = 1.0f;
    return Status{};
}

} // namespace veltrano
