#include "liftview/lift_arc_angles.h"

#include "geometry/crane_pose.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "site/lift_arc_window.h"

namespace veltrano {

void AutoSetLiftArcAngles(std::int16_t craneIndex) {
    SceneState& s = scene();
    const LiftArcWindowState& w = liftArcWindow();
    if (craneIndex != s.CurrentCrane || !w.LiftArcWindowShown) return;
    if (!w.AutoSetAngles || !IsValidCraneIndex(craneIndex)) return;
    auto& arcs = s.CranesOnSite[static_cast<std::size_t>(craneIndex)].LiftArcs;
    if (w.SelectedArc < 0 || w.SelectedArc >= static_cast<int>(arcs.size())) return;
    LiftArc& arc = arcs[static_cast<std::size_t>(w.SelectedArc)];

    // A text the planner wrote stays; one that only gave the radius follows it.
    const bool textWasRadius = arc.Text == FormatLength(arc.Radius);
    const CranePose& p = pose();
    arc.Radius = p.LoadRadius;
    if (textWasRadius) arc.Text = FormatLength(arc.Radius);
    // The slewing direction, not wrapped: the arc only ever widens.
    const float slew = 360.0f - (p.SwingAngle + p.CarrierAngle);
    if (slew < arc.StartAngle) arc.StartAngle = slew;
    if (slew > arc.EndAngle) arc.EndAngle = slew;
    if (w.UpdateDisplay) w.UpdateDisplay(false);
}

void InstallLiftViewSceneServices() {
    sceneServices().AutoSetLiftArcAngles = [](std::int16_t i) { AutoSetLiftArcAngles(i); };
}

} // namespace veltrano
