#include "models/lattice_rear_rig.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

} // namespace

void LeanMastOverCounterweight(const std::vector<float>& sv, double towerLength, double DS,
                               LatticeModelScalars& k) {
    auto S = [&](int n) { return static_cast<double>(sv[static_cast<std::size_t>(n)]); };
    const float h = static_cast<float>(S(104) - S(115) + S(6));
    const double L = towerLength / DS;
    const double rest = L * L - static_cast<double>(h) * h;
    k.MastUpright = !(rest >= 0.0) || !(L > 0.0);
    if (k.MastUpright) {
        k.MastAngle = 0.0f;
        k.MastTowerLength = static_cast<float>(towerLength);
        k.MastReach = static_cast<float>(std::fabs(static_cast<double>(h)) * DS);
    } else {
        k.MastAngle = DirectionAngle(static_cast<float>(std::sqrt(rest)), h);
        k.MastTowerLength = k.MastReach = 0.0f;
    }
}

void SetLeaningRearFramePoints(const std::vector<float>& sv, double L, float angle, float footY,
                               float footPinX, LatticeCranePoints& q) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const double s = std::sin(static_cast<double>(angle));
    const double co = std::cos(static_cast<double>(angle));
    const double F = static_cast<double>(S(6)) - S(115);
    const double y0 = footY;
    auto along = [&](double t, double e, float z) {
        return P(F - t * s + e * co, y0 + t * co + e * s, static_cast<double>(z));
    };
    const double top = L - S(110), bottom = S(109);
    q.RearFramePins[0] = along(L, 0.0, S(116));
    q.RearFramePins[1] = along(L, 0.0, -S(116));
    q.RearFrame[0] = along(top, S(107), S(108));
    q.RearFrame[1] = along(top, S(107), -S(108));
    q.RearFrame[2] = along(top, -S(106), S(108));
    q.RearFrame[3] = along(top, -S(106), -S(108));
    q.RearFrame[4] = along(bottom, S(107), S(108));
    q.RearFrame[5] = along(bottom, S(107), -S(108));
    q.RearFrame[6] = along(bottom, -S(106), S(108));
    q.RearFrame[7] = along(bottom, -S(106), -S(108));
    q.RearFramePins[2] = Point4{footPinX, footY, S(116), 1.0f};
    q.RearFramePins[3] = Point4{footPinX, footY, -S(116), 1.0f};
}

void SetLatticeRearRigPoints(const std::vector<float>& sv, float d111, float d125,
                             double towerLength, double DS, float mastAngle, float R,
                             std::int16_t sub, const Point4& foot, LatticeCranePoints& q) {
    auto S = [&](int n) { return static_cast<double>(sv[static_cast<std::size_t>(n)]); };

    // The mast: a lattice box leaning back by the mast angle from its foot,
    // entry 115 behind the boom foot pin; its foot pins at x entry 115.
    SetLeaningRearFramePoints(sv, towerLength / DS, mastAngle, foot.y, sv[115], q);

    // Counterweight box, centred lengthwise on the counterweight radius.
    const double r = R;
    const double cwLow = S(112), cwTop = S(112) + S(114);
    q.CounterweightBox = {P(-r - S(111), cwLow, -S(113)), P(-r - S(111), cwTop, S(113)),
                          P(-r + S(111), cwLow, S(113)), P(-r + S(111), cwTop, -S(113))};

    // Backstays: heads below and behind a pair of mast points (the mast head
    // for sub-variant 400, else the upper section's rear chord), link points
    // below the heads, feet on the side boxes' top.
    {
        const Point4& p1 = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        const Point4& p2 = sub == 400 ? q.RearFramePins[1] : q.RearFrame[3];
        auto& b = q.Backstay;
        b[0] = P(p1.x - S(118), p1.y - S(117), S(119));
        b[1] = P(p2.x - S(118), p2.y - S(117), -S(119));
        b[2] = P(b[0].x + S(121) + S(129), b[0].y - S(120), S(119));
        b[3] = P(b[0].x + S(129), b[0].y - S(120), S(119));
        b[4] = P(b[1].x + S(121) + S(129), b[1].y - S(120), -S(119));
        b[5] = P(b[1].x + S(129), b[1].y - S(120), -S(119));
        const double deckTop = S(48) + S(49);
        const double footX = -(S(29) - 0.5 * S(30));
        const double halfSpan = 0.5 * S(121);
        b[6] = P(footX + halfSpan, deckTop, S(119));
        b[7] = P(footX - halfSpan, deckTop, S(119));
        b[8] = P(footX + halfSpan, deckTop, -S(119));
        b[9] = P(footX - halfSpan, deckTop, -S(119));
    }

    // Hangers down from the mast head, then the straps (sub-variant 225) or
    // the wagon: four wheels and a top box on the counterweight.
    q.CounterweightHangers = {P(-r, S(122), S(116)), P(-r, S(122), -S(116))};
    if (sub == 225) {
        const double y = S(122) - S(123);
        q.CounterweightCarrier = {P(-r - S(111), y, -S(113)), P(-r - S(111), y, S(113)),
                                  P(-r + S(111), y, S(113)), P(-r + S(111), y, -S(113))};
        q.CounterweightTopBox.fill(P(-r, cwTop, 0.0));
    } else {
        // Wheels inside the box's length when the top box is no longer than
        // the box, one foot short of its ends by their half width; else
        // outside.
        const bool inside = !(d125 > d111);
        const double f = 1.0 / DS;
        const double xRear = inside ? -r - S(111) + S(124) - f : -r - S(111) - S(124);
        const double xFront = inside ? -r + S(111) - S(124) + f : -r + S(111) + S(124);
        const double y = S(123), z = 0.5 * S(113);
        q.CounterweightCarrier = {P(xRear, y, -z), P(xRear, y, z), P(xFront, y, z),
                                  P(xFront, y, -z)};
        const double t = S(127);
        q.CounterweightTopBox = {P(-r - S(125), cwTop, -S(126)), P(-r - S(125), cwTop + t, S(126)),
                                 P(-r + S(125), cwTop, S(126)), P(-r + S(125), cwTop + t, -S(126))};
    }
}

} // namespace veltrano
