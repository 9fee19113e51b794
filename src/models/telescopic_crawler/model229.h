#pragma once
// Crane type 229, the telescopic crawler crane with a luffing jib: the crane
// of type 226 (crawlers, upper works, boom hoist cylinder, a base section and
// four telescopic sections) with a lattice jib adapter fixed to the boom head,
// a luffing lattice jib that pivots at the adapter's end and is lowered from
// the boom line by the luffing angle, and a jib strut that turns with the jib
// at a fixed angle to it, with its fore, back and foot lines. Its model
// set-up, kinematics and drawer work in place on the fixed tables of the
// context's model state and allocate nothing once the scaled dimensions have
// their storage.
#include "models/telescopic_entries.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType229 = 229;

// Every dimension entry the type-229 model reads (feet, angles in degrees).
// The crawler, upper works, boom and boom head are those of type 226 (see
// model226.h; entries 150 to 154 of its fixed jib are not read); the jib
// assembly adds:
//   155 height of the adapter's pivot corners above the main-boom head
//   sheaves (the boom-head sheaves hang entry 131 or 133 and entry 155 below
//   the boom axis);
//   162 adapter length: the jib pivot beyond the boom tip (0 or less: the
//   adapter distance A of the configuration takes its place);
//   163 twice the height of the adapter's upper end corners above boom-head
//   sheave 1 (its magnitude is used);
//   165 strut tip from the pivot along the strut; 166 depth of the jib's
//   underside and tip below the jib axis; 167 half the height of the jib's
//   top above its axis; 168 half width of jib and adapter, and the radius of
//   jib-head sheave 1; 169 twice the distance of the jib foot frame beyond
//   the pivot; 170 length of the jib head frame back from the jib tip;
//   172 angle from the jib axis to the strut axis; 173 distance of each end
//   of the strut's box from the nearer end of the strut; 174 the strut back
//   line's anchor behind the slewing centre;
//   175 radius of jib-head sheave 2; 176, 177 drops of jib-head sheaves 1 and
//   2 below the jib axis (read only with a luffing jib).
// A crane file of this type must carry entries 1 to 174, and 1 to 177 for a
// configuration with a luffing jib.
inline constexpr int kModel229LastEntry = 174;
inline constexpr int kModel229LuffingJibLastEntry = 177;
inline constexpr EntryRange kModel229EntryRanges[] = {
    {2, 5},     {13, 13},   {23, 29},   {35, 35},   {54, 61},   {81, 133}, {139, 139},
    {141, 146}, {155, 155}, {158, 160}, {162, 163}, {165, 170}, {172, 174}};
inline constexpr std::array<int, 96> kModel229DimensionEntries =
    EntryList<96>(kModel229EntryRanges);
inline constexpr std::array<int, 3> kModel229LuffingJibEntries = {175, 176, 177};

// Sections of the type-229 boom besides the base section.
inline constexpr int kModel229Sections = 4;

// The model set-up: the dimension clamps and the crawler extension applied to
// the dimension vector, the vector scaled (the adapter length, the jib top
// and the foot-frame distance adjusted in the scaled copy only), the boom
// angle held to the crane's limits, the luffing angle held to the
// configuration's range (P to Q when Q is above 0), the sections telescoped
// and every matrix and model point written. The same inputs give the same
// result however often it runs. Without a luffing jib the crane lifts off the
// main-boom head: the jib does not turn and the working head's sheaves are
// the boom head's. Bad inputs (those type 226 refuses, a dimension list that
// ends before entry 174, or before 177 with a luffing jib, a luffing-jib
// length below 0, a luffing angle that is not a number, a fixed jib, which
// this model does not carry) fail with a message naming them and leave the
// tables untouched (GeometryValid false).
Status BuildModel229(CraneTypeContext& context);

// The luffing angle held to the configuration's range (P to Q when Q is
// above 0: above Q to Q, then below P to P).
void HoldLuffingAngle229(CraneLiftValues& lift);

// The luffing angle held, and the jib turned to it on the model the set-up
// wrote; the set-up runs it, and the kinematics on a set-up it keeps.
void TurnLuffingJib229(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// luffing angle changed, composes the frames (the strut's included), moves
// every model point to the page, writes the crawler records and derives
// TipHeight (at the luffing-jib tip; at the main-boom head without a luffing
// jib), MaxHookHeight and LoadRadius at the sheave the hook hangs from, and
// the cap on HookHeight.
Status PoseModel229(CraneTypeContext& context);

// Draws the posed crane on the target: elevation in the painting order the
// heading selects, plan, or the CAD document (as the elevation), with the
// adapter, the luffing jib, its strut and the strut's three lines.
Status DrawCrane229(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType229();

} // namespace veltrano
