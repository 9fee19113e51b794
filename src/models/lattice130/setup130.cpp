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
#include "models/lattice130/dims130.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_model_point.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

using model_point::P;

constexpr const char* kCraneName =
    "The lattice crawler crane with luffing jib and auxiliary mast (type 130)";

Status CheckInputs(const CraneTypeContext& c) {
    const bool extended =
        c.DimensionVector && HasExtendedDimensions(kCraneType130, *c.DimensionVector);
    return CheckLatticeModelInputs(
        c, kCraneName, extended ? kModel130ExtendedLayoutEntries : kModel130OlderLayoutEntries,
        {68, 128});
}

void SetLuffingBackstayAnchorAndStation(const Dims130& d, float LJ, float FJ, double DS, float Lj,
                                        LatticeCranePoints& q) {
    auto& luffing = q.BoomTipChain;
    // The backstay anchor and the station 25 ft along the luffing jib.
    const LuffingJibStayPoints s = LuffingJibAnchorAndStation(
        q.JibBackstayAnchorCentre.x, d.LuffingJibChordHeight(), LJ, FJ, DS, Lj);
    luffing[kLuffing130BackstayAnchorCentre] = s.Anchor;
    luffing[kLuffing130Station] = s.Station;
}

void SetLuffingJibFootPoints(const Dims130& d, bool extended, LatticeCranePoints& q) {
    auto& luffing = q.BoomTipChain;
    // The points over the luffing jib's foot and its foot pins; the extended
    // layout widens them and boxes the foot.
    {
        const float z = extended ? d.FootBoxHalfWidth() : d.LuffingJibChordHalfWidth();
        luffing[kLuffing130FootTopCentre] = P(0.0f, d.LuffingJibFootTopHeight(), 0.0f);
        q.LuffingJibFootTop = {P(0.0f, d.LuffingJibFootTopHeight(), z),
                               P(0.0f, d.LuffingJibFootTopHeight(), -z)};
        q.LuffingJibFoot = {P(0.0f, 0.0f, z), P(0.0f, 0.0f, -z)};
        if (extended) {
            const float hx = d.FootBoxHalfLength(), hz = d.FootBoxHalfWidth();
            const float low = d.LuffingJibFootTopHeight() - d.FootBoxDrop(), high = d.FootBoxTop();
            q.LuffingJibFootBox = {P(hx, low, -hz),  P(-hx, low, -hz), P(-hx, low, hz),
                                   P(hx, low, hz),   P(hx, high, -hz), P(-hx, high, -hz),
                                   P(-hx, high, hz), P(hx, high, hz)};
        }
    }
}

void SetBoomHeadFramePoints(const Dims130& d, float footX, float footY, LatticeCranePoints& q) {
    auto& boom = q.BoomChain;
    // The luffing jib's foot pin at the boom head and the frame over it: its
    // feet a third of the way in from the luffing jib's width to its tip
    // width (0.333), its top at the head frame height above the boom axis.
    {
        const auto zf =
            static_cast<float>(d.LuffingJibChordHalfWidth() -
                               (d.LuffingJibChordHalfWidth() - d.LuffingJibTipHalfWidth()) * 0.333);
        boom[kBoom130JibFootCentre] = P(footX, footY, 0.0f);
        q.JibFootLeft = P(footX, footY, zf);
        q.JibFootRight = P(footX, footY, -zf);
        q.BoomHeadFrameFoot = {P(footX, footY, zf), P(footX, footY, -zf)};
        boom[kBoom130HeadFrameTopCentre] = P(footX, d.HeadFrameTopHeight(), 0.0f);
        q.BoomHeadFrameTop = {P(footX, d.HeadFrameTopHeight(), d.LuffingJibChordHalfWidth()),
                              P(footX, d.HeadFrameTopHeight(), -d.LuffingJibChordHalfWidth())};
    }
}

