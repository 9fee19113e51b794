// Model set-up of crane type 141: the checks of its inputs, the outline width
// written into the dimension vector, the scaled dimensions with the
// configuration's values laid over them, the boom-angle limits, the lean of
// the mast, the five stage matrices, the boom with its luffing and fixed jibs,
// the upper works, the mast with its back frame and the superlift
// counterweight, and the carrier.
#include "models/lattice141/model141.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "models/lattice127/model127.h"
#include "models/lattice136_139/carrier_setup_steps.h"
#include "models/lattice136_139/mast_carrier_dims.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_luffing_train.h"
#include "models/lattice_model_point.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName =
    "The lattice truck crane with luffing jib and superlift (type 141)";

static_assert(kBoom141TipAxis == kTrainBoomTipAxis &&
              kBoom141JibFootCentre == kTrainBoomJibFootCentre &&
              kBoom141HeadPinCentre == kTrainBoomHeadFrameTopCentre &&
              kUpper141BoomFootCentre == kTrainUpperBoomFootCentre &&
              kLuffing141TipAxis == kTrainLuffingTipAxis &&
              kLuffing141RaisedFoot == kTrainLuffingRaisedFoot &&
              kLuffing141ChordPoint == kTrainLuffingChordPoint &&
              kLuffing141Station == kTrainLuffingStation &&
              kFixedJib141TipAxis == kTrainFixedJibTipAxis);

using model_point::P;

Status CheckInputs(const CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel141LastEntry, {68, 128}); !ok)
        return ok;
    if (!std::isfinite(c.Lift->TipOffset))
        return AppError{errnum::Overflow,
                        Concat({kCraneName, " cannot be posed: the tip offset is not a number."})};
    return Status{};
}

// The mast lies level when the tower is as long as the reach from its foot to
// the point above the superlift radius: it then points straight back. Within
// a tenth of a degree counts, as the lean is held in single precision.
bool MastLiesLevel(const LatticeModelScalars& k) {
    return !k.MastUpright && std::cos(static_cast<double>(k.MastAngle)) < 2e-3;
}

} // namespace

void TurnJibs141(CraneTypeContext& c) {
    const std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims141 feet{dv}; // entries as the file gives them
    const Dims141 d{m.ScaledDimensions};
    // The luffing jib turns down by the luffing-jib angle about its foot pin,
    // beyond the boom length (summed in feet) and below the boom head;
    // the fixed jib by its offset at the luffing jib's tip. Without a luffing
    // jib the angle is no part of the crane: whatever hangs at its foot pin
    // continues the boom's line.
    TurnLuffingCrawlerJibs(dv, m.ScaledDimensions, lift, DS, m);
    if (lift.LuffingJibLength == 0.0f) {
        const auto footX = static_cast<float>(
            (static_cast<double>(lift.BoomLength) + feet.LuffingJibFootBeyondBoom()) / DS);
        SetBoomTipMatrix(m.Matrices.BoomTipMatrix(), 0.0f, footX,
                         d.LuffingJibFootBelowHead() + d.BoomHeadDrop());
    }
}

std::string Crane141Warning(const CraneModelState& m, const CraneLiftValues& lift) {
    std::string text = MastUprightWarning(m);
    if (MastLiesLevel(m.LatticeScalars))
        text = Concat({"The tower of ", FormatShortest(lift.TowerLength),
                       " ft only just reaches back over the superlift radius, so the mast lies "
                       "level, pointing back. Check the tower length and the superlift radius."});
    const std::string corners = Crane136CornerValueWarning(lift);
    if (!corners.empty()) {
        if (!text.empty()) text += ' ';
        text += corners;
    }
    return text;
}

Status BuildModel141(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) return RefuseSetup(c, std::move(ok));
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    // The part option chooses the boom's and the jibs' clearance tests.
    ModelInputs in;
    if (Status s =
            BeginMastCarrierSetup(c, JibLengths{c.Lift->FixedJibLength, c.Lift->LuffingJibLength},
                                  (*c.DimensionVector)[81], in);
        !s)
        return s;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims141 feet{dv}; // entries as the file gives them
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims141 d{sv}; // the same entries in drawing units
    LatticeModelScalars& k = m.LatticeScalars;
    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    const float R = k.CounterweightRadius;

    SetLuffingCrawlerMatrices(dv, sv, pose, lift, DS, m);
    TurnJibs141(c);

    SetLuffingTrainPoints(sv, feet.LuffingJibFootBeyondBoom(), DS, LuffingTrainLengths{BL, LJ, FJ},
                          k.CraneModelVariant, m);
    LatticeCranePoints& q = m.Lattice;

    // The upper works: frame box, rear ties, rear body box, tail box and
    // prism. The rear body box runs forward to its front, or to the tail box's
    // front without it.
    const float rearBoxFront =
        d.RearBodyBoxFront() != 0.0f ? -d.RearBodyBoxFront() : LatticeCounterweightFrontX(sv);
    SetLatticeUpperWorksPoints(sv, feet.RearBodyBoxNarrowing(), rearBoxFront, k.CraneModelVariant,
                               q);
    q.BasePosition =
        P(pose.CranePositionX / DS, pose.CranePositionY / DS, pose.CranePositionZ / DS);

    // The mast, its back frame and the superlift counterweight; the back
    // frame always hangs from the mast's rear chord (this type has no
    // variant that hangs it from the head). The tray's weight box collapses
    // onto the tray's top in the sling variant, so no reader finds another
    // configuration's box there.
    const std::int16_t rig = k.CraneModelSubVariant == 225 ? std::int16_t{225} : std::int16_t{0};
    SetLatticeRearRigPoints(sv, feet.CounterweightHalfLength(), feet.TopBoxHalfLength(),
                            lift.TowerLength, DS, k.MastAngle, R, rig,
                            q.UpperWorksChain[kUpper141BoomFootCentre], q);
    q.UpperWorksChain[kUpper141MastHeadCentre] = P(q.RearFramePins[0].x, q.RearFramePins[0].y, 0.0);
    // No jib strut box, no counterweight link and no side boxes on this type.
    q.JibStrutBox.fill(Point4{});
    q.CounterweightLink.fill(Point4{});
    q.BoomHeadFrameBox.fill(Point4{});
    q.LuffingJibFootBox.fill(Point4{});

    return FinishLatticeCarrierSetup(c);
}

} // namespace veltrano
