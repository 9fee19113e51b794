// Model set-up of crane type 128: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the mast, the four base matrices,
// the derived scalars and every model point.
#include "models/lattice128/model128.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_slew_deck.h"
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
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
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
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;
    k.CraneModelVariant = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(D(68))));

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

    SetLatticeCrawlerSizes(sv, m);
    k.MastLength = D(120);
    SetSlewRingSizes(dv, sv, k);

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

    // Boom head above and below the sheave axle, boom chords, jib foot pins.
    SetLatticeBoomPoints(sv, Lb, H, q);
    q.JibFootLeft = P(0.0f, 0.0f, S(24));
    q.JibFootRight = P(0.0f, 0.0f, -S(24));
    // This type has no separate jib pins on the boom head: the jib's foot pins
    // stand for them.
    q.BoomHeadJibPinLeft = q.JibFootLeft;
    q.BoomHeadJibPinRight = q.JibFootRight;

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

    // The boom hoist point, the boom-hoist frame's points on the boom (variant
    // 331 stacks the inner pair on the centre line) and its feet, just behind
    // and above the boom foot pin.
    SetLatticeMastPoints(sv, k.CraneModelVariant, q);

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

    // The mast: a lattice strut pinned S115 behind the boom foot pin, leaning
    // back by the mast angle; its section runs from S109 above the foot to
    // S110 below the head. Then the side boxes, rear box, corner box,
    // chamfered box, drum, its side frames and the rollers.
    SetLeaningRearFramePoints(sv, Lm, k.MastAngle, q.BoomFootCentre.y, S(6) - S(115), q);
    SetSlewDeckPoints(sv, k.RollerAngle, q);

    // Jib-tip sheaves: at the jib tip, or at the boom head without a jib.
    SetTipSheaveModelPoints(tipSheaves, FJL, DS, m.Sheaves);

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
