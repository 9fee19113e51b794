#pragma once
// Crane types 224 and 225, the large wheeled telescopic cranes: the carrier,
// upper works, guying arms and boom-head frame of type 221 on a boom of a
// base section and up to six telescopic sections, with a fixed or a luffing
// lattice jib chosen by a jib kind (dimension entry 147) on a jib adapter at
// the boom head, the luffing jib (kind 512) held by a strut on the jib and
// optionally a second strut on the boom head. The two types share one set-up,
// one kinematics and one drawer; type 224 zeroes a luffing angle under a
// fixed-jib offset of 0 and takes its fixed jib's sheaves from the luffing-jib
// entries, and the two anchor the jib strut's foot differently. They work in
// place on the fixed tables of the context's model state and allocate nothing
// once the scaled dimensions have their storage.
#include "models/telescopic_entries.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType224 = 224;
inline constexpr std::int16_t kCraneType225 = 225;

// Every dimension entry the model reads (feet, angles in degrees). The
// carrier, upper works, base section and sections 1 to 4 are those of type
// 221 (see model221.h); these types add or change:
//   135, 200 full extension of sections 5 and 6 (0: no such section);
//   136 to 138, 201 to 203 their depth below, height above the boom axis and
//   half width (entries 200 to 203 may be left out: no sixth section);
//   139 section top set-back (no default);
//   130 to 133 the boom head's sheave radii and drops, the drops also those
//   of the jib's foot pins;
//   147 jib kind: 500, 501, 502 fixed jibs, 511, 512 luffing jibs (512 with
//   struts and ropes); 148, 149 the shape of the jib's foot at the adapter
//   (drawing only);
//   150, 151 jib depth below and height above its axis; 152 jib half width;
//   153 jib foot beyond the adapter's end; 154 jib head part length; 155 the
//   boom-tip frame's height above the boom axis with a jib; 156 half size of
//   the jib-head box;
//   158, 159 least and greatest boom angle; 160 hook size; 161 jib strut foot
//   (type 224: 2 on the adapter's upper ends, 1 on the adapter's inner end);
//   162 adapter length (0 or less: A + T); 163 with 155 the jib pivot's height
//   in the boom-tip frame; 165 jib strut length; 166, 167 set-back of the
//   jib-head sheaves from the jib tip; 168, 175 to 177 the jib head's sheave
//   radii and drops; 172 jib strut angle; 173 strut body ends from the strut
//   ends; 174 backstay anchor behind the slewing centre; 178 to 181 the
//   adapter's outer ends beyond its inner ends (along, across: lower pair,
//   then upper pair);
//   184, 185 half width and half depth of both struts; 186 boom-head strut
//   length (0: none); 187 its angle; 188, 189 its foot in the boom-tip frame;
//   190 its mode (2: fixed at entry 187 mirrored, else the factor by which it
//   follows the luffing angle); 191, 192 guying arm spread and the second
//   arm's extra height; 193 to 196 boom-head frame.
// A crane file of these types must carry entries 1 to 196.
inline constexpr int kModel224LastEntry = 196;
inline constexpr int kModel224SixthSectionLastEntry = 203;
inline constexpr EntryRange kModel224EntryRanges[] = {
    {1, 48},    {51, 58},   {61, 68},   {71, 133},  {135, 139},
    {141, 156}, {158, 163}, {165, 168}, {172, 181}, {184, 196}};
inline constexpr std::array<int, 181> kModel224DimensionEntries =
    EntryList<181>(kModel224EntryRanges);

// Sections of the boom besides the base section.
inline constexpr int kModel224Sections = 6;

// The model set-up: the carrier's defaults and outrigger values written into
// the dimension vector, the vector scaled (and read as 0 past its end up to
// entry 204, in the same storage), the boom angle held to the crane's limits,
// the six sections telescoped, every matrix and model point written and the
// carrier built. Without a jib the crane lifts off the boom head: the jib
// does not turn and the working head's sheaves are the boom head's own. Bad
// inputs (those type 221 refuses; a dimension list that ends before entry
// 196; a jib length set with a jib kind that is not one of 500 to 502 and
// 511, 512, or with a kind of the other jib; a luffing-jib length below 0; a
// luffing angle that is not a number) fail with a message naming them and
// leave the tables untouched (GeometryValid false). `typeCode` is 224 or 225.
Status BuildModel224_225(CraneTypeContext& context, std::int16_t typeCode);
Status BuildModel224(CraneTypeContext& context);
Status BuildModel225(CraneTypeContext& context);

// The luffing angle held as the configuration holds it, and the jib and the
// boom-head strut turned to it, on the model the set-up wrote; the set-up
// runs it, and the kinematics on a set-up it keeps.
void TurnJib224_225(CraneTypeContext& context, std::int16_t typeCode);

// The kinematics: runs the set-up unless only the angles of the pose and the
// luffing angle changed, composes the frames (the jib strut
// on the jib frame, the boom-head strut on the boom-tip frame), moves every
// model point to the page (the boom-head strut only when entry 186 is not 0),
// writes the carrier's page values and derives TipHeight at the jib tip,
// MaxHookHeight and LoadRadius at the sheave the hook hangs from and the cap
// on HookHeight; then fills the lattice-jib record the carrier drawing reads.
// The two types pose alike.
Status PoseModel224_225(CraneTypeContext& context, std::int16_t typeCode);
Status PoseModel224(CraneTypeContext& context);
Status PoseModel225(CraneTypeContext& context);

// Draws the posed crane on the target: elevation through the depth-ordered
// carrier drawing with the jib on the boom head, the head sheaves before or
// after it; plan part by part from the ground up with the lattice jib, its
// adapter, and by jib kind the thick root ropes (501, 511) or the struts
// with their ropes (512); or the CAD document (as the elevation).
Status DrawCrane224_225(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                        std::int16_t typeCode);
Status DrawCrane224(CraneTypeContext& context, DrawingTarget& target, bool printLike);
Status DrawCrane225(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneTypes224And225();

} // namespace veltrano
