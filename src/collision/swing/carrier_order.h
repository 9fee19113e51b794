#pragma once
// The depth orders of the swung-crane drawing, apart from the drawers they
// order: the telescopic upper works by the heading of the upper works, and
// the carrier by the folded carrier angle and where its frame part lies. On
// a canvas a part drawn later covers the ones before it; on the CAD target
// each part is drawn once in a fixed order. Every part is drawn even when
// one before it fails; the first failure is the answer.
#include "util/app_error.h"

#include <array>
#include <functional>
#include <string>

#include "geometry/matrix4.h"

namespace veltrano {

// A part drawer of the depth orders: the step draws its part and answers.
using SwingPart = std::function<Status()>;

// The letters of the eight telescopic upper-works parts in drawing order:
// L lift cylinder, J lattice jib, S boom sections, B telescopic boom, X side
// box, C counterweight, D deck, U upper-works prism. On the CAD target, and
// on a canvas while the heading (swing plus carrier, folded to -180..180) is
// not above 0: "LJSBXCDU"; above 0: "BSUDCXLJ".
std::string TeleUpperWorksOrder(bool cad, float swingAngle, float carrierAngle);

// The parts of a carrier drawing.
struct CarrierParts {
    SwingPart FrameWhole, FrameFirstFace, FrameSecondFace, FrameOutline;
    SwingPart FarWheelRow, NearWheelRow;
    SwingPart DeckBox, BodyBox, UpperWorks, CarrierWheel, RotatedPart;
    std::function<Status(int face)> BodyFace;
};

// Where the carrier frame part lies on the carrier (drawing units): M the
// body's middle x, K the deck box's, F the x of the frame part's reference
// end; Inside when its inner end lies within the body's length; NegSide and
// PosSide when its side faces reach the body's sides within 0.5 ft (only for
// a part not taller than the body). A part of no length, or with corners that
// are not numbers, counts as none of these.
struct CarrierLayout {
    float M = 0, K = 0, F = 0;
    bool Inside = false, NegSide = false, PosSide = false;
};
CarrierLayout LayoutCarrier(const std::array<Point4, 2>& body, const std::array<Point4, 2>& deck,
                            const std::array<Point4, 12>& frame,
                            const std::array<Point4, 4>& profile, double drawingScale);

enum class CarrierFamily { Telescopic, Lattice };

// The carrier drawing for one family: the canvas sequence of the folded
// carrier angle, or the family's CAD order.
Status DrawCarrierInDepthOrder(CarrierFamily family, bool cad, float carrierAngle,
                               const CarrierLayout& layout, const CarrierParts& parts);

} // namespace veltrano
