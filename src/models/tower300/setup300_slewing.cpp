// The parts above the mast top that slew with the jib: the mast-top point,
// the slewing section, the tower head and the parts on the tower axis.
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

} // namespace veltrano
