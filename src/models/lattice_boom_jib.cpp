/*
 * Lays out the model points of boom, fixed jib, strut, hoist block, mast and upper works in one
 * pass, each in the frame of the part that carries it. Lengths come in feet and are divided by the
 * drawing scale, while the dimension entries are already scaled. Later steps read points that
 * earlier ones wrote, such as the jib tip, the strut top and the hoist block centre, so the order
 * of the blocks matters.
 */
#include "models/lattice_boom_jib.h"

#include "models/lattice_boom_chords.h"
#include "models/lattice_chains.h"
#include "models/lattice_model_point.h"
#include "models/lattice_upper_works.h"
#include "parts/lattice_dims.h"

namespace veltrano {

namespace {

using model_point::P;

} // namespace

float JibBackstayAnchorAlongBoom(bool atChordButt, float boomLength, float jibLength,
                                 double drawingScale, float boomUnits, float chordStart,
                                 float chordEndShortOfTip) {
    if (atChordButt) return chordStart;
    // The two rules meet at a jib of a quarter of the boom: with 200 ft of boom and 50 ft of jib
    // both give 150 ft, so the anchor does not jump. A 60 ft jib anchors at 140 ft.
    if (boomLength * 0.25f < jibLength) {
        const float x = static_cast<float>((boomLength - jibLength) / drawingScale);
        // The butt is tested before the head, so a jib as long as the boom or longer, which gives
        // x of zero or less, ends at the chords' start.
        if (x < chordStart) return chordStart;
        if (boomUnits - chordEndShortOfTip < x) return boomUnits - chordEndShortOfTip;
        return x;
    }
    // With a boom of 20 units and chords ending 6 short, a quarter is 5, less than 6, so the
    // anchor goes to 14 instead of 15 and stays on the chord.
    return boomUnits * 0.25f < chordEndShortOfTip ? boomUnits - chordEndShortOfTip
                                                  : boomUnits * 0.75f;
}

void SetLatticeBoomJibAndUpperPoints(const CraneTypeContext& c, const std::vector<float>& sv,
                                     float pinDrop, std::int16_t variant) {
    CraneModelState& m = *c.Model;
    const CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    const std::vector<float>& dv = *c.DimensionVector;
    const double DS = c.DrawingScale;
    const LatticeDims feet{dv}; // entries as the file gives them
    const LatticeDims d{sv};    // the same entries in drawing units
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    // The boom tip, the chords and the backstay anchor share this one rounded value, so their ends
    // agree exactly.
    const float blu = static_cast<float>(BL / DS); // boom length in drawing units

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;

    // Jib group; without a jib its chords collapse onto the boom-tip point and
    // the jib-only points keep what they held.
    if (withJib) {
        SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomHeadDrop(), DS,
                                     SheaveRounding::EachStep, m.Sheaves);
        q.JibTipCentre = P(static_cast<float>(FJL / DS), 0.0f, 0.0f);
        q.JibTipLeft = P(q.JibTipCentre.x, 0.0f, d.JibTipHalfWidth());
        q.JibTipRight = P(q.JibTipCentre.x, 0.0f, -d.JibTipHalfWidth());
    } else {
        q.JibTipCentre = P(0.0f, 0.0f, 0.0f);
    }
    // Needs the tip centre set just above, whose x is the jib length in drawing units.
    SetJibChordPoints(q.JibTipCentre.x, withJib, JibChordSizesOf(d), q.BoomTipChain);

