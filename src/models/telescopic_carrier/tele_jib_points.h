#pragma once
// The page points of the lattice jib of the telescopic carrier types with a
// jib on the boom head (223, 224 and 225): the rectangles of the jib at its
// foot, middle and head, the attachment points at the boom head, the tilted
// outer section of type 223 and the struts with their stays. The drawers of
// those types fill it from the crane's posed model and hand it to the carrier
// drawing.
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

struct CraneModelState;

struct TeleLatticeJibPoints {
    // Four-corner groups: corners 1-2 and 3-4 are opposite edges, 1-3 and
    // 2-4 the other two.
    std::array<Point4, 4> JibFootCorners{};   // F1-F4
    std::array<Point4, 4> JibMidCorners{};    // M1-M4
    std::array<Point4, 4> JibHeadCorners{};   // H1-H4
    Point4 JibTipPoint{};                     // T
    std::array<Point4, 4> JibRootPoints{};    // A1-A4, in the pairs A1, A2 and A3, A4
    std::array<Point4, 2> JibRootAltPoints{}; // B1, B2
    std::array<Point4, 4> JibTiltInnerCorners{};
    std::array<Point4, 4> JibTiltOuterCorners{};
    Point4 JibStrutTip{};
    std::array<Point4, 4> JibStrutHeadCorners{};
    std::array<Point4, 4> JibStrutFootCorners{};
    Point4 JibStrutStayPoint{}, BoomHeadStayPoint{}, JibPendantPoint{};
    Point4 SecondStrutTip{};
    std::array<Point4, 4> SecondStrutHeadCorners{};
    std::array<Point4, 4> SecondStrutFootCorners{}; // V1, V2 beside pin P2; V3, V4 beside P1
    std::array<Point4, 2> SecondStrutPins{};        // P1, P2
    Point4 UpperWorksStayAnchor{};
};

// The record filled from the page points of a posed type-223 crane: the jib
// foot, the head part's inner end, the box about the jib-head sheave, the tip,
// the adapter's ends (the third pair is the upper pair again, so that a strut
// on the boom head or the offset pivot stands on it), the head section's
// inner and outer ends, the strut with its anchor line and pendant, and the
// backstay's anchor on the upper works.
void FillTeleLatticeJibPoints223(const CraneModelState& model, TeleLatticeJibPoints& points);

// The record filled from the page points of a posed type-224 or type-225
// crane: the jib foot, the head part's inner end, the box at the jib tip, the
// tip, the adapter's outer ends (A) and the first two corners of its inner
// end (B), the jib strut with its anchor line and pendant, the boom-head
// strut (its foot pins P1 on +z, P2 on -z) and the backstay's anchor on the
// upper works.
void FillTeleLatticeJibPoints224(const CraneModelState& model, TeleLatticeJibPoints& points);

// The jib kind of types 224 and 225: dimension entry 147 rounded to a whole
// number (halves to even); 512 has struts and stays, 511 and 501 rope lines.
// 0 for a crane without that entry.
int TeleJibKind(const CraneTypeContext& context);

} // namespace veltrano
