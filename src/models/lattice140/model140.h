#pragma once
// Crane type 140, the lattice-boom truck crane with a mast: the boom, fixed
// jib, upper works and carrier of the lattice truck crane (type 136) with the
// leaning mast, backstays and trailing counterweight wagon of the lattice
// crawler with a mast (type 127). Its model set-up, kinematics and drawer work
// in place on the fixed tables of the context's model state and allocate
// nothing once the scaled dimensions have their storage.
//
// Where each part of the crane lies after a pose (model points in the frame
// named, page points beside them in LatticeCranePoints unless noted):
//   boom head sheaves (auxiliary head: root, sheave; boom frame, written with
//     or without a jib)               Sheaves.BoomHeadSheavePoints [0], [1];
//     the line leaving the sheave     Sheaves.BoomHeadLinePoint
//   hoist head (jib tip, or the auxiliary head without a jib; boom-tip frame)
//                                     Sheaves.HeadSheavePoints [0], [1];
//     the line leaving the sheave     Sheaves.HeadLinePoint
//   jib tips (+z, -z)                 JibTipLeft/Right(Page); the jib end's
//     four corners JibTipLeftBottomPage .. JibTipRightTopPage are the tips
//   jib foot pins on the boom head    BoomHeadJibPinLeft/Right(Page)
//   jib strut feet, tops              JibFootLeft/Right, JibStrutTopLeft/Right
//   jib backstay anchors on the boom  JibBackstayAnchorLeft/Right
//   boom head corners                 BoomHeadTop/BottomLeft/Right
//   boom foot pins                    BoomFootPinLeft/Right
//   upper frame raised and low edges  UpperNoseTopLeft/Right (raised, +z/-z),
//                                     UpperNoseBaseLeft/Right (low, +z/-z)
//   upper-works prism                 UpperPrismA (outer face), UpperPrismB
//                                     (inner face), corners in outline order
//   link points: foot (+z, -z)        MastFootLeft/Right
//                boom (+z, -z)        MastTopLeft/Right
//                inner (+z, -z)       BoomHoistBlockLeft/Right
//                rear (+z, -z)        BoomHoistAnchorLeft/Right
//     variants 331 and 333 pose the boom and inner link points with the upper
//     works, every other variant with the boom
//   mast sections                     RearFrame: upper front +z, -z, upper
//                                     rear +z, -z, lower front +z, -z, lower
//                                     rear +z, -z
//   mast head (+z, -z), nodes at boom-foot height (+z, -z)
//                                     RearFramePins [0], [1], [2], [3]
//   wagon box                         CounterweightBox: rear low -z, rear high
//                                     +z, front low +z, front high -z
//   wagon top box (same order)        CounterweightTopBox; collapsed onto the
//                                     wagon box's top centre when the wagon
//                                     hangs (sub-variant 225)
//   wagon hangers (+z, -z)            CounterweightHangers
//   wagon supports: strap ends (225) or wheel centres, rear -z, rear +z,
//     front +z, front -z              CounterweightCarrier
//   backstays                         Backstay: heads +z, -z; links front +z,
//                                     rear +z, front -z, rear -z; feet front
//                                     +z, rear +z, front -z, rear -z
//   rear side boxes, each by two opposite corners (its inner corner in the
//     upper-works chain, its outer corner a named point):
//     box A -z  UpperWorksPage slot CounterweightFrontFaceHighRight (11) and
//               CounterweightSideFrontLowRight
//     box B -z  slot CounterweightRearFaceLowRight (12) and
//               CounterweightSideRearHighRight
//     box B +z  slot CounterweightRearFaceHighLeft (13) and
//               CounterweightSideRearLowLeft
//     box A +z  slot CounterweightFrontFaceLowLeft (14) and
//               CounterweightSideFrontHighLeft
//     (their four corners in one record also in RearSideBoxes(Page))
//   page tables of the vector chains:
//     UpperWorksPage slots 0 boom foot pin on the centre plane, 1 to 4 the
//       upper frame box, 5 the rear link point on the centre plane, 7 to 10
//       the counterweight box (TailBox* slots), 11 to 14 the side boxes
//     BoomPage slots 0 boom tip on the axis, 1 to 8 boom chords, 9 jib strut
//       top, 10 jib backstay anchor on the boom, 11 boom link point
//     BoomTipPage slots 0 jib tip on the axis, 1 to 8 jib chords, 9 the jib
//       hoist point TipOffset below the axis
//     without a fixed jib the jib slots 0 to 8 all lie at the boom head
//   slewing centre on the page        BasePositionPage, also
//                                     Points.CraneCentrePagePoint
//   carrier                           CarrierBodyBox, CarrierDeckBox,
//     OutriggerRecords, CarrierFrameModelPoints, CarrierAxles,
//     CarrierWheelCentre (carrier frame: move them through CarrierMatrix);
//     CarrierLevelHeight (deck height on the page), CarrierFrameOutlinePoints
//     (the four frame marks: all x equal, no frame)
//   scalars (LatticeScalars)          CraneModelVariant (entry 68),
//     CraneModelSubVariant (entry 128: 225 wagon on straps, 226 wagon on
//     wheels, 400 backstays from the mast head), BackstayFitted (entry 119
//     above 0), CounterweightRadius (the wagon's, drawing units),
//     CounterweightWheelRadius and CounterweightWheelWidth (entries 123, 124,
//     feet), MastAngle, MastUpright, HookUnit
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <string>

