#include "models/lattice_boom_jib.h"

#include "models/lattice_upper_works.h"

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

} // namespace

void SetLatticeBoomJibAndUpperPoints(const CraneTypeContext& c, const std::vector<float>& sv,
                                     float pinDrop, std::int16_t variant) {
    CraneModelState& m = *c.Model;
    const CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    const std::vector<float>& dv = *c.DimensionVector;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    const float blu = static_cast<float>(BL / DS); // boom length in drawing units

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
    if (variant == 331) {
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
                               variant, q);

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
}

} // namespace veltrano
