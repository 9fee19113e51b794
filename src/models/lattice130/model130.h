#pragma once
// Crane type 130, the heaviest lattice crawler crane: a main boom with a
// luffing jib hinged at its head, an optional fixed jib on the luffing jib's
// tip, a leaning auxiliary mast behind the boom foot whose head stands over an
// auxiliary counterweight on a wheeled carrier or a tray, and side panels.
// Its model set-up from the crane's dimension vector, its kinematics for a
// pose and its drawer, all working in place on the fixed tables of the
// context's model state.
//
// Where the points go (model points, each with its page point, in
// LatticeCranePoints unless noted):
//   boom: chords BoomChain slots 1-8 (head end, then foot end), its tip on the
//   axis slot kBoom130TipAxis, the luffing-jib foot pin centre slot
//   kBoom130JibFootCentre, the head frame's top centre slot
//   kBoom130HeadFrameTopCentre, the suspension point slot BoomHoistBlockCentre
//   (page tables BoomPage); head corners BoomHeadTop*/BoomHeadBottom*; foot
//   pins BoomFootPinLeft/Right (upper works).
//   boom suspension: points on the boom BoomHoistBlockLeft/Right, outer points
//   MastTopLeft/Right (both on the upper works for variants 331 and 333, else
//   on the boom), feet MastFootLeft/Right, rear anchors
//   BoomHoistAnchorLeft/Right; the anchor top is UpperWorksChain slot
//   BoomHoistAnchorCentre.
//   upper works: upper frame box UpperWorksChain slots 1-4 and its raised
//   front UpperNose*; the rear box slots 7-10; the counterweight slots 11-14
//   and CounterweightSide*; the cab prism UpperPrismA (outer face) and
//   UpperPrismB (inner face); the boom foot pin centre slot
//   kUpper130BoomFootCentre (page tables UpperWorksPage).
//   luffing jib (boom-tip frame): chords BoomTipChain slots 1-8, its tip on the
//   axis slot kLuffing130TipAxis, the fixed jib's strut top centre slot
//   kLuffing130FixedJibMastCentre, the backstay anchor centre slot
//   kLuffing130BackstayAnchorCentre, the station 25 ft along it slot
//   kLuffing130Station, the centre over its foot slot kLuffing130FootTopCentre
//   (page tables BoomTipPage); tip points JibTipLeft/Right; head rectangle
//   JibTipEnd (lower first side, lower second side, upper first side, upper
//   second side; pages JibTipLeftBottomPage ... JibTipRightTopPage); the fixed
//   jib's backstay anchors JibBackstayAnchorLeft/Right; the points over its
//   foot LuffingJibFootTop; its foot pins LuffingJibFoot; the foot box of the
//   extended layout LuffingJibFootBox.
//   at the boom head (boom frame): the luffing jib's lattice foot
//   JibFootLeft/Right; the head frame's feet BoomHeadFrameFoot, its top
//   BoomHeadFrameTop, its box in the extended layout BoomHeadFrameBox; the jib
//   attachment points are the boom-head sheave points
//   (Sheaves.BoomHeadSheavePoints).
//   fixed jib (its own frame at the luffing jib's tip, composed as
//   LuffingHeadJibFrame): body LuffingHeadJibChain slots 1-8 and its tip on the
//   axis slot 0 (page tables LuffingHeadJibPage); tip points
//   LuffingHeadJibTipPinLeft/Right (the luffing jib's tip without a fixed jib,
//   so TipHeight is read there); foot pins LuffingHeadJibFootPinLeft/Right;
//   its strut top JibStrutTopLeft/Right. The tip sheaves are
//   Sheaves.HeadSheavePoints (in this frame).
//   auxiliary mast (upper works): the body's eight corners RearFrame (1-4 its
//   upper end, 5-8 its lower end: front first side, front second side, rear
//   first side, rear second side), the head pins RearFramePins 0-1 and the
//   foot pins RearFramePins 2-3, the head centre UpperWorksChain slot
//   kUpper130MastHeadCentre (page tables UpperWorksPage); its struts Backstay
//   (heads, upper leg ends, leg feet).
//   auxiliary counterweight (upper works): the block CounterweightBox, the
//   hanger ends CounterweightHangers, the carrier's wheel centres or the
//   tray's corners CounterweightCarrier, the top box CounterweightTopBox (wheeled
//   carrier only), the rear beam of the extended layout CounterweightLink.
// Settings: MastStrutFlag is LatticeScalars.BackstayFitted, SecondModelVariant
// CraneModelSubVariant, WheelRadius and WheelHalfWidth
// CounterweightWheelRadius and CounterweightWheelWidth (feet), the auxiliary
// counterweight's radius CounterweightRadius (drawing units), the mast's lean
// MastAngle.
#include "scene/crane_type_registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrano {

inline constexpr std::int16_t kCraneType130 = 130;

// Chain slots of type 130 beside those the lattice family names.
inline constexpr std::size_t kBoom130TipAxis = 0;
inline constexpr std::size_t kBoom130JibFootCentre = 12;
inline constexpr std::size_t kBoom130HeadFrameTopCentre = 13;
inline constexpr std::size_t kUpper130BoomFootCentre = 0;
inline constexpr std::size_t kUpper130MastHeadCentre = 15;
inline constexpr std::size_t kLuffing130TipAxis = 0;
inline constexpr std::size_t kLuffing130FixedJibMastCentre = 9;
inline constexpr std::size_t kLuffing130BackstayAnchorCentre = 10;
inline constexpr std::size_t kLuffing130Station = 11;
inline constexpr std::size_t kLuffing130FootTopCentre = 12;
inline constexpr std::size_t kFixedJib130TipAxis = 0;

