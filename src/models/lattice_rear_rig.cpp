/*
 * Places the leaning mast, the counterweight and the backstays of a lattice crane in the
 * upper-works frame. Size entries first become scalars, a tower length and a reach then give the
 * mast's angle, and that angle with the entries gives the model points. Backstays are measured
 * from mast points, so the mast has to be placed before them. SetLatticeRearRigPoints reads the
 * entries itself and computes in double; the last two functions take ready sizes and compute in
 * float.
 */
#include "models/lattice_rear_rig.h"

#include "geometry/angles.h"
#include "models/lattice_mast_rig_dims.h"
#include "models/lattice_model_point.h"

#include <cmath>

namespace veltrano {

// Both flags are worked out again on each call, so going from 225 to 400 clears the tray flag, and
// another code clears both. Change the sub-variant through here, or the flags no longer match it.
void SetRearRigSubVariant(LatticeModelScalars& scalars, std::int16_t subVariant) {
    scalars.CraneModelSubVariant = subVariant;
    scalars.CounterweightOnTray = subVariant == 225;
    scalars.BackstayFromMastHead = subVariant == 400;
}

namespace {

using model_point::P;

// The codes arrive as floats but are compared exactly, so 224.9997 has to become 225. Under the
// default rounding mode a tie goes to the even number: 2.5 gives 2. The value must fit in 16 bits,
// as the cast does not clamp.
std::int16_t RoundVariant(float v) {
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(v)));
}

} // namespace

void SetRearRigScalars(const std::vector<float>& dv, const std::vector<float>& sv,
                       LatticeModelScalars& k) {
    const MastRigDims feet{dv}; // entries as the file gives them
    const MastRigDims d{sv};    // the same entries in drawing units
    k.BackstayFitted = d.BackstayHalfWidth() > 0.0f;
    k.CraneModelVariant = RoundVariant(feet.ModelVariant());
    SetRearRigSubVariant(k, RoundVariant(feet.ModelSubVariant()));
    k.CounterweightWheelRadius = feet.WagonWheelRadius();
    k.CounterweightWheelWidth = feet.WagonWheelWidth();
}

void LeanMastToReach(float reach, double L, float towerLength, double DS, LatticeModelScalars& k) {
    // With the mast as hypotenuse, rest is the square of the head's height above the foot. For L =
    // 50 and reach = 30 it is 1600, so the head stands 40 up and the lean is about 0.644 rad.
    const double rest = L * L - static_cast<double>(reach) * reach;
    // The negated tests also send NaN to the upright branch, so the square root below gets no
    // negative or NaN value. The test on L catches a mast of no length with no reach, where rest
    // is 0. A reach equal to a positive L passes and lays the mast level.
    k.MastUpright = !(rest >= 0.0) || !(L > 0.0);
    if (k.MastUpright) {
        k.MastAngle = 0.0f;
        k.MastTowerLength = towerLength;
        // The sign of the reach is dropped and DS turns drawing units into feet: L = 20, reach =
        // 30 and DS = 4 record 120.
        k.MastReach = static_cast<float>(std::fabs(static_cast<double>(reach)) * DS);
    } else {
        k.MastAngle = DirectionAngle(static_cast<float>(std::sqrt(rest)), reach);
        k.MastTowerLength = k.MastReach = 0.0f;
    }
}

void LeanMastOverCounterweight(const std::vector<float>& sv, double towerLength, double DS,
                               LatticeModelScalars& k) {
    const MastRigDims d{sv};
    const double radius = d.CounterweightRadius();
    const double footBehind = d.MastFootBehindBoomFoot();
    const double boomFoot = d.BoomFootPinForward();
    // The mast foot lies at x = boomFoot - footBehind and the counterweight at x = -radius, so
    // this is the distance between them. With radius 40, footBehind 5 and boomFoot 3 the foot is
    // at -2 and the reach is 38.
    const float h = static_cast<float>(radius - footBehind + boomFoot);
    LeanMastToReach(h, towerLength / DS, static_cast<float>(towerLength), DS, k);
}

