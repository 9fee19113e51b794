// Model set-up of crane type 139: the set-up of the lattice truck crane with
// the jib moved one level out. The boom-tip matrix places the luffing jib at
// its foot pin below the boom head, a further matrix the fixed jib at the
// luffing jib's tip; then the luffing jib's chords, head and struts, the
// fixed jib's chords, pins and strut, the strut on the boom head and the
// carrier.
#include "models/lattice136_139/carrier_setup_steps.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice136_139/model139.h"

#include "geometry/crane_frames.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_inputs.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with luffing jib (type 139)";

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// Where the fixed jib's backstays end on the luffing jib's top chords,
// drawing units from its foot pin: as far back from the tip as the fixed jib
// is long, kept on the chords; a short fixed jib at three quarters of the
// luffing jib, or at its head section when that is longer than a quarter.
float BackstayAnchor(float luffingFeet, float fixedFeet, double DS, float K, float butt,
                     float head) {
    if (fixedFeet == 0.0f) return K - head;
    if (static_cast<float>(luffingFeet * 0.25) < fixedFeet) {
        float a = static_cast<float>((static_cast<double>(luffingFeet) - fixedFeet) / DS);
        if (a < butt)
            a = butt;
        else if (K - head < a)
            a = K - head;
        return a;
    }
    if (static_cast<float>(K * 0.25) < head) return K - head;
    return static_cast<float>(K * 0.75);
}

} // namespace