void SetExtendedLayoutPoints(const Dims130& d, const Dims130& feet, bool extended, float R,
                             LatticeCranePoints& q) {
    const Point4 origin = P(0.0f, 0.0f, 0.0f);
    // Extended layout: the head frame widened and boxed about the luffing
    // jib's foot pin, and the rear beam from the upper works to the
    // counterweight's front. The older layout has neither.
    if (extended) {
        const float w = d.HeadFrameBoxHalfWidth();
        q.BoomHeadFrameFoot[0].z = w;
        q.BoomHeadFrameFoot[1].z = -w;
        q.BoomHeadFrameTop[0].z = w;
        q.BoomHeadFrameTop[1].z = -w;
        const float X0 = q.BoomHeadFrameFoot[0].x, Y0 = q.BoomHeadFrameFoot[0].y;
        const float hx = d.HeadFrameBoxHalfLength();
        const float low = Y0 + d.HeadFrameTopHeight() - d.HeadFrameBoxDrop(),
                    high = Y0 + d.HeadFrameBoxTop();
        q.BoomHeadFrameBox = {P(X0 + hx, low, -w), P(X0 - hx, low, -w),  P(X0 - hx, low, w),
                              P(X0 + hx, low, w),  P(X0 + hx, high, -w), P(X0 - hx, high, -w),
                              P(X0 - hx, high, w), P(X0 + hx, high, w)};
        q.CounterweightLink[0] = P(-d.RearBeamSetBack(), d.RearBeamHeightAtUpperWorks(), 0.0f);
        q.CounterweightLink[1] =
            P(d.AuxCounterweightHalfLength() - R,
              feet.RearBeamHeightAtCounterweight() != 0.0f ? d.RearBeamHeightAtCounterweight()
                                                           : d.RearBeamHeightAtUpperWorks(),
              0.0f);
    } else {
        q.BoomHeadFrameBox.fill(origin);
        q.LuffingJibFootBox.fill(origin);
        q.CounterweightLink.fill(origin);
    }
}

