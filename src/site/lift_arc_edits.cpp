/*
 * Fills in and edits a crane's lift arcs without holding any state of its own. Radii are in feet,
 * and the functions that build an arc label it with FormatLength of the same radius they store.
 * SetArcRadius relies on that match to tell a generated label from a typed one, so both sides must
 * keep the same formatting.
 */
#include "site/lift_arc_edits.h"

#include "settings/length_format.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

// The result is not wrapped: swing 30 and carrier 45 give 285, but 300 and 100 give -40.
float BoomPlanDirection(float swingAngle, float carrierAngle) {
    return 360.0f - (swingAngle + carrierAngle);
}

LiftArc NewLiftArc(float loadRadius, float swingAngle, float carrierAngle, float hookHeight) {
    LiftArc a;
    a.Radius = loadRadius;
    a.StartAngle = a.EndAngle = BoomPlanDirection(swingAngle, carrierAngle);
    a.Height1 = a.Height2 = hookHeight;
    a.Colour = 0;
    a.Text = FormatLength(loadRadius);
    a.TextPercent = 0;
    a.TextOffset = 0;
    a.LineWidth = 1;
    return a;
}

void SetArcAsCounterweight(LiftArc& a, float radius, float swingAngle, float carrierAngle) {
    a.Radius = radius;
    // With swing 30 and carrier 45 the boom points to 285 and this arc runs from 375 to 555, its
    // middle 465 being 285 + 180.
    a.StartAngle = 720.0f - (carrierAngle + 270.0f + swingAngle);
    a.EndAngle = 720.0f - (carrierAngle + 90.0f + swingAngle);
    a.Text = FormatLength(radius);
    a.SecondText.clear();
    a.TextPercent = 50;
    a.TextOffset = 10;
}

void SetArcAsMaxRadius(LiftArc& a, float radius) {
    a.Radius = radius;
    a.StartAngle = 0;
    // Half a degree short of 360 keeps the start and end distinct angles.
    a.EndAngle = 359.5f;
    a.Text = FormatLength(radius);
    a.SecondText.clear();
    a.TextPercent = 2;
    a.TextOffset = 10;
}

std::optional<float> TowerJibReach(const TowerModel& tower, float outerJibLength,
                                   double drawingScale) {
    // Written as a negation so that NaN is refused too.
    if (!(drawingScale > 0.0) || !std::isfinite(drawingScale)) return std::nullopt;
    // The jib's tip: the middle of its two bottom chord ends.
    const auto& chords =
        outerJibLength >= 0.1f ? tower.Page.OuterJibChordEnd : tower.Page.JibChordEnd;
    const double tipX = (static_cast<double>(chords[7].x) + chords[8].x) / 2.0;
    const double tipZ = (static_cast<double>(chords[7].z) + chords[8].z) / 2.0;
    const double dx = tipX - tower.MastAxisPoint.x;
    const double dz = tipZ - tower.MastAxisPoint.z;
    const double reach = std::sqrt(dx * dx + dz * dz) * drawingScale;
    if (!std::isfinite(reach) || !(reach > 0.0) || reach > 1.0e6) return std::nullopt;
    return static_cast<float>(reach);
}

bool RemoveLiftArc(std::vector<LiftArc>& arcs, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= arcs.size()) return false;
    // Later arcs move down by one, so an index held across this call may name another arc.
    arcs.erase(arcs.begin() + index);
    return true;
}

std::optional<float> ArcRadiusFromEntry(const std::string& entry, bool metric) {
    const std::optional<double> v = ReadEntryNumber(entry);
    if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
    // The limit below applies to feet, after conversion: 10 m becomes about 32.8.
    const double feet = metric ? *v / 0.3048 : *v;
    if (feet > 1.0e6) return std::nullopt;
    return static_cast<float>(feet);
}

void SetArcRadius(LiftArc& a, float radiusFeet) {
    // Compared before the radius changes, because the old label can only be recognised against the
    // old radius.
    const bool labelShowedRadius = a.Text == FormatLength(a.Radius);
    a.Radius = radiusFeet;
    if (labelShowedRadius) a.Text = FormatLength(radiusFeet);
}

} // namespace veltrano
