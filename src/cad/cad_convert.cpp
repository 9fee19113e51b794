#include "cad/cad_convert.h"

#include "cad/cad_palette.h"
#include "cad/cad_units.h"
#include "site/site_cad_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace veltrano {

namespace {

constexpr double kPi = 3.141592654;
constexpr int kMaxInsertDepth = 16;

using Extents = std::array<double, 6>; // x1, y1, x2, y2, z1, z2

Extents BoxOf(std::initializer_list<CadPoint> pts) {
    Extents e{};
    bool first = true;
    for (const CadPoint& p : pts) {
        if (first) {
            e = {p.x, p.y, p.x, p.y, p.z, p.z};
            first = false;
            continue;
        }
        e[0] = std::min(e[0], p.x), e[2] = std::max(e[2], p.x);
        e[1] = std::min(e[1], p.y), e[3] = std::max(e[3], p.y);
        e[4] = std::min(e[4], p.z), e[5] = std::max(e[5], p.z);
    }
    return e;
}

// The exact box of an extruded circle.
Extents CircleBox(const CadPoint& c, double r, const CadPoint& n, double t) {
    const double ex = r * std::sqrt(std::max(0.0, 1.0 - n.x * n.x));
    const double ey = r * std::sqrt(std::max(0.0, 1.0 - n.y * n.y));
    const double ez = r * std::sqrt(std::max(0.0, 1.0 - n.z * n.z));
    const CadPoint top{c.x + n.x * t, c.y + n.y * t, c.z + n.z * t};
    return {std::min(c.x, top.x) - ex, std::min(c.y, top.y) - ey, std::max(c.x, top.x) + ex,
            std::max(c.y, top.y) + ey, std::min(c.z, top.z) - ez, std::max(c.z, top.z) + ez};
}

CadPoint Unit(const CadPoint& n) {
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(len > 0.0) || !std::isfinite(len)) return {0.0, 0.0, 1.0};
    return {n.x / len, n.y / len, n.z / len};
}

// The number of straight pieces that keep an arc of radius r and that sweep
// (radians) within the tolerance (both lengths in one unit): the chord of
// each piece no farther than the tolerance from the arc, no piece more than
// an eighth of a turn.
int ArcPieces(double r, double sweep, double tolerance) {
    double step = kPi / 4.0;
    if (tolerance < r) step = std::min(step, 2.0 * std::acos(1.0 - tolerance / r));
    return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 1, kCadArcMaxPieces);
}

// The largest stretch the transform gives a length in the plane of these
// axes (1 without a transform): an arc's pieces keep within the tolerance
// wherever an insert places, turns or stretches it.
double LargestStretch(const std::array<double, 12>* m, const CadPoint& ax, const CadPoint& ay) {
    if (!m) return 1.0;
    const CadPoint u = TransformedDirection(*m, ax), v = TransformedDirection(*m, ay);
    const double a = u.x * u.x + u.y * u.y + u.z * u.z, c = v.x * v.x + v.y * v.y + v.z * v.z;
    const double b = u.x * v.x + u.y * v.y + u.z * v.z;
    const double largest = (a + c) / 2.0 + std::sqrt((a - c) * (a - c) / 4.0 + b * b);
    return largest > 0.0 && std::isfinite(largest) ? std::sqrt(largest) : 1.0;
}

// The sweep of an arc anticlockwise from its start angle to its end
// (radians): a whole turn when the two differ by whole turns, none when
// they are the same.
double ArcSweep(double start, double end) {
    constexpr double kTurn = 2.0 * 3.14159265358979323846;
    constexpr double kSame = 1e-9;
    if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(end - start) < kSame) return 0.0;
    double sweep = std::fmod(end - start, kTurn);
    if (sweep < 0.0) sweep += kTurn;
    return sweep < kSame || sweep > kTurn - kSame ? kTurn : sweep;
}

void SplitRgb(Rgb c, int& r, int& g, int& b) {
    r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
}

