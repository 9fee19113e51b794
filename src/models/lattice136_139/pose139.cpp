// Kinematics of crane type 139: the frames of the pose (the luffing jib at
// its foot pin, the fixed jib at the luffing jib's tip), the page points and
// page tables the drawers and clearance tests read, the carrier's page marks
// and the lift values derived from them (tip height, load radius, top of the
// hook's range).
#include "models/lattice136_139/model139.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_world_points.h"

#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/model_inputs.h"
#include "models/kept_setup.h"

#include <cmath>

namespace veltrano {

Status PoseModel139(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel139); !built) return built;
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

    // The frames of the pose (the fixed jib's on the luffing jib's head) and
    // the page points the lattice truck crane shares.
    PoseLatticeFramesAndPoints(c);
    MultiplyMatricesInto(mx.LuffingHeadJibFrame(), mx.BoomTipFrame(), mx.LuffingHeadJibMatrix());
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& fixedF = mx.LuffingHeadJibFrame();
    const WideFrame tipWide(tipF), boomWide(boomF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // The fixed jib: tip pins, foot pins and its strut's top.
    PutJibOnLuffingTipOnPage(fixedF, o, q);

    // The luffing jib: its tip and the tip's four corners, the fixed jib's
    // backstay anchors on it, its foot pins on the boom head.
    q.JibTipLeftBottomPage = page(tipWide, q.JibTipEnd[0]);
    q.JibTipRightBottomPage = page(tipWide, q.JibTipEnd[1]);
    q.JibTipLeftTopPage = page(tipWide, q.JibTipEnd[2]);
    q.JibTipRightTopPage = page(tipWide, q.JibTipEnd[3]);
    q.JibBackstayAnchorLeftPage = page(tipWide, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(tipWide, q.JibBackstayAnchorRight);
    q.JibFootLeftPage = page(boomWide, q.JibFootLeft);
    q.JibFootRightPage = page(boomWide, q.JibFootRight);

    // The two struts: the luffing jib's turns with it, the boom head's stays
    // with the boom.
    TransformAllToPage(tipWide, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    TransformAllToPage(tipWide, q.LuffingJibFoot, q.LuffingJibFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameFoot, q.BoomHeadFrameFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);

    // The tip sheaves hang at the outermost tip: the fixed jib's, or the
    // luffing jib's head. With the main boom only the load hangs from the boom
    // head's own sheaves, which no luffing-jib angle turns.
    HoistSheavePoints& sh = m.Sheaves;
    PutHeadSheavesOnPage(fixedF, boomF, o, sh);
    const bool anyJib = lift.LuffingJibLength != 0.0f || lift.FixedJibLength != 0.0f;
    if (!anyJib) sh.HeadSheavePoints.Page = sh.BoomHeadSheavePoints.Page;

    // The slewing centre on the page; no crawlers.
    Point4& B = q.BasePositionPage;
    B = Point4{q.BasePosition.x + o.x, q.BasePosition.y + o.y, o.z - q.BasePosition.z, 1.0f};
    m.Points.CraneCentrePagePoint = B;
    for (Point4* p :
         {&q.CrawlerBoxOneA, &q.CrawlerBoxOneB, &q.CrawlerBoxTwoA, &q.CrawlerBoxTwoB,
          &q.CrawlerBoxThreeA, &q.CrawlerBoxThreeB, &q.CrawlerBoxFourA, &q.CrawlerBoxFourB})
        *p = Point4{};
    q.CrawlerPage = PageTable<5>{};
    q.CrawlerTrackCorners = {};

    // Hook range and radius at the sheave the load hangs from; the tip height
    // at the outermost tip (the fixed jib's, or the luffing jib's head; with
    // neither jib the luffing jib's foot pin, where both heads then lie).
    SetHeadLinePoints(pose, DS, m);
    DeriveLatticeLiftValues(c, q, k.HookUnit);
    pose.TipHeight = static_cast<float>(
        (static_cast<double>(q.LuffingHeadJibTipPinLeftPage.y) - o.y - q.BasePosition.y) * DS);

    const ModelInputs in = ModelInputsOf(c);
    Status marks = SetCarrierPageMarks(in, B, m);
    const bool finite = AllFinite(fixedF) && AllFinite(mx.BoomFrame()) && AllFinite(tipF) &&
                        std::isfinite(pose.TipHeight) && std::isfinite(pose.LoadRadius) &&
                        std::isfinite(pose.MaxHookHeight) && std::isfinite(lift.HookHeight);
    if (!marks || !finite) {
        pose.TipHeight = before[0];
        pose.LoadRadius = before[1];
        pose.MaxHookHeight = before[2];
        lift.HookHeight = before[3];
        m.GeometryValid = false;
        if (!marks) return marks;
        return AppError{errnum::Overflow,
                        "The lattice truck crane with luffing jib (type 139) cannot be posed: its "
                        "dimensions and lengths give numbers too large to work with. Check the "
                        "crane file."};
    }
    PutChainsOnPage(mx, o, q);
    PutLuffingHeadJibOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
