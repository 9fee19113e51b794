// The built-in crawler part: eight track units, two beams along the main
// tracks, two blocks with a post each, two pads in the crane colour and the
// frame's end face. Its shape comes from the built-in part's vertices and
// the undercarriage points; the heading and the crawler extension choose the
// painter's order.
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "parts/crawler_layout.h"
#include "scene/primitives.h"
#include "util/text_concat.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

namespace {

// Shared by the posts and blocks in the elevation, 3-D and plan drawings, so a change here
// recolours them in all three.
inline constexpr Rgb kPostGrey = RgbColor(110, 110, 110);

// Painter's orders written in a compact notation, first painted first:
//   Uk(a b c d)   track unit k through corners a, b, c, d of its quad
//   Mk[a b, ...]  faces of beam k (11, 12) between corner pairs
//   Kk[a b, ...]  faces of block k (9, 10) between corner pairs
//   Sp            the post under vertex p (31, 38)
//   D[u v, ...]   pad faces between vertex pairs
//   E4, E7        the frame's rear or front end face
// Index: heading band (below -90, -90 up to 0, exactly 0, 0 to 90, 90 and
// up), crawlers retracted then extended.
constexpr std::string_view kRetracted[5] = {
    "U7(3 4 1 2) U8(3 4 1 2) M12[3 4, 2 3, 4 1, 1 2] U5(3 4 1 2) S31 K9[1 2, 2 3, 4 1, 3 4] "
    "D[26 25, 27 25, 26 28, 27 28] E4 U6(3 1 4 2) S38 K10[3 4, 2 3, 4 1, 1 2] "
    "D[34 35, 34 32, 33 35, 33 32] U3(3 1 4 2) U4(2 1 4 3) M11[3 4, 4 1, 2 3, 1 2] U1(3 1 4 2) "
    "U2(3 1 4 2)",
    "U1(1 2 3 4) U2(1 2 3 4) M11[3 4, 2 3, 4 1, 1 2] U3(1 2 3 4) S31 K9[1 2, 4 1, 2 3, 3 4] "
    "D[26 25, 26 28, 27 25, 27 28] E4 U4(4 2 3 1) S38 K10[3 4, 4 1, 2 3, 1 2] "
    "D[34 35, 33 35, 34 32, 33 32] U5(1 2 3 4) U6(1 2 3 4) M12[3 4, 4 1, 2 3, 1 2] U7(1 2 3 4) "
    "U8(1 2 3 4)",
    "U2(1 2 3 4) U1(1 2 3 4) M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) S31 K9[3 4, 4 1, 2 3, 1 2] "
    "D[27 28, 26 28, 27 25, 26 25] E4 U3(1 2 3 4) S38 K10[1 2, 4 1, 2 3, 3 4] "
    "D[33 32, 33 35, 34 32, 34 35] U6(1 2 3 4) U5(1 2 3 4) M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) "
    "U7(1 2 3 4)",
    "U2(1 2 3 4) U1(1 2 3 4) M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) S38 K10[1 2, 4 1, 2 3, 3 4] "
    "D[33 32, 33 35, 34 32, 34 35] E7 U3(1 2 3 4) S31 K9[3 4, 4 1, 2 3, 1 2] "
    "D[27 28, 26 28, 27 25, 26 25] U6(1 2 3 4) U5(1 2 3 4) M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) "
    "U7(1 2 3 4)",
    "U8(3 4 1 2) U7(3 4 1 2) M12[1 2, 2 3, 4 1, 3 4] U6(3 4 1 2) S38 K10[1 2, 2 3, 4 1, 3 4] "
    "D[33 32, 34 32, 33 35, 34 35] E7 U5(3 1 4 2) S31 K9[3 4, 2 3, 4 1, 1 2] "
    "D[27 28, 27 25, 26 28, 26 25] U4(2 1 4 3) U3(3 1 4 2) M11[1 2, 4 1, 2 3, 3 4] U2(3 1 4 2) "
    "U1(3 1 4 2)",
};
// Extended: the far group first, the near group last and the near track unit
// once more so that it stays in front of its post.
constexpr std::string_view kExtended[5] = {
    "S38 K10[3 4, 2 3, 4 1, 1 2] D[33 32, 34 32, 33 35, 34 35] U7(3 4 1 2) U8(3 4 1 2) "
    "M12[3 4, 2 3, 4 1, 1 2] U5(3 4 1 2) E4 U6(3 1 4 2) U3(3 1 4 2) U4(2 1 4 3) "
    "M11[3 4, 4 1, 2 3, 1 2] U1(3 1 4 2) U2(3 1 4 2) S31 K9[3 4, 2 3, 4 1, 1 2] "
    "D[27 28, 27 25, 26 28, 26 25] U2(3 1 4 2)",
    "S31 K9[3 4, 2 3, 4 1, 1 2] D[26 25, 27 25, 26 28, 27 28] U1(1 2 3 4) U2(1 2 3 4) "
    "M11[3 4, 2 3, 4 1, 1 2] U3(1 2 3 4) E4 U4(4 2 3 1) U5(1 2 3 4) U6(1 2 3 4) "
    "M12[3 4, 4 1, 2 3, 1 2] U7(1 2 3 4) U8(1 2 3 4) S38 K10[3 4, 2 3, 4 1, 1 2] "
    "D[34 35, 34 32, 33 35, 33 32] U8(1 2 3 4)",
    "S31 K9[1 2, 2 3, 4 1, 3 4] D[26 25, 26 28, 27 25, 27 28] U2(1 2 3 4) U1(1 2 3 4) "
    "M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) E4 U3(1 2 3 4) U6(1 2 3 4) U5(1 2 3 4) "
    "M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4) S38 K10[1 2, 2 3, 4 1, 3 4] "
    "D[34 35, 33 35, 34 32, 33 32] U7(1 2 3 4)",
    "S31 K9[1 2, 2 3, 4 1, 3 4] D[26 25, 26 28, 27 25, 27 28] U2(1 2 3 4) U1(1 2 3 4) "
    "M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) E7 U3(1 2 3 4) U6(1 2 3 4) U5(1 2 3 4) "
    "M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4) S38 K10[1 2, 2 3, 4 1, 3 4] "
    "D[34 35, 33 35, 34 32, 33 32] U7(1 2 3 4)",
    "S38 K10[1 2, 2 3, 4 1, 3 4] D[33 32, 33 35, 34 32, 34 35] U8(3 4 1 2) U7(3 4 1 2) "
    "M12[1 2, 2 3, 4 1, 3 4] U6(3 4 1 2) E7 U5(3 1 4 2) U4(2 1 4 3) U3(3 1 4 2) "
    "M11[1 2, 4 1, 2 3, 3 4] U2(3 1 4 2) U1(3 1 4 2) S31 K9[1 2, 2 3, 4 1, 3 4] "
    "D[27 28, 26 28, 27 25, 26 25] U1(3 1 4 2)",
};

// One paint step. Faces of the same beam or block share kind and index and differ in their corner
// pair, so an order can put other pieces between them.
struct Piece {
    char kind = 0;       // U, M, K, S, D, E
    int index = 0;       // unit, beam, block, post vertex or end face
    int corners[4] = {}; // U: four corners; M, K, D: a pair
};

// Expands the notation into single pieces (one per face).
std::vector<Piece> Parse(std::string_view text) {
    // The text must be well formed: neither helper below moves past a character it does not know.
    // "M12[3 4, 2 3]" becomes two pieces of kind M and index 12, with corners 3 4 and then 2 3.
    std::vector<Piece> out;
    std::size_t i = 0;
    // Leaves `i` on the first character after the digits and gives 0 when there is no digit at
    // `i`.
    auto number = [&] {
        int n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            n = n * 10 + (text[i++] - '0');
        return n;
    };
    // Commas count as spaces, so the pairs in a bracket read as one run of numbers taken two at a
    // time.
    auto skipSpace = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
    };
    while (true) {
        skipSpace();
        if (i >= text.size()) break;
        Piece p;
        p.kind = text[i++];
        // D has no number of its own; its index stays 0 and the next character is already the
        // bracket.
        if (p.kind != 'D') p.index = number();
        if (p.kind == 'U') {
            ++i; // (
            for (int& corner : p.corners) {
                skipSpace();
                corner = number();
            }
            ++i; // )
            out.push_back(p);
        } else if (p.kind == 'M' || p.kind == 'K' || p.kind == 'D') {
            ++i; // [
            // The same `p` is pushed once per pair, so kind and index carry over and only the two
            // corners are overwritten.
            while (i < text.size() && text[i] != ']') {
                skipSpace();
                p.corners[0] = number();
                skipSpace();
                p.corners[1] = number();
                out.push_back(p);
                skipSpace();
            }
            ++i; // ]
        } else {
            out.push_back(p);
        }
    }
    return out;
}