// An entity with the transform of the inserts above it applied.
CadDocEntity Placed(const CadDocEntity& e, const std::array<double, 12>* m) {
    if (!m) return e;
    CadDocEntity p = e;
    for (auto& pt : p.points)
        pt = Transformed(*m, pt);
    for (auto& v : p.vertices)
        v = Transformed(*m, v);
    if (!p.bulges.empty()) {
        // The plane the copy lies in, turned as its own axes are: in a
        // mirrored copy the arcs turn the other way about the drawing's axes.
        CadPoint ax, ay;
        PlaneAxes(e.extrusion, ax, ay);
        const CadPoint u = TransformedDirection(*m, ax), w = TransformedDirection(*m, ay);
        p.extrusion = Unit({u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x});
    }
    if (p.type == CadEntityType::Circle || p.type == CadEntityType::Arc) {
        const CadPoint d = TransformedDirection(*m, e.extrusion);
        const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Scaled unevenly a circle is an ellipse: the round one that encloses it.
        CadPoint ax, ay;
        PlaneAxes(e.extrusion, ax, ay);
        const CadPoint u = TransformedDirection(*m, ax), v = TransformedDirection(*m, ay);
        const double k = std::max(std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z),
                                  std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
        p.extrusion = Unit(d);
        p.thickness = e.thickness * (len > 0.0 ? len : 1.0);
        p.radius = e.radius * (k > 0.0 ? k : 1.0);
    }
    return p;
}

std::string Measured(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s(buf);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

// The special codes of a drawing's text: a leading "%%u" underlines the
// label; "%%d", "%%p" and "%%c" anywhere are the degree, plus-minus and
// diameter signs (the diameter as the o with stroke, as labels write it);
// "%%%" is the percent sign; the underline, overline and strike-through
// switches elsewhere ("%%u", "%%o", "%%k") are dropped.
std::string SpecialCodes(const std::string& text, bool& underline) {
    std::string out;
    std::size_t i = 0;
    auto code = [&](std::size_t at) {
        return at + 2 < text.size() && text[at] == '%' && text[at + 1] == '%'
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 2])))
                   : '\0';
    };
    if (code(0) == 'u') {
        underline = true;
        i = 3;
    }
    while (i < text.size()) {
        switch (code(i)) {
        case 'd':
            out += "\u00B0";
            break;
        case 'p':
            out += "\u00B1";
            break;
        case 'c':
            out += "\u00F8";
            break;
        case '%':
            out += '%';
            break;
        case 'u':
        case 'o':
        case 'k':
            break;
        default:
            out += text[i++];
            continue;
        }
        i += 3;
    }
    return out;
}

// Entities of the program's own export count as unchanged when their box
// keeps within this many drawing units of the box they were drawn in.
constexpr double kUnchangedTolerance = 0.1;

bool SameBox(const CadExtents& a, const CadExtents& b) {
    const double d[] = {a.x1 - b.x1, a.y1 - b.y1, a.x2 - b.x2,
                        a.y2 - b.y2, a.z1 - b.z1, a.z2 - b.z2};
    for (double v : d)
        if (!(std::fabs(v) <= kUnchangedTolerance)) return false;
    return true;
}

// The flags of a recorded object that say how it is measured and shown.
void TakeFlags(SiteObject& o, const SiteObject& from) {
    o.IgnoreCollisionsWithCrane = from.IgnoreCollisionsWithCrane;
    o.IgnoreCollisionsWithLoad = from.IgnoreCollisionsWithLoad;
    o.TransparentElevation = from.TransparentElevation;
    o.TransparentPlan = from.TransparentPlan;
}

class Walk {
public:
    Walk(const CadDocument& doc, const CadConversionInput& in, CadConversion& out)
        : doc_(doc), in_(in), out_(out) {
        if (in.loadImport) return;
        // The program's own objects: whole from their records where their
        // entities are as they were drawn, else from the entities, with the
        // record's flags.
        const std::map<std::int32_t, CadExtents> boxes = doc.SiteObjectExtents();
        for (const auto& [index, record] : doc.SiteRecords) {
            std::optional<SiteObject> o = DecodeSiteCadRecord(record.fields);
            if (!o) continue;
            const auto now = boxes.find(index);
            const bool same =
                record.drawn && now != boxes.end() && SameBox(*record.drawn, now->second);
            (same ? whole_ : flagsOf_).emplace(index, std::move(*o));
        }
    }

    bool Full() const {
        return in_.objectsOnSite + static_cast<std::int32_t>(out_.objects.size()) >=
               kCadSiteObjectLimit;
    }

