#include "liftview/lift_arc_angles.h"

#include "scene/cranes_on_site.h"
#include "settings/length_format.h"

namespace veltrano {

bool AutoSetLiftArcAngles(SceneState& s, const CranePose& p, std::int16_t craneIndex,
                          int selectedArc) {
    if (craneIndex != s.CurrentCrane || craneIndex < 1 ||
        static_cast<std::size_t>(craneIndex) >= s.CranesOnSite.size())
        return false;
    auto& arcs = s.CranesOnSite[static_cast<std::size_t>(craneIndex)].LiftArcs;
    if (selectedArc < 0 || selectedArc >= static_cast<int>(arcs.size())) return false;
    LiftArc& arc = arcs[static_cast<std::size_t>(selectedArc)];

    // A text the planner wrote stays; one that only gave the radius follows it.
    const bool textWasRadius = arc.Text == FormatLength(arc.Radius);
    arc.Radius = p.LoadRadius;
    if (textWasRadius) arc.Text = FormatLength(arc.Radius);
    // The slewing direction, not wrapped: the arc only ever widens.
    const float slew = 360.0f - (p.SwingAngle + p.CarrierAngle);
    if (slew < arc.StartAngle) arc.StartAngle = slew;
    if (slew > arc.EndAngle) arc.EndAngle = slew;
    return true;
}

} // namespace veltrano
