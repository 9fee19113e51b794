#include "models/telescopic_crawler/crawler_drawer.h"

#include "geometry/angles.h"
#include "models/telescopic_crawler/dims226.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/crawlers.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"
#include "scene/hoist_point.h"
#include "scene/lacing.h"

namespace veltrano {

TeleCrawlerDrawer::TeleCrawlerDrawer(CraneTypeContext& context, DrawingTarget& target,
                                     bool printLike_, bool jib_)
    : c(context), t(target), printLike(printLike_), g(context.Model->Telescopic),
      crane(context.TelescopicCraneColor), view(context.ViewMode), jib(jib_),
      cad(IsCadTarget(&target)) {
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    const Dims226 scaled{c.Model->ScaledDimensions};
    boomWidth =
        AtLeastOne(static_cast<float>(c.LineWidthFactor * scaled.BoomOutlineWidth() / 1.25));
    cylinderWidth = AtLeastOne(c.LineWidthFactor * scaled.HoistCylinderLineWidth());
}

void TeleCrawlerDrawer::Line(const Point4& a, const Point4& b) {
    PartLine(t, view, a, b, t.ForeColor);
}

void TeleCrawlerDrawer::Width(float width) {
    SetPartWidth(t, width);
}

void TeleCrawlerDrawer::Crawlers() {
    (void)DrawCrawlers(c, t, view, printLike, w, c.LatticeCraneColor);
}

void TeleCrawlerDrawer::Cab() {
    (void)DrawUpperWorks(c, t, view, printLike, w, crane);
}

void TeleCrawlerDrawer::Counterweight() {
    (void)DrawTeleCounterweight(c, t, view, printLike, crane);
}

void TeleCrawlerDrawer::HeadSheaves() {
    (void)DrawMainHeadSheaves(c, t, view, crane, jib);
}

void TeleCrawlerDrawer::Nose() {
    if (!cad) (void)DrawBoomNose(c, t, crane);
}

void TeleCrawlerDrawer::BoomBoxes() {
    Width(boomWidth);
    static constexpr int kEdges[12][2] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {1, 2}, {2, 4},
                                          {4, 3}, {3, 1}, {5, 6}, {6, 8}, {8, 7}, {7, 5}};
    for (int s = 0; s <= 4; ++s) {
        const auto& p = g.SectionBoxes[static_cast<std::size_t>(s)].Page;
        for (const auto& e : kEdges)
            Line(p[static_cast<std::size_t>(e[0] - 1)], p[static_cast<std::size_t>(e[1] - 1)]);
    }
}

void TeleCrawlerDrawer::JibFaceLacing() {
    const Point4* panels[12][4] = {
        {&H(2), &H(3), &H(1), &H(1)}, {&H(4), &H(5), &H(1), &H(1)}, {&H(2), &H(4), &H(1), &H(1)},
        {&H(3), &H(5), &H(1), &H(1)}, {&M(1), &M(2), &F(1), &F(2)}, {&M(3), &M(4), &F(3), &F(4)},
        {&M(1), &M(3), &F(1), &F(3)}, {&M(2), &M(4), &F(2), &F(4)}, {&H(2), &H(3), &M(1), &M(2)},
        {&H(4), &H(5), &M(3), &M(4)}, {&H(2), &H(4), &M(1), &M(3)}, {&H(3), &H(5), &M(2), &M(4)}};
    for (const auto& p : panels)
        (void)DrawPanelLacing(LacingCraneOf(c), &t, kBlack, *p[0], *p[1], *p[2], *p[3], false);
}

// Filled boxes between successive corners of the deck and the side box; the
// CAD document has the cab's own faces instead.
void TeleCrawlerDrawer::UpperWorksFill() {
    if (cad) return;
    static constexpr int kOrder[8][2] = {{8, 4}, {4, 1}, {1, 5}, {5, 6},
                                         {6, 2}, {2, 3}, {3, 7}, {7, 8}};
    const auto& U = g.UpperWorksPoints.Page;
    for (const auto& o : kOrder)
        PartFilledBox(t, U[static_cast<std::size_t>(o[0] - 1)],
                      U[static_cast<std::size_t>(o[1] - 1)], crane);
}

void TeleCrawlerDrawer::SideBoxFill() {
    if (cad) return;
    const auto& B = g.SideBoxPoints.Page;
    for (std::size_t k = 0; k < 4; ++k)
        PartFilledBox(t, B[k], B[(k + 1) % 4], crane);
}

void TeleCrawlerDrawer::Cylinder() {
    Width(cylinderWidth);
    PartLine(t, view, g.LuffCylinderPoints.Page[0], g.LuffCylinderPoints.Page[1], crane);
    Width(1.0f);
}

bool ElevationOrderA(const CranePose& pose) {
    return WrapAngle180(pose.SwingAngle + pose.CarrierAngle) >= 0.0f;
}

} // namespace veltrano
