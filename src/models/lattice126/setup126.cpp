// Model set-up of crane type 126: dimension clamps and overrides, scaled
// dimensions, boom-angle limits, the four base matrices, the derived scalars
// and every model point of the lattice tables.
#include "models/lattice126/model126.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice_inputs.h"
#include "models/lattice_upper_works.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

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

    // Outline width and the two configuration overrides go into the vector
    // itself before it is scaled, so the scaled vector carries them.
    if (D(36) < 0.5f) dv[36] = 0.5f;
    if (lift.JibBackstayLength > 0.0f) dv[16] = lift.JibBackstayLength;
    if (lift.CrawlerExtension > 0.0f) dv[4] = lift.CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = D(34);
        lift.BoomAngleMax = D(35);
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }

    LatticeModelScalars& k = m.LatticeScalars;
    k.CraneModelVariant = RoundVariant(static_cast<double>(S(68)) * DS, k.CraneModelVariant);
    k.HookUnit = S(1);
    m.HookAllowance = S(1);
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;

    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    const JibLengths jib{lift.FixedJibLength, lift.LuffingJibLength};
    if (Status s = SelectJibDimensions(in, jib, false, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const float pinDrop = m.BoomHeadOffset; // half height of the boom head
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(6), S(7));
    const float blu = static_cast<float>(BL / DS); // boom length in drawing units
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, blu,
                     withJib ? pinDrop + S(78) : S(78));

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& tip = q.BoomTipChain;

    // Jib group; without a jib its chords collapse onto the boom-tip point and
    // the jib-only points keep what they held.
    if (withJib) {
        m.Sheaves.BoomHeadSheavePoints.Model[0] =
            P(static_cast<float>((BL + boomSheaves.Along1) / DS),
              static_cast<float>(boomSheaves.Across1 / DS) - S(78), 0.0f);
        m.Sheaves.BoomHeadSheavePoints.Model[1] =
            P(static_cast<float>((BL + boomSheaves.Along2) / DS),
              static_cast<float>(boomSheaves.Across2 / DS) - S(78), 0.0f);
        q.JibTipCentre = P(static_cast<float>(FJL / DS), 0.0f, 0.0f);
        q.JibTipLeft = P(q.JibTipCentre.x, 0.0f, S(67));
        q.JibTipRight = P(q.JibTipCentre.x, 0.0f, -S(67));
        const float head = q.JibTipCentre.x - S(26);
        tip[JibChordTopLeftHead] = P(head, S(23), S(24));
        tip[JibChordTopRightHead] = P(head, S(23), -S(24));
        tip[JibChordBottomLeftHead] = P(head, -S(22), S(24));
        tip[JibChordBottomRightHead] = P(head, -S(22), -S(24));
        tip[JibChordTopLeftButt] = P(S(25), S(23), S(24));
        tip[JibChordTopRightButt] = P(S(25), S(23), -S(24));
        tip[JibChordBottomLeftButt] = P(S(25), -S(22), S(24));
        tip[JibChordBottomRightButt] = P(S(25), -S(22), -S(24));
    } else {
        q.JibTipCentre = P(0.0f, 0.0f, 0.0f);
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            tip[static_cast<std::size_t>(s)] = P(0.0f, 0.0f, 0.0f);
    }

    // Boom head and chords.
    q.BoomTipCentre = P(blu, 0.0f, 0.0f);
    const float hx = q.BoomTipCentre.x;
    q.BoomHeadTopLeft = P(hx, pinDrop - S(78), S(66));
    q.BoomHeadTopRight = P(hx, pinDrop - S(78), -S(66));
    q.BoomHeadBottomLeft = P(hx, -pinDrop - S(78), S(66));
    q.BoomHeadBottomRight = P(hx, -pinDrop - S(78), -S(66));
    const float pinY = q.BoomTipCentre.y - pinDrop - S(78);
    q.BoomHeadJibPinLeft = P(hx, pinY, S(24));
    q.BoomHeadJibPinRight = P(hx, pinY, -S(24));
    const float chordHead = blu - S(21);
    boom[BoomChordTopLeftHead] = P(chordHead, S(18), S(19));
    boom[BoomChordTopRightHead] = P(chordHead, S(18), -S(19));
    boom[BoomChordBottomLeftHead] = P(chordHead, -S(17), S(19));
    boom[BoomChordBottomRightHead] = P(chordHead, -S(17), -S(19));
    boom[BoomChordTopLeftButt] = P(S(20), S(18), S(19));
    boom[BoomChordTopRightButt] = P(S(20), S(18), -S(19));
    boom[BoomChordBottomLeftButt] = P(S(20), -S(17), S(19));
    boom[BoomChordBottomRightButt] = P(S(20), -S(17), -S(19));

    // Jib strut and the backstay anchor on the boom.
    if (!withJib) {
        q.JibStrutTopCentre = P(0.0f, 0.0f, 0.0f);
        q.JibBackstayAnchorCentre = P(blu, 0.0f, 0.0f);
    } else {
        q.JibStrutTopCentre = P(0.0f, S(16), 0.0f);
        float xA;
        if (D(83) > 0.0f) {
            xA = S(20);
        } else if (FJL > BL * 0.25f) {
            xA = static_cast<float>((BL - FJL) / DS);
            if (xA < S(20))
                xA = S(20);
            else if (blu - S(21) < xA)
                xA = blu - S(21);
        } else {
            xA = blu * 0.25f >= S(21) ? blu * 0.75f : blu - S(21);
        }
        q.JibBackstayAnchorCentre = P(xA, S(18), 0.0f);
    }
    const Point4 st = q.JibStrutTopCentre;
    q.JibStrutTopLeft = P(st.x, st.y, S(24));
    q.JibStrutTopRight = P(st.x, st.y, -S(24));
    q.JibFootLeft = P(st.x, 0.0f, S(24));
    q.JibFootRight = P(st.x, 0.0f, -S(24));
    const Point4 an = q.JibBackstayAnchorCentre;
    q.JibBackstayAnchorLeft = P(an.x, an.y, S(19));
    q.JibBackstayAnchorRight = P(an.x, an.y, -S(19));

    // Boom-hoist block: variant 331 carries it on the upper works.
    boom[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 bh = boom[BoomHoistBlockCentre];
    if (k.CraneModelVariant == 331) {
        q.BoomHoistBlockLeft = P(1.05f * bh.x, 1.05f * bh.y, 0.0f);
        q.BoomHoistBlockRight = P(bh.x, bh.y, 0.0f);
    } else {
        q.BoomHoistBlockLeft = P(bh.x, bh.y, 0.75f * S(46));
        q.BoomHoistBlockRight = P(bh.x, bh.y, -0.75f * S(46));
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

    q.MastFootLeft = P(S(6) - S(76), S(7) + S(77), S(46));
    q.MastFootRight = P(S(6) - S(76), S(7) + S(77), -S(46));
    q.MastTopLeft = P(1.05f * bh.x, 1.05f * bh.y, S(46));
    q.MastTopRight = P(1.05f * bh.x, 1.05f * bh.y, -S(46));

    m.Sheaves.HeadSheavePoints.Model[0] = P(static_cast<float>((FJL + tipSheaves.Along1) / DS),
                                            static_cast<float>(tipSheaves.Across1 / DS), 0.0f);
    m.Sheaves.HeadSheavePoints.Model[1] = P(static_cast<float>((FJL + tipSheaves.Along2) / DS),
                                            static_cast<float>(tipSheaves.Across2 / DS), 0.0f);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