void SetLeaningRearFramePoints(const std::vector<float>& sv, double L, float angle, float footY,
                               float footPinX, LatticeCranePoints& q) {
    const MastRigDims d{sv};
    const double s = std::sin(static_cast<double>(angle));
    const double co = std::cos(static_cast<double>(angle));
    const double F = static_cast<double>(d.BoomFootPinForward()) - d.MastFootBehindBoomFoot();
    const double y0 = footY;
    // Maps mast coordinates to the upper-works frame: t runs up the mast from its foot, e at right
    // angles to it towards the boom. With F = -2, y0 = 6, sine 0.6 and cosine 0.8, t = 50 and e =
    // 0 land at x = -32, y = 46.
    auto along = [&](double t, double e, float z) {
        return P(F - t * s + e * co, y0 + t * co + e * s, static_cast<double>(z));
    };
    const double top = L - d.MastSectionEndShortOfHead(), bottom = d.MastSectionStart();
    const float pinZ = d.MastHeadHalfWidth();
    const float behind = d.MastSectionDepthBehind(), ahead = d.MastSectionDepthAhead();
    const float halfWidth = d.MastSectionHalfWidth();
    q.RearFramePins[0] = along(L, 0.0, pinZ);
    q.RearFramePins[1] = along(L, 0.0, -pinZ);
    // Corners 0 to 3 are the top end and 4 to 7 the bottom, each with the boom side before the
    // back and +z before -z. SetLatticeRearRigPoints hangs backstays from corners 2 and 3 or from
    // pins 0 and 1, so this order has to stay.
    q.RearFrame[0] = along(top, ahead, halfWidth);
    q.RearFrame[1] = along(top, ahead, -halfWidth);
    q.RearFrame[2] = along(top, -behind, halfWidth);
    q.RearFrame[3] = along(top, -behind, -halfWidth);
    q.RearFrame[4] = along(bottom, ahead, halfWidth);
    q.RearFrame[5] = along(bottom, ahead, -halfWidth);
    q.RearFrame[6] = along(bottom, -behind, halfWidth);
    q.RearFrame[7] = along(bottom, -behind, -halfWidth);
    q.RearFramePins[2] = Point4{footPinX, footY, pinZ, 1.0f};
    q.RearFramePins[3] = Point4{footPinX, footY, -pinZ, 1.0f};
}

