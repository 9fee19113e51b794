#include "models/lattice_upper_works.h"

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

} // namespace

float LatticeCounterweightFrontX(const std::vector<float>& scaled) {
    return -(scaled[29] - scaled[30]);
}

void SetLatticeUpperWorksPoints(const std::vector<float>& scaled, float entry82,
                                float tailBoxFrontX, std::int16_t variant, LatticeCranePoints& q) {
    auto S = [&](int n) { return scaled[static_cast<std::size_t>(n)]; };
    auto& up = q.UpperWorksChain;

    // Upper frame box and its raised front.
    up[UpperBoxFrontLowLeft] = P(S(33) - S(62), S(8), S(9));
    up[UpperBoxRearHighLeft] = P(-S(10), S(11), S(9));
    up[UpperBoxRearLowRight] = P(-S(10), S(8), -S(9));
    up[UpperBoxFrontHighRight] = P(S(33) - S(62), S(11), -S(9));
    q.UpperNoseTopLeft = P(S(33), S(11) + S(63), S(9));
    q.UpperNoseTopRight = P(S(33), S(11) + S(63), -S(9));
    q.UpperNoseBaseLeft = P(S(33) - S(64), S(11), S(9));
    q.UpperNoseBaseRight = P(S(33) - S(64), S(11), -S(9));

    // Boom-hoist anchors: variant 332 takes them to the counterweight top.
    up[BoomHoistAnchorCentre] = P(-S(12), S(48) + S(49), 0.0f);
    const Point4 ac = up[BoomHoistAnchorCentre];
    if (variant == 332) {
        q.BoomHoistAnchorLeft = P(ac.x, ac.y, 0.5f * S(46));
        q.BoomHoistAnchorRight = P(ac.x, ac.y, -0.5f * S(46));
    } else {
        q.BoomHoistAnchorLeft = P(ac.x, S(8), S(46));
        q.BoomHoistAnchorRight = P(ac.x, S(8), -S(46));
    }

    // Tail box; entry 82 insets one side, its sign choosing which.
    const float xT = tailBoxFrontX;
    const float zL = entry82 > 0.0f ? S(27) / 2.0f - S(82) : S(27) / 2.0f;
    const float zR = entry82 < 0.0f ? -S(27) / 2.0f - S(82) : -S(27) / 2.0f;
    up[TailBoxFrontLowLeft] = P(xT, S(28), zL);
    up[TailBoxFrontHighRight] = P(xT, S(28) + S(32), zR);
    up[TailBoxRearLowRight] = P(-S(47), S(28), zR);
    up[TailBoxRearHighLeft] = P(-S(47), S(28) + S(32), zL);

    // Counterweight: an octagon in plan, its corners cut front and rear.
    const float cwFront = LatticeCounterweightFrontX(scaled);
    const float cwLow = S(48), cwHigh = S(48) + S(49);
    up[CounterweightFrontFaceHighRight] = P(cwFront, cwHigh, -S(31) + S(50));
    up[CounterweightRearFaceLowRight] = P(-S(29), cwLow, -S(31) + S(52));
    up[CounterweightRearFaceHighLeft] = P(-S(29), cwHigh, S(31) - S(52));
    up[CounterweightFrontFaceLowLeft] = P(cwFront, cwLow, S(31) - S(50));
    q.CounterweightSideFrontLowRight = P(cwFront - S(51), cwLow, -S(31));
    q.CounterweightSideRearHighRight = P(-S(29) + S(53), cwHigh, -S(31));
    q.CounterweightSideRearLowLeft = P(-S(29) + S(53), cwLow, S(31));
    q.CounterweightSideFrontHighLeft = P(cwFront - S(51), cwHigh, S(31));

    // Cab: one profile extruded between its outer face (A) and inner face (B).
    const float profileX[6] = {-S(37), S(38), S(39), S(40), -S(37), -S(37)};
    const float profileY[6] = {S(43) + S(79), S(43), S(45), S(44), S(44), S(45)};
    const float faceA = -S(41) - S(42), faceB = -S(41);
    for (std::size_t v = 0; v < 6; ++v) {
        q.UpperPrismA[v] = P(profileX[v], profileY[v], faceA);
        q.UpperPrismB[v] = P(profileX[v], profileY[v], faceB);
    }
}

} // namespace veltrano
