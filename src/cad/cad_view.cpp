/*
 * Turns a CadDocument into screen lines and polygons in painting order and answers picks on them.
 * Build breaks the model space into primitives in inches and repeats this only for another
 * document or revision. Render projects them with the current angles, target and scale, colours
 * them for the mode and sorts them into the frame. The fitting zooms call Build first, because
 * they measure the same primitives. HitTest and SelectWindow read the last rendered frame, so they
 * match a changed view only after a new Render.
 */
#include "cad/cad_view.h"

#include "cad/cad_palette.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Must be a multiple of 4, so that the four upright lines of a wire tube are a quarter turn apart,
// and at most 32, because an edge mask has one bit per edge.
constexpr int kCircleSegments = 16;
// Ends the recursion for a block that inserts itself, directly or through other blocks.
constexpr int kMaxInsertDepth = 16;
constexpr double kDefaultViewInches = 1200.0; // 100 feet
constexpr double kFitMargin = 0.92;
// The orbit's tilt from the plan at most: the eye 5 degrees above the horizon.
constexpr double kHighestTilt = 85.0;
// Bit i of a mask shows the edge from point i to the next point.
constexpr std::uint32_t kAllEdges = 0xFFFFFFFFu;
// Side faces of a cylinder or band: the edges along the rings only.
constexpr std::uint32_t kRingEdges = 0b0101u;

