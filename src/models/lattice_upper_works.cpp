/*
 * Turns the scaled dimension vector into model points of the upper works, written straight into
 * the caller's LatticeCranePoints. In these points x runs forward from the slewing centre, y up
 * and z to the left, so distances given behind the centre are negated and right-hand points have
 * negative z. Nothing is checked here: the vector must already reach the entries that LatticeDims
 * reads.
 */
#include "models/lattice_upper_works.h"

#include "models/lattice_model_point.h"
#include "parts/lattice_dims.h"

namespace veltrano {

namespace {

using model_point::P;

} // namespace

void SetBoomFootPinPoints(const std::vector<float>& scaled, LatticeCranePoints& q) {
    const LatticeDims d{scaled};
    q.BoomFootCentre = P(d.BoomFootPinForward(), d.BoomFootPinHeight(), 0.0f);
    q.BoomFootPinLeft =
        P(d.BoomFootPinForward(), d.BoomFootPinHeight(), d.BoomFootPinHalfSpacing());
    q.BoomFootPinRight =
        P(d.BoomFootPinForward(), d.BoomFootPinHeight(), -d.BoomFootPinHalfSpacing());
}

// The division by DS runs in double and only the quotient is narrowed to float. DS must not be
// zero.
Point4 LatticeBasePosition(const CranePose& pose, double DS) {
    return P(static_cast<float>(pose.CranePositionX / DS),
             static_cast<float>(pose.CranePositionY / DS),
             static_cast<float>(pose.CranePositionZ / DS));
}

// The result is a model x, not a distance: a rear distance of 20 and a length of 6 give -14.
float LatticeCounterweightFrontX(const std::vector<float>& scaled) {
    const LatticeDims d{scaled};
    return -(d.CounterweightRearDistance() - d.CounterweightLength());
}

// The raw inset is used for its sign alone; the amount comes from the scaled vector. The parts are
// laid out independently, except that the anchors borrow heights from the counterweight and the
// frame.
void SetLatticeUpperWorksPoints(const std::vector<float>& scaled, float rawTailBoxSideInset,
                                float tailBoxFrontX, std::int16_t variant, LatticeCranePoints& q) {
    const LatticeDims d{scaled};
    auto& up = q.UpperWorksChain;

    // Upper frame box and its raised front.
    up[UpperBoxFrontLowLeft] = P(d.UpperFrameFront() - d.UpperFrameBoxSetBack(),
                                 d.UpperFrameBottomHeight(), d.UpperFrameHalfWidth());
    // The four corners kept for the box alternate, so each face holds two diagonal ones and the
    // other four follow from them.
    up[UpperBoxRearHighLeft] =
        P(-d.UpperFrameRearDistance(), d.UpperFrameTopHeight(), d.UpperFrameHalfWidth());
    up[UpperBoxRearLowRight] =
        P(-d.UpperFrameRearDistance(), d.UpperFrameBottomHeight(), -d.UpperFrameHalfWidth());
    up[UpperBoxFrontHighRight] = P(d.UpperFrameFront() - d.UpperFrameBoxSetBack(),
                                   d.UpperFrameTopHeight(), -d.UpperFrameHalfWidth());
    q.UpperNoseTopLeft = P(d.UpperFrameFront(), d.UpperFrameTopHeight() + d.UpperFrameNoseRise(),
                           d.UpperFrameHalfWidth());
    q.UpperNoseTopRight = P(d.UpperFrameFront(), d.UpperFrameTopHeight() + d.UpperFrameNoseRise(),
                            -d.UpperFrameHalfWidth());
    q.UpperNoseBaseLeft = P(d.UpperFrameFront() - d.UpperFrameNoseSetBack(),
                            d.UpperFrameTopHeight(), d.UpperFrameHalfWidth());
    q.UpperNoseBaseRight = P(d.UpperFrameFront() - d.UpperFrameNoseSetBack(),
                             d.UpperFrameTopHeight(), -d.UpperFrameHalfWidth());

    // Boom-hoist anchors: variant 332 takes them to the counterweight top.
    up[BoomHoistAnchorCentre] = P(-d.BoomHoistAnchorRearDistance(),
                                  d.CounterweightBottomHeight() + d.CounterweightHeight(), 0.0f);
    const Point4 ac = up[BoomHoistAnchorCentre];
    // The side anchors share the centre's x either way. With a mast half spacing of 4, variant 332
    // puts them at z 2 and -2, level with the centre; otherwise they stand at 4 and -4 at the
    // frame's bottom height.
    if (variant == 332) {
        q.BoomHoistAnchorLeft = P(ac.x, ac.y, 0.5f * d.MastHalfSpacing());
        q.BoomHoistAnchorRight = P(ac.x, ac.y, -0.5f * d.MastHalfSpacing());
    } else {
        q.BoomHoistAnchorLeft = P(ac.x, d.UpperFrameBottomHeight(), d.MastHalfSpacing());
        q.BoomHoistAnchorRight = P(ac.x, d.UpperFrameBottomHeight(), -d.MastHalfSpacing());
    }

    // Tail box; its side inset narrows one side, the raw entry's sign choosing
    // which.
    const float xT = tailBoxFrontX;
    const float zL = rawTailBoxSideInset > 0.0f ? d.TailBoxWidth() / 2.0f - d.TailBoxSideInset()
                                                : d.TailBoxWidth() / 2.0f;
    // A negative inset is subtracted from the negative half width, which moves this side inward:
    // width 8 and a scaled inset of -1 give -3. A raw inset of zero leaves both sides at half
    // width.
    const float zR = rawTailBoxSideInset < 0.0f ? -d.TailBoxWidth() / 2.0f - d.TailBoxSideInset()
                                                : -d.TailBoxWidth() / 2.0f;
    up[TailBoxFrontLowLeft] = P(xT, d.TailBoxBottomHeight(), zL);
    up[TailBoxFrontHighRight] = P(xT, d.TailBoxBottomHeight() + d.TailBoxHeight(), zR);
    up[TailBoxRearLowRight] = P(-d.TailBoxRearDistance(), d.TailBoxBottomHeight(), zR);
    up[TailBoxRearHighLeft] =
        P(-d.TailBoxRearDistance(), d.TailBoxBottomHeight() + d.TailBoxHeight(), zL);

    // Counterweight: an octagon in plan, its corners cut front and rear.
    const float cwFront = LatticeCounterweightFrontX(scaled);
    // Width cuts narrow the end faces and length cuts shorten the side faces, leaving the slanted
    // corners between them. With the front at -14, half width 5 and front cuts of 1, the front
    // face ends at z 4 and the sides start at x -15.
    const float cwLow = d.CounterweightBottomHeight(),
                cwHigh = d.CounterweightBottomHeight() + d.CounterweightHeight();
    up[CounterweightFrontFaceHighRight] =
        P(cwFront, cwHigh, -d.CounterweightHalfWidth() + d.CounterweightFrontWidthCut());
    up[CounterweightRearFaceLowRight] =
        P(-d.CounterweightRearDistance(), cwLow,
          -d.CounterweightHalfWidth() + d.CounterweightRearWidthCut());
    up[CounterweightRearFaceHighLeft] =
        P(-d.CounterweightRearDistance(), cwHigh,
          d.CounterweightHalfWidth() - d.CounterweightRearWidthCut());
    up[CounterweightFrontFaceLowLeft] =
        P(cwFront, cwLow, d.CounterweightHalfWidth() - d.CounterweightFrontWidthCut());
    q.CounterweightSideFrontLowRight =
        P(cwFront - d.CounterweightFrontLengthCut(), cwLow, -d.CounterweightHalfWidth());
    q.CounterweightSideRearHighRight =
        P(-d.CounterweightRearDistance() + d.CounterweightRearLengthCut(), cwHigh,
          -d.CounterweightHalfWidth());
    q.CounterweightSideRearLowLeft =
        P(-d.CounterweightRearDistance() + d.CounterweightRearLengthCut(), cwLow,
          d.CounterweightHalfWidth());
    q.CounterweightSideFrontHighLeft =
        P(cwFront - d.CounterweightFrontLengthCut(), cwHigh, d.CounterweightHalfWidth());

    // Cab: one profile extruded between its outer face (A) and inner face (B).
    const float profileX[6] = {-d.CabRear(),     d.CabFrontLow(), d.CabFrontMiddle(),
                               d.CabFrontHigh(), -d.CabRear(),    -d.CabRear()};
    // Pairs with profileX index by index: 0 is the low rear corner, 1 to 3 climb the front, 4 and
    // 5 come down the rear edge. Reordering one array alone would distort the cab.
    const float profileY[6] = {d.CabLowHeight() + d.CabRearRise(),
                               d.CabLowHeight(),
                               d.CabMiddleHeight(),
                               d.CabHighHeight(),
                               d.CabHighHeight(),
                               d.CabMiddleHeight()};
    // For an offset of 2 and a thickness of 3, face B lies at z -2 and face A at z -5.
    const float faceA = -d.CabInnerFaceOffset() - d.CabThickness(), faceB = -d.CabInnerFaceOffset();
    for (std::size_t v = 0; v < 6; ++v) {
        q.UpperPrismA[v] = P(profileX[v], profileY[v], faceA);
        q.UpperPrismB[v] = P(profileX[v], profileY[v], faceB);
    }
}

} // namespace veltrano
