// The parts of the tower that slew with the jib around the mast top: the
// axis cylinders and block, the slewing section, the tower head and its top,
// the counter-jib ties, the operator's cab and the counterweight.
#include "models/tower300/tower_pen.h"

#include "scene/lacing.h"
#include "scene/load_beam.h"

#include <cmath>

namespace veltrano {

namespace {

// Axis cylinder A or B (drawn only when its length is above 0).
void AxisCylinder(TowerPen& pen, const std::array<Point4, 3>& E, bool cylinderB) {
    // The test is made on the length in feet, and written as a negated comparison, so that a zero,
    // a negative and a not-a-number length all leave the part undrawn.
    const auto feet = pen.Feet();
    if (!((cylinderB ? feet.AxisCylinderBLength() : feet.AxisCylinderALength()) > 0)) return;
    const auto s = pen.Scaled();
    const float r = cylinderB ? s.AxisCylinderBRadius() : s.AxisCylinderARadius();
    const Rgb colour = pen.lattice();
    if (pen.cad) {
        Check(CadAddCylinder(&pen.t, E[1], E[2], r, colour, true, true));
        return;
    }
    WindowValues w;
    SetupDrawingScale(&pen.t, pen.printLike, w);
    pen.t.DrawWidth = 1.0f;
    if (pen.c.ViewMode == kElevationViewMode) {
        // The radius is laid off along page x alone, which suits an axis that stands upright on
        // the page. With ends (10, 0) and (10, 4) and r 0.5 the corners are (9.5, 0), (10.5, 0),
        // (10.5, 4) and (9.5, 4).
        Check(FillPolygonGdi(&pen.t, w,
                             Polygon4Points(E[1].x - r, E[1].y, E[1].x + r, E[1].y, E[2].x + r,
                                            E[2].y, E[2].x - r, E[2].y),
                             pen.printLike, colour, 1, false, kBlack));
        return;
    }
    // In plan the cylinder is a disc in x and z about its first end. The coloured disc goes down
    // before the black ring, which it would otherwise cover, and the fill style is Transparent by
    // then so that the ring does not fill the disc again.
    pen.t.FillColor = colour;
    pen.t.fillStyle = FillStyle::Solid;
    pen.t.Circle(E[1].x, E[1].z, r, colour, 0.0, 0.0, 1.0);
    pen.t.fillStyle = FillStyle::Transparent;
    pen.t.Circle(E[1].x, E[1].z, r, kBlack, 0.0, 0.0, 1.0);
}

// The twelve edges of a box of corners K(1..8), underside 1..4, top 5..8.
constexpr int kBoxEdges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6},
                                  {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};

// Corners count from 1, so K[0] is never read; the same holds for the other point arrays here.
void Edges(TowerPen& pen, const std::array<Point4, 9>& K) {
    for (const auto& e : kBoxEdges)
        pen.Line(K[static_cast<std::size_t>(e[0])], K[static_cast<std::size_t>(e[1])],
                 pen.lattice());
}

// The four corners of a row are handed on in table order, so the order inside a row is part of the
// data and not only the choice of face.
void Lacing(TowerPen& pen, const std::array<Point4, 9>& K, const int (&panels)[4][4]) {
    for (const auto& p : panels)
        Check(DrawPanelLacing(LacingCraneOf(pen.c), &pen.t, pen.lattice(),
                              K[static_cast<std::size_t>(p[0])], K[static_cast<std::size_t>(p[1])],
                              K[static_cast<std::size_t>(p[2])], K[static_cast<std::size_t>(p[3])],
                              false));
}

// Each row gives a lower edge and then the upper edge above it, in the same direction: in {4, 1,
// 8, 5} corner 8 stands over 4 and 5 over 1.
constexpr int kSectionPanels[4][4] = {{1, 2, 5, 6}, {2, 3, 6, 7}, {3, 4, 7, 8}, {4, 1, 8, 5}};
// The same four faces as for the slewing section, but the first and last rows run along their edge
// the other way.
constexpr int kHeadPanels[4][4] = {{2, 1, 6, 5}, {2, 3, 6, 7}, {3, 4, 7, 8}, {1, 4, 5, 8}};

} // namespace

// The flag picks both the length tested and the radius, so it has to agree with the end points
// passed beside it.
Status DrawAxisCylinderA(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("axis cylinder", c, t, printLike,
                        [&](TowerPen& pen) { AxisCylinder(pen, pen.p.AxisCylinderEndA, false); });
}

Status DrawAxisCylinderB(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("axis cylinder", c, t, printLike,
                        [&](TowerPen& pen) { AxisCylinder(pen, pen.p.AxisCylinderEndB, true); });
}

