/*
 * Places the load of a crane and draws it. HangLoad turns the load table, kept in feet, into a
 * page point; DrawLoad calls it first and then draws a cylinder or a box around that point for the
 * current view and target. SetLoadDown goes the other way, from the hoist-line point on the page
 * back to feet in the same table. The crane must be posed before any of this, because the
 * hoist-line point comes from its model state.
 */
#include "scene/hook_load.h"

#include "cranedata/crane_choice.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "scene/lift_scene.h"
#include "scene/load_beam.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr Rgb kEdgeBlack = RgbColor(0, 0, 0);

// The heading the load is drawn at before its own turn: with the crane while
// it hangs (or its site heading when it is to keep that), the heading kept
// at set-down otherwise; less the job-site rotation.
float LoadHeading(const CranePose& p, const HookLoadState& l, const ViewState& v) {
    const float r = static_cast<float>(v.JobsiteRotation);
    if (l.LoadAttached != 1) return l.DetachedLoadHeading - r;
    float h = p.CarrierAngle + p.SwingAngle - r;
    // Taking swing and carrier back out leaves only minus the site rotation, so the load's heading
    // stays put while the crane swings.
    if (l.RotateLoad) h = WrapAngle180(h - p.SwingAngle - p.CarrierAngle);
    return h;
}

} // namespace

void SetLoadDown(Crane& crane, const ViewState& v, SceneWindowFlags& flags,
                 const SceneUpdate& update, DrawingTarget* liftView) {
    if (!crane.Load.ShowBaseLoad) return;
    // The flag is cleared just for the redraw and then put back, so the dialog's own state
    // survives. The hoist point is read after the redraw, never before it.
    const bool rotateOpen = flags.RotateDialogOpen;
    flags.RotateDialogOpen = false;
    if (liftView)
        update.Draw(*liftView);
    else
        update.Pose();
    flags.RotateDialogOpen = rotateOpen;
    const Point4& h = crane.Model.state.HoistLinePoint;
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    // e and l are feet from the view origin with the site rotation still in them; the two lines
    // that store X and Z take it out, the inverse of the turn HangLoad applies to a detached load.
    // At 90 degrees e = 10, l = 0 is stored as X = 0, Z = -10, which HangLoad turns back into 10
    // and 0. The centre height is not written here.
    const double e = (h.x - v.ViewOriginX) * v.DrawingScale;
    const double l = (h.z - v.ViewOriginZ) * v.DrawingScale;
    LoadTable& t = crane.Load.ShapeTable();
    t.X() = static_cast<float>(l * std::sin(r) + e * std::cos(r));
    t.Z() = static_cast<float>(-e * std::sin(r) + l * std::cos(r));
}

void HangLoad(Crane& crane, const ViewState& v) {
    HookLoadState& l = crane.Load;
    if (!l.ShowBaseLoad) return;
    const double s = v.DrawingScale;
    LoadTable& t = l.ShapeTable();
    // While attached, the table is rewritten from the hook on each call. The load's top sits at
    // the hook height, so a hook at 50 ft with a load 8 ft high gives a centre at 46. X and Z come
    // straight from the page, which already includes the site rotation, so the turn below is kept
    // for detached loads.
    if (l.LoadAttached == 1) {
        const Point4& h = crane.Model.state.HoistLinePoint;
        t.X() = static_cast<float>((h.x - v.ViewOriginX) * s);
        t.CentreHeight() = crane.HookHeight - t.Height() / 2;
        t.Z() = static_cast<float>((h.z - v.ViewOriginZ) * s);
    }
    double x = t.X(), y = t.CentreHeight(), z = t.Z();
    if (l.LoadAttached != 1) {
        const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
        // Both results need the unturned pair; without the copies z would be computed from the x
        // just overwritten.
        const double x0 = x, z0 = z;
        x = x0 * std::cos(r) - z0 * std::sin(r);
        z = z0 * std::cos(r) + x0 * std::sin(r);
    }
    l.LoadPointX = static_cast<float>(x / s + v.ViewOriginX);
    l.LoadPointY = static_cast<float>(y / s + v.ViewOriginY);
    l.LoadPointZ = static_cast<float>(z / s + v.ViewOriginZ);
}

