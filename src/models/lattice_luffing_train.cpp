#include "models/lattice_luffing_train.h"

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

// M . p, each row summed in double and stored as a float. Inlined: the
// chains make a hundred of these a pose.
[[gnu::always_inline]] inline Point4 Apply(const Matrix4& m, const Point4& p) {
    auto row = [&](int r) {
        return static_cast<float>(
            static_cast<double>(m(r, 0)) * p.x + static_cast<double>(m(r, 1)) * p.y +
            static_cast<double>(m(r, 2)) * p.z + static_cast<double>(m(r, 3)) * p.w);
    };
    return Point4{row(0), row(1), row(2), row(3)};
}

template <std::size_t N>
void PutOnPage(PageTable<N>& table, std::size_t slot, const Point4& world, const PageOrigin& o) {
    table.X[slot] = o.x + world.x;
    table.Y[slot] = o.y + world.y;
    table.Z[slot] = o.z - world.z;
}

template <std::size_t N>
void ToPage(const Matrix4& frame, const std::array<Point4, N>& model, std::array<Point4, N>& page,
            const PageOrigin& o) {
    for (std::size_t i = 0; i < N; ++i)
        page[i] = TransformToPage(frame, model[i], o);
}

} // namespace

void SetLuffingTrainPoints(const std::vector<float>& sv, float D86, double DS,
                           const LuffingTrainLengths& len, std::int16_t variant,
                           CraneModelState& m) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const float BL = len.Boom, LJ = len.Luffing, FJ = len.Fixed;
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);
    const auto Lf = static_cast<float>(FJ / DS);
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;
    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& luffing = q.BoomTipChain;
    auto& fixed = q.LuffingHeadJibChain;
    const Point4 origin = P(0.0f, 0.0f, 0.0f);

    // Fixed jib on the luffing jib's tip: tip, body and foot pins; all at the
    // luffing jib's tip without one, but for the foot pins.
    if (FJ != 0.0f) {
        fixed[kTrainFixedJibTipAxis] = P(Lf, 0.0f, 0.0f);
        q.LuffingHeadJibTipPinLeft = P(Lf, 0.0f, S(67));
        q.LuffingHeadJibTipPinRight = P(Lf, 0.0f, -S(67));
        const float head = Lf - S(26);
        fixed[JibChordTopLeftHead] = P(head, S(23), S(24));
        fixed[JibChordTopRightHead] = P(head, S(23), -S(24));
        fixed[JibChordBottomLeftHead] = P(head, -S(22), S(24));
        fixed[JibChordBottomRightHead] = P(head, -S(22), -S(24));
        fixed[JibChordTopLeftButt] = P(S(25), S(23), S(24));
        fixed[JibChordTopRightButt] = P(S(25), S(23), -S(24));
        fixed[JibChordBottomLeftButt] = P(S(25), -S(22), S(24));
        fixed[JibChordBottomRightButt] = P(S(25), -S(22), -S(24));
    } else {
        fixed[kTrainFixedJibTipAxis] = origin;
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = origin;
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            fixed[static_cast<std::size_t>(s)] = origin;
    }
    q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, S(24));
    q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -S(24));

    // Jib attachment points: the boom-head sheaves.
    m.Sheaves.BoomHeadSheavePoints.Model[0] =
        P((BL + static_cast<double>(boomSheaves.Along1)) / DS,
          static_cast<double>(boomSheaves.Across1) / DS - S(78), 0.0);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P((BL + static_cast<double>(boomSheaves.Along2)) / DS,
          static_cast<double>(boomSheaves.Across2) / DS - S(78), 0.0);

    // Luffing jib: its tip on the axis and to the sides, the head's rectangle
    // (lower first side, lower second side, upper first side, upper second
    // side) and the chords.
    luffing[kTrainLuffingTipAxis] = P(Lj, 0.0f, 0.0f);
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, S(93));
    q.JibTipRight = P(Lj, 0.0f, -S(93));
    q.JibTipEnd = {P(Lj, -S(100), S(93)), P(Lj, -S(100), -S(93)), P(Lj, S(100), S(93)),
                   P(Lj, S(100), -S(93))};
    {
        const float head = Lj - S(92);
        luffing[JibChordTopLeftHead] = P(head, S(89), S(90));
        luffing[JibChordTopRightHead] = P(head, S(89), -S(90));
        luffing[JibChordBottomLeftHead] = P(head, -S(88), S(90));
        luffing[JibChordBottomRightHead] = P(head, -S(88), -S(90));
        luffing[JibChordTopLeftButt] = P(S(91), S(89), S(90));
        luffing[JibChordTopRightButt] = P(S(91), S(89), -S(90));
        luffing[JibChordBottomLeftButt] = P(S(91), -S(88), S(90));
        luffing[JibChordBottomRightButt] = P(S(91), -S(88), -S(90));
    }

    // The fixed jib's raised foot over the luffing jib's tip.
    if (FJ != 0.0f) {
        luffing[kTrainLuffingRaisedFoot] = P(0.0f, S(16), 0.0f);
        q.JibStrutTopLeft = P(0.0f, S(16), S(93));
        q.JibStrutTopRight = P(0.0f, S(16), -S(93));
    } else {
        luffing[kTrainLuffingRaisedFoot] = origin;
        q.JibStrutTopLeft = q.JibStrutTopRight = origin;
    }

    // Where the fixed jib's stays end on the luffing jib's upper chords: as
    // far back from the tip as the fixed jib is long, kept on the chords; a
    // fixed jib of at most a quarter of the luffing jib at three quarters of
    // it, or at its head section when that is longer than a quarter.
    {
        float xA;
        if (FJ == 0.0f) {
            xA = Lj - S(92);
        } else if (LJ * 0.25f < FJ) {
            xA = static_cast<float>((LJ - FJ) / DS);
            if (xA < S(91))
                xA = S(91);
            else if (Lj - S(92) < xA)
                xA = Lj - S(92);
        } else {
            xA = Lj * 0.25f < S(92) ? Lj - S(92) : Lj * 0.75f;
        }
        q.JibBackstayAnchorCentre = P(xA, S(89), 0.0f);
        q.JibBackstayAnchorLeft = P(xA, S(89), S(90));
        q.JibBackstayAnchorRight = P(xA, S(89), -S(90));
        Point4 anchor = P(xA, S(89), 0.0f);
        Point4 station = P(static_cast<float>(25.0 / DS), 0.0f, 0.0f);
        if (LJ == 0.0f) anchor.x = station.x = 0.0f;
        if (FJ == 0.0f) {
            anchor.x = Lj;
            station.x = 0.0f;
        }
        luffing[kTrainLuffingChordPoint] = anchor;
        luffing[kTrainLuffingStation] = station;
    }

    // The strut on the luffing jib's foot and the foot pin's ends.
    luffing[kTrainLuffingFootTopCentre] = P(0.0f, S(84), 0.0f);
    q.LuffingJibFootTop = {P(0.0f, S(84), S(90)), P(0.0f, S(84), -S(90))};
    q.LuffingJibFoot = {P(0.0f, 0.0f, S(90)), P(0.0f, 0.0f, -S(90))};

    // Boom: tip, head above and below the boom head's reference, chords.
    boom[kTrainBoomTipAxis] = P(Lb, 0.0f, 0.0f);
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    const float H = m.BoomHeadOffset;
    q.BoomHeadTopLeft = P(Lb, H - S(78), S(66));
    q.BoomHeadTopRight = P(Lb, H - S(78), -S(66));
    q.BoomHeadBottomLeft = P(Lb, -H - S(78), S(66));
    q.BoomHeadBottomRight = P(Lb, -H - S(78), -S(66));
    const float chordHead = Lb - S(21);
    boom[BoomChordTopLeftHead] = P(chordHead, S(18), S(19));
    boom[BoomChordTopRightHead] = P(chordHead, S(18), -S(19));
    boom[BoomChordBottomLeftHead] = P(chordHead, -S(17), S(19));
    boom[BoomChordBottomRightHead] = P(chordHead, -S(17), -S(19));
    boom[BoomChordTopLeftButt] = P(S(20), S(18), S(19));
    boom[BoomChordTopRightButt] = P(S(20), S(18), -S(19));
    boom[BoomChordBottomLeftButt] = P(S(20), -S(17), S(19));
    boom[BoomChordBottomRightButt] = P(S(20), -S(17), -S(19));

    // The luffing jib's foot pin at the boom head, D86 beyond the boom length
    // (summed in feet) and S87 below the head: the inner pair a third of the
    // way in from the luffing jib's width to its tip width (0.333), the outer
    // pair at its width, the head pins S85 above the boom axis.
    {
        const auto footX = static_cast<float>((static_cast<double>(BL) + D86) / DS);
        const float footY = -S(87) - S(78);
        const auto zf = static_cast<float>(S(90) - (S(90) - S(93)) * 0.333);
        boom[kTrainBoomJibFootCentre] = P(footX, footY, 0.0f);
        q.JibFootLeft = P(footX, footY, zf);
        q.JibFootRight = P(footX, footY, -zf);
        q.BoomHeadFrameFoot = {P(footX, footY, S(90)), P(footX, footY, -S(90))};
        boom[kTrainBoomHeadFrameTopCentre] = P(footX, S(85), 0.0f);
        q.BoomHeadFrameTop = {P(footX, S(85), S(90)), P(footX, S(85), -S(90))};
    }

    // The boom's tie point and the spread pair beside it (variant 331 stacks
    // the pair on the middle plane); the A-frame's heads 5 % beyond it on the
    // ray from the boom foot pin, its feet behind and above that pin.
    boom[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    const auto x105 = static_cast<float>(1.05 * xr.x), y105 = static_cast<float>(1.05 * xr.y);
    if (variant == 331) {
        q.BoomHoistBlockLeft = P(x105, y105, 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    } else {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * S(46)));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * S(46)));
    }
    q.MastFootLeft = P(S(6) - S(76), S(7) + S(77), S(46));
    q.MastFootRight = P(S(6) - S(76), S(7) + S(77), -S(46));
    q.MastTopLeft = P(x105, y105, S(46));
    q.MastTopRight = P(x105, y105, -S(46));

    // Boom foot pins.
    q.UpperWorksChain[kTrainUpperBoomFootCentre] = P(S(6), S(7), 0.0f);
    q.BoomFootCentre = P(S(6), S(7), 0.0f);
    q.BoomFootPinLeft = P(S(6), S(7), S(65));
    q.BoomFootPinRight = P(S(6), S(7), -S(65));

    // Tip sheaves in the fixed jib's frame: at its tip, at the luffing jib's
    // tip without one.
    m.Sheaves.HeadSheavePoints.Model[0] = P((FJ + static_cast<double>(tipSheaves.Along1)) / DS,
                                            static_cast<double>(tipSheaves.Across1) / DS, 0.0);
    m.Sheaves.HeadSheavePoints.Model[1] = P((FJ + static_cast<double>(tipSheaves.Along2)) / DS,
                                            static_cast<double>(tipSheaves.Across2) / DS, 0.0);
}

