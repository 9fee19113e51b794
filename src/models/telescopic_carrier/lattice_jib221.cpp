/*
 * Draws the jib purely from page points, so the kinematics must have placed them first. Lacing
 * goes down before the backstay and the outline, and the line width set on the target carries from
 * one group of lines to the next, which makes the order of the width calls matter.
 */
#include "models/telescopic_carrier/lattice_jib221.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"

namespace veltrano {

Status DrawLatticeJib221(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode) {
    if (!CranePosed(c)) return NotPosedError();
    // Written as a negated comparison so that a NaN length also ends here, as success with nothing
    // drawn.
    if (!(c.Lift->FixedJibLength > 0.0f)) return Status{};
    const CraneModelState& m = *c.Model;
    const TelescopicCranePoints& g = m.Telescopic;
    // Read before any drawing, so a failure here leaves the target untouched.
    const Result<float> entry35 = ScaledEntry(c, 35);
    if (!entry35) return entry35.error();
    // Gives one-based access to a zero-based page array: k = 1 reads element 0, and k = 0 would
    // wrap to a huge index.
    auto pick = [](const auto& page) {
        return [&page](int k) -> const Point4& { return page[static_cast<std::size_t>(k - 1)]; };
    };
    const auto F = pick(g.JibFootPoints.Page);
    const auto A = pick(g.JibMidPoints.Page);
    const auto H = pick(g.JibHeadBoxPoints.Page);
    const auto& head = g.JibHeadPoints.Page; // 1 the tip, 2-5 the head part's inner end
    // No shift here: element 0 is the tip, so S(1) to S(4) are the inner end's four corners.
    auto S = [&](int k) -> const Point4& { return head[static_cast<std::size_t>(k)]; };
    auto line = [&](const Point4& a, const Point4& b) { PartLine(t, viewMode, a, b, kBlack); };

    // Each row holds two corners at one end of a panel, then the matching two at the other.
    const Point4* panels[12][4] = {
        {&S(1), &S(2), &H(1), &H(2)}, {&S(3), &S(4), &H(3), &H(4)}, {&S(1), &S(3), &H(1), &H(3)},
        {&S(2), &S(4), &H(2), &H(4)}, {&A(1), &A(2), &F(1), &F(2)}, {&A(3), &A(4), &F(3), &F(4)},
        {&A(1), &A(3), &F(1), &F(3)}, {&A(2), &A(4), &F(2), &F(4)}, {&S(1), &S(2), &A(1), &A(2)},
        {&S(3), &S(4), &A(3), &A(4)}, {&S(1), &S(3), &A(1), &A(3)}, {&S(2), &S(4), &A(2), &A(4)}};
    for (const auto& p : panels)
        (void)DrawPanelLacing(LacingCraneOf(c), &t, kBlack, *p[0], *p[1], *p[2], *p[3], false);

    const std::vector<float>& dv = *c.DimensionVector;
    // The size test keeps entry 157 from being read past the end of a shorter vector.
    if (dv.size() > 157 && Dims221(dv).JibBackstayLength() != 0.0f) {
        const auto& B = g.JibBackstayPoints.Page;
        SetPartWidth(t, AtLeastOne(c.LineWidthFactor * *entry35));
        line(A(1), B[0]);
        line(A(2), B[1]);
        line(B[0], B[1]);
        SetPartWidth(t, 1.0f);
        line(H(1), B[0]);
        line(H(2), B[1]);
        // The back stays run to the jib foot, or to the head of the section
        // below the top section.
        const auto& ext = m.Telescoping.SectionExtensions;
        const Point4* a1 = &F(1);
        const Point4* a2 = &F(2);
        if (!(c.Lift->Configuration.A > 0.0f)) {
            // With ext[3] at 0 and ext[2] at 4, this gives 2; with both at 0 it gives 1, whatever
            // ext[1] holds.
            const int below = ext[3] > 0.0f ? 3 : ext[2] > 0.0f ? 2 : 1;
            const auto& sec = g.TeleSectionPoints(below).Page;
            a1 = &sec[0];
            a2 = &sec[1];
        }
        line(B[0], *a1);
        line(B[1], *a2);
    }

    // A product of 5 gives a width of 4.
    SetPartWidth(t, AtLeastOne(static_cast<float>(c.LineWidthFactor * *entry35 / 1.25)));
    for (int k = 1; k <= 4; ++k)
        line(H(k), S(k));
    line(H(1), H(2));
    line(H(2), H(3));
    line(H(3), H(4));
    line(H(4), H(1));
    t.ForeColor = kBlack;
    (void)DrawTipLines(c, t, viewMode);
    // Corners 1-4 and 2-3 are diagonal, so the loop runs 1, 2, 4, 3.
    static constexpr int kRing[4][2] = {{1, 2}, {2, 4}, {4, 3}, {3, 1}};
    for (int k = 1; k <= 4; ++k)
        line(A(k), F(k));
    for (const auto& r : kRing)
        line(A(r[0]), A(r[1]));
    for (const auto& r : kRing)
        line(F(r[0]), F(r[1]));
    for (int k = 1; k <= 4; ++k)
        line(S(k), A(k));
    for (const auto& r : kRing)
        line(S(r[0]), S(r[1]));
    SetPartWidth(t, 1.0f);
    return Status{};
}

} // namespace veltrano
