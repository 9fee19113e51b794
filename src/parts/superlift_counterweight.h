#pragma once
// The superlift counterweight of the lattice cranes with a mast (a tray at
// the counterweight radius, on wheels with a weight box on it, or hanging on
// four slings): the tray and weight faces, the pendants from the mast head to
// the beam over the tray, the beam, the slings, the edges seen from the
// slewing side and the wheels, in either painter's order of the elevation,
// in plan and on the CAD document. It reads the rear rig's page points of the
// model state (tray CounterweightBoxPage, weight CounterweightTopBoxPage,
// beam ends CounterweightHangersPage, wheels or sling corners
// CounterweightCarrierPage, mast head RearFramePinPage [0], [1], back-frame
// feet BackstayPage [6], [8]) and the wheel size of the lattice scalars.
#include "geometry/lattice_points.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <functional>

namespace veltrano {

// Where the group stands in the drawing: first in the elevation (the boom
// in front of it), last in the elevation (the boom behind it), the plan or
// the CAD document.
enum class SuperliftOrder { RearFirst, BoomFirst, Plan, Cad };

struct SuperliftDrawing {
    const CraneTypeContext& Context;
    DrawingTarget& Target;
    bool PrintLike = false;
    const WindowValues& Window;
    Rgb Crane = 0;
    bool Slings = false; // the tray hangs on four slings: no wheels, no weight
    bool Ties = false;   // members from the back-frame feet to the tray
    float W1 = 1.0f, W2 = 1.0f;
    // Draws the ties instead of the group's own (a crane whose ties start
    // elsewhere); the argument tells the plan.
    std::function<void(bool plan)> OwnTies;
};

// A wheel of no radius or no width is not drawn; every width is at least 1.
// The beam between the beam ends and the wheels' outlines are black in
// every order and view. Ends at width 1. The first failure of a part drawer is returned; the rest
// is still drawn.
Status DrawSuperliftCounterweight(const SuperliftDrawing& d, SuperliftOrder order);

// Whether the counterweight wheels of the lattice scalars can be drawn: a
// wheel without a radius or a thickness would be a line or a flat ellipse.
bool CounterweightWheelsHaveSize(const LatticeModelScalars& k);

// One counterweight wheel on the CAD document: a grey cylinder about the
// centre, its axis across the upper works' heading. A wheel of no size adds
// nothing.
Status AddCounterweightWheelCylinder(const CraneTypeContext& c, DrawingTarget& t,
                                     const Point4& centre);

} // namespace veltrano
