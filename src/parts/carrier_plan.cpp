/*
 * Paints the carrier in plan from the ground up, so that on a canvas a later part covers what lies
 * beneath it. Outriggers and wheels go through the drawers installed in the swing-drawer table,
 * the rest through direct calls. One collector receives each result, so a failure does not stop
 * the parts after it.
 */
#include "parts/carrier_plan.h"

#include "geometry/crane_model_state.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/discs.h"
#include "parts/swing_drawers.h"

#include <string>

namespace veltrano {

namespace {

AppError MissingDrawer(const char* name) {
    return AppError{errnum::InvalidCall, std::string("The carrier cannot be drawn in plan: the ") +
                                             name + " drawer is not installed."};
}

} // namespace

Status DrawLatticeCarrierPlan(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                              const WindowValues& w, Rgb crane) {
    Status first{};
    // A Status tests true on success, so just the first failure is stored and later ones are
    // dropped.
    auto take = [&first](Status s) {
        if (first && !s) first = std::move(s);
    };
    const SwingDrawers& s = swingDrawers();
    const CraneModelState& m = *c.Model;
    if (s.DrawOutrigger) {
        for (std::size_t n : {1u, 3u, 0u, 2u})
            take(s.DrawOutrigger(c, m.OutriggerRecords[n], t, printLike));
    } else {
        take(MissingDrawer("outrigger"));
    }
    if (s.DrawWheel) {
        for (int wheel = 1; wheel <= 18; ++wheel)
            take(s.DrawWheel(c, wheel, t, printLike, w));
    } else {
        take(MissingDrawer("wheel"));
    }
    take(DrawCarrierWheel(c, t, c.ViewMode, printLike, w));
    take(DrawCarrierQuad(c, t, printLike, m.CarrierBodyBox[0], m.CarrierBodyBox[1], m.CarrierColour,
                         true));
    take(DrawCarrierQuad(c, t, printLike, m.CarrierDeckBox[0], m.CarrierDeckBox[1], crane, false));
    // The frame drawer takes its window by non-const reference, so it gets a copy and w stays as
    // the caller gave it.
    WindowValues frameWindow = w;
    take(DrawCarrierFrame(c, t, c.ViewMode, printLike, frameWindow, crane,
                          m.CarrierFrameOutlinePoints));
    return first;
}

} // namespace veltrano
