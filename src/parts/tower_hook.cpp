/*
 * Draws a tower crane's hook in one of two ways, depending on whether the target is CAD. Both
 * divide feet by the drawing scale to get page units and stack block, shank and hook upwards from
 * the hook height in multiples of the hook radius. The canvas path flattens the heading into
 * horizontal offsets and the ellipse aspect from TowerHookAspect, while the CAD path places points
 * in depth as well.
 */
#include "parts/tower_hook.h"

#include "geometry/angles.h"
#include "parts/part_pen.h"
#include "parts/tower_dims300.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/upright_boxes.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kBlockGrey = RgbColor(150, 150, 150);
constexpr double kFallOffsetFeet = 3.0;
constexpr double kBlockHalfWidthFeet = 1.0;

} // namespace

// The 0.001 keeps the division finite when the cosine is zero. A heading of 60 degrees gives 1 /
// 0.501, about 2.
double TowerHookAspect(double headingDegrees) {
    return 1.0 / (std::fabs(std::cos(DegToRad(headingDegrees))) + 0.001);
}

Status DrawTowerHookAndLines(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                             Rgb colour) {
    (void)colour;
    const bool cad = IsCadTarget(&t);
    // Tested before the pose, so a plan view of an unposed crane succeeds with nothing drawn. A
    // CAD target is bound by the same test.
    if (viewMode != kElevationViewMode) {
        SetPartWidth(t, 1.0f);
        return Status{};
    }
    if (!CranePosed(c)) return NotPosedError();
    const CraneModelState& m = *c.Model;
    const Point4& H = m.HoistPoint;
    const double s = c.DrawingScale;
    const double R = m.HookRadius;
    const double Yh = c.Lift->HookHeight / s + c.Origin.y;
    const double d = kFallOffsetFeet / s, k = kBlockHalfWidthFeet / s;
    const float headingDeg = c.Pose->SwingAngle + c.Pose->CarrierAngle;
    const double theta = DegToRad(headingDeg);
    const double ct = std::cos(theta), st = std::sin(theta);
    // The hook lies in the jib's vertical plane; its aspect follows the same
    // heading as the falls drawn with it.
    const double aspect = TowerHookAspect(headingDeg);
    auto pt = [](double x, double y, double z) {
        return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
    };

    if (cad) {
        SetCadLineWidth(1.0f);
        Status r = CadAddLine(&t, pt(H.x + d * ct, H.y, H.z - d * st),
                              pt(H.x + d * ct, Yh + 3 * R, H.z - d * st), kBlack);
        if (r)
            r = CadAddLine(&t, pt(H.x - d * ct, H.y, H.z + d * st),
                           pt(H.x - d * ct, Yh + 3 * R, H.z + d * st), kBlack);
        if (r) {
            const double yc = Yh + 3.5 * R;
            const Point4 centre = pt(H.x, yc, H.z);
            const float turn =
                -c.Pose->CarrierAngle - c.Pose->SwingAngle + static_cast<float>(c.JobsiteRotation);
            // Corners are laid out square to the page axes, then turned by the heading and the
            // jobsite rotation about the vertical through the hoist point.
            auto corner = [&](double sx, double sy, double sz) {
                Point4 p = pt(H.x + sx * d, yc + sy * R, H.z + sz * k);
                RotatePointAboutVertical(p, turn, centre);
                return p;
            };
            // The block is a crane part.
            const CraneDrawingScope crane;
            r = CadAddBox(&t, corner(-1, -1, -1), corner(1, -1, -1), corner(-1, -1, 1),
                          corner(1, -1, 1), corner(-1, 1, -1), corner(1, 1, -1), corner(-1, 1, 1),
                          corner(1, 1, 1), kBlockGrey);
        }
        // The crane scope has ended by here, so the arc is added outside it.
        if (r) r = CadAddArc(&t, pt(H.x, Yh + R, H.z), R, 1.5707964, 6.2831855, kBlack, true, true);
        SetCadLineWidth(1.0f);
        return r;
    }

    const float thin = AtLeastOne(static_cast<float>(c.LineWidthFactor / s / 3.0));
    t.DrawWidth = thin;
    for (double sign : {1.0, -1.0}) {
        const double x = H.x + sign * d * ct;
        t.Line(x, H.y, x, Yh + 4.5 * R, kBlack);
    }
    t.DrawWidth = thin;
    // Below 5 means a cosine above about 0.2, so the arc goes once the jib is within some 11.5
    // degrees of the line of sight.
    if (aspect < 5.0) {
        // Three quarters of an ellipse, open upwards on the side the jib
        // points to. At an aspect of 1 or more the radius is the half-height.
        const double r = 0.75 * R;
        const double half = aspect >= 1.0 ? r / aspect : r;
        if (ct > 0.0)
            t.Circle(H.x, Yh + R, half, kBlack, 1.570796327, 0.0, aspect);
        else
            t.Circle(H.x, Yh + R, half, kBlack, 3.141592654, 1.570796327, aspect);
    }
    // Runs from the block's underside at 2.5 radii to the arc's top at 1 + 0.75 = 1.75 radii. Seen
    // nearly end-on it reaches down to the hook height, standing in for the arc.
    t.Line(H.x, Yh + 2.5 * R, H.x, aspect <= 5.0 ? Yh + 1.75 * R : Yh, kBlack);
    t.DrawWidth = 1.0f;
    const Dims300 sd{RawEntries{m.ScaledDimensions}};
    const BoxLineValues bv{c.CraneTypeCode, sd.LineWidthBase(), sd.LacingLineWidthBase(),
                           c.LineWidthFactor, s};
    Status r = DrawBoxElevation(t, bv, LacingCraneOf(c), H.x, Yh + 3.5 * R, d, k, R, kBlockGrey,
                                static_cast<float>(headingDeg), false, false, 0.0);
    t.DrawWidth = thin;
    t.FillColor = kBlack;
    t.fillStyle = FillStyle::Transparent;
    t.DrawWidth = 1.0f;
    return r;
}

} // namespace veltrano