void PutLuffingTrainOnPage(const CraneMatrices& mx, const Matrix4& fixedF, std::int16_t variant,
                           const PageOrigin& o, LatticeCranePoints& q) {
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    auto page = [&](const Matrix4& f, const Point4& p) { return TransformToPage(f, p, o); };

    // The train's own chain slots, through the set-up's base matrices one at
    // a time like the numbered ones.
    {
        const Matrix4& carrier = mx[MatrixSlot::CarrierMatrix];
        const Matrix4& swing = mx[MatrixSlot::SwingMatrix];
        const Matrix4& boom = mx[MatrixSlot::BoomMatrix];
        const Matrix4& tip = mx[MatrixSlot::BoomTipMatrix];
        const Matrix4& head = mx[MatrixSlot::LuffingHeadJibMatrix];
        auto onUpper = [&](const Point4& p) { return Apply(carrier, Apply(swing, p)); };
        auto onBoom = [&](const Point4& p) { return onUpper(Apply(boom, p)); };
        auto onLuffing = [&](const Point4& p) { return onBoom(Apply(tip, p)); };
        PutOnPage(q.LuffingHeadJibPage, kTrainFixedJibTipAxis,
                  onLuffing(Apply(head, q.LuffingHeadJibChain[kTrainFixedJibTipAxis])), o);
        for (std::size_t s :
             {kTrainLuffingTipAxis, kTrainLuffingRaisedFoot, kTrainLuffingChordPoint,
              kTrainLuffingStation, kTrainLuffingFootTopCentre})
            PutOnPage(q.BoomTipPage, s, onLuffing(q.BoomTipChain[s]), o);
        for (std::size_t s :
             {kTrainBoomTipAxis, kTrainBoomJibFootCentre, kTrainBoomHeadFrameTopCentre})
            PutOnPage(q.BoomPage, s, onBoom(q.BoomChain[s]), o);
        PutOnPage(q.UpperWorksPage, kTrainUpperBoomFootCentre,
                  onUpper(q.UpperWorksChain[kTrainUpperBoomFootCentre]), o);
    }

    // The A-frame and the boom's tie points: on the upper works for variants
    // 331 and 333, so they stay put when the boom is raised.
    q.MastFootLeftPage = page(upper, q.MastFootLeft);
    q.MastFootRightPage = page(upper, q.MastFootRight);
    const Matrix4& ties = variant == 331 || variant == 333 ? upper : boomF;
    q.MastTopRightPage = page(ties, q.MastTopRight);
    q.MastTopLeftPage = page(ties, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(ties, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(ties, q.BoomHoistBlockRight);
    q.BoomFootPinLeftPage = page(upper, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upper, q.BoomFootPinRight);

    // Fixed jib: tip pins (the luffing jib's tip without a fixed jib), foot
    // pins, its raised foot.
    q.LuffingHeadJibTipPinLeftPage = page(fixedF, q.LuffingHeadJibTipPinLeft);
    q.LuffingHeadJibTipPinRightPage = page(fixedF, q.LuffingHeadJibTipPinRight);
    q.LuffingHeadJibFootPinLeftPage = page(fixedF, q.LuffingHeadJibFootPinLeft);
    q.LuffingHeadJibFootPinRightPage = page(fixedF, q.LuffingHeadJibFootPinRight);
    q.JibStrutTopLeftPage = page(fixedF, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(fixedF, q.JibStrutTopRight);

    // Luffing jib: its tip and head, the chord points, the strut on its foot
    // and its foot pins; the pin points on the boom head.
    q.JibTipLeftPage = page(tipF, q.JibTipLeft);
    q.JibTipRightPage = page(tipF, q.JibTipRight);
    q.JibTipLeftBottomPage = page(tipF, q.JibTipEnd[0]);
    q.JibTipRightBottomPage = page(tipF, q.JibTipEnd[1]);
    q.JibTipLeftTopPage = page(tipF, q.JibTipEnd[2]);
    q.JibTipRightTopPage = page(tipF, q.JibTipEnd[3]);
    q.JibBackstayAnchorLeftPage = page(tipF, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(tipF, q.JibBackstayAnchorRight);
    ToPage(tipF, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    ToPage(tipF, q.LuffingJibFoot, q.LuffingJibFootPage, o);
    q.JibFootLeftPage = page(boomF, q.JibFootLeft);
    q.JibFootRightPage = page(boomF, q.JibFootRight);
    ToPage(boomF, q.BoomHeadFrameFoot, q.BoomHeadFrameFootPage, o);
    ToPage(boomF, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);

    // Boom head.
    q.BoomHeadTopLeftPage = page(boomF, q.BoomHeadTopLeft);
    q.BoomHeadTopRightPage = page(boomF, q.BoomHeadTopRight);
    q.BoomHeadBottomLeftPage = page(boomF, q.BoomHeadBottomLeft);
    q.BoomHeadBottomRightPage = page(boomF, q.BoomHeadBottomRight);
}

} // namespace veltrano
