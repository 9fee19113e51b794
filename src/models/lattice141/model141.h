#pragma once
// Crane type 141, the heaviest lattice truck crane: a main boom on a wheeled
// carrier with four outriggers, a luffing jib pinned below the boom head, an
// optional fixed jib on the luffing jib's tip, a mast leaning back from the
// upper works with a back frame to the tail, and a superlift counterweight
// hanging from the mast head on a tray with wheels or slings. Its model
// set-up, kinematics and drawer work in place on the fixed tables of the
// context's model state and allocate nothing once the scaled dimensions have
// their storage.
//
// Where each part of the crane lies (model points in the frame named, page
// points beside them in LatticeCranePoints, named with Page appended, unless
// noted). A or 1 is the +z side, B or 2 the -z side.
//   fixed jib (its own frame at the luffing jib's tip, LuffingHeadJibMatrix;
//   pages by LuffingHeadJibFrame):
//     tip on the axis                 LuffingHeadJibChain slot
//                                     kFixedJib141TipAxis (page
//                                     LuffingHeadJibPage); without a fixed jib
//                                     all its points but the foot pins lie at
//                                     the luffing jib's tip
//     tip A, B                        LuffingHeadJibTipPinLeft/Right; the tip
//                                     height is read at A
//     chord corners 1 to 8 (head end top +z, top -z, bottom +z, bottom -z,
//       then the foot end)            LuffingHeadJibChain slots 1 to 8
//     foot pins A, B                  LuffingHeadJibFootPinLeft/Right
//     raised foot A, B (S16 above its foot, on the luffing jib's tip width)
//                                     JibStrutTopLeft/Right
//     hoist point (TipOffset below the tip) is not kept: nothing reads it
//   luffing jib (boom-tip frame, BoomTipMatrix at its foot pin):
//     tip on the axis                 BoomTipChain slot kLuffing141TipAxis
//     tip A, B                        JibTipLeft/Right
//     tip lower A, lower B, upper A, upper B
//                                     JibTipEnd [0] to [3] (pages
//                                     JibTipLeftBottomPage, JibTipRightBottomPage,
//                                     JibTipLeftTopPage, JibTipRightTopPage)
//     chord corners 1 to 8            BoomTipChain slots 1 to 8
//     the fixed jib's raised foot on its axis
//                                     BoomTipChain slot kLuffing141RaisedFoot
//     chord point (where the fixed jib's stays end) on the axis
//                                     BoomTipChain slot kLuffing141ChordPoint;
//                                     A, B JibBackstayAnchorLeft/Right (and the
//                                     centre JibBackstayAnchorCentre, model only)
//     the point 25 ft along it        BoomTipChain slot kLuffing141Station
//     foot pin ends A, B              LuffingJibFoot [0], [1]
//     strut top A, B (S84 above them) LuffingJibFootTop [0], [1]
//   boom (boom frame):
//     tip on the axis                 BoomChain slot kBoom141TipAxis
//     chord corners 1 to 8            BoomChain slots 1 to 8
//     tie point on the middle plane   BoomChain slot BoomHoistBlockCentre (11)
//     tie points A, B                 BoomHoistBlockLeft/Right (upper works for
//                                     variants 331 and 333, else the boom)
//     head top A, B, bottom A, B      BoomHeadTop/BottomLeft/Right
//     head sheaves A, B               Sheaves.BoomHeadSheavePoints [0], [1];
//       the line leaving B            Sheaves.BoomHeadLinePoint
//     luffing-jib foot pin centre     BoomChain slot kBoom141JibFootCentre
//     inner pin points 1, 2           JibFootLeft/Right
//     outer pin points 1, 2           BoomHeadFrameFoot [0], [1]
//     head pins 1, 2 (S85 above the boom axis)
//                                     BoomHeadFrameTop [0], [1]; their centre
//                                     BoomChain slot kBoom141HeadPinCentre
//   jib-head sheaves (fixed-jib frame: at the fixed jib's tip, the luffing
//     jib's head sheaves without one, the boom head's entries 72 to 75 from
//     the luffing-jib foot pin without either jib)
//                                     Sheaves.HeadSheavePoints [0], [1]; the
//       line leaving B                Sheaves.HeadLinePoint. The main boom
//     alone hangs the hook at the boom head's sheave B, as does X = 1 with a jib.
//   upper works (upper-works frame):
//     boom foot pins A, B             BoomFootPinLeft/Right; their centre
//                                     UpperWorksChain slot kUpper141BoomFootCentre
//     upper frame corners 1 to 4      UpperWorksChain slots 1 to 4
//     upper frame points 1, 2, 3, 4   UpperNoseTopRight, UpperNoseBaseLeft,
//                                     UpperNoseTopLeft, UpperNoseBaseRight
//     rear tie on the middle plane    UpperWorksChain slot BoomHoistAnchorCentre (5)
//     rear tie points A, B            BoomHoistAnchorLeft/Right
//     rear body box corners 1 to 4    UpperWorksChain slots 7 to 10 (TailBox*)
//     tail box corners 1 to 4         UpperWorksChain slots 11 to 14
//                                     (Counterweight*Face*)
//     tail box points 1 to 4          CounterweightSideFrontLowRight,
//                                     CounterweightSideRearHighRight,
//                                     CounterweightSideRearLowLeft,
//                                     CounterweightSideFrontHighLeft
//     prism points 1 to 6, 7 to 12    UpperPrismA [0] to [5] (outer face),
//                                     UpperPrismB [0] to [5] (inner face)
//     A-frame feet 1, 2               MastFootLeft/Right
//     A-frame heads 1, 2              MastTopLeft/Right (upper works for
//                                     variants 331 and 333, else the boom)
//     crane position (drawing units)  BasePosition; on the page
//                                     BasePositionPage and
//                                     Points.CraneCentrePagePoint
//   mast and superlift (upper-works frame, the rear rig's records):
//     mast head 1, 2, foot 1, 2       RearFramePins [0], [1], [2], [3]
//     mast corners 1 to 8             RearFrame [0] to [7]
//     mast head centre                UpperWorksChain slot kUpper141MastHeadCentre
//     back frame tops 1, 2, knees 1 to 4, feet 1 to 4
//                                     Backstay [0] to [9]
//     superlift tray corners 1 to 4   CounterweightBox
//     superlift beam ends 1, 2        CounterweightHangers
//     superlift wheels (or sling corners in detail variant 225) 1 to 4
//                                     CounterweightCarrier
//     superlift weight corners 1 to 4 CounterweightTopBox; collapsed onto the
//                                     tray's top centre in variant 225
//   page tables of the chains (slot = the point's number less one):
//     UpperWorksPage 1 to 5 and 7 to 14, BoomPage 1 to 8 and 11,
//     BoomTipPage 1 to 8, LuffingHeadJibPage 1 to 8; the type's own slots
//     above as well
//   carrier (carrier frame; block of entries 201 to 278)
//                                     CarrierBodyBox, CarrierDeckBox,
//     OutriggerRecords, CarrierFrameModelPoints, CarrierAxles,
//     CarrierWheelCentre; CarrierLevelHeight (body top from entry 204 on the
//     page), CarrierFrameOutlinePoints (the four frame marks)
//   scalars (LatticeScalars)          CraneModelVariant (entry 68),
//     CraneModelSubVariant (entry 128, the detail variant: 225 slings),
//     BackstayFitted (the back frame: entry 119 above 0), CounterweightRadius
//     (the superlift radius, drawing units), CounterweightWheelRadius and
//     CounterweightWheelWidth (entries 123, 124: the discs, feet), MastAngle,
//     MastUpright, HookUnit; the part option is BuiltInPartOption (entry 81)
//   results                           TipHeight, MaxHookHeight (the hook's
//     top limit), LoadRadius, HookHeight held below the limit
#include "scene/crane_type_registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType141 = 141;

