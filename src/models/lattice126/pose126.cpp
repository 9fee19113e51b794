// Kinematics of crane type 126: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice126/model126.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"

#include <cmath>

namespace veltrano {

namespace {

// M . p, each row summed in double and stored as a float.
Point4 Apply(const Matrix4& m, const Point4& p) {
    auto row = [&](int r) {
        return static_cast<float>(
            static_cast<double>(m(r, 0)) * p.x + static_cast<double>(m(r, 1)) * p.y +
            static_cast<double>(m(r, 2)) * p.z + static_cast<double>(m(r, 3)) * p.w);
    };
    return Point4{row(0), row(1), row(2), row(3)};
}

template <std::size_t N>
void PutOnPage(PageTable<N>& table, std::size_t slot, const Point4& world, const PageOrigin& o) {
    table.X[slot] = o.x + world.x;
    table.Y[slot] = o.y + world.y;
    table.Z[slot] = o.z - world.z;
}

constexpr int kUpperWorksSlotsUsed[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kBoomSlotsUsed[] = {1, 2, 3, 4, 5, 6, 7, 8, 11};
constexpr int kBoomTipSlotsUsed[] = {1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

Status PoseModel126(CraneTypeContext& c) {
    if (Status built = BuildModel126(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // World coordinates of the chain points, one base matrix at a time,
    // innermost first.
    std::array<Point4, kUpperWorksChainSlots> upWorld{};
    std::array<Point4, kBoomChainSlots> boomWorld{};
    std::array<Point4, kBoomTipChainSlots> tipWorld{};
    for (int s : kBoomTipSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        tipWorld[i] =
            Apply(mx.CarrierMatrix(),
                  Apply(mx.SwingMatrix(),
                        Apply(mx.BoomMatrix(), Apply(mx.BoomTipMatrix(), q.BoomTipChain[i]))));
    }
    for (int s : kBoomSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        boomWorld[i] = Apply(mx.CarrierMatrix(),
                             Apply(mx.SwingMatrix(), Apply(mx.BoomMatrix(), q.BoomChain[i])));
    }
    for (int s : kUpperWorksSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        upWorld[i] = Apply(mx.CarrierMatrix(), Apply(mx.SwingMatrix(), q.UpperWorksChain[i]));
    }

    // The pose-dependent elements of the base matrices, then the frames.
    UpdateCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    ComposeMainFrames(mx);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    auto page = [&](const Matrix4& f, const Point4& p) { return TransformToPage(f, p, o); };

    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismAPage[v] = page(upper, q.UpperPrismA[v]);
    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismBPage[v] = page(upper, q.UpperPrismB[v]);
    q.MastFootLeftPage = page(upper, q.MastFootLeft);
    q.MastFootRightPage = page(upper, q.MastFootRight);
    // Variant 331 carries the mast top and one boom-hoist block on the upper
    // works, so they stay put when the boom is raised.
    const Matrix4& mastFrame = k.CraneModelVariant == 331 ? upper : boomF;
    q.MastTopRightPage = page(mastFrame, q.MastTopRight);
    q.MastTopLeftPage = page(mastFrame, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(mastFrame, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(boomF, q.BoomHoistBlockRight);
    q.CounterweightSideFrontLowRightPage = page(upper, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upper, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upper, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upper, q.CounterweightSideFrontHighLeft);
    q.UpperNoseTopRightPage = page(upper, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upper, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upper, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upper, q.UpperNoseBaseRight);
    q.JibTipLeftPage = page(tipF, q.JibTipLeft);
    q.JibTipRightPage = page(tipF, q.JibTipRight);
    q.JibTipLeftBottomPage = q.JibTipLeftPage;
    q.JibTipRightBottomPage = q.JibTipRightPage;
    q.JibTipLeftTopPage = q.JibTipLeftPage;
    q.JibTipRightTopPage = q.JibTipRightPage;
    q.BoomHeadJibPinLeftPage = page(boomF, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(boomF, q.BoomHeadJibPinRight);
    q.JibStrutTopLeftPage = page(tipF, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipF, q.JibStrutTopRight);
    q.JibFootLeftPage = page(tipF, q.JibFootLeft);
    q.JibFootRightPage = page(tipF, q.JibFootRight);
    q.BoomHeadTopLeftPage = page(boomF, q.BoomHeadTopLeft);
    q.BoomHeadTopRightPage = page(boomF, q.BoomHeadTopRight);
    q.BoomHeadBottomLeftPage = page(boomF, q.BoomHeadBottomLeft);
    q.BoomHeadBottomRightPage = page(boomF, q.BoomHeadBottomRight);
    q.BoomFootPinLeftPage = page(upper, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upper, q.BoomFootPinRight);
    q.JibBackstayAnchorLeftPage = page(boomF, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomF, q.JibBackstayAnchorRight);
    q.BoomHoistAnchorLeftPage = page(upper, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upper, q.BoomHoistAnchorRight);
    m.Sheaves.HeadSheavePoints.Page[0] = page(tipF, m.Sheaves.HeadSheavePoints.Model[0]);
    m.Sheaves.HeadSheavePoints.Page[1] = page(tipF, m.Sheaves.HeadSheavePoints.Model[1]);
    m.Sheaves.BoomHeadSheavePoints.Page[0] = page(boomF, m.Sheaves.BoomHeadSheavePoints.Model[0]);
    m.Sheaves.BoomHeadSheavePoints.Page[1] = page(boomF, m.Sheaves.BoomHeadSheavePoints.Model[1]);

    // The slewing centre on the page and the crawler plan boxes about it.
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    Point4& B = q.BasePositionPage;
    B.x = static_cast<float>(pose.CranePositionX / DS) + o.x;
    B.y = static_cast<float>(pose.CranePositionY / DS) + o.y;
    B.z = o.z - static_cast<float>(pose.CranePositionZ / DS);
    B.w = 1.0f;
    auto corner = [&](float x, float z) { return Point4{x, B.y, z, 1.0f}; };
    q.CrawlerBoxOneA = corner(B.x + S(54), B.z + S(56));
    q.CrawlerBoxOneB = corner(B.x - S(55), B.z - S(56));
    q.CrawlerBoxTwoA = corner(B.x - S(60) + S(58), B.z - S(4));
    q.CrawlerBoxTwoB = corner(B.x - S(60), B.z + S(4));
    q.CrawlerBoxThreeA = corner(B.x + S(61) - S(58) - S(59), B.z - S(57));
    q.CrawlerBoxThreeB = corner(B.x - S(60) + S(58) + S(59), B.z + S(57));
    q.CrawlerBoxFourA = corner(B.x + S(61), B.z - S(4));
    q.CrawlerBoxFourB = corner(B.x + S(61) - S(58), B.z + S(4));

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);

    Point4 unused1, unused3;
    SetSegmentEndPoints(unused1, m.Sheaves.HeadLinePoint, unused3, m.HoistHeadSheaves.Radius1,
                        m.HoistHeadSheaves.Radius2, m.Sheaves.HeadSheavePoints.Page[0],
                        m.Sheaves.HeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS,
                        m);
    SetSegmentEndPoints(unused1, m.Sheaves.BoomHeadLinePoint, unused3, m.BoomHeadSheaves.Radius1,
                        m.BoomHeadSheaves.Radius2, m.Sheaves.BoomHeadSheavePoints.Page[0],
                        m.Sheaves.BoomHeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle,
                        DS, m);

    // Lift values. The boom-head sheave carries the hook only when a fixed jib
    // is rigged and the lift is made off the main boom: without a jib the
    // boom-head sheave points are not built for this crane and may hold
    // another crane's values, and the hook then hangs from the tip sheave,
    // which is the boom head.
    const bool offMainBoom = lift.LiftOffMainBoom == 1 && lift.FixedJibLength != 0.0f;
    const Point4& H =
        offMainBoom ? m.Sheaves.BoomHeadSheavePoints.Page[1] : m.Sheaves.HeadSheavePoints.Page[1];
    const Point4& L = offMainBoom ? m.Sheaves.BoomHeadLinePoint : m.Sheaves.HeadLinePoint;
    const bool blockHook = IsBlockHook(lift.HookBlock);

    pose.TipHeight =
        static_cast<float>((m.Sheaves.HeadSheavePoints.Page[1].y - o.y - q.BasePosition.y) * DS);
    double top = (H.y - o.y - q.BasePosition.y) * DS - (blockHook ? 2.0 : 1.0) * k.HookUnit * DS;
    if (lift.BaseKind > 0) top += lift.PedestalHeight;
    top += lift.MattingThickness;
    pose.MaxHookHeight = static_cast<float>(top);

    const Point4& hang = blockHook ? H : L;
    const double dx = std::fabs(static_cast<double>(hang.x) - B.x) * DS;
    const double dz = std::fabs(static_cast<double>(hang.z) - B.z) * DS;
    pose.LoadRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));

    const double cap = pose.MaxHookHeight - 5.0 * k.HookUnit * DS;
    if (static_cast<float>(cap) < lift.HookHeight)
        lift.HookHeight = static_cast<float>(std::trunc(cap));

    // Page tables of the crawler outline and the world chains.
    const Point4& bp = q.BasePosition;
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
    for (int s : kUpperWorksSlotsUsed)
        PutOnPage(q.UpperWorksPage, static_cast<std::size_t>(s),
                  upWorld[static_cast<std::size_t>(s)], o);
    for (int s : kBoomSlotsUsed)
        PutOnPage(q.BoomPage, static_cast<std::size_t>(s), boomWorld[static_cast<std::size_t>(s)],
                  o);
    for (int s : kBoomTipSlotsUsed)
        PutOnPage(q.BoomTipPage, static_cast<std::size_t>(s), tipWorld[static_cast<std::size_t>(s)],
                  o);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
