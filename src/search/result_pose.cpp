#include "search/result_pose.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_extent.h"
#include "cranedata/crane_types.h"
#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "models/tower300/model300.h"
#include "scene/crane_type_registry.h"
#include "scene/lift_scene.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"
#include "search/search_state.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

class Poser {
public:
    Poser(float& R, ResultPose& p, const ResultPoseJob& job, const ResultPoseHooks& hooks)
        : R_(R), p_(p), job_(job), hooks_(hooks) {}

    int Run() {
        const float b1 = job_.SetupDistance;
        if (job_.ExactSetupDistance)
            R_ = static_cast<float>(std::sqrt(double(job_.LiftDepth + b1) * (job_.LiftDepth + b1) +
                                              double(job_.LiftOffset) * job_.LiftOffset));
        p_.HookBlock = job_.OverhaulBall ? 0 : -1;
        Recompute();
        // Where a move back that is stopped at its first step stays.
        lastGood_ = p_.CranePositionX;
        k_ = hooks_.Extent(RearDistance(p_.CranePositionX), p_).Code;
        kGood_ = k_;
        if (job_.MovesTrolley) {
            // Held at an end of its range: the tower is moved as any crane
            // whose hook cannot reach the radius (back over a load too close).
            if (!RunTrolleyOut()) MoveBack(false);
            Orient(k_);
            Recompute();
        } else if (job_.CeilingHeight > 0)
            UnderCeiling();
        else
            InTheOpen();
        return n_;
    }

private:
    bool HasRear() const { return job_.RearObstructionDistance > 0; }
    float Room() const { return job_.RearObstructionDistance - job_.RearClearance; }
    float RearDistance(float x) const { return HasRear() ? Room() + x : x; }

    void Recompute() { radius_ = hooks_.Recompute(p_); }
    // One step up; false (and no step) when the boom is at its top angle.
    bool Raise() {
        if (job_.StepsLuffingJib) {
            p_.LuffingOffset -= 0.1f;
            return true;
        }
        p_.BoomAngle += 0.1f;
        if (p_.BoomAngle > job_.BoomAngleMax) {
            p_.BoomAngle -= 0.1f;
            return false;
        }
        return true;
    }
    void Lower() {
        if (job_.StepsLuffingJib)
            p_.LuffingOffset += 1;
        else
            p_.BoomAngle -= 1;
    }

    // The trolley moved by the radius still missing until the hook hangs at
    // the radius or just inside it, within the trolley's range. The chart
    // rates a radius by the nearest tabulated one at or beyond it, so a hook
    // a hair inside the listed radius is rated by the row the result lists;
    // one a hair beyond would be rated by the next row out, or by none at the
    // chart's last. On a level jib the radius moves with the trolley foot for
    // foot; on a raised jib, or an outer jib section that is luffed, it moves
    // less, and each step goes by how far the hook moved per foot on the one
    // before. False when the trolley is held at an end of its range off the
    // radius.
    bool RunTrolleyOut() {
        constexpr float kInside = 0.0005f, kWithin = 0.0004f;
        const float target = R_ - kInside;
        auto place = [&](float t) {
            p_.TrolleyDistance =
                std::clamp(t, job_.TrolleyDistanceMin,
                           std::max(job_.TrolleyDistanceMin, job_.TrolleyDistanceMax));
        };
        place(p_.TrolleyDistance);
        Recompute();
        float perFoot = 1; // the hook's radius per foot of trolley
        for (int k = 0; k < kResultTrolleySteps && std::abs(radius_ - target) > kWithin; ++k) {
            const float before = p_.TrolleyDistance, was = radius_;
            place(before + (target - radius_) / perFoot);
            if (p_.TrolleyDistance == before) break; // held at an end of the range
            Recompute();
            ++n_;
            // Only a step that moved the hook out with the trolley, and not
            // more than a level jib would, sets the next one.
            const float moved = (radius_ - was) / (p_.TrolleyDistance - before);
            if (moved > 0.01f && moved <= 1) perFoot = moved;
        }
        return std::abs(radius_ - target) <= kWithin;
    }

