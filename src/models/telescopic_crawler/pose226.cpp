// Kinematics of crane type 226: the frames of the pose, the page points of
// every group, the crawler records and the lift values derived from them (tip
// height, highest hook height, load radius, the cap on the hook height).
#include "models/telescopic_crawler/model226.h"

#include "geometry/crane_frames.h"
#include "models/telescopic_pose.h"

#include <cmath>

namespace veltrano {

Status PoseModel226(CraneTypeContext& c) {
    if (Status built = BuildModel226(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const bool withJib = lift.FixedJibLength != 0.0f;
    const Point4 C = PoseTelescopicGroups(m, pose, DS, o, kModel226Sections, withJib);
    m.Lattice.BasePositionPage = C;

    // The crawler frame about the crane position (not turned by the carrier
    // heading: the crawler drawer turns it).
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    LatticeCranePoints& q = m.Lattice;
    auto corner = [&](float x, float z) { return Point4{x, C.y, z, 1.0f}; };
    q.CrawlerBoxOneA = corner(C.x + S(54), C.z + S(56));
    q.CrawlerBoxOneB = corner(C.x - S(55), C.z - S(56));
    q.CrawlerBoxTwoA = corner(C.x - S(60) + S(58), C.z - S(4));
    q.CrawlerBoxTwoB = corner(C.x - S(60), C.z + S(4));
    q.CrawlerBoxThreeA = corner(C.x + S(61) - S(58) - S(59), C.z - S(57));
    q.CrawlerBoxThreeB = corner(C.x - S(60) + S(58) + S(59), C.z + S(57));
    q.CrawlerBoxFourA = corner(C.x + S(61), C.z - S(4));
    q.CrawlerBoxFourB = corner(C.x + S(61) - S(58), C.z + S(4));

    const double raise =
        static_cast<double>(lift.BaseKind > 0 ? lift.PedestalHeight : 0.0f) + lift.MattingThickness;
    SetTelescopicLiftValues(m, pose, lift, DS, o, C, withJib, raise);

    // The track outline the crawler drawer builds the two tracks from.
    const LatticeModelScalars& k = m.LatticeScalars;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X[0] = C.x;
    cr.X[1] = cr.X[0] + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    cr.X[2] = cr.X[1] + k.CrawlerLength;
    cr.X[3] = cr.X[1];
    cr.X[4] = cr.X[2];
    cr.Y[0] = C.y;
    cr.Y[1] = cr.Y[0] + k.CrawlerHeight;
    cr.Y[2] = cr.Y[1];
    cr.Y[3] = cr.Y[2] + k.CrawlerHeight;
    cr.Y[4] = cr.Y[3];
    cr.Z[0] = C.z;
    cr.Z[1] = cr.Z[0] - k.CrawlerInnerOffset;
    cr.Z[2] = cr.Z[1] - k.CrawlerTrackWidth;
    cr.Z[3] = cr.Z[0] + k.CrawlerInnerOffset;
    cr.Z[4] = cr.Z[3] + k.CrawlerTrackWidth;
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
