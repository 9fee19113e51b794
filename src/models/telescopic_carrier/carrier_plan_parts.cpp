#include "models/telescopic_carrier/carrier_plan_parts.h"

#include "models/telescopic_crawler/tele_parts.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

#include <utility>

namespace veltrano {

namespace {

// Keeps the first failure of a run of drawing steps.
struct FirstFailure {
    Status first;
    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }
};

} // namespace

AppError MissingCarrierDrawer(const std::string& craneName, const char* drawer) {
    return AppError{errnum::InvalidCall,
                    craneName + " cannot be drawn: the " + drawer + " drawer is not installed."};
}

Status DrawCarrierPlanOutriggers(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                 const std::string& craneName) {
    FirstFailure f;
    f.Take(DrawRotatedLatticePart(c, t, printLike));
    const SwingDrawers& s = swingDrawers();
    if (s.DrawOutrigger) {
        for (std::size_t k : {0u, 2u, 1u, 3u})
            f.Take(s.DrawOutrigger(c, c.Model->OutriggerRecords[k], t, printLike));
    } else {
        f.Take(MissingCarrierDrawer(craneName, "outrigger"));
    }
    return f.first;
}

Status DrawCarrierPlanBody(CraneTypeContext& c, DrawingTarget& t, bool printLike, WindowValues& w,
                           Rgb colour, const std::string& craneName) {
    FirstFailure f;
    const SwingDrawers& s = swingDrawers();
    CraneModelState& m = *c.Model;
    if (s.DrawWheel) {
        for (int wheel = 1; wheel <= 18; ++wheel)
            f.Take(s.DrawWheel(c, wheel, t, printLike, w));
    } else {
        f.Take(MissingCarrierDrawer(craneName, "wheel"));
    }
    f.Take(DrawCarrierWheel(c, t, c.ViewMode, printLike, w));
    f.Take(DrawCarrierQuad(c, t, printLike, m.CarrierBodyBox[0], m.CarrierBodyBox[1],
                           m.CarrierColour, true));
    f.Take(
        DrawCarrierQuad(c, t, printLike, m.CarrierDeckBox[0], m.CarrierDeckBox[1], colour, false));
    f.Take(DrawCarrierFrame(c, t, c.ViewMode, printLike, w, colour, m.CarrierFrameOutlinePoints));
    f.Take(DrawTeleCounterweight(c, t, c.ViewMode, printLike, colour));
    f.Take(DrawUpperWorks(c, t, c.ViewMode, printLike, w, colour));
    return f.first;
}

Status DrawCarrierHeadSheaves(const CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                              bool withJib) {
    FirstFailure f;
    f.Take(DrawMainHeadSheaves(c, t, c.ViewMode, colour, withJib));
    if (!IsCadTarget(&t) && c.ViewMode == kElevationViewMode) f.Take(DrawBoomNose(c, t, colour));
    return f.first;
}

} // namespace veltrano
