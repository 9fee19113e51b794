// Kinematics of crane type 136: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, the carrier's page marks
// and the lift values derived from them (tip height, load radius, top of the
// hook's range).
#include "models/lattice136_139/model136.h"
#include "models/lattice_chains.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"

namespace veltrano {

Status PoseModel136(CraneTypeContext& c) {
    if (Status built = BuildModel136(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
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
    // Variant 331 carries the bridle ends and one inner bridle end on the
    // upper works, so they stay put when the boom is raised.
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

    // The slewing centre on the page.
    Point4& B = q.BasePositionPage;
    B = Point4{q.BasePosition.x + o.x, q.BasePosition.y + o.y, o.z - q.BasePosition.z, 1.0f};
    m.Points.CraneCentrePagePoint = B;
    // No crawlers: the crawler boxes and outline a crawler posed before left
    // in these records are not this crane's.
    for (Point4* p :
         {&q.CrawlerBoxOneA, &q.CrawlerBoxOneB, &q.CrawlerBoxTwoA, &q.CrawlerBoxTwoB,
          &q.CrawlerBoxThreeA, &q.CrawlerBoxThreeB, &q.CrawlerBoxFourA, &q.CrawlerBoxFourB})
        *p = Point4{};
    q.CrawlerPage = PageTable<5>{};
    q.CrawlerTrackCorners = {};

    SetHeadLinePoints(pose, DS, m);
    DeriveLatticeLiftValues(c, q, k.HookUnit);

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    if (Status s = SetCarrierPageMarks(in, B, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    PutChainsOnPage(world, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