    // Boom head and chords.
    q.BoomTipCentre = P(blu, 0.0f, 0.0f);
    const float hx = q.BoomTipCentre.x;
    // The head is centred BoomHeadDrop below the boom axis: with pinDrop 0.5 and a drop of 0.2 its
    // top lies at 0.3 and its bottom at -0.7.
    q.BoomHeadTopLeft = P(hx, pinDrop - d.BoomHeadDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadTopRight = P(hx, pinDrop - d.BoomHeadDrop(), -d.BoomHeadHalfWidth());
    q.BoomHeadBottomLeft = P(hx, -pinDrop - d.BoomHeadDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadBottomRight = P(hx, -pinDrop - d.BoomHeadDrop(), -d.BoomHeadHalfWidth());
    // The same height as the head's bottom corners; the jib pins differ from them only in their
    // sideways spacing.
    const float pinY = q.BoomTipCentre.y - pinDrop - d.BoomHeadDrop();
    q.BoomHeadJibPinLeft = P(hx, pinY, d.JibHalfWidth());
    q.BoomHeadJibPinRight = P(hx, pinY, -d.JibHalfWidth());
    SetLatticeBoomChordPoints(sv, blu, q);

    // Jib strut and the backstay anchor on the boom.
    SetJibStrutTopAndBackstayAnchorCentres(d, feet, withJib, BL, FJL, DS, blu, q);
    const Point4 st = q.JibStrutTopCentre;
    q.JibStrutTopLeft = P(st.x, st.y, d.JibHalfWidth());
    q.JibStrutTopRight = P(st.x, st.y, -d.JibHalfWidth());
    q.JibFootLeft = P(st.x, 0.0f, d.JibHalfWidth());
    q.JibFootRight = P(st.x, 0.0f, -d.JibHalfWidth());
    const Point4 an = q.JibBackstayAnchorCentre;
    q.JibBackstayAnchorLeft = P(an.x, an.y, d.BoomChordHalfWidth());
    q.JibBackstayAnchorRight = P(an.x, an.y, -d.BoomChordHalfWidth());

    // Boom-hoist block: variant 331 carries it on the upper works.
    boom[BoomHoistBlockCentre] = P(d.BoomHoistBlockAlong(), d.BoomHoistBlockAbove(), 0.0f);
    const Point4 bh = boom[BoomHoistBlockCentre];
    // In variant 331 both points lie in the centre plane, one 5 percent farther out; otherwise
    // they sit side by side at the block's centre.
    if (variant == 331) {
        q.BoomHoistBlockLeft = P(1.05f * bh.x, 1.05f * bh.y, 0.0f);
        q.BoomHoistBlockRight = P(bh.x, bh.y, 0.0f);
    } else {
        q.BoomHoistBlockLeft = P(bh.x, bh.y, 0.75f * d.MastHalfSpacing());
        q.BoomHoistBlockRight = P(bh.x, bh.y, -0.75f * d.MastHalfSpacing());
    }

    SetBoomFootPinPoints(sv, q);

    // Upper works: frame box, boom-hoist anchors, tail box, counterweight, cab.
    SetLatticeUpperWorksPoints(
        sv, feet.TailBoxSideInset(),
        d.TailBoxFront() != 0.0f ? -d.TailBoxFront() : LatticeCounterweightFrontX(sv), variant, q);

    q.BasePosition = LatticeBasePosition(pose, DS);

    q.MastFootLeft = P(d.BoomFootPinForward() - d.MastFootSetBack(),
                       d.BoomFootPinHeight() + d.MastFootRise(), d.MastHalfSpacing());
    q.MastFootRight = P(d.BoomFootPinForward() - d.MastFootSetBack(),
                        d.BoomFootPinHeight() + d.MastFootRise(), -d.MastHalfSpacing());
    // The mast tops lie 5 percent beyond the block centre, measured from the frame's origin, so
    // moving the block moves them too.
    q.MastTopLeft = P(1.05f * bh.x, 1.05f * bh.y, d.MastHalfSpacing());
    q.MastTopRight = P(1.05f * bh.x, 1.05f * bh.y, -d.MastHalfSpacing());

    // The sheave offsets are in feet from the jib tip, so the jib length is added before scaling;
    // without a jib they count from the jib frame's origin.
    m.Sheaves.HeadSheavePoints.Model[0] = P(static_cast<float>((FJL + tipSheaves.Along1) / DS),
                                            static_cast<float>(tipSheaves.Across1 / DS), 0.0f);
    m.Sheaves.HeadSheavePoints.Model[1] = P(static_cast<float>((FJL + tipSheaves.Along2) / DS),
                                            static_cast<float>(tipSheaves.Across2 / DS), 0.0f);
}

} // namespace veltrano
