#pragma once
// The carrier part drawers of the swung-crane drawing that the carrier crane
// types call: the carrier in depth order with the upper works on it, one
// outrigger, one wheel and the plan faces of a telescopic boom. They belong
// to the collision area, above the crane models, which reach them through
// this table; the collision area fills it when the program starts
// (InstallSwingDrawers). An entry not filled is skipped with an error.
#include "geometry/crane_model_state.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <functional>

namespace veltrano {

struct TeleLatticeJibPoints;

struct SwingDrawers {
    // The carrier of a telescopic carrier crane in elevation (and on the CAD
    // target) from the ground up to its upper works, near parts over far
    // ones; a `teleJib` record (the crane's own lattice-jib points) draws the
    // jib through the telescopic jib drawer, null the type-221 lattice jib.
    std::function<Status(CraneTypeContext&, DrawingTarget&, const TeleLatticeJibPoints* teleJib,
                         bool printLike, WindowValues&)>
        DrawTeleCarrier;
    // One outrigger (a record of the model state's four) as its record says.
    std::function<Status(const CraneTypeContext&, const OutriggerRecord&, DrawingTarget&,
                         bool printLike)>
        DrawOutrigger;
    // Wheel 1 to 18 (1-9 one side, 10-18 the other) at its axle.
    std::function<Status(const CraneTypeContext&, int wheel, DrawingTarget&, bool printLike,
                         const WindowValues&)>
        DrawWheel;
    // The carrier of a lattice carrier crane in elevation (and on the CAD
    // target), near parts over far ones, with the crane's upper works (the
    // last argument) drawn at their place in the depth order.
    std::function<Status(CraneTypeContext&, DrawingTarget&, bool printLike, WindowValues&,
                         std::function<Status()>)>
        DrawLatticeCarrier;
    // The far (one) and near (two) wheel rows of a carrier with their
    // outriggers, for a drawer that puts its carrier together itself.
    std::function<Status(const CraneTypeContext&, DrawingTarget&, bool printLike,
                         const WindowValues&)>
        DrawWheelRowOne;
    std::function<Status(const CraneTypeContext&, DrawingTarget&, bool printLike,
                         const WindowValues&)>
        DrawWheelRowTwo;
    // The telescopic boom sections in plan.
    std::function<Status(const CraneTypeContext&, DrawingTarget&, bool printLike,
                         const WindowValues&)>
        DrawTeleBoomFaces;
};

SwingDrawers& swingDrawers();

} // namespace veltrano
