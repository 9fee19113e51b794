// The tower base: support pads, the frame of beams and braces, the four arms
// and the struts from the anchors up to the mast, with the order that puts a
// strut behind or in front of its arm in elevation.
#include "models/tower300/tower_pen.h"

#include <cmath>

namespace veltrano {

namespace {

// Arm k's two corner sets (index 1..8): the first set and the face straight
// above or below it.
struct ArmCorners {
    const Point4* first[9];
    const Point4* second[9];
};

ArmCorners CornersOf(const TowerPointSet& p, int arm) {
    ArmCorners a{};
    const auto& lo = p.TowerBaseArmLower;
    const auto& hi = p.TowerBaseArmUpper;
    const bool lowerFirst = arm == 1 || arm == 3;
    for (int i = 1; i <= 8; ++i) {
        const auto j = static_cast<std::size_t>(8 * (arm - 1) + i);
        a.first[i] = lowerFirst ? &lo[j] : &hi[j];
        a.second[i] = lowerFirst ? &hi[j] : &lo[j];
    }
    return a;
}

// The three segments along an arm, each round its boundary.
constexpr int kArmSegments[3][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}};
// The plan outline's edges in drawing order.
constexpr int kArmOutline[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 1}};

// The five side faces of each arm that show in elevation, back to front,
// by the sector of the carrier angle (rows) and the arm (columns 1 to 4).
constexpr int kArmFaces[4][4][5][2] = {
    {{{6, 5}, {3, 4}, {7, 6}, {8, 7}, {4, 8}},
     {{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}},
     {{6, 5}, {3, 4}, {5, 1}, {1, 2}, {2, 3}},
     {{1, 2}, {8, 7}, {2, 3}, {3, 4}, {4, 8}}},
    {{{8, 7}, {1, 2}, {4, 8}, {2, 3}, {3, 4}},
     {{6, 5}, {3, 4}, {5, 1}, {1, 2}, {2, 3}},
     {{8, 7}, {1, 2}, {4, 8}, {2, 3}, {3, 4}},
     {{6, 5}, {3, 4}, {5, 1}, {1, 2}, {2, 3}}},
    {{{6, 5}, {3, 4}, {5, 1}, {1, 2}, {2, 3}},
     {{1, 2}, {8, 7}, {2, 3}, {3, 4}, {4, 8}},
     {{6, 5}, {3, 4}, {7, 6}, {8, 7}, {4, 8}},
     {{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}}},
    {{{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}},
     {{6, 5}, {3, 4}, {4, 8}, {8, 7}, {7, 6}},
     {{1, 2}, {8, 7}, {7, 6}, {6, 5}, {5, 1}},
     {{6, 5}, {3, 4}, {4, 8}, {8, 7}, {7, 6}}},
};

// The second-pair arm drawn beside each strut, by sector (0 for none).
constexpr int kCoupledArm[4][5] = {
    {0, 0, 3, 0, 4}, {0, 3, 0, 4, 0}, {0, 0, 3, 0, 4}, {0, 3, 0, 4, 0}};

// Struts 1 and 4 go with arm 1, struts 2 and 3 with arm 2.
constexpr int kArmStruts[3][2] = {{0, 0}, {1, 4}, {2, 3}};

void Strut(TowerPen& pen, int strut) {
    const float w = pen.Width();
    pen.SetWidth(w);
    if (strut < 1 || strut > 4) return;
    const auto n = static_cast<std::size_t>(strut);
    pen.Line(pen.p.BaseAnchorPoint[n], pen.p.BaseStrutTop[n], pen.lattice());
}

// True when the strut lies behind its arm and is drawn before it.
bool StrutBehindArm(const TowerPointSet& p, int strut) {
    switch (strut) {
    case 1:
        return p.BaseStrutTop[1].x > p.TowerBaseArmLower[2].x;
    case 2:
        return p.BaseStrutTop[2].x < p.TowerBaseArmUpper[10].x;
    case 3:
        return p.BaseStrutTop[3].x > p.TowerBaseArmUpper[14].x;
    case 4:
        return p.BaseStrutTop[4].x < p.TowerBaseArmLower[6].x;
    default:
        return false;
    }
}

void Arm(TowerPen& pen, int arm);

