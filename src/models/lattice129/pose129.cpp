// Kinematics of crane type 129: the frames of the pose (the luffing jib at
// its foot pin, the luffing-head pivot, the top jib), the page points and page
// tables the drawers and clearance tests read, and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice129/model129.h"

#include "cranedata/dimension_patches.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/lattice129/dims129.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel129(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel129, {.JibAnglesInPose = true}); !built)
        return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jibs where the last pose turned them.
    if (m.KeptSetUp.SetUpRuns == setUpRuns)
        TurnLuffingCrawlerJibs(*c.DimensionVector, m.ScaledDimensions, *c.Lift, c.DrawingScale, m);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const std::vector<float>& dv = *c.DimensionVector;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;
    const Dims129 feet{dv};
    const bool strutsLean = feet.StrutLean() != 0.0f;
    const bool strutOnPivot = feet.LuffingStrutOnBoomPivot() != 0.0f;
    const bool extended = HasExtendedDimensions(kCraneType129, dv);

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom). The luffing-head frame is this pose's in
    // every pose, so a leaning strut never stands on a frame another crane
    // left.
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    MultiplyMatricesInto(mx.LuffingHeadFrame(), mx.BoomFrame(), mx.LuffingHeadMatrix());
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& topF = mx.LuffingHeadJibFrame();
    const Matrix4& pivotF = mx.LuffingHeadFrame();
    const WideFrame upperWide(upper), boomWide(boomF), tipWide(tipF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // Cab and the boom-hoist frame. Variant 331 carries the frame's head and
    // one inner point on the upper works.
    TransformAllToPage(upperWide, q.UpperPrismA, q.UpperPrismAPage, o);
    TransformAllToPage(upperWide, q.UpperPrismB, q.UpperPrismBPage, o);
    q.MastFootLeftPage = page(upperWide, q.MastFootLeft);
    q.MastFootRightPage = page(upperWide, q.MastFootRight);
    const WideFrame& frameHead = k.CraneModelVariant == 331 ? upperWide : boomWide;
    q.MastTopRightPage = page(frameHead, q.MastTopRight);
    q.MastTopLeftPage = page(frameHead, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(frameHead, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(boomWide, q.BoomHoistBlockRight);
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

    // Top jib: tip pins, foot pins, the top of its strut.
    PutJibOnLuffingTipOnPage(topF, o, q);

    // Luffing jib: its head, the top jib's backstay anchors on it, its foot
    // pins on the boom head.
    PutLuffingJibOnPage(tipF, boomF, o, q);

    // The struts: the luffing strut turns with the luffing jib about its foot
    // pin, or about the boom's centre line at the boom head (entry 103); the
    // boom strut stays with the boom unless it leans (entry 101).
    const Matrix4& luffingStrutF = strutOnPivot ? pivotF : tipF;
    TransformAllToPage(luffingStrutF, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    TransformAllToPage(luffingStrutF, q.LuffingJibFoot, q.LuffingJibFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameFoot, q.BoomHeadFrameFootPage, o);
    TransformAllToPage(strutsLean ? pivotF : boomF, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);
    if (extended) {
        TransformAllToPage(boomWide, q.BoomHeadFrameBox, q.BoomHeadFrameBoxPage, o);
        TransformAllToPage(tipWide, q.LuffingJibFootBox, q.LuffingJibFootBoxPage, o);
    }

    // Boom head.
    PutBoomHeadOnPage(boomF, o, q);

    // Sheaves: the tip's on the top jib's frame (at the luffing jib's head
    // without a top jib), the boom head's on the boom. Without either jib the
    // load hangs from the boom head's own sheaves.
    HoistSheavePoints& sh = m.Sheaves;
    PutHeadSheavesOnPage(topF, boomF, o, sh);
    if (!HasLuffingRigJib(lift)) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);
    const ModelInputs in = ModelInputsOf(c);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);
    SetHeadLinePoints(pose, DS, m);

    // Hook range and radius at the sheave the load hangs from; the tip height
    // at the top jib's tip, which is the luffing jib's head without a top jib.
    DeriveLuffingRigLiftValues(c, q, k.HookUnit);

    // Crawler outline: track-end centres along the crane, base, mid and top
    // heights, centre line and the two tracks' edges.
    const Point4& bp = q.BasePosition;
    const float X0 = o.x + bp.x, Y0 = o.y + bp.y, Z0 = o.z - bp.z;
    const float r = k.CrawlerHeight, gauge = k.CrawlerInnerOffset, track = k.CrawlerTrackWidth;
    const float X2 = X0 + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    const float X3 = X2 + k.CrawlerLength;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X = {X0, X2, X3, X2, X3};
    cr.Y = {Y0, Y0 + r, Y0 + r, Y0 + 2.0f * r, Y0 + 2.0f * r};
    cr.Z = {Z0, Z0 - gauge, Z0 - gauge - track, Z0 + gauge, Z0 + gauge + track};
    PutChainsOnPage(mx, o, q);
    PutLuffingHeadJibOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
