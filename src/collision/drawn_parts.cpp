#include "collision/drawn_parts.h"

#include "cad/cad_document.h"
#include "collision/crane_parts.h"
#include "parts/hook_and_lines.h"
#include "scene/line_thickness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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
    void Solid(const ConvexShape& solid, std::span<const PartSegment> outline) {
        if (!solid.measurable()) return;
        // Kept for the crane-to-crane test as the part tests' solids are,
        // and measured where it is kept (measuring adds no crane solid).
        const ConvexShape& measured = in.CraneCount > 1 ? KeepCraneSolid(s, solid) : solid;
        s.SegmentCollided = false;
        Keep(MeasureSolidToObjects(s, in, objects, cache, measured, outline));
    }
    // The hull of `corners`, measured as Solid measures it; with more than
    // one crane it is built where it is kept.
    void Hull(const std::vector<Vec3>& corners, std::span<const PartSegment> outline) {
        if (in.CraneCount <= 1) {
            Solid(s.Hulls.Hull(corners), outline);
            return;
        }
        const ConvexShape* kept = KeepCraneHull(s, corners, true);
        if (!kept) return;
        s.SegmentCollided = false;
        Keep(MeasureSolidToObjects(s, in, objects, cache, *kept, outline));
    }
    // A solid kept for the crane-to-crane test alone.
    void KeepOnly(const ConvexShape& solid) {
        if (!solid.measurable()) return;
        KeepCraneSolid(s, solid);
    }
    // Working lists of a face measured on its own and of an arc's pieces,
    // kept in the state for their room.
    std::vector<Vec3>& pts = s.PartCorners;
    std::vector<PartSegment>& outline = s.PartOutline;
    void Polygon(std::span<const Point4> corners) {
        pts.clear();
        outline.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            pts.push_back(ToVec(corners[i]));
            outline.push_back({corners[i], corners[(i + 1) % corners.size()]});
        }
        Hull(pts, outline);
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

// An arc as the 3-D view draws it: a band about its circle in the page's
// elevation plane (x, y), as deep as the document makes arc bands, centred
// on the arc's depth. Each stretch of at most 22.5 degrees is measured as
// the solid that holds it: the triangle of its two ends and the meeting
// point of their tangents, across the band's depth. The arc runs anti-
// clockwise from its start to its end angle.
void ArcBand(Measurer& m, const CadEntity& e, const ViewState& v) {
    const auto& c = e.coords;
    const double r = std::fabs(e.radius);
    const double halfDepth = kCadArcBandThickness / 12.0 / 2.0 / v.DrawingScale;
    if (!std::isfinite(r) || !std::isfinite(e.startAngle) || !std::isfinite(e.endAngle) ||
        !std::isfinite(halfDepth) || !(r > 0))
        return;
    constexpr double kTurn = 6.283185307179586;
    double sweep = std::fmod(e.endAngle - e.startAngle, kTurn);
    if (sweep <= 0) sweep += kTurn;
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (kTurn / 16))));
    const double step = sweep / pieces;
    const double out = r / std::cos(step / 2);
    auto at = [&](double angle, double radius, double dz) {
        return SitePoint(c[0] + radius * std::cos(angle), c[1] + radius * std::sin(angle),
                         c[2] + dz, v);
    };
    for (int k = 0; k < pieces; ++k) {
        const double t0 = e.startAngle + k * step, t1 = t0 + step;
        std::vector<Vec3>& pts = m.pts;
        pts.clear();
        bool finite = true;
        for (double dz : {-halfDepth, halfDepth})
            for (const Point4& p : {at(t0, r, dz), at(t1, r, dz), at(t0 + step / 2, out, dz)}) {
                finite = finite && Finite(p);
                pts.push_back(ToVec(p));
            }
        if (!finite) continue;
        const PartSegment outline[1] = {{at(t0, r, 0), at(t1, r, 0)}};
        m.Hull(pts, outline);
    }
}

// The most blocks of lines alone one area of the cache is opened about.
constexpr std::size_t kMostBlocksInArea = 32;

// Whether the block holds lines and nothing else.
bool LinesOnly(const CadBlock& block) {
    return !block.entities.empty() &&
           std::all_of(block.entities.begin(), block.entities.end(),
                       [](const CadEntity& e) { return e.kind == CadEntityKind::Line; });
}

// Opens the cache's area about the lines of blocks[first..] (site frame):
// the run of blocks of lines alone from there, as long as
// kMostBlocksInArea. Lines drawn one after another lie near each other.
// Answers the end of the run.
std::size_t OpenLinesArea(SiteSolidCache& cache, std::span<const CadBlock> blocks,
                          std::size_t first, const ViewState& v) {
    const SiteFrame frame(v);
    Vec3 lo{}, hi{};
    int points = 0;
    std::size_t end = first;
    for (; end < blocks.size() && end - first < kMostBlocksInArea && LinesOnly(blocks[end]); ++end)
        for (const CadEntity& e : blocks[end].entities) {
            const auto& c = e.coords;
            const Point4 a = SitePoint(c[0], c[1], c[2], v), b = SitePoint(c[3], c[4], c[5], v);
            if (!Finite(a) || !Finite(b)) continue;
            for (const Vec3 p : {frame.ToSite(ToVec(a)), frame.ToSite(ToVec(b))}) {
                if (points++ == 0) lo = hi = p;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        }
    if (points > 2 && IsFinite(lo) && IsFinite(hi)) cache.OpenArea(lo, hi);
    return end;
}

} // namespace

