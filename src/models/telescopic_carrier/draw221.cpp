// Drawer of crane type 221. In elevation (and into the CAD document) the
// depth-ordered carrier drawing draws the whole crane, and the head sheaves
// go before or after it by the heading of the upper works; in plan the parts
// are drawn from the ground up: crane base, outriggers, wheels, carrier
// boxes and frame, counterweight, upper works, head sheaves, boom, guying
// attachment and the fixed jib.
#include "models/telescopic_carrier/model221.h"

#include "models/telescopic_carrier/carrier_plan_parts.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_carrier/lattice_jib221.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic carrier crane (type 221)";

struct Drawer : CarrierDrawer {
    bool jib;

    void Elevation() { CarrierDrawer::Elevation(nullptr, jib); }

    void Plan() {
        CraneModelState& m = *c.Model;
        Take(DrawCarrierPlanOutriggers(c, t, printLike, craneName));
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        Take(DrawCarrierPlanBody(c, t, printLike, w, crane, craneName));
        HeadSheaves(jib);
        const std::vector<float>& sv = m.ScaledDimensions;
        t.DrawWidth =
            AtLeastOne(static_cast<float>(c.LineWidthFactor * Dims221(sv).LineWidthUnit() / 1.25));
        BoomFaces();
        t.DrawWidth = 1.0f;
        Take(DrawTeleBoom(c, t, c.ViewMode, crane));
        if (jib) Take(DrawLatticeJib221(c, t, c.ViewMode));
        t.DrawWidth = 1.0f;
    }
};

} // namespace

Status DrawCrane221(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status s = CarrierCraneDrawable(c, kCraneName, kModel221LastEntry); !s) return s;
    Drawer d{{c, t, printLike, kCraneName}, c.Lift->FixedJibLength > 0.0f};
    return DrawCarrierInView(d);
}

} // namespace veltrano
