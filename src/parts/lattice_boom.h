#pragma once
// The lattice main boom of every lattice crane type: four chords with laced
// faces, a foot taper closing on the two foot pins and a head taper closing
// on the boom's head end.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

namespace veltrano {

// The two ends of the tip pin line across the boom head (first side, then
// second side), page points. A type-129 crane whose dimension entry 103 is
// set laces its head taper to them; no other crane reads them, so they are
// given by that caller rather than taken from a table another type may have
// left behind.
struct BoomTipPins {
    Point4 First;
    Point4 Second;
};

// Twelve laced panels (none while lattice lines are hidden), then the
// outline: 24 lines on a canvas, 25 in 3-D with the foot-pin line, all in the
// lattice crane colour at the boom width. A canvas is left at draw width 1,
// the CAD width at the boom width. A type-129 crane with entry 103 set and no
// tip pins is an error and draws nothing.
Status DrawLatticeBoom(const CraneTypeContext& context, DrawingTarget& target);
Status DrawLatticeBoom(const CraneTypeContext& context, DrawingTarget& target,
                       const BoomTipPins* tipPins);

// Width of the boom's lines: the outline-width dimension times the target's
// line-width factor, never below 1.
float LatticeBoomWidth(const CraneTypeContext& context);

} // namespace veltrano
