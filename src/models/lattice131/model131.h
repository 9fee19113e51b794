#pragma once
// Crane type 131, the lattice crawler crane with a luffing jib: the main boom
// carries a luffing jib hinged at its head, an optional fixed jib on the
// luffing jib's tip, a mast on the upper works and a lattice rear frame
// leaning back behind the boom foot; the upper works ride on four slew wheels
// on the slew ring. Its model set-up from the crane's dimension vector, its
// kinematics for a pose and its drawer, all working in place on the fixed
// tables of the context's model state.
//
// Where the points go (model points, each with its page point, in
// LatticeCranePoints unless noted; "first side" is +z, "second side" -z):
//   boom (boom frame): chords BoomChain slots 1-8 (head end, then foot end,
//   as BoomSlot), its tip on the axis slot kBoom131TipAxis, the luffing-jib
//   foot pin centre slot kBoom131JibFootCentre, the boom-head frame's
//   reference slot kBoom131HeadFrameTopCentre, the mast top's reference slot
//   BoomHoistBlockCentre (page tables BoomPage); head corners
//   BoomHeadTopLeft/Right (top, entry 66 out) and BoomHeadBottomLeft/Right;
//   the top of the head where the boom-head frame's legs end
//   JibStrutFootPinLeft/Right (entry 161 out); the boom-head sheaves
//   Sheaves.BoomHeadSheavePoints.
//   boom-head frame (boom frame): apexes BoomHeadFrameTop, its upper
//   rectangle then its leg feet BoomHeadFrameBox (elements 0-3 foot side
//   first side, tip side first side, tip side second side, foot side second
//   side; 4-7 the feet below them in the same order).
//   luffing-jib foot (boom frame): pin ends LuffingJibFoot (first side,
//   second side), lattice foot JibFootLeft/Right.
//   frame at the luffing-jib foot (boom-tip frame): apexes LuffingJibFootTop,
//   upper rectangle and leg feet LuffingJibFootBox (order as
//   BoomHeadFrameBox).
//   luffing jib (boom-tip frame, the luffing jib's own): chords BoomTipChain
//   slots 1-8, its tip on the axis slot kLuffing131TipAxis, the fixed jib's
//   strut reference slot kLuffing131FixedJibStrutCentre, the backstay anchor
//   slot kLuffing131BackstayAnchorCentre (page tables BoomTipPage); tip pins
//   JibTipLeft/Right; tip end JibTipEnd (lower first side, lower second side,
//   upper first side, upper second side; pages JibTipLeftBottomPage,
//   JibTipRightBottomPage, JibTipLeftTopPage, JibTipRightTopPage); the fixed
//   jib's backstay ends on the upper chords JibBackstayAnchorLeft/Right.
//   fixed jib (its own frame at the luffing jib's tip, composed as
//   LuffingHeadJibFrame): body LuffingHeadJibChain slots 1-8 and its tip on
//   the axis slot kFixedJib131TipAxis (page tables LuffingHeadJibPage); tip
//   pins LuffingHeadJibTipPinLeft/Right (the luffing jib's tip without a
//   fixed jib, where TipHeight is read); strut top JibStrutTopLeft/Right.
//   Its foot is hinged on the luffing jib's tip pins: LuffingHeadJibFootPin*
//   hold those pins. Without a fixed jib all of it lies at the luffing jib's
//   tip.
//   tip sheaves: Sheaves.HeadSheavePoints (fixed-jib frame); without either
//   jib the boom head's sheaves serve.
//   mast: feet MastFootLeft/Right (upper works), tops MastTopLeft/Right and
//   rope points BoomHoistBlockLeft/Right (boom frame; variant 331 carries the
//   tops and the first rope point on the upper works), rear anchors
//   BoomHoistAnchorLeft/Right and their reference UpperWorksChain slot
//   BoomHoistAnchorCentre.
//   upper works (upper-works frame): boom foot pin centre UpperWorksChain
//   slot kUpper131BoomFootCentre and pins BoomFootPinLeft/Right; upper-works
//   box slots 1-4 and the block on its front UpperNose*; rear body slots
//   7-10; counterweight octagon slots 11-14 and CounterweightSide*; the
//   six-sided prism UpperPrismA (outer face) and UpperPrismB (inner face).
//   rear frame (upper works): top on the centre line UpperWorksChain slot
//   kUpper131RearFrameTopCentre; the body's eight corners RearFrame (0-3 its
//   upper section: boom side first side, boom side second side, back side
//   first side, back side second side; 4-7 its lower section likewise); top
//   pins RearFramePins 0-1, foot pins 2-3 (pages RearFramePage,
//   RearFramePinPage).
//   blocks (upper works; corners round the plan outline, heights
//   alternating): the rear side blocks SideBoxes (four on the second side,
//   then four on the first), the rear centre block RearBox, the upper-works
//   block CornerBox, the front plate ChamferedBox (its four outline corners,
//   then the cut-corner ends), the braces DrumFrames (lines 0-2, 1-3, 4-6,
//   5-7).
//   drum centre DrumCentre; slew wheels Rollers (front second side, front
//   first side, rear first side, rear second side).
//   base (page only, not turned by the heading): BasePositionPage, the
//   crawler boxes CrawlerBox*, the lower-works plates CrawlerTrackCorners,
//   the crawler outline CrawlerPage.
// Sizes (LatticeModelScalars): slew ring base CarBodyOuterRadius,
// CarBodyHeight, CarBodyInnerRadius (entries 121-123); ring on it
// RingOuterRadius, RingThickness, RingInnerRadius (124-126); drum DrumRadius,
// DrumHalfWidth (155, 156) - drawing units; slew wheels RollerAngle
// (degrees, 158), RollerRadius and RollerHalfWidth (feet, half of 159); the
// rear frame's length MastLength (feet, entry 120) and lean MastAngle
// (radians), MastUpright when it is too short to lean.
#include "scene/crane_type_registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

