/*
 * Draws the crawler undercarriage by filling one CrawlerLayout with points, radius and disc aspect
 * and passing it to the routine for the target and view. On a canvas, elevation and plan depend on
 * painting order, as later shapes cover earlier ones; the CAD routine builds solids and needs no
 * such order. The crane base goes first, beneath everything else. The roller routine draws one
 * track and serves both the elevation and the CAD solids.
 */
#include "parts/crawlers.h"

#include "parts/crawler_layout.h"

#include "geometry/angles.h"
#include "geometry/side_panels.h"
#include "parts/crane_base.h"
#include "parts/part_pen.h"

#include <array>
#include <cmath>

namespace veltrano {

Status DrawCrawlerRollers(DrawingTarget& t, const WindowValues& w, bool printLike,
                          double drawingScale, float carrierAngle, const Point4& p1In,
                          const Point4& p2In, const Point4& p3In, const Point4& p4In, float r,
                          float aspect, bool raise) {
    // Disc and hub radii as shares of r, both larger for print. On screen the 0.77 hub inside the
    // 0.92 disc leaves a dark rim of 0.15 r.
    const double disc = printLike ? 1.02 : 0.92;
    const double hub = printLike ? 0.87 : 0.77;
    auto up = [&](Point4 p) {
        if (raise) p.y += r;
        return p;
    };
    const Point4 p1 = up(p1In), p2 = up(p2In), p3 = up(p3In), p4 = up(p4In);
    // The CAD target gets solids and returns here: a cylinder along each tumbler axis and a box
    // one radius above and below the axes, which forms the track between them.
    if (IsCadTarget(&t)) {
        Status s = CadAddCylinder(&t, p1, p2, disc * r, kBlack, true, true);
        if (s) s = CadAddCylinder(&t, p3, p4, disc * r, kBlack, true, true);
        if (!s) return s;
        auto dy = [](Point4 p, float d) {
            p.y += d;
            return p;
        };
        return CadAddBox(&t, dy(p1, -r), dy(p2, -r), dy(p3, -r), dy(p4, -r), dy(p1, r), dy(p2, r),
                         dy(p3, r), dy(p4, r), kBlack);
    }
    t.DrawWidth = 1.0f;
    t.fillStyle = FillStyle::Solid;
    t.FillColor = kCrawlerDark;
    // The ellipse's vertical semi-axis is the factor times r; its width
    // narrows with the aspect as the track turns towards the viewer.
    auto ellipse = [&](const Point4& p, double semi) {
        t.Circle(p.x, p.y, semi / aspect, kBlack, 0.0, 0.0, aspect);
    };
    ellipse(p1, disc * r);
    ellipse(p4, disc * r);
    auto band = [&](const Point4& a, const Point4& b, Rgb fill, bool outline) {
        return FillPolygonGdi(
            &t, w, Polygon4Points(a.x, a.y + r, a.x, a.y - r, b.x, b.y - r, b.x, b.y + r), false,
            fill, outline ? 1 : 0, false, kBlack);
    };
    // Each band joins a near tumbler to the far one at the other end. With far tumblers at x = 0
    // and 100 and near ones at 20 and 120, the bands cover 20 to 100 and 0 to 120, so together
    // they fill the whole span behind the near face.
    Status s = band(p2, p4, kCrawlerDark, false);
    if (s) s = band(p1, p3, kCrawlerDark, false);
    if (!s) return s;
    // Tread lines are drawn only when the scale is fine enough. Each pair is a point near the rim
    // of a far disc in radii: with r = 50 at heading 0, {0.8, -0.45} starts 40 outward from p1 at
    // y - 22.5 and runs level to the near tumbler. The cosine narrows the offsets just as the
    // discs narrow.
    if (drawingScale < 0.028) {
        const double c = std::fabs(std::cos(DegToRad(carrierAngle)));
        constexpr std::array<std::array<double, 2>, 5> treads = {
            {{0.9, 0.0}, {0.8, -0.45}, {0.8, 0.45}, {0.55, -0.79}, {0.55, 0.79}}};
        for (const auto& [k, d] : treads)
            t.Line(p1.x - k * r * c, p1.y + d * r, p2.x, p2.y + d * r, kBlack);
        for (const auto& [k, d] : treads)
            t.Line(p4.x + k * r * c, p4.y + d * r, p3.x, p3.y + d * r, kBlack);
    }
    // The near face comes after the treads so that it covers their inner ends; its discs follow,
    // and the hubs last so that they stay visible.
    s = band(p2, p3, kBlack, true);
    if (!s) return s;
    t.DrawWidth = 1.0f;
    t.FillColor = kBlack;
    ellipse(p2, disc * r);
    ellipse(p3, disc * r);
    t.FillColor = kCrawlerHub;
    ellipse(p2, hub * r);
    ellipse(p3, hub * r);
    t.Line(p1.x, p1.y + r, p3.x, p3.y + r, kBlack);
    t.Line(p1.x, p1.y - r, p3.x, p3.y - r, kBlack);
    t.Line(p2.x, p2.y + r, p4.x, p4.y + r, kBlack);
    t.Line(p2.x, p2.y - r, p4.x, p4.y - r, kBlack);
    return Status{};
}

namespace {

using Undercarriage = CrawlerLayout;

// Paints far track, frame and body, then near track. The heading a must lie within -180 to 180,
// since its size decides which track is far and its sign which end of the frame is seen.
Status Elevation(const Undercarriage& u, float a) {
    DrawingTarget& t = u.t;
    const float r = u.r;
    const double H = u.A(1, 1).y;
    // Frame and body reach from a third of a radius below the tumbler axis to the top of the
    // track: H = 100 and r = 60 give 80 to 160.
    const double Hb = H - r / 3.0, Ht = H + r;
    t.fillStyle = FillStyle::Solid;
    if (std::fabs(a) <= 90.0f) {
        for (const Point4& p : {u.A(1, 2), u.A(1, 1), u.A(3, 4), u.A(3, 3)})
            t.Line(p.x, H - r, p.x, H + r, kBlack);
        Status s = u.Track(u.A(2, 2), u.A(2, 1), u.A(1, 1), u.A(1, 2));
        if (!s) return s;
        // From 0 to 90 the end block at corner 4 shows, below 0 the one at corner 7. The order of
        // the four boxes matters, as each may cover part of the one before.
        if (a >= 0.0f) {
            u.Box(u.F(4, 3), u.F(4, 2), Hb, Ht, kCrawlerFrame);
            u.Box(u.F(2, 1), u.F(1, 1), Hb, Ht, kCrawlerBody);
            u.Box(u.F(4, 4), u.F(4, 1), Hb, Ht, kCrawlerFrame);
            u.Box(u.F(2, 2), u.F(2, 1), Hb, Ht, kCrawlerBody);
        } else {
            u.Box(u.F(7, 7), u.F(7, 2), Hb, Ht, kCrawlerFrame);
            u.Box(u.F(2, 1), u.F(1, 1), Hb, Ht, kCrawlerBody);
            u.Box(u.F(7, 8), u.F(7, 1), Hb, Ht, kCrawlerFrame);
            u.Box(u.F(1, 1), u.F(1, 2), Hb, Ht, kCrawlerBody);
        }
        return u.Track(u.A(4, 3), u.A(4, 4), u.A(3, 4), u.A(3, 3));
    }
    // Past a quarter turn the tracks change places, so the second is painted first. The corner
    // order changes too, which keeps the second and third points on the face towards the viewer,
    // as the roller routine requires.
    Status s = u.Track(u.A(3, 4), u.A(3, 3), u.A(4, 3), u.A(4, 4));
    if (!s) return s;
    const int e = a > 90.0f ? 4 : 7; // the end face shown: rear block or front block
    u.Box(u.F(e, e == 4 ? 4 : 8), u.F(e, 1), Hb, Ht, kCrawlerFrame);
    u.Box(u.F(1, 2), u.F(2, 2), Hb, Ht, kCrawlerBody);
    u.Box(u.F(e, e == 4 ? 3 : 7), u.F(e, 2), Hb, Ht, kCrawlerFrame);
    if (a > 90.0f)
        u.Box(u.F(2, 2), u.F(2, 1), Hb, Ht, kCrawlerBody);
    else
        u.Box(u.F(1, 1), u.F(1, 2), Hb, Ht, kCrawlerBody);
    return u.Track(u.A(1, 1), u.A(1, 2), u.A(2, 2), u.A(2, 1));
}

// Serves both view modes, as the points have already been turned by the carrier matrix and solids
// need no choice by heading. One box spans the frame from end to end and another forms the body.
Status ThreeD(const Undercarriage& u) {
    Status s = u.Track(u.A(2, 2), u.A(2, 1), u.A(1, 1), u.A(1, 2));
    if (s) s = u.Track(u.A(4, 3), u.A(4, 4), u.A(3, 4), u.A(3, 3));
    if (!s) return s;
    const float H = u.A(1, 1).y;
    const float Hb = H - u.r / 3.0f, Ht = H + u.r;
    auto at = [](Point4 p, float y) {
        p.y = y;
        return p;
    };
    auto box = [&](const Point4& a, const Point4& b, const Point4& d, const Point4& e, Rgb col) {
        return CadAddBox(&u.t, at(a, Hb), at(b, Hb), at(d, Hb), at(e, Hb), at(a, Ht), at(b, Ht),
                         at(d, Ht), at(e, Ht), col);
    };
    s = box(u.F(4, 4), u.F(4, 3), u.F(7, 8), u.F(7, 7), kCrawlerFrame);
    if (s) s = box(u.F(1, 1), u.F(1, 2), u.F(2, 1), u.F(2, 2), kCrawlerBody);
    return s;
}

Status Plan(const Undercarriage& u, bool builtIn, Rgb colour) {
    constexpr std::int16_t plan = 2;
    auto poly = [&](const Point4& a, const Point4& b, const Point4& d, const Point4& e, Rgb fill,
                    bool outline) {
        return PartPolygon4(u.t, u.w, plan, a, b, d, e, fill, outline);
    };
    Status s;
    if (builtIn) {
        s = DrawBuiltInCrawlerPlan(u, colour);
    } else {
        // Each track is a rectangle from one radius behind its first tumbler axis to one radius
        // beyond its second.
        s = poly(u.T(1, 1, -1), u.T(1, 2, -1), u.T(2, 2, 1), u.T(2, 1, 1), kCrawlerDark, true);
        if (s)
            s = poly(u.T(3, 3, -1), u.T(3, 4, -1), u.T(4, 4, 1), u.T(4, 3, 1), kCrawlerDark, true);
    }
    if (s) s = poly(u.F(1, 1), u.F(1, 2), u.F(2, 2), u.F(2, 1), kCrawlerBody, true);
    if (!s) return s;
    u.t.DrawWidth = 1.0f;
    auto line = [&](int a, int b, int d, int e) {
        const Point4 p = u.F(a, b), q = u.F(d, e);
        u.t.Line(p.x, p.z, q.x, q.z, kBlack);
    };
    // Each pair of numbers is an argument pair for F: x from the first corner, z from the second.
    // The polygon is filled without outline, and only the edges listed are drawn, so no line
    // appears where two pieces join. The first block omits the edge (3,3) to (3,4), where the
    // fourth piece, a connecting beam, meets it.
    struct Piece {
        std::array<int, 8> poly;
        std::vector<std::array<int, 4>> lines;
    };
    const std::array<Piece, 5> pieces = {{
        {{3, 3, 3, 4, 4, 4, 4, 3}, {{3, 4, 4, 4}, {4, 4, 4, 3}, {4, 3, 3, 3}}},
        {{5, 5, 5, 6, 6, 6, 6, 5}, {{5, 6, 6, 6}, {6, 5, 5, 5}}},
        {{7, 7, 7, 8, 8, 8, 8, 7}, {{7, 7, 7, 8}, {7, 8, 8, 8}, {8, 7, 7, 7}}},
        {{3, 3, 6, 5, 6, 6, 3, 4}, {{3, 3, 6, 5}, {6, 6, 3, 4}}},
        {{8, 8, 5, 6, 5, 5, 8, 7}, {{8, 8, 5, 6}, {5, 5, 8, 7}}},
    }};
    for (const Piece& p : pieces) {
        const auto& k = p.poly;
        s = poly(u.F(k[0], k[1]), u.F(k[2], k[3]), u.F(k[4], k[5]), u.F(k[6], k[7]), kCrawlerFrame,
                 false);
        if (!s) return s;
        u.t.DrawWidth = 1.0f;
        for (const auto& l : p.lines)
            line(l[0], l[1], l[2], l[3]);
    }
    return Status{};
}

} // namespace

Status DrawCrawlers(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                    bool printLike, const WindowValues& w, Rgb colour) {
    if (!CranePosed(c)) return NotPosedError();
    Status s = DrawRotatedLatticePart(c, t, printLike);
    if (!s) return s;
    const CraneBaseInputs base = CurrentCraneBaseInputs(c);
    if (base.MattingThickness > 0.0f && base.MattingIsLattice) return Status{};

    // Radius, centre and corners are filled in below and must be set before any drawing routine
    // runs, because the layout's point helpers read them.
    Undercarriage u{c, t, w, printLike, 0.0f, 1.0f, {}, {}};
    const Result<float> r = ScaledEntry(c, 3);
    if (!r) return r.error();
    u.r = *r;
    // The added 0.001 keeps the aspect finite when the cosine reaches zero; it then tops out near
    // 1000.
    u.aspect =
        static_cast<float>(1.0 / (std::fabs(std::cos(DegToRad(c.Pose->CarrierAngle))) + 0.001));
    const LatticeCranePoints& q = c.Model->Lattice;
    u.C = q.BasePositionPage;
    // Entry 0 is a filler, so that the indices match corner numbers 1 to 8.
    u.P = {Point4{},           q.CrawlerBoxOneA,  q.CrawlerBoxOneB,
           q.CrawlerBoxTwoA,   q.CrawlerBoxTwoB,  q.CrawlerBoxThreeA,
           q.CrawlerBoxThreeB, q.CrawlerBoxFourA, q.CrawlerBoxFourB};

    const bool cad = IsCadTarget(&t);
    SetPartWidth(t, 1.0f);
    // The crane's own part option, which its set-up copied with the built-in
    // part's vertices; only then are those vertices this crane's.
    const bool builtIn = HasBuiltInPart(c.Model->BuiltInPartOption);
    if (viewMode == kElevationViewMode) {
        // The CAD document always gets the solid tracks.
        if (cad)
            s = builtIn ? DrawBuiltInCrawler3D(u, colour) : ThreeD(u);
        else
            s = builtIn ? DrawBuiltInCrawlerElevation(u, colour)
                        : Elevation(u, WrapAngle180(c.Pose->CarrierAngle));
    } else if (cad) {
        s = builtIn ? DrawBuiltInCrawler3D(u, colour) : ThreeD(u);
    } else {
        s = Plan(u, builtIn, colour);
    }
    // Runs even if the drawing routine above failed, so the canvas gets its pen state back either
    // way.
    if (!cad) {
        t.DrawWidth = 1.0f;
        t.fillStyle = FillStyle::Transparent;
    }
    return s;
}

} // namespace veltrano
