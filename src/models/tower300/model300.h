#pragma once
// Crane type 300, the hammerhead tower crane: its model set-up from the
// crane's dimension vector and the tower configuration (mast length, jib,
// outer jib section) and its kinematics for a pose. The set-up writes the
// model points of craneModel().Tower.Model; the kinematics puts them on the
// page in Tower.Page, so posing one set-up again gives the same page points.
// Dimension entries read (feet unless noted):
//   1 hook ball or block radius; 2 least trolley distance; 6 mast axis
//   offset from the crane position; 7 height of the mast reference;
//   67 to 78 the jib (height, width, top-chord set-backs, single top chord
//   switch, foot distance from the axis and height above the mast top, tie
//   points, height change and where it starts and ends); 80 to 93 the axis
//   cylinders and block; 95 to 106 the slewing section and tower head;
//   110 to 118 the side walkways; 120 to 128 the tower-head top and
//   counter-jib tie anchors; 130 to 149 the two box parts; 160 to 199 the
//   four railed platforms; 220 to 222
//   the trolley (length, width, depth below the jib, also the hoist point's
//   depth); 230 to 248 the outer jib section and its strut.
// A crane file must carry entries 1 to 78; entries it lacks beyond those read
// as 0 and are told once.
#include "models/builtin_crane_types.h"
#include "scene/crane_type_registry.h"

#include <vector>

namespace veltrano {

inline constexpr std::int16_t kCraneType300 = kTowerCraneTypeCode;
// The entries without which the tower cannot be posed at all.
inline constexpr int kModel300RequiredEntries = 78;
// The highest entry the tower model reads.
inline constexpr int kModel300LastEntry = 248;

// The model set-up: boom angle 90, the trolley range, the scaled dimensions,
// the matrices and the model points, group by group. Refuses (GeometryValid
// false, nothing measured) a drawing scale not above 0, fewer than 78 entries
// or a value that is not a finite number.
Status BuildModel300(CraneTypeContext& context);

// On the model the set-up wrote for the same tower, what the pose moves: the
// trolley held to its range, the carrier and slewing matrices (the mast kept
// upright), as the set-up writes them.
Status TurnModel300(CraneTypeContext& context);

// The kinematics: runs the set-up unless only the carrier and swing angles
// and the trolley distance changed, composes the frames, puts every model point on the page,
// hangs the hoist point under the trolley (its distance held to the trolley
// range) and writes LoadRadius (from the mast axis), TipHeight, the greatest
// hook height, the hook radius and the sheave radii.
Status PoseModel300(CraneTypeContext& context);

// The trolley's range along the jib from its foot, feet, as the set-up holds
// the trolley to it: from the least trolley distance (entry 2) out to the
// end of the jib and its outer section. Read without posing the tower.
struct TowerTrolleyRange {
    float Min = 0, Max = 0;
};
TowerTrolleyRange TrolleyRange300(const std::vector<float>& dimensions, float jibLength,
                                  float outerJibLength);

void RegisterCraneType300();

} // namespace veltrano
