// Kinematics of crane type 221: the frames of the pose, the page points of
// every group, the carrier's page values and the lift values derived from
// them (tip height, highest hook height, load radius, the cap on the hook
// height).
#include "models/telescopic_carrier/model221.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"

#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N> void ToPage(PointGroup<N>& g, const Matrix4& frame, const PageOrigin& o) {
    for (std::size_t i = 0; i < N; ++i)
        g.Page[i] = TransformToPage(frame, g.Model[i], o);
}

} // namespace

Status PoseModel221(CraneTypeContext& c) {
    if (Status built = BuildModel221(c); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;

    UpdateCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    ComposeMainFrames(mx);
    MultiplyMatricesInto(mx.JibFrame(), mx.BoomTipFrame(), mx.JibMatrix());
    MultiplyMatricesInto(mx.JibBaseFrame(), mx.BoomTipFrame(), mx.JibBaseMatrix());
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const Matrix4& jibF = mx.JibFrame();

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    const bool withJib = lift.FixedJibLength != 0.0f;
    ToPage(g.JibHeadPoints, jibF, o);
    ToPage(g.JibHeadBoxPoints, jibF, o);
    ToPage(sh.HeadSheavePoints, jibF, o);
    ToPage(g.JibFootPoints, tipF, o);
    ToPage(g.JibMidPoints, tipF, o);
    // Without a jib this crane places no boom-head sheaves of its own.
    if (withJib) ToPage(sh.BoomHeadSheavePoints, tipF, o);
    ToPage(g.JibBackstayPoints, mx.JibBaseFrame(), o);
    ToPage(g.BoomTipPoints, boomF, o);
    for (int s = 0; s <= kModel221Sections; ++s)
        ToPage(g.SectionBoxes[static_cast<std::size_t>(s)], boomF, o);
    g.LuffCylinderPoints.Page[0] = TransformToPage(boomF, g.LuffCylinderPoints.Model[0], o);
    g.LuffCylinderPoints.Page[1] = TransformToPage(upper, g.LuffCylinderPoints.Model[1], o);
    ToPage(g.BoomGuyingPoints, boomF, o);
    ToPage(g.CounterweightPoints, upper, o);
    ToPage(g.BoomFootPoints, upper, o);
    ToPage(g.CabPoints, upper, o);
    ToPage(g.UpperWorksPoints, upper, o);
    ToPage(g.CounterweightBlockPoints, upper, o);
    ToPage(g.SideBoxPoints, upper, o);
    ToPage(g.CraneOriginPoints, mx.CarrierMatrix(), o);

    // The crane centre on the page: on the slewing axis at the crane base.
    Point4& C = g.CranePositionPoints.Page[0];
    C = Point4{static_cast<float>(o.x + pose.CranePositionX / DS),
               static_cast<float>(o.y + pose.CranePositionY / DS),
               static_cast<float>(o.z - pose.CranePositionZ / DS), 1.0f};
    m.Points.CraneCentrePagePoint = C;

    Point4 unused1, unused3;
    SetSegmentEndPoints(unused1, sh.HeadLinePoint, unused3, m.HoistHeadSheaves.Radius1,
                        m.HoistHeadSheaves.Radius2, sh.HeadSheavePoints.Page[0],
                        sh.HeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS, m);
    if (withJib)
        SetSegmentEndPoints(unused1, sh.BoomHeadLinePoint, unused3, m.BoomHeadSheaves.Radius1,
                            m.BoomHeadSheaves.Radius2, sh.BoomHeadSheavePoints.Page[0],
                            sh.BoomHeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS,
                            m);

    // Lift values. The main-boom head carries the hook only when a jib is
    // fitted and the lift is made off the main boom, as the hoist-point choice
    // has it; without a jib the flag has no effect.
    const bool offMainBoom = lift.LiftOffMainBoom == 1 && withJib;
    const Point4& H = offMainBoom ? sh.BoomHeadSheavePoints.Page[1] : sh.HeadSheavePoints.Page[1];
    const Point4& L = offMainBoom ? sh.BoomHeadLinePoint : sh.HeadLinePoint;
    const bool blockHook = IsBlockHook(lift.HookBlock);
    const double allowance = static_cast<double>(m.HookAllowance) * DS;
    const double base = static_cast<double>(o.y) + pose.CranePositionY / DS;

    pose.TipHeight = static_cast<float>((sh.HeadSheavePoints.Page[1].y - base) * DS);
    const float top = static_cast<float>((static_cast<double>(H.y) - base) * DS -
                                         (blockHook ? 2.0 : 1.0) * allowance);
    pose.MaxHookHeight = static_cast<float>(static_cast<double>(top) + lift.MattingThickness);

    const Point4& hang = blockHook ? H : L;
    const double dx = std::fabs(static_cast<double>(hang.x) - C.x) * DS;
    const double dz = std::fabs(static_cast<double>(hang.z) - C.z) * DS;
    pose.LoadRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));

    const double cap = pose.MaxHookHeight - 5.0 * allowance;
    if (static_cast<float>(cap) < lift.HookHeight)
        lift.HookHeight = static_cast<float>(std::trunc(cap));

    // The carrier's page values: the underside of its body, the frame
    // profile's band the frame drawer tests for length, and the floats of
    // retracted outriggers lifted 2 ft, but never into the carrier body.
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    m.CarrierLevelHeight = C.y + S(4);
    const float band[4] = {S(33), S(34), S(31), S(31)};
    for (std::size_t k = 0; k < 4; ++k)
        m.CarrierFrameOutlinePoints[k] = Point4{C.x - band[k], m.CarrierLevelHeight, C.z, 1.0f};
    if (m.OutriggersRetracted) {
        const float rise = static_cast<float>(2.0 / DS);
        for (OutriggerRecord& r : m.OutriggerRecords) {
            float& F = r.BeamStartPage.y;
            const float raised = F + rise;
            const float beam = r.BeamEndPage.y;
            if (raised < m.CarrierLevelHeight)
                F = raised;
            else if (raised < beam - rise)
                F = beam - rise;
            else
                F = m.CarrierLevelHeight - r.BeamWidth / 4.0f;
        }
    }

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = o;
    TransformUpperPoints10(in, m);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
