// The jib, the top of the tower head with the counter-jib tie anchors, the
// outer jib section with its strut, and the trolley.
#include "models/tower300/tower_entries.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

// A switch compares with exactly 1; a size or step counts above 0.1.
bool Switch(float v) {
    return v == 1.0f;
}
bool Counts(float v) {
    return std::fabs(v) > 0.1f;
}

// A lattice girder of height h and width w from x = 0 to x = L: chord ends,
// panel ends under the ends of the top chords (set back by a at the root and
// b at the tip), the two cross-sections of its height change (from x1 to x2,
// rising by dh) and the single top chord when asked for.
void Girder(std::array<Point4, 9>& chord, std::array<Point4, 5>& panel, std::array<Point4, 9>& step,
            double L, double h, double w, double a, double b, double x1, double x2, double dh,
            bool stepped, bool singleTop) {
    chord[1] = P(a, h, -w / 2);
    chord[2] = P(a, h, w / 2);
    chord[3] = P(0, 0, w / 2);
    chord[4] = P(0, 0, -w / 2);
    chord[5] = P(L - b, h, -w / 2);
    chord[6] = P(L - b, h, w / 2);
    chord[7] = P(L, 0, w / 2);
    chord[8] = P(L, 0, -w / 2);
    if (stepped) {
        chord[5].y = static_cast<float>(chord[5].y + dh);
        chord[6].y = static_cast<float>(chord[6].y + dh);
    }
    panel[1] = P(a, 0, w / 2);
    panel[2] = P(a, 0, -w / 2);
    panel[3] = P(L - b, 0, w / 2);
    panel[4] = P(L - b, 0, -w / 2);
    step[1] = P(x1, h, -w / 2);
    step[2] = P(x1, h, w / 2);
    step[3] = P(x1, 0, w / 2);
    step[4] = P(x1, 0, -w / 2);
    step[5] = P(x2, h + dh, -w / 2);
    step[6] = P(x2, h + dh, w / 2);
    step[7] = P(x2, 0, w / 2);
    step[8] = P(x2, 0, -w / 2);
    if (singleTop)
        for (Point4* t :
             {&chord[1], &chord[2], &chord[5], &chord[6], &step[1], &step[2], &step[5], &step[6]})
            t->z = 0.0f;
}

} // namespace

void SetUpJib(const TowerEntries& e, float jibLength, double drawingScale, std::vector<float>& s,
              TowerPointSet& p) {
    const auto d = e.ScaledWide();
    const double L = jibLength / drawingScale;
    p.JibFoot = P(d.JibFootHeight(), -d.JibFootOut(), 0);
    Girder(p.JibChordEnd, p.JibPanelEnd, p.JibStepPoint, L, d.JibHeight(), d.JibWidth(),
           d.JibTopChordStart(), d.JibTopChordEndShortOfTip(), d.JibStepStart(), d.JibStepEnd(),
           d.JibStepRise(), Counts(e.Feet().JibStepRise()),
           Switch(e.Feet().JibSingleTopChordSwitch()));
    // The tie points are held to the end of the top chords, for the drawers too.
    const float end = static_cast<float>(L - d.JibTopChordEndShortOfTip());
    if (s.size() > 75 && end < e.Scaled().JibOuterTie()) s[75] = end;
    if (s.size() > 74 && end < e.Scaled().JibInnerTie()) s[74] = end;
    p.JibTiePoint[1] = P(d.JibInnerTie(), d.JibHeight(), 0);
    p.JibTiePoint[2] = P(d.JibOuterTie(), d.JibHeight(), 0);
}