Status DrawAxisBlock(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("axis block", c, t, printLike, [&](TowerPen& pen) {
        if (!(pen.Feet().AxisBlockHeight() > 0)) return;
        const Point4& m = pen.p.AxisBlockCentre;
        const auto s = pen.Scaled();
        // Length and width are halved because they are laid off both ways from the centre. The
        // height stays whole for the CAD slab and is halved only in the elevation call.
        const float L = s.AxisBlockLength() / 2, W = s.AxisBlockWidth() / 2,
                    H = s.AxisBlockHeight();
        // In degrees. The kinematics has already put the centre on the page through the slewing
        // frame, so only the direction of the sides is still to be turned here.
        const float heading = c.Pose->SwingAngle + c.Pose->CarrierAngle;
        if (pen.cad) {
            // Turned with the jib, as the canvas draws it: length along the
            // heading, width across it.
            const double a = DegToRad(heading);
            // (ux, uz) points along the heading and (nx, nz) across it. Heading 0 gives (1, 0) and
            // (0, 1); heading 90 gives (0, -1) and (1, 0), so a growing angle turns the length
            // towards -z.
            const double ux = std::cos(a), uz = -std::sin(a), nx = std::sin(a), nz = std::cos(a);
            auto at = [&](double l, double n) {
                return Point4{static_cast<float>(m.x + l * ux + n * nx), m.y,
                              static_cast<float>(m.z + l * uz + n * nz), 1.0f};
            };
            // The corners go round the rectangle in turn; swapping two neighbours would cross its
            // sides.
            Check(DrawQuadSlab(&t, at(L, -W), at(L, W), at(-L, W), at(-L, -W), pen.lattice(), H));
            return;
        }
        WindowValues w;
        SetupDrawingScale(&t, printLike, w);
        // The two calls take different units: the elevation gets the scaled half sizes as they
        // are, the plan gets them multiplied by the drawing scale, which turns them back into
        // feet.
        if (c.ViewMode == kElevationViewMode)
            Check(DrawLatticeBeam(t, BeamLinesOf(c), m.x, m.y, L, W, H / 2, pen.lattice(), heading,
                                  false, false, 0.0f));
        else
            Check(DrawLatticeBeamPlan(t, BeamLinesOf(c), m.x, m.z, static_cast<float>(L * pen.ds),
                                      static_cast<float>(W * pen.ds), printLike, w, pen.lattice(),
                                      heading, false, false));
    });
}

Status DrawSlewingSection(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("slewing section", c, t, printLike, [&](TowerPen& pen) {
        const auto& K = pen.p.SlewingSectionCorner;
        pen.SetWidth(pen.Width());
        if (pen.cad || c.ViewMode == kElevationViewMode) {
            Edges(pen, K);
            Lacing(pen, K, kSectionPanels);
            return;
        }
        // Plan view shows only the top ring, closed by the edge from 8 back to 5, without uprights
        // or lacing.
        for (const auto& [a, b] : {std::pair{5, 6}, {6, 7}, {7, 8}, {8, 5}})
            pen.Line(K[static_cast<std::size_t>(a)], K[static_cast<std::size_t>(b)], pen.lattice());
    });
}

Status DrawTowerHead(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("tower head", c, t, printLike, [&](TowerPen& pen) {
        const auto& K = pen.p.TowerHeadCorner;
        pen.SetWidth(pen.Width());
        if (pen.cad) {
            Edges(pen, K);
            Lacing(pen, K, kHeadPanels);
            return;
        }
        // On the canvas the edges come after the lacing, so that they lie over the ends of its
        // bars. Unlike the slewing section, the head is drawn whole in plan as well.
        Lacing(pen, K, kHeadPanels);
        Edges(pen, K);
    });
}

