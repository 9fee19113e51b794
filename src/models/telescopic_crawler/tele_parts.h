#pragma once
// The part drawers of the telescopic cranes: the cab and deck of the upper
// works, the counterweight box, the lines from the boom head to a fixed jib's
// foot and the boom nose. They read only the page points of the telescopic
// point groups and the head sheaves that the crane's kinematics wrote, keep
// nothing between calls, and draw on a canvas (elevation (x, y), any other
// view code plan (x, z)) or into the CAD document.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

namespace veltrano {

// The cab beside the boom (CabPoints). CAD: seven faces in three blocks (the
// roof band, the rear wall, the floor), then the two front edges below the
// roof band as lines. Elevation: the roof band's two sides, rear and front
// filled, then twenty outline lines. Plan: the deck (UpperWorksPoints), the
// side box (SideBoxPoints) and the cab floor filled, then seven lines. Lines
// are AtLeastOne(LineWidthFactor x scaled entry 35) wide; a canvas ends at
// width 1. The caller has set up the drawing scale of the target.
Status DrawUpperWorks(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode,
                      bool printLike, const WindowValues& w, Rgb colour);

// The lower block under the counterweight (CounterweightBlockPoints) and,
// when scaled entry 26 is not 0, the counterweight box and the piece that
// joins it to the block (CounterweightPoints). CAD: boxes; elevation: filled
// boxes between successive corners and four fills; plan: fills. Sets up the
// drawing scale of a canvas itself; never sets the pen width.
Status DrawTeleCounterweight(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, bool printLike, Rgb colour);

// Four lines from the tip-end corners of telescopic section 4 (section 3 when
// all four corners of section 4 share one page x) to the corners of the jib's
// foot frame (JibFootPoints): black 3-D lines on the CAD target, lines in the
// target's foreground colour and pen width on a canvas.
Status DrawTipLines(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode);

// The jib adapter of a telescopic crane, from the tip end of the boom's top
// section (6, 5, 4 or 3: the highest whose SectionExtensions entry is not 0)
// to the adapter's end frame (JibMidPoints), from the page points the crane's
// kinematics wrote. Nothing is drawn when scaled entry 162 is 0 or when both
// jib lengths are 0. Top section 3 or 4: a single-part adapter, four chords
// and two ties from AdapterFootPoints; 5 or 6: a two-part adapter through the
// joint frame (AdapterJointPoints) to the foot frame (AdapterFootFramePoints)
// with four links to the section's corners. CAD: the 6 or 16 lines in black,
// no lacing. Canvas: the lacing panels in black (none while lacing is hidden),
// then the lines in the target's foreground colour and pen width; in plan the
// joint frame shows its diagonals, in elevation its sides. The pen is left as
// it was found.
Status DrawTeleJib(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode);

// The nose of the boom head in elevation: a line across the two working-head
// sheaves, and with a jib fitted first one across the main-boom head's
// sheaves, with a pen 1.5 times the radius of sheave 2 (of the main-boom head
// with a jib) in pixels, at least 1. Leaves the pen at width 1.
Status DrawBoomNose(const CraneTypeContext& context, DrawingTarget& target, Rgb colour);

} // namespace veltrano
