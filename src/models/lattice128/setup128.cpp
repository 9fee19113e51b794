// Model set-up of crane type 128: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the mast, the four base matrices,
// the derived scalars and every model point.
#include "models/lattice128/model128.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice_inputs.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

constexpr const char* kCraneName = "The lattice crawler crane with mast strut (type 128)";

} // namespace

std::vector<std::string> Crane128Warnings(const CraneModelState& m) {
    const LatticeModelScalars& k = m.LatticeScalars;
    std::vector<std::string> out;
    if (!m.GeometryValid) return out;
    if (k.MastUpright)
        out.push_back("The mast of " + FormatShortest(k.MastTowerLength) +
                      " ft is too short to lean back to its head " + FormatShortest(k.MastReach) +
                      " ft behind its foot; it is drawn upright. Check dimension 120.");
    if (!(k.RollerRadius > 0.0f))
        out.push_back("The roller diameter (dimension 159) is " +
                      FormatShortest(k.RollerRadius * 2.0f) +
                      " ft; the rollers are not drawn. Check the crane file.");
    if (k.RingInnerRadius > k.RingOuterRadius)
        out.push_back("The ring's inner diameter (dimension 125) exceeds its outer diameter "
                      "(dimension 124); the ring is drawn as given. Check the crane file.");
    if (k.CarBodyInnerRadius > k.CarBodyOuterRadius)
        out.push_back("The car body's inner diameter (dimension 122) exceeds its outer diameter "
                      "(dimension 121); the car body is drawn as given. Check the crane file.");
    return out;
}

