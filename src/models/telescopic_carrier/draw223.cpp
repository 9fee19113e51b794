// Drawer of crane type 223. In elevation (and into the CAD document) the
// depth-ordered carrier drawing draws the whole crane with the luffing jib on
// the boom head, and the head sheaves go before or after it by the heading of
// the upper works; in plan the parts are drawn from the ground up: crane
// base, outriggers, wheels, carrier boxes and frame, counterweight, upper
// works, head sheaves, boom, guying attachment, then the lattice jib (straight
// or with its angled head section), the jib adapter, the strut and the
// strut's anchor line, pendant and backstay.
#include "models/telescopic_carrier/model223.h"

#include "models/telescopic_carrier/carrier_plan_parts.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_carrier/frames223.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_carrier/tele_jib_points.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/lacing.h"

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic carrier crane with a luffing jib (type 223)";

struct Drawer : CarrierDrawer {
    TeleLatticeJibPoints jib{}; // this crane's, for the carrier drawing

    // The carrier drawing draws the jib from the lattice-jib record, filled
    // here from this crane's own page points.
    void Elevation() {
        FillTeleLatticeJibPoints223(*c.Model, jib);
        CarrierDrawer::Elevation(&jib, c.Lift->LuffingJibLength != 0.0f);
    }

    void Jib() {
        const CraneModelState& m = *c.Model;
        const TelescopicCranePoints& g = m.Telescopic;
        const auto F = Pick(g.JibFootPoints.Page);
        const auto A = Pick(g.JibMidPoints.Page);
        const auto H = Pick(g.JibHeadBoxPoints.Page);
        const auto G = Pick(JibHeadSectionPoints(g).Page);
        const auto& head = g.JibHeadPoints.Page; // 1 the tip, 2-5 the head part's inner end
        auto S = [&](int k) -> const Point4& { return head[static_cast<std::size_t>(k)]; };
        const auto& strut = g.JibStrutPoints.Page;
        const Point4& strutHead = strut[0];

        const std::vector<float>& sv = m.ScaledDimensions;
        const float jibWidth =
            AtLeastOne(static_cast<float>(c.LineWidthFactor * Dims223(sv).LineWidthUnit() / 1.25));
        t.DrawWidth = jibWidth;
        auto rootPanels = [&] {
            Panel(S(1), S(2), F(1), F(2));
            Panel(S(3), S(4), F(3), F(4));
            Panel(S(1), S(3), F(1), F(3));
            Panel(S(2), S(4), F(2), F(4));
            Panel(F(1), F(2), A(3), A(4));
            Panel(F(3), F(4), A(3), A(4));
            Panel(F(1), F(3), A(3), A(3));
            Panel(F(2), F(4), A(4), A(4));
        };
        if (c.Lift->Configuration.f != 0.0f) {
            Panel(G(2), G(4), H(1), H(2));
            Panel(G(6), G(8), H(3), H(4));
            Panel(G(2), G(6), H(1), H(3));
            Panel(G(4), G(8), H(2), H(4));
            Panel(G(1), G(3), G(2), G(4));
            Panel(G(5), G(7), G(6), G(8));
            Panel(G(1), G(5), G(2), G(6));
            Panel(G(3), G(7), G(4), G(8));
            rootPanels();
            t.DrawWidth = jibWidth;
            for (int k = 1; k <= 4; ++k)
                Line(G(2 * k - 1), S(k));
            Line(G(2), G(4));
            Line(G(4), G(6));
            Line(G(6), G(8));
            Line(G(8), G(2));
            for (int k = 1; k <= 4; ++k)
                Line(G(2 * k - 1), G(2 * k));
            for (int k = 1; k <= 4; ++k)
                Line(H(k), G(2 * k));
        } else {
            Panel(S(1), S(2), H(1), H(2));
            Panel(S(3), S(4), H(3), H(4));
            Panel(S(1), S(3), H(1), H(3));
            Panel(S(2), S(4), H(2), H(4));
            rootPanels();
            HeadBoxLines(&H(1), &S(1));
        }
        Take(DrawTeleJib(c, t, c.ViewMode));

        FootLines(A(3), A(4), &F(1));
        ChordLines(&S(1), &F(1));
        Ring(&S(1));

        // The strut: lines only, its foot on the adapter's upper ends when it
        // stands on the boom head or the offset pivot, else on the lower.
        StrutBodyLines(strut.data());
        const float mounting = Dims223(*c.DimensionVector).StrutMountingCode();
        const bool onHead = mounting == 1.0f || mounting == 2.0f;
        StrutFootLines(strut.data(), onHead ? A(2) : A(4), onHead ? A(1) : A(3));

        t.DrawWidth = 1.0f;
        Line(g.JibStrutPoints.Page[9], g.StrutFootLinePoints.Page[0]);
        Line(g.StrutForeLinePoints.Page[0], strutHead);
        Line(strutHead, g.StrutBackLinePoints.Page[0]);
    }

    void Plan() {
        Take(DrawCarrierPlanOutriggers(c, t, printLike, craneName));
        Take(DrawCarrierPlanBody(c, t, printLike, w, crane, craneName));
        HeadSheaves(c.Lift->LuffingJibLength != 0.0f);
        BoomFaces();
        t.DrawWidth = 1.0f;
        Take(DrawTeleBoom(c, t, c.ViewMode, crane));
        Jib();
    }
};

} // namespace

Status DrawCrane223(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status s = CarrierCraneDrawable(c, kCraneName, kModel223LastEntry, kCraneType223); !s)
        return s;
    Drawer d{{c, t, printLike, kCraneName}};
    return DrawCarrierInView(d);
}

} // namespace veltrano