// Chain slots of type 141 beside those the lattice family names.
inline constexpr std::size_t kBoom141TipAxis = 0;
inline constexpr std::size_t kBoom141JibFootCentre = 12;
inline constexpr std::size_t kBoom141HeadPinCentre = 13;
inline constexpr std::size_t kUpper141BoomFootCentre = 0;
inline constexpr std::size_t kUpper141MastHeadCentre = 15;
inline constexpr std::size_t kLuffing141TipAxis = 0;
inline constexpr std::size_t kLuffing141RaisedFoot = 9;
inline constexpr std::size_t kLuffing141ChordPoint = 10;
inline constexpr std::size_t kLuffing141Station = 11;
inline constexpr std::size_t kFixedJib141TipAxis = 0;

// Every dimension entry the type-141 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 278:
//   1 hook ball or block radius; 3 with 30 the carrier's extra wheel; 6, 7
//   boom foot pin ahead of and above the slewing axis; 8 to 11 upper frame
//   box; 12 rear tie point behind the slewing axis; 14, 15 boom tie point
//   along and off the boom axis; 16 the fixed jib's raised foot (value N when
//   positive); 17 to 21 boom chords; 22 to 26 fixed-jib chords; 27, 28, 32
//   rear body box; 29 to 31 tail box; 33 front of the upper works; 34, 35
//   least and greatest boom angle; 36 outline width (raised to 0.5); 37 to 45
//   and 79 the prism; 46 half spread of the ties and the A-frame; 47 rear body
//   box rear; 48 to 53 tail box heights and chamfers; 62 to 64 upper frame
//   front; 65 boom foot pin half length; 66 boom head half width; 67 fixed-jib
//   tip half width; 68 model variant (331 ties on the middle plane and with
//   the upper works, 332 rear ties at the tail box top, 333 with the upper
//   works); 69 boom head half depth; 70 to 75 boom-head sheaves; 76, 77
//   A-frame feet behind and above the boom foot pin; 78 boom head below the
//   boom axis; 80 rear body box front (0: the tail box's front); 81 part
//   option; 82 rear body box narrowing; 84 luffing-jib strut height; 85 head
//   pins above the boom axis; 86, 87 luffing-jib foot pin beyond the boom
//   length and below the head; 88 to 92 luffing-jib chords; 93 its tip half
//   width; 94 to 99 its tip sheaves; 100 its tip half height; 104 superlift
//   counterweight radius (value W when positive; the mast head stands above
//   it); 105 above 1: the superlift stands at this radius instead (value Y);
//   106 to 110, 115, 116 the mast; 111 to 114 the tray (113 = 0: no
//   superlift); 117 to 121, 129 the back frame (119 = 0: none); 122 beam
//   height; 123, 124 wheel radius (slings: their drop) and thickness; 125 to
//   127 the weight box; 128 detail variant (225 slings);
//   201 to 278 the carrier block, as type 140's (body, deck box, wheels and
//   axles, side frame, outriggers at 241, 251, 261, 271; B to E and b to e of
//   the configuration replace the extensions and beam angles).
inline constexpr int kModel141LastEntry = 278;

