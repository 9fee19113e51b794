#include "collision/drawn_parts.h"

#include "collision/crane_parts.h"
#include "geometry/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace veltrano {

namespace {

// The most corners a block's faces may have to be measured as the one solid
// they close; a block with more is measured face by face.
constexpr std::size_t kMostBlockCorners = 24;

Point4 SitePoint(double x, double y, double z, const ViewState& v) {
    Point4 p{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0};
    ViewToSite(p, v);
    return p;
}

Vec3 V(const Point4& p) {
    return {p.x, p.y, p.z};
}

Point4 P(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

bool Finite(const Point4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

constexpr double kPi = 3.14159265358979323846;

// A page point of the lift view in the site frame, in double precision, as
// ViewToSite turns it: the arcs' outlines are worked out in doubles so that
// they stay flat.
Vec3 SiteOfPage(Vec3 p, const ViewState& v) {
    const double s = v.DrawingScale;
    const double x = (p.x - v.ViewOriginX) * s, z = (p.z - v.ViewOriginZ) * s;
    const double t = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double xs = x * std::cos(t) + z * std::sin(t), zs = -x * std::sin(t) + z * std::cos(t);
    return {xs / s + v.ViewOriginX, p.y, zs / s + v.ViewOriginZ};
}

// The corners of a flat polygon holding the arc of radius r about c (page
// points) from angle a0 to a1 (radians, counter-clockwise from +x towards
// +y in the upright plane of the page, as the 3-D view lays its arcs): its
// sides touch the arc from outside, so nothing is nearer the arc than the
// polygon is, and the polygon lies at most a ten-thousandth of the radius
// beyond the arc.
std::vector<Vec3> ArcOutline(Vec3 c, double r, double a0, double a1) {
    constexpr double kStep = 2 * kPi / 224; // 1 / cos(step / 2) - 1 below 1e-4
    double sweep = std::fmod(a1 - a0, 2 * kPi);
    if (!(sweep > 0)) sweep += 2 * kPi;
    const int n = std::max(1, static_cast<int>(std::ceil(sweep / kStep)));
    const double step = sweep / n, out = r / std::cos(step / 2);
    auto at = [&](double a, double radius) {
        return Vec3{c.x + radius * std::cos(a), c.y + radius * std::sin(a), c.z};
    };
    // The arc's two ends, and between them the corners where the tangents
    // of neighbouring steps meet.
    std::vector<Vec3> pts{at(a0, r)};
    for (int k = 0; k < n; ++k)
        pts.push_back(at(a0 + (k + 0.5) * step, out));
    pts.push_back(at(a0 + sweep, r));
    return pts;
}

struct Measurer {
    CollisionState& s;
    const MeasureInputs& in;
    const SiteObjectsState& objects;
    SiteSolidCache& cache;
    CheckResult result;

    void Keep(const Status& st) {
        if (s.SegmentCollided && result.answer == CheckAnswer::Clear)
            result.answer = CheckAnswer::Collided;
        if (!st.ok() && result.answer != CheckAnswer::Failed) {
            result.answer = CheckAnswer::Failed;
            result.reason = st.error().description;
        }
    }
    void Solid(ConvexShape solid, const std::vector<PartSegment>& outline) {
        if (!solid.measurable()) return;
        // Kept for the crane-to-crane test as the part tests' solids are,
        // and measured where it is kept (measuring adds no crane solid).
        const ConvexShape* measured = &solid;
        if (in.CraneCount > 1) {
            const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
            if (s.CranePartSolids.size() <= k) s.CranePartSolids.resize(k + 1);
            measured = &s.CranePartSolids[k].emplace_back(std::move(solid));
        }
        s.SegmentCollided = false;
        Keep(MeasureSolidToObjects(s, in, objects, cache, *measured, outline));
    }
    // A solid kept for the crane-to-crane test alone.
    void KeepOnly(ConvexShape solid) {
        if (!solid.measurable()) return;
        const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
        if (s.CranePartSolids.size() <= k) s.CranePartSolids.resize(k + 1);
        s.CranePartSolids[k].push_back(std::move(solid));
    }
    void Polygon(const std::vector<Point4>& corners) {
        std::vector<Vec3> pts;
        std::vector<PartSegment> outline;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            pts.push_back(V(corners[i]));
            outline.push_back({corners[i], corners[(i + 1) % corners.size()]});
        }
        Solid(s.Hulls.Hull(pts), outline);
    }
};

// Whether the cylinder with the axis ends c[0..5] (page points) is one of
// the boom head's sheaves: its axis runs across one sheave point, or from
// one to the other (to a hundredth of a foot).
bool AboutSheaves(const std::array<double, 12>& c, std::span<const Point4> sheaves,
                  double drawingScale) {
    if (sheaves.empty() || !(drawingScale > 0)) return false;
    const double near = 0.01 / drawingScale;
    auto at = [&](double x, double y, double z, const Point4& p) {
        return std::hypot(x - p.x, y - p.y, z - p.z) <= near;
    };
    auto sheave = [&](double x, double y, double z) {
        return std::any_of(sheaves.begin(), sheaves.end(),
                           [&](const Point4& p) { return at(x, y, z, p); });
    };
    if (sheave((c[0] + c[3]) / 2, (c[1] + c[4]) / 2, (c[2] + c[5]) / 2)) return true;
    return sheave(c[0], c[1], c[2]) && sheave(c[3], c[4], c[5]);
}

} // namespace

CheckResult CheckDrawnParts(CollisionState& s, const MeasureInputs& in,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CadRecording& drawing, std::span<const Point4> boomHeadSheaves) {
    Measurer m{s, in, objects, cache, {}};
    const ViewState& v = in.view;
    s.CollidingPartWidth = 1;
    const TestingFlagScope drawn(s.MeasuringDrawnParts);
    for (const CadBlock& block : drawing.blocks()) {
        // The corners of the block's faces, and whether they close a solid.
        std::vector<std::vector<Point4>> faces;
        std::vector<Vec3> corners;
        for (const CadEntity& e : block.entities) {
            const auto& c = e.coords;
            switch (e.kind) {
            case CadEntityKind::Face: {
                std::vector<Point4> f;
                for (int i = 0; i < 4; ++i) {
                    const auto k = static_cast<std::size_t>(3 * i);
                    f.push_back(SitePoint(c[k], c[k + 1], c[k + 2], v));
                }
                if (!std::all_of(f.begin(), f.end(), Finite)) break;
                for (const Point4& p : f) {
                    const Vec3 q = V(p);
                    if (std::none_of(corners.begin(), corners.end(), [&](const Vec3& r) {
                            return r.x == q.x && r.y == q.y && r.z == q.z;
                        }))
                        corners.push_back(q);
                }
                faces.push_back(f);
                break;
            }
            case CadEntityKind::Cylinder: {
                const Point4 a = SitePoint(c[0], c[1], c[2], v), b = SitePoint(c[3], c[4], c[5], v);
                if (!Finite(a) || !Finite(b) || !std::isfinite(e.radius)) break;
                ConvexShape solid = ConvexShape::Cylinder(V(a), V(b), std::fabs(e.radius));
                if (AboutSheaves(c, boomHeadSheaves, v.DrawingScale)) {
                    const TestingFlagScope boom(s.TestingBoomPart);
                    m.Solid(std::move(solid), {{a, b}});
                } else {
                    m.Solid(std::move(solid), {{a, b}});
                }
                break;
            }
            case CadEntityKind::Sphere: {
                const Point4 centre = SitePoint(c[0], c[1], c[2], v);
                if (!Finite(centre) || !std::isfinite(e.radius)) break;
                s.SegmentCollided = false;
                m.Keep(MeasureBallToObjects(s, in, objects, cache, centre, std::fabs(e.radius)));
                // Crane to crane: the ball itself.
                if (in.CraneCount > 1)
                    m.KeepOnly(ConvexShape::Ball(V(centre), std::fabs(e.radius)));
                break;
            }
            case CadEntityKind::Arc: {
                // A hook: the flat polygon holding it.
                const Vec3 centre{c[0], c[1], c[2]};
                if (!IsFinite(centre) || !std::isfinite(e.radius) || !std::isfinite(e.startAngle) ||
                    !std::isfinite(e.endAngle))
                    break;
                std::vector<Vec3> pts =
                    ArcOutline(centre, std::fabs(e.radius), e.startAngle, e.endAngle);
                std::vector<PartSegment> outline;
                for (Vec3& p : pts)
                    p = SiteOfPage(p, v);
                for (std::size_t i = 0; i + 1 < pts.size(); ++i)
                    outline.push_back({P(pts[i]), P(pts[i + 1])});
                m.Solid(s.Hulls.Hull(pts), outline);
                break;
            }
            case CadEntityKind::Line: {
                const Point4 a = SitePoint(c[0], c[1], c[2], v), b = SitePoint(c[3], c[4], c[5], v);
                if (!Finite(a) || !Finite(b)) break;
                s.SegmentCollided = false;
                m.Keep(MeasureSegmentToObjects(s, in, objects, cache, a, b));
                break;
            }
            default:
                break;
            }
        }
        if (faces.empty()) continue;
        // A block of faces closing no more than a box's worth of corners is
        // the solid they bound; the hull holds every face of it.
        if (faces.size() >= 4 && corners.size() <= kMostBlockCorners) {
            std::vector<PartSegment> outline;
            for (const auto& f : faces)
                for (std::size_t i = 0; i < f.size(); ++i)
                    outline.push_back({f[i], f[(i + 1) % f.size()]});
            m.Solid(s.Hulls.Hull(corners), outline);
        } else {
            for (const auto& f : faces)
                m.Polygon(f);
        }
    }
    return m.result;
}

void DrawCraneForClearanceCheck(CraneTypeContext& context, RecordingTarget& drawing) {
    // The lacing is there whether the view shows it or not, and not all of
    // it lies in the solids the part tests measure (the tapers at a boom's
    // or jib's ends, the lattice jibs, struts and frames), so it is drawn
    // here always: the drawing's own target asks for it, and the user's
    // choice is neither read nor changed.
    drawing.drawAllLacing = true;
    (void)DrawCraneByType(context, drawing, false);
}

CheckResult CheckCranePartsAsDrawn(CollisionState& s, const MeasureInputs& in,
                                   const PartLoadInputs& load, const SiteObjectsState& objects,
                                   SiteSolidCache& cache, const CraneModelState& model,
                                   const CranePartInputs& crane, const CadRecording& drawing) {
    CheckResult r = CheckCraneParts(s, in, load, objects, cache, model, crane);
    if (r.answer == CheckAnswer::Failed || r.answer == CheckAnswer::NotChecked) return r;
    const auto& sheaves = model.Sheaves.BoomHeadSheavePoints.Page;
    r.Merge(CheckDrawnParts(s, in, objects, cache, drawing, sheaves));
    return r;
}

} // namespace veltrano