// Gives the row of the two order tables. The limits matter: -90 belongs to band 1, 90 to band 4,
// and exactly 0 has a row of its own, so -0.5, 0 and 0.5 give bands 1, 2 and 3.
int HeadingBand(float a) {
    if (a < -90.0f) return 0;
    if (a < 0.0f) return 1;
    if (a == 0.0f) return 2;
    if (a < 90.0f) return 3;
    return 4;
}

// Works out the page corners, heights and post width once in the constructor; the elevation, 3-D
// and plan drawers then read them. It keeps a reference to the layout, which must therefore
// outlive it.
struct BuiltInPart {
    const CrawlerLayout& u;
    Rgb colour;
    // Rows 1 to 8 are the track units, 9 and 10 the blocks, 11 and 12 the beams. Row 0 and corner
    // 0 are unused, so the numbers in the order tables index it directly.
    std::array<std::array<Point4, 5>, 13> Q{}; // Q[k][n]: quad k, corner n (1-based)
    double H = 0, Hb = 0, Ht = 0, D = 0;
    float W = 1.0f;

    // Vertex n of the built-in part (1-based).
    const Point4& B(int n) const {
        // `n` must be at least 1; there is no range check, and 0 would turn into a huge index
        // after the cast.
        return u.c.Model->Points.BuiltInPartVertices[static_cast<std::size_t>(n - 1)];
    }