// The variant is taken from the argument sub, not from the flags SetRearRigSubVariant stores, so
// the caller has to keep the two in step.
void SetLatticeRearRigPoints(const std::vector<float>& sv, float rawCounterweightHalfLength,
                             float rawTopBoxHalfLength, double towerLength, double DS,
                             float mastAngle, float R, std::int16_t sub, const Point4& foot,
                             LatticeCranePoints& q) {
    const MastRigDims d{sv};

    // The mast: a lattice box leaning back by the mast angle from its foot,
    // set back behind the boom foot pin; its foot pins at x that set-back.
    SetLeaningRearFramePoints(sv, towerLength / DS, mastAngle, foot.y, d.MastFootBehindBoomFoot(),
                              q);

    // The rig computes in double: each entry widened as it is read.
    const double cwHalfLength = d.CounterweightHalfLength();
    const double cwHalfWidth = d.CounterweightHalfWidth();
    const double apexDrop = d.BackstayApexDrop(), apexSetBack = d.BackstayApexSetBack();
    const double stayHalfWidth = d.BackstayHalfWidth();
    const double kneeDrop = d.BackstayKneeDrop(), kneeSpacing = d.BackstayKneeSpacing();
    const double kneeForward = d.BackstayKneeForward();
    const double hangerFoot = d.HangerFootHeight();
    const double mastHeadHalfWidth = d.MastHeadHalfWidth();
    const double wheelRadius = d.WagonWheelRadius();

    // Counterweight box, centred lengthwise on the counterweight radius.
    const double r = R;
    const double cwLow = d.CounterweightBaseHeight(),
                 cwTop = cwLow + static_cast<double>(d.CounterweightHeight());
    // Four corners fix the box: no two share an edge, so each pair is the diagonal of one face.
    // The top box below follows the same pattern.
    q.CounterweightBox = {
        P(-r - cwHalfLength, cwLow, -cwHalfWidth), P(-r - cwHalfLength, cwTop, cwHalfWidth),
        P(-r + cwHalfLength, cwLow, cwHalfWidth), P(-r + cwHalfLength, cwTop, -cwHalfWidth)};

    // Backstays: heads below and behind a pair of mast points (the mast head
    // for sub-variant 400, else the upper section's rear chord), link points
    // below the heads, feet on the side boxes' top.
    {
        const Point4& p1 = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        const Point4& p2 = sub == 400 ? q.RearFramePins[1] : q.RearFrame[3];
        auto& b = q.Backstay;
        b[0] = P(p1.x - apexSetBack, p1.y - apexDrop, stayHalfWidth);
        b[1] = P(p2.x - apexSetBack, p2.y - apexDrop, -stayHalfWidth);
        // Knees are measured from the stored apex, the front one first. An apex at (-33, 44) with
        // spacing 3, forward 0.5 and drop 4 gives knees at x = -29.5 and -32.5, y = 40.
        b[2] = P(b[0].x + kneeSpacing + kneeForward, b[0].y - kneeDrop, stayHalfWidth);
        b[3] = P(b[0].x + kneeForward, b[0].y - kneeDrop, stayHalfWidth);
        b[4] = P(b[1].x + kneeSpacing + kneeForward, b[1].y - kneeDrop, -stayHalfWidth);
        b[5] = P(b[1].x + kneeForward, b[1].y - kneeDrop, -stayHalfWidth);
        const double deckTop =
            static_cast<double>(d.DeckPlateBottomHeight()) + d.DeckPlateThickness();
        // Middle of the deck plate: a rear edge 20 behind the centre and a length of 6 give -17,
        // and a knee spacing of 3 then sets the feet at -15.5 and -18.5.
        const double footX = -(d.DeckPlateRearDistance() - 0.5 * d.DeckPlateLength());
        const double halfSpan = 0.5 * kneeSpacing;
        b[6] = P(footX + halfSpan, deckTop, stayHalfWidth);
        b[7] = P(footX - halfSpan, deckTop, stayHalfWidth);
        b[8] = P(footX + halfSpan, deckTop, -stayHalfWidth);
        b[9] = P(footX - halfSpan, deckTop, -stayHalfWidth);
    }

    // Hangers down from the mast head, then the straps (sub-variant 225) or
    // the wagon: four wheels and a top box on the counterweight.
    q.CounterweightHangers = {P(-r, hangerFoot, mastHeadHalfWidth),
                              P(-r, hangerFoot, -mastHeadHalfWidth)};
    if (sub == 225) {
        const double y = hangerFoot - wheelRadius;
        q.CounterweightCarrier = {
            P(-r - cwHalfLength, y, -cwHalfWidth), P(-r - cwHalfLength, y, cwHalfWidth),
            P(-r + cwHalfLength, y, cwHalfWidth), P(-r + cwHalfLength, y, -cwHalfWidth)};
        q.CounterweightTopBox.fill(P(-r, cwTop, 0.0));
    } else {
        // Wheels inside the box's length when the top box is no longer than
        // the box, one foot short of its ends by their half width; else
        // outside.
        const bool inside = !(rawTopBoxHalfLength > rawCounterweightHalfLength);
        const double f = 1.0 / DS;
        const double wheelWidth = d.WagonWheelWidth();
        // With r = 40, half length 5, wheel width 2 and DS = 4, f is 0.25: inside gives -43.25 and
        // -36.75, outside -47 and -33.
        const double xRear =
            inside ? -r - cwHalfLength + wheelWidth - f : -r - cwHalfLength - wheelWidth;
        const double xFront =
            inside ? -r + cwHalfLength - wheelWidth + f : -r + cwHalfLength + wheelWidth;
        const double y = wheelRadius, z = 0.5 * cwHalfWidth;
        q.CounterweightCarrier = {P(xRear, y, -z), P(xRear, y, z), P(xFront, y, z),
                                  P(xFront, y, -z)};
        const double t = d.TopBoxHeight();
        q.CounterweightTopBox = {P(-r - static_cast<double>(d.TopBoxHalfLength()), cwTop,
                                   -static_cast<double>(d.TopBoxHalfWidth())),
                                 P(-r - static_cast<double>(d.TopBoxHalfLength()), cwTop + t,
                                   static_cast<double>(d.TopBoxHalfWidth())),
                                 P(-r + static_cast<double>(d.TopBoxHalfLength()), cwTop,
                                   static_cast<double>(d.TopBoxHalfWidth())),
                                 P(-r + static_cast<double>(d.TopBoxHalfLength()), cwTop + t,
                                   -static_cast<double>(d.TopBoxHalfWidth()))};
    }
}

