/*
 * Draws one outrigger or one wheel of a posed crane, as solids on the CAD target and as flat
 * shapes on a canvas. Both drawers refuse a crane that is not posed or has no carrier, then branch
 * on the target and the view. The outrigger works from end points already on the page, whereas a
 * wheel is placed in the carrier's own frame and moved to the page by the carrier matrix. Steps
 * are chained on the status, so the first failure ends the shapes and is returned.
 */
#include "collision/swing/carrier_parts.h"

#include "geometry/angles.h"
#include "geometry/carrier_model.h"
#include "parts/discs.h"
#include "parts/part_pen.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 At(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

} // namespace

Status DrawOutrigger(const CraneTypeContext& c, const OutriggerRecord& r, DrawingTarget& t,
                     bool printLike) {
    if (!CranePosed(c) || !c.Model->HasCarrier) return NotPosedError();
    // The pad size is entry 47 of the type's carrier block.
    const Result<float> pad = ScaledEntry(c, CarrierBlockOffset(c.CraneTypeCode) + 47);
    if (!pad) return pad.error();
    const float D = *pad;
    const float depth = r.BeamHeight, width = r.BeamWidth;
    const Point4& root = r.BeamStartPage;
    const Point4& tip = r.BeamEndPage;
    // The two end points carry different heights: the root's y is the float's level, and the beam
    // itself lies level at the tip's y.
    const float F = root.y; // the float's level
    const float T = tip.y;  // the beam's height
    const double a = DegToRad(c.Pose->CarrierAngle);
    const float h = width / 2.0f;
    // Half the beam's width, laid square to the beam in plan. With width 2 and carrier angle 0, hc
    // is 1 and hs is 0, so the edges lie 1 to either side in x; at 90 degrees the offset is all in
    // z.
    const float hc = static_cast<float>(h * std::cos(a)), hs = static_cast<float>(h * std::sin(a));
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        Status s = CadAddCylinder(&t, At(tip.x, F, tip.z), At(tip.x, F + width / 4.0f, tip.z),
                                  D / 2.0f, kOutriggerGrey, true, true);
        // Underside and top of the beam about its middle height: T = 3 and depth 1 give 2.5 and
        // 3.5.
        const float lo = T - depth / 2.0f, hi = T + depth / 2.0f;
        auto corner = [&](float x, float y, float z) { return At(x, y, z); };
        if (s)
            s = CadAddBox(&t, corner(root.x + hc, lo, root.z - hs),
                          corner(root.x - hc, lo, root.z + hs), corner(tip.x + hc, lo, tip.z - hs),
                          corner(tip.x - hc, lo, tip.z + hs), corner(root.x + hc, hi, root.z - hs),
                          corner(root.x - hc, hi, root.z + hs), corner(tip.x + hc, hi, tip.z - hs),
                          corner(tip.x - hc, hi, tip.z + hs), kOutriggerGrey);
        // The jack is a square post from the float's level to the beam's underside. Its sides
        // follow the page axes and do not turn with the carrier angle.
        if (s && r.BeamStyle == 0)
            s = CadAddBox(&t, corner(tip.x - h, F, tip.z - h), corner(tip.x + h, F, tip.z - h),
                          corner(tip.x - h, F, tip.z + h), corner(tip.x + h, F, tip.z + h),
                          corner(tip.x - h, lo, tip.z - h), corner(tip.x + h, lo, tip.z - h),
                          corner(tip.x - h, lo, tip.z + h), corner(tip.x + h, lo, tip.z + h),
                          kOutriggerGrey);
        return s;
    }
    // Written so that a depth that is not a number stops here too. The CAD branch has already
    // returned and does not make this test.
    if (!(depth > 0.0f)) return Status{};
    WindowValues w;
    // Must come before the shapes, which all take the window values handed to this call.
    SetupDrawingScale(&t, printLike, w);
    t.DrawWidth = 1.0f;
    const float d = depth / 2.0f;
    Status s;
    if (c.ViewMode == kElevationViewMode) {
        if (r.BeamStyle == 0) {
            s = PartPolygon4(t, w, kElevationViewMode, At(root.x, T - d, 0), At(root.x, T + d, 0),
                             At(tip.x, T + d, 0), At(tip.x, T - d, 0), kOutriggerGrey, true);
            // Drawn after the beam and up to its top edge, so the jack covers the beam's end. In
            // this view the jack is as wide as the beam is deep.
            if (s)
                s = PartPolygon4(t, w, kElevationViewMode, At(tip.x - d, F, 0), At(tip.x + d, F, 0),
                                 At(tip.x + d, T + d, 0), At(tip.x - d, T + d, 0), kOutriggerGrey,
                                 true);
        } else {
            s = PartPolygon4(t, w, kElevationViewMode, At(root.x - d, T, 0), At(root.x + d, T, 0),
                             At(tip.x + d, F, 0), At(tip.x - d, F, 0), kOutriggerGrey, true);
        }
        // The float is centred on its level here: width 2 and pad size 4 give a plate 4 wide, from
        // F - 0.5 to F + 0.5.
        const float q = width / 4.0f, p = D / 2.0f;
        if (s)
            s = PartPolygon4(t, w, kElevationViewMode, At(tip.x + p, F - q, 0),
                             At(tip.x - p, F - q, 0), At(tip.x - p, F + q, 0),
                             At(tip.x + p, F + q, 0), kOutriggerGrey, true);
        return s;
    }
    // All views other than elevation come here. The circle goes first so that the beam lies over
    // it.
    s = DrawFilledCircle(&t, tip, D / 2.0, false, w, kOutriggerGrey, 1.0f, false, kBlack);
    if (s)
        s = PartPolygon4(t, w, c.ViewMode, At(root.x + hc, 0, root.z - hs),
                         At(root.x - hc, 0, root.z + hs), At(tip.x - hc, 0, tip.z + hs),
                         At(tip.x + hc, 0, tip.z - hs), kOutriggerGrey, true);
    // Reached after a failed step as well, so the target's fill style and pen width are set either
    // way.
    t.fillStyle = FillStyle::Transparent;
    t.DrawWidth = 1.0f;
    return s;
}

