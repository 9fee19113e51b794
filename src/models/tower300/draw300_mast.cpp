// The tower mast: its laced faces, the sides of its two railed platforms and
// the ladder inside it with a rest platform every 12 rungs.
#include "models/tower300/tower_pen.h"

#include "scene/lacing.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

// Mast face k: foot corners A, B and the top corners C above A, D above B.
constexpr int kFaceCorners[5][4] = {
    {0, 0, 0, 0}, {1, 2, 5, 6}, {2, 3, 6, 7}, {3, 4, 7, 8}, {4, 1, 8, 5}};

// The sides at the back (first two) and in front (last two) in elevation,
// by the sector of the carrier angle.
constexpr int kMastSides[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};

// A side of the mast platforms: the ring points along its outer edge, the
// points on the mast face line at its two ends, and its neighbours at those
// ends.
struct PlatformSide {
    // Neighbouring sides share a corner point: side 1 ends at ring point 4, where side 2 begins,
    // and side 4 closes the ring at point 1.
    int o[4];
    int e1, e4;
    // The side adjoining at o[0] and the side adjoining at o[3]. They decide whether that end
    // needs an edge and a rail of its own.
    int neighbour1, neighbour4;
};
// The empty row 0 lets a side number from 1 to 4 index the table directly.
constexpr PlatformSide kPlatformSides[5] = {{},
                                            {{1, 2, 3, 4}, 12, 5, 4, 2},
                                            {{4, 5, 6, 7}, 3, 8, 1, 3},
                                            {{7, 8, 9, 10}, 6, 11, 2, 4},
                                            {{10, 11, 12, 1}, 9, 2, 3, 1}};

// Draws the lacing, both uprights and the top edge, but not the foot edge. Face 1 draws 1-5, 2-6
// and 5-6; face 2 draws 2-6 again, because each face draws both of its uprights.
void Face(TowerPen& pen, int face) {
    // Set on every call, so a face does not depend on the width used by the part drawn before it.
    pen.SetWidth(pen.Width());
    if (face < 1 || face > 4) return;
    const auto& m = pen.p.MastCorner;
    const auto* k = kFaceCorners[face];
    const Point4 &A = m[static_cast<std::size_t>(k[0])], &B = m[static_cast<std::size_t>(k[1])],
                 &C = m[static_cast<std::size_t>(k[2])], &D = m[static_cast<std::size_t>(k[3])];
    Check(DrawPanelLacing(LacingCraneOf(pen.c), &pen.t, pen.lattice(), A, B, C, D, false));
    // Always the elevation's (x, y): a face is drawn in elevation and 3-D only.
    for (const auto& [a, b] : {std::pair{&A, &C}, {&B, &D}, {&C, &D}}) {
        if (pen.cad)
            Check(CadAddLine(&pen.t, *a, *b, pen.lattice()));
        else
            pen.t.Line(a->x, a->y, b->x, b->y, pen.lattice());
    }
}

