#pragma once
// Crane type 129, the lattice-boom crawler crane with a luffing jib: the main
// boom carries a luffing jib on its head, held by two struts there (the boom
// strut, which stays with the boom, and the luffing strut, which turns with
// the luffing jib), and the luffing jib may carry a short fixed jib, the top
// jib, on its head. Its model set-up from the crane's dimension vector, its
// kinematics for a pose and its drawer, all working in place on the fixed
// tables of the context's model state.
//
// The parts it shares with the other lattice crawlers go into the same
// records: boom, upper frame and its front block, house (tail box slots),
// counterweight, cab, boom-hoist frame (MastFoot*, MastTop*, BoomHoistBlock*,
// BoomHoistAnchor*). The luffing jib takes the jib records (chords in the
// boom-tip chain, its head and foot pins), the top jib the luffing-head jib
// records, and the struts their own (LuffingJibFoot*, BoomHeadFrame*).
#include "scene/crane_type_registry.h"

#include <cstdint>

namespace veltrano {

inline constexpr std::int16_t kCraneType129 = 129;

// Every dimension entry the type-129 model reads (feet unless noted), so a
// crane file of this type must carry entries 1 to 103:
//   1 hook unit; 2, 3 crawler end-centre span and end radius; 4 crawler inner
//   offset (replaced by value E when positive); 5 track width; 6, 7 boom foot
//   pin ahead of and above the slewing base; 8 to 11 upper frame bottom, half
//   width, rear distance, top; 12 boom-hoist frame rear ends' distance; 13
//   crawler offset; 14, 15 boom hoist point along and across the boom axis;
//   16 top-jib strut height (replaced by value N when positive); 17 to 21
//   boom chords (depth, height, half width, start, end set-back); 22 to 26
//   top-jib chords; 27, 28, 32 house width, bottom, height; 29, 30, 31
//   counterweight rear distance, length, half width; 33 front of the upper
//   frame's front block; 34, 35 least and greatest boom angle (degrees); 36
//   outline width (raised to 0.5); 37 to 45 and 79 the cab; 46 half spacing
//   of the boom-hoist frame; 47 house rear distance; 48, 49 counterweight
//   bottom and height; 50 to 53 its chamfers; 54 to 61 crawler plan boxes; 62,
//   63, 64 upper frame set-back and its front block's rise and length; 65
//   boom foot pin half spacing; 66 boom head half width; 67 top-jib tip half
//   width; 68 model variant (331 carries the boom-hoist frame head on the
//   upper works, 332 takes its rear ends to the counterweight top); 69 boom
//   head half depth; 70 to 75 boom-head sheaves (radii, along and across
//   offsets); 76, 77 boom-hoist frame feet set-back and rise; 78 drop of the
//   boom-head pin line below the boom axis; 80 house front (0: the
//   counterweight's front); 81 part style (0 or 1: boom-strut backstays to
//   the boom foot pins, 2: to the boom-hoist frame head and no pendants); 82
//   house side trim (sign chooses the side); 84 luffing strut height; 85
//   boom strut height; 86, 87 luffing-jib foot pin beyond the boom length and
//   below the pin line; 88 to 92 luffing-jib chords (depth, height, half
//   width, start, end set-back); 93 luffing-jib tip half width; 94 to 99
//   luffing-jib tip sheaves (radii, along and across offsets); 100 half depth
//   of the luffing-jib tip; 101 strut lean (degrees; 0 stands the struts
//   upright); 102 boom strut top: feet along the boom, or degrees added to
//   the lean when 101 is set; 103 not 0: the luffing strut turns about the
//   boom's centre line at the boom head.
// The extended layout (exactly 114 entries) laces both struts: 104 to 107
// luffing strut (half length, half width, lower end, gap below the top), 109
// to 112 boom strut (the same).
inline constexpr int kModel129LastEntry = 103;

// The model set-up: applies the dimension clamp and the configuration
// overrides (E, N), rescales the vector, holds the boom angle to entries 34
// and 35 and writes the matrices (the luffing jib's at its foot pin, the
// luffing-head pivot's and the top jib's), scalars and model points. Gives
// the same result however often it runs. A drawing scale that is not a number
// above 0, a dimension list without entries 1 to 103 or shorter than its count
// says, a value that is not a finite number (the luffing-jib angle included)
// or a model variant out of range fails with a message naming it and leaves
// the tables untouched (GeometryValid false).
Status BuildModel129(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// jibs' angles changed (turning the jibs on the set-up kept), carries the
// chain points through the base matrices one at a time, composes the frames
// (the luffing-head frame whenever entry 101 or 103 asks for it), moves the
// points to the page and derives TipHeight (at the top jib's tip, or the
// luffing jib's head without one), MaxHookHeight and LoadRadius at the sheave
// the load hangs from, and the cap on HookHeight.
Status PoseModel129(CraneTypeContext& context);

// Draws the posed crane on the target: the elevation in the order its
// heading selects, the plan, or the CAD document as solids and lines.
Status DrawCrane129(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType129();

} // namespace veltrano
