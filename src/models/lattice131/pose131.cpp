// Kinematics of crane type 131: the frames of the pose (the luffing jib at its
// foot pin, the fixed jib at the luffing jib's tip), the page points and page
// tables the drawers and clearance tests read, and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice131/model131.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_slew_deck.h"

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel131(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel131, {.JibAnglesInPose = true}); !built)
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

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom), and the type's own chain slots on them.
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    PutOwnChainSlotsOnPage(
        mx, o, {kFixedJib131TipAxis},
        {kLuffing131TipAxis, kLuffing131FixedJibStrutCentre, kLuffing131BackstayAnchorCentre},
        {kBoom131TipAxis, kBoom131JibFootCentre, kBoom131HeadFrameTopCentre},
        {kUpper131BoomFootCentre, kUpper131RearFrameTopCentre}, q);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& fixedF = mx.LuffingHeadJibFrame();
    const WideFrame boomWide(boomF), tipWide(tipF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // Upper works: prism, mast, counterweight corners, the block on the box's
    // front, boom foot pins and rope anchors; the rear frame and the deck.
    PutMastAndUpperWorksOnPage(mx, k.CraneModelVariant, o, q);
    PutSlewDeckOnPage(upper, o, q);

    // Fixed jib: tip pins (the luffing jib's tip without a fixed jib), the top
    // of its strut, and its foot pins, which are the luffing jib's tip pins.
    PutJibOnLuffingTipOnPage(fixedF, o, q);

    // Luffing jib: its tip pins and tip end, the fixed jib's backstay ends on
    // it and the frame at its foot; its foot pin and lattice foot on the boom.
    PutLuffingJibOnPage(tipF, boomF, o, q);
    TransformAllToPage(tipWide, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    TransformAllToPage(tipWide, q.LuffingJibFootBox, q.LuffingJibFootBoxPage, o);
    TransformAllToPage(boomWide, q.LuffingJibFoot, q.LuffingJibFootPage, o);

    // Boom head and the frame on it.
    PutBoomHeadOnPage(boomF, o, q);
    q.JibStrutFootPinLeftPage = page(boomWide, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomWide, q.JibStrutFootPinRight);
    TransformAllToPage(boomWide, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameBox, q.BoomHeadFrameBoxPage, o);

    // Sheaves: the tip's on the fixed jib's frame (the luffing jib's tip
    // without a fixed jib), the boom head's on the boom. Without either jib
    // the load hangs from the boom head's own sheaves.
    HoistSheavePoints& sh = m.Sheaves;
    PutHeadSheavesOnPage(fixedF, boomF, o, sh);
    if (!HasLuffingRigJib(lift)) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    // Base: the slewing centre, crawler boxes and lower-works plates on the
    // page, none turned by the heading.
    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);
    PlaceLowerWorksPlates(m.ScaledDimensions, q);
    const ModelInputs in = ModelInputsOf(c);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);

    // Hook range and radius at the sheave the load hangs from; the tip height
    // at the fixed jib's tip, which is the luffing jib's tip without one.
    DeriveLuffingRigLiftValues(c, q, k.HookUnit);

    PlaceCrawlerOutline(o, k, q);
    PutChainsOnPage(mx, o, q);
    PutLuffingHeadJibOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
