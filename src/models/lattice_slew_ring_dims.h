#pragma once
// The dimension entries of the lattice crawler types whose upper works ride
// on four wheels on a slew ring (types 128 and 131), by name, as the code
// they share reads them: those the lattice family lays out alike
// (LatticeDims), then the ring, the blocks and plate on the deck, the drum,
// the wheels and the plates under the crawlers. A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either. A view
// checks nothing: the set-up checks the vector's length before it reads.
#include "parts/lattice_dims.h"

#include <vector>

namespace veltrano {

class SlewRingDims : public LatticeDims {
public:
    explicit SlewRingDims(const std::vector<float>& entries) : LatticeDims(entries) {}

    // The car body under the ring: outer and inner diameter, height of its
    // top.
    float CarBodyOuterDiameter() const { return At(121); }
    float CarBodyInnerDiameter() const { return At(122); }
    float CarBodyHeight() const { return At(123); }

    // The ring on the car body: outer and inner diameter, thickness.
    float RingOuterDiameter() const { return At(124); }
    float RingInnerDiameter() const { return At(125); }
    float RingThickness() const { return At(126); }

    // The two rear side blocks: each pair of end faces behind the slewing
    // centre, side faces off the centre line and heights.
    float SideBoxFirstEnd() const { return At(127); }
    float SideBoxFirstSide() const { return At(128); }
    float SideBoxFirstHeight() const { return At(129); }
    float SideBoxSecondEnd() const { return At(130); }
    float SideBoxSecondSide() const { return At(131); }
    float SideBoxSecondHeight() const { return At(132); }

    // The rear centre block: rear face behind the slewing centre, half width,
    // bottom height, height and length (its front at the rear less the
    // length).
    float RearBoxRearDistance() const { return At(133); }
    float RearBoxHalfWidth() const { return At(134); }
    float RearBoxBottomHeight() const { return At(135); }
    float RearBoxHeight() const { return At(136); }
    float RearBoxLength() const { return At(137); }

    // The plates under the crawlers: half length, outer edge off the centre
    // line, width.
    float LowerPlateHalfLength() const { return At(138); }
    float LowerPlateOuterEdge() const { return At(139); }
    float LowerPlateWidth() const { return At(140); }

    // The corner block: x, z and y of one corner, then of the opposite one.
    float CornerBoxFirstX() const { return At(141); }
    float CornerBoxFirstZ() const { return At(142); }
    float CornerBoxFirstY() const { return At(143); }
    float CornerBoxSecondX() const { return At(144); }
    float CornerBoxSecondZ() const { return At(145); }
    float CornerBoxSecondY() const { return At(146); }

    // The plate with cut corners: its near end, half width, top height, far
    // end (the braces start there), bottom height, the set-back of the outer
    // corners at the far end and the width of each side strip.
    float ChamferedBoxNearEnd() const { return At(147); }
    float ChamferedBoxHalfWidth() const { return At(148); }
    float ChamferedBoxTopHeight() const { return At(149); }
    float ChamferedBoxFarEnd() const { return At(150); }
    float ChamferedBoxBottomHeight() const { return At(151); }
    float ChamferedBoxCornerSetBack() const { return At(152); }
    float ChamferedBoxStripWidth() const { return At(153); }

    // The drum: centre forward of the slewing centre, radius, half width
    // (also where its side frames stand), height of its centre.
    float DrumForward() const { return At(154); }
    float DrumRadius() const { return At(155); }
    float DrumHalfWidth() const { return At(156); }
    float DrumHeight() const { return At(157); }

    // The wheels: angle from the upper works' axis (degrees) and diameter.
    float RollerAngle() const { return At(158); }
    float RollerDiameter() const { return At(159); }
};

} // namespace veltrano