// Draws one side of both mast platforms, or in plan of the chosen one only. The platform number is
// ignored outside plan; in plan a 0 matches neither platform.
void PlatformSideOf(TowerPen& pen, int side, int platform) {
    const Rgb colour =
        pen.Feet().MastPlatformColourSwitch() == 1.0f ? kTowerPartGrey : pen.lattice();
    const float W = pen.Width(0.75f);
    if (pen.cad)
        SetCadLineWidth(W);
    else
        pen.t.DrawWidth = W;
    WindowValues w;
    const bool plan = !pen.elevation();
    if (plan) {
        SetupDrawingScale(&pen.t, pen.printLike, w);
        pen.t.DrawWidth = 1.0f;
    }
    if (side < 1 || side > 4) return;
    const PlatformSide& s = kPlatformSides[side];
    // A side with zero or negative width does not exist, neither for drawing nor as a neighbour.
    auto has = [&](int pf, int sd) { return pen.Feet().MastPlatformWidth(pf, sd) > 0; };
    for (int pf = 1; pf <= 2; ++pf) {
        if (plan && pf != platform) continue;
        if (!has(pf, side)) continue;
        const auto& ring = pf == 1 ? pen.p.MastPlatform1 : pen.p.MastPlatform2;
        auto floor = [&](int i) -> const Point4& { return ring[static_cast<std::size_t>(i)]; };
        // Rail tops are stored 16 places after their floor points, so the post at ring point 4
        // runs from entry 4 to entry 20.
        auto rail = [&](int i) -> const Point4& { return ring[static_cast<std::size_t>(i + 16)]; };
        const int o1 = s.o[0], o4 = s.o[3];
        // An end is open when the adjoining side has no platform at this level. Otherwise the walk
        // continues round the corner, and a line across it would bar the way.
        const bool open1 = !has(pf, s.neighbour1), open4 = !has(pf, s.neighbour4);
        if (plan) {
            // For side 1 this is the quadrilateral 1, 4, 5, 12. The black lines that follow trace
            // its outer edge and both ends; the edge along the mast gets none.
            const Point4 &a = floor(o1), &b = floor(o4), &d = floor(s.e4), &e = floor(s.e1);
            Check(FillPolygonGdi(&pen.t, w, Polygon4Points(a.x, a.z, b.x, b.z, d.x, d.z, e.x, e.z),
                                 pen.printLike, colour, 0, false, kBlack));
            pen.Line(floor(o1), floor(o4), kBlack);
            pen.Line(floor(o1), floor(s.e1), kBlack);
            pen.Line(floor(o4), floor(s.e4), kBlack);
            continue;
        }
        for (int o : s.o)
            pen.Line(floor(o), rail(o), colour);
        pen.Line(rail(o1), rail(o4), colour);
        if (pen.cad) {
            // The slab is a quarter of a foot thick, converted to drawing units by ds. The floor
            // needs no edge lines here, so open ends add only their rails.
            Check(DrawQuadSlab(&pen.t, floor(o1), floor(o4), floor(s.e4), floor(s.e1), colour,
                               static_cast<float>(0.25 / pen.ds)));
            if (open1) pen.Line(rail(o1), rail(s.e1), colour);
            if (open4) pen.Line(rail(o4), rail(s.e4), colour);
            continue;
        }
        pen.Line(floor(o1), floor(o4), colour);
        if (open1) {
            pen.Line(floor(o1), floor(s.e1), colour);
            pen.Line(rail(o1), rail(s.e1), colour);
        }
        if (open4) {
            pen.Line(floor(o4), floor(s.e4), colour);
            pen.Line(rail(o4), rail(s.e4), colour);
        }
    }
}

// Puts the pen width back however the ladder ends.
class KeepWidth {
public:
    // Reads the width from wherever this pen's drawing mode keeps it, the CAD setting or the
    // target, and the destructor writes it back to the same place.
    explicit KeepWidth(TowerPen& pen)
        : pen_(pen), kept_(pen.cad ? GetCadLineWidth() : pen.t.DrawWidth) {}
    ~KeepWidth() {
        if (pen_.cad)
            SetCadLineWidth(kept_);
        else
            pen_.t.DrawWidth = kept_;
    }
    // A copy would write the width back a second time, possibly over a later change.
    KeepWidth(const KeepWidth&) = delete;
    KeepWidth& operator=(const KeepWidth&) = delete;

private:
    TowerPen& pen_;
    float kept_;
};

// A section longer than this (in feet) is not laddered rung by rung.
constexpr double kLongestLadder = 20000.0;

// Adds in double and rounds to float once per coordinate, so rounding errors do not build up from
// rung to rung.
Point4 Plus(const Point4& a, double x, double y, double z) {
    return Point4{static_cast<float>(a.x + x), static_cast<float>(a.y + y),
                  static_cast<float>(a.z + z), 1.0f};
}