    explicit BuiltInPart(const CrawlerLayout& layout, Rgb crane) : u(layout), colour(crane) {
        auto set = [&](int k, Point4 a, Point4 b, Point4 c, Point4 d) {
            auto& q = Q[static_cast<std::size_t>(k)];
            q[1] = u.ToPage(a);
            q[2] = u.ToPage(b);
            q[3] = u.ToPage(c);
            q[4] = u.ToPage(d);
        };
        // Unit k spans the vertex pair 2k-1 and 2k as opposite corners: unit 1 takes vertices 1
        // and 2, unit 8 takes 15 and 16. All four corners lie at the first vertex's height, and
        // they run round the quad, so 1 and 3 are opposite.
        for (int k = 1; k <= 8; ++k) {
            const Point4 A = B(2 * k - 1), E = B(2 * k);
            set(k, {A.x, A.y, A.z, 1}, {A.x, A.y, E.z, 1}, {E.x, A.y, E.z, 1}, {E.x, A.y, A.z, 1});
        }
        // Unlike a track unit, a block gets the second vertex's height at corner 3. The block's
        // faces and its 3-D box read their two levels from corners 1 and 3, so levelling this quad
        // would flatten them.
        auto block = [&](int k, int first, int second) {
            const Point4 a = B(first), b = B(second);
            set(k, {a.x, a.y, a.z, 1}, {a.x, a.y, b.z, 1}, {b.x, b.y, b.z, 1}, {b.x, a.y, a.z, 1});
        };
        block(9, 29, 30);
        block(10, 36, 37);
        const auto& X = u.c.Model->Lattice.CrawlerPage;
        const Point4& C = u.C;
        // The offsets are subtracted from the centre C. Corners 1 and 2 share the front x and
        // corners 3 and 4 the back x, which the beam faces rely on when they choose the direction
        // of their slant. The elevation faces and the 3-D box take their heights from the part's
        // vertices, not from `y`.
        auto beam = [&](int k, int front, int back) {
            const auto f = static_cast<std::size_t>(front), b = static_cast<std::size_t>(back);
            const float y = X.Y[f];
            set(k, {C.x - X.X[f], y, C.z - X.Z[f], 1}, {C.x - X.X[f], y, C.z - X.Z[b], 1},
                {C.x - X.X[b], y, C.z - X.Z[b], 1}, {C.x - X.X[b], y, C.z - X.Z[f], 1});
        };
        beam(11, 1, 2);
        beam(12, 3, 4);
        const float r = u.r;
        // Lower and upper level of the frame and body. With r = 48, Hb is H - 16 + 15 = H - 1 and
        // Ht is H + 96.
        H = u.A(1, 1).y;
        Hb = H - r / 3.0 + r / 3.2;
        Ht = H + 2.0 * r;
        // Signed x distance by which the beam faces are shifted at the height of vertices 17 and
        // 18 against that of 19 and 20.
        D = static_cast<double>(B(20).x) - B(18).x;

        const CraneTypeContext& c = u.c;
        const auto& S = c.Model->ScaledDimensions;
        const float entry = IsLatticeType(c.CraneTypeCode) ? S[36] : S[35];
        // Rounded before the scaling, so off the printer W is a multiple of 15: 2.4 becomes 2 and
        // then 30. The elevation post reaches W to each side of its vertex, which makes it 60
        // wide.
        W = std::nearbyint(AtLeastOne(c.LineWidthFactor * entry));
        if (!u.t.isPrinter()) W *= 15.0f;
    }