void StrutInOrder(TowerPen& pen, int strut, bool beforeArm) {
    const bool behind = StrutBehindArm(pen.p, strut);
    const bool now = behind == beforeArm;
    int coupled = 0;
    if (TowerHasSecondArmPair(pen.Feet().SecondArmPairCode()) && strut >= 1 && strut <= 4)
        coupled = kCoupledArm[TowerViewSector(pen.carrier()) - 1][strut];
    if (!now) return;
    if (beforeArm && coupled) Arm(pen, coupled);
    Strut(pen, strut);
    if (!beforeArm && coupled) Arm(pen, coupled);
}

void ArmCad(TowerPen& pen, int arm) {
    if (arm == 1 || arm == 2) {
        Strut(pen, kArmStruts[arm][0]);
        Strut(pen, kArmStruts[arm][1]);
    } else if (arm != 3 && arm != 4) {
        return;
    }
    const ArmCorners a = CornersOf(pen.p, arm);
    for (const auto& s : kArmSegments) {
        // Corners i, j along one long side, and their partners across.
        const int i = s[0], j = s[1], k = s[3], l = s[2];
        Check(CadAddBox(&pen.t, *a.first[i], *a.first[j], *a.first[k], *a.first[l], *a.second[i],
                        *a.second[j], *a.second[k], *a.second[l], kTowerArmGrey));
    }
    if (arm == 1 || arm == 2) Arm(pen, arm + 2);
}

void ArmElevation(TowerPen& pen, int arm) {
    if (arm < 1 || arm > 4) return;
    const bool struts = arm <= 2;
    if (struts)
        for (int s : kArmStruts[arm])
            StrutInOrder(pen, s, true);
    pen.t.DrawWidth = 1.0f;
    const ArmCorners a = CornersOf(pen.p, arm);
    for (const auto& f : kArmFaces[TowerViewSector(pen.carrier()) - 1][arm - 1]) {
        const Point4& from = *a.first[f[0]];
        const Point4& to = *a.second[f[1]];
        FramedBox(pen.t, from.x, from.y, to.x, to.y, kTowerArmGrey);
    }
    if (struts)
        for (int s : kArmStruts[arm])
            StrutInOrder(pen, s, false);
}

void BasePlan(TowerPen& pen, const WindowValues& w) {
    const int arms = TowerHasSecondArmPair(pen.Feet().SecondArmPairCode()) ? 4 : 2;
    for (int arm = 1; arm <= arms; ++arm) {
        const ArmCorners a = CornersOf(pen.p, arm);
        for (const auto& s : kArmSegments) {
            const Point4 &q1 = *a.first[s[0]], &q2 = *a.first[s[1]], &q3 = *a.first[s[2]],
                         &q4 = *a.first[s[3]];
            Check(FillPolygonGdi(&pen.t, w,
                                 Polygon4Points(q1.x, q1.z, q2.x, q2.z, q3.x, q3.z, q4.x, q4.z),
                                 pen.printLike, kTowerArmGrey, 0, false, kBlack));
        }
        pen.t.DrawWidth = 1.0f;
        for (const auto& e : kArmOutline)
            pen.Line(*a.first[e[0]], *a.first[e[1]], kBlack);
    }
    for (int s = 1; s <= 4; ++s)
        Strut(pen, s);
}

void Arm(TowerPen& pen, int arm) {
    if ((arm == 3 || arm == 4) && !TowerHasSecondArmPair(pen.Feet().SecondArmPairCode())) return;
    WindowValues w;
    if (!pen.cad) SetupDrawingScale(&pen.t, pen.printLike, w);
    if (pen.cad)
        ArmCad(pen, arm);
    else if (pen.c.ViewMode == kElevationViewMode)
        ArmElevation(pen, arm);
    else
        BasePlan(pen, w);
}

} // namespace

bool TowerHasSecondArmPair(float entry9) {
    return std::fabs(entry9 - 1.0f) < 0.01f;
}

int TowerViewSector(float degrees) {
    const float a = WrapAngle180(degrees);
    if (a > 90.0f) return 1;
    if (a > 0.0f) return 2;
    if (a > -90.0f) return 3;
    return 4;
}

