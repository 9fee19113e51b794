// The parts above the mast top that slew with the jib: the mast-top point,
// the slewing section, the tower head, the parts on the tower axis, the side
// walkways, the cab and the counterweight.
#include "models/tower300/tower_entries.h"

namespace veltrano {

namespace {
Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}
} // namespace

void SetUpSlewingSection(const TowerEntries& e, float mastLength, double drawingScale,
                         TowerPointSet& p) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    p.TowerTopPoint = P(mastLength / drawingScale, 0, 0);

    // A box of underside height h0, height h, sizes ly by lz; the top may be
    // shifted along y and sized apart (the tower head).
    auto box = [&](std::array<Point4, 9>& c, double h0, double h, double ly, double lz,
                   double topShift, double topLy, double topLz) {
        c[1] = P(h0, ly / 2, -lz / 2);
        c[2] = P(h0, -ly / 2, -lz / 2);
        c[3] = P(h0, -ly / 2, lz / 2);
        c[4] = P(h0, ly / 2, lz / 2);
        c[5] = P(h0 + h, -topShift + topLy / 2, -topLz / 2);
        c[6] = P(h0 + h, -topShift - topLy / 2, -topLz / 2);
        c[7] = P(h0 + h, -topShift - topLy / 2, topLz / 2);
        c[8] = P(h0 + h, -topShift + topLy / 2, topLz / 2);
    };
    box(p.SlewingSectionCorner, S(95), S(96), S(97), S(98), 0, S(97), S(98));
    box(p.TowerHeadCorner, S(100), S(101), S(102), S(103), S(104), S(105), S(106));

    p.AxisCylinderEndA[1] = P(S(80), 0, 0);
    p.AxisCylinderEndA[2] = P(S(80) + S(81), 0, 0);
    p.AxisCylinderEndB[1] = P(S(85), 0, 0);
    p.AxisCylinderEndB[2] = P(S(85) + S(86), 0, 0);
    p.AxisBlockCentre = P(S(91) / 2 + S(90), 0, 0);
}

void SetUpWalkways(const TowerEntries& e, TowerPointSet& p) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    // Both floors at one height; A reaches out from the -z face, B from the
    // +z face, each centred on the tower axis along y.
    const double floor = S(95) + S(118), face = S(98) / 2;
    const double la = S(110) / 2, wa = S(111);
    p.WalkwayACorner[1] = P(floor, la, -face - wa);
    p.WalkwayACorner[2] = P(floor, -la, -face - wa);
    p.WalkwayACorner[3] = P(floor, -la, -face);
    p.WalkwayACorner[4] = P(floor, la, -face);
    const double lb = S(115) / 2, wb = S(116);
    p.WalkwayBCorner[1] = P(floor, lb, face);
    p.WalkwayBCorner[2] = P(floor, -lb, face);
    p.WalkwayBCorner[3] = P(floor, -lb, face + wb);
    p.WalkwayBCorner[4] = P(floor, lb, face + wb);
    for (std::size_t k = 1; k <= 4; ++k) {
        p.WalkwayARailTop[k] = p.WalkwayACorner[k];
        p.WalkwayARailTop[k].x = static_cast<float>(p.WalkwayACorner[k].x + S(112));
        p.WalkwayBRailTop[k] = p.WalkwayBCorner[k];
        p.WalkwayBRailTop[k].x = static_cast<float>(p.WalkwayBCorner[k].x + S(117));
    }
}

void SetUpCab(const TowerEntries& e, TowerPointSet& p) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    // Roof, floor and window-break levels; the closed rear part reaches
    // from the rear wall to rearEnd, the cab spans zB to zA.
    const double roof = S(44), floor = S(43), brk = S(45);
    const double rear = S(37), rearEnd = S(37) + S(46);
    const double zA = S(41) + S(42), zB = S(41);
    auto& c = p.CabCorner;
    c[1] = P(roof, rear, zA);
    c[2] = P(roof, rearEnd, zA);
    c[3] = P(roof, S(40), zA);
    c[4] = P(roof, S(40), zB);
    c[5] = P(roof, rearEnd, zB);
    c[6] = P(roof, rear, zB);
    c[7] = P(floor, rear, zA);
    c[8] = P(floor, rearEnd, zA);
    c[9] = P(floor, S(38), zA);
    c[10] = P(floor, S(38), zB);
    c[11] = P(floor, rearEnd, zB);
    c[12] = P(floor, rear, zB);
    c[13] = P(brk, rearEnd, zA);
    c[14] = P(brk, S(39), zA);
    c[15] = P(brk, S(39), zB);
    c[16] = P(brk, rearEnd, zB);
}

void SetUpCounterweight(const TowerEntries& e, TowerPointSet& p) {
    auto S = [&](int k) { return static_cast<double>(e.S(k)); };
    const double bottom = S(201), y = S(200);
    // Along the outline: the step, the top edge, the step on the other side,
    // the full width down to the chamfers and the bottom edge.
    const double xz[11][2] = {{0, 0},
                              {bottom + S(203), -S(206)},
                              {bottom + S(203), -S(208)},
                              {bottom + S(204), -S(209)},
                              {bottom + S(204), S(209)},
                              {bottom + S(203), S(208)},
                              {bottom + S(203), S(206)},
                              {bottom + S(205), S(206)},
                              {bottom, S(207)},
                              {bottom, -S(207)},
                              {bottom + S(205), -S(206)}};
    auto& c = p.CounterweightOutline;
    for (std::size_t i = 1; i <= 10; ++i) {
        c[i] = P(xz[i][0], y, xz[i][1]);
        c[i + 10] = P(xz[i][0], y + S(202), xz[i][1]);
    }
}

} // namespace veltrano
