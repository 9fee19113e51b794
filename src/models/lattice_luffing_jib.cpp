/*
 * Turns scaled dimension entries and rigged lengths into model points for the boom, mast, luffing
 * jib and fixed jib, and then into the matrices that place those frames. The point functions only
 * write into the LatticeCranePoints passed in, each part in its own frame, so no boom or jib angle
 * enters them. The angles enter through the matrix functions, which take them from the pose and
 * the lift values. Lengths arrive in feet and are divided by DS, so DS must not be zero;
 * CheckLatticeModelInputs refuses a scale that is not above 0.
 */
#include "models/lattice_luffing_jib.h"
#include "models/lattice_boom_chords.h"

#include "models/lattice_model_point.h"
#include "parts/lattice_luffing_dims.h"

namespace veltrano {

namespace {

using model_point::P;

} // namespace

// Lb and H are already in drawing units. The tip centre stays on the axis while the four head
// corners are shifted down together by the head drop: with H = 3 and a drop of 1 the upper corners
// stand at 2 and the lower ones at -4.
void SetLatticeBoomPoints(const std::vector<float>& sv, float Lb, float H, LatticeCranePoints& q) {
    const LatticeDims d{sv};
    auto& boom = q.BoomChain;
    boom[0] = P(Lb, 0.0f, 0.0f);
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft = P(Lb, H - d.BoomHeadDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadTopRight = P(Lb, H - d.BoomHeadDrop(), -d.BoomHeadHalfWidth());
    q.BoomHeadBottomLeft = P(Lb, -H - d.BoomHeadDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadBottomRight = P(Lb, -H - d.BoomHeadDrop(), -d.BoomHeadHalfWidth());
    SetLatticeBoomChordPoints(sv, Lb, q);
}

void SetLatticeMastPoints(const std::vector<float>& sv, std::int16_t variant,
                          LatticeCranePoints& q) {
    const LatticeDims d{sv};
    q.BoomChain[BoomHoistBlockCentre] = P(d.BoomHoistBlockAlong(), d.BoomHoistBlockAbove(), 0.0f);
    const Point4 xr = q.BoomChain[BoomHoistBlockCentre];
    // Scaling both coordinates by the same 1.05 keeps the mast tops on the ray from the frame's
    // origin through the block centre: (20, 10) gives (21, 10.5).
    const auto x105 = static_cast<float>(1.05 * xr.x), y105 = static_cast<float>(1.05 * xr.y);
    // Variant 331 separates its two points along the ray, both at z = 0; the other variants
    // separate them sideways at three quarters of the mast half spacing, so a half spacing of 4
    // gives z = 3 and -3.
    if (variant == 331) {
        q.BoomHoistBlockLeft = P(x105, y105, 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    } else {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * d.MastHalfSpacing()));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * d.MastHalfSpacing()));
    }
    q.MastFootLeft = P(d.BoomFootPinForward() - d.MastFootSetBack(),
                       d.BoomFootPinHeight() + d.MastFootRise(), d.MastHalfSpacing());
    q.MastFootRight = P(d.BoomFootPinForward() - d.MastFootSetBack(),
                        d.BoomFootPinHeight() + d.MastFootRise(), -d.MastHalfSpacing());
    q.MastTopLeft = P(x105, y105, d.MastHalfSpacing());
    q.MastTopRight = P(x105, y105, -d.MastHalfSpacing());
}

LuffingJibStayPoints LuffingJibAnchorAndStation(float anchorX, float chordHeight, float LJ,
                                                float FJ, double DS, float tip) {
    LuffingJibStayPoints p{P(anchorX, chordHeight, 0.0f),
                           P(static_cast<float>(25.0 / DS), 0.0f, 0.0f)};
    if (LJ == 0.0f) p.Anchor.x = p.Station.x = 0.0f;
    // Tested after the luffing-jib case, so it decides the anchor when both lengths are 0; the
    // anchor then stands at `tip`, which the luffing train passes as 0 for a zero luffing length.
    // Only x changes in either case: the anchor keeps its chord height.
    if (FJ == 0.0f) {
        p.Anchor.x = tip;
        p.Station.x = 0.0f;
    }
    return p;
}

