// Kinematics of crane type 130: the frames of the pose (the luffing jib at its
// foot pin, the fixed jib at the luffing jib's tip), the page points and page
// tables the drawers and clearance tests read, and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice130/model130.h"

#include "cranedata/dimension_patches.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel130(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel130, {.JibAnglesInPose = true}); !built)
        return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jibs where the last pose turned them.
    if (m.KeptSetUp.SetUpRuns == setUpRuns)
        TurnLuffingCrawlerJibs(*c.DimensionVector, m.ScaledDimensions, *c.Lift, c.DrawingScale, m);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;
    const bool extended = HasExtendedDimensions(kCraneType130, *c.DimensionVector);

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom), and the type's own chain slots on them.
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    MultiplyMatricesInto(mx.LuffingHeadFrame(), mx.BoomFrame(), mx.LuffingHeadMatrix());
    PutOwnChainSlotsOnPage(mx, o, {kFixedJib130TipAxis},
                           {kLuffing130TipAxis, kLuffing130FixedJibMastCentre,
                            kLuffing130BackstayAnchorCentre, kLuffing130Station,
                            kLuffing130FootTopCentre},
                           {kBoom130TipAxis, kBoom130JibFootCentre, kBoom130HeadFrameTopCentre},
                           {kUpper130BoomFootCentre, kUpper130MastHeadCentre}, q);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& fixedF = mx.LuffingHeadJibFrame();
    const WideFrame upperWide(upper), tipWide(tipF), boomWide(boomF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    const ModelInputs in = ModelInputsOf(c);

    // Upper works: cab, side panels, the boom suspension (on the upper works
    // for variants 331 and 333, so it stays put when the boom is raised).
    TransformAllToPage(upperWide, q.UpperPrismA, q.UpperPrismAPage, o);
    TransformAllToPage(upperWide, q.UpperPrismB, q.UpperPrismBPage, o);
    TransformSidePanelPoints(in, m);
    q.MastFootLeftPage = page(upperWide, q.MastFootLeft);
    q.MastFootRightPage = page(upperWide, q.MastFootRight);
    const std::int16_t variant = k.CraneModelVariant;
    const WideFrame& suspension = variant == 331 || variant == 333 ? upperWide : boomWide;
    q.MastTopRightPage = page(suspension, q.MastTopRight);
    q.MastTopLeftPage = page(suspension, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(suspension, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(suspension, q.BoomHoistBlockRight);
    q.CounterweightSideFrontLowRightPage = page(upperWide, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upperWide, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upperWide, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upperWide, q.CounterweightSideFrontHighLeft);
    q.UpperNoseTopRightPage = page(upperWide, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upperWide, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upperWide, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upperWide, q.UpperNoseBaseRight);
    q.BoomFootPinLeftPage = page(upperWide, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upperWide, q.BoomFootPinRight);
    q.BoomHoistAnchorLeftPage = page(upperWide, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upperWide, q.BoomHoistAnchorRight);

    // The auxiliary mast, its struts and the auxiliary counterweight.
    PutRearRigOnPage(upperWide, o, k.CraneModelSubVariant != 225, q);

    // Fixed jib: tip pins (the luffing jib's tip without a fixed jib), foot
    // pins, the top of its strut.
    PutJibOnLuffingTipOnPage(fixedF, o, q);

    // Luffing jib: its tip and head, the fixed jib's backstay anchors on it,
    // the points over its foot and its foot pins; its lattice foot on the boom.
    PutLuffingJibOnPage(tipF, boomF, o, q);
    TransformAllToPage(tipWide, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    TransformAllToPage(tipWide, q.LuffingJibFoot, q.LuffingJibFootPage, o);

    // The frame on the boom head; the extended layout's boxes and rear beam,
    // cleared in the older layout rather than left to another crane.
    TransformAllToPage(boomWide, q.BoomHeadFrameFoot, q.BoomHeadFrameFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);
    if (extended) {
        TransformAllToPage(boomWide, q.BoomHeadFrameBox, q.BoomHeadFrameBoxPage, o);
        TransformAllToPage(tipWide, q.LuffingJibFootBox, q.LuffingJibFootBoxPage, o);
        TransformAllToPage(upperWide, q.CounterweightLink, q.CounterweightLinkPage, o);
    } else {
        q.BoomHeadFrameBoxPage.fill(Point4{});
        q.LuffingJibFootBoxPage.fill(Point4{});
        q.CounterweightLinkPage.fill(Point4{});
    }

    // Boom head.
    PutBoomHeadOnPage(boomF, o, q);

    // Sheaves: the tip's on the fixed jib's frame (the luffing jib's tip
    // without a fixed jib), the boom head's on the boom. Without either jib
    // the load hangs from the boom head's own sheaves.
    HoistSheavePoints& sh = m.Sheaves;
    PutHeadSheavesOnPage(fixedF, boomF, o, sh);
    if (!HasLuffingRigJib(lift)) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);

    // Hook range and radius at the sheave the load hangs from; the tip height
    // at the fixed jib's tip, which is the luffing jib's tip without one.
    DeriveLuffingRigLiftValues(c, q, k.HookUnit);

    // Crawler outline: each track from end to end over its end rollers, from
    // its inner to its outer edge; in elevation bottom, mid-height and top.
    PlaceCrawlerOutline(o, k, q);
    PutChainsOnPage(mx, o, q);
    PutLuffingHeadJibOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
