// Model set-up of crane type 128: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the lean of the mast, the four base matrices,
// the derived scalars and every model point.
#include "models/lattice128/model128.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice128/dims128.h"
#include "models/lattice_boom_chords.h"
#include "models/lattice_boom_jib.h"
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

constexpr const char* kCraneName = "The lattice crawler crane with mast strut (type 128)";

// Jib: tip pins, the tip end's rectangle and the chords; the chords collapse
// onto the jib's foot without a jib.
void SetJibPoints(const Dims128& d, bool withJib, float FJL, double DS, LatticeCranePoints& q) {
    const float Lj = static_cast<float>(FJL / DS);
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, d.JibTipHalfWidth());
    q.JibTipRight = P(Lj, 0.0f, -d.JibTipHalfWidth());
    q.JibTipEnd = {P(Lj, -d.JibTipEndHalfDepth(), d.JibTipHalfWidth()),
                   P(Lj, -d.JibTipEndHalfDepth(), -d.JibTipHalfWidth()),
                   P(Lj, d.JibTipEndHalfDepth(), d.JibTipHalfWidth()),
                   P(Lj, d.JibTipEndHalfDepth(), -d.JibTipHalfWidth())};
    SetJibChordPoints(Lj, withJib, JibChordSizesOf(d), q.BoomTipChain);
}

} // namespace

std::vector<std::string> Crane128Warnings(const CraneModelState& m) {
    const LatticeModelScalars& k = m.LatticeScalars;
    std::vector<std::string> out;
    if (!m.GeometryValid) return out;
    if (k.MastUpright)
        out.push_back("The mast of " + FormatShortest(k.MastTowerLength) +
                      " ft is too short to lean back to its head " + FormatShortest(k.MastReach) +
                      " ft behind its foot; it is drawn upright. Check dimension 120.");
    if (!(k.RollerRadius > 0.0f))
        out.push_back("The roller diameter (dimension 159) is " +
                      FormatShortest(k.RollerRadius * 2.0f) +
                      " ft; the rollers are not drawn. Check the crane file.");
    if (k.RingInnerRadius > k.RingOuterRadius)
        out.emplace_back("The ring's inner diameter (dimension 125) exceeds its outer diameter "
                         "(dimension 124); the ring is drawn as given. Check the crane file.");
    if (k.CarBodyInnerRadius > k.CarBodyOuterRadius)
        out.emplace_back("The car body's inner diameter (dimension 122) exceeds its outer diameter "
                         "(dimension 121); the car body is drawn as given. Check the crane file.");
    return out;
}

