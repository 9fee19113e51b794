// Drawer of crane types 224 and 225. In elevation (and into the CAD document)
// the depth-ordered carrier drawing draws the whole crane with the jib on the
// boom head, and the head sheaves go before or after it by the heading of the
// upper works; in plan the parts are drawn from the ground up: crane base,
// outriggers, wheels, carrier boxes and frame, counterweight, upper works,
// head sheaves, the thick root ropes of jib kinds 501 and 511, boom, guying
// attachment, then the lattice jib, the jib adapter and, for jib kind 512,
// the jib strut, the boom-head strut and their ropes.
#include "models/telescopic_carrier/model224_225.h"

#include "models/telescopic_carrier/carrier_plan_parts.h"
#include "models/telescopic_carrier/dims224.h"
#include "models/telescopic_carrier/frames224.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "models/telescopic_carrier/tele_jib_points.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/lacing.h"

namespace veltrano {

namespace {

std::string CraneName(std::int16_t typeCode) {
    return "The telescopic carrier crane (type " + std::to_string(typeCode) + ")";
}

struct Drawer : CarrierDrawer {
    TeleLatticeJibPoints jib{}; // this crane's, for the carrier drawing

    bool WithJib() const {
        return c.Lift->FixedJibLength > 0.0f || c.Lift->LuffingJibLength > 0.0f;
    }
    // The crane's dimension entries as the file gives them, and scaled.
    Dims224 Feet() const { return Dims224(*c.DimensionVector); }
    Dims224 Scaled() const { return Dims224(c.Model->ScaledDimensions); }
    float W(float scaled) const {
        return AtLeastOne(static_cast<float>(c.LineWidthFactor * scaled));
    }

    // The carrier drawing draws the jib from the lattice-jib record, filled
    // here from this crane's own page points.
    void Elevation() {
        FillTeleLatticeJibPoints224(*c.Model, jib);
        CarrierDrawer::Elevation(&jib, WithJib());
    }

    void RootRopes() {
        const TelescopicCranePoints& g = c.Model->Telescopic;
        const auto A = Pick(g.JibMidPoints.Page);
        const auto F = Pick(g.JibFootPoints.Page);
        t.DrawWidth = W(Scaled().RootLineWeight());
        PartLine(t, c.ViewMode, A(3), F(3), crane);
        PartLine(t, c.ViewMode, A(4), F(4), crane);
    }

    void Jib() {
        const CraneModelState& m = *c.Model;
        const TelescopicCranePoints& g = m.Telescopic;
        const auto F = Pick(g.JibFootPoints.Page);
        const auto A = Pick(g.JibMidPoints.Page);
        const auto H = Pick(g.JibHeadBoxPoints.Page);
        const auto& head = g.JibHeadPoints.Page; // 1 the tip, 2-5 the head part's inner end
        auto S = [&](int k) -> const Point4& { return head[static_cast<std::size_t>(k)]; };
        const float jibWidth = W(Scaled().LineWidthUnit() / 1.25f);

        Panel(S(1), S(2), H(1), H(2));
        Panel(S(4), S(3), H(4), H(3));
        Panel(S(1), S(3), H(1), H(3));
        Panel(S(2), S(4), H(2), H(4));
        Panel(S(1), S(2), F(1), F(2));
        Panel(S(4), S(3), F(4), F(3));
        Panel(S(1), S(3), F(1), F(3));
        Panel(S(2), S(4), F(2), F(4));
        // The jib's foot: tapered to the adapter's upper ends, boxed to all
        // four, or tapered to its lower ends.
        const bool upperFoot = Feet().UpperJibFoot() > 0.0f;
        if (upperFoot && Feet().RootLineWeight() > 0.0f) {
            Panel(F(2), F(1), A(2), A(1));
            Panel(F(4), F(3), A(2), A(1));
            Panel(F(3), F(1), A(1), A(1));
            Panel(F(4), F(2), A(2), A(2));
        } else if (upperFoot) {
            Panel(F(2), F(1), A(2), A(1));
            Panel(F(4), F(3), A(4), A(3));
            Panel(F(1), F(3), A(1), A(3));
            Panel(F(2), F(4), A(2), A(4));
        } else {
            Panel(F(2), F(1), A(4), A(3));
            Panel(F(4), F(3), A(4), A(3));
            Panel(F(1), F(3), A(3), A(3));
            Panel(F(2), F(4), A(4), A(4));
        }
        t.DrawWidth = jibWidth;
        HeadBoxLines(&H(1), &S(1));
        Take(DrawTeleJib(c, t, c.ViewMode));
        t.DrawWidth = jibWidth;
        if (upperFoot)
            FootLines(A(1), A(2), &F(1));
        else
            FootLines(A(3), A(4), &F(1));
        Ring(&A(1));
        Ring(&F(1));
        ChordLines(&S(1), &F(1));
        Ring(&S(1));
        if (c.Model->JibKindCode == 512) Struts();
    }