// The ratio test compares feet with feet, while the result and the chord limits are in drawing
// units. With LJ = 100, FJ = 40 and DS = 2, 25 is less than 40, so x = 60 / 2 = 30 before the
// limits apply.
float LuffingJibBackstayX(const std::vector<float>& sv, float LJ, float FJ, double DS) {
    const LuffingJibDims d{sv};
    const auto Lj = static_cast<float>(LJ / DS);
    if (FJ == 0.0f) return Lj - d.LuffingJibChordEndShortOfTip();
    if (LJ * 0.25f < FJ) {
        const auto x = static_cast<float>((LJ - FJ) / DS);
        // The lower limit is tested first, so it wins on a jib so short that its chords' head end
        // falls before their start. It also catches the negative x of a fixed jib longer than the
        // luffing jib.
        if (x < d.LuffingJibChordStart()) return d.LuffingJibChordStart();
        if (Lj - d.LuffingJibChordEndShortOfTip() < x) return Lj - d.LuffingJibChordEndShortOfTip();
        return x;
    }
    // Picks the smaller of three quarters of the length and the chords' head end. With Lj = 40 and
    // an end 12 short of the tip, 10 is less than 12, so the result is 28 and not 30, which would
    // lie past the chords.
    return Lj * 0.25f < d.LuffingJibChordEndShortOfTip() ? Lj - d.LuffingJibChordEndShortOfTip()
                                                         : Lj * 0.75f;
}

void SetLuffingJibTipAndChordPoints(const std::vector<float>& sv, float tip,
                                    LatticeCranePoints& q) {
    const LuffingJibDims d{sv};
    auto& luffing = q.BoomTipChain;
    q.JibTipCentre = P(tip, 0.0f, 0.0f);
    q.JibTipLeft = P(tip, 0.0f, d.LuffingJibTipHalfWidth());
    q.JibTipRight = P(tip, 0.0f, -d.LuffingJibTipHalfWidth());
    q.JibTipEnd = {P(tip, -d.LuffingJibTipHalfDepth(), d.LuffingJibTipHalfWidth()),
                   P(tip, -d.LuffingJibTipHalfDepth(), -d.LuffingJibTipHalfWidth()),
                   P(tip, d.LuffingJibTipHalfDepth(), d.LuffingJibTipHalfWidth()),
                   P(tip, d.LuffingJibTipHalfDepth(), -d.LuffingJibTipHalfWidth())};
    // Only the head ends follow the tip; the butt ends below stand at the fixed chord start, so a
    // longer jib stretches the chords and leaves their butts in place.
    const float head = tip - d.LuffingJibChordEndShortOfTip();
    luffing[JibChordTopLeftHead] = P(head, d.LuffingJibChordHeight(), d.LuffingJibChordHalfWidth());
    luffing[JibChordTopRightHead] =
        P(head, d.LuffingJibChordHeight(), -d.LuffingJibChordHalfWidth());
    luffing[JibChordBottomLeftHead] =
        P(head, -d.LuffingJibChordDepth(), d.LuffingJibChordHalfWidth());
    luffing[JibChordBottomRightHead] =
        P(head, -d.LuffingJibChordDepth(), -d.LuffingJibChordHalfWidth());
    luffing[JibChordTopLeftButt] =
        P(d.LuffingJibChordStart(), d.LuffingJibChordHeight(), d.LuffingJibChordHalfWidth());
    luffing[JibChordTopRightButt] =
        P(d.LuffingJibChordStart(), d.LuffingJibChordHeight(), -d.LuffingJibChordHalfWidth());
    luffing[JibChordBottomLeftButt] =
        P(d.LuffingJibChordStart(), -d.LuffingJibChordDepth(), d.LuffingJibChordHalfWidth());
    luffing[JibChordBottomRightButt] =
        P(d.LuffingJibChordStart(), -d.LuffingJibChordDepth(), -d.LuffingJibChordHalfWidth());
}