Status BuildModel128(CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel128LastEntry, {68}); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    if (D(36) < 0.5f) dv[36] = 0.5f;
    if (lift.JibBackstayLength > 0.0f) dv[16] = lift.JibBackstayLength;
    if (lift.CrawlerExtension > 0.0f) dv[4] = lift.CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = D(34);
        lift.BoomAngleMax = FJL > 0.0f ? D(164) : D(35);
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }

    LatticeModelScalars& k = m.LatticeScalars;
    k.RollerAngle = D(158);
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;
    k.CraneModelVariant = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(D(68))));
    k.RollerRadius = D(159) / 2.0f;
    k.RollerHalfWidth = D(159) / 2.0f;

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    if (Status s = SelectJibDimensions(in, JibLengths{FJL, lift.LuffingJibLength}, false, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const float H = m.BoomHeadOffset; // depth of the boom head about the sheave axle
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    k.HookUnit = S(1);
    m.HookAllowance = S(1);
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    k.MastLength = D(120);
    k.CarBodyOuterRadius = S(121) / 2.0f;
    k.CarBodyHeight = S(123);
    k.CarBodyInnerRadius = S(122) / 2.0f;
    k.RingOuterRadius = S(124) / 2.0f;
    k.RingThickness = S(126);
    k.RingInnerRadius = S(125) / 2.0f;
    k.DrumRadius = S(155);
    k.DrumHalfWidth = S(156);

    // The mast leans back from its foot (S115 behind the boom foot pin) until
    // its head stands above S104 behind the slewing centre. A mast too short
    // to reach that far stands upright, and the set-up says so.
    const double Lm = static_cast<double>(S(120));
    {
        const float d = S(6) - S(115) + S(104);
        const double rest = Lm * Lm - static_cast<double>(d) * d;
        k.MastUpright = !(rest >= 0.0) || !(Lm > 0.0);
        if (k.MastUpright) {
            k.MastAngle = 0.0f;
            k.MastTowerLength = k.MastLength;
            k.MastReach = static_cast<float>(std::fabs(static_cast<double>(d)) * DS);
        } else {
            k.MastAngle = DirectionAngle(static_cast<float>(std::sqrt(rest)), d);
            k.MastTowerLength = k.MastReach = 0.0f;
        }
    }

    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(6), S(7));
    const float Lb = static_cast<float>(BL / DS); // boom length in drawing units
    // The jib's frame: at the jib foot pin, S86 beyond the boom tip and S87
    // below the sheave axle; without a jib, at the sheave axle itself.
    if (withJib)
        SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb + S(86), S(87) + S(78));
    else
        SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb, S(78));

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& tip = q.BoomTipChain;

    // Boom-head sheaves, written with or without a jib so that nothing of
    // another crane is left in them.
    m.Sheaves.BoomHeadSheavePoints.Model[0] =
        P((BL + static_cast<double>(boomSheaves.Along1)) / DS,
          static_cast<double>(boomSheaves.Across1) / DS - S(78), 0.0);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P((BL + static_cast<double>(boomSheaves.Along2)) / DS,
          static_cast<double>(boomSheaves.Across2) / DS - S(78), 0.0);

    // Jib: tip pins, the tip end's rectangle and the chords.
    const float Lj = static_cast<float>(FJL / DS);
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, S(67));
    q.JibTipRight = P(Lj, 0.0f, -S(67));
    q.JibTipEnd = {P(Lj, -S(100), S(67)), P(Lj, -S(100), -S(67)), P(Lj, S(100), S(67)),
                   P(Lj, S(100), -S(67))};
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

    // Boom head above and below the sheave axle, jib foot pins, boom chords.
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft = P(Lb, H - S(78), S(66));
    q.BoomHeadTopRight = P(Lb, H - S(78), -S(66));
    q.BoomHeadBottomLeft = P(Lb, -H - S(78), S(66));
    q.BoomHeadBottomRight = P(Lb, -H - S(78), -S(66));
    q.JibFootLeft = P(0.0f, 0.0f, S(24));
    q.JibFootRight = P(0.0f, 0.0f, -S(24));
    // This type has no separate jib pins on the boom head: the jib's foot pins
    // stand for them.
    q.BoomHeadJibPinLeft = q.JibFootLeft;
    q.BoomHeadJibPinRight = q.JibFootRight;
    const float chordHead = Lb - S(21);
    boom[BoomChordTopLeftHead] = P(chordHead, S(18), S(19));
    boom[BoomChordTopRightHead] = P(chordHead, S(18), -S(19));
    boom[BoomChordBottomLeftHead] = P(chordHead, -S(17), S(19));
    boom[BoomChordBottomRightHead] = P(chordHead, -S(17), -S(19));
    boom[BoomChordTopLeftButt] = P(S(20), S(18), S(19));
    boom[BoomChordTopRightButt] = P(S(20), S(18), -S(19));
    boom[BoomChordBottomLeftButt] = P(S(20), -S(17), S(19));
    boom[BoomChordBottomRightButt] = P(S(20), -S(17), -S(19));

    // Jib strut top, in the jib's frame behind its foot pin; and the jib
    // backstay anchor on the boom: where the boom is as far from its tip as
    // the jib is long, kept on the chords; a short jib anchors at three
    // quarters of the boom, entry 83 at the chords' butt.
    const float topX = -S(86) - S(160);
    q.JibStrutTopCentre = P(topX, withJib ? S(16) : 0.0f, 0.0f);
    if (!withJib) {
        q.JibBackstayAnchorCentre = P(Lb, 0.0f, 0.0f);
    } else {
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
    const Point4 T = q.JibStrutTopCentre;
    q.JibStrutTopLeft = P(T.x, T.y, S(161));
    q.JibStrutTopRight = P(T.x, T.y, -S(161));
    // The strut frame: its base ring on the boom head, then its shoulder ring
    // below the top, each run round from the rear first-side corner.
    {
        const float rear = T.x - S(160), front = T.x + S(160);
        const float shoulder = T.y - S(163), base = S(162) + S(69);
        const float z = S(161);
        q.JibStrutBox = {P(rear, base, z),       P(front, base, z),    P(front, base, -z),
                         P(rear, base, -z),      P(rear, shoulder, z), P(front, shoulder, z),
                         P(front, shoulder, -z), P(rear, shoulder, -z)};
    }
    q.JibStrutFootPinLeft = P(Lb, H - S(78), S(161));
    q.JibStrutFootPinRight = P(Lb, H - S(78), -S(161));
    const Point4 A = q.JibBackstayAnchorCentre;
    q.JibBackstayAnchorLeft = P(A.x, A.y, S(19));
    q.JibBackstayAnchorRight = P(A.x, A.y, -S(19));

    // The boom hoist point and the boom-hoist frame's points on the boom;
    // variant 331 stacks the inner pair on the centre line.
    boom[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    const auto x105 = static_cast<float>(1.05 * xr.x), y105 = static_cast<float>(1.05 * xr.y);
    if (k.CraneModelVariant != 331) {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * S(46)));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * S(46)));
    } else {
        q.BoomHoistBlockLeft = P(x105, y105, 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    }
    q.MastTopLeft = P(x105, y105, S(46));
    q.MastTopRight = P(x105, y105, -S(46));

    // Boom foot pins.
    q.BoomFootCentre = P(S(6), S(7), 0.0f);
    q.BoomFootPinLeft = P(S(6), S(7), S(65));
    q.BoomFootPinRight = P(S(6), S(7), -S(65));

    // Upper works: frame box, boom-hoist anchors, tail box, counterweight,
    // cab. The tail box starts where the house meets the rear box.
    const float houseRear = -(S(133) - S(137));
    SetLatticeUpperWorksPoints(sv, D(82), houseRear, k.CraneModelVariant, q);

    q.BasePosition = P(static_cast<float>(pose.CranePositionX / DS),
                       static_cast<float>(pose.CranePositionY / DS),
                       static_cast<float>(pose.CranePositionZ / DS));

    // Boom-hoist frame feet, just behind and above the boom foot pin.
    q.MastFootLeft = P(S(6) - S(76), S(7) + S(77), S(46));
    q.MastFootRight = P(S(6) - S(76), S(7) + S(77), -S(46));

    // The mast: a lattice strut pinned S115 behind the boom foot pin, leaning
    // back by the mast angle; its section runs from S109 above the foot to
    // S110 below the head.
    {
        const double s = std::sin(static_cast<double>(k.MastAngle));
        const double co = std::cos(static_cast<double>(k.MastAngle));
        const double F = static_cast<double>(S(6)) - S(115);
        const double y0 = q.BoomFootCentre.y;
        auto along = [&](double t, double e, float z) {
            return P(F - t * s + e * co, y0 + t * co + e * s, static_cast<double>(z));
        };
        const double top = Lm - S(110), bottom = S(109);
        q.RearFramePins[0] = along(Lm, 0.0, S(116));
        q.RearFramePins[1] = along(Lm, 0.0, -S(116));
        q.RearFrame[0] = along(top, S(107), S(108));
        q.RearFrame[1] = along(top, S(107), -S(108));
        q.RearFrame[2] = along(top, -S(106), S(108));
        q.RearFrame[3] = along(top, -S(106), -S(108));
        q.RearFrame[4] = along(bottom, S(107), S(108));
        q.RearFrame[5] = along(bottom, S(107), -S(108));
        q.RearFrame[6] = along(bottom, -S(106), S(108));
        q.RearFrame[7] = along(bottom, -S(106), -S(108));
        q.RearFramePins[2] = P(static_cast<float>(F), q.BoomFootCentre.y, S(116));
        q.RearFramePins[3] = P(static_cast<float>(F), q.BoomFootCentre.y, -S(116));
    }

    // Side boxes, rear box, corner box and chamfered box.
    q.SideBoxes = {P(-S(127), S(129), -S(128)), P(-S(130), S(132), -S(128)),
                   P(-S(130), S(129), -S(131)), P(-S(127), S(132), -S(131)),
                   P(-S(127), S(129), S(128)),  P(-S(130), S(132), S(128)),
                   P(-S(130), S(129), S(131)),  P(-S(127), S(132), S(131))};
    q.RearBox = {P(-S(133), S(135), -S(134)), P(houseRear, S(135) + S(136), -S(134)),
                 P(houseRear, S(135), S(134)), P(-S(133), S(135) + S(136), S(134))};
    q.CornerBox = {P(S(144), S(146), S(145)), P(S(141), S(143), S(145)), P(S(141), S(146), S(142)),
                   P(S(144), S(143), S(142))};
    {
        const float cut = S(150) - S(152), mid = S(148) - S(153);
        q.ChamferedBox = {P(cut, S(151), -S(148)),   P(S(147), S(149), -S(148)),
                          P(S(147), S(151), S(148)), P(cut, S(149), S(148)),
                          P(S(150), S(151), mid),    P(S(150), S(149), -mid),
                          P(S(147), S(151), -mid),   P(S(147), S(149), mid)};
    }
    q.DrumCentre = P(S(154), S(157), 0.0f);

    // Rollers on the ring's mean radius, one roller radius above its top.
    {
        const double r = (static_cast<double>(S(124)) - S(125)) / 4.0 + S(125) / 2.0;
        const double hr = (static_cast<double>(S(123)) + S(126)) + S(159) / 2.0;
        const double a = DegToRad(static_cast<double>(k.RollerAngle));
        const double ca = std::cos(a), sa = std::sin(a);
        q.Rollers = {P(r * ca, hr, r * -sa), P(r * ca, hr, r * sa), P(r * -ca, hr, r * sa),
                     P(r * -ca, hr, r * -sa)};
    }

    // Jib-tip sheaves: at the jib tip, or at the boom head without a jib.
    m.Sheaves.HeadSheavePoints.Model[0] = P((FJL + static_cast<double>(tipSheaves.Along1)) / DS,
                                            static_cast<double>(tipSheaves.Across1) / DS, 0.0);
    m.Sheaves.HeadSheavePoints.Model[1] = P((FJL + static_cast<double>(tipSheaves.Along2)) / DS,
                                            static_cast<double>(tipSheaves.Across2) / DS, 0.0);

    // Drum side frames, from the chamfered box's far end to near the front
    // of the upper frame.
    {
        const float t = S(149) - S(151);
        const float xf = S(33) - (S(62) + S(62));
        const float z = S(156);
        q.DrumFrames = {P(S(150), S(149) - t / 2.0f, z),  P(S(150), S(151), z),
                        P(xf, S(8) - t / 2.0f, z),        P(xf, S(8) - t, z),
                        P(S(150), S(149) - t / 2.0f, -z), P(S(150), S(151), -z),
                        P(xf, S(8) - t / 2.0f, -z),       P(xf, S(8) - t, -z)};
    }

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