    // Under a ceiling the boom is raised until the hook is in, the crane is
    // moved back toward the load, turned, and raised once more.
    void UnderCeiling() {
        lastGood_ = p_.CranePositionX;
        violated_ = false;
        while (IsGreater(radius_, R_) && n_ < kResultAngleSteps) {
            if (!Raise()) break;
            Recompute();
            ++n_;
        }
        MoveBack(true);
        Orient(kGood_);
        Recompute();
        while (GreaterAtDisplayPrecision(radius_, R_) && n_ < kResultAngleSteps) {
            if (!Raise()) break;
            Recompute();
            ++n_;
        }
    }

    void InTheOpen() {
        Recompute();
        if (p_.LuffingOffset > job_.LuffingOffsetMax) {
            p_.LuffingOffset = job_.LuffingOffsetMin;
            Recompute();
        }
        bool moveBack = false;
        if (R_ > radius_) {
            // Lowered until the hook reaches out to the radius, or the boom
            // or the jib is at its lowest.
            while (radius_ < R_ && n_ < kResultAngleSteps) {
                Lower();
                if (p_.BoomAngle < job_.BoomAngleMin) {
                    p_.BoomAngle += 1;
                    moveBack = true;
                    break;
                }
                if (p_.LuffingOffset > job_.LuffingOffsetMax) {
                    p_.LuffingOffset -= 1;
                    moveBack = true;
                    break;
                }
                Recompute();
                ++n_;
            }
        }
        if (!moveBack) {
            while (IsGreater(radius_, R_) && n_ < kResultAngleSteps) {
                if (!Raise()) {
                    moveBack = true;
                    break;
                }
                Recompute();
                ++n_;
            }
        }
        if (moveBack) MoveBack(false);
        Orient(k_);
        Recompute();
    }

    // The crane moved back half a foot at a time until its hook is over the
    // load; when the tail would reach into the rear clearance it stays at the
    // last spot that kept it and reaches the load by standing off to the side
    // and swinging.
    void MoveBack(bool keepGoodCode) {
        const float D = radius_ - R_ - p_.CranePositionX;
        while (GreaterAtDisplayPrecision(p_.CranePositionX, -D) && n_ < kResultPositionSteps) {
            p_.CranePositionX -= 0.5f;
            if (HasRear()) {
                const ResultExtent e = hooks_.Extent(RearDistance(p_.CranePositionX), p_);
                k_ = e.Code;
                if (Room() < static_cast<float>(e.Extent - p_.CranePositionX)) {
                    violated_ = true;
                } else {
                    lastGood_ = p_.CranePositionX;
                    if (keepGoodCode) kGood_ = k_;
                }
            } else {
                lastGood_ = p_.CranePositionX;
            }
            Recompute();
            ++n_;
        }
        if (!violated_) return;
        const double b1 = job_.SetupDistance;
        const double far = double(p_.CranePositionX) - b1;
        const double kept = double(lastGood_) - b1;
        p_.CranePositionX = lastGood_;
        if (std::abs(far) > 1e-6) {
            const double ratio = std::clamp(kept / far, -1.0, 1.0);
            p_.CranePositionZ =
                static_cast<float>(-std::sqrt(std::max(0.0, far * far - kept * kept)));
            p_.SwingAngle = static_cast<float>(180.0 + 90.0 - RadToDeg(ArcSin(ratio)));
        }
        Recompute();
    }

    void Orient(int code) {
        if (code == 1 || code == 5) {
            p_.CarrierAngle = 0;
            p_.SwingAngle -= 180;
        } else if (code == 3) {
            p_.CarrierAngle = 270;
            p_.SwingAngle -= 90;
        }
    }

    float& R_;
    ResultPose& p_;
    const ResultPoseJob& job_;
    const ResultPoseHooks& hooks_;
    float radius_ = 0;
    int n_ = 0;
    int k_ = 0, kGood_ = 0;
    float lastGood_ = 0;
    bool violated_ = false;
};

} // namespace

int PoseForResult(float& R, ResultPose& p, const ResultPoseJob& job, const ResultPoseHooks& hooks) {
    return Poser(R, p, job, hooks).Run();
}

