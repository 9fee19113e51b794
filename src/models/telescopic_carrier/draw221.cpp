// Drawer of crane type 221. In elevation (and into the CAD document) the
// depth-ordered carrier drawing draws the whole crane, and the head sheaves
// go before or after it by the heading of the upper works; in plan the parts
// are drawn from the ground up: crane base, outriggers, wheels, carrier
// boxes and frame, counterweight, upper works, head sheaves, boom, guying
// attachment and the fixed jib.
#include "models/telescopic_carrier/model221.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/carrier_plan_parts.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_carrier/lattice_jib221.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/hoist_point.h"

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic carrier crane (type 221)";

AppError MissingDrawer(const char* name) {
    return MissingCarrierDrawer(kCraneName, name);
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
    void HeadSheaves() { Take(DrawCarrierHeadSheaves(c, t, crane, jib)); }
    void Carrier() {
        const auto& draw = swingDrawers().DrawTeleCarrier;
        Take(draw ? draw(c, t, nullptr, printLike, w) : Status{MissingDrawer("carrier")});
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
        Take(DrawCarrierPlanOutriggers(c, t, printLike, kCraneName));
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        Take(DrawCarrierPlanBody(c, t, printLike, w, crane, kCraneName));
        HeadSheaves();
        const std::vector<float>& sv = m.ScaledDimensions;
        t.DrawWidth =
            AtLeastOne(static_cast<float>(c.LineWidthFactor * Dims221(sv).LineWidthUnit() / 1.25));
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