CadPoint Add(const CadPoint& a, const CadPoint& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
CadPoint Scaled(const CadPoint& a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}

// Sums over the edges, so concave or slightly bent polygons also get a normal. The square (0,0),
// (1,0), (1,1), (0,1) sums to z = 2 and gives (0, 0, 1); points on one line sum to zero and give
// the zero vector.
CadPoint Newell(const std::vector<CadPoint>& p) {
    CadPoint n{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const CadPoint& a = p[i];
        const CadPoint& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 0.0) n = Scaled(n, 1.0 / len);
    return n;
}

bool Finite(const CadPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The weights add up to 1000: grey 128 gives exactly 128000 and still counts as dark, grey 129 as
// light.
bool Light(Rgb c) {
    return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 > 128000;
}

Rgb Shaded(Rgb c, double k) {
    auto ch = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
    return RgbColor(ch(RedOf(c)), ch(GreenOf(c)), ch(BlueOf(c)));
}

double SegmentDistance(double px, double py, const CadScreenPoint& a, const CadScreenPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Even-odd test: counts the edges that a ray to the right crosses. Using the same > at both ends
// counts a shared corner once and skips level edges, which also keeps the divisor from being zero.
bool Inside(double px, double py, const CadScreenPoint* p, std::uint32_t n) {
    bool in = false;
    for (std::uint32_t i = 0, j = n - 1; i < n; j = i++) {
        if ((p[i].y > py) != (p[j].y > py) &&
            px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

} // namespace

Rgb CadDisplayColour(int index, Rgb background) {
    if (index == kCadForeground || index <= 0 || index > 255)
        return Light(background) ? RgbColor(0, 0, 0) : RgbColor(255, 255, 255);
    return CadPaletteColour(index);
}

CadView::CadView() {
    UpdateRotation();
}

void CadView::SetViewport(int width, int height) {
    // At least one pixel, so that a fitted scale stays above zero; Pan and ZoomAbout do nothing
    // without a positive scale.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void CadView::SetViewAngles(const std::array<float, 3>& angles) {
    angles_ = angles;
    UpdateRotation();
}

void CadView::UpdateRotation() {
    // Turn about Z, roll about Y, then tilt the plan about the screen's
    // horizontal: (60, 0, 20) looks down on the drawing from 30 degrees
    // above the horizon.
    const double a = -angles_[0] * kPi / 180.0, b = angles_[1] * kPi / 180.0,
                 c = angles_[2] * kPi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b),
                 cc = std::cos(c), sc = std::sin(c);
    const std::array<double, 9> rz{cc, -sc, 0, sc, cc, 0, 0, 0, 1};
    const std::array<double, 9> ry{cb, 0, sb, 0, 1, 0, -sb, 0, cb};
    const std::array<double, 9> rx{1, 0, 0, 0, ca, -sa, 0, sa, ca};
    auto mul = [](const std::array<double, 9>& p, const std::array<double, 9>& q) {
        std::array<double, 9> r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r[static_cast<std::size_t>(i * 3 + j)] +=
                        p[static_cast<std::size_t>(i * 3 + k)] *
                        q[static_cast<std::size_t>(k * 3 + j)];
        return r;
    };
    // The turn about Z acts first and the tilt last. The rows of the result are the screen's
    // right, its up and the direction toward the viewer; Project, Pan, FitPoints and Render read
    // them in this order.
    rot_ = mul(rx, mul(ry, rz));
}

// Parallel projection: depth grows toward the viewer and does not change size. In plan, at 2
// pixels per inch in an 800 by 600 viewport, a point 10 inches right of the target and 5 above it
// lands at (420, 290); v is subtracted because screen y runs downward.
CadScreenPoint CadView::Project(const CadPoint& p, float* depth) const {
    const auto& r = rot_;
    const double dx = p.x - target_.x, dy = p.y - target_.y, dz = p.z - target_.z;
    const double u = r[0] * dx + r[1] * dy + r[2] * dz;
    const double v = r[3] * dx + r[4] * dy + r[5] * dz;
    if (depth) *depth = static_cast<float>(r[6] * dx + r[7] * dy + r[8] * dz);
    return {static_cast<float>(width_ / 2.0 + u * scale_),
            static_cast<float>(height_ / 2.0 - v * scale_)};
}

// Moves the target against the drag along the screen's axes, so the picture follows by dx and dy
// pixels. At 2 pixels per inch, dx = 10 shifts the target 5 inches to the left.
void CadView::Pan(double dx, double dy) {
    if (!(scale_ > 0.0)) return;
    const double a = -dx / scale_, b = dy / scale_;
    const auto& r = rot_;
    target_.x += a * r[0] + b * r[3];
    target_.y += a * r[1] + b * r[4];
    target_.z += a * r[2] + b * r[5];
}

void CadView::ZoomAbout(double factor, double x, double y) {
    if (!(factor > 0.0) || !std::isfinite(factor) || !(scale_ > 0.0)) return;
    // The scale changes before Pan runs, because Pan turns pixels into inches with the new one.
    // With factor 2, a point 100 pixels right of the centre goes to 200 and Pan by -100 brings it
    // back.
    scale_ *= factor;
    // The point at (x, y) went to the centre's offset times the factor:
    // the picture moves back by the difference.
    const double ox = x - width_ / 2.0, oy = y - height_ / 2.0;
    Pan(ox - ox * factor, oy - oy * factor);
}

// Half a degree per pixel: dragging 40 pixels down takes a tilt of 60 to 40. The tilt stops at 0,
// the plan, while the turn runs on without a limit.
void CadView::Orbit(double dx, double dy) {
    angles_[2] = static_cast<float>(angles_[2] + dx * 0.5);
    angles_[0] = static_cast<float>(std::clamp(angles_[0] - dy * 0.5, 0.0, kHighestTilt));
    UpdateRotation();
}

// Mode S scales about the viewport's centre and needs no primitives; other modes fit the whole
// drawing. With nothing to fit, the shorter side shows 100 feet about the origin, 0.5 pixels per
// inch at 800 by 600.
void CadView::Zoom(const CadDocument& doc, char mode, double factor) {
    if (mode == 'S' || mode == 's') {
        if (factor > 0.0 && std::isfinite(factor)) scale_ *= factor;
        return;
    }
    Build(doc);
    if (!FitPoints(nullptr)) {
        target_ = {};
        scale_ = std::min(width_, height_) / kDefaultViewInches;
    }
}

std::vector<char> CadView::Named(const CadDocument& doc, const std::string& name, bool* any) const {
    const auto& ents = doc.entities();
    std::vector<char> named(ents.size(), 0);
    *any = false;
    // Crane parts sit in blocks of their own: an insert counts when its
    // block holds one.
    auto marked = [&](const CadDocEntity& e) {
        if (e.name == name) return true;
        if (e.type != CadEntityType::Insert) return false;
        const CadDocBlock* b = doc.BlockByName(e.blockName);
        if (!b) return false;
        return std::any_of(b->entities.begin(), b->entities.end(),
                           [&](const CadDocEntity& x) { return x.name == name; });
    };
    for (std::size_t i = 0; i < ents.size(); ++i)
        if (marked(ents[i])) named[i] = 1, *any = true;
    return named;
}

bool CadView::ZoomOnNamed(const CadDocument& doc, const std::string& name) {
    Build(doc);
    bool any = false;
    const std::vector<char> named = Named(doc, name, &any);
    // A named entity that draws nothing, such as a text, gives no points to fit; the whole drawing
    // is then shown and the result is false.
    if (any && FitPoints(&named)) return true;
    Zoom(doc, 'A', 0);
    return false;
}

// Takes the middle of the box in drawing axes, not a mean of the points, so finely divided arcs do
// not pull it. Needs the primitives from Build.
std::optional<CadPoint> CadView::CentreOf(const std::vector<char>& entities) const {
    bool any = false;
    CadPoint lo{}, hi{};
    for (const Prim& pr : prims_) {
        if (pr.entity < 0 || static_cast<std::size_t>(pr.entity) >= entities.size()) continue;
        if (!entities[static_cast<std::size_t>(pr.entity)]) continue;
        for (std::uint32_t k = 0; k < pr.count; ++k) {
            const CadPoint& p = meshPoints_[pr.first + k];
            if (!any) lo = hi = p, any = true;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    if (!any) return std::nullopt;
    return Scaled(Add(lo, hi), 0.5);
}

// Leaves the ground slab out of the fit, so that its width does not shrink the scene. The crane's
// centre, if there is one, is held in the middle; a drawing with nothing but ground is fitted
// whole.
void CadView::ZoomOnScene(const CadDocument& doc) {
    Build(doc);
    bool anyGround = false, anyCrane = false;
    const std::vector<char> ground = Named(doc, kGroundSlabName, &anyGround);
    const std::vector<char> crane = Named(doc, kCraneObjectName, &anyCrane);
    std::vector<char> scene(ground.size(), 0);
    for (std::size_t i = 0; i < scene.size(); ++i)
        scene[i] = !ground[i];
    const std::optional<CadPoint> centre = anyCrane ? CentreOf(crane) : std::nullopt;
    if (FitPoints(&scene, centre ? &*centre : nullptr)) return;
    Zoom(doc, 'A', 0);
}

// Measures along the screen axes of the current rotation, so a fit holds only for the angles it
// was made with. Null takes every mesh point. Without points it returns false and leaves target
// and scale as they were.
bool CadView::FitPoints(const std::vector<char>* entities, const CadPoint* centre) {
    const auto& r = rot_;
    double u1 = 0, u2 = 0, v1 = 0, v2 = 0, d1 = 0, d2 = 0;
    bool any = false;
    auto take = [&](const CadPoint& p) {
        const double u = r[0] * p.x + r[1] * p.y + r[2] * p.z;
        const double v = r[3] * p.x + r[4] * p.y + r[5] * p.z;
        const double d = r[6] * p.x + r[7] * p.y + r[8] * p.z;
        if (!any) {
            u1 = u2 = u, v1 = v2 = v, d1 = d2 = d;
            any = true;
        }
        u1 = std::min(u1, u), u2 = std::max(u2, u);
        v1 = std::min(v1, v), v2 = std::max(v2, v);
        d1 = std::min(d1, d), d2 = std::max(d2, d);
    };
    if (!entities) {
        for (const CadPoint& p : meshPoints_)
            take(p);
    } else {
        for (const Prim& pr : prims_) {
            if (pr.entity < 0 || static_cast<std::size_t>(pr.entity) >= entities->size()) continue;
            if (!(*entities)[static_cast<std::size_t>(pr.entity)]) continue;
            for (std::uint32_t k = 0; k < pr.count; ++k)
                take(meshPoints_[pr.first + k]);
        }
    }
    if (!any) return false;
    if (centre) {
        // Held about the centre: the picture reaches as far on each side as
        // the farthest point does on either.
        const CadPoint& c = *centre;
        const double cu = r[0] * c.x + r[1] * c.y + r[2] * c.z;
        const double cv = r[3] * c.x + r[4] * c.y + r[5] * c.z;
        const double hu = std::max(std::fabs(u1 - cu), std::fabs(u2 - cu));
        const double hv = std::max(std::fabs(v1 - cv), std::fabs(v2 - cv));
        // With points from 10 left to 100 right of the centre, hu is 100 and a width of 200 is
        // fitted. The least size of 12 inches keeps a single point or an edge-on view from
        // dividing by zero.
        scale_ = kFitMargin *
                 std::min(width_ / std::max(2 * hu, 12.0), height_ / std::max(2 * hv, 12.0));
        target_ = c;
        return true;
    }
    const double bw = std::max(u2 - u1, 12.0), bh = std::max(v2 - v1, 12.0);
    scale_ = kFitMargin * std::min(width_ / bw, height_ / bh);
    // The centre of the picture, taken back to the drawing (the rotation is
    // orthonormal, so its transpose turns it back).
    const double u = (u1 + u2) / 2, v = (v1 + v2) / 2, d = (d1 + d2) / 2;
    // The middle depth does not shift the picture, but it puts the target amid the fitted points,
    // so a later Orbit turns about their middle.
    target_ = {r[0] * u + r[3] * v + r[6] * d, r[1] * u + r[4] * v + r[7] * d,
               r[2] * u + r[5] * v + r[8] * d};
    return true;
}

// Adds one primitive that owns the next run of meshPoints_, or nothing when there are fewer than
// two points or one is not finite. wire and surface say in which modes Render draws it; both may
// be set.
bool CadView::AddPrim(CadItemKind kind, const std::vector<CadPoint>& pts, std::uint32_t edgeMask,
                      Rgb pen, Rgb fill, bool hollow, bool wire, bool surface, std::int32_t top) {
    if (pts.size() < 2) return false;
    for (const auto& p : pts)
        if (!Finite(p)) return false;
    Prim pr{};
    pr.kind = kind;
    pr.first = static_cast<std::uint32_t>(meshPoints_.size());
    pr.count = static_cast<std::uint32_t>(pts.size());
    pr.edgeMask = edgeMask;
    pr.colour = pen;
    pr.fillColour = fill;
    pr.hollow = hollow;
    pr.wire = wire;
    pr.surface = surface;
    pr.side = false;
    pr.ground = false;
    pr.neighbour = -1;
    pr.normal = kind == CadItemKind::Polygon ? Newell(pts) : CadPoint{};
    pr.entity = top;
    meshPoints_.insert(meshPoints_.end(), pts.begin(), pts.end());
    prims_.push_back(pr);
    return true;
}

// Breaks one entity into primitives; an insert recurses into its block. They all carry top, the
// model-space index, so a pick inside a block gives the insert. m is null in model space. Entities
// coloured by block take inherited, the pen of the enclosing insert.
void CadView::Tessellate(const CadDocument& doc, const CadDocEntity& e, std::int32_t top,
                         const std::array<double, 12>* m, Rgb inherited, int depth) {
    const auto P = [m](const CadPoint& p) { return m ? Transformed(*m, p) : p; };
    // Colours as palette indexes packed into the Rgb slots; resolved per frame.
    const Rgb pen = e.penColor == kCadByBlock ? inherited : e.penColor;
    const Rgb fill = e.fillColor == kCadByBlock ? inherited : e.fillColor;
    std::vector<CadPoint> pts;
    const std::size_t groundFrom = prims_.size();
    // The destructor marks what this call added, whichever way it ends, including primitives from
    // nested blocks.
    struct MarkGround {
        std::vector<Prim>& prims;
        std::size_t first;
        bool on;
        ~MarkGround() {
            if (!on) return;
            for (std::size_t i = first; i < prims.size(); ++i)
                prims[i].ground = true;
        }
    } markGround{prims_, groundFrom, e.name == kGroundSlabName};

    // The points of an arc (or a whole ring) about the entity's centre in its
    // plane, and the same raised by its thickness.
    auto ring = [&](double a0, double a1, int segments, bool closedRing, std::vector<CadPoint>& lo,
                    std::vector<CadPoint>& hi) {
        CadPoint ax, ay;
        PlaneAxes(e.extrusion, ax, ay);
        const CadPoint n = e.extrusion;
        // A closed ring leaves out its last point, which would repeat the first: 16 segments give
        // 16 points, while an open arc of 7 segments needs 8.
        const int count = closedRing ? segments : segments + 1;
        for (int k = 0; k < count; ++k) {
            const double a = a0 + (a1 - a0) * k / segments;
            const CadPoint p = Add(e.points[0], Add(Scaled(ax, e.radius * std::cos(a)),
                                                    Scaled(ay, e.radius * std::sin(a))));
            // The transform comes last, so an insert with unequal scales can turn the circle into
            // an ellipse.
            lo.push_back(P(p));
            hi.push_back(P(Add(p, Scaled(n, e.thickness))));
        }
    };
    // Joins the two rings by quads lo[i], lo[j], hi[j], hi[i]: bit 1 is the edge shared with the
    // next quad, bit 3 the one shared with the previous. An open band also shows these at its two
    // ends.
    auto sides = [&](const std::vector<CadPoint>& lo, const std::vector<CadPoint>& hi,
                     bool closedRing) {
        const std::size_t n = lo.size();
        const std::size_t quads = closedRing ? n : n - 1;
        const auto firstPrim = static_cast<std::int32_t>(prims_.size());
        for (std::size_t i = 0; i < quads; ++i) {
            const std::size_t j = (i + 1) % n;
            std::uint32_t mask = kRingEdges;
            if (!closedRing && i == 0) mask |= 0b1000u;
            if (!closedRing && i + 1 == quads) mask |= 0b0010u;
            if (!AddPrim(CadItemKind::Polygon, {lo[i], lo[j], hi[j], hi[i]}, mask, pen, pen, false,
                         false, true, top))
                return;
            prims_.back().side = true;
            // Render compares the normals of neighbouring walls, so the quads must be added one
            // after another; the last of a closed ring points back to the first.
            prims_.back().neighbour = i + 1 < quads ? firstPrim + static_cast<std::int32_t>(i + 1)
                                                    : (closedRing ? firstPrim : -1);
        }
    };

    switch (e.type) {
    case CadEntityType::Line:
    case CadEntityType::Dimension:
        AddPrim(CadItemKind::Line, {P(e.points[0]), P(e.points[1])}, 0, pen, pen, false, true, true,
                top);
        break;
    case CadEntityType::Circle: {
        if (!(e.radius > 0.0)) break;
        std::vector<CadPoint> lo, hi;
        ring(0.0, 2.0 * kPi, kCircleSegments, true, lo, hi);
        // A circle with thickness is a tube. The surface modes get its walls, and end discs if it
        // is filled; the wire mode gets two outlines and four upright lines.
        const bool tube = e.thickness != 0.0;
        if (tube) sides(lo, hi, true);
        if (e.filled) {
            AddPrim(CadItemKind::Polygon, lo, kAllEdges, pen, fill, false, false, true, top);
            if (tube)
                AddPrim(CadItemKind::Polygon, hi, kAllEdges, pen, fill, false, false, true, top);
        } else if (!tube) {
            AddPrim(CadItemKind::Polygon, lo, kAllEdges, pen, pen, true, false, true, top);
        }
        AddPrim(CadItemKind::Polygon, lo, kAllEdges, pen, pen, true, true, false, top);
        if (tube) {
            AddPrim(CadItemKind::Polygon, hi, kAllEdges, pen, pen, true, true, false, top);
            for (int k = 0; k < kCircleSegments; k += kCircleSegments / 4)
                AddPrim(CadItemKind::Line,
                        {lo[static_cast<std::size_t>(k)], hi[static_cast<std::size_t>(k)]}, 0, pen,
                        pen, false, true, false, top);
        }
        break;
    }
    case CadEntityType::Arc: {
        if (!(e.radius > 0.0)) break;
        double a0 = e.startAngle, a1 = e.endAngle;
        // An arc through angle zero, such as 350 to 10 degrees, becomes 350 to 370; equal angles
        // become a full turn.
        while (a1 <= a0)
            a1 += 2.0 * kPi;
        // One segment per 15 degrees or part of it, at least two: 100 degrees give 7.
        const int segments =
            std::max(2, static_cast<int>(std::ceil((a1 - a0) / (2.0 * kPi / 24.0))));
        std::vector<CadPoint> lo, hi;
        ring(a0, a1, segments, false, lo, hi);
        if (e.thickness != 0.0) {
            sides(lo, hi, false);
            AddPrim(CadItemKind::Line, hi, 0, pen, pen, false, true, false, top);
            AddPrim(CadItemKind::Line, {lo.front(), hi.front()}, 0, pen, pen, false, true, false,
                    top);
            AddPrim(CadItemKind::Line, {lo.back(), hi.back()}, 0, pen, pen, false, true, false,
                    top);
            AddPrim(CadItemKind::Line, lo, 0, pen, pen, false, true, false, top);
        } else {
            AddPrim(CadItemKind::Line, lo, 0, pen, pen, false, true, true, top);
        }
        break;
    }
    case CadEntityType::Face: {
        for (const auto& p : e.points) {
            const CadPoint q = P(p);
            // Repeated neighbouring corners are merged: A, B, C, C leaves a triangle, and A, B, B,
            // A leaves A, B, drawn as a line. A single remaining point is turned down by AddPrim.
            if (pts.empty() || !(pts.back() == q)) pts.push_back(q);
        }
        if (pts.size() > 2 && pts.front() == pts.back()) pts.pop_back();
        if (pts.size() >= 3)
            AddPrim(CadItemKind::Polygon, pts, kAllEdges, pen, pen, false, true, true, top);
        else
            AddPrim(CadItemKind::Line, pts, 0, pen, pen, false, true, true, top);
        break;
    }
    case CadEntityType::Polyface:
        for (const auto& f : e.faces) {
            pts.clear();
            std::uint32_t mask = 0;
            for (int k = 0; k < 4; ++k) {
                const std::int32_t v = f[static_cast<std::size_t>(k)];
                if (v == 0) continue;
                const std::size_t i = static_cast<std::size_t>(std::abs(static_cast<long>(v)));
                if (i < 1 || i > e.vertices.size()) {
                    // A vertex number outside the list drops the whole face, because the emptied
                    // pts fails the size check below.
                    pts.clear();
                    break;
                }
                // The bit is the point's place in pts, not k, because zeros are skipped. The face
                // 1, -2, 3, 0 gives a triangle with mask 0b101, without the edge from its second
                // to its third point.
                if (v > 0) mask |= 1u << pts.size();
                pts.push_back(P(e.vertices[i - 1]));
            }
            if (pts.size() < 3) continue;
            const Rgb c = f[4] > 0 && f[4] <= 255 ? f[4] : pen;
            AddPrim(CadItemKind::Polygon, pts, mask, c, c, false, true, true, top);
        }
        break;
    case CadEntityType::Polyline:
        for (const auto& v : e.vertices)
            pts.push_back(P(v));
        // Two points are not closed, as the way back would only retrace the segment.
        if (e.closed && pts.size() > 2) pts.push_back(pts.front());
        AddPrim(CadItemKind::Line, pts, 0, pen, pen, false, true, true, top);
        break;
    case CadEntityType::Text:
    case CadEntityType::Other:
        break;
    case CadEntityType::Insert: {
        if (depth >= kMaxInsertDepth) break;
        const CadDocBlock* b = doc.BlockByName(e.blockName);
        if (!b) break;
        const auto local = InsertTransform(e, b->base);
        // The block's own placement applies first, then that of the enclosing inserts.
        const auto placed = m ? Compose(*m, local) : local;
        for (const auto& inner : b->entities)
            Tessellate(doc, inner, top, &placed, pen, depth + 1);
        break;
    }
    }
}

void CadView::Build(const CadDocument& doc) {
    // Primitives do not depend on the view, so orbiting and zooming reuse them. The drawing is
    // recognised by address and revision, so a change shows only once it has raised the revision.
    if (builtFor_ == &doc && builtRevision_ == doc.revision()) return;
    meshPoints_.clear();
    prims_.clear();
    const auto& entities = doc.entities();
    for (std::size_t i = 0; i < entities.size(); ++i)
        Tessellate(doc, entities[i], static_cast<std::int32_t>(i), nullptr, kCadForeground, 0);
    builtFor_ = &doc;
    builtRevision_ = doc.revision();
}

// The returned frame belongs to the view and is overwritten by the next call.
const CadFrame& CadView::Render(const CadDocument& doc) {
    Build(doc);
    frame_.width = width_;
    frame_.height = height_;
    frame_.background = background_;
    frame_.points.clear();
    frame_.items.clear();

    std::array<Rgb, 256> colours{};
    for (int i = 0; i < 256; ++i)
        colours[static_cast<std::size_t>(i)] = CadDisplayColour(i, background_);
    auto colour = [&](Rgb index) {
        // Numbers outside the table, such as 256 for by layer, take the foreground.
        return colours[static_cast<std::size_t>(index >= 0 && index < 256 ? index
                                                                          : kCadForeground)];
    };

    // The headlight: the grey of "Light1" over the rest as ambient light.
    double diffuse = 0.5;
    bool lit = true;
    for (const auto& l : doc.Lights)
        if (l.name == "Light1") {
            // Only the red channel is read, standing for the grey; lights of other names have no
            // effect.
            diffuse = std::clamp(static_cast<double>(l.colour[0]), 0.0, 1.0);
            lit = l.on;
        }
    // The two parts add up to 1, so a lit face square to the view keeps its full colour. With
    // diffuse 0.5 an edge-on face gets half of it.
    const double ambient = 1.0 - diffuse;

    std::vector<float> depths(meshPoints_.size());
    std::vector<CadScreenPoint> screen(meshPoints_.size());
    for (std::size_t i = 0; i < meshPoints_.size(); ++i)
        screen[i] = Project(meshPoints_[i], &depths[i]);

    const auto& r = rot_;
    for (std::size_t k = 0; k < prims_.size(); ++k) {
        const Prim& p = prims_[k];
        if (mode_ == CadRenderMode::Wire ? !p.wire : !p.surface) continue;
        CadViewItem it;
        it.kind = p.kind;
        it.first = static_cast<std::uint32_t>(frame_.points.size());
        it.count = p.count;
        it.entity = p.entity;
        it.ground = p.ground;
        float d = 0.0f;
        for (std::uint32_t i = 0; i < p.count; ++i) {
            frame_.points.push_back(screen[p.first + i]);
            d += depths[p.first + i];
        }
        it.depth = d / static_cast<float>(p.count);
        it.pen = colour(p.colour);
        if (p.kind == CadItemKind::Polygon) {
            std::uint32_t mask = p.edgeMask;
            if (mode_ == CadRenderMode::Wire || p.hollow) {
                it.filled = false;
                it.edgeMask = mask;
            } else if (mode_ == CadRenderMode::Hide) {
                // Filled with the background colour, the face covers what was painted behind it,
                // and only its edges show.
                it.filled = true;
                it.fill = background_;
                if (p.side && p.neighbour >= 0) {
                    const CadPoint& n2 = prims_[static_cast<std::size_t>(p.neighbour)].normal;
                    const double a = r[6] * p.normal.x + r[7] * p.normal.y + r[8] * p.normal.z;
                    const double b = r[6] * n2.x + r[7] * n2.y + r[8] * n2.z;
                    // One wall faces the viewer and the next faces away, so their shared edge lies
                    // on the outline of the tube and is shown.
                    if ((a >= 0.0) != (b >= 0.0)) mask |= 0b0010u;
                }
                it.edgeMask = mask;
            } else {
                const double nz = r[6] * p.normal.x + r[7] * p.normal.y + r[8] * p.normal.z;
                // The absolute value lights both sides of a face alike, whatever the order of its
                // points. With diffuse 0.5 and nz = 0.6 the factor is 0.8, and a channel of 200
                // becomes 160.
                const double k2 = lit ? ambient + diffuse * std::fabs(nz) : ambient;
                it.filled = true;
                it.fill = Shaded(colour(p.fillColour), k2);
                it.pen = it.fill;
                it.edgeMask = 0;
            }
        }
        frame_.items.push_back(it);
    }
    // The ground slab first, then the rest from back to front: a slab far
    // wider than what stands on it would, by its middle's depth, cover
    // everything standing behind that middle.
    std::stable_sort(frame_.items.begin(), frame_.items.end(),
                     [](const CadViewItem& a, const CadViewItem& b) {
                         if (a.ground != b.ground) return a.ground;
                         // Depth grows toward the viewer, so nearer items are painted later. The
                         // stable sort keeps equal depths in the order they were built.
                         return a.depth < b.depth;
                     });
    return frame_;
}

// Walks the items backwards, so the one painted on top wins. A filled polygon is hit anywhere
// inside, other items within the tolerance of an edge, masked edges included.
std::optional<std::size_t> CadView::HitTest(double x, double y, double tolerance) const {
    for (auto it = frame_.items.rbegin(); it != frame_.items.rend(); ++it) {
        if (it->entity < 0 || it->count == 0) continue;
        const CadScreenPoint* p = &frame_.points[it->first];
        if (it->kind == CadItemKind::Polygon && it->filled && it->count >= 3 &&
            Inside(x, y, p, it->count))
            return static_cast<std::size_t>(it->entity);
        // A line has one edge fewer than points; a polygon also closes back to its first.
        const std::uint32_t edges = it->kind == CadItemKind::Polygon ? it->count : it->count - 1;
        for (std::uint32_t i = 0; i < edges; ++i)
            if (SegmentDistance(x, y, p[i], p[(i + 1) % it->count]) <= tolerance)
                return static_cast<std::size_t>(it->entity);
    }
    return std::nullopt;
}

// Selects the entities whose drawn points all lie in the window, borders included. Testing points
// is enough, because a rectangle that holds both ends of a line holds the line. Entities without
// items in the frame stay at 0 and are not selected.
std::vector<std::size_t> CadView::SelectWindow(double x1, double y1, double x2, double y2) const {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    std::vector<int> state; // 0 unseen, 1 inside so far, 2 partly outside
    for (const auto& it : frame_.items) {
        if (it.entity < 0) continue;
        const auto e = static_cast<std::size_t>(it.entity);
        if (state.size() <= e) state.resize(e + 1, 0);
        // One point outside rules the entity out, whatever its later items do.
        if (state[e] == 2) continue;
        bool inside = true;
        for (std::uint32_t i = 0; i < it.count && inside; ++i) {
            const auto& p = frame_.points[it.first + i];
            inside = p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
        }
        state[e] = inside ? 1 : 2;
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < state.size(); ++i)
        if (state[i] == 1) out.push_back(i);
    return out;
}

} // namespace veltrano
