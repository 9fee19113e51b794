#pragma once
// What the crane-type models write and the drawers, the scene and the
// collision code read: scaled dimensions, the frame table, the point table and
// the part groups built by the shared model helpers. One program-wide instance
// for the current crane; the computations also run on a caller's copy.
#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/crane_points.h"
#include "geometry/kept_setup_record.h"
#include "geometry/lattice_points.h"
#include "geometry/telescopic_points.h"
#include "geometry/tower_points.h"

#include <array>
#include <cstdint>
#include <vector>

namespace veltrano {

struct OutriggerRecord {
    float BeamHeight = 0.0f;
    float BeamWidth = 0.0f;
    Point4 BeamStartModel;
    Point4 BeamStartPage;
    Point4 BeamEndModel;
    Point4 BeamEndPage;
    std::int16_t BeamStyle = 0;
};

// Axle positions along the carrier and the wheel sizes, in drawing units.
struct AxleTable {
    float Axle1X = 0.0f;
    float TyreRadius = 0.0f;
    float WheelZSide1 = 0.0f;     // wheels 1..9
    float One = 0.0f;             // w of wheel 1's centre
    std::array<float, 8> AxleX{}; // axles 2..9
    float WheelZSide2 = 0.0f;     // wheels 10..18
    float HalfTyreWidth = 0.0f;
    float RimRadius = 0.0f;
};

// Two head sheaves, feet: radii and offsets beyond the end of the boom or jib.
struct SheaveRecord {
    float Radius1 = 0.0f;
    float Radius2 = 0.0f;
    float Along1 = 0.0f;
    float Across1 = 0.0f;
    float Along2 = 0.0f;
    float Across2 = 0.0f;
};

// The turns of part angles that seldom change from one pose to the next,
// kept from the last pose; each crane type brings the ones it uses to its own
// angles. A turn is worked out again whenever its angle changes, so a type
// that uses one another type left at another angle gets its own.
struct PartTurns {
    KeptTurn Jib;        // a jib turned at the boom head (and its offset pivot)
    KeptTurn JibHead;    // the angled head section of a jib
    KeptTurn FixedJib;   // a fixed jib on a jib head
    KeptTurn JibStrut;   // a jib strut
    KeptTurn HeadStrut;  // a boom-head strut
    KeptTurn GuyingArms; // the guying arms' spread
    KeptTurn HeadLine;   // where a line leaves a head sheave: carrier and swing angle
    KeptTurn Carrier;    // the carrier's heading
    KeptTurn Swing;      // the upper works' swing
    KeptTurn Boom;       // the boom's angle
};

struct CraneModelState {
    // Entry k in drawing units; element 0 holds the count.
    std::vector<float> ScaledDimensions{0.0f};
    CraneMatrices Matrices;
    CranePoints Points;

    // Carrier of the carrier-mounted types. HasCarrier is set by the set-up of
    // a carrier-mounted crane and cleared by every other set-up, so that no
    // one reads a carrier (its outrigger pads above all) that an earlier crane
    // left in these records.
    bool HasCarrier = false;
    // Set with the carrier when the chart is for lifting on tyres or a pick:
    // the set-up has built the outrigger beams retracted, and they are drawn
    // lifted off the ground.
    bool OutriggersRetracted = false;
    std::int32_t CarrierColour = 0;
    std::array<Point4, 2> CarrierBodyBox{};
    std::array<Point4, 2> CarrierDeckBox{};
    std::array<OutriggerRecord, 4> OutriggerRecords{}; // FL, FR, RL, RR
    // The turns of the four beams' angles, kept from the last set-up.
    std::array<KeptTurn, 4> OutriggerTurns{};
    PartTurns Turns;
    std::array<Point4, 12> CarrierFrameModelPoints{};
    AxleTable Axles;
    Point4 CarrierWheelCentre;
    // Written by the carrier kinematics: the page height of the carrier's
    // underside (the crane base plus scaled entry 4) and the page x of the
    // four corners of the frame profile's upper band the frame drawer tests
    // (crane centre less scaled entries 33, 34, 31 and 31; y and z at the
    // carrier level under the crane centre).
    float CarrierLevelHeight = 0.0f;
    std::array<Point4, 4> CarrierFrameOutlinePoints{};

    // Head sheaves and the box at the telescopic tip.
    float BoomHeadOffset = 0.0f;
    SheaveRecord BoomHeadSheaves;
    SheaveRecord HoistHeadSheaves;
    // Feet beyond the main-boom head's sheave 2 at which the kinematics hung
    // a ball's line (BoomHeadLinePoint), so the hook is drawn where it is
    // rated.
    float BoomHeadLineLength = 0.0f;
    float SheaveAspect1 = 1.0f;
    float SheaveAspect2 = 1.0f;
    bool HookBlockBoxShown = false;

    // Copy of dimension entry 81: 1 when the crane carries the built-in part.
    float BuiltInPartOption = 0.0f;

    // The head sheaves of the hoist line, written by every crane type.
    HoistSheavePoints Sheaves;
    // Hook allowance of the pose, drawing units: the hook size the kinematics
    // keep the hook below the hoist sheave by and the lift view's hook-height
    // limit uses. Every set-up writes it (lattice types entry 1, telescopic
    // types entry 160).
    float HookAllowance = 0.0f;

    // Named points, page tables and scalars of the lattice crane family.
    LatticeCranePoints Lattice;
    LatticeModelScalars LatticeScalars;
    // Named point groups and telescoping values of the telescopic family.
    TelescopicCranePoints Telescopic;
    TelescopingState Telescoping;
    // The jib kind of the large telescopic carriers with a lattice jib (entry
    // 147 rounded: 500-502 a fixed jib, 511-512 a luffing jib), written by
    // their set-up and read by their drawer, the swing drawing and the
    // clearance test; 0 for every other crane.
    std::int32_t JibKindCode = 0;
    // The tower crane's points and the values of its pose.
    TowerModel Tower;
    // False when the last set-up or kinematics could not pose the crane (bad
    // drawing scale, missing or unusable dimensions): the points then belong
    // to no crane and nothing may be drawn or measured from them.
    bool GeometryValid = false;

    // The active hoist point of the pose, chosen before the hook is drawn: the
    // sheave the hoist line runs over, its offset (feet) and where a single
    // line leaves it.
    Point4 HoistPoint;
    Point4 HoistLinePoint;
    float HoistSheaveOffset = 0.0f;
    float HoistForeshortening = 1.0f;
    // Size unit of the tower crane's hook drawing, drawing units; the tower
    // kinematics writes it with the hoist point.
    float HookRadius = 0.0f;

    // The inputs of the last set-up, for the types whose pose keeps it while
    // only the angles change.
    KeptSetUpRecord KeptSetUp;
};

// The selected crane's model state (the scene area keeps the cranes on the
// site, each with its own).
CraneModelState& craneModel();
void ResetCraneModelState();

} // namespace veltrano
