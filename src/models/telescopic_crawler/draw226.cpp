// Drawer of crane type 226. It draws the five boxes of the telescopic boom,
// the fixed jib's frame, the fills of the upper works and the side box and the
// boom hoist cylinder itself, and hands the crawlers, the cab, the
// counterweight, the head sheaves, the boom-head lines and the boom nose to the
// part drawers, in a fixed order per view; in elevation the heading of the
// upper works decides which end is painted last. The CAD document gets the
// elevation with every line as a 3-D line and no flat fills.
#include "models/telescopic_crawler/model226.h"

#include "models/telescopic_crawler/crawler_drawer.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"

namespace veltrano {

namespace {

struct Drawer : TeleCrawlerDrawer {
    using TeleCrawlerDrawer::TeleCrawlerDrawer;

    void JibFrame() {
        if (!jib) return;
        JibFaceLacing();
        Width(boomWidth);
        for (int k = 2; k <= 5; ++k)
            Line(H(1), H(k));
        (void)DrawTipLines(c, t, view);
        for (int k = 1; k <= 4; ++k)
            Line(M(k), F(k));
        static constexpr int kRing[4][2] = {{1, 2}, {2, 4}, {4, 3}, {3, 1}};
        for (const auto& r : kRing)
            Line(M(r[0]), M(r[1]));
        for (const auto& r : kRing)
            Line(F(r[0]), F(r[1]));
        for (int k = 1; k <= 4; ++k)
            Line(H(k + 1), M(k));
        static constexpr int kHead[4][2] = {{2, 3}, {3, 5}, {5, 4}, {4, 2}};
        for (const auto& r : kHead)
            Line(H(r[0]), H(r[1]));
        Width(1.0f);
    }
};

} // namespace

Status DrawCrane226(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (Status s = CranePosedUpTo(c, kModel226LastEntry, "The telescopic crawler crane (type 226)");
        !s)
        return s;
    Drawer d{c, t, printLike, c.Lift->FixedJibLength > 0.0f};
    auto afterPen = [&d] {
        d.Width(1.0f);
        d.JibFrame();
    };
    DrawInViewOrder(
        d, c, afterPen, [&d] { d.JibFrame(); }, afterPen);
    return Status{};
}

} // namespace veltrano