// Climbs the section one rung at a time. Each flight of 12 rungs starts at the mast's centre and
// leans towards the side of corners 3, 4, 7 and 8; at a rest platform the next flight starts at
// the centre again.
void Ladder(TowerPen& pen, Rgb colour, const std::array<Point4, 8>& corners) {
    const float w = pen.Width(0.5f);
    // Must come before SetWidth, or it would keep the ladder's half width instead of the caller's.
    KeepWidth keep(pen);
    pen.SetWidth(w);
    const Point4* c = corners.data() - 1; // c[1] .. c[8]
    const double ds = pen.ds;
    const double ax = static_cast<double>(c[5].x) - c[1].x,
                 ay = static_cast<double>(c[5].y) - c[1].y,
                 az = static_cast<double>(c[5].z) - c[1].z;
    const float L = static_cast<float>(std::sqrt(ax * ax + ay * ay + az * az));
    const double feet = L * ds;
    // Catches NaN and infinity before the conversions to whole numbers below, whose results would
    // be undefined for them.
    if (!std::isfinite(feet))
        throw TowerDrawFailure{AppError{errnum::Overflow,
                                        "The mast ladder is not drawn: the mast's corners are "
                                        "not numbers."}};
    // This limit also bounds the rung loop and keeps the count well within 32 bits.
    if (feet > kLongestLadder)
        throw TowerDrawFailure{
            AppError{errnum::Overflow, "The mast ladder is not drawn: a mast section of " +
                                           std::to_string(static_cast<long long>(feet)) +
                                           " ft is longer than a ladder is drawn for."}};
    // Rungs a foot apart, counted in 32 bits: the length in hundredths of a
    // foot, then in feet, each rounded halves to even.
    const auto n = static_cast<std::int32_t>(RoundHalfEven(RoundHalfEven(feet * 100.0) / 100.0));
    // A section of 0.5 ft gives 50 hundredths, then 0.5, then 0 rungs. Returning here also avoids
    // dividing by zero below. The double rounding shows at 12.504 ft: 1250 hundredths, then 12.5,
    // then 12 rungs, where rounding once would give 13.
    if (n <= 0) return;
    // The steps divide the true length by the whole count, so a section of 40.4 ft has 40 rungs
    // 1.01 ft apart and the last one reaches the top.
    const double dx = ax / n, dy = ay / n, dz = az / n;
    const double Mx = (static_cast<double>(c[1].x) + c[2].x + c[3].x + c[4].x) / 4;
    const double Mz = (static_cast<double>(c[1].z) + c[2].z + c[3].z + c[4].z) / 4;
    const double Ex = (static_cast<double>(c[7].x) + c[8].x) / 2;
    const double Ez = (static_cast<double>(c[7].z) + c[8].z) / 2;
    const double C = DegToRad(pen.carrier());
    // Half the ladder's width, 0.75 ft, turned by the carrier angle. At 0 degrees the two rails
    // lie 1.5 ft apart along x.
    const double ux = 0.75 / ds * std::cos(C), uz = -0.75 / ds * std::sin(C);
    const Point4 A1{static_cast<float>(Mx - ux), c[1].y, static_cast<float>(Mz - uz), 1.0f};
    const Point4 A2{static_cast<float>(Mx + ux), c[1].y, static_cast<float>(Mz + uz), 1.0f};
    // One twelfth of the way from the foot's centre to the middle of the top edge 7-8, so that k =
    // 12 would reach that side.
    const double sx = (Ex - Mx) / 12, sz = (Ez - Mz) / 12, sy = ay / n;
    // H and G are the two rails' points at the height of rung j, k twelfths of the way out. F is
    // the point at rung j on the mast's upright k.
    auto H = [&](int j, int k) { return Plus(A1, k * sx, j * sy, k * sz); };
    auto G = [&](int j, int k) { return Plus(A2, k * sx, j * sy, k * sz); };
    auto F = [&](int k, int j) { return Plus(c[k], j * dx, j * dy, j * dz); };
    const auto slab = static_cast<float>(0.25 / ds);

    // The foot of the current flight's two rails; none before the first
    // rung, so a one-rung section draws no rails.
    Point4 U{}, V{};
    bool flightStarted = false;
    for (std::int32_t j = 1; j <= n; ++j) {
        const bool platform = j % 12 == 0;
        if (platform || j == n) {
            // The flight ends at the lean of the rung before: at rung 12, k is 11. Using 12 % 12 =
            // 0 would draw the rails back to the centre.
            const int k = (j - 1) % 12;
            const Point4 h = H(j, k), g = G(j, k);
            if (flightStarted) {
                pen.Line(h, U, colour);
                pen.Line(g, V, colour);
            }
            if (pen.cad) pen.Line(h, g, colour);
        }
        // On a platform rung the lean is 0, which puts this rung at the centre, where the next
        // flight begins.
        const Point4 h = H(j, j % 12), g = G(j, j % 12);
        if (j == 1) {
            U = h;
            V = g;
            flightStarted = true;
        }
        if (platform) {
            const Point4 f1 = F(1, j), f2 = F(2, j), f3 = F(3, j), f4 = F(4, j);
            if (pen.cad) {
                // The three slabs leave a gap between h, g and these two points at the mast's
                // side, which is where the flight from below comes up.
                const Point4 w1 = H(j, 12), w2 = G(j, 12);
                Check(DrawQuadSlab(&pen.t, f1, f2, h, g, colour, slab));
                Check(DrawQuadSlab(&pen.t, f1, g, w2, f4, colour, slab));
                Check(DrawQuadSlab(&pen.t, f2, h, w1, f3, colour, slab));
            } else {
                pen.Line(f1, f2, colour);
                pen.Line(f2, f3, colour);
                pen.Line(f3, f4, colour);
                pen.Line(f4, f1, colour);
            }
            // The next flight's rails start from here. This must follow the rail lines above,
            // which still need the old flight's foot.
            U = h;
            V = g;
        }
        pen.Line(h, g, colour);
    }
}