    const Point4& Corner(int k, int n) const {
        return Q[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)];
    }
    Status Poly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, Rgb fill) const {
        return FillPolygonGdi(&u.t, u.w, Polygon4Points(x1, y1, x2, y2, x3, y3, x4, y4), false,
                              fill, 1, false, kBlack);
    }
    Status Paint(const Piece& p) const {
        switch (p.kind) {
        // The piece's corner order goes straight to Track, so U7(3 4 1 2) hands over the quad
        // starting from the corner opposite to 1.
        case 'U': {
            const int k = p.index;
            return u.Track(Corner(k, p.corners[0]), Corner(k, p.corners[1]),
                           Corner(k, p.corners[2]), Corner(k, p.corners[3]), true);
        }
        // Corners 1 and 2 shift by -D and corners 3 and 4 by +D at one level, and none shift at
        // the other. Pair 2 3 therefore gives a face whose sides slant in opposite directions,
        // while pair 1 2 gives one whose sides are parallel.
        case 'M': {
            const int k = p.index, a = p.corners[0], b = p.corners[1];
            auto s = [](int n) { return n <= 2 ? -1.0 : 1.0; };
            return Poly(Corner(k, a).x + s(a) * D, B(17).y, Corner(k, b).x + s(b) * D, B(18).y,
                        Corner(k, b).x, B(20).y, Corner(k, a).x, B(19).y, kCrawlerHub);
        }
        // An upright rectangle between the x of the two corners. Depth plays no part, so a face
        // seen edge-on shrinks to no width.
        case 'K': {
            const int k = p.index;
            const double ax = Corner(k, p.corners[0]).x, bx = Corner(k, p.corners[1]).x;
            const double y1 = Corner(k, 1).y, y3 = Corner(k, 3).y;
            return Poly(ax, y1, ax, y3, bx, y3, bx, y1, kPostGrey);
        }
        case 'S': {
            const Point4& top = B(p.index);
            return Poly(top.x - W, top.y, top.x + W, top.y, top.x + W, u.C.y, top.x - W, u.C.y,
                        kPostGrey);
        }
        // The two vertices are opposite corners of the rectangle: the pair gives both its x range
        // and its height range.
        case 'D': {
            const Point4 &a = B(p.corners[0]), &b = B(p.corners[1]);
            return Poly(a.x, a.y, a.x, b.y, b.x, b.y, b.x, a.y, colour);
        }
        case 'E': {
            u.t.fillStyle = FillStyle::Solid;
            if (p.index == 4)
                u.Box(u.F(4, 4), u.F(4, 3), Hb, Ht, kCrawlerFrame);
            else
                u.Box(u.F(7, 7), u.F(7, 8), Hb, Ht, kCrawlerFrame);
            return Status{};
        }
        default:
            return Status{};
        }
    }

    // 3-D pieces.
    static Point4 At(Point4 p, double y) {
        // `p` is a copy, so the stored corner keeps its own height.
        p.y = static_cast<float>(y);
        return p;
    }
    // The two orders are half a turn apart, the same as (1 2 3 4) and (3 4 1 2) in the elevation
    // tables.
    Status Unit3D(int k, bool nearSide) const {
        return nearSide ? u.Track(Corner(k, 1), Corner(k, 2), Corner(k, 3), Corner(k, 4), true)
                        : u.Track(Corner(k, 3), Corner(k, 4), Corner(k, 1), Corner(k, 2), true);
    }
    Status Post3D(int n) const {
        const Point4& top = B(n);
        return CadAddCylinder(&u.t, top, {top.x, u.C.y, top.z, 1.0f}, W, kPostGrey, true, true);
    }
    // The heights of corners 2 and 4 are overridden, so the box is level below and above. Corner 4
    // goes before corner 3 in both halves; the two halves must keep the same sequence for the
    // uprights to join matching corners.
    Status Block3D(int k) const {
        const double low = Corner(k, 1).y, high = Corner(k, 3).y;
        return CadAddBox(&u.t, At(Corner(k, 1), low), At(Corner(k, 2), low), At(Corner(k, 4), low),
                         At(Corner(k, 3), low), At(Corner(k, 1), high), At(Corner(k, 2), high),
                         At(Corner(k, 4), high), At(Corner(k, 3), high), kPostGrey);
    }
    // In 3-D the beam is a plain box between the heights of vertices 18 and 19; the slant by D
    // that the elevation shows is not applied.
    Status Beam3D(int k) const {
        const double low = B(18).y, high = B(19).y;
        return CadAddBox(&u.t, At(Corner(k, 1), low), At(Corner(k, 2), low), At(Corner(k, 4), low),
                         At(Corner(k, 3), low), At(Corner(k, 1), high), At(Corner(k, 2), high),
                         At(Corner(k, 4), high), At(Corner(k, 3), high), kCrawlerHub);
    }
    // `first` is 25 or 32, the start of four consecutive vertices. Each gives its own x and z, but
    // the levels are crossed over: a and d supply the heights of one face, b and c those of the
    // opposite one.
    Status Pad3D(int first) const {
        const Point4 &a = B(first), &b = B(first + 1), &c = B(first + 2), &d = B(first + 3);
        auto p = [](const Point4& xz, const Point4& y) { return Point4{xz.x, y.y, xz.z, 1.0f}; };
        return CadAddBox(&u.t, p(a, a), p(b, d), p(c, a), p(d, d), p(a, b), p(b, c), p(c, b),
                         p(d, c), colour);
    }
    Status FrameAndBody3D() const {
        auto box = [&](const Point4& a, const Point4& b, const Point4& c, const Point4& d,
                       Rgb col) {
            return CadAddBox(&u.t, At(a, Hb), At(b, Hb), At(c, Hb), At(d, Hb), At(a, Ht), At(b, Ht),
                             At(c, Ht), At(d, Ht), col);
        };
        Status s = box(u.F(4, 4), u.F(4, 3), u.F(7, 8), u.F(7, 7), kCrawlerFrame);
        if (s) s = box(u.F(1, 1), u.F(1, 2), u.F(2, 1), u.F(2, 2), kCrawlerBody);
        return s;
    }
};

} // namespace

