// Model set-up of crane type 131: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the rear frame, the five base
// matrices, the named sizes of the slew ring, wheels and drum, and every
// model point of the boom with its head frame, the luffing jib with the frame
// at its foot, the fixed jib, the mast, the upper works, the rear frame and
// the deck.
#include "models/lattice131/model131.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice131/dims131.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_model_point.h"
#include "models/lattice_rear_rig.h"
#include "models/lattice_slew_deck.h"
#include "models/lattice_upper_works.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

using model_point::P;

constexpr const char* kCraneName =
    "The lattice crawler crane with luffing jib and rear frame (type 131)";

// A frame on the boom head or at the luffing jib's foot: two apexes `apexY`
// above the axis at x, a rectangle `drop` below them and leg feet at `feetY`,
// `halfLength` along and `halfWidth` across.
void SetHeadFrame(float x, float apexY, float halfLength, float halfWidth, float drop, float feetY,
                  std::array<Point4, 2>& apexes, std::array<Point4, 8>& box) {
    apexes = {P(x, apexY, halfWidth), P(x, apexY, -halfWidth)};
    const float foot = x - halfLength, tip = x + halfLength, top = apexY - drop;
    box = {P(foot, top, halfWidth),   P(tip, top, halfWidth),    P(tip, top, -halfWidth),
           P(foot, top, -halfWidth),  P(foot, feetY, halfWidth), P(tip, feetY, halfWidth),
           P(tip, feetY, -halfWidth), P(foot, feetY, -halfWidth)};
}

} // namespace

std::vector<std::string> Crane131Warnings(const CraneModelState& m) {
    const LatticeModelScalars& k = m.LatticeScalars;
    std::vector<std::string> out;
    if (!m.GeometryValid) return out;
    if (k.MastUpright)
        out.push_back("The rear frame of " + FormatShortest(k.MastTowerLength) +
                      " ft is too short to lean back to its top " + FormatShortest(k.MastReach) +
                      " ft behind its foot; it is drawn upright. Check dimension 120.");
    return out;
}