    // False once the limit stops the walk.
    bool Visit(const CadDocEntity& raw, const std::array<double, 12>* m, int depth,
               std::vector<std::string>& path) {
        if (raw.type == CadEntityType::Insert && !m && raw.siteObject > 0) {
            if (const auto w = whole_.find(raw.siteObject); w != whole_.end()) {
                if (restored_.insert(raw.siteObject).second) {
                    SiteObject o = w->second;
                    o.Selected = 0;
                    o.CadImportTag = 0;
                    out_.objects.push_back(std::move(o));
                    order_.push_back(raw.siteObject);
                    ++out_.restored;
                }
                if (Full()) {
                    out_.limitReached = true;
                    return false;
                }
                return true;
            }
            if (const auto f = flagsOf_.find(raw.siteObject); f != flagsOf_.end()) {
                const std::size_t from = out_.objects.size();
                CadDocEntity plain = raw;
                plain.siteObject = 0;
                const bool go = Visit(plain, m, depth, path);
                for (std::size_t k = from; k < out_.objects.size(); ++k)
                    TakeFlags(out_.objects[k], f->second);
                return go;
            }
        }
        if (raw.type == CadEntityType::Insert) {
            const CadDocBlock* b = doc_.BlockByName(raw.blockName);
            if (!b) {
                ++out_.skipped["VDINSERT"];
                return !Full();
            }
            if (depth >= kMaxInsertDepth ||
                std::find(path.begin(), path.end(), b->name) != path.end()) {
                ++out_.skipped["VDINSERT"];
                return !Full();
            }
            const auto local = InsertTransform(raw, b->base);
            const auto placed = m ? Compose(*m, local) : local;
            path.push_back(b->name);
            for (const auto& inner : b->entities)
                if (!Visit(inner, &placed, depth + 1, path)) {
                    path.pop_back();
                    return false;
                }
            path.pop_back();
            return !Full();
        }
        if (raw.name == kCraneObjectName) {
            ++out_.craneEntities;
            return !Full();
        }
        if (in_.ownExport && raw.name == kGroundSlabName) {
            // The ground as one object, from the box of all its entities.
            const CadDocEntity e = Placed(raw, m);
            if (const auto x = doc_.EntityExtents(e)) {
                const Extents b{x->x1, x->y1, x->x2, x->y2, x->z1, x->z2};
                if (!ground_) {
                    ground_ = b;
                    groundColour_ = e.penColor;
                } else {
                    (*ground_)[0] = std::min((*ground_)[0], b[0]);
                    (*ground_)[1] = std::min((*ground_)[1], b[1]);
                    (*ground_)[2] = std::max((*ground_)[2], b[2]);
                    (*ground_)[3] = std::max((*ground_)[3], b[3]);
                    (*ground_)[4] = std::min((*ground_)[4], b[4]);
                    (*ground_)[5] = std::max((*ground_)[5], b[5]);
                }
            }
            ++out_.groundEntities;
            return !Full();
        }
        const std::size_t before = out_.objects.size();
        if (raw.type == CadEntityType::Arc)
            Arc(raw, m);
        else
            Convert(Placed(raw, m));
        if (out_.objects.size() == before)
            ++out_.skipped[raw.type == CadEntityType::Other ? raw.text : EntityTypeName(raw.type)];
        if (Full()) {
            out_.limitReached = true;
            return false;
        }
        return true;
    }

    // The objects taken whole from their records in the order of the site
    // they were drawn from, ahead of the others.
    void OrderRestored() {
        if (out_.restored == 0) return;
        order_.resize(out_.objects.size(), INT32_MAX);
        std::vector<std::size_t> k(out_.objects.size());
        for (std::size_t i = 0; i < k.size(); ++i)
            k[i] = i;
        std::stable_sort(k.begin(), k.end(),
                         [&](std::size_t a, std::size_t b) { return order_[a] < order_[b]; });
        std::vector<SiteObject> sorted;
        sorted.reserve(k.size());
        for (std::size_t i : k)
            sorted.push_back(std::move(out_.objects[i]));
        out_.objects = std::move(sorted);
    }