inline constexpr std::int16_t kCraneType131 = 131;

// Chain slots of type 131 beside those the lattice family names.
inline constexpr std::size_t kBoom131TipAxis = 0;
inline constexpr std::size_t kBoom131JibFootCentre = 12;
inline constexpr std::size_t kBoom131HeadFrameTopCentre = 13;
inline constexpr std::size_t kUpper131BoomFootCentre = 0;
inline constexpr std::size_t kUpper131RearFrameTopCentre = 15;
inline constexpr std::size_t kLuffing131TipAxis = 0;
inline constexpr std::size_t kLuffing131FixedJibStrutCentre = 9;
inline constexpr std::size_t kLuffing131BackstayAnchorCentre = 10;
inline constexpr std::size_t kFixedJib131TipAxis = 0;

// Every dimension entry the type-131 model reads (feet unless noted); a crane
// file of this type carries entries 1 to 163:
//   1 hook unit; 2, 3, 5, 13 crawler span, height, track width, offset; 4
//   crawler inner offset (replaced by value E when positive); 6, 7 boom foot
//   pin ahead of and above the slewing centre; 8 to 11 upper-works box
//   bottom, half width, rear distance, top; 12 mast anchors behind the
//   slewing centre; 14, 15 mast top along and across the boom axis; 16 fixed
//   jib strut height (replaced by value N when positive); 17 to 21 boom
//   chords (bottom, top, half width, foot piece, head piece); 22 to 26 fixed
//   jib chords; 27, 28, 32 rear body width, bottom, height; 29, 30, 31
//   counterweight rear, length, half width; 33 front of the upper works; 34,
//   35 least and greatest boom angle (degrees); 36 outline width (raised to
//   0.5); 37 to 45 and 79 the prism; 46 mast half width; 47 rear body front;
//   48, 49 counterweight bottom and height; 50 to 53 its cut corners; 54 to
//   61 crawler plan boxes; 62 to 64 upper-works box set-back and the block on
//   its front; 65 boom foot pin half length; 66 boom head half width; 67
//   fixed-jib tip half width; 68 model variant (331 mast on the upper works,
//   332 anchors on the counterweight top); 69 boom head half depth; 70 to 75
//   boom-head sheaves (radii, along and across); 76, 77 mast feet behind and
//   above the boom foot pin; 78 boom head below the boom axis; 81 part
//   option; 82 rear body side trim (its sign chooses the side); 84 frame
//   apexes over the luffing-jib foot; 85 boom-head frame apexes over the boom
//   axis; 86, 87 luffing-jib foot pin beyond the boom length and below the
//   head; 88 to 92 luffing-jib chords; 93 luffing-jib tip half width; 94 to
//   99 luffing-jib tip sheaves; 100 half depth of the luffing-jib tip; 104
//   rear frame top behind the slewing centre; 106, 107 rear frame body back
//   and boom-side faces; 108 its half width; 109, 110 its body start above
//   the foot and end below the top; 115 rear frame foot behind the boom foot
//   pin; 116 its pins' half length; 120 rear frame length; 121 to 123 slew
//   ring base outer and inner diameter and height; 124 to 126 ring outer and
//   inner diameter and height; 127 to 132 rear side blocks; 133 to 137 rear
//   centre block; 138 to 140 lower-works plates (half length, outer edge,
//   taper); 141 to 146 upper-works block; 147 to 153 front plate; 154, 157
//   drum centre; 155, 156 drum radius and half length (and the braces' half
//   spacing); 158 slew wheel angle from the upper works' axis (degrees); 159
//   slew wheel diameter; 160 to 163 the frames on the boom head and at the
//   luffing-jib foot (half length, half width, leg feet above the head's half
//   depth, rectangle below the apexes).
inline constexpr int kModel131LastEntry = 163;

// The model set-up: applies the dimension clamp and the configuration
// overrides (E, N), rescales the vector, holds the boom angle to entries 34
// and 35, leans the rear frame (entry 120 long) back until its top stands
// over entry 104, and writes the matrices (the luffing jib's at its foot pin,
// turned by minus the luffing-jib angle; the fixed jib's at the luffing jib's
// tip), the sizes and the model points. The configuration's tower length is
// left as it is. Gives the same result however often it runs. A drawing scale
// that is not a number above 0, a dimension list without entries 1 to 163 or
// shorter than its count says, a value that is not a finite number (the
// luffing-jib angle included) or a model variant out of range fails with a
// message naming it and leaves the tables untouched (GeometryValid false).
Status BuildModel131(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// jibs' angles changed (turning the jibs on the set-up kept), carries the
// chain points through the base matrices one at a time, composes the frames,
// moves the points to the page and derives TipHeight (at the fixed jib's tip,
// or the luffing jib's tip without one), MaxHookHeight and LoadRadius at the
// sheave the load hangs from, and the cap on HookHeight.
Status PoseModel131(CraneTypeContext& context);

// What the set-up found odd in the crane's file and posed anyway, one message
// each: a rear frame too short to lean back to its top position (stood
// upright). Empty when there is nothing to say.
std::vector<std::string> Crane131Warnings(const CraneModelState& model);

// Draws the posed crane on the target.
Status DrawCrane131(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType131();

} // namespace veltrano
