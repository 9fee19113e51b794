// Kinematics of crane type 140: the frames of the pose, the page points and page tables the drawers
// and clearance tests read, the carrier's page marks and the lift values derived from them (tip
// height, load radius, top of the hook's range).
#include "models/lattice140/model140.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"

namespace veltrano {

namespace {

// The chain slots this type fills: the upper works' 0 to 5 and 7 to 14, the
// boom's 0 to 11 and the jib's 0 to 9.
constexpr int kUpperSlots[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kBoomSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kTipSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void PutChains(const CraneMatrices& mx, const PageOrigin& o, LatticeCranePoints& q) {
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame boom(mx.BoomFrame());
    const WideFrame tip(mx.BoomTipFrame());
    for (int s : kUpperSlots) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.UpperWorksPage, i, upper, q.UpperWorksChain[i], o);
    }
    for (int s : kBoomSlots) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.BoomPage, i, boom, q.BoomChain[i], o);
    }
    for (int s : kTipSlots) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.BoomTipPage, i, tip, q.BoomTipChain[i], o);
    }
}

} // namespace

Status PoseModel140(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel140); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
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

    TransformAllToPage(upperWide, q.UpperPrismA, q.UpperPrismAPage, o);
    TransformAllToPage(upperWide, q.UpperPrismB, q.UpperPrismBPage, o);
    q.MastFootLeftPage = page(upperWide, q.MastFootLeft);
    q.MastFootRightPage = page(upperWide, q.MastFootRight);
    // Variants 331 and 333 keep the boom and inner link points on the upper
    // works, so they stay put when the boom is raised.
    const std::int16_t variant = k.CraneModelVariant;
    const WideFrame& links = variant == 331 || variant == 333 ? upperWide : boomWide;
    q.MastTopRightPage = page(links, q.MastTopRight);
    q.MastTopLeftPage = page(links, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(links, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(links, q.BoomHoistBlockRight);

    PutRearRigOnPage(upperWide, o, true, q);
    q.CounterweightSideFrontLowRightPage = page(upperWide, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upperWide, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upperWide, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upperWide, q.CounterweightSideFrontHighLeft);
    TransformAllToPage(upperWide, q.RearSideBoxes, q.RearSideBoxesPage, o);
    q.UpperNoseTopRightPage = page(upperWide, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upperWide, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upperWide, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upperWide, q.UpperNoseBaseRight);

    q.JibTipLeftPage = page(tipWide, q.JibTipLeft);
    q.JibTipRightPage = page(tipWide, q.JibTipRight);
    q.JibTipLeftBottomPage = q.JibTipLeftTopPage = q.JibTipLeftPage;
    q.JibTipRightBottomPage = q.JibTipRightTopPage = q.JibTipRightPage;
    q.BoomHeadJibPinLeftPage = page(boomWide, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(boomWide, q.BoomHeadJibPinRight);
    q.JibStrutFootPinLeftPage = page(boomWide, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomWide, q.JibStrutFootPinRight);
    q.JibStrutTopLeftPage = page(tipWide, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipWide, q.JibStrutTopRight);
    q.JibFootLeftPage = page(tipWide, q.JibFootLeft);
    q.JibFootRightPage = page(tipWide, q.JibFootRight);
    PutBoomHeadOnPage(boomF, o, q);
    q.BoomFootPinLeftPage = page(upperWide, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upperWide, q.BoomFootPinRight);
    q.JibBackstayAnchorLeftPage = page(boomWide, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomWide, q.JibBackstayAnchorRight);
    q.BoomHoistAnchorLeftPage = page(upperWide, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upperWide, q.BoomHoistAnchorRight);
    PutHeadSheavesOnPage(tipF, boomF, o, m.Sheaves);
    // No jib strut box and no counterweight link on this type: what another
    // crane left in them is not this crane's.
    q.JibStrutBoxPage.fill(Point4{});
    q.CounterweightLinkPage.fill(Point4{});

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

    // Where the line leaves each head's sheave, and the lift values: the
    // auxiliary head carries the load only when a jib is fitted and the
    // configuration lifts off the main boom.
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);
    DeriveLatticeLiftValues(c, q, k.HookUnit);

    const ModelInputs in = ModelInputsOf(c);
    if (Status s = SetCarrierPageMarks(in, B, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    PutChains(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
