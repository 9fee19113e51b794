#include "models/lattice_luffing_jib.h"

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

} // namespace

void SetLatticeBoomPoints(const std::vector<float>& sv, float Lb, float H, LatticeCranePoints& q) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    auto& boom = q.BoomChain;
    boom[0] = P(Lb, 0.0f, 0.0f);
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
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
}

void SetLatticeMastPoints(const std::vector<float>& sv, std::int16_t variant,
                          LatticeCranePoints& q) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    q.BoomChain[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 xr = q.BoomChain[BoomHoistBlockCentre];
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
}

float LuffingJibBackstayX(const std::vector<float>& sv, float LJ, float FJ, double DS) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const auto Lj = static_cast<float>(LJ / DS);
    if (FJ == 0.0f) return Lj - S(92);
    if (LJ * 0.25f < FJ) {
        const auto x = static_cast<float>((LJ - FJ) / DS);
        if (x < S(91)) return S(91);
        if (Lj - S(92) < x) return Lj - S(92);
        return x;
    }
    return Lj * 0.25f < S(92) ? Lj - S(92) : Lj * 0.75f;
}

void SetLuffingAndFixedJibPoints(const std::vector<float>& sv, float LJ, float FJ, double DS,
                                 std::size_t strutSlot, LatticeCranePoints& q) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const auto Lj = static_cast<float>(LJ / DS);
    const auto Lf = static_cast<float>(FJ / DS);
    const Point4 origin = P(0.0f, 0.0f, 0.0f);
    auto& luffing = q.BoomTipChain;
    auto& fixed = q.LuffingHeadJibChain;

    // Fixed jib on the luffing jib's tip: tip and body; all at the luffing
    // jib's tip without one.
    if (FJ != 0.0f) {
        fixed[0] = P(Lf, 0.0f, 0.0f);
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
        fixed[0] = origin;
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = origin;
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            fixed[static_cast<std::size_t>(s)] = origin;
    }

    // Luffing jib: its tip on the axis and to the sides, the tip end's
    // rectangle (lower first side, lower second side, upper first side, upper
    // second side) and the chords.
    luffing[0] = P(Lj, 0.0f, 0.0f);
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, S(93));
    q.JibTipRight = P(Lj, 0.0f, -S(93));
    q.JibTipEnd = {P(Lj, -S(100), S(93)), P(Lj, -S(100), -S(93)), P(Lj, S(100), S(93)),
                   P(Lj, S(100), -S(93))};
    const float head = Lj - S(92);
    luffing[JibChordTopLeftHead] = P(head, S(89), S(90));
    luffing[JibChordTopRightHead] = P(head, S(89), -S(90));
    luffing[JibChordBottomLeftHead] = P(head, -S(88), S(90));
    luffing[JibChordBottomRightHead] = P(head, -S(88), -S(90));
    luffing[JibChordTopLeftButt] = P(S(91), S(89), S(90));
    luffing[JibChordTopRightButt] = P(S(91), S(89), -S(90));
    luffing[JibChordBottomLeftButt] = P(S(91), -S(88), S(90));
    luffing[JibChordBottomRightButt] = P(S(91), -S(88), -S(90));

    // The fixed jib's strut on the luffing jib's tip.
    if (FJ != 0.0f) {
        luffing[strutSlot] = P(0.0f, S(16), 0.0f);
        q.JibStrutTopLeft = P(0.0f, S(16), S(93));
        q.JibStrutTopRight = P(0.0f, S(16), -S(93));
    } else {
        luffing[strutSlot] = origin;
        q.JibStrutTopLeft = q.JibStrutTopRight = origin;
    }

    const float xA = LuffingJibBackstayX(sv, LJ, FJ, DS);
    q.JibBackstayAnchorCentre = P(xA, S(89), 0.0f);
    q.JibBackstayAnchorLeft = P(xA, S(89), S(90));
    q.JibBackstayAnchorRight = P(xA, S(89), -S(90));
}

void SetLuffingCrawlerMatrices(const std::vector<float>& dv, const std::vector<float>& sv,
                               const CranePose& pose, const CraneLiftValues& lift, double DS,
                               CraneMatrices& mx) {
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, sv[6], sv[7]);
    const auto footX = static_cast<float>((static_cast<double>(lift.BoomLength) + dv[86]) / DS);
    const float footY = -sv[87] - sv[78];
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.LuffingOffset, footX, -footY);
    SetHingedPartMatrix(mx.LuffingHeadMatrix(), lift.LuffingOffset,
                        static_cast<float>(lift.BoomLength / DS));
    SetHingedPartMatrix(mx.LuffingHeadJibMatrix(), lift.FixedJibOffset,
                        static_cast<float>(lift.LuffingJibLength / DS));
}

} // namespace veltrano
