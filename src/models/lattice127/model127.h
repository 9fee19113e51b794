#pragma once
// Crane type 127, the lattice-boom crawler crane with a leaning mast: its
// model set-up from the crane's dimension vector and its kinematics for a
// pose. Both work in place on the fixed tables of the context's model state,
// read nothing but the context and allocate nothing once the scaled
// dimensions have their storage.
//
// The parts it shares with type 126 go into the same records: boom, jib,
// house outline and front (UpperNose*), rear box (tail box slots), deck plate
// (the counterweight slots and sides of type 126), X-frame (MastFoot*,
// MastTop*, BoomHoistBlock*, BoomHoistAnchor*). Its own parts: the mast as the
// rear frame, the backstay, the counterweight box with its hangers and its
// wagon (wheels and top box) or tray, the jib strut foot pins, and in the
// extended layout the jib strut box and the counterweight link.
#include "scene/crane_type_registry.h"

#include <string>

namespace veltrano {

inline constexpr std::int16_t kCraneType127 = 127;

// Entries read besides those of type 126 (feet unless noted; 1 to 83 as type
// 126 reads them, 68 the model variant: 331 and 333 carry the X-frame on the
// upper works, 332 takes its rear ends to the deck top):
//   104 counterweight radius behind the slewing centre (replaced by value W
//   when positive; the mast leans so that its head stands above it); 105 above
//   1: the counterweight sits at this radius instead (value Y); 106, 107 mast
//   body rear and front faces from the mast axis; 108 mast body half width;
//   109 mast body start along the axis; 110 mast body end short of the head;
//   111 counterweight half length; 112 counterweight base height; 113
//   counterweight half width (0: no counterweight drawn); 114 counterweight
//   height; 115 mast foot behind the boom foot pin (and x of the mast foot
//   pins); 116 mast head and foot half width; 117, 118 backstay apex below and
//   behind the mast point; 119 backstay half width (0: no backstay); 120
//   backstay knee drop; 121 knee and foot spacing; 122 hanger foot height;
//   123 wagon wheel radius (and tray depth); 124 wagon wheel width; 125, 126,
//   127 top box half length, half width, height; 128 sub-variant (225 tray,
//   226 wagon with link, 400 backstay from the mast head); 129 knee set
//   forward of the apex.
// The extended layout (175 or 189 entries) adds: 130, 131 jib strut box half
// length and half width (131 also the common half width of the strut pins,
// anchors and strut top); 131 to 136 the tip sheaves with a fixed jib; 132,
// 133 strut box lower rectangle height and upper rectangle drop; 171, 173
// counterweight link height and set-back at the house; 172 link width; 174
// link height at the counterweight (0: level). Side panels: 141 to 166
// (panels 1 to 3), 181 to 186 (panel 4, 189 entries only).
inline constexpr int kModel127OlderLayoutEntries = 129;
inline constexpr int kModel127ExtendedLayoutEntries = 175;

// The model set-up: applies the dimension clamp and the configuration
// overrides (E, N, W, Y) to the dimension vector, rescales it, holds the boom
// angle to the crane's limits, leans the mast over the counterweight and
// writes the matrices, scalars and model points. Gives the same result
// however often it runs. A drawing scale that is not a number above 0, a
// dimension list shorter than its layout needs or than its count says, a
// value that is not a finite number, or a model variant out of range fails
// with a message naming it and leaves the tables untouched (GeometryValid
// false). A tower too short to lean over the counterweight stands the mast
// upright and sets MastUpright (see MastUprightWarning).
Status BuildModel127(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves the
// points to the page, fills the page tables and derives TipHeight,
// MaxHookHeight, LoadRadius and the cap on HookHeight.
Status PoseModel127(CraneTypeContext& context);

// The warning the set-up leaves when it stood the mast upright, naming the
// tower length and the reach it lacked; empty when it did not.
std::string MastUprightWarning(const CraneModelState& model);

// Draws the posed crane on the target: the elevation in the order its
// heading selects, the plan, or the CAD document as boxes, cylinders and
// lines. A crane that was not posed (or whose pose failed) is not drawn and
// gives an error.
Status DrawCrane127(CraneTypeContext& context, DrawingTarget& target, bool printLike);

// The configuration file of the one model drawn with two extra boom lines
// and, in elevation, its mast-head pendants from the jib backstay anchors
// (compared whole, letter case included).
inline constexpr const char* kNamedModel127ConfigFile = "LC250MX.cfg";

void RegisterCraneType127();

} // namespace veltrano