    // The jib strut standing on the jib, its foot anchored where the crane
    // file says on type 224, and the strut on the boom head when it has one.
    void Struts() {
        const TelescopicCranePoints& g = c.Model->Telescopic;
        const auto& strut = g.JibStrutPoints.Page;
        StrutBodyPanels(strut.data());
        StrutBodyLines(strut.data());

        const auto A = Pick(g.JibMidPoints.Page);
        const auto Dp = Pick(g.AdapterJointPoints.Page);
        const bool type224 = c.CraneTypeCode == kCraneType224;
        const Point4* first = &A(4);
        const Point4* second = &A(3);
        if (type224 && Feet().StrutFootAnchor() == 2.0f) {
            first = &A(2);
            second = &A(1);
        } else if (type224 && Feet().StrutFootAnchor() == 1.0f) {
            first = &Dp(2);
            second = &Dp(1);
        }
        StrutFootPanels(strut.data(), *first, *second);
        StrutFootLines(strut.data(), *first, *second);

        // The boom-head strut stands on its two foot pins (points 9 and 10).
        if (Feet().HeadStrutLength() == 0.0f) return;
        const Point4* hs = HeadStrutPagePoints(*c.Model).data();
        StrutBodyPanels(hs);
        StrutFootPanels(hs, hs[10], hs[9]);
        StrutBodyLines(hs);
        StrutFootLines(hs, hs[10], hs[9]);
    }

    void Ropes() {
        t.DrawWidth = 1.0f;
        if (c.Model->JibKindCode != 512) return;
        const TelescopicCranePoints& g = c.Model->Telescopic;
        const Point4& strutHead = g.JibStrutPoints.Page[0];
        const Point4& backstay = g.StrutBackLinePoints.Page[0];
        Line(g.JibStrutPoints.Page[9], g.StrutFootLinePoints.Page[0]);
        Line(g.StrutForeLinePoints.Page[0], strutHead);
        if (Feet().HeadStrutLength() != 0.0f) {
            Line(strutHead, HeadStrutPagePoints(*c.Model)[0]);
            Line(HeadStrutPagePoints(*c.Model)[0], backstay);
        } else {
            Line(strutHead, backstay);
        }
    }

    void Plan() {
        Take(DrawCarrierPlanOutriggers(c, t, printLike, craneName));
        Take(DrawCarrierPlanBody(c, t, printLike, w, crane, craneName));
        HeadSheaves(WithJib());
        if (c.Model->JibKindCode == 511 || c.Model->JibKindCode == 501) RootRopes();
        BoomFaces();
        Take(DrawTeleBoom(c, t, c.ViewMode, crane));
        Jib();
        Ropes();
    }
};

} // namespace

Status DrawCrane224_225(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                        std::int16_t typeCode) {
    const std::string name = CraneName(typeCode);
    if (Status s = CarrierCraneDrawable(c, name, kModel224LastEntry, typeCode); !s) return s;
    Drawer d{{c, t, printLike, name}};
    return DrawCarrierInView(d);
}

Status DrawCrane224(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return DrawCrane224_225(c, t, printLike, kCraneType224);
}

Status DrawCrane225(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return DrawCrane224_225(c, t, printLike, kCraneType225);
}

} // namespace veltrano
