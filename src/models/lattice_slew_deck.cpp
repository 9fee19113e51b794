#include "models/lattice_slew_deck.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

} // namespace

void SetSlewRingSizes(const std::vector<float>& dv, const std::vector<float>& sv,
                      LatticeModelScalars& k) {
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    k.RollerAngle = D(158);
    k.RollerRadius = D(159) / 2.0f;
    k.RollerHalfWidth = D(159) / 2.0f;
    k.CarBodyOuterRadius = S(121) / 2.0f;
    k.CarBodyHeight = S(123);
    k.CarBodyInnerRadius = S(122) / 2.0f;
    k.RingOuterRadius = S(124) / 2.0f;
    k.RingThickness = S(126);
    k.RingInnerRadius = S(125) / 2.0f;
    k.DrumRadius = S(155);
    k.DrumHalfWidth = S(156);
}

void SetSlewDeckPoints(const std::vector<float>& sv, float wheelAngle, LatticeCranePoints& q) {
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const float houseRear = -(S(133) - S(137));
    q.SideBoxes = {P(-S(127), S(129), -S(128)), P(-S(130), S(132), -S(128)),
                   P(-S(130), S(129), -S(131)), P(-S(127), S(132), -S(131)),
                   P(-S(127), S(129), S(128)),  P(-S(130), S(132), S(128)),
                   P(-S(130), S(129), S(131)),  P(-S(127), S(132), S(131))};
    q.RearBox = {P(-S(133), S(135), -S(134)), P(houseRear, S(135) + S(136), -S(134)),
                 P(houseRear, S(135), S(134)), P(-S(133), S(135) + S(136), S(134))};
    q.CornerBox = {P(S(144), S(146), S(145)), P(S(141), S(143), S(145)), P(S(141), S(146), S(142)),
                   P(S(144), S(143), S(142))};
    {
        const float cut = S(150) - S(152), mid = S(148) - S(153);
        q.ChamferedBox = {P(cut, S(151), -S(148)),   P(S(147), S(149), -S(148)),
                          P(S(147), S(151), S(148)), P(cut, S(149), S(148)),
                          P(S(150), S(151), mid),    P(S(150), S(149), -mid),
                          P(S(147), S(151), -mid),   P(S(147), S(149), mid)};
    }
    q.DrumCentre = P(S(154), S(157), 0.0f);

    // Wheels on the ring's mean radius, one wheel radius above its top.
    {
        const double r = (static_cast<double>(S(124)) - S(125)) / 4.0 + S(125) / 2.0;
        const double hr = (static_cast<double>(S(123)) + S(126)) + S(159) / 2.0;
        const double a = DegToRad(static_cast<double>(wheelAngle));
        const double ca = std::cos(a), sa = std::sin(a);
        q.Rollers = {P(r * ca, hr, r * -sa), P(r * ca, hr, r * sa), P(r * -ca, hr, r * sa),
                     P(r * -ca, hr, r * -sa)};
    }

    // Braces from the plate's far end to near the front of the upper-works
    // box.
    {
        const float t = S(149) - S(151);
        const float xf = S(33) - (S(62) + S(62));
        const float z = S(156);
        q.DrumFrames = {P(S(150), S(149) - t / 2.0f, z),  P(S(150), S(151), z),
                        P(xf, S(8) - t / 2.0f, z),        P(xf, S(8) - t, z),
                        P(S(150), S(149) - t / 2.0f, -z), P(S(150), S(151), -z),
                        P(xf, S(8) - t / 2.0f, -z),       P(xf, S(8) - t, -z)};
    }
}

void PutSlewDeckOnPage(const Matrix4& upper, const PageOrigin& o, LatticeCranePoints& q) {
    TransformAllToPage(upper, q.RearFrame, q.RearFramePage, o);
    TransformAllToPage(upper, q.RearFramePins, q.RearFramePinPage, o);
    TransformAllToPage(upper, q.SideBoxes, q.SideBoxesPage, o);
    TransformAllToPage(upper, q.RearBox, q.RearBoxPage, o);
    TransformAllToPage(upper, q.CornerBox, q.CornerBoxPage, o);
    TransformAllToPage(upper, q.ChamferedBox, q.ChamferedBoxPage, o);
    TransformAllToPage(upper, q.DrumFrames, q.DrumFramesPage, o);
    q.DrumCentrePage = TransformToPage(upper, q.DrumCentre, o);
    TransformAllToPage(upper, q.Rollers, q.RollersPage, o);
}

} // namespace veltrano
