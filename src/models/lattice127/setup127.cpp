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
#include "models/lattice_inputs.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

constexpr const char* kCraneName = "The lattice crawler crane with mast (type 127)";

Status CheckInputs(const CraneTypeContext& c) {
    const bool extended =
        c.DimensionVector && HasExtendedDimensions(kCraneType127, *c.DimensionVector);
    return CheckLatticeModelInputs(
        c, kCraneName, extended ? kModel127ExtendedLayoutEntries : kModel127OlderLayoutEntries,
        {68, 128});
}

std::int16_t RoundVariant(float v) {
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(v)));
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
    if (Status ok = CheckInputs(c); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const bool extended = HasExtendedDimensions(kCraneType127, dv);
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    if (lift.CounterweightRadiusW > 0.0f) dv[104] = lift.CounterweightRadiusW;
    if (lift.CounterweightRadiusY > 0.0f) dv[105] = lift.CounterweightRadiusY;
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    LatticeModelScalars& k = m.LatticeScalars;
    k.BackstayFitted = S(119) > 0.0f;
    HoldBoomAngleToLimits(dv, lift, pose);
    k.CraneModelVariant = RoundVariant(D(68));
    k.CraneModelSubVariant = RoundVariant(D(128));
    k.CounterweightWheelRadius = D(123);
    k.CounterweightWheelWidth = D(124);
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    const JibLengths jib{lift.FixedJibLength, lift.LuffingJibLength};
    if (Status s = SelectJibDimensions(in, jib, extended, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const float H = m.BoomHeadOffset; // half depth of the boom head
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    k.HookUnit = S(1);
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    k.CounterweightRadius = D(105) > 1.0f ? S(105) : S(104);
    const float R = k.CounterweightRadius;

    // The mast leans back until its head stands above the counterweight
    // radius of the file (or W): its head lies h behind its foot.
    {
        const float h = S(104) - S(115) + S(6);
        const double L = lift.TowerLength / DS;
        const double h2 = static_cast<double>(h) * h;
        const double rest = L * L - h2;
        k.MastUpright = !(rest >= 0.0) || !(L > 0.0);
        if (k.MastUpright) {
            k.MastAngle = 0.0f;
            k.MastTowerLength = lift.TowerLength;
            k.MastReach = static_cast<float>(std::fabs(static_cast<double>(h)) * DS);
        } else {
            k.MastAngle = DirectionAngle(static_cast<float>(std::sqrt(rest)), h);
            k.MastTowerLength = k.MastReach = 0.0f;
        }
    }

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(6), S(7));
    const float Lb = static_cast<float>(BL / DS); // boom length in drawing units
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb, withJib ? H + S(78) : S(78));

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& tip = q.BoomTipChain;
    const Point4 none{};

    // Boom-head sheaves and jib-tip pins. They are written with or without a
    // jib, so that nothing of another crane is left in them.
    m.Sheaves.BoomHeadSheavePoints.Model[0] =
        P(static_cast<float>((BL + boomSheaves.Along1) / DS),
          static_cast<float>(boomSheaves.Across1 / DS) - S(78), 0.0f);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P(static_cast<float>((BL + boomSheaves.Along2) / DS),
          static_cast<float>(boomSheaves.Across2 / DS) - S(78), 0.0f);
    const float Lj = static_cast<float>(FJL / DS);
    const float tipHalf = extended ? S(131) : S(67);
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, tipHalf);
    q.JibTipRight = P(Lj, 0.0f, -tipHalf);
    if (withJib) {
        const float head = Lj - S(26);
        tip[JibChordTopLeftHead] = P(head, S(23), S(24));
        tip[JibChordTopRightHead] = P(head, S(23), -S(24));
        tip[JibChordBottomLeftHead] = P(head, -S(22), S(24));
        tip[JibChordBottomRightHead] = P(head, -S(22), -S(24));
        tip[JibChordTopLeftButt] = P(S(25), S(23), S(24));
        tip[JibChordTopRightButt] = P(S(25), S(23), -S(24));
        tip[JibChordBottomLeftButt] = P(S(25), -S(22), S(24));
        tip[JibChordBottomRightButt] = P(S(25), -S(22), -S(24));
    } else {
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            tip[static_cast<std::size_t>(s)] = P(0.0f, 0.0f, 0.0f);
    }

    // Boom head, jib foot pins and boom chords. The extended layout gives the
    // strut foot pins, the backstay anchors and the strut top one half width.
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft = P(Lb, H - S(78), S(66));
    q.BoomHeadTopRight = P(Lb, H - S(78), -S(66));
    q.BoomHeadBottomLeft = P(Lb, -H - S(78), S(66));
    q.BoomHeadBottomRight = P(Lb, -H - S(78), -S(66));
    const float pinY = -H - S(78);
    const float strutHalf = extended ? S(131) : S(24);
    q.BoomHeadJibPinLeft = P(Lb, pinY, S(24));
    q.BoomHeadJibPinRight = P(Lb, pinY, -S(24));
    q.JibStrutFootPinLeft = P(Lb, pinY, strutHalf);
    q.JibStrutFootPinRight = P(Lb, pinY, -strutHalf);
    q.JibFootLeft = P(0.0f, 0.0f, S(24));
    q.JibFootRight = P(0.0f, 0.0f, -S(24));
    const float chordHead = Lb - S(21);
    boom[BoomChordTopLeftHead] = P(chordHead, S(18), S(19));
    boom[BoomChordTopRightHead] = P(chordHead, S(18), -S(19));
    boom[BoomChordBottomLeftHead] = P(chordHead, -S(17), S(19));
    boom[BoomChordBottomRightHead] = P(chordHead, -S(17), -S(19));
    boom[BoomChordTopLeftButt] = P(S(20), S(18), S(19));
    boom[BoomChordTopRightButt] = P(S(20), S(18), -S(19));
    boom[BoomChordBottomLeftButt] = P(S(20), -S(17), S(19));
    boom[BoomChordBottomRightButt] = P(S(20), -S(17), -S(19));

    // Jib strut top and the jib backstay anchor on the boom: where the boom is
    // as far from its tip as the jib is long, kept on the chords; a short jib
    // anchors at three quarters of the boom, entry 83 at the chords' butt.
    if (!withJib) {
        q.JibStrutTopCentre = P(0.0f, 0.0f, 0.0f);
        q.JibBackstayAnchorCentre = P(Lb, 0.0f, 0.0f);
    } else {
        q.JibStrutTopCentre = P(0.0f, S(16), 0.0f);
        float xA;
        if (D(83) > 0.0f) {
            xA = S(20);
        } else if (BL * 0.25f < FJL) {
            xA = static_cast<float>((BL - FJL) / DS);
            if (xA < S(20))
                xA = S(20);
            else if (Lb - S(21) < xA)
                xA = Lb - S(21);
        } else {
            xA = Lb * 0.25f < S(21) ? Lb - S(21) : Lb * 0.75f;
        }
        q.JibBackstayAnchorCentre = P(xA, S(18), 0.0f);
    }
    const Point4 st = q.JibStrutTopCentre;
    const Point4 an = q.JibBackstayAnchorCentre;
    const float anchorHalf = extended ? S(131) : S(19);
    q.JibBackstayAnchorLeft = P(an.x, an.y, anchorHalf);
    q.JibBackstayAnchorRight = P(an.x, an.y, -anchorHalf);
    q.JibStrutTopLeft = P(st.x, st.y, extended ? q.JibBackstayAnchorLeft.z : S(24));
    q.JibStrutTopRight = P(st.x, st.y, extended ? q.JibBackstayAnchorRight.z : -S(24));

    // The X-frame's reference point on the boom and its forward pair; variant
    // 331 with a backstay stacks the pair on the centre line.
    boom[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    if (D(119) == 0.0f || k.CraneModelVariant != 331) {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * S(46)));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * S(46)));
    } else {
        q.BoomHoistBlockLeft =
            P(static_cast<float>(1.05 * xr.x), static_cast<float>(1.05 * xr.y), 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    }

    q.BoomFootCentre = P(S(6), S(7), 0.0f);
    q.BoomFootPinLeft = P(q.BoomFootCentre.x, q.BoomFootCentre.y, S(65));
    q.BoomFootPinRight = P(q.BoomFootCentre.x, q.BoomFootCentre.y, -S(65));

    // Upper works: frame box, boom-hoist anchors, tail box, counterweight, cab.
    SetLatticeUpperWorksPoints(sv, D(82), S(80) != 0.0f ? -S(80) : LatticeCounterweightFrontX(sv),
                               k.CraneModelVariant, q);

    q.BasePosition = P(static_cast<float>(pose.CranePositionX / DS),
                       static_cast<float>(pose.CranePositionY / DS),
                       static_cast<float>(pose.CranePositionZ / DS));

    // X-frame: its posts behind the boom foot and its upper pair.
    q.MastFootLeft = P(S(6) - S(76), S(7) + S(77), S(46));
    q.MastFootRight = P(S(6) - S(76), S(7) + S(77), -S(46));
    const float xUpperX = static_cast<float>(1.05 * xr.x);
    const float xUpperY = static_cast<float>(1.05 * xr.y);
    q.MastTopLeft = P(xUpperX, xUpperY, S(46));
    q.MastTopRight = P(xUpperX, xUpperY, -S(46));

    // Extended layout: the jib strut as a box about the jib foot, and the
    // link from the house to the counterweight front. The older layout has
    // neither.
    if (extended) {
        const float lx = S(130), lz = S(131), low = S(132), high = S(16) - S(133);
        q.JibStrutBox = {P(lx, low, lz),  P(-lx, low, lz),  P(-lx, low, -lz),  P(lx, low, -lz),
                         P(lx, high, lz), P(-lx, high, lz), P(-lx, high, -lz), P(lx, high, -lz)};
        q.CounterweightLink[0] = P(-S(173), S(171), 0.0f);
        q.CounterweightLink[1] = P(-R + S(111), D(174) != 0.0f ? S(174) : S(171), 0.0f);
    } else {
        q.JibStrutBox.fill(none);
        q.CounterweightLink.fill(none);
    }

    // The mast: a lattice box leaning back by the mast angle from its foot,
    // d(115) behind the boom foot pin; its foot pins at x d(115).
    SetLeaningRearFramePoints(sv, lift.TowerLength / DS, k.MastAngle, S(7), S(115), q);

    // Counterweight box, centred lengthwise on the counterweight radius.
    const float cwLow = S(112), cwTop = S(112) + S(114);
    q.CounterweightBox = {P(-R - S(111), cwLow, -S(113)), P(-R - S(111), cwTop, S(113)),
                          P(-R + S(111), cwLow, S(113)), P(-R + S(111), cwTop, -S(113))};

    // Backstay: apex below and behind a pair of mast points (the mast head for
    // sub-variant 400, else the top of the mast body's rear face), knees below
    // the apex, feet on the deck.
    {
        const std::int16_t sub = k.CraneModelSubVariant;
        const Point4& p1 = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        const Point4& p2 = sub == 400 ? q.RearFramePins[1] : q.RearFrame[3];
        auto& b = q.Backstay;
        b[0] = P(p1.x - S(118), p1.y - S(117), S(119));
        b[1] = P(p2.x - S(118), p2.y - S(117), -S(119));
        b[2] = P(b[0].x + S(121) + S(129), b[0].y - S(120), S(119));
        b[3] = P(b[0].x + S(129), b[0].y - S(120), S(119));
        b[4] = P(b[1].x + S(121) + S(129), b[1].y - S(120), -S(119));
        b[5] = P(b[1].x + S(129), b[1].y - S(120), -S(119));
        const float deckTop = S(48) + S(49);
        const float footX = -(S(29) - S(30) * 0.5f);
        const float halfSpan = S(121) * 0.5f;
        b[6] = P(footX + halfSpan, deckTop, S(119));
        b[7] = P(footX - halfSpan, deckTop, S(119));
        b[8] = P(footX + halfSpan, deckTop, -S(119));
        b[9] = P(footX - halfSpan, deckTop, -S(119));
    }

    // Hangers down from the mast head, then the tray (sub-variant 225) or the
    // wagon: four wheels and a top box on the counterweight.
    q.CounterweightHangers = {P(-R, S(122), S(116)), P(-R, S(122), -S(116))};
    if (k.CraneModelSubVariant == 225) {
        const float y = S(122) - S(123);
        q.CounterweightCarrier = {P(-R - S(111), y, -S(113)), P(-R - S(111), y, S(113)),
                                  P(-R + S(111), y, S(113)), P(-R + S(111), y, -S(113))};
        q.CounterweightTopBox.fill(none);
    } else {
        // Wheels inside the box's length when the top box is no longer than
        // the counterweight, set one foot out from its ends; else outside.
        const bool inside = !(D(125) > D(111));
        const float foot = static_cast<float>(1.0 / DS);
        const float xRear = inside ? -R - S(111) + S(124) - foot : -R - S(111) - S(124);
        const float xFront = inside ? -R + S(111) - S(124) + foot : -R + S(111) + S(124);
        const float y = S(123), z = S(113) * 0.5f;
        q.CounterweightCarrier = {P(xRear, y, -z), P(xRear, y, z), P(xFront, y, z),
                                  P(xFront, y, -z)};
        const float t = S(127);
        q.CounterweightTopBox = {P(-R - S(125), cwTop, -S(126)), P(-R - S(125), cwTop + t, S(126)),
                                 P(-R + S(125), cwTop, S(126)), P(-R + S(125), cwTop + t, -S(126))};
    }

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
