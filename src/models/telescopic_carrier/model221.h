#pragma once
// Crane type 221, the wheeled telescopic crane: a carrier on up to nine axles
// with four outriggers, a slewing upper works with cab and counterweight, a
// boom hoist cylinder, a boom of a base section and up to four telescopic
// sections, optional boom-guying arms with a boom-head frame, and an optional
// fixed lattice jib with a backstay strut. Its model set-up, kinematics and
// drawer work in place on the fixed tables of the context's model state and
// allocate nothing once the scaled dimensions have their storage.
#include "models/telescopic_entries.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType221 = 221;

// Every dimension entry the type-221 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 160; the others are not read.
//   1, 2, 4, 5, 30 carrier body: length, rear behind the slewing centre,
//   underside height, height, front overhang; 3 carrier width (wheel rows,
//   outrigger roots); 6 to 10 the deck box on the body; 11, 12, 13 tyre
//   radius, hub radius, tyre width; 14 first axle behind the slewing centre;
//   15 to 22 spacing from each axle to the next;
//   23 to 29 counterweight: lower block's rearward extension, top depth,
//   front face behind, underside height, height, width, back face behind;
//   31 to 40 the carrier frame prism: 31 to 34 x behind the slewing centre,
//   36 to 38 profile heights, 39, 40 near face across and thickness (32 to
//   34 also place the outrigger boxes); 35 boom outline width (raised to at
//   least 0.5);
//   41 to 48 outrigger 1 (front left): 41 beam root along the carrier, 42
//   beam angle (degrees, replaced by configuration value b), 43 beam reach
//   from the centre line (replaced by B), 44 beam width, 45 beam depth, 46
//   pad height term, 47 pad size, 48 leg style; 51 to 58, 61 to 68, 71 to 78
//   outriggers 2 (front right; c, C), 3 (rear left; d, D) and 4 (rear right;
//   e, E) laid out the same;
//   79 guying arm length (0: no guying arms); 80 arms' place along the base
//   section; 81, 82 boom hoist cylinder's upper-works pin, forward and up;
//   83, 84 boom foot pin height and forward distance; 85 cylinder and arm
//   line width; 86 cylinder's boom pin along the boom;
//   87 to 95 cab prism; 96 to 100 counterweight's lower block; 101 to 109
//   upper works deck; 110 to 124 base section and sections 1 to 4, three
//   entries each (depth below, height above the boom axis, half width);
//   125 retracted boom length; 126 to 129 full extension of sections 1 to 4
//   (0: no such section); 130, 132 head sheave radii; 131, 133 their drops;
//   135 to 138 boom-head frame (side offset, 0 or less: none; height step,
//   forward offset, forward side offset); 139 section top set-back (1 when 0);
//   141 to 146 side box; 148 guying arm spread (degrees); 149 added to the
//   second arm's height; 150, 151 jib head heights; 152 jib half width; 153
//   jib foot beyond the boom head; 154 jib head part length; 155 boom head
//   point height; 156 jib head box half size (0.6 x entry 132 when 0); 157
//   jib backstay length (replaced by configuration value N); 158, 159 least
//   and greatest boom angle; 160 hook size.
// Entries 49, 50, 59, 60, 69, 70, 134, 140 and 147 are not read.
inline constexpr int kModel221LastEntry = 160;
inline constexpr EntryRange kModel221EntryRanges[] = {{1, 48},    {51, 58},   {61, 68},  {71, 133},
                                                      {135, 139}, {141, 146}, {148, 160}};
inline constexpr std::array<int, 151> kModel221DimensionEntries =
    EntryList<151>(kModel221EntryRanges);

// Sections of the type-221 boom besides the base section.
inline constexpr int kModel221Sections = 4;

// The model set-up: the dimension defaults and the configuration's outrigger
// extensions, beam angles and jib backstay length written into the context's
// dimension vector, the vector scaled, the boom angle held to the crane's
// limits, the sections telescoped, every matrix and model point written, and
// the carrier built (its outriggers retracted when the chart's working area
// is on tyres or a pick). The same inputs give the same result however often
// it runs. A drawing scale that is not a number above 0, a dimension list
// that ends before entry 160 or counts more entries than it holds, an entry
// that is not a number, a boom length below the retracted length (entry
// 125), a negative jib length, a negative outrigger extension (B, C, D, E) or
// a beam angle (b, c, d, e) outside 0 to 90 degrees fails with a message
// naming it and leaves the tables untouched (GeometryValid false).
Status BuildModel221(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves every
// model point to the page, writes the carrier's page values and derives
// TipHeight, MaxHookHeight, LoadRadius and the cap on HookHeight.
Status PoseModel221(CraneTypeContext& context);

// Draws the posed crane on the target: elevation through the depth-ordered
// carrier drawing with the head sheaves before or after it, plan part by part
// from the ground up, or the CAD document (as the elevation).
Status DrawCrane221(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType221();

} // namespace veltrano
