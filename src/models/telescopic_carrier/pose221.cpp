// Kinematics of crane type 221: the frames of the pose, the page points of
// every group, the carrier's page values and the lift values derived from
// them (tip height, highest hook height, load radius, the cap on the hook
// height).
#include "models/telescopic_carrier/model221.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "models/kept_setup.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_pose.h"

#include <cmath>

namespace veltrano {

Status PoseModel221(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel221); !built) return built;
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

    if (Status s = PoseCarrierPageValues(c, C); !s) return s;
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
