#pragma once
// Crane type 226, the telescopic crawler crane: crawler undercarriage, upper
// works with cab, counterweight and side box, a boom hoist cylinder, a boom of
// a base section and four telescopic sections, and an optional fixed lattice
// jib. Its model set-up, kinematics and drawer work in place on the fixed
// tables of the context's model state and allocate nothing once the scaled
// dimensions have their storage.
#include "models/telescopic_entries.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType226 = 226;

// Every dimension entry the type-226 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 160; the others are not read.
//   2 track length between the end centres; 3 half the track height (its
//   centre line height); 4 crane centre line to the inner side of a track
//   (replaced by configuration value E when above 0); 5 track width; 13 track
//   middle ahead of the slewing centre;
//   23 rearward extension of the counterweight's lower block; 24 depth of the
//   counterweight box's top; 25, 29 slewing centre back to the counterweight's
//   front and back faces; 26, 27, 28 counterweight underside height, height
//   and width (26 = 0: no counterweight box);
//   35 boom outline width (raised to at least 0.5);
//   54 to 61 carbody and cross-beam sizes of the crawler frame;
//   81, 82 boom hoist cylinder's upper-works pin, forward and up; 83, 84 boom
//   foot pin height and forward distance; 85 boom hoist cylinder line width;
//   86 cylinder's boom pin from the foot pin, along the boom;
//   87 to 95 cab: rear face back from the slewing centre; front bottom,
//   middle and top edges forward; boom plane to the cab's inner side; width;
//   underside, roof and intermediate edge heights;
//   96 to 100 counterweight's lower block: front face back, underside height,
//   height, width, back face back;
//   101 to 109 upper works: length, underside height, height, width, rear
//   back from the slewing centre, front corner inset and chamfer length, rear
//   corner inset and chamfer length;
//   110 to 124 base section and sections 1 to 4, three entries each: depth of
//   the underside below the boom axis, height of the top above it, half width;
//   125 boom length with every section retracted; 126 to 129 full extension of
//   sections 1 to 4;
//   130, 132 radii of head sheaves 1 and 2; 131, 133 their drops below the boom
//   axis; 139 set-back of a section's top front edge where the next section
//   comes out;
//   141 to 146 side box: length, rear back from the slewing centre, underside
//   height, height, boom plane to its inner side, width;
//   150 jib tip above the jib axis; 151 jib head frame above entry 150; 152
//   jib half width; 153 jib foot frame ahead of the boom tip reference; 154
//   jib head frame to jib tip; 155 jib attachment above the boom axis;
//   158, 159 least and greatest boom angle; 160 hook allowance (hook radius).
inline constexpr int kModel226LastEntry = 160;
inline constexpr EntryRange kModel226EntryRanges[] = {{2, 5},     {13, 13},  {23, 29},   {35, 35},
                                                      {54, 61},   {81, 133}, {139, 139}, {141, 146},
                                                      {150, 155}, {158, 160}};
inline constexpr std::array<int, 90> kModel226DimensionEntries =
    EntryList<90>(kModel226EntryRanges);

// Sections of the type-226 boom besides the base section.
inline constexpr int kModel226Sections = 4;

// The model set-up: the dimension clamps and the crawler extension applied to
// the dimension vector, the vector scaled, the boom angle held to the crane's
// limits, the sections telescoped to the boom length and every matrix and
// model point written. The same inputs give the same result however often it
// runs. A drawing scale that is not a number above 0, a dimension list that
// ends before entry 160 or counts more entries than it holds, an entry that is
// not a number, a boom length below the retracted length (entry 125) or a
// negative jib length fails with a message naming it and leaves the tables
// untouched (GeometryValid false).
Status BuildModel226(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves every
// model point to the page, writes the crawler records and derives TipHeight,
// MaxHookHeight, LoadRadius and the cap on HookHeight.
Status PoseModel226(CraneTypeContext& context);

// Draws the posed crane on the target: elevation in the painting order the
// heading selects, plan, or the CAD document (as the elevation).
Status DrawCrane226(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType226();

} // namespace veltrano