void SetCounterweightAndStrutPoints(const Dims130& d, const Dims130& feet,
                                    const LatticeModelScalars& k, float R, double DS,
                                    LatticeCranePoints& q) {
    const Point4 origin = P(0.0f, 0.0f, 0.0f);
    // Counterweight block, centred lengthwise on its radius; hangers, then
    // the tray (second variant 225) or the wheeled carrier, its wheels one
    // foot less than their half width inside the block's ends when the top
    // box is no longer than the block, else outside them, with its top box.
    const CounterweightWagonSizes wagon{.HalfLength = d.AuxCounterweightHalfLength(),
                                        .HalfWidth = d.AuxCounterweightHalfWidth(),
                                        .BaseHeight = d.AuxCounterweightBottom(),
                                        .Height = d.AuxCounterweightHeight(),
                                        .HangerFootHeight = d.HangerHeight(),
                                        .HangerHalfWidth = d.MastHeadHalfWidth(),
                                        .WheelRadius = d.CarrierWheelRadius(),
                                        .WheelWidth = d.CarrierWheelHalfWidth(),
                                        .TopBoxHalfLength = d.TopBoxHalfLength(),
                                        .TopBoxHalfWidth = d.TopBoxHalfWidth(),
                                        .TopBoxHeight = d.TopBoxHeight()};
    SetCounterweightWagonPoints(wagon, R, k.CraneModelSubVariant == 225,
                                !(feet.TopBoxHalfLength() > feet.AuxCounterweightHalfLength()), DS,
                                origin, q);

    // The mast's struts: heads below and behind the mast body's rear upper
    // corners, the legs' upper ends below the heads, the feet on the rear of
    // the upper works.
    const MastBackstaySizes struts{
        .ApexSetBack = d.StrutHeadSetBack(),
        .ApexDrop = d.StrutHeadDrop(),
        .HalfWidth = d.StrutHalfSpacing(),
        .KneeSpacing = d.StrutLegSpacing(),
        .KneeForward = d.StrutRearLegForward(),
        .KneeDrop = d.StrutLegEndDrop(),
        .FootHeight = d.CounterweightBottom() + d.CounterweightHeight(),
        .FootCentreX = -(d.CounterweightRearDistance() - d.CounterweightDepth() * 0.5f)};
    SetMastBackstayPoints(q.RearFrame[2], q.RearFrame[3], struts, q);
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
    if (Status ok = CheckInputs(c); !ok) return RefuseSetup(c, std::move(ok));
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const bool extended = HasExtendedDimensions(kCraneType130, dv);
    const Dims130 feet{dv}; // entries as the file gives them

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them. W and Y at or
    // below 0 keep the file's radii.
    if (lift.CounterweightRadiusW > 0.0f) dv[104] = lift.CounterweightRadiusW;
    if (lift.CounterweightRadiusY > 0.0f) dv[105] = lift.CounterweightRadiusY;
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims130 d{sv}; // the same entries in drawing units

    LatticeModelScalars& k = m.LatticeScalars;
    HoldBoomAngleToLimits(dv, lift, pose);
    SetRearRigScalars(dv, sv, k);
    m.BuiltInPartOption = feet.PartStyle();
    m.HasCarrier = false;

    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    ModelInputs in;
    if (Status s = SelectLatticeJibDimensions(c, JibLengths{FJ, LJ}, extended, in); !s) return s;
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    SetLatticeCrawlerSizes(sv, m);
    // The counterweight's carrier stands at Y only when it is above 1 ft.
    k.CounterweightRadius =
        feet.AuxCarrierRadius() > 1.0f ? d.AuxCarrierRadius() : d.AuxCounterweightRadius();
    const float R = k.CounterweightRadius;

    // The mast leans back until its head stands above the counterweight
    // radius of the file (or W): its head lies h behind its foot.
    LeanMastToReach(d.AuxCounterweightRadius() - d.MastLineBehindBoomFoot() +
                        d.BoomFootPinForward(),
                    lift.TowerLength / DS, lift.TowerLength, DS, k);

    // The luffing jib turns by minus the luffing-jib angle about its foot pin,
    // beyond the boom length (summed in feet) and below the boom head;
    // the fixed jib by minus its offset (0 without a fixed jib) at the luffing
    // jib's tip.
    SetLuffingCrawlerMatrices(dv, sv, pose, lift, DS, m);
    const auto [footX, footY] = LuffingJibFootInBoomFrame(dv, sv, BL, DS);
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);

    LatticeCranePoints& q = m.Lattice;

    // The luffing jib, the fixed jib on its tip with the strut at the fixed
    // jib's foot, and where the fixed jib's backstays end on the luffing jib.
    SetLuffingAndFixedJibPoints(sv, LJ, FJ, DS, kLuffing130FixedJibMastCentre, q);
    q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, d.FixedJibHalfWidth());
    q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -d.FixedJibHalfWidth());

    // Jib attachment points: the boom-head sheaves.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomHeadDrop(), DS, SheaveRounding::Once,
                                 m.Sheaves);

    SetLuffingBackstayAnchorAndStation(d, LJ, FJ, DS, Lj, q);

    SetLuffingJibFootPoints(d, extended, q);

    // Boom: tip, head above and below the boom head's reference, chords.
    SetLatticeBoomPoints(sv, Lb, m.BoomHeadOffset, q);

    SetBoomHeadFramePoints(d, footX, footY, q);

    // Boom suspension: its point on the boom and the spread pair beside it
    // (variant 331 stacks the inner pair on the centre plane), its feet and
    // outer points.
    SetLatticeMastPoints(sv, k.CraneModelVariant, q);

    // Boom foot pins; the upper works: frame box, suspension anchors, rear
    // box, counterweight and cab. The rear box runs forward to its front, or to
    // the counterweight's front without it.
    q.UpperWorksChain[kUpper130BoomFootCentre] =
        P(d.BoomFootPinForward(), d.BoomFootPinHeight(), 0.0f);
    SetBoomFootPinPoints(sv, q);
    const float rearBoxFront =
        d.RearBoxFront() != 0.0f ? -d.RearBoxFront() : LatticeCounterweightFrontX(sv);
    SetLatticeUpperWorksPoints(sv, feet.RearBoxSideTrim(), rearBoxFront, k.CraneModelVariant, q);
    q.BasePosition = LatticeBasePosition(pose, DS);

    SetExtendedLayoutPoints(d, feet, extended, R, q);

    // The auxiliary mast: a lattice box leaning back by the mast angle from
    // its line's start behind the boom foot pin; its foot pins at that x,
    // its head centre between its head pins.
    SetLeaningRearFramePoints(sv, lift.TowerLength / DS, k.MastAngle,
                              q.UpperWorksChain[kUpper130BoomFootCentre].y,
                              d.MastLineBehindBoomFoot(), q);
    q.UpperWorksChain[kUpper130MastHeadCentre] =
        P(q.RearFramePins[0].x, q.RearFramePins[0].y, 0.0f);

    SetCounterweightAndStrutPoints(d, feet, k, R, DS, q);

    // Tip sheaves: at the fixed jib's tip, at the luffing jib's tip without
    // one (the kinematics takes the boom head's without either jib).
    SetTipSheaveModelPoints(tipSheaves, FJ, DS, m.Sheaves);

    SetSidePanelPoints(in, m);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