    // The ground slab gathered from the entities, first among the objects.
    void FinishGround() {
        if (!ground_) return;
        int r, g, b;
        SplitRgb(CadPaletteColour(groundColour_), r, g, b);
        if (auto o =
                MakeCadSiteObject(1, (*ground_)[0], (*ground_)[1], (*ground_)[2], (*ground_)[3],
                                  (*ground_)[4], (*ground_)[5], r, g, b, 0.0f, {}, "", 0.0f, in_)) {
            // As the program's own ground: the crane stands on it.
            o->Role = kGroundObject;
            o->OutlineWidth = 1;
            o->IgnoreCollisionsWithCrane = -1;
            o->IgnoreCollisionsWithLoad = 0;
            out_.objects.insert(out_.objects.begin(), std::move(*o));
        }
    }

private:
    std::map<std::int32_t, SiteObject> whole_, flagsOf_;
    std::set<std::int32_t> restored_;
    // Per object made so far: the number of the site object it was taken
    // back from (none for the others: they keep their order after them).
    std::vector<std::int32_t> order_;
    std::optional<Extents> ground_;
    std::int16_t groundColour_ = 7;

    void Add(std::int16_t type, const Extents& e, int r, int g, int b, float angle,
             const std::array<float, 6>& surface, const std::string& text, float tilt) {
        if (auto o = MakeCadSiteObject(type, e[0], e[1], e[2], e[3], e[4], e[5], r, g, b, angle,
                                       surface, text, tilt, in_)) {
            out_.objects.push_back(std::move(*o));
            order_.push_back(INT32_MAX);
        }
    }

    // One line object from a to b.
    void Straight(const CadPoint& a, const CadPoint& b) {
        const Extents x{a.x, a.y, b.x, b.y, a.z, b.z};
        Add(ShapeFromCadPoints(b.x, b.y, b.z, x[0], x[1], x[2], x[3], x[4], x[5]), x, 150, 150, 150,
            0.0f, {}, "", 0.0f);
    }

    // The arcs' tolerance in drawing units.
    double Tolerance() const { return kCadArcTolerance * 12.0 / in_.inchesPerUnit.value_or(1.0); }

    // An arc as straight pieces within the tolerance, made in its own plane
    // and then placed by the inserts above it (turned, mirrored or stretched
    // as they are: a stretched arc comes in as the arc of an ellipse).
    void Arc(const CadDocEntity& e, const std::array<double, 12>* m) {
        const double sweep = ArcSweep(e.startAngle, e.endAngle);
        if (!(e.radius > 0.0) || !std::isfinite(e.radius) || sweep == 0.0) return;
        CadPoint ax, ay;
        PlaneAxes(e.extrusion, ax, ay);
        const int pieces = ArcPieces(e.radius, sweep, Tolerance() / LargestStretch(m, ax, ay));
        const CadPoint& c = e.points[0];
        CadPoint from;
        for (int i = 0; i <= pieces; ++i) {
            const double t = e.startAngle + sweep * i / pieces;
            const double u = e.radius * std::cos(t), v = e.radius * std::sin(t);
            CadPoint p{c.x + u * ax.x + v * ay.x, c.y + u * ax.y + v * ay.y,
                       c.z + u * ax.z + v * ay.z};
            if (m) p = Transformed(*m, p);
            if (i > 0) Straight(from, p);
            from = p;
        }
    }

    // The points of the arc from a to b with that bulge in the plane of the
    // normal, from a to b, its pieces no farther from the arc than
    // kCadArcTolerance feet.
    std::vector<CadPoint> ArcPoints(const CadPoint& a, const CadPoint& b, double bulge,
                                    const CadPoint& normal) const {
        CadPoint ax, ay;
        PlaneAxes(normal, ax, ay);
        const CadPoint n = Unit(normal);
        auto in = [&](const CadPoint& p, const CadPoint& d) {
            return p.x * d.x + p.y * d.y + p.z * d.z;
        };
        const double x0 = in(a, ax), y0 = in(a, ay), x1 = in(b, ax), y1 = in(b, ay);
        const double z = in(a, n);
        const double cx = x1 - x0, cy = y1 - y0;
        const double chord = std::sqrt(cx * cx + cy * cy);
        if (!(chord > 0.0)) return {a, b};
        // The centre lies off the chord's middle, to its left for a bulge below 1.
        const double h = chord / 2.0 * (1.0 - bulge * bulge) / (2.0 * bulge);
        const double mx = (x0 + x1) / 2.0 - h * cy / chord, my = (y0 + y1) / 2.0 + h * cx / chord;
        const double r = std::hypot(x0 - mx, y0 - my);
        const double sweep = 4.0 * std::atan(bulge);
        const double start = std::atan2(y0 - my, x0 - mx);
        const int pieces = ArcPieces(r, sweep, Tolerance());
        std::vector<CadPoint> out{a};
        for (int i = 1; i < pieces; ++i) {
            const double t = start + sweep * i / pieces;
            const double x = mx + r * std::cos(t), y = my + r * std::sin(t);
            out.push_back({x * ax.x + y * ay.x + z * n.x, x * ax.y + y * ay.y + z * n.y,
                           x * ax.z + y * ay.z + z * n.z});
        }
        out.push_back(b);
        return out;
    }