Status BuildModel139(CraneTypeContext& c) {
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    ModelInputs in;
    if (Status s = BeginLatticeCarrierSetup(
            c, kCraneName, JibLengths{c.Lift->FixedJibLength, c.Lift->LuffingJibLength}, in);
        !s)
        return s;
    CraneModelState& m = *c.Model;
    const CraneLiftValues& lift = *c.Lift;
    const std::vector<float>& dv = *c.DimensionVector;
    const std::vector<float>& sv = m.ScaledDimensions;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    const bool luffingJib = LJ != 0.0f;
    const bool fixedJib = FJ != 0.0f;

    // The luffing jib turns down by the luffing-jib angle about its foot pin,
    // D86 beyond the boom length (summed in feet) and S87 below the boom
    // head's pin line. Without a luffing jib the angle is no part of the
    // crane: a fixed jib there continues the boom's line.
    const auto E = static_cast<float>((static_cast<double>(BL) + D(86)) / DS);
    const float footY = -S(87) - S(78);
    const auto K = static_cast<float>(LJ / DS);
    const auto J = static_cast<float>(FJ / DS);
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.BoomTipMatrix(), luffingJib ? lift.LuffingOffset : 0.0f, E, -footY);
    SetHingedPartMatrix(mx.LuffingHeadJibMatrix(), lift.FixedJibOffset, K);

    // Boom, upper works, rigging and the tip sheaves (at the fixed jib's tip,
    // or the luffing jib's head sheaves without one) as on the truck crane;
    // the jib records are then the luffing jib's.
    SetLatticeBoomJibAndUpperPoints(c, sv, m.BoomHeadOffset, m.LatticeScalars.CraneModelVariant);
    LatticeCranePoints& q = m.Lattice;

    // The fixed jib at the luffing jib's tip; without one all its points lie
    // at that tip, so nothing reads another pose's fixed jib.
    auto& fixed = q.LuffingHeadJibChain;
    if (fixedJib) {
        q.LuffingHeadJibTipPinLeft = P(J, 0.0f, S(67));
        q.LuffingHeadJibTipPinRight = P(J, 0.0f, -S(67));
        q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, S(24));
        q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -S(24));
        const float head = J - S(26);
        fixed[JibChordTopLeftHead] = P(head, S(23), S(24));
        fixed[JibChordTopRightHead] = P(head, S(23), -S(24));
        fixed[JibChordBottomLeftHead] = P(head, -S(22), S(24));
        fixed[JibChordBottomRightHead] = P(head, -S(22), -S(24));
        fixed[JibChordTopLeftButt] = P(S(25), S(23), S(24));
        fixed[JibChordTopRightButt] = P(S(25), S(23), -S(24));
        fixed[JibChordBottomLeftButt] = P(S(25), -S(22), S(24));
        fixed[JibChordBottomRightButt] = P(S(25), -S(22), -S(24));
        q.JibStrutTopLeft = P(0.0f, S(16), S(93));
        q.JibStrutTopRight = P(0.0f, S(16), -S(93));
    } else {
        const Point4 tip = P(0.0f, 0.0f, 0.0f);
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = tip;
        q.LuffingHeadJibFootPinLeft = q.LuffingHeadJibFootPinRight = tip;
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            fixed[static_cast<std::size_t>(s)] = tip;
        q.JibStrutTopLeft = q.JibStrutTopRight = tip;
    }

    // The main boom's head sheaves on every run: the load may hang from them
    // whatever jib is rigged.
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    m.Sheaves.BoomHeadSheavePoints.Model[0] =
        P(static_cast<float>((static_cast<double>(BL) + boomSheaves.Along1) / DS),
          static_cast<float>(boomSheaves.Across1 / DS) - S(78), 0.0f);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P(static_cast<float>((static_cast<double>(BL) + boomSheaves.Along2) / DS),
          static_cast<float>(boomSheaves.Across2 / DS) - S(78), 0.0f);

    // The luffing jib: its tip on its axis, the tip's rectangle (lower first
    // side, lower second side, upper first side, upper second side) and its
    // chords.
    q.JibTipCentre = P(K, 0.0f, 0.0f);
    q.JibTipLeft = P(K, 0.0f, S(93));
    q.JibTipRight = P(K, 0.0f, -S(93));
    q.JibTipEnd = {P(K, -S(100), S(93)), P(K, -S(100), -S(93)), P(K, S(100), S(93)),
                   P(K, S(100), -S(93))};
    auto& luffing = q.BoomTipChain;
    const float head = K - S(92);
    luffing[JibChordTopLeftHead] = P(head, S(89), S(90));
    luffing[JibChordTopRightHead] = P(head, S(89), -S(90));
    luffing[JibChordBottomLeftHead] = P(head, -S(88), S(90));
    luffing[JibChordBottomRightHead] = P(head, -S(88), -S(90));
    luffing[JibChordTopLeftButt] = P(S(91), S(89), S(90));
    luffing[JibChordTopRightButt] = P(S(91), S(89), -S(90));
    luffing[JibChordBottomLeftButt] = P(S(91), -S(88), S(90));
    luffing[JibChordBottomRightButt] = P(S(91), -S(88), -S(90));

    const float anchor = BackstayAnchor(LJ, FJ, DS, K, S(91), S(92));
    q.JibBackstayAnchorCentre = P(anchor, S(89), 0.0f);
    q.JibBackstayAnchorLeft = P(anchor, S(89), S(90));
    q.JibBackstayAnchorRight = P(anchor, S(89), -S(90));

    // The luffing jib's strut, standing upright on its foot pin.
    q.LuffingJibFootTop = {P(0.0f, S(84), S(90)), P(0.0f, S(84), -S(90))};
    q.LuffingJibFoot = {P(0.0f, 0.0f, S(90)), P(0.0f, 0.0f, -S(90))};

    // The luffing jib's foot pins seen from the boom, a third of the way in
    // from its width to its tip width; the boom-head strut stands on the
    // pin line and its top S85 above the boom's axis.
    const auto pinZ = static_cast<float>(static_cast<double>(S(90)) -
                                         (static_cast<double>(S(90)) - S(93)) * 0.333);
    q.JibFootLeft = P(E, footY, pinZ);
    q.JibFootRight = P(E, footY, -pinZ);
    q.BoomHeadFrameFoot = {P(E, footY, S(90)), P(E, footY, -S(90))};
    q.BoomHeadFrameTop = {P(E, S(85), S(90)), P(E, S(85), -S(90))};

    return FinishLatticeCarrierSetup(c, in);
}

} // namespace veltrano
