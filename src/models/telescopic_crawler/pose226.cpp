// Kinematics of crane type 226: the frames of the pose, the page points of
// every group, the crawler records and the lift values derived from them (tip
// height, highest hook height, load radius, the cap on the hook height).
#include "models/telescopic_crawler/model226.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"

#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N> void ToPage(PointGroup<N>& g, const Matrix4& frame, const PageOrigin& o) {
    for (std::size_t i = 0; i < N; ++i)
        g.Page[i] = TransformToPage(frame, g.Model[i], o);
}

} // namespace

Status PoseModel226(CraneTypeContext& c) {
    if (Status built = BuildModel226(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;

    UpdateCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.JibFrame(), mx.BoomTipFrame(), mx.JibMatrix());
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& jibF = mx.JibFrame();

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    const bool withJib = lift.FixedJibLength != 0.0f;
    ToPage(g.JibHeadPoints, jibF, o);
    ToPage(g.JibFootPoints, tipF, o);
    ToPage(g.JibMidPoints, tipF, o);
    ToPage(sh.HeadSheavePoints, jibF, o);
    // Without a jib this crane places no boom-head sheaves of its own.
    if (withJib) ToPage(sh.BoomHeadSheavePoints, tipF, o);
    ToPage(g.CounterweightPoints, upper, o);
    ToPage(g.BoomTipPoints, boomF, o);
    for (int s = 0; s <= kModel226Sections; ++s)
        ToPage(g.SectionBoxes[static_cast<std::size_t>(s)], boomF, o);
    g.LuffCylinderPoints.Page[0] = TransformToPage(boomF, g.LuffCylinderPoints.Model[0], o);
    g.LuffCylinderPoints.Page[1] = TransformToPage(upper, g.LuffCylinderPoints.Model[1], o);
    ToPage(g.BoomFootPoints, upper, o);
    ToPage(g.CabPoints, upper, o);
    ToPage(g.UpperWorksPoints, upper, o);
    ToPage(g.CounterweightBlockPoints, upper, o);
    ToPage(g.SideBoxPoints, upper, o);
    ToPage(g.CraneOriginPoints, mx.CarrierMatrix(), o);

    // The crane position on the page, and the crawler frame about it (not
    // turned by the carrier heading: the crawler drawer turns it).
    const Point4& bp = m.Lattice.BasePosition;
    Point4& C = g.CranePositionPoints.Page[0];
    C = Point4{o.x + bp.x, o.y + bp.y, o.z - bp.z, 1.0f};
    m.Lattice.BasePositionPage = C;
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

    Point4 unused1, unused3;
    SetSegmentEndPoints(unused1, sh.HeadLinePoint, unused3, m.HoistHeadSheaves.Radius1,
                        m.HoistHeadSheaves.Radius2, sh.HeadSheavePoints.Page[0],
                        sh.HeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS, m);
    if (withJib)
        SetSegmentEndPoints(unused1, sh.BoomHeadLinePoint, unused3, m.BoomHeadSheaves.Radius1,
                            m.BoomHeadSheaves.Radius2, sh.BoomHeadSheavePoints.Page[0],
                            sh.BoomHeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS,
                            m);

    // Lift values. The main-boom head carries the hook only when a jib is
    // fitted and the lift is made off the main boom, as the hoist-point choice
    // has it; without a jib the flag has no effect.
    const bool offMainBoom = lift.LiftOffMainBoom == 1 && withJib;
    const Point4& H = offMainBoom ? sh.BoomHeadSheavePoints.Page[1] : sh.HeadSheavePoints.Page[1];
    const Point4& L = offMainBoom ? sh.BoomHeadLinePoint : sh.HeadLinePoint;
    const bool blockHook = IsBlockHook(lift.HookBlock);
    const double allowance = static_cast<double>(m.HookAllowance) * DS;

    pose.TipHeight = static_cast<float>((sh.HeadSheavePoints.Page[1].y - o.y - bp.y) * DS);
    double top = (static_cast<double>(H.y) - o.y - bp.y) * DS - (blockHook ? 2.0 : 1.0) * allowance;
    if (lift.BaseKind > 0) top += lift.PedestalHeight;
    top += lift.MattingThickness;
    pose.MaxHookHeight = static_cast<float>(top);

    const Point4& hang = blockHook ? H : L;
    const double dx = std::fabs(static_cast<double>(hang.x) - C.x) * DS;
    const double dz = std::fabs(static_cast<double>(hang.z) - C.z) * DS;
    pose.LoadRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));

    const double cap = pose.MaxHookHeight - 5.0 * allowance;
    if (static_cast<float>(cap) < lift.HookHeight)
        lift.HookHeight = static_cast<float>(std::trunc(cap));

    // The track outline the crawler drawer builds the two tracks from.
    const LatticeModelScalars& k = m.LatticeScalars;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X[0] = o.x + bp.x;
    cr.X[1] = cr.X[0] + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    cr.X[2] = cr.X[1] + k.CrawlerLength;
    cr.X[3] = cr.X[1];
    cr.X[4] = cr.X[2];
    cr.Y[0] = o.y + bp.y;
    cr.Y[1] = cr.Y[0] + k.CrawlerHeight;
    cr.Y[2] = cr.Y[1];
    cr.Y[3] = cr.Y[2] + k.CrawlerHeight;
    cr.Y[4] = cr.Y[3];
    cr.Z[0] = o.z - bp.z;
    cr.Z[1] = cr.Z[0] - k.CrawlerInnerOffset;
    cr.Z[2] = cr.Z[1] - k.CrawlerTrackWidth;
    cr.Z[3] = cr.Z[0] + k.CrawlerInnerOffset;
    cr.Z[4] = cr.Z[3] + k.CrawlerTrackWidth;
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
