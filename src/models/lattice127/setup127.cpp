// Model set-up of crane type 127: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the mast, the four base matrices,
// the derived scalars and every model point.
#include "models/lattice127/model127.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/side_panels.h"
#include "models/lattice127/dims127.h"
#include "models/lattice_boom_chords.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_model_point.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

using model_point::P;

constexpr const char* kCraneName = "The lattice crawler crane with mast (type 127)";

Status CheckInputs(const CraneTypeContext& c) {
    const bool extended =
        c.DimensionVector && HasExtendedDimensions(kCraneType127, *c.DimensionVector);
    return CheckLatticeModelInputs(
        c, kCraneName, extended ? kModel127ExtendedLayoutEntries : kModel127OlderLayoutEntries,
        {68, 128});
}

// Jib-tip pins and the jib's chords; the chords collapse onto the jib's foot
// without a jib.
void SetJibPoints(const Dims127& d, bool extended, bool withJib, float FJL, double DS,
                  LatticeCranePoints& q) {
    const float Lj = static_cast<float>(FJL / DS);
    const float tipHalf = extended ? d.JibStrutBoxHalfWidth() : d.JibTipHalfWidth();
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, tipHalf);
    q.JibTipRight = P(Lj, 0.0f, -tipHalf);
    SetJibChordPoints(Lj, withJib, JibChordSizesOf(d), q.BoomTipChain);
}

void SetJibStrutTopAndBackstayAnchor(const Dims127& d, const Dims127& feet, bool extended,
                                     bool withJib, float BL, float FJL, double DS, float Lb,
                                     LatticeCranePoints& q) {
    // Jib strut top and the jib backstay anchor on the boom: where the boom is
    // as far from its tip as the jib is long, kept on the chords; a short jib
    // anchors at three quarters of the boom, entry 83 at the chords' butt.
    SetJibStrutTopAndBackstayAnchorCentres(d, feet, withJib, BL, FJL, DS, Lb, q);
    const Point4 st = q.JibStrutTopCentre;
    const Point4 an = q.JibBackstayAnchorCentre;
    const float anchorHalf = extended ? d.JibStrutBoxHalfWidth() : d.BoomChordHalfWidth();
    q.JibBackstayAnchorLeft = P(an.x, an.y, anchorHalf);
    q.JibBackstayAnchorRight = P(an.x, an.y, -anchorHalf);
    q.JibStrutTopLeft = P(st.x, st.y, extended ? q.JibBackstayAnchorLeft.z : d.JibHalfWidth());
    q.JibStrutTopRight = P(st.x, st.y, extended ? q.JibBackstayAnchorRight.z : -d.JibHalfWidth());
}

void SetExtendedLayoutPoints(const Dims127& d, const Dims127& feet, bool extended, float R,
                             LatticeCranePoints& q) {
    const Point4 none{};
    // Extended layout: the jib strut as a box about the jib foot, and the
    // link from the house to the counterweight front. The older layout has
    // neither.
    if (extended) {
        const float lx = d.JibStrutBoxHalfLength(), lz = d.JibStrutBoxHalfWidth(),
                    low = d.JibStrutBoxLowHeight(),
                    high = d.JibStrutHeight() - d.JibStrutBoxTopDrop();
        q.JibStrutBox = {P(lx, low, lz),  P(-lx, low, lz),  P(-lx, low, -lz),  P(lx, low, -lz),
                         P(lx, high, lz), P(-lx, high, lz), P(-lx, high, -lz), P(lx, high, -lz)};
        q.CounterweightLink[0] =
            P(-d.CounterweightLinkSetBack(), d.CounterweightLinkHeightAtHouse(), 0.0f);
        q.CounterweightLink[1] = P(-R + d.CounterweightHalfLength(),
                                   feet.CounterweightLinkHeightAtCounterweight() != 0.0f
                                       ? d.CounterweightLinkHeightAtCounterweight()
                                       : d.CounterweightLinkHeightAtHouse(),
                                   0.0f);
    } else {
        q.JibStrutBox.fill(none);
        q.CounterweightLink.fill(none);
    }
}