// Even with a null target this updates the load's position and sets `drawn`, so it can serve to
// place the load without drawing it. With the load display off, `drawn` keeps the value the caller
// gave it.
Status DrawLoad(DrawingTarget* target, Crane& crane, const ViewState& v, float lineWidthFactor,
                bool printLike, const WindowValues& w, bool& drawn) {
    HookLoadState& l = crane.Load;
    if (!l.ShowBaseLoad) return Status{};
    const Rgb colour = l.CurrentLoadColor;
    drawn = true;
    const float turn = l.LoadAngle + LoadHeading(crane, l, v);

    const double s = v.DrawingScale;
    LoadTable& t = l.ShapeTable();
    // Must run before the load point is read, since it is what brings that point up to date.
    HangLoad(crane, v);
    const float px = l.LoadPointX, py = l.LoadPointY, pz = l.LoadPointZ;
    if (!target) return Status{};

    const bool cylinder = l.LoadShapeKind == kCylinderLoad;
    const bool cad = IsCadTarget(target);
    // A box load's truss chords follow the crane it hangs on.
    const BeamLines beam = BeamLinesOf(crane, lineWidthFactor, v.ViewMode, s);
    if (v.ViewMode == kElevationView) {
        if (cylinder) {
            // A cylinder's Size is its radius, a box's its full width, hence the different
            // divisors: at scale 2 a Size of 6 gives a half-width of 3 here and 1.5 for the box.
            const float a = static_cast<float>(t.Size() / s);
            const float b = static_cast<float>(t.Height() / (2 * s));
            // Stored ahead of the rigged-load return, so the outline is current even when nothing
            // is drawn here.
            l.LoadOutline = {px + a, py + b, px - a, py - b, colour};
            if (l.RiggedLoadOn) return Status{};
            if (cad)
                return CadAddCylinder(target, Point4{px, py + b, pz, 1}, Point4{px, py - b, pz, 1},
                                      a, colour, true, true);
            target->Box(px + a, py + b, px - a, py - b, colour, true);
            // The edges follow the box so that it does not cover them.
            target->Line(px + a, py + b, px - a, py + b, kEdgeBlack);
            target->Line(px - a, py + b, px - a, py - b, kEdgeBlack);
            target->Line(px - a, py - b, px + a, py - b, kEdgeBlack);
            target->Line(px + a, py - b, px + a, py + b, kEdgeBlack);
            return Status{};
        }
        if (l.RiggedLoadOn) return Status{};
        const float a = static_cast<float>(t.Size() / (2 * s));
        const float b = static_cast<float>(t.Height() / (2 * s));
        const float d = static_cast<float>(t.Depth() / (2 * s));
        if (cad) {
            const CranePose& p = crane;
            const float by = py - b, ty = py + b;
            // Bottom four corners first, then the top four in the same x and z order; CadAddBox
            // receives them in this order after each has been turned about the vertical through
            // the load's centre.
            Point4 c[8] = {{px - a, by, pz - d, 1}, {px + a, by, pz - d, 1},
                           {px - a, by, pz + d, 1}, {px + a, by, pz + d, 1},
                           {px - a, ty, pz - d, 1}, {px + a, ty, pz - d, 1},
                           {px - a, ty, pz + d, 1}, {px + a, ty, pz + d, 1}};
            const Point4 centre{px, py, pz, 1};
            const float deg = -p.CarrierAngle - p.SwingAngle - l.LoadAngle +
                              static_cast<float>(v.JobsiteRotation);
            for (Point4& q : c)
                RotatePointAboutVertical(q, deg, centre);
            return CadAddBox(target, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], colour);
        }
        return DrawLatticeBeam(*target, beam, px, py, a, d, b, colour, turn, false, l.LatticeLoad,
                               l.LatticeLoad ? pz : 0.0f);
    }

    if (l.RiggedLoadOn) return Status{};
    if (cylinder) {
        if (printLike) {
            target->fillStyle = FillStyle::Solid;
            target->FillColor = colour;
            target->Circle(px, pz, t.Size() / s, target->ForeColor, 0, 0, 1);
            target->fillStyle = FillStyle::Transparent;
            return Status{};
        }
        // The radius goes over in feet because DrawFilledOutline divides by the drawing scale
        // itself; the Circle call above needs it already divided.
        return DrawFilledOutline(target, v, px, py, pz, t.Size(), printLike, w, colour, 0, false,
                                 0);
    }
    return DrawLatticeBeamPlan(*target, beam, px, pz, t.Size() / 2, t.Depth() / 2, printLike, w,
                               colour, turn, false, l.LatticeLoad);
}

Status DrawFilledOutline(DrawingTarget* target, const ViewState& v, float x, float y, float z,
                         float radius, bool printLike, const WindowValues& w, Rgb colour,
                         std::int16_t width, bool outlineOnly, Rgb outlineColour) {
    if (!target) return Status{};
    // Works on a copy, so values set up here do not reach the caller's `w`.
    WindowValues win = w;
    if (win.pixelWidth == 0 && win.pixelHeight == 0 && win.windowHeight == 0 &&
        win.windowBottom == 0 && win.windowWidth == 0)
        SetupDrawingScale(target, printLike, win);
    const double r = radius / v.DrawingScale;
    const double pi = 3.141592654;
    const double across = v.ViewMode == kElevationView ? y : z;
    PolygonPoints disc;
    // Takes 37 points for 36 sides: the last, at 360 degrees, falls on the first and closes the
    // outline.
    for (int i = 0; i <= 36; ++i) {
        const double a = i * 10.0 * pi / 180.0;
        AppendPolygonPoint(disc, x + r * std::cos(a), across + r * std::sin(a), i == 0);
    }
    const auto lineWidth = static_cast<std::int16_t>(std::lround(AtLeastOne(width)));
    return FillPolygonGdi(target, win, disc, false, colour, lineWidth, outlineOnly, outlineColour);
}

} // namespace veltrano
