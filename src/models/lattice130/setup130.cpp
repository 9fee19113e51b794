// Model set-up of crane type 130: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the auxiliary mast, the five
// base matrices and every model point of the boom, the luffing jib with its
// head frame, the fixed jib, the upper works, the mast with its struts and
// the auxiliary counterweight.
#include "models/lattice130/model130.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/side_panels.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_train.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

constexpr const char* kCraneName =
    "The lattice crawler crane with luffing jib and auxiliary mast (type 130)";

Status CheckInputs(const CraneTypeContext& c) {
    const bool extended =
        c.DimensionVector && HasExtendedDimensions(kCraneType130, *c.DimensionVector);
    return CheckLatticeModelInputs(
        c, kCraneName, extended ? kModel130ExtendedLayoutEntries : kModel130OlderLayoutEntries,
        {68, 128});
}

// The chain slots this type shares with the luffing train's set-up.
static_assert(kBoom130TipAxis == kTrainBoomTipAxis &&
              kBoom130JibFootCentre == kTrainBoomJibFootCentre &&
              kBoom130HeadFrameTopCentre == kTrainBoomHeadFrameTopCentre &&
              kUpper130BoomFootCentre == kTrainUpperBoomFootCentre &&
              kLuffing130TipAxis == kTrainLuffingTipAxis &&
              kLuffing130FixedJibMastCentre == kTrainLuffingRaisedFoot &&
              kLuffing130BackstayAnchorCentre == kTrainLuffingChordPoint &&
              kLuffing130Station == kTrainLuffingStation &&
              kLuffing130FootTopCentre == kTrainLuffingFootTopCentre &&
              kFixedJib130TipAxis == kTrainFixedJibTipAxis);

std::int16_t RoundVariant(float v) {
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(v)));
}

} // namespace

std::string MastUprightWarning130(const CraneModelState& m) {
    const LatticeModelScalars& k = m.LatticeScalars;
    if (!k.MastUpright) return {};
    return "The auxiliary mast of " + FormatShortest(k.MastTowerLength) +
           " ft is too short to lean back over the counterweight " + FormatShortest(k.MastReach) +
           " ft behind its foot; the mast is drawn upright. Check the tower length.";
}