void PoseCraneForResult(Crane& crane, const JobSpecification& js, SearchState& search,
                        const SceneUpdate& update, float& R) {
    CranePose& ps = crane;
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane;
    ResultPose p;
    p.BoomAngle = ps.BoomAngle;
    p.LuffingOffset = choice.LuffingOffset;
    p.CranePositionX = ps.CranePositionX;
    p.CranePositionZ = ps.CranePositionZ;
    p.SwingAngle = ps.SwingAngle;
    // A result is posed from a fresh placement: the swing faces the load and
    // the carrier stands straight behind it, as the turns by working area
    // take it. A carrier left turned by the result viewed before would swing
    // the hook off the load.
    p.CarrierAngle = 180;
    p.HookBlock = choice.HookBlock;
    p.TrolleyDistance = ps.TrolleyDistance;

    ResultPoseJob j;
    j.ExactSetupDistance = js.ExactSetupDistance;
    j.LiftDepth = js.LiftDepth;
    j.LiftOffset = js.LiftOffset;
    j.SetupDistance = search.CurrentSetupDistance;
    j.CeilingHeight = js.CeilingHeight;
    j.RearObstructionDistance = js.RearObstructionDistance;
    j.RearClearance = js.RearClearance;
    j.BoomAngleMin = choice.BoomAngleMin;
    j.BoomAngleMax = choice.BoomAngleMax;
    j.LuffingOffsetMin = choice.LuffingOffsetMin;
    j.LuffingOffsetMax = choice.LuffingOffsetMax;
    const bool xIsOne = cd.ConfigurationParameters.X == 1;
    j.StepsLuffingJib = IsLuffingJibType(choice.CraneTypeCode) && !xIsOne;
    j.OverhaulBall = (choice.FixedJibLength != 0 || choice.LuffingJibLength != 0) &&
                     !CraneTraitsOf(choice.CraneTypeCode).HoistsFromLuffingJibHead && !xIsOne &&
                     !HasExtendedDimensions(choice.CraneTypeCode, cd.DimensionVector);
    j.MovesTrolley = CraneTraitsOf(choice.CraneTypeCode).Tower;

    auto apply = [&](const ResultPose& q) {
        ps.BoomAngle = q.BoomAngle;
        choice.LuffingOffset = q.LuffingOffset;
        ps.CranePositionX = q.CranePositionX;
        ps.CranePositionZ = q.CranePositionZ;
        ps.SwingAngle = q.SwingAngle;
        ps.CarrierAngle = q.CarrierAngle;
        choice.HookBlock = q.HookBlock;
        ps.TrolleyDistance = q.TrolleyDistance;
    };
    // The configuration and the chart's dimension patches are current: the
    // extent computation must not load the configuration again over them.
    std::string& evaluated = search.SearchCraneFile;
    const std::string evaluatedBefore = evaluated;
    evaluated = choice.CurrentCraneFile;

    if (j.MovesTrolley) {
        // The range read, not posed: a pose with the trolley outside it
        // would tell the user of a trolley distance no one asked for.
        const TowerTrolleyRange range =
            TrolleyRange300(cd.DimensionVector, choice.FixedJibLength, choice.LuffingJibLength);
        j.TrolleyDistanceMin = range.Min;
        j.TrolleyDistanceMax = range.Max;
        p.TrolleyDistance =
            std::clamp(p.TrolleyDistance, range.Min, std::max(range.Min, range.Max));
    }

    ResultPoseHooks hooks;
    hooks.Recompute = [&](const ResultPose& q) {
        apply(q);
        update.Pose();
        return ps.LoadRadius;
    };
    hooks.Extent = [&](float distance, const ResultPose& q) {
        apply(q);
        std::string file = choice.CurrentCraneFile;
        float room = distance, base = 0;
        std::int16_t mode = 0;
        const float e =
            ComputeCraneExtent(ExtentUse::WorkingDirection, file, room, mode, base, true);
        return ResultExtent{e, mode};
    };
    (void)PoseForResult(R, p, j, hooks);
    apply(p);
    evaluated = evaluatedBefore;
    ChooseDataColumn(false);
}

} // namespace veltrano