Status DrawWheel(const CraneTypeContext& c, int wheel, DrawingTarget& t, bool printLike,
                 const WindowValues& w) {
    if (!CranePosed(c) || !c.Model->HasCarrier) return NotPosedError();
    if (wheel < 1 || wheel > 18) return Status{};
    const AxleTable& ax = c.Model->Axles;
    // Both sides share nine axles: wheel 12 is axle 3, found at AxleX[1], because the first axle
    // has a field of its own.
    const int axle = wheel <= 9 ? wheel : wheel - 9;
    const float x = axle == 1 ? ax.Axle1X : ax.AxleX[static_cast<std::size_t>(axle - 2)];
    const bool sideOne = wheel <= 9;
    // A centre one tyre radius up makes the tyre touch y = 0 of the carrier's frame.
    const Point4 model = At(x, ax.TyreRadius, sideOne ? ax.WheelZSide1 : ax.WheelZSide2);
    const Matrix4& carrier = c.Model->Matrices.CarrierMatrix();
    const Point4 centre = TransformToPage(carrier, model, c.Origin);
    const double ds = c.DrawingScale;
    const CranePose& pose = *c.Pose;
    if (IsCadTarget(&t)) {
        const double a = DegToRad(pose.CarrierAngle);
        const float r = ax.HalfTyreWidth;
        // Side one's cylinder runs toward negative z at carrier angle 0 and side two's toward
        // positive z. The wheel centre is one end face here, and the tyre extends its full width
        // from it.
        const float sign = sideOne ? -1.0f : 1.0f;
        const Point4 far = At(static_cast<float>(centre.x + sign * 2 * r * std::sin(a)), centre.y,
                              static_cast<float>(centre.z + sign * 2 * r * std::cos(a)));
        Status s = CadAddCylinder(&t, centre, far, ax.TyreRadius, kTyreGrey, true, true);
        // The hub starts 0.05 ft outside the tyre's end face, divided by the scale to give drawing
        // units, so the two end faces do not coincide. It ends halfway through the tyre.
        const Point4 hubFrom =
            At(static_cast<float>(centre.x - sign * 0.05 / ds * std::sin(a)), centre.y,
               static_cast<float>(centre.z - sign * 0.05 / ds * std::cos(a)));
        const Point4 hubTo = At(static_cast<float>(centre.x + sign * r * std::sin(a)), centre.y,
                                static_cast<float>(centre.z + sign * r * std::cos(a)));
        if (s) s = CadAddCylinder(&t, hubFrom, hubTo, ax.RimRadius, kHubWhite, true, true);
        return s;
    }
    t.ForeColor = kBlack;
    const DiscView view{c.ViewMode, pose.SwingAngle, ds};
    const float angle = pose.CarrierAngle - pose.SwingAngle;
    Status s = DrawDisc(t, view, centre, static_cast<float>(ax.TyreRadius * ds),
                        static_cast<float>(ax.HalfTyreWidth * ds), printLike, w, kTyreGrey, angle,
                        0, false);
    if (!s || c.ViewMode != kElevationViewMode) return s;
    // The hub on the tyre face toward the viewer.
    const float A = WrapAngle180(pose.CarrierAngle);
    Point4 hub = model;
    bool drawn = false;
    // At carrier angle 0 wheel 12 gets a hub and wheel 3 none; at 180 it is the other way round.
    // Exactly 90 or -90 falls to side one.
    if (!sideOne && A > -90.0f && A < 90.0f) {
        // Shifted in the carrier's frame, before the transform, so the offset turns with the
        // carrier.
        hub.z -= ax.HalfTyreWidth;
        drawn = true;
    } else if (sideOne && (A <= -90.0f || A >= 90.0f)) {
        hub.z += ax.HalfTyreWidth;
        drawn = true;
    }
    if (drawn)
        s = DrawDisc(t, view, TransformToPage(carrier, hub, c.Origin),
                     static_cast<float>(ax.RimRadius * ds), 0.0f, printLike, w, kHubWhite, angle, 0,
                     false);
    return s;
}

} // namespace veltrano
