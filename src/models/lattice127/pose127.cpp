// Kinematics of crane type 127: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice127/model127.h"

#include "cranedata/dimension_patches.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"

namespace veltrano {

Status PoseModel127(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel127); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom).
    ComposeMainFrames(mx);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const WideFrame upperWide(upper), tipWide(tipF), boomWide(boomF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    const ModelInputs in = ModelInputsOf(c);

    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismAPage[v] = page(upperWide, q.UpperPrismA[v]);
    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismBPage[v] = page(upperWide, q.UpperPrismB[v]);
    TransformSidePanelPoints(in, m);
    q.MastFootLeftPage = page(upperWide, q.MastFootLeft);
    q.MastFootRightPage = page(upperWide, q.MastFootRight);
    // Variants 331 and 333 carry the X-frame's forward points on the upper
    // works, so they stay put when the boom is raised.
    const std::int16_t variant = k.CraneModelVariant;
    const WideFrame& xFrame = variant == 331 || variant == 333 ? upperWide : boomWide;
    q.MastTopRightPage = page(xFrame, q.MastTopRight);
    q.MastTopLeftPage = page(xFrame, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(xFrame, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(xFrame, q.BoomHoistBlockRight);

    PutRearRigOnPage(upperWide, o, k.CraneModelSubVariant != 225, q);
    q.CounterweightSideFrontLowRightPage = page(upperWide, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upperWide, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upperWide, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upperWide, q.CounterweightSideFrontHighLeft);
    q.UpperNoseTopRightPage = page(upperWide, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upperWide, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upperWide, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upperWide, q.UpperNoseBaseRight);

    q.JibTipLeftPage = page(tipWide, q.JibTipLeft);
    q.JibTipRightPage = page(tipWide, q.JibTipRight);
    q.JibTipLeftBottomPage = q.JibTipLeftPage;
    q.JibTipRightBottomPage = q.JibTipRightPage;
    q.JibTipLeftTopPage = q.JibTipLeftPage;
    q.JibTipRightTopPage = q.JibTipRightPage;
    q.BoomHeadJibPinLeftPage = page(boomWide, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(boomWide, q.BoomHeadJibPinRight);
    q.JibStrutFootPinLeftPage = page(boomWide, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomWide, q.JibStrutFootPinRight);
    q.JibStrutTopLeftPage = page(tipWide, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipWide, q.JibStrutTopRight);
    q.JibFootLeftPage = page(tipWide, q.JibFootLeft);
    q.JibFootRightPage = page(tipWide, q.JibFootRight);
    q.BoomHeadTopLeftPage = page(boomWide, q.BoomHeadTopLeft);
    q.BoomHeadTopRightPage = page(boomWide, q.BoomHeadTopRight);
    q.BoomHeadBottomLeftPage = page(boomWide, q.BoomHeadBottomLeft);
    q.BoomHeadBottomRightPage = page(boomWide, q.BoomHeadBottomRight);
    q.BoomFootPinLeftPage = page(upperWide, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upperWide, q.BoomFootPinRight);
    q.JibBackstayAnchorLeftPage = page(boomWide, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomWide, q.JibBackstayAnchorRight);
    // The older layout has no strut box and no link: their page points are
    // cleared rather than left to another crane.
    if (HasExtendedDimensions(kCraneType127, *c.DimensionVector)) {
        TransformAllToPage(tipWide, q.JibStrutBox, q.JibStrutBoxPage, o);
        TransformAllToPage(upperWide, q.CounterweightLink, q.CounterweightLinkPage, o);
    } else {
        q.JibStrutBoxPage.fill(Point4{});
        q.CounterweightLinkPage.fill(Point4{});
    }
    q.BoomHoistAnchorLeftPage = page(upperWide, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upperWide, q.BoomHoistAnchorRight);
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
    PutChainsOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
