// Drawer of crane type 221. In elevation (and into the CAD document) the
// depth-ordered carrier drawing draws the whole crane, and the head sheaves
// go before or after it by the heading of the upper works; in plan the parts
// are drawn from the ground up: crane base, outriggers, wheels, carrier
// boxes and frame, counterweight, upper works, head sheaves, boom, guying
// attachment and the fixed jib.
#include "models/telescopic_carrier/model221.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/lattice_jib221.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/hoist_point.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

namespace veltrano {

namespace {

AppError MissingDrawer(const char* name) {
    return AppError{errnum::InvalidCall,
                    std::string("The telescopic carrier crane (type 221) cannot be drawn: the ") +
                        name + " drawer is not installed."};
}

struct Drawer {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    WindowValues w;
    Rgb crane;
    bool jib;
    Status first;

    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }
    void HeadSheaves() {
        Take(DrawMainHeadSheaves(c, t, c.ViewMode, crane, jib));
        if (!IsCadTarget(&t) && c.ViewMode == kElevationViewMode) Take(DrawBoomNose(c, t, crane));
    }
    void Carrier() {
        const auto& draw = swingDrawers().DrawTeleCarrier;
        Take(draw ? draw(c, t, false, printLike, w) : Status{MissingDrawer("carrier")});
    }

    void Elevation() {
        const float a = WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
        t.DrawWidth = 1.0f;
        if (a >= 0.0f) {
            Carrier();
            HeadSheaves();
        } else {
            HeadSheaves();
            Carrier();
            t.DrawWidth = 1.0f;
        }
    }

    void Plan() {
        const SwingDrawers& s = swingDrawers();
        CraneModelState& m = *c.Model;
        Take(DrawRotatedLatticePart(c, t, printLike));
        if (s.DrawOutrigger) {
            for (std::size_t k : {0u, 2u, 1u, 3u})
                Take(s.DrawOutrigger(c, m.OutriggerRecords[k], t, printLike));
        } else {
            Take(MissingDrawer("outrigger"));
        }
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        if (s.DrawWheel) {
            for (int wheel = 1; wheel <= 18; ++wheel)
                Take(s.DrawWheel(c, wheel, t, printLike, w));
        } else {
            Take(MissingDrawer("wheel"));
        }
        Take(DrawCarrierWheel(c, t, c.ViewMode, printLike, w));
        Take(DrawCarrierQuad(c, t, printLike, m.CarrierBodyBox[0], m.CarrierBodyBox[1],
                             m.CarrierColour, true));
        Take(DrawCarrierQuad(c, t, printLike, m.CarrierDeckBox[0], m.CarrierDeckBox[1], crane,
                             false));
        Take(DrawCarrierFrame(c, t, c.ViewMode, printLike, w, crane, m.CarrierFrameOutlinePoints));
        Take(DrawTeleCounterweight(c, t, c.ViewMode, printLike, crane));
        Take(DrawUpperWorks(c, t, c.ViewMode, printLike, w, crane));
        HeadSheaves();
        const std::vector<float>& sv = m.ScaledDimensions;
        t.DrawWidth = AtLeastOne(static_cast<float>(c.LineWidthFactor * sv[35] / 1.25));
        Take(s.DrawTeleBoomFaces ? s.DrawTeleBoomFaces(c, t, printLike, w)
                                 : Status{MissingDrawer("boom face")});
        t.DrawWidth = 1.0f;
        Take(DrawTeleBoom(c, t, c.ViewMode, crane));
        if (jib) Take(DrawLatticeJib221(c, t, c.ViewMode));
        t.DrawWidth = 1.0f;
    }
};

} // namespace

Status DrawCrane221(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed has no points of its own; drawing them
    // would show another crane or nothing sane.
    if (!m.GeometryValid || !m.HasCarrier ||
        m.ScaledDimensions.size() <= static_cast<std::size_t>(kModel221LastEntry))
        return AppError{errnum::InvalidCall,
                        "The telescopic carrier crane (type 221) was not posed, so it is not "
                        "drawn."};
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    Drawer d{c, t, printLike, w, c.TelescopicCraneColor, c.Lift->FixedJibLength > 0.0f, Status{}};
    if (c.ViewMode == kElevationViewMode || IsCadTarget(&t))
        d.Elevation();
    else
        d.Plan();
    return d.first;
}

} // namespace veltrano