Status DrawTowerHeadTop(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("tower head top", c, t, printLike, [&](TowerPen& pen) {
        const auto& H = pen.p.TowerHeadCorner;
        const auto& T = pen.p.TowerHeadTop;
        const Rgb colour = pen.lattice();
        if (pen.cad) {
            // CadAddBox is given its corners as two parallel edges, 5-8 and 6-7, whereas Quad
            // takes them in turn round the face. Both boxes stand on the same four head corners
            // and meet along T[3]-T[4].
            Check(CadAddBox(&t, H[5], H[8], H[6], H[7], T[1], T[2], T[3], T[4], colour));
            Check(CadAddBox(&t, H[5], H[8], H[6], H[7], T[3], T[4], T[5], T[6], colour));
            return;
        }
        WindowValues w;
        SetupDrawingScale(&t, printLike, w);
        t.DrawWidth = 1.0f;
        if (c.ViewMode != kElevationViewMode) {
            Quad(pen, w, T[1], T[2], T[4], T[3], colour, 1);
            Quad(pen, w, T[3], T[4], T[6], T[5], colour, 1);
            return;
        }
        const float a = TowerJibViewAngle(pen.c);
        // Joins consecutive points only, so a closed outline has to name its first point again at
        // the end.
        auto lines = [&](std::initializer_list<const Point4*> path) {
            const Point4* prev = nullptr;
            for (const Point4* q : path) {
                if (prev) pen.Line(*prev, *q, kBlack);
                prev = q;
            }
        };
        // Picks the long side to show: even top points with head corners 7 and 8, or odd ones with
        // 5 and 6. Exactly 90 takes the odd side and exactly -90 the even one. The two fills
        // overlap and carry no outline of their own, so no seam shows; the black path then goes
        // round both.
        if (a > 90.0f || a <= -90.0f) {
            Quad(pen, w, T[2], T[4], H[7], H[8], colour, 0);
            Quad(pen, w, T[4], T[6], H[7], H[8], colour, 0);
            lines({&H[8], &H[7], &T[6], &T[4], &T[2], &H[8]});
        } else {
            Quad(pen, w, T[1], T[3], H[6], H[5], colour, 0);
            Quad(pen, w, T[3], T[5], H[6], H[5], colour, 0);
            lines({&H[5], &H[6], &T[5], &T[3], &T[1], &H[5]});
        }
        // The end faces come last and cover what they overlap of the side. At 120 degrees the even
        // side is drawn with the T[1]-T[2] end, at -30 the odd side with the T[5]-T[6] end; 0
        // falls to the latter end.
        if (a > 0.0f) {
            Quad(pen, w, T[1], T[2], T[4], T[3], colour, 1);
            Quad(pen, w, H[5], H[8], T[2], T[1], colour, 1);
        } else {
            Quad(pen, w, T[3], T[4], T[6], T[5], colour, 1);
            Quad(pen, w, H[6], H[7], T[6], T[5], colour, 1);
        }
    });
}

Status DrawCounterJibTie(CraneTypeContext& c, DrawingTarget& t, bool printLike, int side) {
    return RunTowerPart("counter-jib tie", c, t, printLike, [&](TowerPen& pen) {
        pen.SetWidth(pen.Width(0.5f));
        // Any side other than 1 is taken as 2, which keeps the index within both arrays. The same
        // number picks the anchor and the head-top point, so a tie stays on its own side.
        const std::size_t k = side == 1 ? 1 : 2;
        pen.Line(pen.p.CounterJibTieAnchor[k], pen.p.TowerHeadTop[k], kTowerPartGrey);
    });
}

Status DrawTowerCab(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("cab", c, t, printLike, [&](TowerPen& pen) {
        // Only a switch of exactly 1 gives light grey; any other value, 0 included, keeps the
        // lattice colour.
        const Rgb colour = pen.Feet().CabColourSwitch() == 1.0f ? kTowerLightGrey : pen.lattice();
        const auto& K = pen.p.CabCorner;
        auto k = [&](int i) -> const Point4& { return K[static_cast<std::size_t>(i)]; };
        constexpr int kWindow[7][2] = {{13, 14}, {14, 15}, {15, 16}, {10, 15},
                                       {9, 14},  {15, 4},  {14, 3}};
        // Each wall joins corners to those numbered six higher, as 1 to 7 and 6 to 12. The side
        // between 3-4 and 9-10 has no wall and is closed by the window lines alone.
        constexpr int kWalls[3][4] = {{1, 7, 12, 6}, {1, 7, 8, 2}, {6, 12, 11, 5}};
        auto window = [&] {
            for (const auto& l : kWindow)
                pen.Line(k(l[0]), k(l[1]), colour);
        };
        auto outline = [&](int a, int b, int d, int e) {
            pen.Line(k(a), k(b), colour);
            pen.Line(k(b), k(d), colour);
            pen.Line(k(d), k(e), colour);
            pen.Line(k(e), k(a), colour);
        };
        if (pen.cad) {
            // A quarter of a foot in page units: at a drawing scale of 0.5 the slab is 0.5 thick.
            const auto slab = static_cast<float>(0.25 / pen.ds);
            Check(DrawQuadSlab(&t, k(1), k(3), k(4), k(6), colour, slab));
            Check(DrawQuadSlab(&t, k(7), k(9), k(10), k(12), colour, slab));
            for (const auto& f : kWalls)
                Check(CadAddFace(&t, k(f[0]), k(f[1]), k(f[2]), k(f[3]), colour, true, true));
            window();
            return;
        }
        WindowValues w;
        SetupDrawingScale(&t, printLike, w);
        t.DrawWidth = pen.Width();
        if (c.ViewMode == kElevationViewMode) {
            outline(1, 3, 4, 6);
            outline(7, 9, 10, 12);
            // Each wall is filled and outlined before the next, so a later wall hides the lines of
            // an earlier one beneath it. The window lines follow after all three and stay visible.
            for (const auto& f : kWalls) {
                Quad(pen, w, k(f[0]), k(f[1]), k(f[2]), k(f[3]), colour, 0);
                outline(f[0], f[1], f[2], f[3]);
            }
            window();
            return;
        }
        // The order matters in plan: the second slab is filled after the window lines and covers
        // those that run beneath it.
        Quad(pen, w, k(1), k(3), k(4), k(6), colour, 0);
        outline(1, 3, 4, 6);
        window();
        Quad(pen, w, k(7), k(9), k(10), k(12), colour, 0);
        outline(7, 9, 10, 12);
    });
}

