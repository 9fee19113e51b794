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

// The parts on the tower axis: cylinder A (entries 80 to 82), cylinder B
// (85 to 87) and the block (90 to 93), turned with the jib.
Status DrawAxisCylinderA(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawAxisCylinderB(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawAxisBlock(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// The laced slewing section and tower head, the solid top of the head.
Status DrawSlewingSection(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTowerHead(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTowerHeadTop(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// Counter-jib tie 1 (-z) or, for any other side, 2 (+z).
Status DrawCounterJibTie(CraneTypeContext& c, DrawingTarget& t, bool printLike, int side);
// The operator's cab (grey when entry 47 is exactly 1) and the counterweight.
Status DrawTowerCab(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTowerCounterweight(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// The jib with its ties (stepped in elevation when entry 76 counts), the
// outer jib section with its strut and ties (nothing when it is shorter than
// 0.1 ft), the strut alone, and the trolley.
Status DrawTowerJib(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawOuterJib(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawJibStrut(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTrolley(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// Side walkway A (-z) or B (+z), not drawn when its width entry (111 or
// 116) is not above 0: grey, in plan only its floor.
// Box part 1 or 2 (entries 130 to 149): the colour code (1 light grey, 2
// dark grey, else the lattice colour), the wall style (0 solid, 1 laced long
// walls, 2 open frame, any other nothing) and the face style of bottom and
// top (0 closed, 1 laced, 2 open).
// Railed platform 1 to 4 (entries 160 to 199): the deck box in the box
// colour, the deck and all rails in the deck colour; sideA draws the -z
// railing (in 3-D also the far end, deck and box), sideB the +z railing.
Status DrawWalkwayA(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawWalkwayB(CraneTypeContext& c, DrawingTarget& t, bool printLike);
Status DrawTowerBoxPart(CraneTypeContext& c, DrawingTarget& t, bool printLike, int part);
Status DrawRailedPlatform(CraneTypeContext& c, DrawingTarget& t, bool printLike, int platform,
                          bool sideA, bool sideB);

// The plan direction of the jib in the view, -180 to 180 degrees: swing plus
// carrier angle plus 180.
float TowerJibViewAngle(const CraneTypeContext& c);

// Back to front in elevation and 3-D. Each part is drawn whatever the parts
// before it did; the first failure is returned.
// The part of the tower that does not slew, for the heading of the base: the
// four pads, the two arms with the mast between them, the base frame last.
Status DrawTowerBaseInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// The counter-jib side: ties, head top, railed platforms, box parts and the
// counterweight.
Status DrawSlewingFrameInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// The whole tower, its order chosen by the jib's view angle.
Status DrawTowerInDepthOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike);
// The drawer of crane type 300: the crane's base block, then the tower in
// the plan's fixed order or back to front (the 3-D view has no base block);
// the pen width is 1 afterwards. A part that fails is told once for the crane
// and the other parts are still drawn.
Status DrawCrane300(CraneTypeContext& c, DrawingTarget& t, bool printLike);

} // namespace veltrano