// Moves the corners from numbering 1 to 8 down to 0 to 7, the layout that the ladder drawers
// expect.
std::array<Point4, 8> MastCorners(const TowerPointSet& p) {
    std::array<Point4, 8> c{};
    for (std::size_t i = 0; i < 8; ++i)
        c[i] = p.MastCorner[i + 1];
    return c;
}

} // namespace

Status DrawMastFace(CraneTypeContext& c, DrawingTarget& t, bool printLike, int face) {
    return RunTowerPart("mast", c, t, printLike, [&](TowerPen& pen) { Face(pen, face); });
}

Status DrawMastPlatformSide(CraneTypeContext& c, DrawingTarget& t, bool printLike, int side,
                            int platform) {
    return RunTowerPart("mast platform", c, t, printLike,
                        [&](TowerPen& pen) { PlatformSideOf(pen, side, platform); });
}

// When lacing is hidden the ladder is left out too, and that counts as success.
Status DrawMastLadderIfShown(CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                             const std::array<Point4, 8>& corners) {
    if (LacingHidden(&t)) return Status{};
    return DrawMastLadder(c, t, colour, corners);
}

// The corners come from the caller rather than from the pen's point set, so the ladder fits
// whichever section it is given.
Status DrawMastLadder(CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                      const std::array<Point4, 8>& corners) {
    return RunTowerPart("mast ladder", c, t, false,
                        [&](TowerPen& pen) { Ladder(pen, colour, corners); });
}

// Faces are drawn with this function's pen, while the platform sides and the ladder go through
// their own drawers, each with a pen of its own on the same target.
Status DrawTowerMast(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("mast", c, t, printLike, [&](TowerPen& pen) {
        const float W = pen.Width();
        const std::array<Point4, 8> corners = MastCorners(pen.p);
        auto side = [&](int k) { Check(DrawMastPlatformSide(c, t, printLike, k, 0)); };
        auto face = [&](int k) { Face(pen, k); };
        auto ladder = [&] { Check(DrawMastLadderIfShown(c, t, kTowerLadderGrey, corners)); };
        if (pen.cad) {
            SetCadLineWidth(W);
            for (int k = 1; k <= 4; ++k)
                side(k);
            for (int k = 1; k <= 4; ++k)
                face(k);
            ladder();
            return;
        }
        t.DrawWidth = W;
        // In plan the mast is only the square of its top corners.
        if (c.ViewMode != kElevationViewMode) {
            const auto& m = pen.p.MastCorner;
            pen.Line(m[5], m[6], pen.lattice());
            pen.Line(m[6], m[7], pen.lattice());
            pen.Line(m[7], m[8], pen.lattice());
            pen.Line(m[8], m[5], pen.lattice());
            return;
        }
        // Sector 2 gives 2, 3, 4, 1: platform sides 2 and 3, faces 2 and 3, the ladder, faces 4
        // and 1, then platform sides 4 and 1. The ladder must sit in the middle, as the front
        // faces lie over it and it lies over the back ones.
        const int* s = kMastSides[TowerViewSector(pen.carrier()) - 1];
        side(s[0]);
        side(s[1]);
        face(s[0]);
        face(s[1]);
        ladder();
        face(s[2]);
        face(s[3]);
        side(s[2]);
        side(s[3]);
    });
}

} // namespace veltrano
