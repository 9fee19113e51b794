// Model set-up of crane type 140: the checks of its inputs, the outline width
// written into the dimension vector, the scaled dimensions with the
// configuration's values laid over them, the boom-angle limits, the lean of
// the mast, the four base matrices, the lattice crane's model points, the
// mast and counterweight wagon, and the carrier.
#include "models/lattice140/model140.h"

#include "geometry/carrier_model.h"
#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice127/model127.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_inputs.h"
#include "models/lattice_rear_rig.h"
#include "util/number_text.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with mast (type 140)";

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

bool UsableExtension(float v) {
    return std::isfinite(v) && v >= 0.0f;
}
bool UsableAngle(float v) {
    return std::isfinite(v) && v >= 0.0f && v <= 180.0f;
}

std::int16_t RoundVariant(float v) {
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(v)));
}

// The configuration's outrigger values over the scaled copy of the carrier
// block (outriggers at entries 241, 251, 261, 271): the four extensions when
// their sum is above 0, each beam angle that is given when the angles' sum is
// above 0. A value the set-up cannot use keeps the file's entry.
void LayCornerValues(const ConfigurationValues& v, double DS, std::vector<float>& sv) {
    const float ext[4] = {v.B, v.C, v.D, v.E};
    const float ang[4] = {v.b, v.c, v.d, v.e};
    const float extensionSum = ext[0] + ext[1] + ext[2] + ext[3];
    const float angleSum = ang[0] + ang[1] + ang[2] + ang[3];
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t block = 241 + 10 * k;
        if (extensionSum > 0.0f && UsableExtension(ext[k]))
            sv[block + 2] = static_cast<float>(ext[k] / DS);
        if (angleSum > 0.0f && ang[k] != 0.0f && UsableAngle(ang[k]))
            sv[block + 1] = static_cast<float>(ang[k] / DS);
    }
}

Status CheckInputs(const CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel140LastEntry, {68, 128}); !ok)
        return ok;
    if (!std::isfinite(c.Lift->TipOffset))
        return AppError{errnum::Overflow, std::string(kCraneName) +
                                              " cannot be posed: the tip offset is not a number."};
    return Status{};
}

} // namespace

std::string Crane140Warning(const CraneModelState& m, const CraneLiftValues& lift) {
    std::string text = MastUprightWarning(m);
    const std::string corners = Crane136CornerValueWarning(lift);
    if (!corners.empty()) text += (text.empty() ? "" : " ") + corners;
    return text;
}

