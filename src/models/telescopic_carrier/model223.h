#pragma once
// Crane type 223, the wheeled telescopic crane with a luffing jib: the
// carrier, upper works and telescopic boom of type 221 with a lattice
// luffing jib pivoting beyond the boom head, a strut standing at a fixed angle
// on the boom head, the jib pivot or a second pivot, a pendant from the strut
// head to the jib and a backstay from it to the upper works, an optional
// angled head section on the jib (configuration values f and g) and an
// optional fixed jib on the jib head (F and J). Its model set-up, kinematics
// and drawer work in place on the fixed tables of the context's model state
// and allocate nothing once the scaled dimensions have their storage.
#include "models/telescopic_entries.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType223 = 223;

// Every dimension entry the type-223 model reads (feet, angles in degrees).
// The carrier, upper works, boom, guying arms and boom-head frame are those
// of type 221 (see model221.h; entries 150, 151, 153 and 154 of its fixed jib
// are not read, and 157 has another role); the jib adds:
//   130 to 133 the main-boom head's sheaves (radii and drops), the drops also
//   the heights of the jib's foot pins and of the offset pivot (131 with
//   entry 161 at 1 or 2, else 133);
//   152 half width of the boom-head pins;
//   157 strut half depth (0: 1 ft), its half width 1.168 times that;
//   161 strut mounting: 1 on the boom head, 2 on the offset pivot, any other
//   value on the jib pivot;
//   162 jib pivot beyond the boom tip (0 or less: the adapter distance A);
//   163 twice the rise of the adapter's upper ends (strut on the jib pivot);
//   165 strut length; 166, 167 jib depth below and height above its axis;
//   168 jib half width and radius of jib-head sheave 1; 169 jib foot beyond
//   the pivot; 170 jib head part's length back from the jib tip; 171 height of
//   the jib tip above the jib's underside (0: the head box stands on the
//   underside); 172 strut angle above its parent's axis; 173 strut body's
//   ends from the strut's ends; 174 the backstay's anchor behind the slewing
//   centre (at the height of entries 97 + 98);
//   175 radius of jib-head sheave 2; 176, 177 drops of jib-head sheaves 1 and
//   2 below the jib axis.
// A crane file of this type must carry entries 1 to 177.
inline constexpr int kModel223LastEntry = 177;
inline constexpr EntryRange kModel223EntryRanges[] = {
    {1, 48},    {51, 58},   {61, 68},   {71, 133},  {135, 139},
    {141, 146}, {148, 149}, {152, 152}, {155, 163}, {165, 177}};
inline constexpr std::array<int, 163> kModel223DimensionEntries =
    EntryList<163>(kModel223EntryRanges);

// Sections of the type-223 boom besides the base section.
inline constexpr int kModel223Sections = 4;

// The jib's pendant is held to this distance from the jib pivot (feet) for the
// configurations of the settings' capped-pendant list
// (CappedPendantConfigurations), unless the jib has an angled head section.
inline constexpr double kCappedPendantReach = 160.77;

// The model set-up: the carrier's defaults and outrigger values written into
// the dimension vector, the vector scaled (a jib pivot of 0 or less taking the
// adapter distance A in the scaled copy only), the boom angle held to the
// crane's limits, the sections telescoped, every matrix and model point
// written and the carrier built. Without a luffing jib the crane lifts off
// the main-boom head: the jib does not turn and the working head's sheaves are
// the boom head's own. The fixed jib on the jib head (J) is hinged at the
// jib's head, at the end of the head section when there is one, and lowered by
// F. Bad inputs (those type 221 refuses; a dimension list that ends before
// entry 177; a luffing-jib length below 0; a luffing angle, f, g, F or J that
// is not a number; an angled head section whose start g is 0 or not within
// the jib; a fixed jib without a luffing jib or of negative length; a fixed
// jib length of the chart other than J) fail with a message naming them and
// leave the tables untouched (GeometryValid false).
Status BuildModel223(CraneTypeContext& context);

// The jib and its offset pivot turned to the luffing angle, on the model the
// set-up wrote; the set-up runs it, and the kinematics on a set-up it keeps.
void TurnLuffingJib223(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// luffing angle changed, composes the frames (the jib's head
// section, the offset pivot, the strut on the parent entry 161 names, the
// fixed jib), moves every model point to the page, writes the carrier's page
// values and derives TipHeight at the jib tip (the fixed jib's with one, the
// main-boom head's without a luffing jib), MaxHookHeight and LoadRadius at the
// sheave the hook hangs from, and the cap on HookHeight; then fills the
// lattice-jib record the carrier drawing reads.
Status PoseModel223(CraneTypeContext& context);

// Draws the posed crane on the target: elevation through the depth-ordered
// carrier drawing with the jib drawn on its head, the head sheaves before or
// after it; plan part by part from the ground up with the lattice jib, its
// adapter, strut and the strut's three ropes; or the CAD document (as the
// elevation).
Status DrawCrane223(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType223();

} // namespace veltrano
