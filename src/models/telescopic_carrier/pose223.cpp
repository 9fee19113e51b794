// Kinematics of crane type 223: the frames of the pose with those of the
// jib's head section, the offset pivot, the strut and the fixed jib, the page
// points of every group, the carrier's page values, the lift values derived
// from them (tip height, highest hook height, load radius, the cap on the
// hook height) and the lattice-jib record of the carrier drawing.
#include "models/telescopic_carrier/model223.h"

#include "geometry/crane_frames.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_carrier/frames223.h"
#include "models/telescopic_pose.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel223(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel223, {.JibAnglesInPose = true}); !built)
        return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jib where the last pose luffed it.
    if (m.KeptSetUp.SetUpRuns == setUpRuns) TurnLuffingJib223(c);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    // The main-boom head's sheaves are always placed: the jib pivots on them
    // and a lift off the main boom is measured at them.
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel223Sections, true);
    m.Points.CraneCentrePagePoint = C;

    const ConfigurationValues& cfg = lift.Configuration;
    const bool headSection = cfg.f != 0.0f;
    const bool fixedJib = cfg.J != 0.0f;
    const float mounting = Dims223(*c.DimensionVector).StrutMountingCode();
    CraneMatrices& mx = m.Matrices;
    // A crane without the head section or the fixed jib keeps that part's
    // frame as it was; nothing draws or measures it.
    if (headSection) MultiplyMatricesInto(JibHeadFrame(mx), mx.JibFrame(), JibHeadMatrix(mx));
    MultiplyMatricesInto(OffsetPivotFrame(mx), mx.BoomTipFrame(), OffsetPivotMatrix(mx));
    const Matrix4& strutParent = mounting == 1.0f   ? mx.BoomTipFrame()
                                 : mounting == 2.0f ? OffsetPivotFrame(mx)
                                                    : mx.JibFrame();
    MultiplyMatricesInto(mx.JibBaseFrame(), strutParent, mx.JibBaseMatrix());
    // The fixed jib hangs from the head section's end when there is one.
    if (fixedJib)
        MultiplyMatricesInto(FixedJibFrame(mx), headSection ? JibHeadFrame(mx) : mx.JibFrame(),
                             FixedJibMatrix(mx));

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    // Each frame is widened once for all the groups it carries: the head's is
    // the head section's with one, the tip's the fixed jib's with one, else
    // both are the jib's.
    const WideFrame jibF(mx.JibFrame());
    const WideFrame headF(headSection ? JibHeadFrame(mx) : mx.JibFrame());
    const WideFrame tipF(fixedJib ? FixedJibFrame(mx) : mx.JibFrame());
    const WideFrame tipEndF(mx.BoomTipFrame());
    const WideFrame boomF(mx.BoomFrame());
    g.JibHeadPoints.Page[0] = tipF.ToPage(g.JibHeadPoints.Model[0], o);
    GroupToPage(g.JibHeadBoxPoints, headSection ? headF : tipF, o);
    if (lift.LuffingJibLength != 0.0f) GroupToPage(sh.HeadSheavePoints, fixedJib ? tipF : headF, o);
    if (headSection) GroupToPage(JibHeadSectionPoints(g), headF, o);
    GroupToPage(g.JibFootPoints, jibF, o);
    GroupToPage(g.StrutForeLinePoints, jibF, o);
    GroupToPage(g.JibStrutPoints, mx.JibBaseFrame(), o);
    GroupToPage(g.StrutFootLinePoints, tipEndF, o);
    GroupToPage(g.AdapterJointPoints, tipEndF, o);
    GroupToPage(g.AdapterFootPoints, boomF, o);
    GroupToPage(g.AdapterFootFramePoints, boomF, o);
    GroupToPage(g.BoomGuyingPoints, boomF, o);
    GroupToPage(g.StrutBackLinePoints, mx.UpperWorksFrame(), o);

    // The hook hangs from the working head's sheave 2 (the main-boom head's
    // with the lift off the main boom, a ball's line by the first foot
    // sheave's offset) and is measured there, so it can never be held above
    // the sheave it hangs from.
    const bool luffingJib = lift.LuffingJibLength != 0.0f;
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, luffingJib, lift.MattingThickness,
                            BoomHeadLine::FirstSheaveValue);
    // The tip height is the jib tip's (the fixed jib's with one); without a
    // luffing jib the main-boom head's.
    if (luffingJib) SetJibTipHeight(m, pose, DS, o);

    if (Status s = PoseCarrierPageValues(c, C); !s) return s;
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
