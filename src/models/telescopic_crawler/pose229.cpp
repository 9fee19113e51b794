// Kinematics of crane type 229: the frames of the pose with the jib strut's,
// the page points of every group, the crawler records and the lift values
// derived from them (tip height, highest hook height, load radius, the cap on
// the hook height).
#include "models/telescopic_crawler/model229.h"

#include "geometry/crane_frames.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/telescopic_crawler/crawler_pose.h"
#include "models/telescopic_pose.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel229(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel229, {.JibAnglesInPose = true}); !built)
        return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jib where the last pose luffed it.
    if (m.KeptSetUp.SetUpRuns == setUpRuns) TurnLuffingJib229(c);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    // The main-boom head's sheaves are always placed: the adapter hangs from
    // them and a lift off the main boom is measured at them.
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel229Sections, true);
    m.Lattice.BasePositionPage = C;

    CraneMatrices& mx = m.Matrices;
    MultiplyMatricesInto(mx.JibStrutFrame(), mx.JibFrame(), mx.JibStrutMatrix());
    TelescopicCranePoints& g = m.Telescopic;
    GroupToPage(g.JibFootPoints, mx.JibFrame(), o);
    GroupToPage(g.JibStrutPoints, mx.JibStrutFrame(), o);
    GroupToPage(g.StrutForeLinePoints, mx.JibFrame(), o);
    GroupToPage(g.StrutFootLinePoints, mx.BoomTipFrame(), o);
    GroupToPage(g.AdapterFootPoints, mx.BoomFrame(), o);
    GroupToPage(g.StrutBackLinePoints, mx.UpperWorksFrame(), o);

    // The hook hangs from the working head's sheave 2 (the main-boom head's
    // with the lift off the main boom) and is measured there, so it can never
    // be held above the sheave it hangs from.
    const double raise = CrawlerBaseRaise(lift);
    const bool luffingJib = lift.LuffingJibLength != 0.0f;
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, luffingJib, raise);
    // The tip height is the luffing jib's tip; without one the main-boom head.
    if (luffingJib) SetJibTipHeight(m, pose, DS, o);

    PoseTelescopicCrawler(m, C);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