Status BuildModel131(CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel131LastEntry, {68}); !ok)
        return RefuseSetup(c, std::move(ok));
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims131 feet{dv}; // entries as the file gives them

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims131 d{sv}; // the same entries in drawing units

    HoldBoomAngleToLimits(dv, lift, pose);

    LatticeModelScalars& k = m.LatticeScalars;
    SetSlewRingSizes(dv, sv, k);
    m.BuiltInPartOption = feet.BuiltInPartOption();
    m.HasCarrier = false;
    k.CraneModelVariant =
        static_cast<std::int16_t>(std::nearbyint(static_cast<double>(feet.ModelVariant())));

    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    ModelInputs in;
    if (Status s = SelectLatticeJibDimensions(c, JibLengths{FJ, LJ}, false, in); !s) return s;
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    SetLatticeCrawlerSizes(sv, m);

    // The rear frame is the crane's own, of the file's length: it leans back
    // from its foot (behind the boom foot pin) until its top stands over its
    // place behind the slewing centre; one too short for that stands upright, and
    // the set-up says so. The configuration's tower length is not this
    // type's to change.
    k.MastLength = feet.RearFrameLength();
    LeanMastOverCounterweight(sv, static_cast<double>(k.MastLength), DS, k);

    // The luffing jib turns by minus the luffing-jib angle about its foot pin,
    // beyond the boom length (summed in feet) and below the boom head;
    // the fixed jib by minus its offset (0 without a fixed jib) at the luffing
    // jib's tip.
    SetLuffingCrawlerMatrices(dv, sv, pose, lift, DS, m);
    const auto [footX, footY] = LuffingJibFootInBoomFrame(dv, sv, BL, DS);
    const auto Lb = static_cast<float>(BL / DS);

    LatticeCranePoints& q = m.Lattice;

    // The luffing jib, the fixed jib on its tip with the strut at the fixed
    // jib's foot, and where the fixed jib's backstays end on the luffing jib.
    // The fixed jib is hinged on the luffing jib's tip pins.
    SetLuffingAndFixedJibPoints(sv, LJ, FJ, DS, kLuffing131FixedJibStrutCentre, q);
    q.BoomTipChain[kLuffing131BackstayAnchorCentre] = q.JibBackstayAnchorCentre;
    q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, d.LuffingJibTipHalfWidth());
    q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -d.LuffingJibTipHalfWidth());

    // Boom-head sheaves.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomHeadDrop(), DS, SheaveRounding::Once,
                                 m.Sheaves);

    // Boom: tip, head, chords, and the top of the head where the boom-head
    // frame's legs end.
    SetLatticeBoomPoints(sv, Lb, m.BoomHeadOffset, q);
    static_assert(kBoom131TipAxis == 0, "the shared boom points put the tip in slot 0");
    q.JibStrutFootPinLeft = P(Lb, m.BoomHeadOffset - d.BoomHeadDrop(), d.HeadFrameHalfWidth());
    q.JibStrutFootPinRight = P(Lb, m.BoomHeadOffset - d.BoomHeadDrop(), -d.HeadFrameHalfWidth());

    // The frame at the luffing jib's foot (luffing-jib frame) and the one on
    // the boom head (boom frame): same shape and size, their rectangles below
    // the apexes, their feet above the head's half depth.
    SetHeadFrame(0.0f, d.FootFrameApexHeight(), d.HeadFrameHalfLength(), d.HeadFrameHalfWidth(),
                 d.HeadFrameRectangleDrop(), d.HeadFrameFeetRise() + d.BoomHeadHalfDepth(),
                 q.LuffingJibFootTop, q.LuffingJibFootBox);
    q.BoomChain[kBoom131HeadFrameTopCentre] = P(Lb, d.HeadFrameApexHeight(), 0.0f);
    SetHeadFrame(Lb, d.HeadFrameApexHeight(), d.HeadFrameHalfLength(), d.HeadFrameHalfWidth(),
                 d.HeadFrameRectangleDrop(), d.HeadFrameFeetRise() + d.BoomHeadHalfDepth(),
                 q.BoomHeadFrameTop, q.BoomHeadFrameBox);

    // The mast: its top's reference on the boom, the rope points, tops and
    // feet (variant 331 carries the tops on the upper works).
    SetLatticeMastPoints(sv, k.CraneModelVariant, q);

    // Boom foot pins; the upper works: box and the block on its front, rope
    // anchors, rear body (forward to the rear centre block), counterweight
    // and prism.
    q.UpperWorksChain[kUpper131BoomFootCentre] =
        P(d.BoomFootPinForward(), d.BoomFootPinHeight(), 0.0f);
    SetBoomFootPinPoints(sv, q);
    SetLatticeUpperWorksPoints(sv, feet.RearBodySideTrim(),
                               -(d.RearBlockRearDistance() - d.RearBlockLength()),
                               k.CraneModelVariant, q);
    q.BasePosition = LatticeBasePosition(pose, DS);

    // The luffing jib's foot pin at the boom head and its lattice foot a third
    // of the way in from the luffing jib's width to its tip width (0.333).
    {
        const auto zf =
            static_cast<float>(d.LuffingJibChordHalfWidth() -
                               (d.LuffingJibChordHalfWidth() - d.LuffingJibTipHalfWidth()) * 0.333);
        q.BoomChain[kBoom131JibFootCentre] = P(footX, footY, 0.0f);
        q.LuffingJibFoot = {P(footX, footY, d.HeadFrameHalfWidth()),
                            P(footX, footY, -d.HeadFrameHalfWidth())};
        q.JibFootLeft = P(footX, footY, zf);
        q.JibFootRight = P(footX, footY, -zf);
    }

    // The rear frame, its top on the centre line between its top pins; then
    // the deck: blocks, front plate, drum, slew wheels and braces.
    SetLeaningRearFramePoints(sv, static_cast<double>(k.MastLength) / DS, k.MastAngle,
                              q.BoomFootCentre.y,
                              d.BoomFootPinForward() - d.RearFrameFootBehindBoomFoot(), q);
    q.UpperWorksChain[kUpper131RearFrameTopCentre] =
        P(q.RearFramePins[0].x, q.RearFramePins[0].y, 0.0f);
    SetSlewDeckPoints(sv, k.RollerAngle, q);

    // Tip sheaves: at the fixed jib's tip, at the luffing jib's tip without
    // one (the kinematics takes the boom head's without either jib).
    SetTipSheaveModelPoints(tipSheaves, FJ, DS, m.Sheaves);

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