CheckResult CheckDrawnParts(CollisionState& s, const MeasureInputs& in,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CadRecording& drawing, std::span<const Point4> boomHeadSheaves,
                            DrawnPartsOf what) {
    Measurer m{s, in, objects, cache, {}};
    const ViewState& v = in.view;
    s.CollidingPartWidth = 1;
    const TestingFlagScope drawn(s.MeasuringDrawnParts);
    std::optional<TestingFlagScope> hoist;
    if (what == DrawnPartsOf::HoistLines) hoist.emplace(s.TestingHoistLines);
    const std::span<const CadBlock> blocks = drawing.blocks();
    std::size_t areaEnd = 0;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const CadBlock& block = blocks[k];
        if (k >= areaEnd) {
            cache.CloseArea();
            areaEnd = LinesOnly(block) ? OpenLinesArea(cache, blocks, k, v) : k + 1;
        }
        // The corners of the block's faces, and whether they close a solid.
        std::vector<std::array<Point4, 4>>& faces = s.BlockFaces;
        std::vector<Vec3>& corners = s.BlockCorners;
        faces.clear();
        corners.clear();
        for (const CadEntity& e : block.entities) {
            const auto& c = e.coords;
            switch (e.kind) {
            case CadEntityKind::Face: {
                std::array<Point4, 4> f;
                for (int i = 0; i < 4; ++i) {
                    const auto k = static_cast<std::size_t>(3 * i);
                    f[static_cast<std::size_t>(i)] = SitePoint(c[k], c[k + 1], c[k + 2], v);
                }
                if (!std::all_of(f.begin(), f.end(), Finite)) break;
                for (const Point4& p : f) {
                    const Vec3 q = ToVec(p);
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
                const ConvexShape solid =
                    ConvexShape::Cylinder(ToVec(a), ToVec(b), std::fabs(e.radius));
                const PartSegment axis[1] = {{a, b}};
                if (AboutSheaves(c, boomHeadSheaves, v.DrawingScale)) {
                    const TestingFlagScope boom(s.TestingBoomPart);
                    m.Solid(solid, axis);
                } else {
                    m.Solid(solid, axis);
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
                    m.KeepOnly(ConvexShape::Ball(ToVec(centre), std::fabs(e.radius)));
                break;
            }
            case CadEntityKind::Arc:
                ArcBand(m, e, v);
                break;
            case CadEntityKind::Line: {
                const Point4 a = SitePoint(c[0], c[1], c[2], v), b = SitePoint(c[3], c[4], c[5], v);
                if (!Finite(a) || !Finite(b)) break;
                s.SegmentCollided = false;
                // Every line is drawn as a tube.
                m.Keep(MeasureSegmentToObjects(s, in, objects, cache, a, b, kDrawnLineRadiusFeet));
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
            std::vector<PartSegment>& outline = s.PartOutline;
            outline.clear();
            for (const auto& f : faces)
                for (std::size_t i = 0; i < f.size(); ++i)
                    outline.push_back({f[i], f[(i + 1) % f.size()]});
            m.Hull(corners, outline);
        } else {
            for (const auto& f : faces)
                m.Polygon(f);
        }
    }
    cache.CloseArea();
    return m.result;
}

void DrawCraneForClearanceCheck(CraneTypeContext& context, RecordingTarget& drawing) {
    // The lacing is there whether the view shows it or not, and not all of
    // it lies in the solids the part tests measure (the tapers at a boom's
    // or jib's ends, the lattice jibs, struts and frames), so it is drawn
    // here always: the drawing's own target asks for it, and the user's
    // choice is neither read nor changed.
    drawing.drawAllLacing = true;
    // The 3-D view draws the elevation whatever the lift view shows.
    const std::int16_t shown = context.ViewMode;
    context.ViewMode = kElevationView;
    (void)DrawCraneByType(context, drawing, false);
    context.ViewMode = shown;
}

void DrawCraneForClearanceCheck(CraneTypeContext& context, ClearanceDrawing& drawing) {
    DrawCraneForClearanceCheck(context, drawing.crane);
    // The 3-D view hangs the hook's lines by the crane's heading without the
    // site rotation, where the lift view hangs them by its own heading on
    // the page; both are measured. A hook that cannot be drawn leaves what
    // was drawn of it (the hoist-line test reports why).
    const std::int16_t shown = context.ViewMode;
    context.ViewMode = kElevationView;
    (void)DrawHookAndLines(context, drawing.hook, kElevationView, 0);
    context.ViewMode = shown;
}

CheckResult CheckCranePartsAsDrawn(CollisionState& s, const MeasureInputs& in,
                                   const PartLoadInputs& load, const SiteObjectsState& objects,
                                   SiteSolidCache& cache, const CraneModelState& model,
                                   const CranePartInputs& crane, const CadRecording& drawing,
                                   const CadRecording* hookDrawing) {
    CheckResult r = CheckCraneParts(s, in, load, objects, cache, model, crane);
    if (r.answer == CheckAnswer::Failed || r.answer == CheckAnswer::NotChecked) return r;
    const auto& sheaves = model.Sheaves.BoomHeadSheavePoints.Page;
    r.Merge(CheckDrawnParts(s, in, objects, cache, drawing, sheaves));
    if (hookDrawing)
        r.Merge(CheckDrawnParts(s, in, objects, cache, *hookDrawing, {}, DrawnPartsOf::HoistLines));
    return r;
}

CheckResult CheckCranePartsAsDrawn(CollisionState& s, const MeasureInputs& in,
                                   const PartLoadInputs& load, const SiteObjectsState& objects,
                                   SiteSolidCache& cache, const CraneModelState& model,
                                   const CranePartInputs& crane, const ClearanceDrawing& drawing) {
    return CheckCranePartsAsDrawn(s, in, load, objects, cache, model, crane,
                                  drawing.crane.cadDocument(), &drawing.hook.cadDocument());
}

} // namespace veltrano