void SetCounterweightAndBackstayPoints(const Dims127& d, const Dims127& feet,
                                       const LatticeModelScalars& k, float R, double DS,
                                       LatticeCranePoints& q) {
    const Point4 none{};
    // Counterweight box, centred lengthwise on the counterweight radius; the
    // hangers down from the mast head, then the tray (sub-variant 225) or the
    // wagon: four wheels, inside the box's length when the top box is no
    // longer than the counterweight, and a top box on the counterweight.
    const CounterweightWagonSizes wagon{.HalfLength = d.CounterweightHalfLength(),
                                        .HalfWidth = d.CounterweightHalfWidth(),
                                        .BaseHeight = d.CounterweightBaseHeight(),
                                        .Height = d.CounterweightHeight(),
                                        .HangerFootHeight = d.HangerFootHeight(),
                                        .HangerHalfWidth = d.MastHeadHalfWidth(),
                                        .WheelRadius = d.WagonWheelRadius(),
                                        .WheelWidth = d.WagonWheelWidth(),
                                        .TopBoxHalfLength = d.TopBoxHalfLength(),
                                        .TopBoxHalfWidth = d.TopBoxHalfWidth(),
                                        .TopBoxHeight = d.TopBoxHeight()};
    SetCounterweightWagonPoints(wagon, R, k.CraneModelSubVariant == 225,
                                !(feet.TopBoxHalfLength() > feet.CounterweightHalfLength()), DS,
                                none, q);

    // Backstay: apex below and behind a pair of mast points (the mast head for
    // sub-variant 400, else the top of the mast body's rear face), knees below
    // the apex, feet on the deck.
    {
        const std::int16_t sub = k.CraneModelSubVariant;
        const Point4& p1 = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        const Point4& p2 = sub == 400 ? q.RearFramePins[1] : q.RearFrame[3];
        const MastBackstaySizes stays{
            .ApexSetBack = d.BackstayApexSetBack(),
            .ApexDrop = d.BackstayApexDrop(),
            .HalfWidth = d.BackstayHalfWidth(),
            .KneeSpacing = d.BackstayKneeSpacing(),
            .KneeForward = d.BackstayKneeForward(),
            .KneeDrop = d.BackstayKneeDrop(),
            .FootHeight = d.DeckPlateBottomHeight() + d.DeckPlateThickness(),
            .FootCentreX = -(d.DeckPlateRearDistance() - d.DeckPlateLength() * 0.5f)};
        SetMastBackstayPoints(p1, p2, stays, q);
    }
}

} // namespace

std::string MastUprightWarning(const CraneModelState& m) {
    const LatticeModelScalars& k = m.LatticeScalars;
    if (!k.MastUpright) return {};
    return "The tower of " + FormatShortest(k.MastTowerLength) +
           " ft is too short to lean back over the counterweight " + FormatShortest(k.MastReach) +
           " ft behind the mast foot; the mast is drawn upright. Check the tower length.";
}

