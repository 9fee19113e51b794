// Kinematics of crane types 224 and 225: the frames of the pose with those of
// the jib strut and the boom-head strut, the page points of every group, the
// carrier's page values, the lift values derived from them (tip height,
// highest hook height, load radius, the cap on the hook height) and the
// lattice-jib record of the carrier drawing. The two types pose alike.
#include "models/telescopic_carrier/model224_225.h"

#include "geometry/crane_frames.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_carrier/dims224.h"
#include "models/telescopic_carrier/frames224.h"
#include "models/telescopic_pose.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel224_225(CraneTypeContext& c, std::int16_t typeCode) {
    const CraneModelProcedure setUp = typeCode == kCraneType224 ? &BuildModel224 : &BuildModel225;
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, setUp, {.JibAnglesInPose = true}); !built) return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jib where the last pose luffed it.
    if (m.KeptSetUp.SetUpRuns == setUpRuns) TurnJib224_225(c, typeCode);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const bool withJib = lift.FixedJibLength > 0.0f || lift.LuffingJibLength > 0.0f;
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel224Sections, withJib);
    m.Points.CraneCentrePagePoint = C;

    CraneMatrices& mx = m.Matrices;
    MultiplyMatricesInto(mx.JibBaseFrame(), mx.JibFrame(), mx.JibBaseMatrix());
    MultiplyMatricesInto(HeadStrutFrame(mx), mx.BoomTipFrame(), HeadStrutMatrix(mx));

    TelescopicCranePoints& g = m.Telescopic;
    const WideFrame jibF(mx.JibFrame());
    const WideFrame tipF(mx.BoomTipFrame());
    const WideFrame boomF(mx.BoomFrame());
    GroupToPage(g.JibFootPoints, jibF, o);
    GroupToPage(g.JibHeadBoxPoints, jibF, o);
    GroupToPage(g.StrutForeLinePoints, jibF, o);
    GroupToPage(g.JibStrutPoints, mx.JibBaseFrame(), o);
    // A crane without a boom-head strut keeps the strut's page points as
    // they were; nothing draws or measures them.
    if (Dims224(*c.DimensionVector).HeadStrutLength() != 0.0f) {
        const WideFrame strutF(HeadStrutFrame(mx));
        const auto model = HeadStrutModelPoints(m);
        const auto page = HeadStrutPagePoints(m);
        for (std::size_t k = 0; k < kHeadStrutPointCount; ++k)
            page[k] = strutF.ToPage(model[k], o);
    }
    GroupToPage(g.AdapterJointPoints, tipF, o);
    GroupToPage(g.StrutFootLinePoints, tipF, o);
    GroupToPage(g.AdapterFootPoints, boomF, o);
    GroupToPage(g.AdapterFootFramePoints, boomF, o);
    GroupToPage(g.BoomGuyingPoints, boomF, o);
    GroupToPage(g.StrutBackLinePoints, mx.UpperWorksFrame(), o);

    // The hook hangs from the working head's sheave 2 (the boom head's with
    // the lift off the main boom, a ball's line by the first foot sheave's
    // offset) and is measured there, so it can never be held above the sheave
    // it hangs from; the tip height is the jib tip's (the boom tip's on its
    // axis without a jib). With the main boom alone the boom head's sheaves
    // are the working head's, so a lift off the main boom changes nothing.
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, withJib, lift.MattingThickness,
                            BoomHeadLine::FirstSheaveValue);
    SetJibTipHeight(m, pose, DS, o);

    if (Status s = PoseCarrierPageValues(c, C); !s) return s;
    m.GeometryValid = true;
    return Status{};
}

Status PoseModel224(CraneTypeContext& c) {
    return PoseModel224_225(c, kCraneType224);
}

Status PoseModel225(CraneTypeContext& c) {
    return PoseModel224_225(c, kCraneType225);
}

} // namespace veltrano