    void Surface(const CadPoint& a, const CadPoint& b, const CadPoint& c, const CadPoint& d, int r,
                 int g, int bl) {
        Add(32, {a.x, a.y, b.x, b.y, a.z, b.z}, r, g, bl, 0.0f,
            {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z),
             static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)},
            "", 0.0f);
    }

    void Convert(const CadDocEntity& e) {
        const int grey = 150;
        const std::array<float, 6> none{};
        switch (e.type) {
        case CadEntityType::Line: {
            const Extents x = BoxOf({e.points[0], e.points[1]});
            const std::int16_t code = ShapeFromCadPoints(
                e.points[0].x, e.points[0].y, e.points[0].z, x[0], x[1], x[2], x[3], x[4], x[5]);
            Add(code, x, grey, grey, grey, 0.0f, none, "", 0.0f);
            break;
        }
        case CadEntityType::Polyline: {
            const std::size_t n = e.vertices.size();
            if (n == 1) {
                const CadPoint& p = e.vertices[0];
                Add(7, {p.x, p.y, p.x, p.y, p.z, p.z}, grey, grey, grey, 0.0f, none, "", 0.0f);
                break;
            }
            // Closed only when the drawing says so; the bulge of the last
            // vertex of a closed polyline is that of its closing segment (two
            // vertices with bulges make a ring; without, no line back over
            // the one between them).
            const double lastBulge = n >= 2 && n - 1 < e.bulges.size() ? e.bulges[n - 1] : 0.0;
            const bool closing = e.closed && n >= 2 && (n > 2 || lastBulge != 0.0);
            const std::size_t segments = n < 2 ? 0 : (closing ? n : n - 1);
            for (std::size_t k = 0; k < segments; ++k) {
                const CadPoint& a = e.vertices[k];
                const CadPoint& b = e.vertices[(k + 1) % n];
                const double bulge = k < e.bulges.size() ? e.bulges[k] : 0.0;
                if (bulge == 0.0 || !std::isfinite(bulge)) {
                    Straight(a, b);
                    continue;
                }
                // An arc: as straight pieces that keep within the tolerance of it.
                const std::vector<CadPoint> arc = ArcPoints(a, b, bulge, e.extrusion);
                for (std::size_t i = 0; i + 1 < arc.size(); ++i)
                    Straight(arc[i], arc[i + 1]);
            }
            break;
        }
        case CadEntityType::Face:
            Surface(e.points[0], e.points[1], e.points[2], e.points[3], grey, grey, grey);
            break;
        case CadEntityType::Polyface:
            for (const auto& f : e.faces) {
                std::array<CadPoint, 4> c{};
                bool ok = true;
                int used = 0;
                for (int k = 0; k < 4; ++k) {
                    const long v = std::labs(static_cast<long>(f[static_cast<std::size_t>(k)]));
                    if (v == 0) {
                        // A face needs its first three corners; a fourth left
                        // out repeats the third.
                        if (k < 3) {
                            ok = false;
                            break;
                        }
                        c[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(k - 1)];
                        continue;
                    }
                    if (v > static_cast<long>(e.vertices.size())) {
                        ok = false;
                        break;
                    }
                    c[static_cast<std::size_t>(k)] = e.vertices[static_cast<std::size_t>(v - 1)];
                    ++used;
                }
                if (!ok || used < 3) continue;
                int r, g, b;
                SplitRgb(CadPaletteColour(f[4] > 0 && f[4] <= 255 ? f[4] : e.penColor), r, g, b);
                Surface(c[0], c[1], c[2], c[3], r, g, b);
            }
            break;
        case CadEntityType::Text: {
            if (e.text.empty()) break;
            const double h = e.textHeight > 0.0 ? e.textHeight : 12.0;
            const double w = 0.6 * h * static_cast<double>(e.text.size());
            // Along and up the text, in the plane it is written in.
            const double a = e.rotation * kPi / 180.0;
            CadPoint ax, ay;
            PlaneAxes(e.extrusion, ax, ay);
            const CadPoint along{std::cos(a) * ax.x + std::sin(a) * ay.x,
                                 std::cos(a) * ax.y + std::sin(a) * ay.y,
                                 std::cos(a) * ax.z + std::sin(a) * ay.z};
            const CadPoint up{-std::sin(a) * ax.x + std::cos(a) * ay.x,
                              -std::sin(a) * ax.y + std::cos(a) * ay.y,
                              -std::sin(a) * ax.z + std::cos(a) * ay.z};
            const CadPoint& p = e.points[0];
            const Extents x = BoxOf({p,
                                     {p.x + w * along.x, p.y + w * along.y, p.z + w * along.z},
                                     {p.x + h * up.x, p.y + h * up.y, p.z + h * up.z}});
            Add(5, x, grey, grey, grey, 0.0f, none, e.text, 0.0f);
            break;
        }
        case CadEntityType::Dimension: {
            // The kind without the flags a writer may add to it: 32, the
            // block is this dimension's own (every writer since R13 sets
            // it), and 64, the ordinate dimension's axis.
            const int kind = DimensionKindWithoutFlags(e.dimensionKind);
            if (kind != 0 && kind != 1 && kind != 128 && kind != 129) break;
            const CadPoint &p1 = e.points[0], &p2 = e.points[1];
            const Extents x = BoxOf({e.points[0], e.points[1], e.points[2], e.points[3]});
            std::int16_t code = 0;
            if (x[1] == x[3]) {
                if (std::fabs(p2.x - p1.x) < 0.1)
                    code = 29;
                else if (std::fabs(p2.z - p1.z) < 0.1)
                    code = 26;
            } else if (x[4] == x[5]) {
                if (std::fabs(p2.x - p1.x) < 0.1)
                    code = 28;
                else if (std::fabs(p2.y - p1.y) < 0.1)
                    code = 27;
            }
            if (code <= 0) break;
            const std::string text = e.text.empty() ? Measured(e.measurement) : e.text;
            Add(code, x, grey, grey, grey, 0.0f, none, text, 0.0f);
            break;
        }
        case CadEntityType::Circle: {
            const CadCylinder c = CylinderFromCircle(e);
            Add(c.typeCode, c.extents, grey, grey, grey, c.angle, none, "", c.tilt);
            break;
        }
        case CadEntityType::Arc: // made by Arc, with the inserts' transform
        case CadEntityType::Insert:
        case CadEntityType::Other:
            break;
        }
    }

    const CadDocument& doc_;
    const CadConversionInput& in_;
    CadConversion& out_;
};

} // namespace

