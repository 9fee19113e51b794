#pragma once
// Crane type 126, the lattice-boom crawler crane: its model set-up from the
// crane's dimension vector, its kinematics for a pose and its drawer. All
// three work in place on the fixed tables of the context's model state and
// allocate nothing once the scaled dimensions have their storage.
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

inline constexpr std::int16_t kCraneType126 = 126;

// Every dimension entry the type-126 model reads (feet unless noted), so a
// crane file of this type must carry entries 1 to 83:
//   1 hook unit; 2, 3 crawler length and height; 4 crawler inner offset
//   (replaced by configuration value E when positive); 5 crawler track width;
//   6, 7 boom foot pin ahead of and above the slewing base; 8, 9, 10, 11 upper
//   frame bottom height, half width, rear distance, top height; 12 boom-hoist
//   anchor rear distance; 13 crawler offset; 14, 15 boom-hoist block along and
//   above the boom axis; 16 jib strut height (replaced by value N when
//   positive); 17, 18, 19 boom chord depth, height, half width; 20, 21 boom
//   chord start and end set-back; 22, 23, 24 jib chord depth, height, half
//   width; 25, 26 jib chord start and end set-back; 27, 28, 32 tail box width,
//   bottom height, height; 29, 30, 31 counterweight rear distance, length,
//   half width; 33 front of the upper frame; 34, 35 least and greatest boom
//   angle (degrees); 36 outline width of the part drawers (raised to 0.5);
//   37 to 45 upper-works prism (rear x; front x at low, middle, high vertex;
//   face offset, thickness; low, high, middle heights); 46 half spacing of
//   mast and boom-hoist anchors; 47 tail box rear distance; 48, 49
//   counterweight bottom height and height; 50, 52 counterweight width lost at
//   the front and rear faces; 51, 53 length lost on the side faces at the
//   front and rear; 54 to 61 crawler plan boxes; 62 upper box set-back; 63, 64
//   rise and set-back of the upper frame's raised front; 65 half spacing of
//   the boom foot pins; 66 half width of the boom head; 67 half width of the
//   jib tip; 68 model variant (331, 332 change the mast and boom hoist); 69
//   half height of the boom head; 70, 71 radii of head sheaves one and two;
//   72 to 75 along and across offsets of sheaves one and two from the boom
//   tip; 76, 77 mast foot set-back and rise; 78 drop of the boom tip below the
//   boom axis; 79 rise of the prism's rear low vertex; 80 front of the tail box
//   (0 = counterweight front); 81 part option (1 = built-in crawler shapes);
//   82 side inset of the tail box (sign chooses the side); 83 above 0: the jib
//   backstay anchors at the boom chords' butt.
// A luffing-jib length left set without a fixed jib also reads entries 94 to
// 99 (sheaves at the luffing-jib head).
inline constexpr int kModel126LastEntry = 83;
inline constexpr auto kModel126DimensionEntries = [] {
    std::array<int, kModel126LastEntry> entries{};
    for (int n = 1; n <= kModel126LastEntry; ++n)
        entries[static_cast<std::size_t>(n - 1)] = n;
    return entries;
}();

// The model set-up: applies the dimension clamps and the configuration
// overrides to the dimension vector, rescales it, holds the boom angle to the
// crane's limits and writes the matrices, scalars and model points. Gives the
// same result however often it runs. A drawing scale that is not above 0, a
// dimension vector without entries 1 to 83, or a value that is not a finite
// number fails with a message naming it and leaves the tables untouched
// (GeometryValid false).
Status BuildModel126(CraneTypeContext& context);

// The kinematics: runs the set-up again, composes the frames, moves the
// points to the page, fills the page tables and derives TipHeight,
// MaxHookHeight, LoadRadius and the cap on HookHeight.
Status PoseModel126(CraneTypeContext& context);

// Draws the posed crane on the target (elevation in the order its heading
// selects, plan, or the CAD document).
Status DrawCrane126(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType126();

} // namespace veltrano
