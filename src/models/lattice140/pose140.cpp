// Kinematics of crane type 140: the chain points carried to the site, the
// frames of the pose, the page points and page tables the drawers and
// clearance tests read, the carrier's page marks and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice140/model140.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "models/lattice_chains.h"
#include "models/lattice_world_points.h"

namespace veltrano {

namespace {

// The chain slots this type fills: the upper works' 0 to 5 and 7 to 14, the
// boom's 0 to 11 and the jib's 0 to 9.
constexpr int kUpperSlots[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kBoomSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kTipSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each chain point through the base matrices as the set-up left them, one
// matrix at a time, innermost first, each stage rounded to floats.
void CarryChains(const CraneMatrices& mx, const LatticeCranePoints& q, LatticeChainWorld& w) {
    const Matrix4& carrier = mx[MatrixSlot::CarrierMatrix];
    const Matrix4& swing = mx[MatrixSlot::SwingMatrix];
    const Matrix4& boom = mx[MatrixSlot::BoomMatrix];
    const Matrix4& tip = mx[MatrixSlot::BoomTipMatrix];
    for (int s : kTipSlots) {
        const auto i = static_cast<std::size_t>(s);
        w.Tip[i] = ApplyToPoint(
            carrier, ApplyToPoint(swing, ApplyToPoint(boom, ApplyToPoint(tip, q.BoomTipChain[i]))));
    }
    for (int s : kBoomSlots) {
        const auto i = static_cast<std::size_t>(s);
        w.Boom[i] = ApplyToPoint(carrier, ApplyToPoint(swing, ApplyToPoint(boom, q.BoomChain[i])));
    }
    for (int s : kUpperSlots) {
        const auto i = static_cast<std::size_t>(s);
        w.Upper[i] = ApplyToPoint(carrier, ApplyToPoint(swing, q.UpperWorksChain[i]));
    }
}

template <std::size_t N>
void PutOnPage(PageTable<N>& table, std::size_t slot, const Point4& world, const PageOrigin& o) {
    table.X[slot] = o.x + world.x;
    table.Y[slot] = o.y + world.y;
    table.Z[slot] = o.z - world.z;
}

void PutChains(const LatticeChainWorld& w, const PageOrigin& o, LatticeCranePoints& q) {
    for (int s : kUpperSlots)
        PutOnPage(q.UpperWorksPage, static_cast<std::size_t>(s),
                  w.Upper[static_cast<std::size_t>(s)], o);
    for (int s : kBoomSlots)
        PutOnPage(q.BoomPage, static_cast<std::size_t>(s), w.Boom[static_cast<std::size_t>(s)], o);
    for (int s : kTipSlots)
        PutOnPage(q.BoomTipPage, static_cast<std::size_t>(s), w.Tip[static_cast<std::size_t>(s)],
                  o);
}

} // namespace

Status PoseModel140(CraneTypeContext& c) {
    if (Status built = BuildModel140(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // Site coordinates of the chain points, from the set-up's matrices.
    LatticeChainWorld world;
    CarryChains(mx, q, world);

    // The pose-dependent elements of the base matrices, then the frames.
    UpdateCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    ComposeMainFrames(mx);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    auto page = [&](const Matrix4& f, const Point4& p) { return TransformToPage(f, p, o); };

    TransformAllToPage(upper, q.UpperPrismA, q.UpperPrismAPage, o);
    TransformAllToPage(upper, q.UpperPrismB, q.UpperPrismBPage, o);
    q.MastFootLeftPage = page(upper, q.MastFootLeft);
    q.MastFootRightPage = page(upper, q.MastFootRight);
    // Variants 331 and 333 keep the boom and inner link points on the upper
    // works, so they stay put when the boom is raised.
    const std::int16_t variant = k.CraneModelVariant;
    const Matrix4& links = variant == 331 || variant == 333 ? upper : boomF;
    q.MastTopRightPage = page(links, q.MastTopRight);
    q.MastTopLeftPage = page(links, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(links, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(links, q.BoomHoistBlockRight);

    TransformAllToPage(upper, q.RearFrame, q.RearFramePage, o);
    TransformAllToPage(upper, q.CounterweightBox, q.CounterweightBoxPage, o);
    TransformAllToPage(upper, q.RearFramePins, q.RearFramePinPage, o);
    TransformAllToPage(upper, q.Backstay, q.BackstayPage, o);
    TransformAllToPage(upper, q.CounterweightTopBox, q.CounterweightTopBoxPage, o);
    TransformAllToPage(upper, q.CounterweightHangers, q.CounterweightHangersPage, o);
    TransformAllToPage(upper, q.CounterweightCarrier, q.CounterweightCarrierPage, o);
    q.CounterweightSideFrontLowRightPage = page(upper, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upper, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upper, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upper, q.CounterweightSideFrontHighLeft);
    TransformAllToPage(upper, q.RearSideBoxes, q.RearSideBoxesPage, o);
    q.UpperNoseTopRightPage = page(upper, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upper, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upper, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upper, q.UpperNoseBaseRight);

    q.JibTipLeftPage = page(tipF, q.JibTipLeft);
    q.JibTipRightPage = page(tipF, q.JibTipRight);
    q.JibTipLeftBottomPage = q.JibTipLeftTopPage = q.JibTipLeftPage;
    q.JibTipRightBottomPage = q.JibTipRightTopPage = q.JibTipRightPage;
    q.BoomHeadJibPinLeftPage = page(boomF, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(boomF, q.BoomHeadJibPinRight);
    q.JibStrutFootPinLeftPage = page(boomF, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomF, q.JibStrutFootPinRight);
    q.JibStrutTopLeftPage = page(tipF, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipF, q.JibStrutTopRight);
    q.JibFootLeftPage = page(tipF, q.JibFootLeft);
    q.JibFootRightPage = page(tipF, q.JibFootRight);
    PutBoomHeadOnPage(boomF, o, q);
    q.BoomFootPinLeftPage = page(upper, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upper, q.BoomFootPinRight);
    q.JibBackstayAnchorLeftPage = page(boomF, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomF, q.JibBackstayAnchorRight);
    q.BoomHoistAnchorLeftPage = page(upper, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upper, q.BoomHoistAnchorRight);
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

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    if (Status s = SetCarrierPageMarks(in, B, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    PutChains(world, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
