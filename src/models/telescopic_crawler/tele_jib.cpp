// The jib adapter of the telescopic cranes: the lattice piece between the
// head of the boom's top section and the jib's end frame, single-part on a
// boom of up to four sections, two-part on one of five or six.
#include "models/telescopic_crawler/tele_parts.h"

#include "parts/part_pen.h"
#include "scene/lacing.h"

namespace veltrano {

namespace {

// The pointers borrow corners from the crane's page arrays, so a panel must not outlive them. c1
// and c2 are the corner pair at one end of a face, c3 and c4 the matching pair at the other.
struct Panel {
    const Point4 *c1, *c2, *c3, *c4;
};

struct Segment {
    const Point4 *from, *to;
};

// The CAD branch stops at the first line that fails and keeps those already added; the panels are
// ignored there. On a canvas the lacing goes first so that the chords are drawn over it, and a
// failed panel returns before any line is drawn.
Status DrawAdapter(const LacingCrane& crane, DrawingTarget& t, std::int16_t view,
                   const Segment* lines, std::size_t lineCount, const Panel* panels,
                   std::size_t panelCount) {
    if (IsCadTarget(&t)) {
        for (std::size_t k = 0; k < lineCount; ++k)
            if (Status s = DrawLine3D(&t, view, *lines[k].from, *lines[k].to, kBlack); !s) return s;
        return Status{};
    }
    for (std::size_t k = 0; k < panelCount; ++k) {
        const Panel& p = panels[k];
        if (Status s = DrawPanelLacing(crane, &t, kBlack, *p.c1, *p.c2, *p.c3, *p.c4, false); !s)
            return s;
    }
    for (std::size_t k = 0; k < lineCount; ++k)
        PartLine(t, view, *lines[k].from, *lines[k].to, t.ForeColor);
    return Status{};
}

} // namespace

Status DrawTeleJib(const CraneTypeContext& c, DrawingTarget& t, std::int16_t view) {
    if (!CranePosed(c)) return NotPosedError();
    const Result<float> adapter = ScaledEntry(c, 162);
    if (!adapter) return adapter.error();
    if (*adapter == 0.0f) return Status{};
    if (c.Lift->FixedJibLength == 0.0f && c.Lift->LuffingJibLength == 0.0f) return Status{};

    const CraneModelState& m = *c.Model;
    const TelescopicCranePoints& g = m.Telescopic;
    const auto& X = m.Telescoping.SectionExtensions;
    // Entry n - 1 belongs to section n, and the highest non-zero one wins whatever lies below it:
    // with X[5] = 0, X[4] = 2 and X[3] = 0 the result is 5. Section 3 is the fallback and its own
    // entry is not tested.
    const int topSection = X[5] != 0.0f ? 6 : X[4] != 0.0f ? 5 : X[3] != 0.0f ? 4 : 3;
    const auto& Mp = g.JibMidPoints.Page;
    // Corner numbers here and in the lambdas below start at 1, so M(1) is Mp[0]; passing 0 would
    // wrap round to a huge index.
    auto M = [&](int k) { return &Mp[static_cast<std::size_t>(k - 1)]; };
    const auto& Tp = g.TeleSectionPoints(topSection).Page;
    auto T = [&](int k) { return &Tp[static_cast<std::size_t>(k - 1)]; };

    if (topSection <= 4) {
        const auto& Fp = g.AdapterFootPoints.Page;
        auto F = [&](int k) { return &Fp[static_cast<std::size_t>(k - 1)]; };
        // F(1) and F(2) stand in for T(3) and T(4) as the boom-side ends of the chords to M(3) and
        // M(4); the last two segments tie them back to those section corners.
        const Segment lines[] = {{T(1), M(1)}, {T(2), M(2)}, {F(1), M(3)},
                                 {F(2), M(4)}, {F(1), T(3)}, {F(2), T(4)}};
        // Each side face is laced twice, once from each end.
        const Panel panels[] = {{M(1), M(2), T(1), T(2)}, {M(3), M(4), F(1), F(2)},
                                {M(1), M(3), T(1), F(1)}, {T(1), F(1), M(1), M(3)},
                                {M(2), M(4), T(2), F(2)}, {T(2), F(2), M(2), M(4)}};
        return DrawAdapter(LacingCraneOf(c), t, view, lines, std::size(lines), panels,
                           std::size(panels));
    }

    const auto& Jp = g.AdapterJointPoints.Page;
    auto J = [&](int k) { return &Jp[static_cast<std::size_t>(k - 1)]; };
    const auto& Ap = g.AdapterFootFramePoints.Page;
    auto A = [&](int k) { return &Ap[static_cast<std::size_t>(k - 1)]; };
    // In plan the joint frame shows its upper and lower edges and both
    // diagonals; in elevation and in 3-D its four sides.
    const bool plan = view != kElevationViewMode && !IsCadTarget(&t);
    // Corners 1-2 and 3-4 are opposite edges, so the ring runs 4-2-1-3-4. Going 4-1-2-3-4 instead
    // keeps those two edges and turns the other two segments into the diagonals 4-1 and 2-3.
    const Segment sides[4] = {{J(4), J(2)}, {J(2), J(1)}, {J(1), J(3)}, {J(3), J(4)}};
    const Segment across[4] = {{J(4), J(1)}, {J(1), J(2)}, {J(2), J(3)}, {J(3), J(4)}};
    // Both arrays must keep four entries, because joint[0] to joint[3] are copied into the list
    // below.
    const Segment* joint = plan ? across : sides;
    const Segment lines[] = {{A(1), J(1)}, {A(2), J(2)}, {A(3), J(3)}, {A(4), J(4)},
                             {M(1), J(1)}, {M(2), J(2)}, {M(3), J(3)}, {M(4), J(4)},
                             joint[0],     joint[1],     joint[2],     joint[3],
                             {T(1), A(1)}, {T(2), A(2)}, {A(3), T(3)}, {A(4), T(4)}};
    // Plan view names the same four corners from the opposite end, which changes the end the panel
    // starts from but not the face it covers.
    const Panel headTop = plan ? Panel{M(1), M(2), J(1), J(2)} : Panel{J(1), J(2), M(1), M(2)};
    const Panel baseTop = plan ? Panel{A(1), A(2), J(1), J(2)} : Panel{J(1), J(2), A(1), A(2)};
    const Panel panels[] = {
        headTop, {J(3), J(4), M(3), M(4)}, {J(1), J(3), M(1), M(3)}, {J(2), J(4), M(2), M(4)},
        baseTop, {J(3), J(4), A(3), A(4)}, {J(1), J(3), A(1), A(3)}, {J(2), J(4), A(2), A(4)}};
    return DrawAdapter(LacingCraneOf(c), t, view, lines, std::size(lines), panels,
                       std::size(panels));
}

} // namespace veltrano
