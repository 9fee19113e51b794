#pragma once
// Crane type 128, the lattice-boom crawler crane with a mast strut: a lattice
// mast on the upper works holds the boom by pendants, the upper works rides
// on four rollers on the car-body ring, and a fixed jib is held by stays over
// a strut frame on the boom head. Its model set-up from the crane's dimension
// vector, its kinematics for a pose and its drawer. All three work in place
// on the fixed tables of the context's model state.
//
// The parts it shares with types 126 and 127 go into the same records: boom,
// jib, upper frame and its front block (UpperNose*), house (tail box slots),
// counterweight, boom-hoist frame (MastFoot*, MastTop*, BoomHoistBlock*,
// BoomHoistAnchor*), the mast as the rear frame, the jib strut frame as the
// jib strut box. Its own parts: the jib tip's rectangular end, the side
// boxes, the rear box, the corner box, the chamfered box, the drum with its
// side frames, the rollers, the crawler track corners and the car-body sizes.
#include "scene/crane_type_registry.h"

#include <string>
#include <vector>

namespace veltrano {

inline constexpr std::int16_t kCraneType128 = 128;

// Every dimension entry the type-128 model reads (feet unless noted), so a
// crane file of this type must carry entries 1 to 164:
//   1 hook unit; 2, 3 crawler end-centre span and end radius; 4 crawler
//   inner offset (replaced by value E when positive); 5 track width; 6, 7
//   boom foot pin ahead of and above the slewing base; 8, 9, 10, 11 upper
//   frame bottom, half width, rear distance, top; 12 boom-hoist frame rear
//   ends' distance; 13 crawler offset; 14, 15 boom hoist point along and
//   across the boom axis; 16 jib strut top above the jib axis (replaced by
//   value N when positive); 17 to 21 boom chords (depth, height, half width,
//   start, end set-back); 22 to 26 jib chords; 27, 28, 32 house width,
//   bottom, height; 29, 30, 31 counterweight rear distance, length, half
//   width; 33 front of the upper frame's front block; 34, 35 least and
//   greatest boom angle without a jib (degrees); 36 outline width (raised to
//   0.5); 37 to 45 and 79 the cab; 46 half spacing of the boom-hoist frame;
//   47 house front distance; 48, 49 counterweight bottom and height; 50 to 53
//   its chamfers; 54 to 61 crawler plan boxes; 62, 63, 64 upper frame
//   set-back and its front block's rise and length; 65 boom foot pin half
//   spacing; 66 boom head half width; 67 jib tip half width; 68 model variant
//   (331 carries the boom-hoist frame head on the upper works, 332 takes its
//   rear ends to the counterweight top); 69 boom head half depth; 70 to 75
//   boom-head sheaves (radii, along and across offsets); 76, 77 boom-hoist
//   frame feet set-back and rise; 78 drop of the boom-head sheave axle below
//   the boom axis; 81 part option; 82 house side trim (sign chooses the
//   side); 83 above 0: the jib backstays end at the boom chords' butt; 86, 87
//   jib foot pin beyond the boom tip and below the sheave axle; 94 to 99
//   jib-tip sheaves (radii, along and across offsets); 100 half depth of the
//   jib tip end; 104 mast head behind the slewing centre; 106 to 110 mast
//   lattice section (rear and front faces, half width, start, end short of
//   the head); 115 mast foot behind the boom foot pin; 116 mast pin half
//   spacing; 120 mast length; 121, 122, 123 car body outer and inner
//   diameter and height; 124, 125, 126 ring outer and inner diameter and
//   thickness; 127 to 132 side boxes; 133 to 137 rear box; 138, 139, 140
//   crawler track corners (half length, outer edge, width); 141 to 146 corner
//   box; 147 to 153 chamfered box; 154, 157 drum centre; 155, 156 drum radius
//   and half width; 158 roller angle (degrees); 159 roller diameter; 160 to
//   163 jib strut frame (half length, half width, base height, shoulder drop);
//   164 greatest boom angle with a fixed jib (degrees).
inline constexpr int kModel128LastEntry = 164;

// The model set-up: applies the dimension clamp and the configuration
// overrides (E, N) to the dimension vector, rescales it, holds the boom angle
// to the crane's limits (entry 164 with a fixed jib, 35 without), leans the
// mast so that its head stands above entry 104 and writes the matrices,
// scalars and model points. The mast length is the file's entry 120; the
// configuration's tower length is left as it is. Gives the same result
// however often it runs. A drawing scale that is not a number above 0, a
// dimension list without entries 1 to 164 or shorter than its count says, a
// value that is not a finite number or a model variant out of range fails with
// a message naming it and leaves the tables untouched (GeometryValid false).
Status BuildModel128(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves the
// points to the page, fills the page tables and derives TipHeight,
// MaxHookHeight, LoadRadius and the cap on HookHeight with the lattice
// family's rules.
Status PoseModel128(CraneTypeContext& context);

// Draws the posed crane on the target: the elevation in the order its
// heading selects, the plan, or the CAD document as solids and lines.
Status DrawCrane128(CraneTypeContext& context, DrawingTarget& target, bool printLike);

// What the set-up found odd in the crane's file and drew anyway, one message
// each: a mast too short to lean back to its head position (stood upright),
// rollers without a diameter (not drawn), a ring or car body whose inner
// diameter exceeds its outer one. Empty when there is nothing to say.
std::vector<std::string> Crane128Warnings(const CraneModelState& model);

void RegisterCraneType128();

} // namespace veltrano
