// The walkways and the configurable parts of the slewing frame: side
// walkways A and B on the slewing section, the two box parts (solid, laced
// or an open frame) and the four railed platforms, joined into one railed
// walk or closed by end rails.
#include "models/tower300/tower_pen.h"

#include "scene/lacing.h"

#include <cmath>

namespace veltrano {

namespace {

// A colour code or style entry as the whole number nearest to it (halves to
// the even one). A value that is no 16-bit whole number, NaN included, is
// no code at all: -1, which no code or style means.
int CodeOf(float value) {
    const double r = std::nearbyint(static_cast<double>(value));
    if (!(r >= -32768.0 && r <= 32767.0)) return -1;
    return static_cast<int>(r);
}

// Code 1 light grey, 2 dark grey, any other the lattice colour.
Rgb CodeColour(const TowerPen& pen, float entry) {
    switch (CodeOf(entry)) {
    case 1:
        return kTowerLightGrey;
    case 2:
        return kTowerPartGrey;
    default:
        return pen.lattice();
    }
}

// ---- Side walkways ---------------------------------------------------------

struct WalkwayLines {
    bool b; // walkway B, else A
    // The lines of the 3-D view: the inner side against the slewing section
    // has neither floor line nor rail. 1..4 floor corners, 5..8 rail tops.
    int cad[10][2];
};

constexpr WalkwayLines kWalkwayA{
    false, {{1, 2}, {2, 3}, {4, 1}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {8, 5}}};
constexpr WalkwayLines kWalkwayB{
    true, {{2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {6, 7}, {7, 8}, {8, 5}}};

void Walkway(TowerPen& pen, const WalkwayLines& k, const std::array<Point4, 5>& C,
             const std::array<Point4, 5>& R) {
    const auto feet = pen.Feet();
    if (!((k.b ? feet.WalkwayBWidth() : feet.WalkwayAWidth()) > 0)) return;
    const Rgb grey = kTowerPartGrey;
    const float w = pen.Width(0.75f);
    auto at = [&](int i) -> const Point4& {
        return i <= 4 ? C[static_cast<std::size_t>(i)] : R[static_cast<std::size_t>(i - 4)];
    };
    if (pen.cad) {
        SetCadLineWidth(w);
        for (const auto& l : k.cad)
            pen.Line(at(l[0]), at(l[1]), grey);
        // A floor a quarter of a foot thick, whatever the scale.
        Check(
            DrawQuadSlab(&pen.t, C[1], C[2], C[3], C[4], grey, static_cast<float>(0.25 / pen.ds)));
        return;
    }
    WindowValues wv;
    SetupDrawingScale(&pen.t, pen.printLike, wv);
    pen.t.DrawWidth = w;
    if (pen.c.ViewMode == kElevationViewMode) {
        constexpr int kEdges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6},
                                       {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};
        for (const auto& l : kEdges)
            pen.Line(at(l[0]), at(l[1]), grey);
        return;
    }
    Quad(pen, wv, C[1], C[2], C[3], C[4], grey, 1);
}

// ---- Box parts -------------------------------------------------------------

// A step of a box part's line work: a line between corners a and b (1..4
// bottom, 5..8 top) or, with a = 0, the lacing of panel b.
struct BoxStep {
    std::int8_t a, b;
};
enum : std::int8_t { kLaceMinusZ = 1, kLacePlusZ = 2, kLaceBottom = 3, kLaceTop = 4 };

// The edges and the long-wall lacings of an open or laced box in elevation,
// back to front for the quadrant of the jib's view angle.
constexpr BoxStep kBoxElevation[4][14] = {{{2, 6},
                                           {2, 3},
                                           {6, 7},
                                           {1, 2},
                                           {5, 6},
                                           {1, 5},
                                           {0, kLaceMinusZ},
                                           {3, 7},
                                           {3, 4},
                                           {7, 8},
                                           {0, kLacePlusZ},
                                           {4, 1},
                                           {8, 5},
                                           {4, 8}},
                                          {{3, 7},
                                           {3, 4},
                                           {7, 8},
                                           {0, kLacePlusZ},
                                           {2, 3},
                                           {6, 7},
                                           {2, 6},
                                           {4, 8},
                                           {4, 1},
                                           {8, 5},
                                           {1, 2},
                                           {5, 6},
                                           {1, 5},
                                           {0, kLaceMinusZ}},
                                          {{4, 8},
                                           {4, 1},
                                           {8, 5},
                                           {3, 4},
                                           {7, 8},
                                           {3, 7},
                                           {0, kLacePlusZ},
                                           {1, 5},
                                           {1, 2},
                                           {5, 6},
                                           {0, kLaceMinusZ},
                                           {2, 3},
                                           {6, 7},
                                           {2, 6}},
                                          {{1, 5},
                                           {1, 2},
                                           {5, 6},
                                           {0, kLaceMinusZ},
                                           {4, 1},
                                           {8, 5},
                                           {4, 8},
                                           {2, 6},
                                           {2, 3},
                                           {6, 7},
                                           {3, 4},
                                           {7, 8},
                                           {3, 7},
                                           {0, kLacePlusZ}}};

// The same in plan (the bottom's lacing, when laced, comes before).
constexpr BoxStep kBoxPlan[14] = {{1, 2}, {0, kLaceMinusZ}, {1, 5}, {5, 6}, {2, 3}, {2, 6}, {6, 7},
                                  {3, 4}, {0, kLacePlusZ},  {3, 7}, {7, 8}, {4, 1}, {4, 8}, {8, 5}};

constexpr int kBoxEdges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6},
                                  {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};

// The four walls of a box part or a platform's deck box, of bottom corners
// 1..4 and top corners 5..8: the -z side, the near end, the +z side and the
// far end.
constexpr int kWalls[5][4] = {{}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
// The two walls facing the viewer, back one first, for the quadrant.
constexpr int kFacingWalls[5][2] = {{}, {3, 4}, {4, 1}, {1, 2}, {2, 3}};

struct BoxPen {
    TowerPen& pen;
    const Point4* B; // 1..4
    const Point4* T; // 1..4
    Rgb colour;

    const Point4& at(int i) const { return i <= 4 ? B[i] : T[i - 4]; }
    void Line(int a, int b) const { pen.Line(at(a), at(b), colour); }
    void Lace(const Point4& a, const Point4& b, const Point4& c, const Point4& d) const {
        Check(DrawPanelLacing(LacingCraneOf(pen.c), &pen.t, colour, a, b, c, d, true));
    }
    void Lace(int panel) const {
        switch (panel) {
        case kLaceMinusZ:
            return Lace(B[2], B[1], T[2], T[1]);
        case kLacePlusZ:
            return Lace(B[3], B[4], T[3], T[4]);
        case kLaceBottom:
            return Lace(B[1], B[2], B[4], B[3]);
        default:
            return Lace(T[1], T[2], T[4], T[3]);
        }
    }
    // The line work of a step list; lacing only of a laced box.
    void Steps(const BoxStep* steps, std::size_t n, bool laced) const {
        for (std::size_t i = 0; i < n; ++i) {
            if (steps[i].a != 0)
                Line(steps[i].a, steps[i].b);
            else if (laced)
                Lace(steps[i].b);
        }
    }
    void Edges() const {
        for (const auto& e : kBoxEdges)
            Line(e[0], e[1]);
    }
    void Wall(const WindowValues& w, int k) const {
        const int* q = kWalls[k];
        Quad(pen, w, at(q[0]), at(q[1]), at(q[2]), at(q[3]), colour, 1);
    }
};

// Wall style s: 0 solid, 1 laced long walls, 2 open frame, any other
// nothing. Face style f for the bottom and top: 0 closed, 1 laced, 2 open.
void BoxPart(TowerPen& pen, int part) {
    if (part != 1 && part != 2) return;
    const auto feet = pen.Feet();
    const Rgb colour = CodeColour(pen, feet.BoxPartColourCode(part));
    const int s = CodeOf(feet.BoxPartWallStyle(part));
    const int f = CodeOf(feet.BoxPartFaceStyle(part));
    const float w = pen.Width();
    const std::size_t first = static_cast<std::size_t>(4 * part - 4);
    const BoxPen box{pen, &pen.p.BoxPartBottom[first], &pen.p.BoxPartTop[first], colour};
    const Point4* B = box.B;
    const Point4* T = box.T;
    const bool framed = s == 1 || s == 2;
    const bool facesOpen = f == 1 || f == 2;

    if (pen.cad) {
        SetCadLineWidth(w);
        if (s == 0 && f == 0) {
            Check(CadAddBox(&pen.t, B[1], B[2], B[4], B[3], T[1], T[2], T[4], T[3], colour));
        } else if (s == 0 && facesOpen) {
            if (f == 1) {
                box.Lace(kLaceBottom);
                box.Lace(kLaceTop);
            }
            for (const auto& q : {std::array{1, 2}, {3, 4}, {1, 4}, {2, 3}})
                Check(CadAddFace(&pen.t, B[q[0]], B[q[1]], T[q[1]], T[q[0]], colour, true, true));
            box.Edges();
        } else if (framed && (f == 0 || facesOpen)) {
            if (s == 1) {
                box.Lace(B[1], B[2], T[1], T[2]);
                box.Lace(kLacePlusZ);
            }
            if (f == 0) {
                Check(DrawQuadSlab(&pen.t, B[1], B[2], B[3], B[4], colour, 0.125f));
                Check(DrawQuadSlab(&pen.t, T[1], T[2], T[3], T[4], colour, 0.125f));
            } else if (f == 1) {
                box.Lace(kLaceBottom);
                box.Lace(kLaceTop);
            }
            box.Edges();
        }
        return;
    }

    WindowValues wv;
    SetupDrawingScale(&pen.t, pen.printLike, wv);
    pen.t.DrawWidth = w;
    if (pen.c.ViewMode == kElevationViewMode) {
        const int q = TowerViewSector(TowerJibViewAngle(pen.c));
        if (s == 0)
            for (int wall : kFacingWalls[q])
                box.Wall(wv, wall);
        else if (framed)
            box.Steps(kBoxElevation[q - 1], 14, s == 1);
        return;
    }
    if (framed) {
        if (f == 1) box.Lace(kLaceBottom);
        box.Steps(kBoxPlan, 14, s == 1);
    } else if (s == 0) {
        if (f == 0)
            Quad(pen, wv, B[1], B[2], B[3], B[4], colour, 1);
        else if (f == 1)
            box.Lace(kLaceBottom);
        for (int wall = 1; wall <= 4; ++wall)
            box.Wall(wv, wall);
        if (f == 0) {
            Quad(pen, wv, T[1], T[2], T[3], T[4], colour, 1);
        } else if (f == 1) {
            pen.t.DrawWidth = w; // the fills left it at 1
            for (const auto& e : {std::array{5, 6}, {6, 7}, {7, 8}, {8, 5}})
                box.Line(e[0], e[1]);
            box.Lace(kLaceTop);
        }
    }
}

// ---- Railed platforms ------------------------------------------------------

// Platform n: a deck box from its underside U to its deck P, a railing of
// two posts and a handrail on each long side up to the rail tops R, and at
// the far end an end rail (end switch exactly 1) or two rails joining it to
// the next platform's near rail tops. Only a next platform of some length
// is joined: one of none (or one the crane file lacks) has no place of its
// own, so the rails would run to wherever its corners lie; the end is
// closed instead.
void RailedPlatform(TowerPen& pen, int n, bool sideA, bool sideB) {
    if (n < 1 || n > 4) return;
    const auto feet = pen.Feet();
    const Rgb boxColour = CodeColour(pen, feet.RailedPlatformBoxColourCode(n));
    const Rgb deckColour = CodeColour(pen, feet.RailedPlatformDeckColourCode(n));
    const float w = pen.Width(0.75f);
    const std::size_t first = static_cast<std::size_t>(4 * n - 4);
    const Point4* U = &pen.p.RailedPlatformBase[first];
    const Point4* P = &pen.p.RailedPlatformDeck[first];
    const Point4* R = &pen.p.RailedPlatformRailTop[first];
    auto railing = [&](int a, int b) {
        pen.Line(P[a], R[a], deckColour);
        pen.Line(P[b], R[b], deckColour);
        pen.Line(R[a], R[b], deckColour);
    };
    auto farEnd = [&] {
        const bool endRail = feet.RailedPlatformEndSwitch(n) == 1.0f;
        if (!endRail && n == 4) return; // open
        const bool nextHasLength = pen.Has(TowerRailedPlatformLengthEntry(n + 1)) &&
                                   feet.RailedPlatformLength(n + 1) != 0.0f;
        if (!endRail && nextHasLength) {
            const Point4* N = &pen.p.RailedPlatformRailTop[first + 4];
            pen.Line(R[1], N[2], deckColour);
            pen.Line(R[4], N[3], deckColour);
            return;
        }
        pen.Line(R[1], R[4], deckColour);
    };
    if (pen.cad) {
        SetCadLineWidth(w);
        if (sideA) railing(1, 2);
        if (sideB) railing(3, 4);
        if (!sideA) return;
        farEnd();
        Check(DrawQuadSlab(&pen.t, P[1], P[2], P[3], P[4], deckColour, 0.01f));
        Check(CadAddBox(&pen.t, U[1], U[2], U[4], U[3], P[1], P[2], P[4], P[3], boxColour));
        return;
    }
    WindowValues wv;
    SetupDrawingScale(&pen.t, pen.printLike, wv);
    pen.t.DrawWidth = w;
    if (pen.c.ViewMode != kElevationViewMode) {
        Quad(pen, wv, P[1], P[2], P[3], P[4], deckColour, 1);
        return;
    }
    if (sideA) railing(1, 2);
    if (sideB) railing(3, 4);
    farEnd();
    const BoxPen box{pen, U, P, boxColour};
    for (int wall : kFacingWalls[TowerViewSector(TowerJibViewAngle(pen.c))])
        box.Wall(wv, wall);
}

} // namespace

Status DrawWalkwayA(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("side walkway", c, t, printLike, [&](TowerPen& pen) {
        Walkway(pen, kWalkwayA, pen.p.WalkwayACorner, pen.p.WalkwayARailTop);
    });
}

Status DrawWalkwayB(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("side walkway", c, t, printLike, [&](TowerPen& pen) {
        Walkway(pen, kWalkwayB, pen.p.WalkwayBCorner, pen.p.WalkwayBRailTop);
    });
}

Status DrawTowerBoxPart(CraneTypeContext& c, DrawingTarget& t, bool printLike, int part) {
    return RunTowerPart("box part", c, t, printLike, [&](TowerPen& pen) { BoxPart(pen, part); });
}

Status DrawRailedPlatform(CraneTypeContext& c, DrawingTarget& t, bool printLike, int platform,
                          bool sideA, bool sideB) {
    return RunTowerPart("railed platform", c, t, printLike,
                        [&](TowerPen& pen) { RailedPlatform(pen, platform, sideA, sideB); });
}

} // namespace veltrano