Status DrawTowerCounterweight(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return RunTowerPart("counterweight", c, t, printLike, [&](TowerPen& pen) {
        const auto& K = pen.p.CounterweightOutline;
        auto k = [&](int i) -> const Point4& { return K[static_cast<std::size_t>(i)]; };
        const Rgb fill = kTowerArmGrey;
        if (pen.cad) {
            // Points 1 to 10 go round one face and each has its partner ten higher on the other.
            // The five boxes split that ten-sided face into convex pieces; a row that repeats a
            // point, as {1, 2, 1, 3}, gives a three-sided wedge.
            constexpr int kBoxes[5][4] = {
                {1, 2, 1, 3}, {1, 3, 10, 9}, {3, 4, 9, 8}, {4, 6, 8, 7}, {4, 5, 4, 6}};
            for (const auto& b : kBoxes)
                Check(CadAddBox(&t, k(b[0]), k(b[1]), k(b[2]), k(b[3]), k(b[0] + 10), k(b[1] + 10),
                                k(b[2] + 10), k(b[3] + 10), fill));
            return;
        }
        WindowValues w;
        SetupDrawingScale(&t, printLike, w);
        t.DrawWidth = 1.0f;
        auto quad = [&](int a, int b, int d, int e, std::int16_t outline) {
            Quad(pen, w, k(a), k(b), k(d), k(e), fill, outline);
        };
        if (c.ViewMode != kElevationViewMode) {
            // Bands across the thickness, from the middle one outwards; where two overlap the
            // later covers the earlier.
            quad(3, 4, 14, 13, 1);
            quad(4, 5, 15, 14, 1);
            quad(2, 3, 13, 12, 1);
            quad(1, 2, 12, 11, 1);
            quad(5, 6, 16, 15, 1);
            return;
        }
        const float a = TowerJibViewAngle(pen.c);
        // Face 2 shows above 0, the +z side beyond 90 either way; the slope
        // opposite the side is filled first.
        const bool faceTwo = a > 0.0f;
        // The same limits as the side choice in DrawTowerHeadTop; change both together, or the two
        // parts will show opposite sides at the same angle.
        const bool plusZSide = a > 90.0f || a <= -90.0f;
        if (plusZSide)
            quad(2, 3, 13, 12, 1);
        else
            quad(4, 5, 15, 14, 1);
        // Shifts face numbers to the other face: with 10 the piece {1, 2, 3, 10} becomes 11, 12,
        // 13, 20.
        const int o = faceTwo ? 10 : 0;
        // The pieces overlap, which does not show since they share one fill and have no outline.
        constexpr int kPieces[5][4] = {
            {1, 2, 3, 10}, {3, 4, 9, 10}, {3, 4, 8, 9}, {3, 4, 7, 8}, {5, 6, 7, 4}};
        for (const auto& q : kPieces)
            quad(q[0] + o, q[1] + o, q[2] + o, q[3] + o, 0);
        if (plusZSide) {
            quad(7, 8, 18, 17, 0);
            quad(6, 7, 17, 16, 0);
        } else {
            quad(9, 10, 20, 19, 0);
            quad(1, 10, 20, 11, 0);
        }
        // The remainder closes the ring: i = 10 leads back to 1, or from 20 to 11 on the second
        // face.
        for (int i = 1; i <= 10; ++i)
            pen.Line(k(i + o), k(i % 10 + 1 + o), kBlack);
        // Each path goes once round the two side bands just filled, leaving out the edge they
        // share, 7-17 or 10-20. Seven points make six lines, hence the loop's limit.
        constexpr int kPlusZ[7] = {16, 6, 7, 8, 18, 17, 16};
        constexpr int kMinusZ[7] = {1, 11, 20, 19, 9, 10, 1};
        const int* path = plusZSide ? kPlusZ : kMinusZ;
        for (int i = 0; i < 6; ++i)
            pen.Line(k(path[i]), k(path[i + 1]), kBlack);
    });
}

} // namespace veltrano