Status DrawTowerSupportPad(CraneTypeContext& c, DrawingTarget& t, bool printLike, int pad) {
    return RunTowerPart("support pad", c, t, printLike, [&](TowerPen& pen) {
        WindowValues w;
        if (!pen.cad) SetupDrawingScale(&t, printLike, w);
        const auto s = pen.Scaled();
        const float h = s.SupportPadHeight(), lx = s.SupportPadLengthX(),
                    lz = s.SupportPadLengthZ();
        if (pad < 1 || pad > 4) return;
        const Point4 C = pen.p.SupportPadCentre[static_cast<std::size_t>(pad)];
        const float xlo = C.x - lx / 2, xhi = C.x + lx / 2, zlo = C.z - lz / 2, zhi = C.z + lz / 2,
                    ylo = C.y - h / 2, yhi = C.y + h / 2;
        // B1..B4 under T1..T4, round the block from (-x, -z).
        Point4 q[9] = {{},
                       {xlo, ylo, zlo, 1},
                       {xhi, ylo, zlo, 1},
                       {xhi, ylo, zhi, 1},
                       {xlo, ylo, zhi, 1},
                       {xlo, yhi, zlo, 1},
                       {xhi, yhi, zlo, 1},
                       {xhi, yhi, zhi, 1},
                       {xlo, yhi, zhi, 1}};
        for (int i = 1; i <= 8; ++i)
            RotatePointAboutVertical(q[i], -pen.carrier(), C);
        auto polygon = [&](int a, int b, int d, int e) {
            Check(FillPolygonGdi(&t, w,
                                 Polygon4Points(q[a].x, pen.V(q[a]), q[b].x, pen.V(q[b]), q[d].x,
                                                pen.V(q[d]), q[e].x, pen.V(q[e])),
                                 printLike, kTowerPartGrey, 1, false, kBlack));
        };
        if (!pen.elevation()) {
            polygon(1, 2, 3, 4);
            return;
        }
        // The column from the pad up to the anchors, radius 0.4 of the
        // smaller side.
        const float r = 0.4f * MinOf2(lz, lx);
        const float anchor = pen.p.BaseAnchorPoint[1].y;
        if (pen.cad) {
            SetCadLineWidth(1.0f);
            Check(
                CadAddCylinder(&t, C, Point4{C.x, anchor, C.z, 1}, r, kTowerPartGrey, true, true));
            Check(CadAddBox(&t, q[1], q[2], q[4], q[3], q[5], q[6], q[8], q[7], kTowerPartGrey));
            return;
        }
        t.DrawWidth = 1.0f;
        FramedBox(t, C.x - r, C.y, C.x + r, anchor, kTowerPartGrey);
        // Faces x- (B4 B1 T1 T4), x+ (B2 B3 T3 T2), z- (B1 B2 T2 T1),
        // z+ (B3 B4 T4 T3); the two that face the viewer.
        enum { XNeg, XPos, ZNeg, ZPos };
        constexpr int faces[4][4] = {{4, 1, 5, 8}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 4, 8, 7}};
        constexpr int shown[4][2] = {{XPos, ZPos}, {ZNeg, XPos}, {ZNeg, XNeg}, {ZPos, XNeg}};
        for (int f : shown[TowerViewSector(pen.carrier()) - 1])
            polygon(faces[f][0], faces[f][1], faces[f][2], faces[f][3]);
    });
}

Status DrawTowerBaseFrame(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("base frame", c, t, printLike, [&](TowerPen& pen) {
        pen.SetWidth(pen.Width());
        const auto& A = pen.p.BaseAnchorPoint;
        const auto& K = pen.p.BaseMastCorner;
        const auto& F = pen.p.MastCorner;
        const Point4 m14 = Mid(A[1], A[4]), m23 = Mid(A[2], A[3]);
        const Point4* lines[14][2] = {
            {&A[1], &K[1]}, {&A[2], &K[2]}, {&A[3], &K[3]}, {&A[4], &K[4]}, {&A[1], &A[4]},
            {&A[2], &A[3]}, {&K[1], &m14},  {&K[4], &m14},  {&K[2], &m23},  {&K[3], &m23},
            {&F[1], &F[2]}, {&F[2], &F[3]}, {&F[3], &F[4]}, {&F[4], &F[1]}};
        for (const auto& l : lines)
            pen.Line(*l[0], *l[1], pen.lattice());
    });
}

Status DrawTowerBaseArm(CraneTypeContext& c, DrawingTarget& t, bool printLike, int arm) {
    return RunTowerPart("base arm", c, t, printLike, [&](TowerPen& pen) { Arm(pen, arm); });
}

Status DrawTowerBaseStrut(CraneTypeContext& c, DrawingTarget& t, bool printLike, int strut) {
    return RunTowerPart("base strut", c, t, printLike, [&](TowerPen& pen) { Strut(pen, strut); });
}

Status DrawTowerBaseStrutInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike, int strut,
                                 bool beforeArm) {
    return RunTowerPart("base strut", c, t, printLike,
                        [&](TowerPen& pen) { StrutInOrder(pen, strut, beforeArm); });
}

} // namespace veltrano
