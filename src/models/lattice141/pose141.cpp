// Kinematics of crane type 141: the chain points carried to the site, the
// frames of the pose (the luffing jib at its foot pin, the fixed jib at the
// luffing jib's tip), the page points and page tables the drawers and
// clearance tests read, the carrier's page marks and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice141/model141.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_train.h"
#include "models/lattice_world_points.h"

#include <cmath>

namespace veltrano {

VELTRANO_WIDE_LANES Status PoseModel141(CraneTypeContext& c) {
    const std::uint64_t setUpRuns = c.Model ? c.Model->KeptSetUp.SetUpRuns : 0;
    if (Status built = SetUpUnlessKept(c, &BuildModel141, {.JibAnglesInPose = true}); !built)
        return built;
    CraneModelState& m = *c.Model;
    // A set-up kept leaves the jibs where the last pose turned them.
    if (m.KeptSetUp.SetUpRuns == setUpRuns) TurnJibs141(c);
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;
    // The lift values the pose before this one rated: a pose that fails keeps
    // them, so nothing is rated at half a pose.
    const float before[] = {pose.TipHeight, pose.LoadRadius, pose.MaxHookHeight, lift.HookHeight};

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom).
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& fixedF = mx.LuffingHeadJibFrame();
    const WideFrame upperWide(upper);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // Boom, jibs, the pins on the boom head, the A-frame and the ties.
    PutLuffingTrainOnPage(mx, fixedF, k.CraneModelVariant, o, q);

    // Upper works: prism, raised front of the upper frame, tail box sides,
    // rear ties.
    TransformAllToPage(upperWide, q.UpperPrismA, q.UpperPrismAPage, o);
    TransformAllToPage(upperWide, q.UpperPrismB, q.UpperPrismBPage, o);
    q.UpperNoseTopRightPage = page(upperWide, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upperWide, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upperWide, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upperWide, q.UpperNoseBaseRight);
    q.CounterweightSideFrontLowRightPage = page(upperWide, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upperWide, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upperWide, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upperWide, q.CounterweightSideFrontHighLeft);
    q.BoomHoistAnchorLeftPage = page(upperWide, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upperWide, q.BoomHoistAnchorRight);

    // The mast, its back frame and the superlift counterweight.
    PutRearRigOnPage(upperWide, o, true, q);

    // Records of other lattice types this crane has no part for: what
    // another crane left in them is not this crane's.
    q.JibStrutBoxPage.fill(Point4{});
    q.CounterweightLinkPage.fill(Point4{});
    q.BoomHeadFrameBoxPage.fill(Point4{});
    q.LuffingJibFootBoxPage.fill(Point4{});
    q.RearSideBoxes.fill(Point4{});
    q.RearSideBoxesPage.fill(Point4{});
    q.BoomHeadJibPinLeftPage = q.BoomHeadJibPinRightPage = Point4{};
    q.JibStrutFootPinLeftPage = q.JibStrutFootPinRightPage = Point4{};
    for (Point4* p :
         {&q.CrawlerBoxOneA, &q.CrawlerBoxOneB, &q.CrawlerBoxTwoA, &q.CrawlerBoxTwoB,
          &q.CrawlerBoxThreeA, &q.CrawlerBoxThreeB, &q.CrawlerBoxFourA, &q.CrawlerBoxFourB})
        *p = Point4{};
    q.CrawlerPage = PageTable<5>{};
    q.CrawlerTrackCorners = {};

    // Sheaves: the jib head's in the fixed jib's frame, the boom head's on
    // the boom. With the main boom alone the load hangs from the boom head's
    // own sheaves, wherever the jib head's entries would put them.
    HoistSheavePoints& sh = m.Sheaves;
    PutHeadSheavesOnPage(fixedF, boomF, o, sh);
    const bool anyJib = HasLuffingRigJib(lift);
    if (!anyJib) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    // The slewing centre on the page.
    Point4& B = q.BasePositionPage;
    B = Point4{q.BasePosition.x + o.x, q.BasePosition.y + o.y, o.z - q.BasePosition.z, 1.0f};
    m.Points.CraneCentrePagePoint = B;

    // Where the line leaves each head's sheave, and the lift values: hook
    // range and radius at the sheave the load hangs from; the tip height at
    // the fixed jib's tip, the luffing jib's tip without one, the luffing
    // jib's foot pin without either jib.
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);
    DeriveLuffingRigLiftValues(c, q, k.HookUnit);

    const ModelInputs in = ModelInputsOf(c);
    Status marks = SetCarrierPageMarks(in, B, m);
    const bool finite = AllFinite(fixedF) && AllFinite(boomF) && std::isfinite(pose.TipHeight) &&
                        std::isfinite(pose.LoadRadius) && std::isfinite(pose.MaxHookHeight) &&
                        std::isfinite(lift.HookHeight);
    if (!marks || !finite) {
        pose.TipHeight = before[0];
        pose.LoadRadius = before[1];
        pose.MaxHookHeight = before[2];
        lift.HookHeight = before[3];
        m.GeometryValid = false;
        if (!marks) return marks;
        return AppError{errnum::Overflow,
                        "The lattice truck crane with luffing jib and superlift (type 141) cannot "
                        "be posed: its dimensions and lengths give numbers too large to work "
                        "with. Check the crane file."};
    }
    PutChainsOnPage(mx, o, q);
    PutLuffingHeadJibOnPage(mx, o, q);
    PutOwnChainSlotsOnPage(mx, o, {}, {}, {}, {kUpper141MastHeadCentre}, q);

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
