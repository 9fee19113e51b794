#include "models/lattice_luffing_train.h"

#include "geometry/wide_lanes.h"
#include "models/lattice_chains.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_model_point.h"
#include "models/lattice_upper_works.h"
#include "parts/lattice_luffing_dims.h"

namespace veltrano {

namespace {

using model_point::P;

} // namespace

void SetLuffingTrainPoints(const std::vector<float>& sv, float footBeyondBoomFeet, double DS,
                           const LuffingTrainLengths& len, std::int16_t variant,
                           CraneModelState& m) {
    const LuffingJibDims d{sv};
    const float BL = len.Boom, LJ = len.Luffing, FJ = len.Fixed;
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& luffing = q.BoomTipChain;

    // The luffing jib, the fixed jib on its tip with the strut at its foot and
    // where the fixed jib's stays end; the fixed jib's foot pins stay put
    // without one.
    SetLuffingAndFixedJibPoints(sv, LJ, FJ, DS, kTrainLuffingRaisedFoot, q);
    q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, d.JibHalfWidth());
    q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -d.JibHalfWidth());

    // Jib attachment points: the boom-head sheaves.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomHeadDrop(), DS, SheaveRounding::Once,
                                 m.Sheaves);

    // The chord point where the fixed jib's stays end and the station 25 ft
    // along the luffing jib.
    const LuffingJibStayPoints stays = LuffingJibAnchorAndStation(
        q.JibBackstayAnchorCentre.x, d.LuffingJibChordHeight(), LJ, FJ, DS, Lj);
    luffing[kTrainLuffingChordPoint] = stays.Anchor;
    luffing[kTrainLuffingStation] = stays.Station;

    // The strut on the luffing jib's foot and the foot pin's ends.
    luffing[kTrainLuffingFootTopCentre] = P(0.0f, d.LuffingJibFootTopHeight(), 0.0f);
    q.LuffingJibFootTop = {P(0.0f, d.LuffingJibFootTopHeight(), d.LuffingJibChordHalfWidth()),
                           P(0.0f, d.LuffingJibFootTopHeight(), -d.LuffingJibChordHalfWidth())};
    q.LuffingJibFoot = {P(0.0f, 0.0f, d.LuffingJibChordHalfWidth()),
                        P(0.0f, 0.0f, -d.LuffingJibChordHalfWidth())};

    // Boom: tip, head above and below the boom head's reference, chords.
    SetLatticeBoomPoints(sv, Lb, m.BoomHeadOffset, q);

    // The luffing jib's foot pin at the boom head, beyond the boom length
    // (summed in feet) and below the head: the inner pair a third of the way
    // in from the luffing jib's width to its tip width (0.333), the outer pair
    // at its width, the head pins at the boom-head frame's top.
    {
        const auto footX = static_cast<float>((static_cast<double>(BL) + footBeyondBoomFeet) / DS);
        const float footY = -d.LuffingJibFootBelowHead() - d.BoomHeadDrop();
        const auto zf =
            static_cast<float>(d.LuffingJibChordHalfWidth() -
                               (d.LuffingJibChordHalfWidth() - d.LuffingJibTipHalfWidth()) * 0.333);
        boom[kTrainBoomJibFootCentre] = P(footX, footY, 0.0f);
        q.JibFootLeft = P(footX, footY, zf);
        q.JibFootRight = P(footX, footY, -zf);
        q.BoomHeadFrameFoot = {P(footX, footY, d.LuffingJibChordHalfWidth()),
                               P(footX, footY, -d.LuffingJibChordHalfWidth())};
        boom[kTrainBoomHeadFrameTopCentre] = P(footX, d.BoomHeadFrameTopHeight(), 0.0f);
        q.BoomHeadFrameTop = {P(footX, d.BoomHeadFrameTopHeight(), d.LuffingJibChordHalfWidth()),
                              P(footX, d.BoomHeadFrameTopHeight(), -d.LuffingJibChordHalfWidth())};
    }

    // The boom's tie point and the spread pair beside it (variant 331 stacks
    // the pair on the middle plane); the A-frame's heads 5 % beyond it on the
    // ray from the boom foot pin, its feet behind and above that pin.
    SetLatticeMastPoints(sv, variant, q);

    // Boom foot pins.
    q.UpperWorksChain[kTrainUpperBoomFootCentre] =
        P(d.BoomFootPinForward(), d.BoomFootPinHeight(), 0.0f);
    SetBoomFootPinPoints(sv, q);

    // Tip sheaves in the fixed jib's frame: at its tip, at the luffing jib's
    // tip without one.
    SetTipSheaveModelPoints(m.HoistHeadSheaves, FJ, DS, m.Sheaves);
}

VELTRANO_WIDE_LANES void PutLuffingTrainOnPage(const CraneMatrices& mx, const Matrix4& fixedF,
                                               std::int16_t variant, const PageOrigin& o,
                                               LatticeCranePoints& q) {
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const WideFrame upperWide(upper), boomWide(boomF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // The train's own chain slots, on the composed frames like the numbered
    // ones.
    PutOwnChainSlotsOnPage(
        mx, o, {kTrainFixedJibTipAxis},
        {kTrainLuffingTipAxis, kTrainLuffingRaisedFoot, kTrainLuffingChordPoint,
         kTrainLuffingStation, kTrainLuffingFootTopCentre},
        {kTrainBoomTipAxis, kTrainBoomJibFootCentre, kTrainBoomHeadFrameTopCentre},
        {kTrainUpperBoomFootCentre}, q);

    // The A-frame and the boom's tie points: on the upper works for variants
    // 331 and 333, so they stay put when the boom is raised.
    q.MastFootLeftPage = page(upperWide, q.MastFootLeft);
    q.MastFootRightPage = page(upperWide, q.MastFootRight);
    const WideFrame& ties = variant == 331 || variant == 333 ? upperWide : boomWide;
    q.MastTopRightPage = page(ties, q.MastTopRight);
    q.MastTopLeftPage = page(ties, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(ties, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(ties, q.BoomHoistBlockRight);
    q.BoomFootPinLeftPage = page(upperWide, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upperWide, q.BoomFootPinRight);

    // Fixed jib: tip pins (the luffing jib's tip without a fixed jib), foot
    // pins, its raised foot; the luffing jib's tip, head, chord points and
    // foot pins on the boom head; the strut on its foot and the pin frame on
    // the boom head; the boom head.
    PutJibOnLuffingTipOnPage(fixedF, o, q);
    PutLuffingJibOnPage(tipF, boomF, o, q);
    TransformAllToPage(tipF, q.LuffingJibFootTop, q.LuffingJibFootTopPage, o);
    TransformAllToPage(tipF, q.LuffingJibFoot, q.LuffingJibFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameFoot, q.BoomHeadFrameFootPage, o);
    TransformAllToPage(boomWide, q.BoomHeadFrameTop, q.BoomHeadFrameTopPage, o);
    PutBoomHeadOnPage(boomF, o, q);
}

} // namespace veltrano