void SetLuffingAndFixedJibPoints(const std::vector<float>& sv, float LJ, float FJ, double DS,
                                 std::size_t strutSlot, LatticeCranePoints& q) {
    const LuffingJibDims d{sv};
    const auto Lj = static_cast<float>(LJ / DS);
    const auto Lf = static_cast<float>(FJ / DS);
    const Point4 origin = P(0.0f, 0.0f, 0.0f);
    auto& luffing = q.BoomTipChain;
    auto& fixed = q.LuffingHeadJibChain;

    // Fixed jib on the luffing jib's tip: tip and body; all at the luffing
    // jib's tip without one.
    if (FJ != 0.0f) {
        fixed[0] = P(Lf, 0.0f, 0.0f);
        q.LuffingHeadJibTipPinLeft = P(Lf, 0.0f, d.JibTipHalfWidth());
        q.LuffingHeadJibTipPinRight = P(Lf, 0.0f, -d.JibTipHalfWidth());
        SetJibChordPoints(Lf, true, JibChordSizesOf(d), fixed);
    } else {
        // Every fixed-jib point is written in this branch too; otherwise the slots would keep
        // whatever an earlier set-up left there. The loop needs the chord slot numbers to run
        // without gaps from JibChordTopLeftHead to JibChordBottomRightButt.
        fixed[0] = origin;
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = origin;
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            fixed[static_cast<std::size_t>(s)] = origin;
    }

    // Luffing jib: its tip on the axis and to the sides, the tip end's
    // rectangle (lower first side, lower second side, upper first side, upper
    // second side) and the chords.
    luffing[0] = P(Lj, 0.0f, 0.0f);
    SetLuffingJibTipAndChordPoints(sv, Lj, q);

    // The fixed jib's strut on the luffing jib's tip.
    if (FJ != 0.0f) {
        // Written after the tip and chords, so `strutSlot` must lie outside slots 0 to 8 or it
        // would overwrite one of them; the luffing train passes 9.
        luffing[strutSlot] = P(0.0f, d.JibStrutHeight(), 0.0f);
        q.JibStrutTopLeft = P(0.0f, d.JibStrutHeight(), d.LuffingJibTipHalfWidth());
        q.JibStrutTopRight = P(0.0f, d.JibStrutHeight(), -d.LuffingJibTipHalfWidth());
    } else {
        luffing[strutSlot] = origin;
        q.JibStrutTopLeft = q.JibStrutTopRight = origin;
    }

    const float xA = LuffingJibBackstayX(sv, LJ, FJ, DS);
    q.JibBackstayAnchorCentre = P(xA, d.LuffingJibChordHeight(), 0.0f);
    q.JibBackstayAnchorLeft = P(xA, d.LuffingJibChordHeight(), d.LuffingJibChordHalfWidth());
    q.JibBackstayAnchorRight = P(xA, d.LuffingJibChordHeight(), -d.LuffingJibChordHalfWidth());
}

BoomFramePoint LuffingJibFootInBoomFrame(const std::vector<float>& dv, const std::vector<float>& sv,
                                         float BL, double DS) {
    const LuffingJibDims feet{dv}; // entries as the file gives them
    const LuffingJibDims d{sv};    // the same entries in drawing units
    // Boom length and overhang are added in feet before the single division, which is why this
    // entry comes from `dv` and not `sv`: 100 ft plus 2 ft at DS = 4 gives 25.5. The Y terms are
    // already scaled and are not divided again.
    return {static_cast<float>((static_cast<double>(BL) + feet.LuffingJibFootBeyondBoom()) / DS),
            -d.LuffingJibFootBelowHead() - d.BoomHeadDrop()};
}

// `lift` is not const because the last step may clear its fixed-jib offset.
void SetLuffingCrawlerMatrices(const std::vector<float>& dv, const std::vector<float>& sv,
                               const CranePose& pose, CraneLiftValues& lift, double DS,
                               CraneModelState& m) {
    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    const LuffingJibDims d{sv}; // entries in drawing units
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    TurnLuffingCrawlerJibs(dv, sv, lift, DS, m);
}

// Leaves the carrier, swing and boom matrices alone, so new jib angles can be applied to a set-up
// that is kept.
void TurnLuffingCrawlerJibs(const std::vector<float>& dv, const std::vector<float>& sv,
                            CraneLiftValues& lift, double DS, CraneModelState& m) {
    // The cleared offset is written back to the caller's lift values, so later readers of `lift`
    // see 0 as well.
    if (lift.FixedJibLength == 0.0f) lift.FixedJibOffset = 0.0f;
    CraneMatrices& mx = m.Matrices;
    PartTurns& turns = m.Turns;
    const BoomFramePoint foot = LuffingJibFootInBoomFrame(dv, sv, lift.BoomLength, DS);
    // foot.Y is negative below the boom axis; the sign is flipped to hand over the drop as a
    // positive distance.
    SetBoomTipMatrix(mx.BoomTipMatrix(), turns.Jib, lift.LuffingOffset, foot.X, -foot.Y);
    // Shares turns.Jib and the luffing angle with the boom-tip matrix, but hinges at the plain
    // boom length, without the overhang included in foot.X.
    SetHingedPartMatrix(mx.LuffingHeadMatrix(), turns.Jib, lift.LuffingOffset,
                        static_cast<float>(lift.BoomLength / DS));
    SetHingedPartMatrix(mx.LuffingHeadJibMatrix(), turns.FixedJib, lift.FixedJibOffset,
                        static_cast<float>(lift.LuffingJibLength / DS));
}

} // namespace veltrano