namespace veltrano {

class DrawingTarget;

inline constexpr std::int16_t kCraneType140 = 140;

// Every dimension entry the type-140 model reads (feet, angles in degrees). A
// crane file of this type must carry entries 1 to 278:
//   1 to 83 the upper works, boom, jib and rigging as the lattice crawler's
//   (type 126) entries of the same numbers, without its crawler entries (2 to
//   5, 13, 54 to 61 shape nothing; 3 and 30 place the carrier's extra wheel);
//   29 to 31, 48 to 53 the four rear side boxes; 68 model variant (331, 333
//   keep the link points on the upper works, 332 takes the rear link points to
//   the side boxes' top); 70 to 75 the auxiliary head at the boom tip;
//   104 to 129 the mast, wagon and backstays as type 127 reads them: 104
//   counterweight radius (W), 105 above 1 the wagon's radius instead (Y), 106
//   to 110, 115, 116 the mast, 111 to 114 the wagon box (113 = 0: no wagon),
//   117 to 121, 129 the backstays (119 = 0: none), 122 hanger height, 123,
//   124 strap length or wheel radius and wheel half width, 125 to 127 the top
//   box, 128 sub-variant;
//   201 to 278 the carrier block, laid out as the telescopic carrier's entries
//   1 to 78 two hundred higher (body, deck box, wheels and axles, frame
//   prism, outriggers 1 to 4 at 241, 251, 261, 271; B to E and b to e of the
//   configuration replace the extensions and beam angles).
inline constexpr int kModel140LastEntry = 278;

// The model set-up: the outline width into the dimension vector; the
// configuration's W, Y and N and its outrigger values laid over the scaled
// copy only, so the crane file's entries stay for the next configuration; the
// boom angle held to the crane's limits; the mast leaned back over the
// counterweight radius by the configuration's tower length; the matrices and
// every model point written and the carrier built (its beams retracted on a
// tyres or pick chart). A luffing-jib length left set is not this type's and
// is ignored. The same inputs give the same result however often it runs. A
// drawing scale that is not a number above 0, a dimension list without
// entries 1 to 278 (the message names the last entry present), an entry, a
// pose or lift value that is not a finite number, or a model variant (entries
// 68, 128) out of range fails with a message and leaves the tables untouched
// (GeometryValid false). A tower too short to lean over the counterweight (or
// none) stands the mast upright and sets MastUpright (Crane140Warning).
Status BuildModel140(CraneTypeContext& context);

// The kinematics: runs the set-up again, carries the chain points to the
// site stage by stage, composes the frames, moves every model point to the
// page, writes the page tables and the carrier's page marks, and derives
// TipHeight, MaxHookHeight, LoadRadius and the cap on HookHeight.
Status PoseModel140(CraneTypeContext& context);

// What the last set-up could not do as the configuration asked, as one
// message, or empty: the mast stood upright because the tower is too short
// (or missing) to lean over the counterweight, and outrigger values of the
// configuration that were not used.
std::string Crane140Warning(const CraneModelState& model, const CraneLiftValues& lift);

// Draws the posed crane on the target: elevation in the order its heading
// selects, plan, or the CAD document.
Status DrawCrane140(CraneTypeContext& context, DrawingTarget& target, bool printLike);

void RegisterCraneType140();

} // namespace veltrano