namespace {

// The one source of the elevation's order, used both to draw and to list it. A zero or negative
// extension takes the retracted row.
std::vector<Piece> ElevationOrder(float carrierAngle, float extension) {
    const int band = HeadingBand(WrapAngle180(carrierAngle));
    std::vector<Piece> pieces = Parse(extension > 0.0f ? kExtended[band] : kRetracted[band]);
    if (extension < 0.0f) {
        // Without the groups, the end face and the one track unit between
        // them: all from the first post to the last pad face.
        std::size_t first = pieces.size(), last = 0;
        // `first` equal to the size means that no post was found yet. In band 0 the cut runs from
        // S31 to the last D before U3; 20 of 35 pieces go, among them U6, and 15 stay. An extended
        // row would not do here, as it starts with a post and nearly everything would be cut.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].kind == 'S' && first == pieces.size()) first = i;
            if (pieces[i].kind == 'D') last = i;
        }
        if (first < pieces.size())
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                         pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
    return pieces;
}

} // namespace

// Lists the order as text without drawing, one name per face, such as "U7(3 4 1 2)", "M12[3 4]",
// "S31" or "D[26 25]".
std::vector<std::string> BuiltInCrawlerPaintOrder(float carrierAngle, float extension) {
    std::vector<std::string> names;
    for (const Piece& p : ElevationOrder(carrierAngle, extension)) {
        std::string n(1, p.kind);
        if (p.kind != 'D') n += std::to_string(p.index);
        if (p.kind == 'U')
            n += Concat({"(", std::to_string(p.corners[0]), " ", std::to_string(p.corners[1]), " ",
                         std::to_string(p.corners[2]), " ", std::to_string(p.corners[3]), ")"});
        else if (p.kind == 'M' || p.kind == 'K' || p.kind == 'D')
            n +=
                Concat({"[", std::to_string(p.corners[0]), " ", std::to_string(p.corners[1]), "]"});
        names.push_back(std::move(n));
    }
    return names;
}

