/*
 * Turns the crane's model points into page points and reads the lift values off the result.
 * PoseTelescopicGroups composes the frames from the matrices and model points already held in the
 * model state, so the set-up has to run before it. The centre it returns and the sheave page
 * points it leaves in the state are what SetTelescopicLiftValues measures from. SetJibTipHeight
 * overwrites TipHeight, so its value stands only if it runs last.
 */
#include "models/telescopic_pose.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/wide_lanes.h"
#include "models/lattice_chains.h"

#include <cmath>

namespace veltrano {

VELTRANO_WIDE_LANES Point4 PoseTelescopicGroups(CraneModelState& m, const CranePose& pose,
                                                double DS, const PageOrigin& o, int sectionCount,
                                                bool withJib) {
    CraneMatrices& mx = m.Matrices;
    // The set-up has just turned the carrier, swing and boom matrices to this
    // pose; the frames compose them.
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.JibFrame(), mx.BoomTipFrame(), mx.JibMatrix());
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame boomF(mx.BoomFrame());
    const WideFrame tipF(mx.BoomTipFrame());
    const WideFrame jibF(mx.JibFrame());

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    GroupToPage(g.JibHeadPoints, jibF, o);
    GroupToPage(sh.HeadSheavePoints, jibF, o);
    GroupToPage(g.JibFootPoints, tipF, o);
    GroupToPage(g.JibMidPoints, tipF, o);
    // Without a jib the crane places no boom-head sheaves of its own.
    if (withJib) GroupToPage(sh.BoomHeadSheavePoints, tipF, o);
    GroupToPage(g.BoomTipPoints, boomF, o);
    // Box 0 is the base section, so a boom of three sections moves four boxes; boxes beyond the
    // count keep their earlier page points.
    for (int s = 0; s <= sectionCount; ++s)
        GroupToPage(g.SectionBoxes[static_cast<std::size_t>(s)], boomF, o);
    // The cylinder's two ends ride in different frames, the upper one with the boom and the lower
    // one with the upper works, so its length and slope follow the boom angle.
    g.LuffCylinderPoints.Page[0] = boomF.ToPage(g.LuffCylinderPoints.Model[0], o);
    g.LuffCylinderPoints.Page[1] = upper.ToPage(g.LuffCylinderPoints.Model[1], o);
    GroupToPage(g.CounterweightPoints, upper, o);
    GroupToPage(g.BoomFootPoints, upper, o);
    GroupToPage(g.CabPoints, upper, o);
    GroupToPage(g.UpperWorksPoints, upper, o);
    GroupToPage(g.CounterweightBlockPoints, upper, o);
    GroupToPage(g.SideBoxPoints, upper, o);
    GroupToPage(g.CraneOriginPoints, mx.CarrierMatrix(), o);

    Point4& C = g.CranePositionPoints.Page[0];
    // Page z runs against the crane's Z position, hence the minus. At 2 feet per unit and an
    // origin x of 10, a crane at X 100 lands at 60.
    C = Point4{static_cast<float>(o.x + pose.CranePositionX / DS),
               static_cast<float>(o.y + pose.CranePositionY / DS),
               static_cast<float>(o.z - pose.CranePositionZ / DS), 1.0f};
    return C;
}

void SetTelescopicLiftValues(CraneModelState& m, CranePose& pose, CraneLiftValues& lift, double DS,
                             const PageOrigin& o, const Point4& C, bool withJib, double raise,
                             BoomHeadLine boomHeadLine) {
    // This has to come first, because the line points read below through `sh` belong to this pose
    // only after it.
    SetHeadLinePoints(pose, DS, m, boomHeadLine, withJib);
    const HoistSheavePoints& sh = m.Sheaves;

    const bool offMainBoom = lift.LiftOffMainBoom == 1 && withJib;
    const Point4& H = offMainBoom ? sh.BoomHeadSheavePoints.Page[1] : sh.HeadSheavePoints.Page[1];
    const Point4& L = offMainBoom ? sh.BoomHeadLinePoint : sh.HeadLinePoint;
    const bool blockHook = IsBlockHook(lift.HookBlock);
    const double allowance = static_cast<double>(m.HookAllowance) * DS;
    const double base = static_cast<double>(o.y) + pose.CranePositionY / DS;

    pose.TipHeight = static_cast<float>((sh.HeadSheavePoints.Page[1].y - base) * DS);
    // With the sheave 50 units above the base, 2 feet per unit and an allowance of 3 feet, a block
    // hook gets 100 - 6 = 94 and a ball 97.
    const float top = static_cast<float>((static_cast<double>(H.y) - base) * DS -
                                         (blockHook ? 2.0 : 1.0) * allowance);
    pose.MaxHookHeight = static_cast<float>(static_cast<double>(top) + raise);

    const Point4& hang = blockHook ? H : L;
    const double dx = std::fabs(static_cast<double>(hang.x) - C.x) * DS;
    const double dz = std::fabs(static_cast<double>(hang.z) - C.z) * DS;
    pose.LoadRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));

    // Only a hook above the cap is moved, and it drops to whole feet: a cap of 82.6 gives 82.
    const double cap = pose.MaxHookHeight - 5.0 * allowance;
    if (static_cast<float>(cap) < lift.HookHeight)
        lift.HookHeight = static_cast<float>(std::trunc(cap));
}

void SetJibTipHeight(const CraneModelState& m, CranePose& pose, double DS, const PageOrigin& o) {
    const double base = static_cast<double>(o.y) + pose.CranePositionY / DS;
    pose.TipHeight = static_cast<float>((m.Telescopic.JibHeadPoints.Page[0].y - base) * DS);
}

} // namespace veltrano
