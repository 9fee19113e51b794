// Kinematics of crane type 226: the frames of the pose, the page points of
// every group, the crawler records and the lift values derived from them (tip
// height, highest hook height, load radius, the cap on the hook height).
#include "models/telescopic_crawler/model226.h"

#include "geometry/crane_frames.h"
#include "models/kept_setup.h"
#include "models/telescopic_crawler/crawler_pose.h"
#include "models/telescopic_pose.h"

#include <cmath>

namespace veltrano {

Status PoseModel226(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel226); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const bool withJib = lift.FixedJibLength != 0.0f;
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel226Sections, withJib);
    m.Lattice.BasePositionPage = C;

    const double raise = CrawlerBaseRaise(lift);
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, withJib, raise);

    PoseTelescopicCrawler(m, C);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