// Later pieces cover earlier ones, so the list must be painted in sequence. The first failure ends
// the drawing and leaves the pieces already painted.
Status DrawBuiltInCrawlerElevation(const CrawlerLayout& u, Rgb colour) {
    const BuiltInPart part(u, colour);
    const std::vector<Piece> pieces =
        ElevationOrder(u.c.Pose->CarrierAngle, u.c.Lift->CrawlerExtension);
    u.t.fillStyle = FillStyle::Solid;
    for (const Piece& p : pieces) {
        Status s = part.Paint(p);
        if (!s) return s;
    }
    return Status{};
}

// The heading has no influence on the sequence here, unlike in the elevation; only the sign of the
// extension does.
Status DrawBuiltInCrawler3D(const CrawlerLayout& u, Rgb colour) {
    const BuiltInPart part(u, colour);
    const float extension = u.c.Lift->CrawlerExtension;
    auto far = [&] {
        Status s = part.Unit3D(7, false);
        if (s) s = part.Unit3D(8, false);
        if (s) s = part.Beam3D(12);
        if (s) s = part.Unit3D(1, true);
        if (s) s = part.Unit3D(2, true);
        if (s) s = part.Beam3D(11);
        return s;
    };
    auto middle = [&] {
        Status s;
        for (int k = 3; k <= 6 && s; ++k)
            s = part.Unit3D(k, true);
        return s;
    };
    Status s;
    // A negative extension leaves units 1, 2, 7 and 8 with both beams. The elevation, by contrast,
    // keeps seven of the eight units.
    if (extension < 0.0f) return far();
    // Adds the same pieces as the retracted case below, in a different sequence.
    if (extension > 0.0f) {
        s = part.Post3D(38);
        if (s) s = part.Block3D(10);
        if (s) s = part.Post3D(31);
        if (s) s = part.Block3D(9);
        if (s) s = part.Pad3D(32);
        if (s) s = part.Pad3D(25);
        if (s) s = far();
        if (s) s = part.FrameAndBody3D();
        if (s) s = middle();
        return s;
    }
    s = far();
    if (s) s = part.Post3D(31);
    if (s) s = part.Block3D(9);
    if (s) s = part.Pad3D(25);
    if (s) s = middle();
    if (s) s = part.FrameAndBody3D();
    if (s) s = part.Post3D(38);
    if (s) s = part.Block3D(10);
    if (s) s = part.Pad3D(32);
    return s;
}

// Neither heading nor extension selects pieces here: every quad is painted, tracks first and beams
// last, so that the beams lie over the tracks.
Status DrawBuiltInCrawlerPlan(const CrawlerLayout& u, Rgb colour) {
    const BuiltInPart part(u, colour);
    constexpr std::int16_t plan = 2;
    auto quad = [&](int k, Rgb fill) {
        return PartPolygon4(u.t, u.w, plan, part.Corner(k, 1), part.Corner(k, 2), part.Corner(k, 3),
                            part.Corner(k, 4), fill, true);
    };
    Status s;
    for (int k = 1; k <= 8 && s; ++k)
        s = quad(k, kCrawlerDark);
    if (s) s = quad(9, kPostGrey);
    if (s) s = quad(10, kPostGrey);
    auto pad = [&](int a, int b, int c, int d) {
        return PartPolygon4(u.t, u.w, plan, part.B(a), part.B(b), part.B(c), part.B(d), colour,
                            false);
    };
    // The pad's vertices are numbered in rows, so the last two are swapped to go round the
    // outline; in plain numeric order two sides would cross.
    if (s) s = pad(25, 26, 28, 27);
    if (s) s = pad(32, 33, 35, 34);
    if (s) s = pad(27, 28, 35, 34); // the link between the pads
    if (s) s = quad(11, kCrawlerHub);
    if (s) s = quad(12, kCrawlerHub);
    return s;
}

} // namespace veltrano
