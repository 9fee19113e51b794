// Drawer of crane type 229: the crane of type 226 with its luffing-jib
// assembly at the boom head in place of the fixed jib: the jib adapter, the
// lattice jib, the jib strut and the strut's fore, back and foot lines. In
// elevation the heading of the upper works decides which end is painted last;
// the plan shows the assembly with fewer lines. The CAD document gets the
// elevation with every line as a 3-D line and no flat fills.
#include "models/telescopic_crawler/model229.h"

#include "models/telescopic_crawler/crawler_drawer.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"

namespace veltrano {

namespace {

struct Drawer : TeleCrawlerDrawer {
    using TeleCrawlerDrawer::TeleCrawlerDrawer;

    void Lines(const int (*pairs)[2], std::size_t n,
               const Point4& (TeleCrawlerDrawer::*a)(int) const,
               const Point4& (TeleCrawlerDrawer::*b)(int) const) {
        for (std::size_t k = 0; k < n; ++k)
            Line((this->*a)(pairs[k][0]), (this->*b)(pairs[k][1]));
    }

    // The lacing of the jib's faces, the tip lines and the adapter: the
    // first steps of both forms of the assembly.
    void LacingTipAndAdapter(bool setBoomPen) {
        JibFaceLacing();
        if (setBoomPen) Width(boomWidth);
        for (int k = 2; k <= 5; ++k)
            Line(H(1), H(k));
        (void)DrawTeleJib(c, t, view);
    }

    // The jib's foot at the adapter's pivot corners, its chords and its
    // head frame, drawn in both forms.
    void PivotChordsAndHead() {
        static constexpr int kPivot[4][2] = {{3, 1}, {4, 2}, {3, 3}, {4, 4}};
        Lines(kPivot, 4, &TeleCrawlerDrawer::M, &TeleCrawlerDrawer::F);
    }
    void ChordsAndHead() {
        static constexpr int kChords[4][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}};
        Lines(kChords, 4, &TeleCrawlerDrawer::H, &TeleCrawlerDrawer::F);
        static constexpr int kHead[4][2] = {{2, 3}, {3, 5}, {5, 4}, {4, 2}};
        Lines(kHead, 4, &TeleCrawlerDrawer::H, &TeleCrawlerDrawer::H);
    }
    void StrutTipLines() {
        for (int k = 2; k <= 5; ++k)
            Line(S(1), S(k));
    }
    void StrutEdges() {
        static constexpr int kEdges[4][2] = {{6, 2}, {7, 3}, {8, 4}, {9, 5}};
        Lines(kEdges, 4, &TeleCrawlerDrawer::S, &TeleCrawlerDrawer::S);
    }
    void StrutFoot() {
        static constexpr int kFoot[4][2] = {{6, 4}, {7, 4}, {8, 3}, {9, 3}};
        Lines(kFoot, 4, &TeleCrawlerDrawer::S, &TeleCrawlerDrawer::M);
    }
    // The strut's three lines with a pen of 1: the foot line to the boom
    // head, the fore line from the jib head, the back line to the upper works.
    void StayLines() {
        Width(1.0f);
        Line(S(10), g.StrutFootLinePoints.Page[0]);
        Line(g.StrutForeLinePoints.Page[0], S(1));
        Line(S(1), g.StrutBackLinePoints.Page[0]);
    }

    void JibAssemblyElevation(bool setBoomPen) {
        if (!jib) return;
        LacingTipAndAdapter(setBoomPen);
        static constexpr int kRing[4][2] = {{1, 2}, {2, 4}, {4, 3}, {3, 1}};
        PivotChordsAndHead();
        Lines(kRing, 4, &TeleCrawlerDrawer::M, &TeleCrawlerDrawer::M);
        Lines(kRing, 4, &TeleCrawlerDrawer::F, &TeleCrawlerDrawer::F);
        ChordsAndHead();
        StrutTipLines();
        static constexpr int kTipFrame[4][2] = {{2, 3}, {3, 5}, {5, 4}, {4, 2}};
        Lines(kTipFrame, 4, &TeleCrawlerDrawer::S, &TeleCrawlerDrawer::S);
        StrutEdges();
        static constexpr int kFootFrame[4][2] = {{6, 7}, {7, 9}, {9, 8}, {8, 6}};
        Lines(kFootFrame, 4, &TeleCrawlerDrawer::S, &TeleCrawlerDrawer::S);
        StrutFoot();
        StayLines();
    }

    void JibAssemblyPlan() {
        if (!jib) return;
        LacingTipAndAdapter(false);
        PivotChordsAndHead();
        ChordsAndHead();
        StrutTipLines();
        Line(S(3), S(5));
        StrutEdges();
        StrutFoot();
        StayLines();
    }
};

} // namespace

Status DrawCrane229(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status s = CranePosedUpTo(c, kModel229LastEntry,
                                  "The telescopic crawler crane with a luffing jib (type 229)");
        !s)
        return s;
    // Without a luffing jib the crane works off its main-boom head and no jib
    // assembly is drawn: it would show a jib the configuration does not have.
    Drawer d{c, t, printLike, c.Lift->LuffingJibLength != 0.0f};
    DrawInViewOrder(
        d, c,
        [&d] {
            d.JibAssemblyElevation(false);
            d.Width(1.0f);
        },
        [&d] { d.JibAssemblyElevation(true); },
        [&d] {
            d.JibAssemblyPlan();
            d.Width(1.0f);
        });
    return Status{};
}

} // namespace veltrano
