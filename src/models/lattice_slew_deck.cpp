/*
 * Sets out upper works that turn on four wheels on a slew ring. SetSlewRingSizes fills the named
 * sizes, SetSlewDeckPoints turns scaled entries into model points, and PutSlewDeckOnPage carries
 * those points, and a rear frame that has to be placed separately, to the page. The page step
 * reads what the model step wrote, so it comes last and has to run again after a model point or
 * the upper-works matrix changes.
 */
#include "models/lattice_slew_deck.h"

#include "geometry/angles.h"
#include "geometry/wide_lanes.h"
#include "models/lattice_model_point.h"
#include "models/lattice_slew_ring_dims.h"

#include <cmath>

namespace veltrano {

namespace {

using model_point::P;

} // namespace

void SetSlewRingSizes(const std::vector<float>& dv, const std::vector<float>& sv,
                      LatticeModelScalars& k) {
    const SlewRingDims feet{dv}; // entries as the file gives them
    const SlewRingDims d{sv};    // the same entries in drawing units
    k.RollerAngle = feet.RollerAngle();
    // The wheel sizes stay in feet while the ring, its base and the drum are in drawing units, so
    // the two can't be mixed without scaling. Half width equals radius: a wheel of diameter 2 is
    // also 2 wide.
    k.RollerRadius = feet.RollerDiameter() / 2.0f;
    k.RollerHalfWidth = feet.RollerDiameter() / 2.0f;
    k.CarBodyOuterRadius = d.CarBodyOuterDiameter() / 2.0f;
    k.CarBodyHeight = d.CarBodyHeight();
    k.CarBodyInnerRadius = d.CarBodyInnerDiameter() / 2.0f;
    k.RingOuterRadius = d.RingOuterDiameter() / 2.0f;
    k.RingThickness = d.RingThickness();
    k.RingInnerRadius = d.RingInnerDiameter() / 2.0f;
    k.DrumRadius = d.DrumRadius();
    k.DrumHalfWidth = d.DrumHalfWidth();
}

void SetSlewDeckPoints(const std::vector<float>& sv, float wheelAngle, LatticeCranePoints& q) {
    const SlewRingDims d{sv};
    // Front end of the rear box: a rear face 20 behind the centre and a length of 6 give -14.
    const float houseRear = -(d.RearBoxRearDistance() - d.RearBoxLength());
    // Four corners per block, no two on one edge, fix the whole block; the last four repeat the
    // first four with z negated. RearBox and CornerBox use four corners the same way.
    q.SideBoxes = {P(-d.SideBoxFirstEnd(), d.SideBoxFirstHeight(), -d.SideBoxFirstSide()),
                   P(-d.SideBoxSecondEnd(), d.SideBoxSecondHeight(), -d.SideBoxFirstSide()),
                   P(-d.SideBoxSecondEnd(), d.SideBoxFirstHeight(), -d.SideBoxSecondSide()),
                   P(-d.SideBoxFirstEnd(), d.SideBoxSecondHeight(), -d.SideBoxSecondSide()),
                   P(-d.SideBoxFirstEnd(), d.SideBoxFirstHeight(), d.SideBoxFirstSide()),
                   P(-d.SideBoxSecondEnd(), d.SideBoxSecondHeight(), d.SideBoxFirstSide()),
                   P(-d.SideBoxSecondEnd(), d.SideBoxFirstHeight(), d.SideBoxSecondSide()),
                   P(-d.SideBoxFirstEnd(), d.SideBoxSecondHeight(), d.SideBoxSecondSide())};
    q.RearBox = {P(-d.RearBoxRearDistance(), d.RearBoxBottomHeight(), -d.RearBoxHalfWidth()),
                 P(houseRear, d.RearBoxBottomHeight() + d.RearBoxHeight(), -d.RearBoxHalfWidth()),
                 P(houseRear, d.RearBoxBottomHeight(), d.RearBoxHalfWidth()),
                 P(-d.RearBoxRearDistance(), d.RearBoxBottomHeight() + d.RearBoxHeight(),
                   d.RearBoxHalfWidth())};
    q.CornerBox = {P(d.CornerBoxSecondX(), d.CornerBoxSecondY(), d.CornerBoxSecondZ()),
                   P(d.CornerBoxFirstX(), d.CornerBoxFirstY(), d.CornerBoxSecondZ()),
                   P(d.CornerBoxFirstX(), d.CornerBoxSecondY(), d.CornerBoxFirstZ()),
                   P(d.CornerBoxSecondX(), d.CornerBoxFirstY(), d.CornerBoxFirstZ())};
    {
        // The cut corner runs from the side at cut to the far edge at mid. A far end of 10,
        // set-back 2, half width 4 and strip 1 give cut = 8 and mid = 3, so it joins (8, 4) to
        // (10, 3) in x and z.
        const float cut = d.ChamferedBoxFarEnd() - d.ChamferedBoxCornerSetBack(),
                    mid = d.ChamferedBoxHalfWidth() - d.ChamferedBoxStripWidth();
        q.ChamferedBox = {
            P(cut, d.ChamferedBoxBottomHeight(), -d.ChamferedBoxHalfWidth()),
            P(d.ChamferedBoxNearEnd(), d.ChamferedBoxTopHeight(), -d.ChamferedBoxHalfWidth()),
            P(d.ChamferedBoxNearEnd(), d.ChamferedBoxBottomHeight(), d.ChamferedBoxHalfWidth()),
            P(cut, d.ChamferedBoxTopHeight(), d.ChamferedBoxHalfWidth()),
            P(d.ChamferedBoxFarEnd(), d.ChamferedBoxBottomHeight(), mid),
            P(d.ChamferedBoxFarEnd(), d.ChamferedBoxTopHeight(), -mid),
            P(d.ChamferedBoxNearEnd(), d.ChamferedBoxBottomHeight(), -mid),
            P(d.ChamferedBoxNearEnd(), d.ChamferedBoxTopHeight(), mid)};
    }
    q.DrumCentre = P(d.DrumForward(), d.DrumHeight(), 0.0f);

    // Wheels on the ring's mean radius, one wheel radius above its top.
    {
        // Equals a quarter of the sum of the diameters: 20 and 16 give 1 + 8 = 9, midway between
        // the radii 10 and 8.
        const double r =
            (static_cast<double>(d.RingOuterDiameter()) - d.RingInnerDiameter()) / 4.0 +
            d.RingInnerDiameter() / 2.0;
        // The wheel diameter here is the scaled one, unlike the stored RollerRadius.
        const double hr =
            (static_cast<double>(d.CarBodyHeight()) + d.RingThickness()) + d.RollerDiameter() / 2.0;
        const double a = DegToRad(static_cast<double>(wheelAngle));
        const double ca = std::cos(a), sa = std::sin(a);
        // The order goes round the ring, one wheel per quadrant for angles between 0 and 90. At r
        // = 9 and 30 degrees the wheels stand at x = ±7.79, z = ±4.5.
        q.Rollers = {P(r * ca, hr, r * -sa), P(r * ca, hr, r * sa), P(r * -ca, hr, r * sa),
                     P(r * -ca, hr, r * -sa)};
    }

    // Braces from the plate's far end to near the front of the upper-works
    // box.
    {
        const float t = d.ChamferedBoxTopHeight() - d.ChamferedBoxBottomHeight();
        const float xf =
            d.UpperFrameFront() - (d.UpperFrameBoxSetBack() + d.UpperFrameBoxSetBack());
        const float z = d.DrumHalfWidth();
        // Both brace ends are half a plate thickness deep. For a plate from 4 to 5 and a frame
        // bottom at 6, the plate end spans 4 to 4.5 and the end at xf spans 5 to 5.5.
        q.DrumFrames = {P(d.ChamferedBoxFarEnd(), d.ChamferedBoxTopHeight() - t / 2.0f, z),
                        P(d.ChamferedBoxFarEnd(), d.ChamferedBoxBottomHeight(), z),
                        P(xf, d.UpperFrameBottomHeight() - t / 2.0f, z),
                        P(xf, d.UpperFrameBottomHeight() - t, z),
                        P(d.ChamferedBoxFarEnd(), d.ChamferedBoxTopHeight() - t / 2.0f, -z),
                        P(d.ChamferedBoxFarEnd(), d.ChamferedBoxBottomHeight(), -z),
                        P(xf, d.UpperFrameBottomHeight() - t / 2.0f, -z),
                        P(xf, d.UpperFrameBottomHeight() - t, -z)};
    }
}

VELTRANO_WIDE_LANES void PutSlewDeckOnPage(const Matrix4& upper, const PageOrigin& o,
                                           LatticeCranePoints& q) {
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
