// Kinematics of crane type 126: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice126/model126.h"
#include "models/lattice_chains.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "scene/hoist_rules.h"

#include <cmath>

namespace veltrano {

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

    // World coordinates of the chain points, from the set-up's matrices.
    LatticeChainWorld world;
    CarryChainsToWorld(mx, q, world);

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
    PutHeadSheavesOnPage(tipF, boomF, o, m.Sheaves);

    // The slewing centre on the page and the crawler plan boxes about it.
    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);

    SetHeadLinePoints(pose, DS, m);

    DeriveLatticeLiftValues(c, q, k.HookUnit);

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
    PutChainsOnPage(world, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
