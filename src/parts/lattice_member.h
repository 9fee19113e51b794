#pragma once
// The lattice member shared by the boom, the jibs and the rear frame: four
// chords between two sets of chord corners, a taper at each end closing on a
// set of end corners or on a pin pair, twelve laced panels and the outline
// lines. The drawers only choose the points and the outline's lines; the
// lacing order, the projection by target and the width rule live here.
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <array>
#include <span>

namespace veltrano {

// Roles in the member's own frame (x along it from foot to tip, the first
// side positive z): C1 to C4 chord corners near the tip (upper first side,
// upper second side, lower first side, lower second side), C5 to C8 the same
// near the foot, T1 to T4 the tip end in the same order (a tip made of two
// pins repeats them: T1 = T3 = first pin, T2 = T4 = second pin), F1 and F2
// the foot pins.
struct LatticeMemberPoints {
    std::array<Point4, 9> C{}; // index 0 unused
    Point4 T1, T2, T3, T4;
    Point4 F1, F2;
};

// One laced face: the lacing runs between the edges first-to-third and
// second-to-fourth.
struct LacedPanel {
    Point4 a, b, c, d;
};

struct MemberLine {
    Point4 a, b;
};

// The twelve faces in drawing order: the four faces of the tip taper, the
// four of the foot taper (its side faces triangles from the pin of their
// side), then the four faces between the chords.
std::array<LacedPanel, 12> MemberPanels(const LatticeMemberPoints& p);

// Laces the panels of the crane `c` in order in the colour (nothing while
// lattice lines are hidden); the first failing panel ends it.
Status LaceMemberPanels(const CraneTypeContext& c, DrawingTarget& target, Rgb colour,
                        std::span<const LacedPanel> panels);

// The outline lines in order: 3-D lines on the CAD target, page (x, y) in
// elevation and (x, z) in plan on a canvas.
Status DrawMemberLines(DrawingTarget& target, std::int16_t viewMode, Rgb colour,
                       std::span<const MemberLine> lines);

// The lines every member ends its outline with: the foot taper F1-C5, F2-C6,
// F1-C7, F2-C8, the chords, the tip-end chord frame C1-C2, C2-C4, C4-C3,
// C3-C1 and the foot-end chord frame C5-C6, C6-C8, C8-C7, C7-C5.
std::array<MemberLine, 16> MemberBodyLines(const LatticeMemberPoints& p);

// Width of a lattice member's lines: the outline-width dimension (scaled
// entry 36) times the target's line-width factor, never below 1.
Result<float> LatticeMemberWidth(const CraneTypeContext& context);
// A member drawer's first step: NotPosedError unless the crane is posed,
// else the member width, set on the target as its pen and given.
Result<float> PosedMemberPen(const CraneTypeContext& context, DrawingTarget& target);

} // namespace veltrano