Status BuildModel128(CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel128LastEntry, {68}); !ok)
        return RefuseSetup(c, std::move(ok));
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims128 feet{dv}; // entries as the file gives them

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims128 d{sv}; // the same entries in drawing units

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const bool withJib = FJL != 0.0f;
    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = feet.LeastBoomAngle();
        lift.BoomAngleMax = FJL > 0.0f ? feet.GreatestBoomAngleWithJib() : feet.GreatestBoomAngle();
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }

    LatticeModelScalars& k = m.LatticeScalars;
    m.BuiltInPartOption = feet.BuiltInPartOption();
    m.HasCarrier = false;
    k.CraneModelVariant =
        static_cast<std::int16_t>(std::nearbyint(static_cast<double>(feet.ModelVariant())));

    ModelInputs in;
    if (Status s = SelectLatticeJibDimensions(c, JibLengths{FJL, lift.LuffingJibLength}, false, in);
        !s)
        return s;
    const float H = m.BoomHeadOffset; // depth of the boom head about the sheave axle
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    SetLatticeCrawlerSizes(sv, m);
    k.MastLength = feet.MastLength();
    SetSlewRingSizes(dv, sv, k);

    // The mast leans back from its foot (behind the boom foot pin) until its
    // head stands above its place behind the slewing centre. A mast too short
    // to reach that far stands upright, and the set-up says so.
    const double Lm = static_cast<double>(d.MastLength());
    LeanMastToReach(d.BoomFootPinForward() - d.MastFootBehindBoomFoot() +
                        d.MastHeadBehindSlewingCentre(),
                    Lm, k.MastLength, DS, k);

    if (!withJib) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    const float Lb = static_cast<float>(BL / DS); // boom length in drawing units
    // The jib's frame: at the jib foot pin, beyond the boom tip and below the
    // sheave axle; without a jib, at the sheave axle itself.
    if (withJib)
        SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb + d.JibFootBeyondBoomTip(),
                         d.JibFootBelowSheaveAxle() + d.SheaveAxleDrop());
    else
        SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, Lb, d.SheaveAxleDrop());

    LatticeCranePoints& q = m.Lattice;

    // Boom-head sheaves, written with or without a jib so that nothing of
    // another crane is left in them.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.SheaveAxleDrop(), DS, SheaveRounding::Once,
                                 m.Sheaves);

    SetJibPoints(d, withJib, FJL, DS, q);

    // Boom head above and below the sheave axle, boom chords, jib foot pins.
    SetLatticeBoomPoints(sv, Lb, H, q);
    q.JibFootLeft = P(0.0f, 0.0f, d.JibHalfWidth());
    q.JibFootRight = P(0.0f, 0.0f, -d.JibHalfWidth());
    // This type has no separate jib pins on the boom head: the jib's foot pins
    // stand for them.
    q.BoomHeadJibPinLeft = q.JibFootLeft;
    q.BoomHeadJibPinRight = q.JibFootRight;

    // Jib strut top, in the jib's frame behind its foot pin; and the jib
    // backstay anchor on the boom: where the boom is as far from its tip as
    // the jib is long, kept on the chords; a short jib anchors at three
    // quarters of the boom, or at the chords' butt when the file asks.
    const float topX = -d.JibFootBeyondBoomTip() - d.JibStrutFrameHalfLength();
    q.JibStrutTopCentre = P(topX, withJib ? d.JibStrutTopHeight() : 0.0f, 0.0f);
    if (!withJib) {
        q.JibBackstayAnchorCentre = P(Lb, 0.0f, 0.0f);
    } else {
        const float xA =
            JibBackstayAnchorAlongBoom(feet.JibBackstayAnchorAtChordButt() > 0.0f, BL, FJL, DS, Lb,
                                       d.BoomChordStart(), d.BoomChordEndShortOfTip());
        q.JibBackstayAnchorCentre = P(xA, d.BoomChordHeight(), 0.0f);
    }
    const Point4 T = q.JibStrutTopCentre;
    q.JibStrutTopLeft = P(T.x, T.y, d.JibStrutFrameHalfWidth());
    q.JibStrutTopRight = P(T.x, T.y, -d.JibStrutFrameHalfWidth());
    // The strut frame: its base ring on the boom head, then its shoulder ring
    // below the top, each run round from the rear first-side corner.
    {
        const float rear = T.x - d.JibStrutFrameHalfLength(),
                    front = T.x + d.JibStrutFrameHalfLength();
        const float shoulder = T.y - d.JibStrutFrameShoulderDrop(),
                    base = d.JibStrutFrameBaseHeight() + d.BoomHeadHalfDepth();
        const float z = d.JibStrutFrameHalfWidth();
        q.JibStrutBox = {P(rear, base, z),       P(front, base, z),    P(front, base, -z),
                         P(rear, base, -z),      P(rear, shoulder, z), P(front, shoulder, z),
                         P(front, shoulder, -z), P(rear, shoulder, -z)};
    }
    q.JibStrutFootPinLeft = P(Lb, H - d.SheaveAxleDrop(), d.JibStrutFrameHalfWidth());
    q.JibStrutFootPinRight = P(Lb, H - d.SheaveAxleDrop(), -d.JibStrutFrameHalfWidth());
    const Point4 A = q.JibBackstayAnchorCentre;
    q.JibBackstayAnchorLeft = P(A.x, A.y, d.BoomChordHalfWidth());
    q.JibBackstayAnchorRight = P(A.x, A.y, -d.BoomChordHalfWidth());

    // The boom hoist point, the boom-hoist frame's points on the boom (variant
    // 331 stacks the inner pair on the centre line) and its feet, just behind
    // and above the boom foot pin.
    SetLatticeMastPoints(sv, k.CraneModelVariant, q);

    // Boom foot pins.
    SetBoomFootPinPoints(sv, q);

    // Upper works: frame box, boom-hoist anchors, tail box, counterweight,
    // cab. The tail box starts where the house meets the rear box.
    const float houseRear = -(d.RearBoxRearDistance() - d.RearBoxLength());
    SetLatticeUpperWorksPoints(sv, feet.HouseSideTrim(), houseRear, k.CraneModelVariant, q);

    q.BasePosition = LatticeBasePosition(pose, DS);

    // The mast: a lattice strut pinned behind the boom foot pin, leaning back
    // by the mast angle; its section runs from its start above the foot to
    // its end below the head. Then the side boxes, rear box, corner box,
    // chamfered box, drum, its side frames and the rollers.
    SetLeaningRearFramePoints(sv, Lm, k.MastAngle, q.BoomFootCentre.y,
                              d.BoomFootPinForward() - d.MastFootBehindBoomFoot(), q);
    SetSlewDeckPoints(sv, k.RollerAngle, q);

    // Jib-tip sheaves: at the jib tip, or at the boom head without a jib.
    SetTipSheaveModelPoints(tipSheaves, FJL, DS, m.Sheaves);

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
