#pragma once
// The tower crane's part drawers. Each draws one part of the posed tower
// (the page points of craneModel().Tower.Page, or of the context's model) on
// one drawing target: a canvas or the printer page in elevation or plan, or
// the CAD document of the 3-D view. They read the posed points, the dimension
// entries and the context's colours and widths, and return an error (nothing
// more drawn by that part) when the crane is not posed, the drawing scale is
// not a number above 0 or an entry they read is missing.
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <array>

namespace veltrano {

inline constexpr Rgb kTowerArmGrey = RgbColor(220, 220, 220);
inline constexpr Rgb kTowerPartGrey = RgbColor(150, 150, 150);
inline constexpr Rgb kTowerLightGrey = RgbColor(205, 205, 205);
inline constexpr Rgb kTowerLadderGrey = RgbColor(100, 100, 100);

// The one rule for the base's second pair of arms (arms 3 and 4, along +Z
// and -Z): present when entry 9 lies within 0.01 of 1. Every view and the
// clearance tests of the base use it.
bool TowerHasSecondArmPair(float entry9);

// The four view sectors of a direction in degrees (wrapped into -180..180):
// 1 above 90, 2 above 0 up to 90, 3 above -90 up to 0, 4 at -90 and below.
int TowerViewSector(float degrees);

// The base: support pad 1 to 4 (block and column), the frame of beams and
// braces with the mast foot outline, base arm 1 to 4 (in plan the whole base
// with its struts), strut 1 to 4, and a strut drawn before or after its arm
// in elevation with the second-pair arm that goes with it.
Status DrawTowerSupportPad(CraneTypeContext& c, DrawingTarget& t, bool printLike, int pad);
Status DrawTowerBaseFrame(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTowerBaseArm(CraneTypeContext& c, DrawingTarget& t, bool printLike, int arm);
Status DrawTowerBaseStrut(CraneTypeContext& c, DrawingTarget& t, bool printLike, int strut);
Status DrawTowerBaseStrutInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike, int strut,
                                 bool beforeArm);

// The mast: its faces, the sides of both mast platforms and the ladder, back
// to front in elevation; in plan the outline of its top.
Status DrawTowerMast(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// Mast face 1 (-z), 2 (-y), 3 (+z) or 4 (+y): lacing and three edges.
Status DrawMastFace(CraneTypeContext& c, DrawingTarget& t, bool printLike, int face);
// Side 1 to 4 of the mast platforms: both platforms in elevation and 3-D,
// platform 1 or 2 (the selector) as a filled floor in plan.
Status DrawMastPlatformSide(CraneTypeContext& c, DrawingTarget& t, bool printLike, int side,
                            int platform);

// The ladder inside a mast section with bottom corners c[0..3] and the top
// corners c[4..7] above them: flights of 12 rungs, each leaning from the
// mast axis towards the face through c[6] and c[7], with a rest platform on
// top of each. Nothing while lattice lines are hidden (the IfShown form).
// The pen width in force before the call is in force after it, whatever
// happens.
Status DrawMastLadderIfShown(CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                             const std::array<Point4, 8>& corners);
Status DrawMastLadder(CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                      const std::array<Point4, 8>& corners);

// The part of the tower that does not slew, back to front for the heading
// of the base: the four pads, the two arms with the mast between them, the
// base frame last.
Status DrawTowerBaseInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike);

} // namespace veltrano
