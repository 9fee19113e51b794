// Model set-up of crane type 140: the checks of its inputs, the outline width
// written into the dimension vector, the scaled dimensions with the
// configuration's values laid over them, the boom-angle limits, the lean of
// the mast, the four base matrices, the lattice crane's model points, the
// mast and counterweight wagon, and the carrier.
#include "models/lattice140/model140.h"

#include "models/lattice136_139/carrier_setup_steps.h"

#include "geometry/carrier_model.h"
#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "models/lattice127/model127.h"
#include "models/lattice136_139/mast_carrier_dims.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_model_point.h"
#include "models/lattice_rear_rig.h"
#include "util/number_text.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with mast (type 140)";

using model_point::P;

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
    if (Status ok = CheckInputs(c); !ok) return RefuseSetup(c, std::move(ok));
    // Only a fixed jib is this type's: a luffing-jib length left over from
    // another crane must not move the hoist sheaves to the luffing-jib head.
    ModelInputs in;
    if (Status s = BeginMastCarrierSetup(c, JibLengths{c.Lift->FixedJibLength, 0.0f}, 0.0f, in); !s)
        return s;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims140 feet{dv}; // entries as the file gives them
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims140 d{sv}; // the same entries in drawing units
    LatticeModelScalars& k = m.LatticeScalars;
    const float pinDrop = m.BoomHeadOffset; // half depth of the boom head
    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    const float R = k.CounterweightRadius;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    const float blu = static_cast<float>(BL / DS);
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, blu,
                     withJib ? pinDrop + d.BoomHeadDrop() : d.BoomHeadDrop());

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
    SetBoomHeadSheaveModelPoints(aux, BL, d.BoomHeadDrop(), DS, SheaveRounding::EachStep,
                                 m.Sheaves);

    // The link points from the boom's link point: the boom pair 5 % further
    // out, the inner pair on it; variant 331 with backstays stacks the inner
    // pair on the centre plane.
    auto& boom = q.BoomChain;
    const Point4 bl = boom[BoomHoistBlockCentre];
    if (feet.BackstayHalfWidth() != 0.0f && k.CraneModelVariant == 331) {
        q.BoomHoistBlockLeft = P(1.05 * bl.x, 1.05 * bl.y, 0.0);
        q.BoomHoistBlockRight = P(bl.x, bl.y, 0.0);
    } else {
        q.BoomHoistBlockLeft = P(bl.x, bl.y, d.LinkHalfSpacing() * 0.75);
        q.BoomHoistBlockRight = P(bl.x, bl.y, d.LinkHalfSpacing() * -0.75);
    }
    q.MastTopLeft = P(1.05 * bl.x, 1.05 * bl.y, d.LinkHalfSpacing());
    q.MastTopRight = P(1.05 * bl.x, 1.05 * bl.y, -d.LinkHalfSpacing());

    // The chain points this type adds to the family's: the boom foot pin on
    // the centre plane, the boom tip on the axis, the jib strut top (carried
    // with the boom), the backstay anchor, the jib tip on the axis and the jib
    // hoist point the tip offset below it.
    q.UpperWorksChain[0] = P(d.BoomFootPinForward(), d.BoomFootPinHeight(), 0.0);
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
    SetLatticeRearRigPoints(sv, feet.CounterweightHalfLength(), feet.TopBoxHalfLength(),
                            lift.TowerLength, DS, k.MastAngle, R, k.CraneModelSubVariant, up[0], q);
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
