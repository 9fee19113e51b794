/*
 * Draws swing arcs with their labels around a crane in plan. LiftArcCentre finds the page point
 * the crane slews about, DrawLiftArcs takes such a point and converts each stored arc from feet
 * and site angles to page units and turned angles, and ArcWithLabel draws one arc and its texts.
 */
#include "scene/lift_arcs.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/canvas_texts.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_guard.h"
#include "scene/scene_state.h"

#include <cmath>

namespace veltrano {

namespace {

// Brings an angle into 0 up to but not including 360: -30 becomes 330 and 360 becomes 0. The
// argument must be finite, since an infinite one would never leave the loop.
float IntoTurn(float a) {
    while (a < 0.0f)
        a = static_cast<float>(a + 360.0f);
    while (a >= 360.0f)
        a = static_cast<float>(a - 360.0f);
    return a;
}

} // namespace

Point4 LiftArcCentre(const Crane& crane, const ViewState& v) {
    // The crane where the turned site puts it, as its drawer places it.
    CranePose p = crane;
    // The turn is made on a local copy, so the crane's own pose is unchanged. The carrier angle is
    // turned as well because the tower offset below runs along it.
    TurnPositionBySiteRotation(p.CranePositionX, p.CranePositionZ, v.JobsiteRotation);
    p.CarrierAngle = static_cast<float>(p.CarrierAngle - v.JobsiteRotation);
    Point4 c{static_cast<float>(p.CranePositionX / v.DrawingScale + v.ViewOriginX),
             static_cast<float>(p.CranePositionY / v.DrawingScale + v.ViewOriginY),
             static_cast<float>(v.ViewOriginZ - p.CranePositionZ / v.DrawingScale), 1.0f};
    // A tower slews about its mast axis, entry 6 along the carrier's x from
    // the crane position: its arcs, like its load radius, are about the axis.
    const CraneData& d = crane.Data;
    // Entry 0 is read as the number of entries in use, so both it and the vector's real size must
    // reach entry 6; otherwise the crane position itself serves as the centre.
    if (CraneTraitsOf(crane.CraneTypeCode).Tower && d.DimensionVector.size() > 6 &&
        d.DimensionVector[0] >= 6.0f && v.DrawingScale > 0) {
        const double offset = d.DimensionVector[6] / v.DrawingScale;
        c.x = static_cast<float>(c.x + CarrierCos(p) * offset);
        c.z = static_cast<float>(c.z + CarrierSin(p) * offset);
    }
    return c;
}

void DrawLiftArcs(DrawingTarget* target, std::span<const LiftArc> arcs, bool printLike,
                  const Point4& centre, const ViewState& v) {
    if (v.ViewMode == kElevationView || arcs.empty()) return;
    for (const LiftArc& a : arcs) {
        ArcWithLabel(target, printLike, centre.x, centre.z,
                     static_cast<float>(a.Radius / v.DrawingScale),
                     static_cast<float>(v.JobsiteRotation + a.StartAngle),
                     static_cast<float>(v.JobsiteRotation + a.EndAngle), a.Colour, a.Text,
                     a.SecondText, a.LineWidth, a.TextPercent, a.TextOffset, v.DrawingScale);
    }
}

void ArcWithLabel(DrawingTarget* target, bool printLike, float x, float y, float radius,
                  float start, float end, Rgb colour, const std::string& text,
                  const std::string& secondText, int width, float percent, float offset,
                  double drawingScale) {
    if (!target || target->kind() == TargetKind::Cad) return;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(radius)) return;
    // Label angle and sweep are taken before the ends are wrapped. An arc from 350 to 370 has its
    // middle at 360; from the wrapped ends 350 and 10 it would come out at 180, on the far side.
    const float t = start + percent / 100.0f * (end - start);
    const float sweep = end - start;
    start = IntoTurn(start);
    end = IntoTurn(end);
    // Equal ends after bringing them into one turn mean either no sweep at
    // all or a whole turn; a whole turn is a full circle and is drawn.
    const bool fullCircle = start == end && sweep != 0.0f;
    if (start == end && !fullCircle) return;

    // A width of 0 or less leaves out the arc but not its text.
    if (width > 0) {
        target->DrawWidth = static_cast<float>(width);
        const double aspect = printLike ? 1.0 : 0.92;
        if (fullCircle)
            target->Circle(x, y, radius, colour, 0.0, 0.0, aspect);
        else
            target->Circle(x, y, radius, colour, DegToRad(start), DegToRad(end), aspect);
        target->DrawWidth = 1;
    }
    if (text.empty()) return;
    const double scale = drawingScale;
    // Print-like targets get half the offset: radius 20, offset 4 and scale 2 put the text at 21
    // instead of 22.
    const double d = printLike ? radius + offset * 0.5 / scale : radius + offset / scale;
    const double tr = DegToRad(t);
    const double px = x + d * std::cos(tr);
    const double py = y + d * std::sin(tr);
    target->ForeColor = colour;
    target->CurrentX = px;
    target->CurrentY = py;
    target->Print(text);
    // Reached only when the first text is not empty. The second is set one height of the first
    // away from it, and the cursor is placed afresh instead of relying on where Print left it.
    if (!secondText.empty()) {
        const TextExtent e = TextExtentForTarget(*target, text);
        target->CurrentX = px;
        target->CurrentY = py - e.height;
        target->Print(secondText);
    }
    target->ForeColor = 0;
}

} // namespace veltrano
