#pragma once
// Crane type 139, the lattice-boom truck crane with a luffing jib: the
// carrier, upper works, boom and rigging of the lattice truck crane (type
// 136) with a luffing jib pinned below the boom head, held by a strut on the
// boom head and a strut on the luffing jib, and an optional fixed jib at the
// luffing jib's tip. Its model set-up, kinematics and drawer work in place on
// the fixed tables of the context's model state.
//
// The luffing parts go into the records the luffing crawler (type 129) fills:
// the luffing jib takes the jib records (chords in the boom-tip chain, head
// on axis JibTipLeft/Right, head rectangle JibTipEnd, foot pins
// JibFootLeft/Right in the boom frame), the fixed jib the luffing-head jib
// records (LuffingHeadJibMatrix, its chain, tip and foot pins), its strut top
// JibStrutTopLeft/Right and its backstay anchors on the luffing jib
// JibBackstayAnchorLeft/Right; the strut on the boom head BoomHeadFrameTop
// with its feet BoomHeadFrameFoot on the luffing jib's foot pin line, and
// the luffing jib's own strut LuffingJibFootTop with LuffingJibFoot.
#include "scene/crane_type_registry.h"

#include <cstdint>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType139 = 139;

// Every dimension entry the type-139 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 178: those of type 136
// (1 to 83 the upper works, boom, fixed jib and rigging; 101 to 178 the
// carrier), with 81 the part option (0 or 1: the boom strut's backstays run
// to the boom foot pins, 2: to the bridle and no boom pendants, any other:
// no backstays) and 84 to 100 the luffing jib: 84 luffing-jib strut height,
// 85 boom-head strut height, 86 foot pin beyond the boom length, 87 its drop
// below the boom-head pin line, 88 to 92 the chords (depth, height, half
// width, butt section, head section), 93 tip half width, 94 to 99 the tip
// sheaves (radii, along and across offsets), 100 tip half height.
inline constexpr int kModel139LastEntry = 178;

// The model set-up: that of type 136 with the luffing jib turned down by the
// luffing-jib angle at its foot pin (BoomTipMatrix) and the fixed jib turned
// by its offset at the luffing jib's tip (LuffingHeadJibMatrix). Without a
// luffing jib nothing is turned by the luffing-jib angle. The same inputs
// give the same result however often it runs. The inputs type 136 refuses,
// and a luffing-jib angle that is not a number, fail with a message and leave
// the tables untouched (GeometryValid false).
Status BuildModel139(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames (the fixed
// jib's on the luffing jib's), moves every model point to the page, writes
// the page tables and the carrier's page marks, and derives TipHeight (at
// the fixed jib's tip, the luffing jib's tip without one), MaxHookHeight and
// LoadRadius at the sheave the load hangs from, and the cap on HookHeight.
// With the main boom only, hook, ceiling and tip are at the boom head's
// sheave. A pose whose numbers overflow fails whole: GeometryValid false and
// the lift values of the pose before it kept.
Status PoseModel139(CraneTypeContext& context);

// Draws the posed crane on the target: elevation in the order its heading
// selects (carrier side first above 0, boom head first otherwise), plan from
// the ground up, or the CAD document with the carrier as boxes.
Status DrawCrane139(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType139();

} // namespace veltrano
