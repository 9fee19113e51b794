// Kinematics of crane type 221: the frames of the pose, the page points of
// every group, the carrier's page values and the lift values derived from
// them (tip height, highest hook height, load radius, the cap on the hook
// height).
#include "models/telescopic_carrier/model221.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "models/telescopic_pose.h"

#include <cmath>

namespace veltrano {

Status PoseModel221(CraneTypeContext& c) {
    if (Status built = BuildModel221(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const bool withJib = lift.FixedJibLength != 0.0f;
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel221Sections, withJib);
    m.Points.CraneCentrePagePoint = C;
    // The type's own groups: the square about the jib-head sheave, the jib
    // backstay on the jib's pivot and the guying arms.
    TelescopicCranePoints& g = m.Telescopic;
    CraneMatrices& mx = m.Matrices;
    MultiplyMatricesInto(mx.JibBaseFrame(), mx.BoomTipFrame(), mx.JibBaseMatrix());
    GroupToPage(g.JibHeadBoxPoints, mx.JibFrame(), o);
    GroupToPage(g.JibBackstayPoints, mx.JibBaseFrame(), o);
    GroupToPage(g.BoomGuyingPoints, mx.BoomFrame(), o);
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, withJib, lift.MattingThickness);

    // The carrier's page values: the underside of its body, the frame
    // profile's band the frame drawer tests for length, and the floats of
    // retracted outriggers lifted 2 ft, but never into the carrier body.
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    m.CarrierLevelHeight = C.y + S(4);
    const float band[4] = {S(33), S(34), S(31), S(31)};
    for (std::size_t k = 0; k < 4; ++k)
        m.CarrierFrameOutlinePoints[k] = Point4{C.x - band[k], m.CarrierLevelHeight, C.z, 1.0f};
    if (m.OutriggersRetracted) {
        const float rise = static_cast<float>(2.0 / DS);
        for (OutriggerRecord& r : m.OutriggerRecords) {
            float& F = r.BeamStartPage.y;
            const float raised = F + rise;
            const float beam = r.BeamEndPage.y;
            if (raised < m.CarrierLevelHeight)
                F = raised;
            else if (raised < beam - rise)
                F = beam - rise;
            else
                F = m.CarrierLevelHeight - r.BeamWidth / 4.0f;
        }
    }

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    TransformUpperPoints10(in, m);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
