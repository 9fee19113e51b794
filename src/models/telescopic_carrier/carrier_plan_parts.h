#pragma once
// The drawing steps the telescopic carrier types share: the carrier in plan
// from the ground up to the upper works, the main-boom head sheaves with the
// boom nose, the message of a part drawer the program has not installed, and
// the drawer every carrier type builds its own on.
#include "geometry/matrix4.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

#include <array>
#include <string>

namespace veltrano {

// "<craneName> cannot be drawn: the <drawer> drawer is not installed."
AppError MissingCarrierDrawer(const std::string& craneName, const char* drawer);

// In plan: the crane base and the four outriggers (records 0, 2, 1, 3 in that
// order). Every part is drawn even when one fails; gives the first failure.
Status DrawCarrierPlanOutriggers(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                                 const std::string& craneName);

// In plan, over the outriggers: the 18 wheels, the tyre at the carrier's
// end, the carrier body (in the carrier's colour, outlined) and deck boxes,
// the carrier frame, the counterweight and the upper works in `colour`. Every
// part is drawn even when one fails; gives the first failure.
Status DrawCarrierPlanBody(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                           WindowValues& w, Rgb colour, const std::string& craneName);

// The main-boom head sheaves in `colour` (with `withJib` as the sheave drawer
// takes it), then on a canvas in elevation the boom nose. Gives the first
// failure.
Status DrawCarrierHeadSheaves(const CraneTypeContext& context, DrawingTarget& target, Rgb colour,
                              bool withJib);

struct TeleLatticeJibPoints;

// What the drawers of the carrier types share: the first failure of the
// drawing kept while every part is still drawn, the elevation (the
// depth-ordered carrier drawing and the head sheaves in the order the heading
// of the upper works gives), the boom's faces, and lines and lacing panels in
// black. A type's drawer adds its plan and its jib.
struct CarrierDrawer {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    std::string craneName;
    Rgb crane;
    WindowValues w{};
    Status first{};

    // Sets up the drawing scale of the target and chooses the hoist point.
    CarrierDrawer(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                  std::string craneName);

    void Take(Status s);
    AppError MissingDrawer(const char* name) const;
    void HeadSheaves(bool withJib);
    // The carrier drawing; `jib` (null for none) is the lattice jib it draws.
    void Carrier(const TeleLatticeJibPoints* jib);
    // Order A (a heading of 0 or more after folding into -180..180): the
    // carrier, then the head sheaves; else the other way round.
    void Elevation(const TeleLatticeJibPoints* jib, bool withJib);
    void BoomFaces();
    void Line(const Point4& a, const Point4& b);
    void Panel(const Point4& a, const Point4& b, const Point4& p, const Point4& q);
    // Point k (from 1) of a page array.
    template <std::size_t N> static auto Pick(const std::array<Point4, N>& page) {
        return [&page](int k) -> const Point4& { return page[static_cast<std::size_t>(k - 1)]; };
    }
    // The jib's head box (corners 0 to 3) to the inner end of its head part,
    // then the box's outline.
    void HeadBoxLines(const Point4* box, const Point4* innerEnd);
    // The jib's foot corners to the adapter: 0 and 2 to `a`, 1 and 3 to `b`.
    void FootLines(const Point4& a, const Point4& b, const Point4* foot);
    // The outline of a frame's four corners, 0-1-3-2.
    void Ring(const Point4* corners);
    // The jib's four chords, from the head part's inner end to the foot.
    void ChordLines(const Point4* innerEnd, const Point4* foot);
    // The jib strut's lines from its head (point 0) to both ends of its body
    // (points 1 to 8), and from the foot end's corners to the points it stands
    // on, `first` under corners 5 and 6, `second` under 7 and 8.
    void StrutBodyLines(const Point4* strut);
    void StrutFootLines(const Point4* strut, const Point4& first, const Point4& second);
    // The lacing of the same strut: the four faces from its head to the body's
    // head end and the four faces of its body, then the four faces of its
    // foot to the points it stands on.
    void StrutBodyPanels(const Point4* strut);
    void StrutFootPanels(const Point4* strut, const Point4& first, const Point4& second);
};

// The carrier crane `craneName` can be drawn: its context is complete and its
// model was posed as a carrier crane (GeometryValid) with scaled entries up
// to `lastEntry`. A drawer that reads the crane file's entries too gives its
// `typeCode`: the model must have been posed as that type, and the file's
// entries must reach `lastEntry`.
Status CarrierCraneDrawable(const CraneTypeContext& context, const std::string& craneName,
                            int lastEntry, std::int16_t typeCode = 0);

// Draws `drawer` in its context's view: the elevation (also into the CAD
// document) or the plan. Gives the first failure.
template <class Drawer> Status DrawCarrierInView(Drawer& drawer) {
    if (drawer.c.ViewMode == kElevationViewMode || IsCadTarget(&drawer.t))
        drawer.Elevation();
    else
        drawer.Plan();
    return drawer.first;
}

} // namespace veltrano