// Every dimension entry the type-130 model reads (feet unless noted); a crane
// file of this type carries entries 1 to 129, or 175 or 189 in the extended
// layout:
//   1 hook unit; 2, 3, 5, 13 crawler span, end radius, track width, offset; 4
//   crawler inner offset (replaced by value E when positive); 6, 7 boom foot
//   pin ahead of and above the slewing centre; 8 to 11 upper frame bottom,
//   half width, rear distance, top; 12 rear anchors behind the slewing centre;
//   14, 15 boom suspension point along and above the boom axis; 16 fixed-jib
//   strut height (replaced by value N when positive); 17 to 21 boom chords;
//   22 to 26 fixed-jib chords; 27, 28, 32 rear box width, bottom, height; 29,
//   30, 31 counterweight rear, depth, half width; 33 front of the upper works;
//   34, 35 least and greatest boom angle (degrees); 36 outline width (raised
//   to 0.5); 37 to 45 and 79 the cab; 46 half spread of the suspension; 47
//   rear box rear; 48, 49 counterweight bottom and height; 50 to 53 its
//   chamfers; 54 to 61 crawler plan boxes; 62 to 64 upper frame front; 65 boom
//   foot pin half length; 66 boom head half width; 67 fixed-jib tip half width;
//   68 model variant (331 suspension on the centre plane and on the upper
//   works, 332 anchors at the counterweight top, 333 on the upper works); 69
//   boom head half depth; 70 to 75 boom-head sheaves; 76, 77 suspension feet
//   behind and above the boom foot pin; 78 boom head below the boom axis; 80
//   rear box front (0: the counterweight's front); 81 part style; 82 rear box
//   side trim; 84 height over the luffing-jib foot; 85 head frame top above
//   the boom axis; 86, 87 luffing-jib foot pin beyond the boom length and
//   below the head; 88 to 92 luffing-jib chords; 93 luffing-jib tip half
//   width; 94 to 99 luffing-jib tip sheaves; 100 half height of the
//   luffing-jib head; 104 auxiliary counterweight radius (replaced by value W
//   when positive; the mast head stands above it); 105 above 1: the
//   counterweight's carrier stands at this radius instead (value Y); 106, 107
//   mast body rear and front chords from the mast line; 108 mast body half
//   width; 109 mast body start along the mast; 110 mast body end short of the
//   head; 111 counterweight half length; 112 counterweight bottom; 113 its
//   half width; 114 its height; 115 mast line start behind the boom foot pin
//   (and x of the mast foot pins); 116 mast head and foot half width; 117,
//   118 strut heads below and behind the mast body's rear upper corners; 119
//   strut half spacing (0: no struts); 120 leg ends below the strut heads;
//   121 leg spacing; 122 hanger height; 123 wheel radius (tray: its drop); 124
//   wheel half width; 125 to 127 top box half length, half width, height; 128
//   second variant (225 tray, else a wheeled carrier); 129 rear leg set
//   forward of the strut head.
// The extended layout adds: 130 to 133 the luffing-jib foot box (half length,
// half width of the foot, top, drop below entry 84); 135 to 138 the boom-head
// frame box (half length, half width of the frame, top, drop); 171, 173, 174
// the rear beam (height at the upper works, set-back, height at the
// counterweight, 0: level); 172 its thickness (drawer). Side panels: 141 to
// 166, and 181 to 186 with 189 entries.
inline constexpr int kModel130OlderLayoutEntries = 129;
inline constexpr int kModel130ExtendedLayoutEntries = 175;

// The model set-up: applies the dimension clamp and the configuration
// overrides (E, N, W, Y), rescales the vector, holds the boom angle to entries
// 34 and 35, leans the mast over the auxiliary counterweight and writes the
// matrices (the luffing jib's at its foot pin, the fixed jib's at the luffing
// jib's tip), scalars and model points. Gives the same result however often it
// runs. A drawing scale that is not a number above 0, a dimension list shorter
// than its layout needs or than its count says, a value that is not a finite
// number (the luffing-jib angle included) or a model variant out of range
// fails with a message naming it and leaves the tables untouched
// (GeometryValid false). A tower too short to lean over the counterweight
// stands the mast upright and sets MastUpright (see MastUprightWarning130).
Status BuildModel130(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// jibs' angles changed (turning the jibs on the set-up kept), carries the
// chain points through the base matrices one at a time, composes the frames,
// moves the points to the page and derives TipHeight (at the fixed jib's tip,
// or the luffing jib's tip without one), MaxHookHeight and LoadRadius at the
// sheave the load hangs from, and the cap on HookHeight.
Status PoseModel130(CraneTypeContext& context);

// The warning the set-up leaves when it stood the mast upright, naming the
// tower length and the reach it lacked; empty when it did not.
std::string MastUprightWarning130(const CraneModelState& model);

// Draws the posed crane on the target: the elevation in the order its
// heading selects, the plan, or the CAD document.
Status DrawCrane130(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType130();

} // namespace veltrano
