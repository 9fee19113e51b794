// Kinematics of crane type 300: the frames of the pose, every model point on
// the page, the hoist point under the trolley and the lift values of the
// posed tower.
#include "models/tower300/model300.h"

#include "geometry/crane_frames.h"
#include "geometry/wide_lanes.h"
#include "models/kept_setup.h"
#include "parts/tower_dims300.h"

#include <cmath>
#include <cstring>

namespace veltrano {

namespace {

// These are built into the kinematics, so that they run four rows at a time
// where it does.
template <std::size_t N>
[[gnu::always_inline]] inline void OnPage(const WideFrame& f, const std::array<Point4, N>& model,
                                          std::array<Point4, N>& page, const PageOrigin& o) {
    for (std::size_t i = 1; i < N; ++i)
        page[i] = f.ToPage(model[i], o);
}

// The page point of one point, and of each group named in `members`, `a`'s
// model points on frame `f` into `p`, in the order named.
[[gnu::always_inline]] inline void OnPage(const WideFrame& f, const Point4& model, Point4& page,
                                          const PageOrigin& o) {
    page = f.ToPage(model, o);
}
template <class... Members>
[[gnu::always_inline]] inline void GroupsOnPage(const WideFrame& f, const TowerPointSet& a,
                                                TowerPointSet& p, const PageOrigin& o,
                                                Members... members) {
    (OnPage(f, a.*members, p.*members, o), ...);
}

template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether the base's and the mast's page points were made from these model
// points, frames and origin.
bool StandingPartsPaged(const TowerModel& tw, const Matrix4& base, const Matrix4& mast,
                        const PageOrigin& o) {
    const TowerStandingPageSource& k = tw.StandingPagedFrom;
    if (!k.Valid || !SameBits(k.BaseFrame, base) || !SameBits(k.MastFrame, mast) ||
        !SameBits(k.Origin, o))
        return false;
    // The standing points are Point4s alone, so the struct holds no padding.
    return SameBits(static_cast<const TowerStandingPoints&>(tw.Model), k.Model);
}

} // namespace

VELTRANO_WIDE_LANES Status PoseModel300(CraneTypeContext& c) {
    const KeptSetUpTurn turn{.TrolleyInPose = true, .TurnMatrices = &TurnModel300};
    if (Status built = SetUpUnlessKept(c, &BuildModel300, turn); !built) return built;
    if (!c.Model || !c.Pose || !c.Lift || !(c.DrawingScale > 0.0))
        return AppError{errnum::InvalidCall, "The tower crane cannot be posed: it is not set up."};
    CraneModelState& m = *c.Model;
    TowerModel& tw = m.Tower;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const std::vector<float>& sv = m.ScaledDimensions;
    // The scaled entries by name; one the scaled vector lacks reads 0.
    const Dims300 d{[&](int k) {
        return k >= 1 && static_cast<std::size_t>(k) < sv.size() ? sv[static_cast<std::size_t>(k)]
                                                                 : 0.0f;
    }};

    CraneMatrices& mx = m.Matrices;
    MultiplyMatricesInto(mx.UpperWorksFrame(), mx.CarrierMatrix(), mx.SwingMatrix());
    MultiplyMatricesInto(mx.BoomFrame(), mx.UpperWorksFrame(), mx.BoomMatrix());
    MultiplyMatricesInto(mx.BoomTipFrame(), mx.BoomFrame(), mx.BoomTipMatrix());
    MultiplyMatricesInto(tw.OuterJibFrame, mx.BoomTipFrame(), tw.OuterJibMatrix);
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame slewing(mx.BoomFrame());
    const WideFrame jib(mx.BoomTipFrame());
    const WideFrame outer(tw.OuterJibFrame);

    tw.CraneBasePoint = Point4{static_cast<float>(pose.CranePositionX / DS) + o.x,
                               static_cast<float>(pose.CranePositionY / DS) + o.y,
                               o.z - static_cast<float>(pose.CranePositionZ / DS), 1.0f};
    // The mast axis: the origin of the mast frame, at the mast reference.
    tw.MastAxisPoint = upper.ToPage(Point4{0, 0, 0, 1}, o);

    using S = TowerPointSet;
    const TowerPointSet& a = tw.Model;
    TowerPointSet& p = tw.Page;
    // The base and the mast stand still while the crane slews and the trolley
    // runs: their page points are made again only when their model points,
    // their frames or the page origin changed.
    if (!StandingPartsPaged(tw, mx.CarrierMatrix(), mx.UpperWorksFrame(), o)) {
        const WideFrame base(mx.CarrierMatrix());
        GroupsOnPage(base, a, p, o, &S::BaseAnchorPoint, &S::BaseMastCorner, &S::BaseStrutTop,
                     &S::SupportPadCentre, &S::TowerBaseArmLower, &S::TowerBaseArmUpper,
                     &S::MastFoot);
        GroupsOnPage(upper, a, p, o, &S::MastCorner, &S::MastPlatform1, &S::MastPlatform2,
                     &S::TowerTopPoint);
        TowerStandingPageSource& k = tw.StandingPagedFrom;
        k.Model = static_cast<const TowerStandingPoints&>(a);
        k.BaseFrame = mx.CarrierMatrix();
        k.MastFrame = mx.UpperWorksFrame();
        k.Origin = o;
        k.Valid = true;
    }
    GroupsOnPage(slewing, a, p, o, &S::SlewingSectionCorner, &S::TowerHeadCorner,
                 &S::AxisCylinderEndA, &S::AxisCylinderEndB, &S::AxisBlockCentre,
                 &S::WalkwayACorner, &S::WalkwayARailTop, &S::WalkwayBCorner, &S::WalkwayBRailTop,
                 &S::BoxPartBottom, &S::BoxPartTop, &S::RailedPlatformBase, &S::RailedPlatformDeck,
                 &S::RailedPlatformRailTop, &S::CabCorner, &S::CounterweightOutline,
                 &S::CounterJibTieAnchor, &S::TowerHeadTop, &S::JibFoot);
    GroupsOnPage(jib, a, p, o, &S::JibChordEnd, &S::JibTiePoint, &S::JibPanelEnd, &S::JibStepPoint,
                 &S::JibJointPoint);
    GroupsOnPage(outer, a, p, o, &S::OuterJibChordEnd, &S::OuterJibPanelEnd, &S::OuterJibStepPoint,
                 &S::OuterJibTiePoint, &S::JibStrut);

    // The trolley and the hoist point ride on the section that carries them,
    // the hoist point the trolley's depth below its bottom chords.
    const WideFrame& carrier = tw.TrolleyOnOuterJib ? outer : jib;
    OnPage(carrier, a.TrolleyCorner, p.TrolleyCorner, o);
    // The hoist point with the trolley `trolley` feet along the jib from its
    // foot, on the section that carries it there.
    auto hoistAt = [&](float trolley) {
        const bool onOuter = trolley > lift.FixedJibLength;
        const float along = onOuter ? trolley - lift.FixedJibLength : trolley;
        const Point4 hoist{static_cast<float>(along / DS), -d.TrolleyDepth(), 0.0f, 1.0f};
        return (onOuter ? outer : jib).ToPage(hoist, o);
    };
    // The load radius is measured from the slewing axis, the mast's axis:
    // the crane position lies the mast axis offset from it, and a radius taken from there
    // would read the chart at a shorter radius than the load hangs.
    auto radiusOf = [&](const Point4& q) {
        const double dx = static_cast<double>(q.x) - tw.MastAxisPoint.x;
        const double dz = static_cast<double>(q.z) - tw.MastAxisPoint.z;
        return static_cast<float>(std::sqrt(dx * dx + dz * dz) * DS);
    };
    m.HoistPoint = hoistAt(pose.TrolleyDistance);
    tw.BoomHoistLinePoint = m.HoistPoint;
    m.HoistLinePoint = m.HoistPoint;
    pose.LoadRadius = radiusOf(m.HoistPoint);
    tw.TrolleyRadiusAtMin = radiusOf(hoistAt(tw.TrolleyDistanceMin));
    tw.TrolleyRadiusAtMax = radiusOf(hoistAt(tw.TrolleyDistanceMax));

    m.HookRadius = d.HookRadius();
    // The hoist line leaves the trolley straight down: no head sheave, and
    // none left over from a crane posed before.
    tw.HeadSheaveRadius = 0.0f;
    tw.TipSheaveRadius = 0.0f;
    m.HoistHeadSheaves = SheaveRecord{};
    m.HoistSheaveOffset = 0.0f;

    // Heights above the crane base, feet.
    auto h = [&](const Point4& q) {
        return static_cast<float>((static_cast<double>(q.y) - o.y) * DS - pose.CranePositionY);
    };
    tw.MaxHookHeight = h(p.TrolleyCorner[5]);
    float tip = h(p.TowerHeadTop[3]);
    if (h(p.JibStrut[1]) > tip) tip = h(p.JibStrut[1]);
    if (h(p.OuterJibChordEnd[5]) > tip) tip = h(p.OuterJibChordEnd[5]);
    pose.TipHeight = tip;
    pose.MaxHookHeight = tw.MaxHookHeight + lift.MattingThickness;
    const double cap = pose.MaxHookHeight - 5.0 * m.HookRadius * DS;
    if (static_cast<float>(cap) < lift.HookHeight)
        lift.HookHeight = static_cast<float>(std::trunc(cap));

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
