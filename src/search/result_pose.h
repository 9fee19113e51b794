#pragma once
// Posing the crane of a picked search result for the lift: the boom (or the
// luffing jib) stepped until the hook reaches the result's radius (a tower
// crane's trolley run out along its jib to it instead), the crane
// moved back toward the load when it cannot reach it, held at the last spot
// that keeps the rear clearance and swung off to the side, and the carrier
// turned by the chart's working area.
#include <cstdint>
#include <functional>

namespace veltrano {

// What the posing moves.
struct Crane;
class SceneUpdate;
struct JobSpecification;
struct SearchState;

struct ResultPose {
    float BoomAngle = 0, LuffingOffset = 0;
    float CranePositionX = 0, CranePositionZ = 0;
    float SwingAngle = 0, CarrierAngle = 0;
    std::int16_t HookBlock = -1; // 0 overhaul ball, -1 block hook
    float TrolleyDistance = 0;   // a tower crane's, feet along the jib from its foot
};

// What it reads of the job and the configuration.
struct ResultPoseJob {
    bool ExactSetupDistance = false;
    float LiftDepth = 0, LiftOffset = 0;
    float SetupDistance = 0; // the result's setup distance b1
    float CeilingHeight = 0;
    float RearObstructionDistance = 0, RearClearance = 0;
    float BoomAngleMin = 0, BoomAngleMax = 84;
    float LuffingOffsetMin = 0, LuffingOffsetMax = 0;
    // A luffing-jib type whose configuration value X is not 1: the luffing
    // jib, not the boom, is stepped.
    bool StepsLuffingJib = false;
    // The hook: an overhaul ball when a jib is fitted (not on type 128, not
    // with X = 1, not with extended dimensions), else the block.
    bool OverhaulBall = false;
    // A tower crane: the trolley, not the boom, is moved to the radius,
    // within its range along the jib; the tower stays where it stands unless
    // that range cannot reach the radius.
    bool MovesTrolley = false;
    float TrolleyDistanceMin = 0, TrolleyDistanceMax = 0;
};

// The crane's tail reach for `distance` behind it and the working-area code
// the extent chose.
struct ResultExtent {
    float Extent = 0;
    int Code = 0;
};

struct ResultPoseHooks {
    // Poses the crane (geometry only) and answers its load radius.
    std::function<float(const ResultPose&)> Recompute;
    std::function<ResultExtent(float distance, const ResultPose&)> Extent;
};

// The step limits shared by every loop: boom and jib steps, crane positions,
// trolley moves.
inline constexpr int kResultAngleSteps = 450;
inline constexpr int kResultPositionSteps = 500;
inline constexpr int kResultTrolleySteps = 20;

// Poses `p` for the radius R (replaced by the exact setup distance's radius
// when the job asks for it). Never fails: every loop stops at the shared
// step limits. Answers the number of steps taken.
int PoseForResult(float& R, ResultPose& p, const ResultPoseJob& job, const ResultPoseHooks& hooks);

// The same on the selected crane (the one the lift view draws) for the job:
// reads and writes its pose, poses through `update` (the scene update of the
// project it stands in), asks the crane-extent computation for the tail
// reach, and chooses the chart's data column at the end. The setup distance
// is the project's `search` state's; while the pose runs, the crane's
// configuration stands as the one the search evaluated last, so the tail
// reach does not read it again over the chart's dimension patches.
void PoseCraneForResult(Crane& crane, const JobSpecification& job, SearchState& search,
                        const SceneUpdate& update, float& R);

} // namespace veltrano