std::int16_t ShapeFromCadPoints(double px, double py, double pz, double x1, double y1, double x2,
                                double y2, double z1, double z2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (z2 < z1) std::swap(z1, z2);
    struct Corner {
        double x, y, z;
        std::int16_t code;
    };
    const Corner corners[] = {{x1, y1, z1, 7}, {x1, y1, z2, 9}, {x2, y2, z1, 9}, {x2, y2, z2, 7},
                              {x2, y1, z1, 8}, {x2, y1, z2, 6}, {x1, y2, z1, 6}, {x1, y2, z2, 8}};
    for (const Corner& c : corners)
        if (px == c.x && py == c.y && pz == c.z) return c.code;
    return 0;
}

std::optional<SiteObject> MakeCadSiteObject(std::int16_t type, double x1, double y1, double x2,
                                            double y2, double z1, double z2, int red, int green,
                                            int blue, float angle, const std::array<float, 6>& s,
                                            const std::string& text, float tilt,
                                            const CadConversionInput& in) {
    if (type < 1) return std::nullopt;
    // Drawing units to feet; drawing z is the height and drawing y the
    // negated depth.
    const double k = in.inchesPerUnit.value_or(1.0);
    double X1 = x1 * k / 12, X2 = x2 * k / 12;
    double Y1 = z1 * k / 12, Y2 = z2 * k / 12;
    double Z1 = -y1 * k / 12, Z2 = -y2 * k / 12;
    if (type != 32) {
        if (Z1 > Z2) std::swap(Z1, Z2);
        if (type >= 6 && type <= 9) {
            if (X1 > X2) std::swap(X1, X2);
            if (Y1 > Y2) std::swap(Y1, Y2);
        }
    }
    SiteObject o;
    o.TypeCode = type;
    o.X1 = static_cast<float>(X1), o.Y1 = static_cast<float>(Y1), o.Z1 = static_cast<float>(Z1);
    o.X2 = static_cast<float>(X2), o.Y2 = static_cast<float>(Y2), o.Z2 = static_cast<float>(Z2);
    const auto feet = [&](float v) { return static_cast<float>(v * k / 12); };
    o.X3 = feet(s[0]), o.Y3 = feet(s[2]), o.Z3 = -feet(s[1]);
    o.X4 = feet(s[3]), o.Y4 = feet(s[5]), o.Z4 = -feet(s[4]);
    const bool white = red == 255 && green == 255 && blue == 255;
    o.Red = static_cast<std::int16_t>(white ? 128 : red);
    o.Green = static_cast<std::int16_t>(white ? 128 : green);
    o.Blue = static_cast<std::int16_t>(white ? 128 : blue);
    o.Angle = angle;
    o.Tilt = tilt;
    // Measured as every other object: a drawing says nothing of clearances.
    o.IgnoreCollisionsWithCrane = 0;
    o.IgnoreCollisionsWithLoad = 0;
    o.Role = kUserObject;
    o.OwnerCrane = in.currentCrane;
    if (!text.empty()) {
        if (o.Z1 == o.Z2)
            o.Z1 = o.Z2 = 250.0f;
        else
            o.Y1 = o.Y2 = 250.0f;
        bool underline = false;
        o.Text = SpecialCodes(text, underline);
        o.FontUnderline = underline ? -1 : 0;
        o.FontName = in.fontName;
        o.FontSize = in.fontSize;
    }
    if (type >= 26 && type <= 29) {
        o.GapStart = 50;
        o.CenterLine = 50;
        o.GapWidthOrTextLeft = 1;
        o.TextTopOrGapWidth = 1;
    }
    if (in.loadImport) {
        o.Role = kRiggedLoadPart;
        o.IgnoreCollisionsWithCrane = 0;
        o.IgnoreCollisionsWithLoad = 0;
    }
    return o;
}