Status BuildModel140(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };

    // The outline width goes into the vector itself. The configuration's
    // counterweight radii (W, Y), jib strut height (N) and outrigger values go
    // only into the scaled copy, so that the next configuration of the same
    // crane starts from the file's own entries.
    if (D(36) < 0.5f) dv[36] = 0.5f;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    if (lift.JibBackstayLength > 0.0f) sv[16] = static_cast<float>(lift.JibBackstayLength / DS);
    if (lift.CounterweightRadiusW > 0.0f)
        sv[104] = static_cast<float>(lift.CounterweightRadiusW / DS);
    const float entry105 = lift.CounterweightRadiusY > 0.0f ? lift.CounterweightRadiusY : D(105);
    if (lift.CounterweightRadiusY > 0.0f)
        sv[105] = static_cast<float>(lift.CounterweightRadiusY / DS);
    LayCornerValues(lift.Configuration, DS, sv);
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    LatticeModelScalars& k = m.LatticeScalars;
    k.BackstayFitted = S(119) > 0.0f;
    HoldBoomAngleToLimits(dv, lift, pose);
    k.CraneModelVariant = RoundVariant(D(68));
    k.CraneModelSubVariant = RoundVariant(D(128));
    k.CounterweightWheelRadius = D(123);
    k.CounterweightWheelWidth = D(124);
    k.HookUnit = S(1);
    m.HookAllowance = S(1);
    // No crawlers and no built-in crawler part on a carrier.
    k.CrawlerLength = k.CrawlerHeight = k.CrawlerInnerOffset = 0.0f;
    k.CrawlerTrackWidth = k.CrawlerOffset = 0.0f;
    m.BuiltInPartOption = 0.0f;
    m.Points.SidePanelsWritten = 0; // no side panels on this type's house
    m.HasCarrier = true;

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    // Only a fixed jib is this type's: a luffing-jib length left over from
    // another crane must not move the hoist sheaves to the luffing-jib head.
    const JibLengths jib{lift.FixedJibLength, 0.0f};
    if (Status s = SelectJibDimensions(in, jib, false, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const float pinDrop = m.BoomHeadOffset; // half depth of the boom head
    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    k.CounterweightRadius = entry105 > 1.0f ? S(105) : S(104);
    const float R = k.CounterweightRadius;
    LeanMastOverCounterweight(sv, lift.TowerLength, DS, k);

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(6), S(7));
    const float blu = static_cast<float>(BL / DS);
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, blu,
                     withJib ? pinDrop + S(78) : S(78));

    SetLatticeBoomJibAndUpperPoints(c, sv, pinDrop, k.CraneModelVariant);
    LatticeCranePoints& q = m.Lattice;
    if (!withJib) {
        // Without a jib the jib tips are this crane's boom-head point, as the
        // jib chords are, so that nothing reads another crane's tips.
        q.JibTipLeft = q.JibTipRight = Point4{0.0f, 0.0f, 0.0f, 1.0f};
    }
    // The auxiliary head at the boom tip, with or without a jib: lifting off
    // the main boom hangs the load from its sheave.
    const SheaveRecord& aux = m.BoomHeadSheaves;
    m.Sheaves.BoomHeadSheavePoints.Model[0] = P(static_cast<float>((BL + aux.Along1) / DS),
                                                static_cast<float>(aux.Across1 / DS) - S(78), 0.0);
    m.Sheaves.BoomHeadSheavePoints.Model[1] = P(static_cast<float>((BL + aux.Along2) / DS),
                                                static_cast<float>(aux.Across2 / DS) - S(78), 0.0);

    // The link points from the boom's link point: the boom pair 5 % further
    // out, the inner pair on it; variant 331 with backstays stacks the inner
    // pair on the centre plane.
    auto& boom = q.BoomChain;
    const Point4 bl = boom[BoomHoistBlockCentre];
    if (D(119) != 0.0f && k.CraneModelVariant == 331) {
        q.BoomHoistBlockLeft = P(1.05 * bl.x, 1.05 * bl.y, 0.0);
        q.BoomHoistBlockRight = P(bl.x, bl.y, 0.0);
    } else {
        q.BoomHoistBlockLeft = P(bl.x, bl.y, S(46) * 0.75);
        q.BoomHoistBlockRight = P(bl.x, bl.y, S(46) * -0.75);
    }
    q.MastTopLeft = P(1.05 * bl.x, 1.05 * bl.y, S(46));
    q.MastTopRight = P(1.05 * bl.x, 1.05 * bl.y, -S(46));

    // The chain points this type adds to the family's: the boom foot pin on
    // the centre plane, the boom tip on the axis, the jib strut top (carried
    // with the boom), the backstay anchor, the jib tip on the axis and the jib
    // hoist point the tip offset below it.
    q.UpperWorksChain[0] = P(S(6), S(7), 0.0);
    boom[0] = q.BoomTipCentre;
    boom[9] = q.JibStrutTopCentre;
    boom[10] = q.JibBackstayAnchorCentre;
    q.BoomTipChain[0] = q.JibTipCentre;
    q.BoomTipChain[9] = P(static_cast<float>(FJL / DS), -(lift.TipOffset / DS), 0.0);

    // The four side boxes beside the counterweight, inner then outer corner.
    const auto& up = q.UpperWorksChain;
    q.RearSideBoxes = {up[CounterweightFrontFaceHighRight], q.CounterweightSideFrontLowRight,
                       up[CounterweightRearFaceLowRight],   q.CounterweightSideRearHighRight,
                       up[CounterweightRearFaceHighLeft],   q.CounterweightSideRearLowLeft,
                       up[CounterweightFrontFaceLowLeft],   q.CounterweightSideFrontHighLeft};

    // The mast, the wagon and the backstays behind the house. The jib strut
    // stands on the jib foot pins; this type has no strut box and no link to
    // the counterweight.
    SetLatticeRearRigPoints(sv, D(111), D(125), lift.TowerLength, DS, k.MastAngle, R,
                            k.CraneModelSubVariant, up[0], q);
    q.JibStrutFootPinLeft = q.BoomHeadJibPinLeft;
    q.JibStrutFootPinRight = q.BoomHeadJibPinRight;
    q.JibStrutBox.fill(Point4{});
    q.CounterweightLink.fill(Point4{});

    // The carrier, after this pose's carrier matrix: its outrigger page points
    // are the pads the outrigger loads are printed beside.
    using CarrierStep = Status (*)(const ModelInputs&, CraneModelState&);
    for (CarrierStep step : {&SetCarrierBody, &SetCarrierPointsB, &SetOutriggerPoints,
                             &SetCarrierPointsC, &SetAxlePoints, &SetWheelCentre})
        if (Status s = step(in, m); !s) {
            m.GeometryValid = false;
            return s;
        }
    m.OutriggersRetracted = CarrierOnTyres(lift.WorkingArea);
    if (m.OutriggersRetracted) RetractOutriggerBeams(m, DS, c.Origin);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
