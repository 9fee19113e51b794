// Kinematics of crane type 141: the chain points carried to the site, the
// frames of the pose (the luffing jib at its foot pin, the fixed jib at the
// luffing jib's tip), the page points and page tables the drawers and
// clearance tests read, the carrier's page marks and the lift values derived
// from them (tip height, load radius, top of the hook's range).
#include "models/lattice141/model141.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "models/lattice_chains.h"
#include "models/lattice_luffing_train.h"

#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N>
void ToPage(const Matrix4& frame, const std::array<Point4, N>& model, std::array<Point4, N>& page,
            const PageOrigin& o) {
    for (std::size_t i = 0; i < N; ++i)
        page[i] = TransformToPage(frame, model[i], o);
}

// M . p, each row summed in double and stored as a float.
Point4 Apply(const Matrix4& m, const Point4& p) {
    auto row = [&](int r) {
        return static_cast<float>(
            static_cast<double>(m(r, 0)) * p.x + static_cast<double>(m(r, 1)) * p.y +
            static_cast<double>(m(r, 2)) * p.z + static_cast<double>(m(r, 3)) * p.w);
    };
    return Point4{row(0), row(1), row(2), row(3)};
}

bool Finite(const Matrix4& m) {
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            if (!std::isfinite(m(r, k))) return false;
    return true;
}

} // namespace

Status PoseModel141(CraneTypeContext& c) {
    if (Status built = BuildModel141(c); !built) return built;
    CraneModelState& m = *c.Model;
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

    // Site coordinates of the chain points, staged through the set-up's
    // matrices one at a time, innermost first.
    LatticeChainWorld world;
    CarryChainsToWorld(mx, q, world);
    std::array<Point4, 9> fixedJibWorld{};
    CarryLuffingHeadJibToWorld(mx, q, fixedJibWorld);
    const Point4 mastHead =
        Apply(mx[MatrixSlot::CarrierMatrix],
              Apply(mx[MatrixSlot::SwingMatrix], q.UpperWorksChain[kUpper141MastHeadCentre]));

    // The pose-dependent elements of the base matrices, then the frames.
    UpdateCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& fixedF = mx.LuffingHeadJibFrame();
    auto page = [&](const Matrix4& f, const Point4& p) { return TransformToPage(f, p, o); };

    // Boom, jibs, the pins on the boom head, the A-frame and the ties.
    PutLuffingTrainOnPage(mx, fixedF, k.CraneModelVariant, o, q);

    // Upper works: prism, raised front of the upper frame, tail box sides,
    // rear ties.
    ToPage(upper, q.UpperPrismA, q.UpperPrismAPage, o);
    ToPage(upper, q.UpperPrismB, q.UpperPrismBPage, o);
    q.UpperNoseTopRightPage = page(upper, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upper, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upper, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upper, q.UpperNoseBaseRight);
    q.CounterweightSideFrontLowRightPage = page(upper, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upper, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upper, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upper, q.CounterweightSideFrontHighLeft);
    q.BoomHoistAnchorLeftPage = page(upper, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upper, q.BoomHoistAnchorRight);

    // The mast, its back frame and the superlift counterweight.
    ToPage(upper, q.RearFrame, q.RearFramePage, o);
    ToPage(upper, q.RearFramePins, q.RearFramePinPage, o);
    ToPage(upper, q.Backstay, q.BackstayPage, o);
    ToPage(upper, q.CounterweightBox, q.CounterweightBoxPage, o);
    ToPage(upper, q.CounterweightTopBox, q.CounterweightTopBoxPage, o);
    ToPage(upper, q.CounterweightHangers, q.CounterweightHangersPage, o);
    ToPage(upper, q.CounterweightCarrier, q.CounterweightCarrierPage, o);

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
    const bool anyJib = lift.LuffingJibLength != 0.0f || lift.FixedJibLength != 0.0f;
    if (!anyJib) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    // The slewing centre on the page.
    Point4& B = q.BasePositionPage;
    B = Point4{q.BasePosition.x + o.x, q.BasePosition.y + o.y, o.z - q.BasePosition.z, 1.0f};
    m.Points.CraneCentrePagePoint = B;

    // Where the line leaves each head's sheave, and the lift values: hook
    // range and radius at the sheave the load hangs from; the tip height at
    // the fixed jib's tip, the luffing jib's tip without one, the boom head's
    // sheave without either jib.
    SetHeadLinePoints(pose, DS, m);
    DeriveLatticeLiftValues(c, q, k.HookUnit);
    if (anyJib)
        pose.TipHeight = static_cast<float>(
            (static_cast<double>(q.LuffingHeadJibTipPinLeftPage.y) - o.y - q.BasePosition.y) * DS);

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    Status marks = SetCarrierPageMarks(in, B, m);
    const bool finite = Finite(fixedF) && Finite(boomF) && std::isfinite(pose.TipHeight) &&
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
    PutChainsOnPage(world, o, q);
    PutLuffingHeadJibOnPage(fixedJibWorld, o, q);
    q.UpperWorksPage.X[kUpper141MastHeadCentre] = o.x + mastHead.x;
    q.UpperWorksPage.Y[kUpper141MastHeadCentre] = o.y + mastHead.y;
    q.UpperWorksPage.Z[kUpper141MastHeadCentre] = o.z - mastHead.z;

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