Status BuildModel130(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    if (!std::isfinite(c.Lift->LuffingOffset)) {
        c.Model->GeometryValid = false;
        return AppError{errnum::Overflow, std::string(kCraneName) +
                                              " cannot be posed: the luffing jib angle is not a "
                                              "number."};
    }
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const bool extended = HasExtendedDimensions(kCraneType130, dv);
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them. W and Y at or
    // below 0 keep the file's radii.
    if (D(36) < 0.5f) dv[36] = 0.5f;
    if (lift.CounterweightRadiusW > 0.0f) dv[104] = lift.CounterweightRadiusW;
    if (lift.CounterweightRadiusY > 0.0f) dv[105] = lift.CounterweightRadiusY;
    if (lift.JibBackstayLength > 0.0f) dv[16] = lift.JibBackstayLength;
    if (lift.CrawlerExtension > 0.0f) dv[4] = lift.CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    LatticeModelScalars& k = m.LatticeScalars;
    k.BackstayFitted = S(119) > 0.0f;
    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = D(34);
        lift.BoomAngleMax = D(35);
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }
    k.CraneModelVariant = RoundVariant(D(68));
    k.CraneModelSubVariant = RoundVariant(D(128));
    k.CounterweightWheelRadius = D(123);
    k.CounterweightWheelWidth = D(124);
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;

    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    if (Status s = SelectJibDimensions(in, JibLengths{FJ, LJ}, extended, m); !s) {
        m.GeometryValid = false;
        return s;
    }

    k.HookUnit = S(1);
    m.HookAllowance = S(1);
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    // The counterweight's carrier stands at Y only when it is above 1 ft.
    k.CounterweightRadius = D(105) > 1.0f ? S(105) : S(104);
    const float R = k.CounterweightRadius;

    // The mast leans back until its head stands above the counterweight
    // radius of the file (or W).
    LeanMastOverCounterweight(sv, lift.TowerLength, DS, k);

    if (FJ == 0.0f) lift.FixedJibOffset = 0.0f;

    // The luffing jib turns by minus the luffing-jib angle about its foot pin,
    // D86 beyond the boom length (summed in feet) and S87 below the boom head;
    // the fixed jib by minus its offset at the luffing jib's tip.
    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(6), S(7));
    const auto footX = static_cast<float>((static_cast<double>(BL) + D(86)) / DS);
    const float footY = -S(87) - S(78);
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.LuffingOffset, footX, -footY);
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);
    SetHingedPartMatrix(mx.LuffingHeadMatrix(), lift.LuffingOffset, Lb);
    SetHingedPartMatrix(mx.LuffingHeadJibMatrix(), lift.FixedJibOffset, Lj);

    // Boom, luffing jib, fixed jib, the pins on the boom head, the boom's
    // suspension points beside its tie point and the boom foot pins.
    SetLuffingTrainPoints(sv, D(86), DS, LuffingTrainLengths{BL, LJ, FJ}, k.CraneModelVariant, m);
    LatticeCranePoints& q = m.Lattice;
    const Point4 origin = P(0.0f, 0.0f, 0.0f);
    {
        // The head frame's feet stand on the luffing jib's lattice foot.
        const float zf = q.JibFootLeft.z;
        q.BoomHeadFrameFoot = {P(footX, footY, zf), P(footX, footY, -zf)};
    }
    if (extended) {
        // The extended layout widens the strut on the luffing jib's foot and
        // boxes it.
        const float z = S(131);
        q.LuffingJibFootTop = {P(0.0f, S(84), z), P(0.0f, S(84), -z)};
        q.LuffingJibFoot = {P(0.0f, 0.0f, z), P(0.0f, 0.0f, -z)};
        const float hx = S(130), hz = S(131);
        const float low = S(84) - S(133), high = S(132);
        q.LuffingJibFootBox = {P(hx, low, -hz),  P(-hx, low, -hz), P(-hx, low, hz),
                               P(hx, low, hz),   P(hx, high, -hz), P(-hx, high, -hz),
                               P(-hx, high, hz), P(hx, high, hz)};
    }

    // The upper works: frame box, suspension anchors, rear box, counterweight
    // and cab. The rear box runs forward to entry 80, or to the
    // counterweight's front without it.
    const float rearBoxFront = S(80) != 0.0f ? -S(80) : LatticeCounterweightFrontX(sv);
    SetLatticeUpperWorksPoints(sv, D(82), rearBoxFront, k.CraneModelVariant, q);
    q.BasePosition = P(static_cast<float>(pose.CranePositionX / DS),
                       static_cast<float>(pose.CranePositionY / DS),
                       static_cast<float>(pose.CranePositionZ / DS));

    // Extended layout: the head frame widened and boxed about the luffing
    // jib's foot pin, and the rear beam from the upper works to the
    // counterweight's front. The older layout has neither.
    if (extended) {
        const float w = S(136);
        q.BoomHeadFrameFoot[0].z = w;
        q.BoomHeadFrameFoot[1].z = -w;
        q.BoomHeadFrameTop[0].z = w;
        q.BoomHeadFrameTop[1].z = -w;
        const float X0 = q.BoomHeadFrameFoot[0].x, Y0 = q.BoomHeadFrameFoot[0].y;
        const float hx = S(135);
        const float low = Y0 + S(85) - S(138), high = Y0 + S(137);
        q.BoomHeadFrameBox = {P(X0 + hx, low, -w), P(X0 - hx, low, -w),  P(X0 - hx, low, w),
                              P(X0 + hx, low, w),  P(X0 + hx, high, -w), P(X0 - hx, high, -w),
                              P(X0 - hx, high, w), P(X0 + hx, high, w)};
        q.CounterweightLink[0] = P(-S(173), S(171), 0.0f);
        q.CounterweightLink[1] = P(S(111) - R, D(174) != 0.0f ? S(174) : S(171), 0.0f);
    } else {
        q.BoomHeadFrameBox.fill(origin);
        q.LuffingJibFootBox.fill(origin);
        q.CounterweightLink.fill(origin);
    }

    // The auxiliary mast, its struts (from the mast body's rear upper
    // corners) and the auxiliary counterweight on its tray (second variant
    // 225) or wheeled carrier. The tray has no top box: its corners rest at
    // the origin.
    const std::int16_t rig = k.CraneModelSubVariant == 225 ? std::int16_t{225} : std::int16_t{0};
    SetLatticeRearRigPoints(sv, D(111), D(125), lift.TowerLength, DS, k.MastAngle, R, rig,
                            q.UpperWorksChain[kUpper130BoomFootCentre], q);
    q.UpperWorksChain[kUpper130MastHeadCentre] =
        P(q.RearFramePins[0].x, q.RearFramePins[0].y, 0.0f);
    if (rig == 225) q.CounterweightTopBox.fill(origin);

    SetSidePanelPoints(in, m);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