void SetUpTowerHeadTop(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.ScaledWide();
    p.CounterJibTieAnchor[1] =
        P(d.CounterJibAnchorHeight(), d.CounterJibAnchorOut(), -d.CounterJibAnchorSideOffset());
    p.CounterJibTieAnchor[2] =
        P(d.CounterJibAnchorHeight(), d.CounterJibAnchorOut(), d.CounterJibAnchorSideOffset());
    // The top's rear edge, ridge and front edge: each one's height above the
    // tower head and how far it stands out (the ridge and the front edge
    // towards the jib).
    const double rise[3] = {d.HeadTopRearHeight(), d.HeadTopRidgeHeight(), d.HeadTopApexHeight()};
    const double out[3] = {d.HeadTopRearOverhang(), d.HeadTopRidgeFromRear(),
                           d.HeadTopFrontOverhang()};
    struct Edge {
        int point, corner, edge;
        double sign;
    };
    const Edge edges[] = {{1, 5, 0, 1},  {2, 8, 0, 1},  {3, 5, 1, -1},
                          {4, 8, 1, -1}, {5, 6, 2, -1}, {6, 7, 2, -1}};
    for (const Edge& g : edges) {
        Point4 t = p.TowerHeadCorner[static_cast<std::size_t>(g.corner)];
        t.x = static_cast<float>(t.x + rise[g.edge]);
        t.y = static_cast<float>(t.y + g.sign * out[g.edge]);
        p.TowerHeadTop[static_cast<std::size_t>(g.point)] = t;
    }
}

void SetUpOuterJib(const TowerEntries& e, float jibLength, float outerLength, double drawingScale,
                   TowerPointSet& p) {
    const auto d = e.ScaledWide();
    // The joint lies at the jib's tip; the outer section's own tip lies its
    // own length (the configuration's outer jib section) out from its root.
    p.JibJointPoint = P(jibLength / drawingScale, d.OuterJibJointHeight(), 0);
    const double L = outerLength / drawingScale;
    Girder(p.OuterJibChordEnd, p.OuterJibPanelEnd, p.OuterJibStepPoint, L, d.OuterJibHeight(),
           d.OuterJibWidth(), d.OuterJibTopChordStart(), d.OuterJibTopChordEndShortOfTip(),
           d.OuterJibStepStart(), d.OuterJibStepEnd(), d.OuterJibStepRise(),
           Counts(e.Feet().OuterJibStepRise()), Switch(e.Feet().OuterJibSingleTopChordSwitch()));
    p.OuterJibTiePoint[1] = P(d.OuterJibTie1(), d.OuterJibHeight(), 0);
    p.OuterJibTiePoint[2] = P(d.OuterJibTie2(), d.OuterJibHeight(), 0);
    p.JibStrut[1] =
        P(d.StrutFootOut() + d.StrutTopLead(), d.StrutTopHeight(), -d.StrutTopWidth() / 2);
    p.JibStrut[2] =
        P(d.StrutFootOut() + d.StrutTopLead(), d.StrutTopHeight(), d.StrutTopWidth() / 2);
    p.JibStrut[3] = P(d.StrutFootOut(), 0, d.StrutFootWidth() / 2);
    p.JibStrut[4] = P(d.StrutFootOut(), 0, -d.StrutFootWidth() / 2);
}

void SetUpTrolley(const TowerEntries& e, float trolleyDistance, float jibLength,
                  double drawingScale, TowerPointSet& p) {
    const auto d = e.ScaledWide();
    float t = static_cast<float>(trolleyDistance / drawingScale);
    if (trolleyDistance > jibLength) t = static_cast<float>(t - jibLength / drawingScale);
    const double l = d.TrolleyLength() / 2, w = d.TrolleyWidth() / 2, depth = d.TrolleyDepth();
    p.TrolleyCorner[1] = P(t - l, 0, -w);
    p.TrolleyCorner[2] = P(l + t, 0, -w);
    p.TrolleyCorner[3] = P(l + t, 0, w);
    p.TrolleyCorner[4] = P(t - l, 0, w);
    p.TrolleyCorner[5] = P(t - l, -depth, -w);
    p.TrolleyCorner[6] = P(l + t, -depth, -w);
    p.TrolleyCorner[7] = P(l + t, -depth, w);
    p.TrolleyCorner[8] = P(t - l, -depth, w);
}

} // namespace veltrano
