#pragma once
// The members and ropes of a luffing jib hung at a lattice boom's head, drawn
// alike by the lattice truck cranes with a luffing jib from the lattice page
// points: the boom head's frame from its corners to the luffing jib's foot
// pins and up to the head pins (BoomHeadFrameTop), the luffing jib's strut
// (LuffingJibFootTop) with its backstays and pendants, the fixed jib's strut
// on the luffing jib's tip (JibStrutTop) with its stays and pendants, and the
// bar between two sheaves. Each ends at width 1 where it widens the pen.
#include "geometry/crane_points.h"
#include "geometry/lattice_points.h"
#include "parts/mast_rig.h"
#include "scene/crane_type_registry.h"

namespace veltrano {

// At `memberWidth` the boom head's top and bottom corners to the luffing
// jib's foot pins (through its foot points when `throughJibFoot`, else the
// tops straight to the boom head's points at the foot), then at `pinWidth`
// the pins to the head pins (from the boom head's points instead in plan,
// `pinsFromHeadPoints`) and the bar between the head pins.
void DrawBoomHeadFrame(const RigPen& pen, const LatticeCranePoints& q, float memberWidth,
                       float pinWidth, bool throughJibFoot, bool pinsFromHeadPoints);
// The luffing jib's strut: its legs from the foot pins and the bar between
// their tops, at `width`.
void DrawLuffingJibStrut(const RigPen& pen, const LatticeCranePoints& q, float width);
// Black: the backstays from the head pins to the strut's tops.
void DrawLuffingJibBackstays(const RigPen& pen, const LatticeCranePoints& q);
// Black: the pendants from the luffing jib's upper tip to the strut's tops.
void DrawLuffingJibPendants(const RigPen& pen, const LatticeCranePoints& q);
// Black: the stays from the luffing jib's chord points to the fixed jib's
// raised foot.
void DrawFixedJibStays(const RigPen& pen, const LatticeCranePoints& q);
// The fixed jib's strut from the luffing jib's tip, at `width`.
void DrawFixedJibStrut(const RigPen& pen, const LatticeCranePoints& q, float width);
// Black: the pendants from the fixed jib's tip to its raised foot.
void DrawFixedJibPendants(const RigPen& pen, const LatticeCranePoints& q);
// The bar between a pair of sheave centres, one and a half times as wide as
// `radiusFeet` on the page (at least 1).
void DrawSheaveBar(const RigPen& pen, const CraneTypeContext& context, const PointGroup<2>& pair,
                   float radiusFeet);

} // namespace veltrano