void SetMastBackstayPoints(const Point4& p1, const Point4& p2, const MastBackstaySizes& s,
                           LatticeCranePoints& q) {
    const auto Pf = [](float x, float y, float z) { return Point4{x, y, z, 1.0f}; };
    auto& b = q.Backstay;
    // Same point order as in SetLatticeRearRigPoints: 0 and 1 are apexes, 2 to 5 knees, 6 to 9
    // feet, the front one of each pair first. The sums stay in float, so results can differ from
    // the double path in the last digits.
    b[0] = Pf(p1.x - s.ApexSetBack, p1.y - s.ApexDrop, s.HalfWidth);
    b[1] = Pf(p2.x - s.ApexSetBack, p2.y - s.ApexDrop, -s.HalfWidth);
    b[2] = Pf(b[0].x + s.KneeSpacing + s.KneeForward, b[0].y - s.KneeDrop, s.HalfWidth);
    b[3] = Pf(b[0].x + s.KneeForward, b[0].y - s.KneeDrop, s.HalfWidth);
    b[4] = Pf(b[1].x + s.KneeSpacing + s.KneeForward, b[1].y - s.KneeDrop, -s.HalfWidth);
    b[5] = Pf(b[1].x + s.KneeForward, b[1].y - s.KneeDrop, -s.HalfWidth);
    const float halfSpan = s.KneeSpacing * 0.5f;
    b[6] = Pf(s.FootCentreX + halfSpan, s.FootHeight, s.HalfWidth);
    b[7] = Pf(s.FootCentreX - halfSpan, s.FootHeight, s.HalfWidth);
    b[8] = Pf(s.FootCentreX + halfSpan, s.FootHeight, -s.HalfWidth);
    b[9] = Pf(s.FootCentreX - halfSpan, s.FootHeight, -s.HalfWidth);
}

void SetCounterweightWagonPoints(const CounterweightWagonSizes& s, float R, bool onTray,
                                 bool inside, double DS, const Point4& noTopBox,
                                 LatticeCranePoints& q) {
    const auto Pf = [](float x, float y, float z) { return Point4{x, y, z, 1.0f}; };
    const float cwLow = s.BaseHeight, cwTop = s.BaseHeight + s.Height;
    q.CounterweightBox = {
        Pf(-R - s.HalfLength, cwLow, -s.HalfWidth), Pf(-R - s.HalfLength, cwTop, s.HalfWidth),
        Pf(-R + s.HalfLength, cwLow, s.HalfWidth), Pf(-R + s.HalfLength, cwTop, -s.HalfWidth)};
    q.CounterweightHangers = {Pf(-R, s.HangerFootHeight, s.HangerHalfWidth),
                              Pf(-R, s.HangerFootHeight, -s.HangerHalfWidth)};
    if (onTray) {
        const float y = s.HangerFootHeight - s.WheelRadius;
        q.CounterweightCarrier = {
            Pf(-R - s.HalfLength, y, -s.HalfWidth), Pf(-R - s.HalfLength, y, s.HalfWidth),
            Pf(-R + s.HalfLength, y, s.HalfWidth), Pf(-R + s.HalfLength, y, -s.HalfWidth)};
        q.CounterweightTopBox.fill(noTopBox);
        // The tray path leaves before DS is used, having written the same four point sets as the
        // wagon path.
        return;
    }
    const float foot = static_cast<float>(1.0 / DS);
    const float xRear =
        inside ? -R - s.HalfLength + s.WheelWidth - foot : -R - s.HalfLength - s.WheelWidth;
    const float xFront =
        inside ? -R + s.HalfLength - s.WheelWidth + foot : -R + s.HalfLength + s.WheelWidth;
    const float y = s.WheelRadius, z = s.HalfWidth * 0.5f;
    q.CounterweightCarrier = {Pf(xRear, y, -z), Pf(xRear, y, z), Pf(xFront, y, z),
                              Pf(xFront, y, -z)};
    const float t = s.TopBoxHeight;
    q.CounterweightTopBox = {Pf(-R - s.TopBoxHalfLength, cwTop, -s.TopBoxHalfWidth),
                             Pf(-R - s.TopBoxHalfLength, cwTop + t, s.TopBoxHalfWidth),
                             Pf(-R + s.TopBoxHalfLength, cwTop, s.TopBoxHalfWidth),
                             Pf(-R + s.TopBoxHalfLength, cwTop + t, -s.TopBoxHalfWidth)};
}

} // namespace veltrano
