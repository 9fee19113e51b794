// Kinematics of crane type 127: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice127/model127.h"

#include "cranedata/dimension_patches.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "models/lattice_chains.h"

namespace veltrano {

Status PoseModel127(CraneTypeContext& c) {
    if (Status built = BuildModel127(c); !built) return built;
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

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;

    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismAPage[v] = page(upper, q.UpperPrismA[v]);
    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismBPage[v] = page(upper, q.UpperPrismB[v]);
    TransformSidePanelPoints(in, m);
    q.MastFootLeftPage = page(upper, q.MastFootLeft);
    q.MastFootRightPage = page(upper, q.MastFootRight);
    // Variants 331 and 333 carry the X-frame's forward points on the upper
    // works, so they stay put when the boom is raised.
    const std::int16_t variant = k.CraneModelVariant;
    const Matrix4& xFrame = variant == 331 || variant == 333 ? upper : boomF;
    q.MastTopRightPage = page(xFrame, q.MastTopRight);
    q.MastTopLeftPage = page(xFrame, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(xFrame, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(xFrame, q.BoomHoistBlockRight);

    TransformAllToPage(upper, q.RearFrame, q.RearFramePage, o);
    TransformAllToPage(upper, q.RearFramePins, q.RearFramePinPage, o);
    TransformAllToPage(upper, q.CounterweightBox, q.CounterweightBoxPage, o);
    TransformAllToPage(upper, q.Backstay, q.BackstayPage, o);
    TransformAllToPage(upper, q.CounterweightHangers, q.CounterweightHangersPage, o);
    TransformAllToPage(upper, q.CounterweightCarrier, q.CounterweightCarrierPage, o);
    if (k.CraneModelSubVariant == 225)
        q.CounterweightTopBoxPage.fill(Point4{});
    else
        TransformAllToPage(upper, q.CounterweightTopBox, q.CounterweightTopBoxPage, o);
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
    q.JibStrutFootPinLeftPage = page(boomF, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomF, q.JibStrutFootPinRight);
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
    // The older layout has no strut box and no link: their page points are
    // cleared rather than left to another crane.
    if (HasExtendedDimensions(kCraneType127, *c.DimensionVector)) {
        TransformAllToPage(tipF, q.JibStrutBox, q.JibStrutBoxPage, o);
        TransformAllToPage(upper, q.CounterweightLink, q.CounterweightLinkPage, o);
    } else {
        q.JibStrutBoxPage.fill(Point4{});
        q.CounterweightLinkPage.fill(Point4{});
    }
    q.BoomHoistAnchorLeftPage = page(upper, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upper, q.BoomHoistAnchorRight);
    PutHeadSheavesOnPage(tipF, boomF, o, m.Sheaves);

    // The slewing centre on the page and the crawler plan boxes about it.
    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);

    // Where a single line leaves each head's second sheave, out along the
    // boom's plan heading: the tip's by that sheave's radius, the main-boom
    // head's by the first sheave's value.
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);

    DeriveLatticeLiftValues(c, q, k.HookUnit);

    // Crawler outline: each track from end to end over its end rollers, from
    // its inner to its outer edge; in elevation mid-height and top.
    PlaceCrawlerOutline(o, k, q);
    PutChainsOnPage(world, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