// The model set-up: the outline width into the dimension vector; the
// configuration's W, Y and N and its outrigger values laid over the scaled
// copy only, so the crane file's entries stay for the next configuration; the
// boom angle held to the crane's limits; the mast leaned back over the
// superlift radius of the file (or W) by the configuration's tower length; the
// five stage matrices and every model point written and the carrier built
// (its beams retracted on a tyres or pick chart). Without a luffing jib
// nothing is turned by the luffing-jib angle. The same inputs give the same
// result however often it runs. A drawing scale that is not a number above 0,
// a dimension list without entries 1 to 278 (the message names the last entry
// present), an entry, a pose or lift value that is not a finite number, or a
// model variant (entries 68, 128) out of range fails with a message and
// leaves the tables untouched (GeometryValid false).
Status BuildModel141(CraneTypeContext& context);

// The jibs turned to the lift's angles on the model the set-up wrote (the
// luffing jib's foot frame unturned without a luffing jib); the set-up runs
// it, and the kinematics on a set-up it keeps.
void TurnJibs141(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the angles of the pose and the
// jibs' angles changed, carries the chain points to the site stage by stage,
// composes the frames, moves every model point to the page, writes the page
// tables and the carrier's page marks, and derives TipHeight (at the fixed
// jib's tip A, the luffing jib's tip without one, the boom head's sheave
// without either jib), MaxHookHeight and LoadRadius at the sheave the load
// hangs from, and the cap on HookHeight. A pose whose numbers overflow fails
// whole: GeometryValid false.
Status PoseModel141(CraneTypeContext& context);

// What the last set-up could not do as the configuration asked, as one
// message, or empty: the mast stood upright because the tower is too short
// (or missing) to lean over the superlift radius, or lies level because it is
// exactly that long, and outrigger values of the configuration that were not
// used.
std::string Crane141Warning(const CraneModelState& model, const CraneLiftValues& lift);

// Draws the posed crane on the target: elevation in the order its heading
// selects, plan, or the CAD document.
Status DrawCrane141(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType141();

} // namespace veltrano
