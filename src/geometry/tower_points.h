#pragma once
// The tower crane's model: its named points, each kept twice, as the set-up
// writes it in its own frame and as the kinematics puts it on the page, so
// that a second pose of one set-up, or another crane posed in between,
// never moves a point twice. Arrays are numbered from 1 as the parts are
// (element 0 is not used).
#include "geometry/matrix4.h"

#include <array>

namespace veltrano {

// The points of the base (carrier frame) and of the mast (mast frame): the
// parts that stand still while the crane slews and the trolley runs.
struct TowerStandingPoints {
    // The base, in the carrier frame; corners 1 (-x, -z), 2 (+x, -z),
    // 3 (+x, +z), 4 (-x, +z).
    std::array<Point4, 5> BaseAnchorPoint{};
    std::array<Point4, 5> BaseMastCorner{};
    std::array<Point4, 5> BaseStrutTop{};
    std::array<Point4, 5> SupportPadCentre{};
    // The four base arms (+X, -X, +Z, -Z), eight corners each, carrier frame.
    std::array<Point4, 33> TowerBaseArmLower{};
    std::array<Point4, 33> TowerBaseArmUpper{};
    Point4 MastFoot; // carrier frame
    // Mast frame: 1..4 at the foot, 5..8 at the top.
    std::array<Point4, 9> MastCorner{};
    // Mast frame: the floor ring 1..16 and the rail ring 17..32 above it.
    std::array<Point4, 33> MastPlatform1{};
    std::array<Point4, 33> MastPlatform2{};
    Point4 TowerTopPoint; // mast frame
};

// Every point of the tower: the standing parts' and those that slew with the
// crane.
struct TowerPointSet : TowerStandingPoints {
    // Slewing frame unless noted.
    std::array<Point4, 9> SlewingSectionCorner{}; // 1..4 underside, 5..8 top
    std::array<Point4, 9> TowerHeadCorner{};      // 1..4 underside, 5..8 top
    std::array<Point4, 3> AxisCylinderEndA{};     // 1 lower, 2 upper end
    std::array<Point4, 3> AxisCylinderEndB{};
    Point4 AxisBlockCentre;
    // The side walkways on the -z (A) and +z (B) faces of the slewing
    // section: floor corners and the rail tops above them, in the section's
    // corner order (+y, -z first).
    std::array<Point4, 5> WalkwayACorner{};
    std::array<Point4, 5> WalkwayARailTop{};
    std::array<Point4, 5> WalkwayBCorner{};
    std::array<Point4, 5> WalkwayBRailTop{};
    // Box parts 1 and 2 (corners 4n-3..4n) and railed platforms 1 to 4: each
    // face runs far end -z, near end -z, near end +z, far end +z.
    std::array<Point4, 9> BoxPartBottom{};
    std::array<Point4, 9> BoxPartTop{};
    std::array<Point4, 17> RailedPlatformBase{};
    std::array<Point4, 17> RailedPlatformDeck{};
    std::array<Point4, 17> RailedPlatformRailTop{};
    Point4 JibFoot;
    std::array<Point4, 9> JibChordEnd{};  // jib frame
    std::array<Point4, 5> JibPanelEnd{};  // jib frame
    std::array<Point4, 9> JibStepPoint{}; // jib frame
    std::array<Point4, 3> JibTiePoint{};  // jib frame
    std::array<Point4, 3> CounterJibTieAnchor{};
    std::array<Point4, 7> TowerHeadTop{};      // 1, 2 rear; 3, 4 ridge; 5, 6 front edge
    Point4 JibJointPoint;                      // jib frame
    std::array<Point4, 9> OuterJibChordEnd{};  // outer jib frame
    std::array<Point4, 5> OuterJibPanelEnd{};  // outer jib frame
    std::array<Point4, 9> OuterJibStepPoint{}; // outer jib frame
    std::array<Point4, 3> OuterJibTiePoint{};  // outer jib frame
    std::array<Point4, 5> JibStrut{};          // outer jib frame
    std::array<Point4, 9> TrolleyCorner{};     // jib or outer jib frame
    // The cab: 1..6 at the roof, 7..12 at the floor, 13..16 at the window
    // break. The counterweight slab: its outline 1..10 on the face nearer
    // the axis, 11..20 on the far face.
    std::array<Point4, 17> CabCorner{};
    std::array<Point4, 21> CounterweightOutline{};
};

// What the base's and the mast's page points were last made from: their
// model points, the carrier frame, the mast frame and the page origin. A pose
// with all of them the same bit for bit keeps those page points as they are.
struct TowerStandingPageSource {
    bool Valid = false;
    TowerStandingPoints Model;
    Matrix4 BaseFrame;
    Matrix4 MastFrame;
    PageOrigin Origin;
};

struct TowerModel {
    TowerPointSet Model;                       // written by the set-up
    TowerPointSet Page;                        // written by the kinematics from Model
    TowerStandingPageSource StandingPagedFrom; // kept by the kinematics

    // The outer jib section's matrix (set-up) and frame (kinematics).
    Matrix4 OuterJibMatrix;
    Matrix4 OuterJibFrame;
    // True when the trolley rides on the outer jib section.
    bool TrolleyOnOuterJib = false;

    // Page points of the pose.
    Point4 CraneBasePoint;     // the crane position
    Point4 MastAxisPoint;      // the mast axis at the mast reference
    Point4 BoomHoistLinePoint; // where the hoist line leaves the trolley

    // Trolley range along the jib from the jib foot, feet.
    float TrolleyDistanceMin = 0.0f;
    float TrolleyDistanceMax = 0.0f;
    // The load radius with the trolley at each end of its range, feet: the
    // radii the tower can reach at its present slewing and jib angles.
    float TrolleyRadiusAtMin = 0.0f;
    float TrolleyRadiusAtMax = 0.0f;
    // The trolley distance asked for lay outside the range and was held to it.
    bool TrolleyDistanceClamped = false;
    float TrolleyDistanceAsked = 0.0f;

    // Height of the trolley's underside above the crane base, feet.
    float MaxHookHeight = 0.0f;
    float HeadSheaveRadius = 0.0f;
    float TipSheaveRadius = 0.0f;

    // Dimension entries the crane file lacks that the model reads (read as
    // 0): the first missing entry, 0 when none is missing.
    int FirstMissingEntry = 0;
};

} // namespace veltrano
