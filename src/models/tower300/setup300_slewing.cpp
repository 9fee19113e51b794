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
    const auto d = e.ScaledWide();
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
    box(p.SlewingSectionCorner, d.SlewingSectionBottom(), d.SlewingSectionHeight(),
        d.SlewingSectionSizeY(), d.SlewingSectionSizeZ(), 0, d.SlewingSectionSizeY(),
        d.SlewingSectionSizeZ());
    box(p.TowerHeadCorner, d.TowerHeadBottom(), d.TowerHeadHeight(), d.TowerHeadBaseSizeY(),
        d.TowerHeadBaseSizeZ(), d.TowerHeadTopShift(), d.TowerHeadTopSizeY(),
        d.TowerHeadTopSizeZ());

    p.AxisCylinderEndA[1] = P(d.AxisCylinderABottom(), 0, 0);
    p.AxisCylinderEndA[2] = P(d.AxisCylinderABottom() + d.AxisCylinderALength(), 0, 0);
    p.AxisCylinderEndB[1] = P(d.AxisCylinderBBottom(), 0, 0);
    p.AxisCylinderEndB[2] = P(d.AxisCylinderBBottom() + d.AxisCylinderBLength(), 0, 0);
    p.AxisBlockCentre = P(d.AxisBlockHeight() / 2 + d.AxisBlockBottom(), 0, 0);
}

void SetUpWalkways(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.ScaledWide();
    // Both floors at one height; A reaches out from the -z face, B from the
    // +z face, each centred on the tower axis along y.
    const double floor = d.SlewingSectionBottom() + d.WalkwayFloorRise(),
                 face = d.SlewingSectionSizeZ() / 2;
    const double la = d.WalkwayALength() / 2, wa = d.WalkwayAWidth();
    p.WalkwayACorner[1] = P(floor, la, -face - wa);
    p.WalkwayACorner[2] = P(floor, -la, -face - wa);
    p.WalkwayACorner[3] = P(floor, -la, -face);
    p.WalkwayACorner[4] = P(floor, la, -face);
    const double lb = d.WalkwayBLength() / 2, wb = d.WalkwayBWidth();
    p.WalkwayBCorner[1] = P(floor, lb, face);
    p.WalkwayBCorner[2] = P(floor, -lb, face);
    p.WalkwayBCorner[3] = P(floor, -lb, face + wb);
    p.WalkwayBCorner[4] = P(floor, lb, face + wb);
    for (std::size_t k = 1; k <= 4; ++k) {
        p.WalkwayARailTop[k] = p.WalkwayACorner[k];
        p.WalkwayARailTop[k].x = static_cast<float>(p.WalkwayACorner[k].x + d.WalkwayARailHeight());
        p.WalkwayBRailTop[k] = p.WalkwayBCorner[k];
        p.WalkwayBRailTop[k].x = static_cast<float>(p.WalkwayBCorner[k].x + d.WalkwayBRailHeight());
    }
}

void SetUpCab(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.ScaledWide();
    // Roof, floor and window-break levels; the closed rear part reaches
    // from the rear wall to rearEnd, the cab spans zB to zA.
    const double roof = d.CabRoofHeight(), floor = d.CabFloorHeight(),
                 brk = d.CabWindowBreakHeight();
    const double rear = d.CabRearY(), rearEnd = d.CabRearY() + d.CabRearDepth();
    const double zA = d.CabSideZ() + d.CabWidth(), zB = d.CabSideZ();
    auto& c = p.CabCorner;
    // A level's six corners from `first`: rear wall, end of the rear part and
    // front along zA, then back along zB.
    auto level = [&](std::size_t first, double x, double front) {
        const double ys[3] = {rear, rearEnd, front};
        for (std::size_t k = 0; k < 3; ++k) {
            c[first + k] = P(x, ys[k], zA);
            c[first + 5 - k] = P(x, ys[k], zB);
        }
    };
    level(1, roof, d.CabRoofFrontY());
    level(7, floor, d.CabFloorFrontY());
    c[13] = P(brk, rearEnd, zA);
    c[14] = P(brk, d.CabWindowBreakY(), zA);
    c[15] = P(brk, d.CabWindowBreakY(), zB);
    c[16] = P(brk, rearEnd, zB);
}

void SetUpCounterweight(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.ScaledWide();
    const double bottom = d.CounterweightBottom(), y = d.CounterweightFaceY();
    // Along the outline: the step, the top edge, the step on the other side,
    // the full width down to the chamfers and the bottom edge.
    const double xz[11][2] = {
        {0, 0},
        {bottom + d.CounterweightStepRise(), -d.CounterweightBodyHalfWidth()},
        {bottom + d.CounterweightStepRise(), -d.CounterweightStepHalfWidth()},
        {bottom + d.CounterweightTopRise(), -d.CounterweightTopHalfWidth()},
        {bottom + d.CounterweightTopRise(), d.CounterweightTopHalfWidth()},
        {bottom + d.CounterweightStepRise(), d.CounterweightStepHalfWidth()},
        {bottom + d.CounterweightStepRise(), d.CounterweightBodyHalfWidth()},
        {bottom + d.CounterweightChamferRise(), d.CounterweightBodyHalfWidth()},
        {bottom, d.CounterweightBottomHalfWidth()},
        {bottom, -d.CounterweightBottomHalfWidth()},
        {bottom + d.CounterweightChamferRise(), -d.CounterweightBodyHalfWidth()}};
    auto& c = p.CounterweightOutline;
    for (std::size_t i = 1; i <= 10; ++i) {
        c[i] = P(xz[i][0], y, xz[i][1]);
        c[i + 10] = P(xz[i][0], y + d.CounterweightThickness(), xz[i][1]);
    }
}

} // namespace veltrano
