#pragma once
// Crane type 136, the lattice-boom truck crane: the upper works, boom, fixed
// jib and gantry rigging of the lattice crawler (type 126) on a wheeled
// carrier with four outriggers. Its model set-up, kinematics and drawer work
// in place on the fixed tables of the context's model state and allocate
// nothing once the scaled dimensions have their storage.
#include "scene/crane_type_registry.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType136 = 136;

// Every dimension entry the type-136 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 178:
//   1 to 83 the upper works, boom, jib and rigging as the lattice crawler's
//   (type 126) entries of the same numbers, without its crawler entries (2 to
//   5, 13, 54 to 61 are not read); 68 model variant (331, 332 change the
//   gantry and boom hoist); 81 part option (kept for the luffing-jib type);
//   84 to 100 are not read;
//   101 to 178 the carrier block, laid out as the telescopic carrier's
//   entries 1 to 78 one hundred higher: 101, 102, 104, 105, 130 carrier body
//   length, front ahead of the slewing centre, underside height, height,
//   front overhang; 103 carrier width; 106 to 110 the deck box; 111 to 113
//   tyre radius, hub radius, tyre width; 114 first axle, 115 to 122 the
//   spacing of axles 2 to 9; 131 to 134, 136 to 140 the carrier frame prism
//   (no frame when 131, 133 and 134 are equal); 141 to 148, 151 to 158, 161 to
//   168, 171 to 178 outriggers 1 to 4: beam root along the carrier, beam
//   angle (replaced by b, c, d, e), extension (replaced by B, C, D, E), beam
//   width, beam depth, pad height term, pad size, leg style.
inline constexpr int kModel136LastEntry = 178;

// The model set-up: the outline width and the jib strut height (N) into the
// dimension vector, the vector scaled and the configuration's outrigger
// extensions (B, C, D, E) and beam angles (b, c, d, e) laid over the scaled
// copy, the boom angle held to the crane's limits, the matrices and every
// model point written, and the carrier built (its beams retracted on a tyres
// or pick chart). The crane file's outrigger entries are never overwritten,
// so a configuration without outrigger values stands on the file's own. A
// luffing-jib length left set is not this type's and is ignored. The same
// inputs give the same result however often it runs. A drawing scale that is
// not a number above 0, a dimension list without entries 1 to 178 (the
// message names the last entry present), an entry that is not a number or a
// model variant (entry 68) out of range fails with a message and leaves the
// tables untouched (GeometryValid false).
Status BuildModel136(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves every
// model point to the page, writes the page tables and the carrier's page
// marks, and derives TipHeight, MaxHookHeight, LoadRadius and the cap on
// HookHeight. Without a fixed jib the jib tips and the main boom's head
// sheaves lie at the boom-tip point.
Status PoseModel136(CraneTypeContext& context);

// Draws the posed crane on the target: elevation in the order its heading
// selects (carrier side first above 0, boom head first otherwise), plan from
// the ground up, or the CAD document.
Status DrawCrane136(CraneTypeContext& context, DrawingTarget& target, bool printLike);

// The outrigger values of the configuration the set-up did not use, as one
// message naming each letter, or empty when it used them all: an extension
// below 0 or a beam angle outside 0 to 180 degrees keeps the crane file's
// entry.
std::string Crane136CornerValueWarning(const CraneLiftValues& lift);

void RegisterCraneType136();

} // namespace veltrano