CadCylinder CylinderFromCircle(const CadDocEntity& e) {
    CadCylinder out;
    const CadPoint n = Unit(e.extrusion);
    const CadPoint& c = e.points[0];
    const double r = e.radius, t = e.thickness;
    const Extents saved = CircleBox(c, r, n, t);
    out.extents = saved;
    if (std::fabs(n.x) == 1.0) {
        out.typeCode = 2;
        return out;
    }
    if (std::fabs(n.z) == 1.0) {
        out.typeCode = 3;
        return out;
    }
    if (std::fabs(n.y) == 1.0) {
        out.typeCode = 4;
        return out;
    }
    // Turned to lie along x, then moved as the drawing's own turn would.
    const Extents turned = CircleBox(c, r, {1.0, 0.0, 0.0}, t);
    const double X1 = saved[0], Y1 = saved[1], Z1 = saved[4], Z2 = saved[5];
    const double x1 = turned[0], y1 = turned[1], z2 = turned[5];
    CadPoint from{x1, y1, z2}, to{x1, y1, z2};
    out.typeCode = 2;
    if (n.z == 0.0) {
        out.angle = static_cast<float>(std::atan(n.y / n.x) * 180.0 / kPi);
        to = out.angle >= 0.0f ? CadPoint{X1, Y1, Z2} : CadPoint{X1, y1, Z2};
    } else {
        if (n.x == 0.0)
            out.angle = n.y > 0.0 ? 90.0f : -90.0f;
        else
            out.angle = static_cast<float>(std::atan(n.y / n.x) * 180.0 / kPi);
        const double h = std::sqrt(n.x * n.x + n.y * n.y);
        if (h == 0.0)
            out.tilt = n.z > 0.0 ? 90.0f : -90.0f;
        else
            out.tilt = static_cast<float>(std::atan(n.z / h) * 180.0 / kPi);
        const bool px = n.x >= 0.0, py = n.y >= 0.0, pz = n.z >= 0.0;
        if (!px) out.tilt = -out.tilt;
        if (px && py && pz)
            to = {X1, Y1, z2};
        else if (px && py && !pz)
            to = {x1, Y1, z2};
        else if (px && !py && pz)
            to = from;
        else if (px && !py && !pz)
            from = {X1, y1, z2}, to = {x1, y1, z2};
        else if (!px && pz)
            to = {X1, Y1, Z2};
        else
            to = {X1, Y1, Z1};
    }
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    out.extents = {turned[0] + dx, turned[1] + dy, turned[2] + dx,
                   turned[3] + dy, turned[4] + dz, turned[5] + dz};
    return out;
}

