// Model set-up of crane type 139: the set-up of the lattice truck crane with
// the jib moved one level out. The boom-tip matrix places the luffing jib at
// its foot pin below the boom head, a further matrix the fixed jib at the
// luffing jib's tip; then the luffing jib's chords, head and struts, the
// fixed jib's chords, pins and strut, the strut on the boom head and the
// carrier.
#include "models/lattice136_139/carrier_setup_steps.h"
#include "models/lattice136_139/dims139.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice136_139/model139.h"

#include "geometry/crane_frames.h"
#include "models/lattice_boom_chords.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_model_point.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with luffing jib (type 139)";

using model_point::P;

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
    const Dims139 feet{dv}; // entries as the file gives them
    const Dims139 d{sv};    // the same entries in drawing units
    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    const bool luffingJib = LJ != 0.0f;
    const bool fixedJib = FJ != 0.0f;

    // The luffing jib turns down by the luffing-jib angle about its foot pin,
    // beyond the boom length (summed in feet) and below the boom head's pin
    // line. Without a luffing jib the angle is no part of the
    // crane: a fixed jib there continues the boom's line.
    const auto [E, footY] = LuffingJibFootInBoomFrame(dv, sv, BL, DS);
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
        q.LuffingHeadJibTipPinLeft = P(J, 0.0f, d.JibTipHalfWidth());
        q.LuffingHeadJibTipPinRight = P(J, 0.0f, -d.JibTipHalfWidth());
        q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, d.JibHalfWidth());
        q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -d.JibHalfWidth());
        SetJibChordPoints(J, true, JibChordSizesOf(d), fixed);
        q.JibStrutTopLeft = P(0.0f, d.JibStrutHeight(), d.LuffingJibTipHalfWidth());
        q.JibStrutTopRight = P(0.0f, d.JibStrutHeight(), -d.LuffingJibTipHalfWidth());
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
          static_cast<float>(boomSheaves.Across1 / DS) - d.BoomTipPointDrop(), 0.0f);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P(static_cast<float>((static_cast<double>(BL) + boomSheaves.Along2) / DS),
          static_cast<float>(boomSheaves.Across2 / DS) - d.BoomTipPointDrop(), 0.0f);

    // The luffing jib: its tip on its axis, the tip's rectangle and its
    // chords.
    SetLuffingJibTipAndChordPoints(sv, K, q);

    const float anchor =
        BackstayAnchor(LJ, FJ, DS, K, d.LuffingJibButtSection(), d.LuffingJibHeadSection());
    q.JibBackstayAnchorCentre = P(anchor, d.LuffingJibChordHeight(), 0.0f);
    q.JibBackstayAnchorLeft = P(anchor, d.LuffingJibChordHeight(), d.LuffingJibChordHalfWidth());
    q.JibBackstayAnchorRight = P(anchor, d.LuffingJibChordHeight(), -d.LuffingJibChordHalfWidth());

    // The luffing jib's strut, standing upright on its foot pin.
    q.LuffingJibFootTop = {P(0.0f, d.LuffingJibStrutHeight(), d.LuffingJibChordHalfWidth()),
                           P(0.0f, d.LuffingJibStrutHeight(), -d.LuffingJibChordHalfWidth())};
    q.LuffingJibFoot = {P(0.0f, 0.0f, d.LuffingJibChordHalfWidth()),
                        P(0.0f, 0.0f, -d.LuffingJibChordHalfWidth())};

    // The luffing jib's foot pins seen from the boom, a third of the way in
    // from its width to its tip width; the boom-head strut stands on the
    // pin line and its top at its height above the boom's axis.
    const auto pinZ = static_cast<float>(
        static_cast<double>(d.LuffingJibChordHalfWidth()) -
        (static_cast<double>(d.LuffingJibChordHalfWidth()) - d.LuffingJibTipHalfWidth()) * 0.333);
    q.JibFootLeft = P(E, footY, pinZ);
    q.JibFootRight = P(E, footY, -pinZ);
    q.BoomHeadFrameFoot = {P(E, footY, d.LuffingJibChordHalfWidth()),
                           P(E, footY, -d.LuffingJibChordHalfWidth())};
    q.BoomHeadFrameTop = {P(E, d.BoomHeadStrutHeight(), d.LuffingJibChordHalfWidth()),
                          P(E, d.BoomHeadStrutHeight(), -d.LuffingJibChordHalfWidth())};

    return FinishLatticeCarrierSetup(c);
}

} // namespace veltrano
