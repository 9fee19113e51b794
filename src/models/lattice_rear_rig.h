#pragma once
// The rear rig of the lattice types with a leaning mast and a counterweight
// carried behind the house: the mast's lean over the counterweight, the mast
// as the rear frame with its head and the nodes at boom-foot height, the
// counterweight box with its hangers, its wagon wheels or tray straps and
// top box, and the backstays to the house roof.
#include "geometry/lattice_points.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// The rear rig's scalars from the dimension vector `dv` and its scaled copy:
// a backstay fitted when scaled entry 119 is above 0, the model variant
// (entry 68) and the sub-variant (entry 128, SetRearRigSubVariant) each
// rounded to the nearest whole number, and the counterweight wheels' radius
// and width (entries 123 and 124, in feet).
void SetRearRigScalars(const std::vector<float>& dv, const std::vector<float>& scaled,
                       LatticeModelScalars& scalars);

// Records the rear rig's sub-variant (the crane file's detail variant) and
// what it means: 225 a counterweight on a tray, 400 backstays from the mast
// head.
void SetRearRigSubVariant(LatticeModelScalars& scalars, std::int16_t subVariant);

// Leans a mast `length` drawing units long back from upright until its head
// stands `reach` drawing units behind its foot: sets MastAngle (radians). A
// mast of no length, or too short to reach that far back, stands upright and
// records `towerLength` (feet) and the reach it lacked (feet) in MastUpright,
// MastTowerLength and MastReach.
void LeanMastToReach(float reach, double length, float towerLength, double drawingScale,
                     LatticeModelScalars& scalars);

// Leans the mast back from upright until its head, `towerLength` feet from
// its foot (scaled entry 115 behind the boom foot pin, entry 6), stands above
// the counterweight radius of scaled entry 104: sets MastAngle (radians).
// A tower of no length, or too short to reach that far back, stands the mast
// upright and records the tower length and the reach it lacked (feet) in
// MastUpright, MastTowerLength and MastReach.
void LeanMastOverCounterweight(const std::vector<float>& scaled, double towerLength,
                               double drawingScale, LatticeModelScalars& scalars);

// The mast as the rear frame (upper-works frame): `length` drawing units
// long from its foot, scaled entry 115 behind the boom foot pin (entry 6) at
// the height `footY`, leaning back by `angle` radians; its body from entry
// 109 above the foot to entry 110 below the top, its faces entries 106
// (back) and 107 (boom side) off its line, entry 108 to either side; its top
// pins and its foot pins, at x `footPinX`, entry 116 to either side
// (RearFrame, RearFramePins).
void SetLeaningRearFramePoints(const std::vector<float>& scaled, double length, float angle,
                               float footY, float footPinX, LatticeCranePoints& points);

// Writes the rig's model points (upper-works frame) from the scaled entries
// 6, 7, 29, 30, 48, 49 and 104 to 129, the counterweight box's and the top
// box's half lengths as the file gives them, `rawCounterweightHalfLength`
// and `rawTopBoxHalfLength` (whether the wheels stand inside the box's
// ends), the tower length (feet), the mast angle, the counterweight's radius
// `radius` behind the slewing centre (drawing units) and the sub-variant
// (225 hangs the counterweight on straps and has no top box, which then
// collapses onto the middle of the box's top; 400 hangs the backstays from
// the mast head). The nodes at boom-foot height take the y of
// `boomFootCentre`.
void SetLatticeRearRigPoints(const std::vector<float>& scaled, float rawCounterweightHalfLength,
                             float rawTopBoxHalfLength, double towerLength, double drawingScale,
                             float mastAngle, float radius, std::int16_t subVariant,
                             const Point4& boomFootCentre, LatticeCranePoints& points);

// The sizes a mast's backstays are set out by, read from a type's scaled
// entries (drawing units, single precision).
struct MastBackstaySizes {
    float ApexSetBack = 0.0f; // apexes behind the mast points they hang from
    float ApexDrop = 0.0f;    // and below them
    float HalfWidth = 0.0f;   // each side of the centre plane
    float KneeSpacing = 0.0f; // between a side's two knees, and its two feet
    float KneeForward = 0.0f; // the rear knee ahead of its apex
    float KneeDrop = 0.0f;    // the knees below their apex
    float FootHeight = 0.0f;  // the surface the feet stand on
    float FootCentreX = 0.0f; // the middle between a side's two feet
};

// The backstays (Backstay) in single precision: an apex below and behind
// each of the mast points `left` and `right`, two knees below each apex, two
// feet under each side.
void SetMastBackstayPoints(const Point4& left, const Point4& right, const MastBackstaySizes& s,
                           LatticeCranePoints& points);

// The sizes of a counterweight carried behind the house, read from a type's
// scaled entries (drawing units, single precision).
struct CounterweightWagonSizes {
    float HalfLength = 0.0f; // the counterweight box
    float HalfWidth = 0.0f;
    float BaseHeight = 0.0f;
    float Height = 0.0f;
    float HangerFootHeight = 0.0f; // where the hangers from the mast head end
    float HangerHalfWidth = 0.0f;  // the hangers each side of the centre plane
    float WheelRadius = 0.0f;      // the wagon's wheels
    float WheelWidth = 0.0f;       // how far a wheel stands in from, or out past, a box end
    float TopBoxHalfLength = 0.0f; // the box on top of the counterweight
    float TopBoxHalfWidth = 0.0f;
    float TopBoxHeight = 0.0f;
};

// The counterweight box `radius` behind the slewing centre, its hangers and
// either the tray it hangs on (`onTray`, no top box: every corner of that is
// `noTopBox`) or the wagon's four wheels, inside the box's ends when
// `wheelsInside` (one foot, 1 / `drawingScale`, short of a wheel width) or
// outside them, and its top box (CounterweightBox, CounterweightHangers,
// CounterweightCarrier, CounterweightTopBox), in single precision.
void SetCounterweightWagonPoints(const CounterweightWagonSizes& s, float radius, bool onTray,
                                 bool wheelsInside, double drawingScale, const Point4& noTopBox,
                                 LatticeCranePoints& points);

} // namespace veltrano