Status BuildModel127(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) return RefuseSetup(c, std::move(ok));
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const bool extended = HasExtendedDimensions(kCraneType127, dv);
    const Dims127 feet{dv}; // entries as the file gives them

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    if (lift.CounterweightRadiusW > 0.0f) dv[104] = lift.CounterweightRadiusW;
    if (lift.CounterweightRadiusY > 0.0f) dv[105] = lift.CounterweightRadiusY;
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims127 d{sv}; // the same entries in drawing units

    LatticeModelScalars& k = m.LatticeScalars;
    HoldBoomAngleToLimits(dv, lift, pose);
    SetRearRigScalars(dv, sv, k);
    m.BuiltInPartOption = feet.BuiltInPartOption();
    m.HasCarrier = false;

    ModelInputs in;
    const JibLengths jib{lift.FixedJibLength, lift.LuffingJibLength};
    if (Status s = SelectLatticeJibDimensions(c, jib, extended, in); !s) return s;
    const float H = m.BoomHeadOffset; // half depth of the boom head
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    k.HookUnit = d.HookRadius();
    k.CrawlerLength = d.CrawlerLength();
    k.CrawlerHeight = d.CrawlerEndRadius();
    k.CrawlerInnerOffset = d.CrawlerHalfGauge();
    k.CrawlerTrackWidth = d.CrawlerTrackWidth();
    k.CrawlerOffset = d.CrawlerOffset();
    k.CounterweightRadius = feet.AlternativeCounterweightRadius() > 1.0f
                                ? d.AlternativeCounterweightRadius()
                                : d.CounterweightRadius();
    const float R = k.CounterweightRadius;

    // The mast leans back until its head stands above the counterweight
    // radius of the file (or W): its head lies h behind its foot.
    LeanMastToReach(d.CounterweightRadius() - d.MastFootBehindBoomFoot() + d.BoomFootPinForward(),
                    lift.TowerLength / DS, lift.TowerLength, DS, k);

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    const float Lb = static_cast<float>(BL / DS); // boom length in drawing units
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb,
                     withJib ? H + d.BoomTipPointDrop() : d.BoomTipPointDrop());

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;

    // Boom-head sheaves and jib-tip pins. They are written with or without a
    // jib, so that nothing of another crane is left in them.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomTipPointDrop(), DS,
                                 SheaveRounding::EachStep, m.Sheaves);
    SetJibPoints(d, extended, withJib, FJL, DS, q);

    // Boom head, jib foot pins and boom chords. The extended layout gives the
    // strut foot pins, the backstay anchors and the strut top one half width.
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft = P(Lb, H - d.BoomTipPointDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadTopRight = P(Lb, H - d.BoomTipPointDrop(), -d.BoomHeadHalfWidth());
    q.BoomHeadBottomLeft = P(Lb, -H - d.BoomTipPointDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadBottomRight = P(Lb, -H - d.BoomTipPointDrop(), -d.BoomHeadHalfWidth());
    const float pinY = -H - d.BoomTipPointDrop();
    const float strutHalf = extended ? d.JibStrutBoxHalfWidth() : d.JibHalfWidth();
    q.BoomHeadJibPinLeft = P(Lb, pinY, d.JibHalfWidth());
    q.BoomHeadJibPinRight = P(Lb, pinY, -d.JibHalfWidth());
    q.JibStrutFootPinLeft = P(Lb, pinY, strutHalf);
    q.JibStrutFootPinRight = P(Lb, pinY, -strutHalf);
    q.JibFootLeft = P(0.0f, 0.0f, d.JibHalfWidth());
    q.JibFootRight = P(0.0f, 0.0f, -d.JibHalfWidth());
    SetLatticeBoomChordPoints(sv, Lb, q);

    SetJibStrutTopAndBackstayAnchor(d, feet, extended, withJib, BL, FJL, DS, Lb, q);

    // The X-frame's reference point on the boom and its forward pair; variant
    // 331 with a backstay stacks the pair on the centre line.
    boom[BoomHoistBlockCentre] = P(d.BoomHoistBlockAlong(), d.BoomHoistBlockAbove(), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    if (feet.BackstayHalfWidth() == 0.0f || k.CraneModelVariant != 331) {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * d.XFrameHalfSpacing()));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * d.XFrameHalfSpacing()));
    } else {
        q.BoomHoistBlockLeft =
            P(static_cast<float>(1.05 * xr.x), static_cast<float>(1.05 * xr.y), 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    }

    SetBoomFootPinPoints(sv, q);

    // Upper works: frame box, boom-hoist anchors, tail box, counterweight, cab.
    SetLatticeUpperWorksPoints(sv, feet.RearBoxSideInset(),
                               d.RearBoxFront() != 0.0f ? -d.RearBoxFront()
                                                        : LatticeCounterweightFrontX(sv),
                               k.CraneModelVariant, q);

    q.BasePosition = LatticeBasePosition(pose, DS);

    // X-frame: its posts behind the boom foot and its upper pair.
    q.MastFootLeft = P(d.BoomFootPinForward() - d.XFrameFootSetBack(),
                       d.BoomFootPinHeight() + d.XFrameFootRise(), d.XFrameHalfSpacing());
    q.MastFootRight = P(d.BoomFootPinForward() - d.XFrameFootSetBack(),
                        d.BoomFootPinHeight() + d.XFrameFootRise(), -d.XFrameHalfSpacing());
    const float xUpperX = static_cast<float>(1.05 * xr.x);
    const float xUpperY = static_cast<float>(1.05 * xr.y);
    q.MastTopLeft = P(xUpperX, xUpperY, d.XFrameHalfSpacing());
    q.MastTopRight = P(xUpperX, xUpperY, -d.XFrameHalfSpacing());

    SetExtendedLayoutPoints(d, feet, extended, R, q);

    // The mast: a lattice box leaning back by the mast angle from its foot,
    // d(115) behind the boom foot pin; its foot pins at x d(115).
    SetLeaningRearFramePoints(sv, lift.TowerLength / DS, k.MastAngle, d.BoomFootPinHeight(),
                              d.MastFootBehindBoomFoot(), q);

    SetCounterweightAndBackstayPoints(d, feet, k, R, DS, q);

    // Tip sheaves: at the jib tip, or at the boom head without a jib.
    m.Sheaves.HeadSheavePoints.Model[0] = P(static_cast<float>((FJL + tipSheaves.Along1) / DS),
                                            static_cast<float>(tipSheaves.Across1 / DS), 0.0f);
    m.Sheaves.HeadSheavePoints.Model[1] = P(static_cast<float>((FJL + tipSheaves.Along2) / DS),
                                            static_cast<float>(tipSheaves.Across2 / DS), 0.0f);

    SetSidePanelPoints(in, m);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
