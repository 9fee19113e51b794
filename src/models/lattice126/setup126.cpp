// Model set-up of crane type 126: dimension clamps and overrides, scaled
// dimensions, boom-angle limits, the four base matrices, the derived scalars
// and every model point of the lattice tables.
#include "models/lattice126/model126.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice126/dims126.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_inputs.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Everything the set-up needs, checked before anything is written. A
// luffing-jib length left set without a fixed jib also needs the sheaves at
// the luffing-jib head.
Status CheckInputs(const CraneTypeContext& c) {
    const bool luffingSheaves =
        c.Lift && c.Lift->LuffingJibLength > 0.0f && c.Lift->FixedJibLength == 0.0f;
    return CheckLatticeModelInputs(c, "The lattice crawler crane (type 126)",
                                   luffingSheaves ? 99 : kModel126LastEntry, {68});
}

// Nearest whole number, halves to even; the previous value when out of range.
std::int16_t RoundVariant(double v, std::int16_t previous) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return previous;
    return static_cast<std::int16_t>(r);
}

} // namespace

Status BuildModel126(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) return RefuseSetup(c, std::move(ok));
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims126 feet{dv}; // entries as the file gives them

    // Outline width and the two configuration overrides go into the vector
    // itself before it is scaled, so the scaled vector carries them.
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims126 d{sv}; // the same entries in drawing units

    HoldBoomAngleToLimits(dv, lift, pose);

    LatticeModelScalars& k = m.LatticeScalars;
    k.CraneModelVariant =
        RoundVariant(static_cast<double>(d.ModelVariant()) * DS, k.CraneModelVariant);
    SetLatticeCrawlerSizes(sv, m);
    m.BuiltInPartOption = feet.PartOption();
    m.HasCarrier = false;

    ModelInputs in;
    const JibLengths jib{lift.FixedJibLength, lift.LuffingJibLength};
    if (Status s = SelectLatticeJibDimensions(c, jib, false, in); !s) return s;
    const float pinDrop = m.BoomHeadOffset; // half height of the boom head
    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    const float blu = static_cast<float>(BL / DS); // boom length in drawing units
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, blu,
                     withJib ? pinDrop + d.BoomTipPointDrop() : d.BoomTipPointDrop());

    SetLatticeBoomJibAndUpperPoints(c, sv, pinDrop, k.CraneModelVariant);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