CadConversion ConvertCadDrawing(const CadDocument& doc, const std::vector<std::size_t>* selection,
                                const CadConversionInput& given) {
    CadConversion out;
    CadConversionInput in = given;
    if (!in.inchesPerUnit)
        in.inchesPerUnit = DrawingUnit(doc.InsUnits, doc.Measurement).unit.inches;
    Walk walk(doc, in, out);
    std::vector<std::string> path;
    const auto& entities = doc.entities();
    if (walk.Full()) {
        out.limitReached = true;
        return out;
    }
    if (selection && !selection->empty()) {
        for (std::size_t i : *selection)
            if (i < entities.size() && !walk.Visit(entities[i], nullptr, 0, path)) break;
    } else {
        for (const auto& e : entities)
            if (!walk.Visit(e, nullptr, 0, path)) break;
    }
    walk.OrderRestored();
    walk.FinishGround();
    return out;
}

void PlaceCadObjects(std::vector<SiteObject*>& objects, bool load) {
    if (objects.empty()) return;
    constexpr float kBig = 3.402823e38f;
    float minX = kBig, minY = kBig, minZ = kBig, maxX = -kBig, maxY = -kBig, maxZ = -kBig;
    auto low = [](float& m, float v) {
        if (v < m) m = v;
    };
    auto high = [](float& m, float v) {
        if (v > m) m = v;
    };
    for (const SiteObject* o : objects) {
        low(minX, o->X1), low(minY, o->Y1), low(minZ, o->Z1);
        high(maxX, o->X2), high(maxY, o->Y2), high(maxZ, o->Z2);
        if (o->TypeCode == 32) {
            high(maxX, o->X1), high(maxY, o->Y1), high(maxZ, o->Z1);
            low(minX, o->X2), low(minY, o->Y2), low(minZ, o->Z2);
            for (float v : {o->X3, o->X4})
                low(minX, v), high(maxX, v);
            for (float v : {o->Y3, o->Y4})
                low(minY, v), high(maxY, v);
            for (float v : {o->Z3, o->Z4})
                low(minZ, v), high(maxZ, v);
        }
    }
    auto keepsHeight = [](const SiteObject* o) {
        return o->TypeCode == 5 && o->Y1 == 250.0f && o->Y2 == 250.0f;
    };
    if (load) {
        const float cx = (maxX + minX) / 2, cz = (maxZ + minZ) / 2;
        for (SiteObject* o : objects) {
            o->X1 -= cx, o->X2 -= cx, o->X3 -= cx, o->X4 -= cx;
            if (!keepsHeight(o)) {
                for (float* y : {&o->Y1, &o->Y2, &o->Y3, &o->Y4})
                    *y = *y - maxY - 0.01f;
            }
            o->Z1 -= cz, o->Z2 -= cz, o->Z3 -= cz, o->Z4 -= cz;
        }
        return;
    }
    if (maxX <= 100 && minX >= -100 && maxZ <= 100 && minZ >= -100) return;
    for (SiteObject* o : objects) {
        o->X1 -= maxX, o->X2 -= maxX, o->X3 -= maxX, o->X4 -= maxX;
        if (!keepsHeight(o))
            for (float* y : {&o->Y1, &o->Y2, &o->Y3, &o->Y4})
                *y -= maxY;
        o->Z1 -= minZ, o->Z2 -= minZ, o->Z3 -= minZ, o->Z4 -= minZ;
    }
}

} // namespace veltrano
