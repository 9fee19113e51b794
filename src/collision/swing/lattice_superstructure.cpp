/*
 * Draws a lattice crane's upper frame and then ties its corners to four rear points in the same
 * colour. Two small lookups fetch corners by numbers counted from 1 and can lend one corner the
 * height of another. The CAD target gets solids built from those mixed corners, while a canvas
 * gets one flat box per edge of two closed chains.
 */
#include "collision/swing/lattice_superstructure.h"

#include "parts/part_pen.h"
#include "parts/upper_works.h"

namespace veltrano {

Status DrawLatticeSuperstructure(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                 const WindowValues& w, const std::array<Point4, 4>& W) {
    if (!CranePosed(c)) return NotPosedError();
    const Rgb colour = c.LatticeCraneColor;
    if (Status s = DrawLatticeUpperFrame(c, t, c.ViewMode, printLike, w, colour); !s) return s;
    const auto& table = c.Model->Lattice.UpperWorksPage;
    // Corner k of the upper works, or its x and z with the height of corner h.
    auto U = [&](int k, int h = 0) {
        // U(2, 3) has the x and z of corner 2 at the height of corner 3; h = 0 keeps the corner's
        // own height.
        const Point4 p = TablePoint(table, k);
        return Point4{p.x, h ? TablePoint(table, h).y : p.y, p.z, 1.0f};
    };
    auto Wp = [&](int k, int h = 0) {
        // k must be 1 to 4, as 0 would index far outside the array.
        const Point4& p = W[static_cast<std::size_t>(k - 1)];
        return Point4{p.x, h ? W[static_cast<std::size_t>(h - 1)].y : p.y, p.z, 1.0f};
    };
    if (IsCadTarget(&t)) {
        SetCadLineWidth(1.0f);
        const Point4 boxes[4][8] = {
            {U(1), U(2, 3), U(4, 1), U(3), U(1, 2), U(2, 4), U(4, 2), U(3, 4)},
            {Wp(2), U(6, 7), Wp(3, 2), U(7), Wp(2, 3), U(6), Wp(3), U(7, 6)},
            {U(5, 8), Wp(1), U(8), Wp(4, 1), U(5), Wp(1, 4), U(8, 5), Wp(4)},
            {Wp(1, 2), Wp(2, 4), Wp(4, 2), Wp(3, 4), Wp(1), Wp(2, 3), Wp(4, 1), Wp(3)},
        };
        for (const auto& b : boxes)
            if (Status s = CadAddBox(&t, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], colour);
                !s)
                return s;
        return Status{};
    }
    const Point4 chain[] = {U(1), U(2), U(3), U(4)};
    const Point4 rear[] = {Wp(4), U(8), U(5), Wp(1), Wp(2), U(6), U(7), Wp(3)};
    // The remainder closes the chain: k = 3 joins U(4) back to U(1). Only x and y are passed, so
    // depth plays no part.
    for (std::size_t k = 0; k < 4; ++k)
        t.Box(chain[k].x, chain[k].y, chain[(k + 1) % 4].x, chain[(k + 1) % 4].y, colour, true);
    for (std::size_t k = 0; k < 8; ++k)
        t.Box(rear[k].x, rear[k].y, rear[(k + 1) % 8].x, rear[(k + 1) % 8].y, colour, true);
    return Status{};
}

} // namespace veltrano
