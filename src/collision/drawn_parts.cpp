#include "collision/drawn_parts.h"

#include "collision/crane_parts.h"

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

bool Finite(const Point4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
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
